// The window as its form builds it, held against the values the layout gives
// (support/WindowLayout.h), and the form's own rules: tab order, stacking, texts that fit.
#include "app/WidgetText.h"
#include "connection/ConnectionTexts.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/PictureView.h"
#include "controls/ShapedWindow.h"
#include "support/WindowLayout.h"
#include "support/WindowRig.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace suporte {

namespace {

using window_layout::Component;

class BuiltWindow : public ShownWindowTest {
protected:
    // Looks the widget up among all descendants by its object name, converted from the layout's
    // UTF-8 name; gives null when nothing matches, which callers check before using it.
    QWidget* WidgetOf(const Component& c) { return w.findChild<QWidget*>(QString::fromUtf8(c.name)); }
};

// Holds the whole window against the layout table: size, caption, frameless flag and font first,
// then each component's position, size, font and text.
TEST_F(BuiltWindow, EveryComponentStandsWhereTheLayoutSaysWithItsTextAndFont) {
    EXPECT_EQ(w.size(), window_layout::kSize);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(window_layout::kCaption));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.font().pixelSize(), window_layout::kWindowFontPixels);
    for (const Component& c : window_layout::kComponents) {
        SCOPED_TRACE(std::string(c.name));
        QWidget* widget = WidgetOf(c);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->pos(), c.rect.topLeft());
        // An auto-sized component grows to its content, so only its top-left corner is compared
        // with the layout rectangle.
        if (!c.autoSize)
            EXPECT_EQ(widget->size(), c.rect.size());
        // A component whose font pixel height is zero or less takes the window's font, so the
        // expected size falls back; e.g. a height of 0 expects kWindowFontPixels.
        const int pixels = c.font.pixelHeight > 0 ? c.font.pixelHeight : window_layout::kWindowFontPixels;
        // QFontInfo gives the size the font actually resolved to, not only the size that was asked
        // for.
        EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), pixels);
        EXPECT_EQ(widget->font().bold(), c.font.bold);
        // QLabel and OutlinedLabel keep their text behind different accessors, so each kind is
        // read its own way; other widgets get no text check.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
            // An invalid colour in the layout means none was set, so the palette is checked only
            // when the layout gives one.
            if (c.font.color.isValid())
                EXPECT_EQ(label->palette().color(QPalette::WindowText), c.font.color);
        } else if (auto* caption = qobject_cast<OutlinedLabel*>(widget)) {
            EXPECT_EQ(caption->caption(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(ui.skin->active());
    EXPECT_TRUE(ui.skin->alwaysMove());
    // The skin and logo sizes come from their pictures, so they are fixed here rather than taken
    // from the layout.
    EXPECT_EQ(ui.skin->size(), QSize(600, 412)); // the picture's size
    EXPECT_EQ(ui.ImageLogo->size(), QSize(166, 154));
}

// The outlined captions look alike: grey see-through background, a one-pixel green outline that
// turns lime and raised under the pointer; "Conectar" keeps its box and centres its text.
TEST_F(BuiltWindow, TheCaptionsHaveTheirLooks) {
    // The same set of properties is checked on each of the three captions; SCOPED_TRACE names the
    // caption when a check does not hold.
    for (OutlinedLabel* caption : {ui.LConectar, ui.LOcultar, ui.LFechar}) {
        SCOPED_TRACE(caption->objectName().toStdString());
        EXPECT_EQ(caption->color(), colors::Gray);
        EXPECT_TRUE(caption->transparent());
        EXPECT_EQ(caption->borderColor(), colors::Green);
        EXPECT_EQ(caption->borderWidth(), 1);
        EXPECT_EQ(caption->onMouseBorderColor(), colors::Lime);
        EXPECT_EQ(caption->onMouseBorderWidth(), 1);
        EXPECT_EQ(caption->textStyle(), TextEffect::None);
        EXPECT_EQ(caption->onMouseTextStyle(), TextEffect::Raised);
        EXPECT_EQ(caption->shadowColor(), colors::Green);
        EXPECT_EQ(caption->onMouseShadowColor(), colors::ButtonShadow);
        EXPECT_EQ(caption->shadowWidth(), 1);
        EXPECT_EQ(caption->onMouseShadowWidth(), 1);
        EXPECT_FALSE(caption->paintOnClick());
        EXPECT_EQ(caption->fontColor(), colors::WindowText);
        EXPECT_EQ(caption->cursor().shape(), Qt::PointingHandCursor);
    }
    // Only the connect caption keeps a fixed box, which is why both of its texts must fit that box
    // and its geometry stays put across the two looks.
    EXPECT_FALSE(ui.LConectar->autoSize());
    EXPECT_EQ(ui.LConectar->alignment(), TextAlignment::Center);
    EXPECT_TRUE(ui.LOcultar->autoSize());
    EXPECT_TRUE(ui.LFechar->autoSize());
}

TEST_F(BuiltWindow, ThePictureButtonsAreAlikeAndNoTabStops) {
    for (PictureButton* button : {ui.BConectar, ui.BOcultar, ui.BFechar}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->buttonStyle(), ButtonStyle::Highlight);
        EXPECT_EQ(button->ditherStyle(), DitherStyle::Fill);
        EXPECT_FALSE(button->ditherColor().isValid());
        EXPECT_FALSE(button->allowAllUp());
        EXPECT_EQ(button->groupIndex(), 0);
        // With no focus on any button, Tab moves only through the text fields.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(ui.BConectar->text(), "Conectar");
    EXPECT_EQ(ui.BOcultar->text(), "Ocultar");
    EXPECT_EQ(ui.BFechar->text(), "Fechar");
}

TEST_F(BuiltWindow, TheFieldsAreNamedByTheirCaptions) {
    // A buddy lets the caption's mnemonic move the focus to its field.
    EXPECT_EQ(ui.Label1->buddy(), ui.EdEmpresa);
    EXPECT_EQ(ui.Label2->buddy(), ui.EdSolicitante);
    EXPECT_EQ(ui.Label3->buddy(), ui.MOcorrencia);
}

TEST_F(BuiltWindow, VisibleControlsLieOnTheSkinAndApartFromEachOther) {
    // Every visible layout widget except the skin is collected, then each must lie inside the skin
    // and no two may intersect.
    const QRect skin = ui.skin->geometry();
    std::vector<QWidget*> shown;
    for (const Component& c : window_layout::kComponents)
        if (QWidget* widget = WidgetOf(c); widget != nullptr && widget->isVisible() && widget != ui.skin)
            shown.push_back(widget);
    // A caption may touch the bottom row of the button above it; nothing else meets.
    const auto touchesItsButton = [](const QWidget* a, const QWidget* b) {
        const bool pair = qobject_cast<const OutlinedLabel*>(a) && qobject_cast<const PictureButton*>(b);
        // Allowed only for an OutlinedLabel meeting a PictureButton where the shared strip is at
        // most one pixel tall: an overlap of height 1 passes, 2 does not.
        return pair && a->geometry().intersected(b->geometry()).height() <= 1;
    };
    for (QWidget* a : shown) {
        EXPECT_TRUE(skin.contains(a->geometry())) << a->objectName().toStdString();
        // Every ordered pair is visited, so the exception is tried both ways round and a real
        // overlap is reported once from each side.
        for (QWidget* b : shown)
            if (a != b && a->geometry().intersects(b->geometry()) && !touchesItsButton(a, b) && !touchesItsButton(b, a))
                ADD_FAILURE() << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
    }
}

TEST_F(BuiltWindow, EveryTextFitsItsBox) {
    for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    // Both captions of the connect button fit its caption's fixed box.
    const QFontMetrics caption(ui.LConectar->font());
    // Each text's width in the caption's own font must not exceed the fixed box width.
    for (const char* text : {"Conectar", "Desconectar"})
        EXPECT_LE(caption.horizontalAdvance(text), ui.LConectar->width()) << text;
    // Every status the client itself writes shows whole in the status line.
    const QFontMetrics status(ui.LStatus->font());
    for (const std::string* text : {&texts::kDisconnected, &texts::kConnecting, &texts::kWaitingForAnswer,
                                    &texts::kConnectError, &texts::kViewerConnected, &texts::kViewerFailed,
                                    &texts::kViewerLeft, &texts::kInvalidHost, &texts::kSecureFailed}) {
        // boundingRect with word wrap inside the label's box gives the area the wrapped text
        // needs; both its height and width must fit. The texts are kept as Windows-1252 and
        // converted before measuring.
        const QRect needed =
            status.boundingRect(QRect(QPoint(), ui.LStatus->size()), Qt::TextWordWrap, QStringFromWindows1252(*text));
        EXPECT_LE(needed.height(), ui.LStatus->height()) << *text;
        EXPECT_LE(needed.width(), ui.LStatus->width()) << *text;
    }
}

// The form's children in the layout's creation order, which is also the order they stack in.
TEST_F(BuiltWindow, ComponentsStackInTheLayoutsOrder) {
    const QObjectList children = w.children();
    int previous = -1;
    for (const Component& c : window_layout::kComponents) {
        // A widget absent from the children list gives -1, which can never be greater than the
        // previous index, so a missing component is caught too.
        const int index = static_cast<int>(children.indexOf(WidgetOf(c)));
        // Strictly increasing indexes mean the layout order matches the creation order.
        EXPECT_GT(index, previous) << c.name;
        previous = index;
    }
}

TEST_F(BuiltWindow, FocusStartsInTheCompanyFieldAndTabWalksTheFields) {
    w.activateWindow();
    // The focus widget is only meaningful once the window is active, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const std::string_view field : window_layout::kTabOrder) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(field));
        // After each check Tab moves on; where the last Tab lands is not checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(BuiltWindow, TheTwoLooksChangeMenuCaptionOutlineAndButtonTogether) {
    const QRect box = ui.LConectar->geometry();
    // The idle glyph is kept to compare once the idle look is back.
    const QImage idle = ui.BConectar->glyph();
    w.ShowConnectedLook();
    EXPECT_EQ(ui.LConectar->geometry(), box); // "Desconectar" stays centred in the same box
    EXPECT_EQ(ui.LConectar->caption(), "Desconectar");
    EXPECT_EQ(ui.BConectar->text(), "Desconectar");
    EXPECT_EQ(ui.Conectar1->text(), "Desconectar");
    EXPECT_EQ(ui.Conectar1->data().toInt(), 1);
    EXPECT_EQ(ui.LConectar->borderColor(), colors::Maroon);
    EXPECT_EQ(ui.LConectar->onMouseBorderColor(), colors::Red);
    EXPECT_EQ(ui.BConectar->glyph().size(), QSize(80, 45));
    // Samples the middle of the 80x45 glyph, where the red colour must outweigh the green.
    const QColor lens = ui.BConectar->glyph().pixelColor(40, 22);
    EXPECT_GT(lens.red(), lens.green()) << "the red lens";

    w.ShowIdleLook();
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    EXPECT_EQ(ui.BConectar->text(), "Conectar");
    EXPECT_EQ(ui.Conectar1->text(), "Conectar");
    EXPECT_EQ(ui.Conectar1->data().toInt(), 0);
    EXPECT_EQ(ui.LConectar->borderColor(), colors::Green);
    EXPECT_EQ(ui.LConectar->onMouseBorderColor(), colors::Lime);
    // Going back to idle must restore exactly the first glyph image, pixel for pixel.
    EXPECT_EQ(ui.BConectar->glyph(), idle);
}

TEST_F(BuiltWindow, ALongStatusIsCutAtTheLabelsBottomEdge) {
    // 5004 characters: 5000 'x', a space and "fim".
    w.SetStatusText(std::string(5000, 'x') + " fim");
    // The label keeps its fixed size instead of growing with the text.
    EXPECT_EQ(ui.LStatus->size(), QSize(490, 56));
    EXPECT_EQ(w.StatusText().size(), 5004u); // the whole text stays the status
    // Its bottom edge stays above the connect button, so the overflow is clipped rather than
    // covering the button.
    EXPECT_LT(ui.LStatus->geometry().bottom(), ui.BConectar->geometry().top());
}

} // namespace

} // namespace suporte
