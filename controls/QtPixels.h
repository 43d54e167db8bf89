#pragma once

#include "PixelImage.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <vector>

namespace suporte {

// The one place where the controls' plain pictures and rectangles meet Qt's types.
PixelImage PixelImageFromQImage(const QImage& image);
QImage QImageFromPixelImage(const PixelImage& image);
// The rows of a 32-bit RGB image (Format_RGB32) where they lie; nothing is copied. Empty for a
// null image or one in another format.
Rgb32Rows Rgb32RowsOf(const QImage& image);
// The rectangles must not overlap and must come in row order (top to bottom, left to right on a
// row), as the controls' scans produce them: the region is then taken as it is, without unions.
QRegion RegionFromRects(const std::vector<PixelRect>& rects);
inline QColor QColorFromPixelColor(PixelColor c) {
    const PixelColor rgb = ResolveColor(c);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

} // namespace suporte
