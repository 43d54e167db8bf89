#include "PictureData.h"

#include "ControlError.h"
#include "QtPixels.h"

namespace suporte {

PictureData PictureData::FromBitmap(const PixelImage& pixels) {
    if (pixels.Empty())
        return {};
    QImage image = QImageFromPixelImage(pixels);
    return PictureData(PictureKind::Bitmap, std::move(image), std::make_shared<const LazyPixels>(pixels));
}

PictureData PictureData::FromBitmap(const QImage& image) {
    if (image.isNull())
        return {};
    // An image already in 32-bit RGB is taken as it is, sharing its pixels; the plain copy waits
    // until someone reads it.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto pixels = std::make_shared<const LazyPixels>(rgb);
    return PictureData(PictureKind::Bitmap, std::move(rgb), std::move(pixels));
}

const PixelImage& PictureData::LazyPixels::Get() const {
    if (!pixels_)
        pixels_ = PixelImageFromQImage(image_);
    return *pixels_;
}

PictureData PictureData::FromJpeg(const QImage& decoded) {
    if (decoded.isNull())
        return {};
    return PictureData(PictureKind::Jpeg, decoded.convertToFormat(QImage::Format_RGB32), nullptr);
}

PictureData PictureData::FromIcon(const QImage& image) {
    if (image.isNull())
        return {};
    return PictureData(PictureKind::Icon, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), nullptr);
}

PixelColor PictureData::TransparentColor() const {
    if (!IsBitmap())
        return colors::NoColor;
    if (mode_ == TransparentColorMode::Fixed)
        return fixedTransparentColor_;
    return PixelColorFromRgb32(image_.pixel(0, image_.height() - 1));
}

void PictureData::SetTransparentColor(PixelColor color) {
    fixedTransparentColor_ = color;
    mode_ = TransparentColorMode::Fixed;
}

void PictureData::RequireBitmap() const {
    if (kind_ == PictureKind::Jpeg || kind_ == PictureKind::Icon)
        throw ControlError(kImageNeedsBitmap);
}

const PixelImage& PictureData::Pixels() const {
    RequireBitmap();
    static const PixelImage none;
    return pixels_ ? pixels_->Get() : none;
}

std::optional<PixelColor> PictureData::Pixel(int x, int y) const {
    RequireBitmap();
    if (!image_.valid(x, y))
        return std::nullopt;
    return PixelColorFromRgb32(image_.pixel(x, y));
}

Rgb32Rows PictureData::BitmapRows() const {
    RequireBitmap();
    return Rgb32RowsOf(image_);
}

QImage PictureData::DrawingImage() const {
    if (!IsBitmap() || !transparent_)
        return image_;
    // Compared on the bitmap's own RGB values, exactly, as the transparent colour is defined. The
    // drawn image holds the same values with opaque alpha, so its rows are read directly.
    const PixelColor key = TransparentColor();
    const QRgb keyRgb = Rgb32FromPixelColor(key) & 0xFFFFFFu;
    QImage out(image_.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image_.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb rgb = in[x] & 0xFFFFFFu;
            line[x] = rgb == keyRgb ? 0u : (0xFF000000u | rgb);
        }
    }
    return out;
}

} // namespace suporte
