// The session indicator in the real window: shown while the technician's viewer is connected,
// gone when the technician leaves or the connection ends, and "Encerrar" ending the connection
// as "Desconectar" does. The connection tables are a fake; the help desk is the real one.
#include "app/SessionIndicator.h"
#include "connection/ConnectionController.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "encoding/Windows1252.h"
#include "support/WindowLayout.h"
#include "support/WindowRig.h"
#include "ui_SessionIndicator.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace suporte {

namespace {

using ::testing::Contains;
using ::testing::Not;
using Launch = FakeProcessLauncher::Launch;

// Tray tooltips at rest and while the viewer is connected.
const QString kTip = "Velta Zizevid Dadava";
const QString kTipWatched = "Velta Zizevid Dadava - Acesso remoto em andamento";

// Members are bound in declaration order, so each reference depends on rig being built first.
class SessionIndicatorTest : public ::testing::Test {
protected:
    WindowRig rig;
    MainWindow& w = *rig.window;
    const Ui::MainWindow& ui = w.Form();
    SessionIndicator& indicator = rig.window->Indicator();

    void SetUp() override {
        ASSERT_TRUE(rig.desk.Running());
        ui.EdEmpresa->setText("Radio X");
        ui.EdSolicitante->setText("Ana");
        ui.MOcorrencia->setPlainText("PC lento");
        // The window is shown and exposed before each test, because the indicator is placed on the
        // window's screen.
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    // Conectar; the technician takes the ticket and the server's connection to the viewer shows.
    void ConnectWithViewer(int ticket) {
        QTest::mouseClick(ui.BConectar, Qt::LeftButton, {}, QPoint(38, 20));
        ASSERT_TRUE(WaitUntil([&] { return w.StatusText().starts_with("Aguardando"); })) << w.StatusText();
        EXPECT_FALSE(indicator.isVisible()) << "shown before any technician came";
        // The viewer's address is added to the fake connection table before the desk hands the
        // ticket over, so the client finds it open when it looks.
        rig.connections.open.insert("127.0.0.1:5500");
        rig.desk.Take(ticket, "127.0.0.1:5500");
        ASSERT_TRUE(rig.WaitForStatus("Velta Zizevid Dadava Conectado!")) << w.StatusText();
        ASSERT_TRUE(indicator.isVisible());
        // Clears the launch record so the test sees only the launches made after this point.
        rig.launcher.starts.clear();
    }

    std::string TicketState(int ticket) {
        // Tickets are numbered from 1 and listed in order, so ticket n sits at index n-1.
        return rig.desk.Tickets().at(ticket - 1).toObject().value("state").toString().toStdString();
    }
};

TEST_F(SessionIndicatorTest, IsAToolWindowOnTopWithoutCloseBoxThatAppearsWithoutTakingTheFocus) {
    EXPECT_EQ(indicator.windowTitle(), "Acesso remoto em andamento");
    EXPECT_EQ(indicator.parentWidget(), nullptr) << "it must outlive a hidden main window";
    const Qt::WindowFlags flags = indicator.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowDoesNotAcceptFocus)) << "Enter must work once it has the focus";
    EXPECT_TRUE(indicator.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(indicator.Form().LMensagem->caption(), QString::fromUtf8("Um técnico está vendo esta tela."));
    EXPECT_EQ(indicator.Form().LEncerrar->caption(), "Encerrar");
    EXPECT_FALSE(indicator.isVisible());
}

// The three parts lie on the panel, inside the frame, one beside the other.
TEST_F(SessionIndicatorTest, ItsPartsFitTheirPanel) {
    // The panel is the indicator's rectangle shrunk by kFrame on every side; e.g. a frame of 2
    // turns 300x60 into 296x56.
    const int inset = window_layout::indicator::kFrame;
    const QRect panel = indicator.rect().adjusted(inset, inset, -inset, -inset);
    const QRect emblem = window_layout::indicator::kEmblem;
    const QWidget* parts[] = {indicator.Form().LMensagem, indicator.Form().BEncerrar, indicator.Form().LEncerrar};
    // Starts at the emblem, so the first part must begin right of it and each later part right of
    // the one before.
    QRect left = emblem;
    for (const QWidget* part : parts) {
        EXPECT_TRUE(panel.contains(part->geometry())) << part->objectName().toStdString();
        EXPECT_GT(part->geometry().left(), left.right()) << part->objectName().toStdString();
        left = part->geometry();
    }
    EXPECT_TRUE(panel.contains(emblem));
}

TEST_F(SessionIndicatorTest, ShowsAtTheTopCentreWhileTheViewerIsConnectedAndStaysWhenTheWindowHides) {
    ConnectWithViewer(1);
    const QRect area = w.screen()->availableGeometry();
    EXPECT_EQ(indicator.geometry().top(), area.top());
    const QRect at = indicator.geometry();
    // Left and right margins inside the available area may differ by at most one pixel, which
    // leaves room for an odd leftover pixel.
    EXPECT_LE(std::abs((at.left() - area.left()) - (area.right() - at.right())), 1);
    EXPECT_EQ(w.TrayIcon()->toolTip(), kTipWatched);

    w.HideOrShow();
    ASSERT_FALSE(w.isVisible());
    EXPECT_TRUE(indicator.isVisible());
    // close() returning false means the close request was refused.
    EXPECT_FALSE(indicator.close()) << "closed by a close request";
    EXPECT_TRUE(indicator.isVisible());
    // Thirty seconds on the clock while the viewer is still listed do not hide the indicator.
    rig.clock.Advance(30000);
    EXPECT_TRUE(indicator.isVisible());
}

TEST_F(SessionIndicatorTest, GoesWhenTheTechnicianLeavesAndTheConnectionStaysAsItIs) {
    ConnectWithViewer(1);
    // The viewer leaves the table and one watch period passes; the indicator hides, while the
    // server, the look and the taken ticket stay.
    rig.connections.open.clear();
    rig.clock.Advance(ConnectionController::kViewerWatchMs);
    EXPECT_FALSE(indicator.isVisible());
    EXPECT_EQ(w.StatusText(), Windows1252FromUtf8("Técnico desconectado."));
    EXPECT_EQ(w.TrayIcon()->toolTip(), kTip);
    EXPECT_EQ(ui.LConectar->caption(), "Desconectar");
    EXPECT_TRUE(rig.server.Running());
    EXPECT_TRUE(rig.launcher.starts.empty());
    EXPECT_EQ(TicketState(1), "taken");
}

// "Encerrar" by every way it can be given: the connection ends as "Desconectar" ends it.
TEST_F(SessionIndicatorTest, EncerrarEndsTheConnectionAsDesconectarDoes) {
    struct Way {
        const char* name;
        std::function<void(SessionIndicator&)> give;
    };
    // Each way pairs a trace name with an action that gives "Encerrar" to the indicator.
    const Way ways[] = {
        {"button",
         [](SessionIndicator& i) {
             QTest::mouseClick(i.Form().BEncerrar, Qt::LeftButton, {}, QPoint(41, 23));
         }},
        {"caption",
         [](SessionIndicator& i) {
             auto* caption = i.Form().LEncerrar;
             QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
         }},
        {"Return",
         [](SessionIndicator& i) {
             QTest::keyClick(&i, Qt::Key_Return);
         }},
        {"keypad Enter",
         [](SessionIndicator& i) {
             QTest::keyClick(&i, Qt::Key_Enter, Qt::KeypadModifier);
         }},
    };
    // Each round takes a new ticket, so tickets 1 to 4 are used in turn.
    int ticket = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ConnectWithViewer(++ticket);
        way.give(indicator);
        EXPECT_THAT(rig.launcher.starts, Contains(Launch{rig.folder + "winvnc.exe", {"-kill"}}));
        EXPECT_EQ(w.StatusText(), "Zizevid remoto desconectado!");
        EXPECT_EQ(ui.LConectar->caption(), "Conectar");
        EXPECT_FALSE(indicator.isVisible());
        EXPECT_EQ(w.TrayIcon()->toolTip(), kTip);
        // The ticket is closed asynchronously at the desk, hence the wait.
        EXPECT_TRUE(WaitUntil([&] { return TicketState(ticket) == "closed"; }));
        // Clears the viewer so the next round's ConnectWithViewer finds the indicator hidden
        // before the technician comes.
        rig.connections.open.clear();
    }
}

// Other keys do nothing, and "Encerrar" never starts a connection.
TEST_F(SessionIndicatorTest, OnlyEnterAndOnlyAnOpenConnection) {
    ConnectWithViewer(1);
    // None of these keys, nor Alt+F4 below, may end the connection or hide the indicator.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_F4})
        QTest::keyClick(&indicator, key);
    QTest::keyClick(&indicator, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(indicator.isVisible());
    EXPECT_EQ(ui.LConectar->caption(), "Desconectar");

    // Disconnects through the menu action first, so what follows arrives with no connection open.
    ui.Conectar1->trigger(); // Desconectar
    ASSERT_EQ(ui.LConectar->caption(), "Conectar");
    // Counts the sockets opened so far; any start of a connection would add to it.
    const size_t opened = rig.sockets.opened.size();
    // Both the signal emitted directly and Return must leave the window idle.
    emit indicator.EndRequested();
    QTest::keyClick(&indicator, Qt::Key_Return);
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    EXPECT_EQ(rig.sockets.opened.size(), opened) << "a connection was started";
    EXPECT_THAT(rig.launcher.starts, Not(Contains(Launch{rig.folder + "winvnc.exe", {"-run"}})));
}

} // namespace

} // namespace suporte
