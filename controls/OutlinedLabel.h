#pragma once

#include "LabelAlignment.h"
#include "OutlinedLabelLooks.h"
#include "OutlinedLabelStorage.h"
#include "PixelColor.h"
#include "TextEffect.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QEnterEvent;

namespace suporte {

// A label that draws its caption with an outline of a chosen colour and thickness around the
// letters, an optional 3-D edge or drop shadow, and a second look while the pointer is over it.
//
// It has no background of its own: it paints on its parent, and on a transparent label the pixels
// of its Color are left out of the picture, so the parent's pixels show between the letters.
// The look state (current, on-mouse and saved sets) lives in OutlinedLabelLooks; the pixels are
// made by the functions of OutlinedTextPixels and the keyed copy; this class applies them.
//
// Setters store and act at once: a changed value requests a redraw (or resizes an auto-sized
// label), the value already held changes nothing, and an out-of-range width is dropped.
class OutlinedLabel : public QWidget {
    Q_OBJECT
public:
    // Starts transparent, hand cursor, "Arial" 20 pt in colors::WindowText, 180 x 30, auto-sized,
    // accelerator marks shown, left-aligned from the top, Color colors::ButtonFace (the window's own).
    explicit OutlinedLabel(QWidget* parent);
    ~OutlinedLabel() override;

    QString Caption() const { return caption_; }
    // A new caption is painted at once over what the screen shows, without a redraw of the
    // background and without resizing: on a transparent label the old caption stays visible
    // between the new letters until RepaintNow() or the next full redraw.
    void SetCaption(const QString& caption);

    // The current look: what painting reads.
    TextEffect TextStyle() const { return looks_.Current().textStyle; }
    void SetTextStyle(TextEffect value);
    std::uint8_t BorderWidth() const { return looks_.Current().borderWidth; }
    void SetBorderWidth(std::uint8_t value); // any width, 0 for no outline
    PixelColor BorderColor() const { return looks_.Current().borderColor; }
    void SetBorderColor(PixelColor value);
    std::uint8_t ShadowWidth() const { return looks_.Current().shadowWidth; }
    void SetShadowWidth(std::uint8_t value); // 0..9
    PixelColor ShadowColor() const { return looks_.Current().shadowColor; }
    void SetShadowColor(PixelColor value);

    // The look shown while the pointer is over the label; a change takes effect at the next entry.
    TextEffect OnMouseTextStyle() const { return looks_.OnMouse().textStyle; }
    void SetOnMouseTextStyle(TextEffect value);
    std::uint8_t OnMouseBorderWidth() const { return looks_.OnMouse().borderWidth; }
    void SetOnMouseBorderWidth(std::uint8_t value); // 0..9
    PixelColor OnMouseBorderColor() const { return looks_.OnMouse().borderColor; }
    void SetOnMouseBorderColor(PixelColor value);
    std::uint8_t OnMouseShadowWidth() const { return looks_.OnMouse().shadowWidth; }
    void SetOnMouseShadowWidth(std::uint8_t value); // 0..9
    PixelColor OnMouseShadowColor() const { return looks_.OnMouse().shadowColor; }
    void SetOnMouseShadowColor(PixelColor value);

    // With press feedback the label shows its normal look while the left button is held on it.
    bool PaintOnClick() const { return looks_.PaintOnClick(); }
    void SetPaintOnClick(bool value) { looks_.SetPaintOnClick(value); }

    // The background colour of the label's picture; on a transparent label, the colour left out.
    PixelColor Color() const { return color_; }
    void SetColor(PixelColor value);
    // The colour of the letters' face (the font's colour); the font itself is QWidget::font().
    PixelColor FontColor() const { return fontColor_; }
    void SetFontColor(PixelColor value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    // Stored for the layout's sake only: the text is always drawn from the top.
    TextLayout Layout() const { return layout_; }
    void SetLayout(TextLayout value);

    // The three look sets, as the switching left them.
    const OutlinedLabelLooks& Looks() const { return looks_; }
    // The values a layout description stores (see OutlinedLabelStorage.h).
    OutlinedLabelStoredValues StoredValues() const { return {looks_, transparent_}; }

    // To be called once the layout has written the label's values: an auto-sized label then takes
    // the extent of its plain caption. Font, WordWrap and AutoSize changes do the same at once;
    // caption changes never do.
    void Loaded();

    // The immediate full redraw: the parent's background under the label, then the label, both
    // before this returns.
    void RepaintNow();

signals:
    // Left button released over the label after being pressed on it. A double click is one click:
    // its second press does not start another.
    void Click();
    // After the look switch and its redraw.
    void MouseEnter(OutlinedLabel* sender);
    void MouseLeave(OutlinedLabel* sender);
    // Any button; x and y in the label's coordinates. After the press feedback.
    void MouseDown(OutlinedLabel* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(OutlinedLabel* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RedrawIf(bool changed);
    // A look switch: a transparent label asks for a redraw (its parent's background comes first),
    // an opaque one paints at once.
    void RedrawStep();
    void PaintOverScreen();
    void AdjustBounds();

    QString caption_;
    OutlinedLabelLooks looks_;
    PixelColor color_ = colors::ButtonFace;
    PixelColor fontColor_ = colors::WindowText;
    bool transparent_ = true;
    TextAlignment alignment_ = TextAlignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
    TextLayout layout_ = TextLayout::Top;
    // The left button went down on this label: only then does its release click.
    bool clicked_ = false;
};

} // namespace suporte
