// The window as its layout describes it: the table's values, and the window built from them.
#include "app/MainWindowLayout.h"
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
#include <gtest/gtest.h>

namespace suporte {

namespace {

struct Expected {
    std::string_view name;
    ComponentKind kind;
    int x, y, w, h;
    bool visible;
};

// Creation order, positions and sizes of the window's components.
const Expected kExpected[] = {
    {"skin", ComponentKind::ShapedWindow, 0, 1, 600, 412, true},
    {"ImageDownGreen", ComponentKind::Image, 0, 0, 80, 45, false},
    {"ImageUpGreen", ComponentKind::Image, 0, 0, 77, 41, false},
    {"LConectar", ComponentKind::OutlinedLabel, 46, 345, 102, 19, true},
    {"LOcultar", ComponentKind::OutlinedLabel, 279, 345, 55, 19, true},
    {"LFechar", ComponentKind::OutlinedLabel, 479, 345, 53, 19, true},
    {"ImageDownRed", ComponentKind::Image, 0, 0, 80, 45, false},
    {"Label1", ComponentKind::Label, 230, 88, 160, 13, true},
    {"Label2", ComponentKind::Label, 230, 128, 110, 13, true},
    {"Label3", ComponentKind::Label, 230, 168, 141, 13, true},
    {"ImageLogo", ComponentKind::Image, 50, 80, 166, 154, true},
    {"LStatus", ComponentKind::Label, 56, 240, 490, 56, true},
    {"BConectar", ComponentKind::PictureButton, 57, 303, 79, 43, true},
    {"BOcultar", ComponentKind::PictureButton, 268, 303, 79, 43, true},
    {"BFechar", ComponentKind::PictureButton, 464, 303, 79, 43, true},
    {"EdEmpresa", ComponentKind::Edit, 230, 104, 315, 21, true},
    {"EdSolicitante", ComponentKind::Edit, 230, 144, 315, 21, true},
    {"MOcorrencia", ComponentKind::Memo, 230, 184, 315, 46, true},
    {"WebBrowser1", ComponentKind::WebBrowser, 0, 0, 0, 0, true},
    {"PopupMenu1", ComponentKind::PopupMenu, 0, 0, 0, 0, true},
    {"ImageList1", ComponentKind::ImageList, 0, 0, 16, 16, true},
    {"Timer1", ComponentKind::Timer, 0, 0, 0, 0, true},
    {"http", ComponentKind::HttpClient, 0, 0, 0, 0, true},
    {"TimerDelay", ComponentKind::Timer, 0, 0, 0, 0, true},
};

TEST(Layout, TableHoldsEveryComponentInCreationOrder) {
    const auto components = layout::Components();
    ASSERT_EQ(components.size(), std::size(kExpected));
    for (size_t i = 0; i < components.size(); ++i) {
        const ComponentEntry& c = components[i];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(std::tuple(c.left, c.top, c.width, c.height), std::tuple(e.x, e.y, e.w, e.h));
        EXPECT_EQ(c.visible, e.visible);
    }
    EXPECT_EQ(layout::kWindow.caption, "Zizevid Dadava - Velta Zadadozi");
    EXPECT_EQ(std::pair(layout::kWindow.clientWidth, layout::kWindow.clientHeight), std::pair(600, 414));
}

TEST(Layout, BindingsAndTimersAreTheWindowOwn) {
    std::vector<std::string> bindings;
    for (const BindingEntry& b : layout::Bindings())
        bindings.push_back(std::string(b.component) + "." + std::string(b.event) + "=" + std::string(b.handler));
    const std::vector<std::string> expected = {"Frm_Suporte.OnCreate=OnCreated",
                                               "Frm_Suporte.OnDestroy=OnDestroying",
                                               "Frm_Suporte.OnClose=OnCloseRequested",
                                               "Frm_Suporte.OnKeyPress=EnterMovesFocus",
                                               "BConectar.OnClick=ToggleConnection",
                                               "LConectar.OnClick=ToggleConnection",
                                               "Conectar1.OnClick=ToggleConnection",
                                               "BConectar.OnMouseDown=ShowConnectPressed",
                                               "BOcultar.OnClick=HideOrShow",
                                               "LOcultar.OnClick=HideOrShow",
                                               "Ocultar1.OnClick=HideOrShow",
                                               "BOcultar.OnMouseDown=ShowHidePressed",
                                               "BOcultar.OnMouseUp=ShowHideReleased",
                                               "BFechar.OnClick=CloseWindow",
                                               "LFechar.OnClick=CloseWindow",
                                               "Fechar1.OnClick=CloseWindow",
                                               "BFechar.OnMouseDown=ShowClosePressed",
                                               "BFechar.OnMouseUp=ShowCloseReleased",
                                               "Timer1.OnTimer=OnWatchdogTick",
                                               "TimerDelay.OnTimer=OnFallbackTick",
                                               "WebBrowser1.OnDocumentComplete=OnAnswerLoaded"};
    EXPECT_EQ(bindings, expected);
    const auto timers = layout::Timers();
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(std::tuple(timers[0].name, timers[0].intervalMs, timers[0].enabled),
              std::tuple(std::string_view("Timer1"), 60000, true));
    EXPECT_EQ(std::tuple(timers[1].name, timers[1].intervalMs, timers[1].enabled),
              std::tuple(std::string_view("TimerDelay"), 60000, false));
}

class BuiltWindow : public ShownWindowTest {};

TEST_F(BuiltWindow, ControlsStandWhereTheTableSaysWithTheirLook) {
    EXPECT_EQ(w.size(), QSize(600, 414));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    struct Placed {
        QWidget* widget;
        const Expected& e;
        bool fixedSize;
    } const placed[] = {
        {w.skin, kExpected[0], true},         {w.LConectar, kExpected[3], true},
        {w.LOcultar, kExpected[4], false},    {w.LFechar, kExpected[5], false},
        {w.Label1, kExpected[7], false},      {w.Label2, kExpected[8], false},
        {w.Label3, kExpected[9], false},      {w.ImageLogo, kExpected[10], true},
        {w.LStatus, kExpected[11], true},     {w.BConectar, kExpected[12], true},
        {w.BOcultar, kExpected[13], true},    {w.BFechar, kExpected[14], true},
        {w.EdEmpresa, kExpected[15], true},   {w.EdSolicitante, kExpected[16], true},
        {w.MOcorrencia, kExpected[17], true},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(std::string(p.e.name));
        EXPECT_EQ(p.widget->objectName().toStdString(), p.e.name);
        EXPECT_EQ(p.widget->pos(), QPoint(p.e.x, p.e.y));
        if (p.fixedSize) {
            EXPECT_EQ(p.widget->size(), QSize(p.e.w, p.e.h));
        }
        EXPECT_TRUE(p.widget->isVisible());
    }
    for (PictureView* hidden : {w.ImageDownGreen, w.ImageUpGreen, w.ImageDownRed})
        EXPECT_FALSE(hidden->isVisible());

    EXPECT_EQ(w.LStatus->font().pixelSize(), 12);
    EXPECT_TRUE(w.LStatus->font().bold());
    EXPECT_EQ(w.LStatus->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(w.LStatus->wordWrap());
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(w.Label1->font().pixelSize(), 11);
    EXPECT_EQ(w.LConectar->font().pixelSize(), 16);
    EXPECT_TRUE(w.LConectar->font().bold());
    EXPECT_EQ(w.LConectar->Alignment(), TextAlignment::Center);
    EXPECT_EQ(w.LConectar->BorderColor(), colors::Green);
    EXPECT_EQ(w.LConectar->OnMouseBorderColor(), colors::Lime);
    EXPECT_EQ(w.BConectar->Style(), ButtonStyle::Highlight);
    EXPECT_EQ(w.BConectar->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.skin->Active());
}

TEST_F(BuiltWindow, WindowedControlsLieAboveTheSkinPicturesAndLabels) {
    const QObjectList children = w.children();
    const auto index = [&](QObject* o) {
        return children.indexOf(o);
    };
    for (QWidget* windowless : std::initializer_list<QWidget*>{w.skin, w.LConectar, w.LStatus, w.ImageLogo, w.Label3})
        for (QWidget* windowed :
             std::initializer_list<QWidget*>{w.BConectar, w.BFechar, w.EdEmpresa, w.EdSolicitante, w.MOcorrencia})
            EXPECT_LT(index(windowless), index(windowed))
                << windowless->objectName().toStdString() << " / " << windowed->objectName().toStdString();
}

TEST_F(BuiltWindow, FocusStartsInTheCompanyFieldAndTabWalksTheFields) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.EdEmpresa);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.EdSolicitante);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.MOcorrencia);
}

TEST_F(BuiltWindow, TheTwoLooksChangeMenuCaptionOutlineAndButtonTogether) {
    const QRect box = w.LConectar->geometry();
    w.ShowConnectedLook();
    EXPECT_EQ(w.LConectar->geometry(), box); // "Desconectar" stays centred in the same box
    EXPECT_EQ(w.LConectar->Caption(), "Desconectar");
    EXPECT_EQ(w.Conectar1->text(), "Desconectar");
    EXPECT_EQ(w.Conectar1->data().toInt(), 1);
    EXPECT_EQ(w.LConectar->BorderColor(), colors::Maroon);
    EXPECT_EQ(w.LConectar->OnMouseBorderColor(), colors::Red);
    EXPECT_EQ(w.BConectar->Glyph(), w.ImageDownRed->Picture().Image());

    w.ShowIdleLook();
    EXPECT_EQ(w.LConectar->Caption(), "Conectar");
    EXPECT_EQ(w.Conectar1->text(), "Conectar");
    EXPECT_EQ(w.Conectar1->data().toInt(), 0);
    EXPECT_EQ(w.LConectar->BorderColor(), colors::Green);
    EXPECT_EQ(w.LConectar->OnMouseBorderColor(), colors::Lime);
    EXPECT_EQ(w.BConectar->Glyph(), w.ImageUpGreen->Picture().Image());
}

TEST_F(BuiltWindow, ALongStatusIsCutAtTheLabelsBottomEdge) {
    w.SetStatusText(std::string(5000, 'x') + " fim");
    EXPECT_EQ(w.LStatus->size(), QSize(490, 56));
    EXPECT_EQ(w.StatusText().size(), 5004u); // the whole text stays the status
    EXPECT_LT(w.LStatus->geometry().bottom(), w.BConectar->geometry().top());
}

} // namespace

} // namespace suporte
