#include "QtPixels.h"

PixelImage PixelImageFromQImage(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    PixelImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out.At(x, y) = RgbColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return out;
}

QImage QImageFromPixelImage(const PixelImage& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const TColor c = image.At(x, y);
            line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return out;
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
