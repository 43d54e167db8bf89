#pragma once

#include "PictureData.h"
#include "PixelImage.h"

#include <QImage>
#include <QWidget>

namespace suporte {

// Where a picture of the given size goes inside a control of the given size: at its natural size
// at the top-left corner; with `stretch` filling the control; with `proportional` scaled to fit
// the control without changing its shape (a picture larger than the control is shrunk that way
// even without `stretch`); with `center` moved to the middle of the control.
PixelRect PictureDestRect(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight, bool center,
                          bool stretch, bool proportional);

// A control that shows a picture and nothing else. It has no window of its own and paints no
// background: what the picture leaves uncovered, or leaves out as transparent, shows its parent.
// The whole rectangle of the control takes the mouse, transparent pixels included.
class PictureView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool center READ center WRITE setCenter)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool proportional READ proportional WRITE setProportional)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
    explicit PictureView(QWidget* parent = nullptr);

    const PictureData& Picture() const { return picture_; }
    // Takes a copy of `picture`; a bitmap gets this control's Transparent setting.
    void SetPicture(const PictureData& picture);
    // On: the control takes its picture's size whenever the picture changes (an empty picture
    // leaves the size alone).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool proportional() const { return proportional_; }
    void setProportional(bool on);
    // On: a bitmap is drawn without the pixels of its transparent colour. JPEGs are always drawn
    // opaque and icons with their own alpha.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    QSize sizeHint() const override;

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DblClick();

protected:
    // Whether no pixel of the picture's transparent colour reaches the screen where the picture
    // lies at its natural size at the control's top-left corner, so that it may be drawn as it is,
    // without a see-through copy. Asked at each paint that would need that copy.
    virtual bool TransparentPixelsOffScreen() const { return false; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click: reported as a press and a double-click, and never
    // passed on as a plain press, so that what a subclass does on a press does not happen twice.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PictureChanged();
    void FitToPicture();

    PictureData picture_;
    // picture_.DrawingImage(), made at the first paint that needs it and kept until the picture
    // or its transparency changes.
    QImage seeThrough_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};

} // namespace suporte
