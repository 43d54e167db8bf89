#include "PictureButton.h"

#include "PictureButtonPixels.h"
#include "QtPixels.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace suporte {

namespace {

// Qt takes an empty QRegion as "no mask", which would show the whole rectangle. A region that
// lies wholly outside the widget masks everything instead: Qt paints nothing and hit-tests every
// point of the widget as outside, so clicks reach what lies beneath.
QRegion NothingInside() {
    return QRegion(-1, -1, 1, 1);
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent), dither_(std::make_shared<DitherSettings>()) {
    resize(40, 40);
    // No tab stop and no keys of its own, until its focus policy says otherwise.
    setFocusPolicy(Qt::NoFocus);
    // Move signals go out for every move over the button, not only while a button is held.
    setMouseTracking(true);
    dither_->SetColor(colors::NoColor);
    dither_->SetStyle(DitherStyle::Fill);
    // No autoFillBackground and no WA_OpaquePaintEvent: the button never erases anything, and
    // where it paints nothing (the strips right and below the image) the parent shows through.
}

PictureButton::~PictureButton() = default;

void PictureButton::setGlyph(const QImage& picture) {
    glyphImage_ = picture;
    glyph_ = PixelImageFromQImage(picture);
    if (!glyph_.Empty()) {
        BuildShape();
        resize(glyph_.width + 2, glyph_.height + 2);
    }
    update();
}

QImage PictureButton::glyph() const {
    return glyphImage_;
}

void PictureButton::setButtonVisible(bool visible) {
    // Rebuilds also when the flag does not change: that is how a glyph assigned while hidden gets
    // its outline and images.
    buttonVisible_ = visible;
    if (shapeReady_)
        BuildShape();
    update();
}

void PictureButton::setButtonStyle(ButtonStyle style) {
    if (style > ButtonStyle::Raised || style == style_)
        return;
    style_ = style;
    if (shapeReady_)
        BuildStateImages();
    update();
}

void PictureButton::SetDither(std::shared_ptr<DitherSettings> dither) {
    if (!dither || dither == dither_)
        return;
    dither_ = std::move(dither);
    if (shapeReady_)
        BuildStateImages();
    update();
}

void PictureButton::SetLatched(bool down) {
    if (groupIndex_ == 0)
        down = false;
    if (down == down_)
        return;
    down_ = down;
    latched_ = down;
    update();
    if (down)
        NotifyGroup();
}

QColor PictureButton::ditherColor() const {
    return dither_->Color() == colors::NoColor ? QColor() : QColorFromPixelColor(dither_->Color());
}

void PictureButton::setDitherColor(const QColor& color) {
    dither_->SetColor(color.isValid() ? RgbColor(color.red(), color.green(), color.blue()) : colors::NoColor);
}

void PictureButton::EmitClick() {
    if (isEnabled())
        emit clicked(isChecked());
}

void PictureButton::Loaded() {
    BuildShape();
    update();
}

void PictureButton::BuildShape() {
    const auto outline = BuildOutline(glyph_, buttonVisible_);
    shapeReady_ = true;
    switch (outline.kind) {
    case OutlineKind::Hidden:
        // The images and the key colour stay as they were; they are rebuilt when shown again.
        outlineState_ = OutlineState::Hidden;
        outline_ = QRegion();
        setMask(NothingInside());
        return;
    case OutlineKind::WholeRectangle:
        outlineState_ = OutlineState::None;
        outline_ = QRegion();
        clearMask();
        break;
    case OutlineKind::Shape:
        outlineState_ = OutlineState::Shape;
        outline_ = RegionFromRects(outline.rects);
        setMask(outline_);
        break;
    }
    keyColor_ = outline.keyColor;
    BuildStateImages();
}

PixelColor PictureButton::Background() const {
    // The palette is inherited from the parent, so this is the parent's colour unless someone
    // gives the button its own.
    const QColor c = palette().color(QPalette::Window);
    return RgbColor(c.red(), c.green(), c.blue());
}

void PictureButton::BuildStateImages() {
    StateImageSettings settings;
    settings.style = style_;
    settings.ditherStyle = dither_->Style();
    settings.ditherColor = dither_->Color();
    settings.background = Background();
    const auto images = suporte::BuildStateImages(glyph_, keyColor_, settings);
    upImage_ = QImageFromPixelImage(images.up);
    downImage_ = QImageFromPixelImage(images.down);
    if (style_ == ButtonStyle::Flat)
        hotImage_ = QImageFromPixelImage(images.hot);
}

bool PictureButton::OutlineContains(QPoint point) const {
    switch (outlineState_) {
    case OutlineState::None:
        return rect().contains(point);
    case OutlineState::Hidden:
        return false;
    case OutlineState::Shape:
        return rect().contains(point) && outline_.contains(point);
    }
    return false;
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (glyph_.width == 0 && glyph_.height == 0)
        return;
    const QImage& image = down_ ? downImage_ : (style_ == ButtonStyle::Flat && mouseInside_ ? hotImage_ : upImage_);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

// Signal handlers may swap the glyph (and so the mask and the size), open a modal box or close
// the window. Nothing here keeps a reference across an emit: the state steps after it read the
// button's flags as they are then, and nothing runs once the button is gone.

void PictureButton::mousePressEvent(QMouseEvent* event) {
    const QPointer<PictureButton> self(this);
    const QPoint position = event->position().toPoint();
    FollowPointer(position);
    if (event->button() != Qt::LeftButton) {
        emit MouseDown(event->button(), event->modifiers(), position);
        return;
    }
    clickStarted_ = true;
    emit MouseDown(Qt::LeftButton, event->modifiers(), position);
    if (self)
        PressStep();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointer<PictureButton> self(this);
    const QPoint position = event->position().toPoint();
    FollowPointer(position);
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
        if (!self)
            return;
    }
    doubleClickPress_ = true;
    emit MouseDown(event->button(), event->modifiers(), position);
    if (!self)
        return;
    doubleClickPress_ = false;
    // The second press of a double click is also a press of its own: it starts a click, sends an
    // unflagged MouseDown and presses the button, so its release clicks as well.
    if (event->button() == Qt::LeftButton)
        mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<PictureButton> self(this);
    const QPoint position = event->position().toPoint();
    FollowPointer(position);
    if (event->button() != Qt::LeftButton) {
        emit MouseUp(event->button(), event->modifiers(), position);
        return;
    }
    // A click needs a press on the button and a release anywhere inside its rectangle, also off
    // the outline.
    const bool click = clickStarted_ && rect().contains(position);
    clickStarted_ = false;
    if (click) {
        EmitClick();
        if (!self)
            return;
    }
    emit MouseUp(Qt::LeftButton, event->modifiers(), position);
    if (self)
        ReleaseStep();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    const QPointer<PictureButton> self(this);
    const QPoint position = event->position().toPoint();
    emit MouseMove(event->modifiers(), position);
    if (self)
        FollowPointer(position);
}

void PictureButton::FollowPointer(QPoint position) {
    // While a mouse button is held Qt sends no enter or leave to the widget that got the press,
    // and a press can arrive before any enter. The pointer is over the button when it is over its
    // outline, so every mouse event with a position settles that as an enter or leave would.
    const bool inside = OutlineContains(position);
    if (inside && !mouseInside_)
        EnterStep();
    else if (!inside && mouseInside_)
        LeaveStep();
}

void PictureButton::enterEvent(QEnterEvent*) {
    EnterStep();
}

void PictureButton::leaveEvent(QEvent*) {
    LeaveStep();
}

void PictureButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // No separate disabled look: the same images, repainted.
    if (event->type() == QEvent::EnabledChange)
        update();
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    update();
}

void PictureButton::PressStep() {
    if (!isEnabled() || latched_)
        return;
    down_ = true;
    pressed_ = true;
    update();
}

void PictureButton::ReleaseStep() {
    // A latched group button released off its shape pops up, without telling the group; so does
    // one released on it when the group may be all up.
    if (groupIndex_ == 0 || !mouseInside_ || (isEnabled() && latched_ && allowAllUp_)) {
        SetAllStates(false);
    } else if (isEnabled() && !latched_) {
        SetAllStates(true);
        NotifyGroup();
    }
}

void PictureButton::EnterStep() {
    mouseInside_ = true;
    down_ = latched_ || pressed_;
    update();
}

void PictureButton::LeaveStep() {
    mouseInside_ = false;
    down_ = groupIndex_ != 0 ? latched_ : false;
    update();
}

void PictureButton::SetAllStates(bool value) {
    latched_ = value;
    down_ = value;
    pressed_ = value;
    update();
}

void PictureButton::NotifyGroup() {
    if (groupIndex_ == 0 || !parentWidget())
        return;
    // Every sibling hears it, the sender included, in child order.
    const QObjectList siblings = parentWidget()->children();
    for (QObject* child : siblings)
        if (auto* button = qobject_cast<PictureButton*>(child))
            button->GroupPressed(groupIndex_, this);
}

void PictureButton::GroupPressed(int groupIndex, const PictureButton* sender) {
    if (groupIndex != groupIndex_ || sender == this || !down_)
        return;
    SetAllStates(false);
}

} // namespace suporte
