#pragma once

#include "PictureButtonTypes.h"
#include "PixelImage.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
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
// Setters store the value and act at once (rebuilding the outline or the images, or repainting);
// writing the value already held changes nothing, out-of-range values are dropped.
class PictureButton : public QWidget {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent);
    ~PictureButton() override;

    // Copies the picture. A non-empty one rebuilds outline and images and resizes the button to
    // the picture grown by 2 in each direction, keeping its position; an empty one changes only
    // what is painted (nothing). A QImage has no transparent colour: the glyph is drawn as a
    // plain copy. Safe to call from the button's own MouseDown/MouseUp/Click handlers.
    void SetGlyph(const QImage& picture);
    QImage Glyph() const;

    // The button's own Visible flag. False empties the outline (nothing shows, clicks fall through)
    // while the widget itself stays shown; true rebuilds outline and images from the glyph. Named
    // apart from QWidget::setVisible, which keeps its Qt meaning.
    void SetButtonVisible(bool visible);
    bool ButtonVisible() const { return buttonVisible_; }

    void SetStyle(ButtonStyle style);
    ButtonStyle Style() const { return style_; }

    // The down image's fill settings. Changing them rebuilds nothing until the next rebuild.
    DitherSettings& Dither() { return *dither_; }
    const DitherSettings& Dither() const { return *dither_; }
    // Makes the button use another settings object (shared, so either side may outlive the other)
    // and rebuilds the images. Null or the object already in use changes nothing.
    void SetDither(std::shared_ptr<DitherSettings> dither);

    // Stored only: no state change, no notification, no repaint.
    void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    int GroupIndex() const { return groupIndex_; }
    void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    bool AllowAllUp() const { return allowAllUp_; }

    // The shown state. Without a GroupIndex the button cannot be put down from outside (true is
    // taken as false); with one, true latches it and releases the others of its group.
    void SetDown(bool down);
    bool Down() const { return down_; }

    // The click operation: emits Click, but only while the button is enabled.
    void PerformClick();

    // The hook a layout loader calls once after setting the properties: builds the outline (and,
    // for a visible non-empty glyph, the images) and repaints. A button built in code needs no
    // call; it has no outline and no images until its first non-empty glyph.
    void Loaded();

    // True only while MouseDown is being emitted for the press part of a double click (the first
    // of its two MouseDown signals); the second, like any single press, reads false.
    bool MouseDownIsDoubleClick() const { return doubleClickPress_; }

signals:
    void Click();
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
