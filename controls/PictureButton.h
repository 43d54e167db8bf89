#pragma once

#include "PictureButtonTypes.h"
#include "PixelImage.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <memory>

namespace suporte {

// A push button drawn entirely from one picture, its glyph. The colour of the glyph's top-left
// pixel marks what lies outside the button: the widget is masked to the glyph's shape grown by one
// pixel, so clicks outside the shape fall through to what lies beneath. It paints one of up to
// three images prepared whenever the glyph or a look setting changes: up, down (pressed) and hot
// (pointer over it, ButtonStyle::Flat only). The pixel work lives in PictureButtonPixels; this class applies
// it and keeps the press state.
//
// With GroupIndex 0 it is an ordinary push button. With a GroupIndex it latches: released over its
// shape it stays down and releases every other button of the same GroupIndex under the same
// parent widget.
//
// To Qt it is a button (QAbstractButton): clicked() for a click, focus by its focus policy (none
// at first: it is no tab stop), Space when it has the focus, and an accessible push button named
// by its text(), which it does not draw. The mouse follows the picture button's own rules, not
// QAbstractButton's: a press and a release inside the rectangle (also off the outline) click, and
// each press of a double click ends in a click.
//
// Setters store the value and act at once (rebuilding the outline or the images, or repainting);
// writing the value already held changes nothing, out-of-range values are dropped.
class PictureButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool buttonVisible READ buttonVisible WRITE setButtonVisible)
    Q_PROPERTY(suporte::ButtonStyle buttonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(suporte::DitherStyle ditherStyle READ ditherStyle WRITE setDitherStyle)
    Q_PROPERTY(QColor ditherColor READ ditherColor WRITE setDitherColor)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QImage glyph READ glyph WRITE setGlyph)

public:
    explicit PictureButton(QWidget* parent = nullptr);
    ~PictureButton() override;

    // Copies the picture. A non-empty one rebuilds outline and images and resizes the button to
    // the picture grown by 2 in each direction, keeping its position; an empty one changes only
    // what is painted (nothing). A QImage has no transparent colour: the glyph is drawn as a
    // plain copy. Safe to call from the button's own mouseDown/mouseUp/clicked handlers.
    void setGlyph(const QImage& picture);
    QImage glyph() const;

    // The button's own Visible flag. False empties the outline (nothing shows, clicks fall through)
    // while the widget itself stays shown; true rebuilds outline and images from the glyph. Named
    // apart from QWidget::setVisible, which keeps its Qt meaning.
    void setButtonVisible(bool visible);
    bool buttonVisible() const { return buttonVisible_; }

    void setButtonStyle(ButtonStyle style);
    ButtonStyle buttonStyle() const { return style_; }

    // The down image's fill settings. Changing them rebuilds nothing until the next rebuild.
    DitherSettings& Dither() { return *dither_; }
    const DitherSettings& Dither() const { return *dither_; }
    // Makes the button use another settings object (shared, so either side may outlive the other)
    // and rebuilds the images. Null or the object already in use changes nothing.
    void SetDither(std::shared_ptr<DitherSettings> dither);
    // The settings' two values, as a form writes them (colors::NoColor is an invalid QColor).
    DitherStyle ditherStyle() const { return dither_->Style(); }
    void setDitherStyle(DitherStyle style) { dither_->SetStyle(style); }
    QColor ditherColor() const;
    void setDitherColor(const QColor& color);

    // Stored only: no state change, no notification, no repaint.
    void setGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    int groupIndex() const { return groupIndex_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    bool allowAllUp() const { return allowAllUp_; }

    // Whether the down image shows. Latching needs a group: without a groupIndex the button
    // cannot be put down from outside (true is taken as false); with one, true latches it and
    // releases the others of its group.
    bool ShowsDown() const { return down_; }
    void SetLatched(bool down);

    // The hook a layout loader calls once after setting the properties: builds the outline (and,
    // for a visible non-empty glyph, the images) and repaints. A button built in code needs no
    // call; it has no outline and no images until its first non-empty glyph.
    void Loaded();

    // True only while MouseDown is being emitted for the press part of a double click (the first
    // of its two MouseDown signals); the second, like any single press, reads false.
    bool MouseDownIsDoubleClick() const { return doubleClickPress_; }

signals:
    // Besides QAbstractButton's own: every mouse button, with where it happened.
    void DblClick();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The click of the mouse, emitted only while the button is enabled.
    void EmitClick();
    void BuildShape();
    void BuildStateImages();
    PixelColor Background() const;
    bool OutlineContains(QPoint point) const;

    // The press-state steps; each runs after the signals of the same event went out.
    void PressStep();
    void ReleaseStep();
    void EnterStep();
    void LeaveStep();
    void FollowPointer(QPoint position);
    void SetAllStates(bool value);
    void NotifyGroup();
    void GroupPressed(int groupIndex, const PictureButton* sender);

    QImage glyphImage_;
    PixelImage glyph_;
    bool buttonVisible_ = true;
    ButtonStyle style_ = ButtonStyle::Highlight;
    std::shared_ptr<DitherSettings> dither_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;

    bool down_ = false;
    bool latched_ = false;
    bool pressed_ = false;
    bool mouseInside_ = false;
    bool shapeReady_ = false;
    PixelColor keyColor_ = colors::Black;

    enum class OutlineState { None, Hidden, Shape };
    OutlineState outlineState_ = OutlineState::None;
    QRegion outline_;

    QImage upImage_;
    QImage downImage_;
    QImage hotImage_;

    bool clickStarted_ = false;
    bool doubleClickPress_ = false;
};

} // namespace suporte
