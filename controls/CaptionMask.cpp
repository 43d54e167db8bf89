#include "CaptionMask.h"

#include <QImage>
#include <QPainter>

namespace suporte {

int CaptionTextFlags(TextAlignment alignment, bool wordWrap, bool showAccelChar) {
    int flags = Qt::AlignTop | Qt::TextExpandTabs;
    switch (alignment) {
    case TextAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlignment::Left:
        flags |= Qt::AlignLeft;
        break;
    }
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    if (showAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

GlyphMask RenderCaptionMask(const QString& caption, const QFont& font, QSize size, int flags, int dpiX, int dpiY) {
    GlyphMask mask(size.width(), size.height());
    if (mask.width == 0 || mask.height == 0 || caption.isEmpty())
        return mask;

    constexpr double inchesPerMeter = 1 / 0.0254;
    QImage canvas(size, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(qRound(dpiX * inchesPerMeter));
    canvas.setDotsPerMeterY(qRound(dpiY * inchesPerMeter));
    canvas.fill(Qt::black);

    QFont aliased(font);
    aliased.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&canvas);
    painter.setFont(aliased);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), size), flags, caption);
    painter.end();

    for (int y = 0; y < mask.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < mask.width; ++x)
            mask.Set(x, y, qRed(line[x]) >= 128);
    }
    return mask;
}

} // namespace suporte
