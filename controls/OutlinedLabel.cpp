#include "OutlinedLabel.h"

#include "CaptionMask.h"
#include "KeyedCopy.h"
#include "OutlinedTextPixels.h"
#include "QtPixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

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

PixelColor FromQColor(const QColor& c) {
    return c.isValid() ? RgbColor(c.red(), c.green(), c.blue()) : colors::NoColor;
}

// The label as assistive technology reads it: a push button named by its caption while
// something listens for its clicks, static text otherwise. Pressing it clicks, as pressing a
// QPushButton through the accessibility bus does.
class OutlinedLabelAccessible final : public QAccessibleWidget {
public:
    explicit OutlinedLabelAccessible(OutlinedLabel* label)
        : QAccessibleWidget(label, label->IsClickable() ? QAccessible::Button : QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Label()->IsClickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) {
            QString name = Label()->caption();
            if (Label()->showAccelChar())
                name.remove(QRegularExpression(QStringLiteral("&(?!&)")))
                    .replace(QStringLiteral("&&"), QStringLiteral("&"));
            return name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->IsClickable() && Label()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Label()->IsClickable())
            Label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OutlinedLabel* Label() const { return static_cast<OutlinedLabel*>(widget()); }
};

QAccessibleInterface* AccessibleOutlinedLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(OutlinedLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<OutlinedLabel*>(object))
            return new OutlinedLabelAccessible(label);
    return nullptr;
}

template <typename T> bool Store(T& field, T value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

OutlinedLabel::OutlinedLabel(QWidget* parent) : QAbstractButton(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(AccessibleOutlinedLabel);
        return true;
    }();
    (void)accessibleInstalled;
    // A label is no tab stop; a form may give it a focus policy, and then Space clicks it.
    setFocusPolicy(Qt::NoFocus);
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

void OutlinedLabel::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    PaintOverScreen();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void OutlinedLabel::setTextStyle(TextEffect value) {
    RedrawIf(looks_.SetTextStyle(value));
}
void OutlinedLabel::setBorderWidth(int value) {
    if (value >= 0 && value <= 255)
        RedrawIf(looks_.SetBorderWidth(static_cast<std::uint8_t>(value)));
}
void OutlinedLabel::setBorderColor(PixelColor value) {
    RedrawIf(looks_.SetBorderColor(value));
}
void OutlinedLabel::setShadowWidth(int value) {
    if (value >= 0 && value <= 255)
        RedrawIf(looks_.SetShadowWidth(static_cast<std::uint8_t>(value)));
}
void OutlinedLabel::setShadowColor(PixelColor value) {
    RedrawIf(looks_.SetShadowColor(value));
}
void OutlinedLabel::setOnMouseTextStyle(TextEffect value) {
    RedrawIf(looks_.SetOnMouseTextStyle(value));
}
void OutlinedLabel::setOnMouseBorderWidth(int value) {
    if (value >= 0 && value <= 255)
        RedrawIf(looks_.SetOnMouseBorderWidth(static_cast<std::uint8_t>(value)));
}
void OutlinedLabel::setOnMouseBorderColor(PixelColor value) {
    RedrawIf(looks_.SetOnMouseBorderColor(value));
}
void OutlinedLabel::setOnMouseShadowWidth(int value) {
    if (value >= 0 && value <= 255)
        RedrawIf(looks_.SetOnMouseShadowWidth(static_cast<std::uint8_t>(value)));
}
void OutlinedLabel::setOnMouseShadowColor(PixelColor value) {
    RedrawIf(looks_.SetOnMouseShadowColor(value));
}

void OutlinedLabel::setColor(PixelColor value) {
    RedrawIf(Store(color_, value));
}

void OutlinedLabel::setFontColor(PixelColor value) {
    if (fontColor_ == value)
        return;
    fontColor_ = value;
    // The colour is part of the font, and a font change re-measures an auto-sized label.
    update();
    AdjustBounds();
}

void OutlinedLabel::setTransparent(bool value) {
    if (transparent_ == value)
        return;
    transparent_ = value;
    // An opaque label covers its whole rectangle, so Qt need not paint the parent under it.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void OutlinedLabel::setAlignment(TextAlignment value) {
    RedrawIf(Store(alignment_, value));
}

void OutlinedLabel::setWordWrap(bool value) {
    if (wordWrap_ == value)
        return;
    wordWrap_ = value;
    update();
    AdjustBounds();
}

void OutlinedLabel::setAutoSize(bool value) {
    if (autoSize_ == value)
        return;
    autoSize_ = value;
    AdjustBounds();
}

void OutlinedLabel::setShowAccelChar(bool value) {
    RedrawIf(Store(showAccelChar_, value));
}

void OutlinedLabel::setTextLayout(TextLayout value) {
    RedrawIf(Store(layout_, value));
}

void OutlinedLabel::setBorderColor(const QColor& value) {
    setBorderColor(FromQColor(value));
}
void OutlinedLabel::setShadowColor(const QColor& value) {
    setShadowColor(FromQColor(value));
}
void OutlinedLabel::setOnMouseBorderColor(const QColor& value) {
    setOnMouseBorderColor(FromQColor(value));
}
void OutlinedLabel::setOnMouseShadowColor(const QColor& value) {
    setOnMouseShadowColor(FromQColor(value));
}
void OutlinedLabel::setColor(const QColor& value) {
    setColor(FromQColor(value));
}
void OutlinedLabel::setFontColor(const QColor& value) {
    setFontColor(FromQColor(value));
}
QColor OutlinedLabel::borderQColor() const {
    return QColorFromPixelColor(borderColor());
}
QColor OutlinedLabel::shadowQColor() const {
    return QColorFromPixelColor(shadowColor());
}
QColor OutlinedLabel::onMouseBorderQColor() const {
    return QColorFromPixelColor(onMouseBorderColor());
}
QColor OutlinedLabel::onMouseShadowQColor() const {
    return QColorFromPixelColor(onMouseShadowColor());
}
QColor OutlinedLabel::qcolor() const {
    return QColorFromPixelColor(color_);
}
QColor OutlinedLabel::fontQColor() const {
    return QColorFromPixelColor(fontColor_);
}

bool OutlinedLabel::IsClickable() const {
    static const QMetaMethod click = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    return isSignalConnected(click);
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
    QAbstractButton::enterEvent(event);
    looks_.ApplyOnMouseLook();
    if (isEnabled())
        RedrawStep();
    emit MouseEnter(this);
}

void OutlinedLabel::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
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
        if (click && isEnabled())
            emit clicked(isChecked());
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
    QAbstractButton::changeEvent(event);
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
