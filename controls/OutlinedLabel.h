#pragma once

#include "LabelAlignment.h"
#include "OutlinedLabelLooks.h"
#include "OutlinedLabelStorage.h"
#include "PixelColor.h"
#include "TextEffect.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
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
//
// A caption that can be clicked is a button to its user, so the label is a QAbstractButton:
// clicked() for a click, focus by its focus policy (none at first: a label is no tab stop), Space
// when it has the focus. The mouse keeps the label's own rules: a press and a release over it
// click, and a double click is one click. To assistive technology it is a push button named by its
// caption while something listens for its clicks, and a label (static text) otherwise.
class OutlinedLabel : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(suporte::TextEffect textStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ borderQColor WRITE setBorderColor)
    Q_PROPERTY(int shadowWidth READ shadowWidth WRITE setShadowWidth)
    Q_PROPERTY(QColor shadowColor READ shadowQColor WRITE setShadowColor)
    Q_PROPERTY(suporte::TextEffect onMouseTextStyle READ onMouseTextStyle WRITE setOnMouseTextStyle)
    Q_PROPERTY(int onMouseBorderWidth READ onMouseBorderWidth WRITE setOnMouseBorderWidth)
    Q_PROPERTY(QColor onMouseBorderColor READ onMouseBorderQColor WRITE setOnMouseBorderColor)
    Q_PROPERTY(int onMouseShadowWidth READ onMouseShadowWidth WRITE setOnMouseShadowWidth)
    Q_PROPERTY(QColor onMouseShadowColor READ onMouseShadowQColor WRITE setOnMouseShadowColor)
    Q_PROPERTY(bool paintOnClick READ paintOnClick WRITE setPaintOnClick)
    Q_PROPERTY(QColor color READ qcolor WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontQColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(suporte::TextAlignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool showAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(suporte::TextLayout textLayout READ textLayout WRITE setTextLayout)
public:
    // Starts transparent, hand cursor, "Arial" 20 pt in colors::WindowText, 180 x 30, auto-sized,
    // accelerator marks shown, left-aligned from the top, Color colors::ButtonFace (the window's own).
    explicit OutlinedLabel(QWidget* parent = nullptr);
    ~OutlinedLabel() override;

    QString caption() const { return caption_; }
    // A new caption is painted at once over what the screen shows, without a redraw of the
    // background and without resizing: on a transparent label the old caption stays visible
    // between the new letters until RepaintNow() or the next full redraw.
    void setCaption(const QString& caption);

    // The current look: what painting reads.
    TextEffect textStyle() const { return looks_.Current().textStyle; }
    void setTextStyle(TextEffect value);
    std::uint8_t borderWidth() const { return looks_.Current().borderWidth; }
    void setBorderWidth(int value); // any width 0..255, 0 for no outline
    PixelColor borderColor() const { return looks_.Current().borderColor; }
    void setBorderColor(PixelColor value);
    void setBorderColor(const QColor& value);
    std::uint8_t shadowWidth() const { return looks_.Current().shadowWidth; }
    void setShadowWidth(int value); // 0..9
    PixelColor shadowColor() const { return looks_.Current().shadowColor; }
    void setShadowColor(PixelColor value);
    void setShadowColor(const QColor& value);

    // The look shown while the pointer is over the label; a change takes effect at the next entry.
    TextEffect onMouseTextStyle() const { return looks_.OnMouse().textStyle; }
    void setOnMouseTextStyle(TextEffect value);
    std::uint8_t onMouseBorderWidth() const { return looks_.OnMouse().borderWidth; }
    void setOnMouseBorderWidth(int value); // 0..9
    PixelColor onMouseBorderColor() const { return looks_.OnMouse().borderColor; }
    void setOnMouseBorderColor(PixelColor value);
    void setOnMouseBorderColor(const QColor& value);
    std::uint8_t onMouseShadowWidth() const { return looks_.OnMouse().shadowWidth; }
    void setOnMouseShadowWidth(int value); // 0..9
    PixelColor onMouseShadowColor() const { return looks_.OnMouse().shadowColor; }
    void setOnMouseShadowColor(PixelColor value);
    void setOnMouseShadowColor(const QColor& value);

    // With press feedback the label shows its normal look while the left button is held on it.
    bool paintOnClick() const { return looks_.PaintOnClick(); }
    void setPaintOnClick(bool value) { looks_.SetPaintOnClick(value); }

    // The background colour of the label's picture; on a transparent label, the colour left out.
    PixelColor color() const { return color_; }
    void setColor(PixelColor value);
    void setColor(const QColor& value);
    // The colour of the letters' face (the font's colour); the font itself is QWidget::font().
    PixelColor fontColor() const { return fontColor_; }
    void setFontColor(PixelColor value);
    void setFontColor(const QColor& value);
    bool transparent() const { return transparent_; }
    void setTransparent(bool value);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment value);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool value);
    // Stored for the layout's sake only: the text is always drawn from the top.
    TextLayout textLayout() const { return layout_; }
    void setTextLayout(TextLayout value);

    // Whether something listens for its clicks: then it is a button to its user.
    bool IsClickable() const;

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
    // Besides QAbstractButton's clicked(), which comes when the left button is released over the
    // label after being pressed on it (a double click is one click: its second press does not
    // start another). After the look switch and its redraw.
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
    // The colours as a form reads them back (system colours resolved).
    QColor borderQColor() const;
    QColor shadowQColor() const;
    QColor onMouseBorderQColor() const;
    QColor onMouseShadowQColor() const;
    QColor qcolor() const;
    QColor fontQColor() const;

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
