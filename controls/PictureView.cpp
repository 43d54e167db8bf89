#include "PictureView.h"

#include <QMouseEvent>
#include <QPainter>

namespace suporte {

PixelRect PictureDestRect(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight, bool center,
                          bool stretch, bool proportional) {
    int w = pictureWidth;
    int h = pictureHeight;
    if (stretch || (proportional && (w > controlWidth || h > controlHeight))) {
        if (proportional && w > 0 && h > 0) {
            // Fit the longer side first, then the other one if it still does not fit. Integer
            // arithmetic in 64 bits keeps large pictures exact.
            const auto scaled = [](int value, int num, int den) {
                return static_cast<int>(static_cast<long long>(value) * num / den);
            };
            if (w > h) {
                w = controlWidth;
                h = scaled(controlWidth, pictureHeight, pictureWidth);
                if (h > controlHeight) {
                    h = controlHeight;
                    w = scaled(controlHeight, pictureWidth, pictureHeight);
                }
            } else {
                h = controlHeight;
                w = scaled(controlHeight, pictureWidth, pictureHeight);
                if (w > controlWidth) {
                    w = controlWidth;
                    h = scaled(controlWidth, pictureHeight, pictureWidth);
                }
            }
        } else {
            w = controlWidth;
            h = controlHeight;
        }
    }
    PixelRect r{0, 0, w, h};
    if (center) {
        const int dx = (controlWidth - w) / 2;
        const int dy = (controlHeight - h) / 2;
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    return r;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::SetPicture(const PictureData& picture) {
    picture_ = picture;
    PictureChanged();
}

void PictureView::setAutoSize(bool on) {
    if (autoSize_ == on)
        return;
    autoSize_ = on;
    FitToPicture();
}

void PictureView::setCenter(bool on) {
    if (center_ == on)
        return;
    center_ = on;
    update();
}

void PictureView::setStretch(bool on) {
    if (stretch_ == on)
        return;
    stretch_ = on;
    update();
}

void PictureView::setProportional(bool on) {
    if (proportional_ == on)
        return;
    proportional_ = on;
    update();
}

void PictureView::setTransparent(bool on) {
    if (transparent_ == on)
        return;
    transparent_ = on;
    PictureChanged();
}

QSize PictureView::sizeHint() const {
    return picture_.Empty() ? QWidget::sizeHint() : QSize(picture_.Width(), picture_.Height());
}

void PictureView::PictureChanged() {
    if (picture_.IsBitmap())
        picture_.SetTransparent(transparent_);
    seeThrough_ = QImage();
    FitToPicture();
    update();
}

void PictureView::FitToPicture() {
    if (autoSize_ && !picture_.Empty())
        resize(picture_.Width(), picture_.Height());
}

void PictureView::paintEvent(QPaintEvent*) {
    const QImage& image = picture_.Image();
    if (image.isNull())
        return;
    const PixelRect r =
        PictureDestRect(image.width(), image.height(), width(), height(), center_, stretch_, proportional_);
    const bool seeThrough = picture_.IsBitmap() && picture_.Transparent() &&
                            !(r == PixelRect{0, 0, image.width(), image.height()} && TransparentPixelsOffScreen());
    if (seeThrough && seeThrough_.isNull())
        seeThrough_ = picture_.DrawingImage();
    QPainter painter(this);
    // Scaled pictures are sampled, not smoothed: a transparent colour must stay exactly that colour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), seeThrough ? seeThrough_ : image);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

} // namespace suporte
