#include "TPicture.h"

#include "ControlError.h"
#include "QtPixels.h"

TPicture TPicture::FromBitmap(const PixelImage& pixels) {
    if (pixels.Empty())
        return {};
    QImage image = QImageFromPixelImage(pixels);
    return TPicture(TPictureKind::pkBitmap, std::move(image), std::make_shared<const PixelImage>(pixels));
}

TPicture TPicture::FromBitmap(const QImage& image) {
    if (image.isNull())
        return {};
    // One conversion each way is enough: the loaded image is already what gets drawn.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto pixels = std::make_shared<const PixelImage>(PixelImageFromQImage(rgb));
    return TPicture(TPictureKind::pkBitmap, std::move(rgb), std::move(pixels));
}

TPicture TPicture::FromJpeg(const QImage& decoded) {
    if (decoded.isNull())
        return {};
    return TPicture(TPictureKind::pkJpeg, decoded.convertToFormat(QImage::Format_RGB32), nullptr);
}

TPicture TPicture::FromIcon(const QImage& image) {
    if (image.isNull())
        return {};
    return TPicture(TPictureKind::pkIcon, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), nullptr);
}

TColor TPicture::TransparentColor() const {
    if (!IsBitmap())
        return clNone;
    if (mode_ == TTransparentMode::tmFixed)
        return fixedTransparentColor_;
    return pixels_->At(0, pixels_->height - 1);
}

void TPicture::SetTransparentColor(TColor color) {
    fixedTransparentColor_ = color;
    mode_ = TTransparentMode::tmFixed;
}

void TPicture::RequireBitmap() const {
    if (kind_ == TPictureKind::pkJpeg || kind_ == TPictureKind::pkIcon)
        throw ControlError(kImageNeedsBitmap);
}

const PixelImage& TPicture::Pixels() const {
    RequireBitmap();
    static const PixelImage none;
    return pixels_ ? *pixels_ : none;
}

std::optional<TColor> TPicture::Pixel(int x, int y) const {
    const PixelImage& pixels = Pixels();
    if (!pixels.Contains(x, y))
        return std::nullopt;
    return pixels.At(x, y);
}

QImage TPicture::DrawingImage() const {
    if (!IsBitmap() || !transparent_)
        return image_;
    // Compared on the bitmap's own RGB values, exactly, as the transparent colour is defined. The
    // drawn image holds the same values with opaque alpha, so its rows are read directly.
    const TColor key = TransparentColor();
    const QRgb keyRgb = qRgb(RedOf(key), GreenOf(key), BlueOf(key)) & 0xFFFFFFu;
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
