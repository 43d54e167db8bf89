#include "QtPixels.h"

#include <cstdint>

namespace suporte {

PixelImage PixelImageFromQImage(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    PixelImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        PixelColor* row = out.pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = PixelColorFromRgb32(line[x]);
    }
    return out;
}

QImage QImageFromPixelImage(const PixelImage& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const PixelColor* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x)
            line[x] = Rgb32FromPixelColor(row[x]);
    }
    return out;
}

Rgb32Rows Rgb32RowsOf(const QImage& image) {
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return {};
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
            static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4)};
}

QRegion RegionFromRects(const std::vector<PixelRect>& rects) {
    QList<QRect> qrects;
    qrects.reserve(static_cast<qsizetype>(rects.size()));
    for (const auto& r : rects)
        if (r.right > r.left && r.bottom > r.top)
            qrects.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    QRegion region;
    region.setRects(qrects.constData(), static_cast<int>(qrects.size()));
    return region;
}

} // namespace suporte
