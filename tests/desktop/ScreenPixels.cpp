#include "ScreenPixels.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace suporte {

namespace screen_pixels {

namespace {

// Pixels of two equally sized images whose channels differ by at most tolerance each.
qint64 Matching(const QImage& a, const QImage& b, int tolerance) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 matching = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            matching += std::abs(qRed(l[x]) - qRed(r[x])) <= tolerance &&
                                std::abs(qGreen(l[x]) - qGreen(r[x])) <= tolerance &&
                                std::abs(qBlue(l[x]) - qBlue(r[x])) <= tolerance
                            ? 1
                            : 0;
    }
    return matching;
}

} // namespace

int CountColour(const QImage& image, QRgb colour) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            count += (line[x] & 0xFFFFFFu) == (colour & 0xFFFFFFu) ? 1 : 0;
    }
    return count;
}

qint64 DifferingPixels(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size())
        return std::max(qint64(a.width()) * a.height(), qint64(b.width()) * b.height());
    return qint64(a.width()) * a.height() - Matching(a, b, tolerance);
}

double MatchingShare(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    return static_cast<double>(Matching(a, b, tolerance)) / (static_cast<double>(a.width()) * a.height());
}

QImage DrawLabelText(const QImage& background, const QString& text, const QFont& font, QColor colour, bool wordWrap) {
    QImage result = background.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(result.rect(), Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0), text);
    return result;
}

} // namespace screen_pixels

} // namespace suporte
