#include "OutlinedLabel.h"

#include "CaptionMask.h"
#include "KeyedCopy.h"
#include "OutlinedTextPixels.h"
#include "QtPixels.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace suporte {

namespace {

// The picture with its key-coloured pixels fully transparent and all others fully opaque, so
// that drawing it over the parent replaces exactly the pixels the keyed copy draws and keeps the
// parent's pixels everywhere else. The mask is the keyed copy's own colour-to-monochrome step.
QImage KeyedOut(const PixelImage& picture, PixelColor key) {
    const PixelImage leftOut = MonochromeFromColor(picture, ResolveColor(key));
    QImage out(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const PixelColor c = picture.At(x, y);
            line[x] = leftOut.At(x, y) == colors::White ? qRgba(0, 0, 0, 0) : qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return out;
}

template <typename T> bool Store(T& field, T value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

OutlinedLabel::OutlinedLabel(QWidget* parent) : QWidget(parent) {
    // No background of its own: what the keyed copy leaves out shows the parent.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
    QFont initialFont(QStringLiteral("Arial"));
    initialFont.setPointSize(20);
    // Set while auto-sizing is still off: the initial size is a fixed one, so measuring a blank
    // in the initial font would decide nothing, and would load a font engine for a font that
    // users of the label replace with their own right away.
    autoSize_ = false;
    setFont(initialFont);
    autoSize_ = true;
    resize(180, 30);
}

OutlinedLabel::~OutlinedLabel() = default;

void OutlinedLabel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    PaintOverScreen();
}

void OutlinedLabel::SetTextStyle(TextEffect value) {
    RedrawIf(looks_.SetTextStyle(value));
}
void OutlinedLabel::SetBorderWidth(std::uint8_t value) {
    RedrawIf(looks_.SetBorderWidth(value));
}
void OutlinedLabel::SetBorderColor(PixelColor value) {
    RedrawIf(looks_.SetBorderColor(value));
}
void OutlinedLabel::SetShadowWidth(std::uint8_t value) {
    RedrawIf(looks_.SetShadowWidth(value));
}
void OutlinedLabel::SetShadowColor(PixelColor value) {
    RedrawIf(looks_.SetShadowColor(value));
}
void OutlinedLabel::SetOnMouseTextStyle(TextEffect value) {
    RedrawIf(looks_.SetOnMouseTextStyle(value));
}
void OutlinedLabel::SetOnMouseBorderWidth(std::uint8_t value) {
    RedrawIf(looks_.SetOnMouseBorderWidth(value));
}
void OutlinedLabel::SetOnMouseBorderColor(PixelColor value) {
    RedrawIf(looks_.SetOnMouseBorderColor(value));
}
void OutlinedLabel::SetOnMouseShadowWidth(std::uint8_t value) {
    RedrawIf(looks_.SetOnMouseShadowWidth(value));
}
void OutlinedLabel::SetOnMouseShadowColor(PixelColor value) {
    RedrawIf(looks_.SetOnMouseShadowColor(value));
}

void OutlinedLabel::SetColor(PixelColor value) {
    RedrawIf(Store(color_, value));
}

void OutlinedLabel::SetFontColor(PixelColor value) {
    if (fontColor_ == value)
        return;
    fontColor_ = value;
    // The colour is part of the font, and a font change re-measures an auto-sized label.
    update();
    AdjustBounds();
}

void OutlinedLabel::SetTransparent(bool value) {
    if (transparent_ == value)
        return;
    transparent_ = value;
    // An opaque label covers its whole rectangle, so Qt need not paint the parent under it.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void OutlinedLabel::SetAlignment(TextAlignment value) {
    RedrawIf(Store(alignment_, value));
}

void OutlinedLabel::SetWordWrap(bool value) {
    if (wordWrap_ == value)
        return;
    wordWrap_ = value;
    update();
    AdjustBounds();
}

void OutlinedLabel::SetAutoSize(bool value) {
    if (autoSize_ == value)
        return;
    autoSize_ = value;
    AdjustBounds();
}

void OutlinedLabel::SetShowAccelChar(bool value) {
    RedrawIf(Store(showAccelChar_, value));
}

void OutlinedLabel::SetLayout(TextLayout value) {
    RedrawIf(Store(layout_, value));
}

void OutlinedLabel::Loaded() {
    AdjustBounds();
}

void OutlinedLabel::RepaintNow() {
    repaint();
}

void OutlinedLabel::RedrawIf(bool changed) {
    if (changed)
        update();
}

void OutlinedLabel::RedrawStep() {
    if (transparent_)
        update();
    else
        repaint();
}

void OutlinedLabel::PaintOverScreen() {
    // Qt paints a see-through widget's parent under it first; claiming opacity for this one paint
    // makes it draw over whatever the window's surface already holds there, as the label's own
    // immediate paint does. A hidden label has nothing on screen: its next paint shows the caption.
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    repaint();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void OutlinedLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    // The plain caption's extent, without room for effect or outline. An empty caption (or a lone
    // accelerator mark) still measures one blank, so the label keeps a line's height.
    QString text = caption_;
    if (text.isEmpty() || (showAccelChar_ && text == QStringLiteral("&")))
        text += QLatin1Char(' ');
    const int flags = CaptionTextFlags(TextAlignment::Left, wordWrap_, showAccelChar_);
    const QRect extent = fontMetrics().boundingRect(QRect(0, 0, wordWrap_ ? width() : 0, 0), flags, text);
    int left = x();
    if (alignment_ == TextAlignment::Right)
        left += width() - extent.width();
    setGeometry(left, y(), extent.width(), extent.height());
}

void OutlinedLabel::paintEvent(QPaintEvent*) {
    const auto mask =
        RenderCaptionMask(caption_, font(), size(), CaptionTextFlags(alignment_, wordWrap_, showAccelChar_),
                          logicalDpiX(), logicalDpiY());
    const auto copies = PaintCopies(looks_.Current(), isEnabled(), fontColor_);
    const PixelImage picture = PaintOutlinedText(mask, color_, copies);
    QPainter painter(this);
    painter.drawImage(0, 0, transparent_ ? KeyedOut(picture, color_) : QImageFromPixelImage(picture));
}

void OutlinedLabel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    looks_.ApplyOnMouseLook();
    if (isEnabled())
        RedrawStep();
    emit MouseEnter(this);
}

void OutlinedLabel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    looks_.RestoreNormalLook();
    if (isEnabled())
        RedrawStep();
    emit MouseLeave(this);
}

void OutlinedLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (looks_.PaintOnClick()) {
            looks_.ShowSavedLook();
            RedrawStep();
        }
        clicked_ = true;
    }
    const QPoint at = event->position().toPoint();
    emit MouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void OutlinedLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (looks_.PaintOnClick()) {
            looks_.ShowOnMouseLook();
            RedrawStep();
        }
        const bool click = clicked_ && rect().contains(at);
        clicked_ = false;
        if (click)
            emit Click();
    }
    emit MouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

void OutlinedLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's default treats the second press of a double click as a fresh press, and its release
    // would click again: a caption such as "Conectar" would connect and disconnect at once. The
    // press is still reported, but it changes no look and arms no click.
    const QPoint at = event->position().toPoint();
    emit MouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void OutlinedLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        update();
        AdjustBounds();
        break;
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
}

} // namespace suporte
