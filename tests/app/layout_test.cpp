// The window as its layout describes it: the table's values, and the window built from them.
#include "app/MainWindowLayout.h"
#include "app/WidgetText.h"
#include "connection/ConnectionTexts.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/PictureView.h"
#include "controls/ShapedWindow.h"
#include "support/WindowRig.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace suporte {

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

TEST(Layout, TabOrderNumbersEachStopOnce) {
    std::vector<int> orders;
    for (const ComponentEntry& c : layout::Components())
        if (c.tabOrder >= 0)
            orders.push_back(c.tabOrder);
    std::ranges::sort(orders);
    for (size_t i = 0; i < orders.size(); ++i)
        EXPECT_EQ(orders[i], static_cast<int>(i)) << "tab orders are 0.." << orders.size() - 1 << " without repeats";
}

class BuiltWindow : public ShownWindowTest {
protected:
    // The component's widget when it has one (timers, the probe, the browser and the image list
    // have none).
    QWidget* WidgetOf(const ComponentEntry& c) { return w.findChild<QWidget*>(Text(c.name)); }
};

TEST_F(BuiltWindow, EveryComponentStandsWhereItsTableEntrySaysWithItsFont) {
    EXPECT_EQ(w.size(), QSize(layout::kWindow.clientWidth, layout::kWindow.clientHeight));
    EXPECT_EQ(w.windowTitle(), Text(layout::kWindow.caption));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    int widgets = 0;
    for (const ComponentEntry& c : layout::Components()) {
        QWidget* widget = WidgetOf(c);
        if (widget == nullptr || !c.placed)
            continue;
        ++widgets;
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(widget->pos(), QPoint(c.left, c.top));
        if (!c.autoSize) {
            EXPECT_EQ(widget->size(), QSize(c.width, c.height));
        }
        EXPECT_EQ(widget->isVisible(), c.visible);
        if (!c.font.family.empty() || c.font.color != colors::WindowText) {
            const QFont font = widget->font();
            EXPECT_EQ(font.pixelSize(), c.font.pixelHeight > 0 ? c.font.pixelHeight : w.font().pixelSize());
            EXPECT_EQ(font.bold(), c.font.bold);
        }
    }
    EXPECT_GE(widgets, 15);
    for (PictureView* hidden : {ui.ImageDownGreen, ui.ImageUpGreen, ui.ImageDownRed})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(ui.LStatus->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(ui.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(ui.BConectar->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(ui.skin->Active());
}

TEST_F(BuiltWindow, VisibleControlsLieOnTheSkinAndApartFromEachOther) {
    const QRect skin = ui.skin->geometry();
    std::vector<QWidget*> shown;
    for (const ComponentEntry& c : layout::Components())
        if (QWidget* widget = WidgetOf(c); widget != nullptr && widget->isVisible() && widget != ui.skin)
            shown.push_back(widget);
    // A caption may touch the bottom row of the button above it; nothing else meets.
    const auto touchesItsButton = [](const QWidget* a, const QWidget* b) {
        const bool pair = qobject_cast<const OutlinedLabel*>(a) && qobject_cast<const PictureButton*>(b);
        return pair && a->geometry().intersected(b->geometry()).height() <= 1;
    };
    for (QWidget* a : shown) {
        EXPECT_TRUE(skin.contains(a->geometry())) << a->objectName().toStdString();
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
    for (const char* text : {"Conectar", "Desconectar"})
        EXPECT_LE(caption.horizontalAdvance(text), ui.LConectar->width()) << text;
    // Every status the client itself writes shows whole in the status line.
    const QFontMetrics status(ui.LStatus->font());
    for (const std::string* text : {&texts::kDisconnected, &texts::kConnecting, &texts::kWaitingForAnswer,
                                    &texts::kConnectError, &texts::kViewerConnected, &texts::kViewerFailed,
                                    &texts::kViewerLeft, &texts::kInvalidHost, &texts::kSecureFailed}) {
        const QRect needed =
            status.boundingRect(QRect(QPoint(), ui.LStatus->size()), Qt::TextWordWrap, QStringFromWindows1252(*text));
        EXPECT_LE(needed.height(), ui.LStatus->height()) << *text;
        EXPECT_LE(needed.width(), ui.LStatus->width()) << *text;
    }
}

TEST_F(BuiltWindow, WindowedControlsLieAboveTheSkinPicturesAndLabels) {
    const QObjectList children = w.children();
    const auto index = [&](QObject* o) {
        return children.indexOf(o);
    };
    for (QWidget* windowless :
         std::initializer_list<QWidget*>{ui.skin, ui.LConectar, ui.LStatus, ui.ImageLogo, ui.Label3})
        for (QWidget* windowed :
             std::initializer_list<QWidget*>{ui.BConectar, ui.BFechar, ui.EdEmpresa, ui.EdSolicitante, ui.MOcorrencia})
            EXPECT_LT(index(windowless), index(windowed))
                << windowless->objectName().toStdString() << " / " << windowed->objectName().toStdString();
}

TEST_F(BuiltWindow, FocusStartsInTheCompanyFieldAndTabWalksTheFields) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), ui.EdEmpresa);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.EdSolicitante);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.MOcorrencia);
}

TEST_F(BuiltWindow, TheTwoLooksChangeMenuCaptionOutlineAndButtonTogether) {
    const QRect box = ui.LConectar->geometry();
    w.ShowConnectedLook();
    EXPECT_EQ(ui.LConectar->geometry(), box); // "Desconectar" stays centred in the same box
    EXPECT_EQ(ui.LConectar->Caption(), "Desconectar");
    EXPECT_EQ(ui.Conectar1->text(), "Desconectar");
    EXPECT_EQ(ui.Conectar1->data().toInt(), 1);
    EXPECT_EQ(ui.LConectar->BorderColor(), colors::Maroon);
    EXPECT_EQ(ui.LConectar->OnMouseBorderColor(), colors::Red);
    EXPECT_EQ(ui.BConectar->Glyph(), ui.ImageDownRed->Picture().Image());

    w.ShowIdleLook();
    EXPECT_EQ(ui.LConectar->Caption(), "Conectar");
    EXPECT_EQ(ui.Conectar1->text(), "Conectar");
    EXPECT_EQ(ui.Conectar1->data().toInt(), 0);
    EXPECT_EQ(ui.LConectar->BorderColor(), colors::Green);
    EXPECT_EQ(ui.LConectar->OnMouseBorderColor(), colors::Lime);
    EXPECT_EQ(ui.BConectar->Glyph(), ui.ImageUpGreen->Picture().Image());
}

TEST_F(BuiltWindow, ALongStatusIsCutAtTheLabelsBottomEdge) {
    w.SetStatusText(std::string(5000, 'x') + " fim");
    EXPECT_EQ(ui.LStatus->size(), QSize(490, 56));
    EXPECT_EQ(w.StatusText().size(), 5004u); // the whole text stays the status
    EXPECT_LT(ui.LStatus->geometry().bottom(), ui.BConectar->geometry().top());
}

} // namespace

} // namespace suporte
