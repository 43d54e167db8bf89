#include "ShapedWindow.h"

#include "HandlerFailure.h"

#include "ControlError.h"
#include "QtPixels.h"
#include "ShapedWindowPixels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace suporte {

BorderStyle BorderStyleOf(const QWidget* form) {
    return form->windowFlags().testFlag(Qt::FramelessWindowHint) ? BorderStyle::Frameless : BorderStyle::Sizeable;
}

void SetBorderStyle(QWidget* form, BorderStyle style) {
    if (BorderStyleOf(form) == style)
        return;
    const bool shown = form->isVisible();
    form->setWindowFlag(Qt::FramelessWindowHint, style == BorderStyle::Frameless);
    if (shown)
        form->show();
}

namespace {

QWidget* FormOf(QObject* owner) {
    auto* form = qobject_cast<QWidget*>(owner);
    if (!form || !form->isWindow())
        throw ControlError(kInvalidClassTypecast);
    return form;
}

// The owner is checked before the base is built, so a refused owner leaves nothing behind in the
// parent. A missing owner is refused too: there would be no form to shape or to take a border
// style from.
QWidget* ParentFor(QObject* owner, QWidget* parent) {
    QWidget* form = FormOf(owner);
    return parent ? parent : form;
}

} // namespace

ShapedWindow::ShapedWindow(QObject* owner, QWidget* parent)
    : PictureView(ParentFor(owner, parent)), ownerWindow_(FormOf(owner)) {
    savedBorderStyle_ = BorderStyleOf(ownerWindow_);
    alwaysMove_ = true;
    resize(105, 105);
    setAutoSize(true);
}

ShapedWindow::ShapedWindow(QWidget* parent) : ShapedWindow(parent ? parent->window() : nullptr, parent) {}

void ShapedWindow::setCaptionColor(const QColor& color) {
    captionColor_ = color.isValid() ? RgbColor(color.red(), color.green(), color.blue()) : colors::NoColor;
}

QColor ShapedWindow::captionQColor() const {
    return QColorFromPixelColor(captionColor_);
}

void ShapedWindow::setActive(bool on) {
    active_ = on;
    if (on)
        ApplyShape();
    else
        RemoveShape();
}

QPoint ShapedWindow::OriginInWindow() const {
    QPoint origin = pos();
    for (const QWidget* p = parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        origin += p->pos();
    return origin;
}

void ShapedWindow::ApplyShape() {
    QWidget* form = ownerWindow_;
    if (!form)
        return;
    // Recorded even when nothing else happens, and also when the form is already borderless:
    // RemoveShape gives back the style found by the last ApplyShape.
    savedBorderStyle_ = BorderStyleOf(form);
    if (Picture().Empty())
        return;
    SetBorderStyle(form, BorderStyle::Frameless);
    outline_ = {};
    const QPoint origin = OriginInWindow();
    const Rgb32Rows pixels = Picture().BitmapRows();
    const auto runs = ShapeRuns(pixels, {origin.x(), origin.y()});
    // Without a single run there is no outline to give: the whole window shows, borderless.
    if (runs.empty()) {
        form->clearMask();
        return;
    }
    outline_ = {RegionFromRects(runs), origin, Picture().Image().cacheKey(), Picture().TransparentColor(),
                TransparentPixelsOutsideShape(pixels, Picture().TransparentColor())};
    form->setMask(outline_.mask);
}

bool ShapedWindow::TransparentPixelsOffScreen() const {
    const QWidget* form = ownerWindow_;
    // The form's mask is compared as the very region given to it: any other mask, or none, and
    // the pixels may show.
    return active_ && form != nullptr && outline_.cutsOutTransparentPixels && form->mask() == outline_.mask &&
           OriginInWindow() == outline_.origin && Picture().Image().cacheKey() == outline_.picture &&
           Picture().TransparentColor() == outline_.transparentColor;
}

void ShapedWindow::RemoveShape() {
    QWidget* form = ownerWindow_;
    if (!form)
        return;
    // No mask is the form's whole rectangle, and it stays whole when the form changes size later.
    outline_ = {};
    form->clearMask();
    SetBorderStyle(form, savedBorderStyle_);
}

void ShapedWindow::mousePressEvent(QMouseEvent* event) {
    PictureView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !active_)
        return;
    // The control's own coordinates are taken as picture coordinates, whatever Center or Stretch
    // do to the drawing. The pixel is read (and a picture without a bitmap refused) on every press.
    const QPoint at = event->position().toPoint();
    std::optional<PixelColor> pixel;
    try {
        pixel = Picture().Pixel(at.x(), at.y());
    } catch (const ControlError& failure) {
        ReportHandlerFailure(failure);
        return;
    }
    if ((alwaysMove_ || pixel == captionColor_) && ownerWindow_)
        drag_ = {DragStage::Armed, event->globalPosition().toPoint(), ownerWindow_->geometry().topLeft()};
}

void ShapedWindow::StartMove(QPoint pointerGlobal) {
    QWidget* form = ownerWindow_;
    if (!form)
        return;
    // The window manager (or the Wayland compositor) moves the window with the pointer until the
    // button comes up, as it does for a drag on a title bar. It is asked only now, with the button
    // held and the pointer moving: asked at the press, it could take over after a quick click had
    // already ended and go on moving the window with the bare pointer, holding mouse and keyboard
    // meanwhile. Where nobody offers such moves (no window manager), the control follows the
    // pointer itself while the button is held.
    // The window manager keeps the point that is under the pointer when it takes over there.
    QWindow* window = form->windowHandle();
    if (window != nullptr && window->startSystemMove()) {
        drag_.stage = DragStage::None;
        return;
    }
    drag_.stage = DragStage::ByHand;
    MoveByHand(pointerGlobal);
}

void ShapedWindow::MoveByHand(QPoint pointerGlobal) {
    // Placed by its client area, which is where the picture lies; pos() would count a frame that a
    // borderless form may still believe it has until it is shown again.
    if (QWidget* form = ownerWindow_)
        form->setGeometry(QRect(drag_.windowStart + pointerGlobal - drag_.pressGlobal, form->size()));
}

void ShapedWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pointer = event->globalPosition().toPoint();
    if (drag_.stage != DragStage::None && !event->buttons().testFlag(Qt::LeftButton))
        drag_.stage = DragStage::None; // the release went elsewhere
    if (drag_.stage == DragStage::Armed &&
        (pointer - drag_.pressGlobal).manhattanLength() >= QApplication::startDragDistance())
        StartMove(pointer);
    else if (drag_.stage == DragStage::ByHand)
        MoveByHand(pointer);
    PictureView::mouseMoveEvent(event);
}

void ShapedWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        drag_.stage = DragStage::None;
    PictureView::mouseReleaseEvent(event);
}

} // namespace suporte
