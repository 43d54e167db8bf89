#pragma once

#include "PictureView.h"
#include "PixelColor.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRegion>

class QWidget;

namespace suporte {

// A form's border style as far as the window system here knows one: with the usual frame and
// title bar, or none at all (the top-level window carries Qt::FramelessWindowHint).
enum class BorderStyle { Frameless, Sizeable };

BorderStyle BorderStyleOf(const QWidget* form);
// Changing the style re-creates the form's native window, which hides it; a form that was shown
// is shown again, as a change of border style alone does not hide a form. Setting the style the
// form already has does nothing.
void SetBorderStyle(QWidget* form, BorderStyle style);

// A picture control that gives its form the outline of its picture. While Active, the form has
// no frame, every pixel of the key colour (the picture's top-left pixel) is cut out of the form's
// window, and a left press on the picture (anywhere with AlwaysMove, else on a pixel of exactly
// CaptionColor) drags the form as its title bar would, once the pointer has moved the platform's
// drag distance with the button held: a mere click moves nothing. The outline is built at each
// assignment of Active and at no other time: a new picture or position shows only after Active is
// set again.
class ShapedWindow : public PictureView {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive)
    Q_PROPERTY(QColor captionColor READ captionQColor WRITE setCaptionColor)
    Q_PROPERTY(bool alwaysMove READ alwaysMove WRITE setAlwaysMove)
public:
    // `owner` must be a form (a top-level widget), else this fails with ControlError
    // (kInvalidClassTypecast). The control lives in `parent`, or in the form when there is none.
    // Starts at 105 x 105 with AutoSize and AlwaysMove on, Active off and CaptionColor colors::Black,
    // and records the form's border style for a later RemoveShape.
    ShapedWindow(QObject* owner, QWidget* parent);
    // As a form makes it: in `parent`, shaping the window `parent` belongs to.
    explicit ShapedWindow(QWidget* parent);

    bool active() const { return active_; }
    // Every assignment acts, also of the value already held: true builds the outline anew, false
    // gives the form back its whole rectangle and the border style recorded last. Fails with
    // ControlError (kImageNeedsBitmap) when the picture is not a bitmap; the form has lost its
    // frame by then, and Active stays on.
    void setActive(bool on);
    PixelColor captionColor() const { return captionColor_; }
    void setCaptionColor(PixelColor color) { captionColor_ = color; }
    // A QColor as a form gives it: plain RGB; an invalid colour is colors::NoColor.
    void setCaptionColor(const QColor& color);
    bool alwaysMove() const { return alwaysMove_; }
    void setAlwaysMove(bool on) { alwaysMove_ = on; }

    QWidget* OwnerWindow() const { return ownerWindow_; }
    // Whether a qualifying press waits for the pointer to move far enough to start the drag.
    bool MoveArmed() const { return drag_.stage == DragStage::Armed; }
    // Whether a drag is under way that this control carries out itself because no window
    // manager took it over.
    bool MovingByHand() const { return drag_.stage == DragStage::ByHand; }

protected:
    // True while the outline in force was built from the picture and the place it has now and
    // cuts out every pixel of the picture's transparent colour: those are then off the screen.
    bool TransparentPixelsOffScreen() const override;
    // After the base's handling (MouseDown), a qualifying left press arms the drag. While Active,
    // a press on a picture that is not a bitmap fails with ControlError.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyShape();
    void RemoveShape();
    QPoint OriginInWindow() const;
    QColor captionQColor() const;
    void StartMove(QPoint pointerGlobal);
    void MoveByHand(QPoint pointerGlobal);

    enum class DragStage { None, Armed, ByHand };
    struct Drag {
        DragStage stage = DragStage::None;
        QPoint pressGlobal;
        QPoint windowStart; // the form's client area on the screen at the press
    };

    // What the outline given to the form was built from.
    struct Outline {
        QRegion mask;
        QPoint origin;
        qint64 picture = 0; // the image's cache key
        PixelColor transparentColor = colors::NoColor;
        bool cutsOutTransparentPixels = false;
    };

    bool active_ = false;
    Outline outline_;
    QPointer<QWidget> ownerWindow_;
    PixelColor captionColor_ = colors::Black;
    BorderStyle savedBorderStyle_ = BorderStyle::Sizeable;
    bool alwaysMove_ = true;
    Drag drag_;
};

} // namespace suporte
