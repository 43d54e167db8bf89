// Whole support sessions with the real client, the real VNC server stand-in (x11vnc), the
// reference help desk and TigerVNC's viewer on the technician's own screen.
#include "ProcFs.h"
#include "ScreenPixels.h"
#include "SessionTest.h"
#include "TrayIcon.h"
#include "ViewerDesktop.h"
#include "support/WaitUntil.h"

#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const QString kDisconnected = "Zizevid remoto desconectado!";

class SupportSession : public SessionTest {
protected:
    TrayIcon tray{screen, input};

    bool ChooseConnectItemInTray() { return tray.Choose({"Down", "Down"}); }

    // The pixels of the client's window on the technician's screen equal those on the customer's.
    bool ViewerShowsTheClient(XScreen& technician, WindowId viewerWindow, double* share) {
        const QImage seen = technician.GrabWindow(viewerWindow);
        const QImage customer = screen.GrabRoot(QRect(QPoint(0, 0), screen.Size()));
        if (seen.size() != customer.size())
            return false;
        const std::optional<QRect> client = screen.RootRect(window.Id());
        *share = screen_pixels::MatchingShare(seen.copy(*client), customer.copy(*client), 8);
        return *share >= 0.99;
    }

    // "Desconectar" stops the server and closes ticket 1; "Fechar" then ends the program cleanly.
    template <typename Client> void DisconnectAndClose(Client& client, int ticket = 1) {
        ASSERT_TRUE(window.Click("BConectar"));
        EXPECT_TRUE(WaitForServer(false));
        EXPECT_TRUE(WaitForTicketState(ticket, "closed", 10s));
        ASSERT_TRUE(window.Click("LFechar"));
        EXPECT_TRUE(client.WaitForExit(10s));
        EXPECT_TRUE(client.EndedCleanly()) << client.Output().toStdString();
    }

    void ExpectNoListeningPort(pid_t pid, const char* who) {
        EXPECT_THAT(ListeningPortsOf(pid), IsEmpty()) << who << " listens on a TCP port";
    }
};

TEST_F(SupportSession, EnterWalksTheFieldsAndTheTicketCarriesWhatWasTyped) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));

    ASSERT_TRUE(WaitUntil([&] { return !desk.RawRequests().isEmpty(); }, 10s)) << "no ticket was posted";
    const QByteArray post = desk.RawRequests().front();
    const QByteArray body = post.mid(post.indexOf("\r\n\r\n") + 4);
    // Enter moved on to the next field and never added a line to the memo.
    EXPECT_THAT(body.toStdString(), StartsWith("Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina="));
    EXPECT_GT(body.size(), QByteArray("Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=").size());

    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));
    // The server comes up in the background; Desconectar stops only a server it can see.
    ASSERT_TRUE(WaitForServer(true));
    // The one beside the client, also when the client was started through a link elsewhere.
    EXPECT_EQ(ServerExecutable(), BinFolder() + "winvnc.exe");
    DisconnectAndClose(*client);
}

// A click on the skin too short for a drag: openbox must not be left moving the window with the
// bare pointer and holding the keyboard, so the window stays put and the form takes what is typed.
TEST_F(SupportSession, AShortClickOnTheSkinLeavesTheWindowInPlaceAndTheKeyboardFree) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    const std::optional<QRect> before = screen.RootRect(window.Id());
    ASSERT_TRUE(before);
    const QPoint skin = before->topLeft() + QPoint(400, 61); // the frame above the fields
    ASSERT_TRUE(input.ClickAt(skin));
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(input.MoveTo(skin + QPoint(15, 10) * step));
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));

    ASSERT_TRUE(WaitUntil([&] { return !desk.RawRequests().isEmpty(); }, 10s)) << "no ticket was posted";
    const QByteArray post = desk.RawRequests().front();
    EXPECT_THAT(post.mid(post.indexOf("\r\n\r\n") + 4).toStdString(),
                StartsWith("Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina="));
    EXPECT_EQ(screen.RootRect(window.Id()), before);
    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));
    ASSERT_TRUE(WaitForServer(true));
    DisconnectAndClose(*client);
}

TEST_F(SupportSession, FromTheFormToTheTechniciansScreenAndBack) {
    // What the /proc reading finds must be real: a port this very test listens on shows up.
    QTcpServer control;
    ASSERT_TRUE(control.listen(QHostAddress::LocalHost));
    ASSERT_THAT(ListeningPortsOf(getpid()), ::testing::Contains(control.serverPort()));
    control.close();

    ViewerDesktop viewer(QSize(1280, 1024), 5500);
    ASSERT_TRUE(viewer.Ready()) << "TigerVNC's viewer does not listen on port 5500";
    XScreen technician(viewer.DisplayName());
    ASSERT_TRUE(technician.IsOpen());

    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    window.MovePointerAway();
    const QImage idleButton = window.Capture("BConectar");
    FillForm();

    // Conectar with the button: the server starts, without a port of its own.
    ASSERT_TRUE(window.Click("BConectar"));
    window.MovePointerAway();
    ASSERT_TRUE(WaitForServer(true)) << "no window \"WinVNC Tray Icon\"";
    EXPECT_TRUE(window.WaitForLook(ConnectLook::Connected, 5s)) << NameOf(window.Look());
    const std::optional<pid_t> x11vnc = X11vncPid();
    ASSERT_TRUE(x11vnc) << "no x11vnc under the server's keeper";
    ExpectNoListeningPort(*x11vnc, "x11vnc");
    ExpectNoListeningPort(client->Pid(), "the client");
    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));
    EXPECT_TRUE(window.WaitForStatus(QString::fromUtf8("Aguardando um técnico... (chamado 1)"), 10s));
    // The status line is read closely enough to tell one ticket number from another.
    EXPECT_FALSE(window.ShowsStatus(QString::fromUtf8("Aguardando um técnico... (chamado 7)")));

    // The technician takes the ticket; the server connects out to the listening viewer.
    desk.Take(1, "127.0.0.1:5500");
    EXPECT_TRUE(window.WaitForStatus("Velta Zizevid Dadava Conectado!", 10s));
    std::vector<WindowId> viewerWindows;
    ASSERT_TRUE(WaitUntil(
        [&] {
            viewerWindows = technician.RootChildrenTitledEnding(" - TigerVNC");
            return viewerWindows.size() == 1 && technician.IsShown(viewerWindows.front());
        },
        15s))
        << "no viewer window on the technician's screen";
    double share = 0;
    EXPECT_TRUE(WaitUntil([&] { return ViewerShowsTheClient(technician, viewerWindows.front(), &share); }, 15s))
        << "the viewer shows " << share * 100 << "% of the client's window";
    ExpectNoListeningPort(*x11vnc, "x11vnc");

    // Desconectar with the caption: the server stops, the ticket is closed.
    ASSERT_TRUE(window.Click("LConectar"));
    window.MovePointerAway();
    EXPECT_TRUE(WaitForServer(false)) << "the server still runs";
    EXPECT_TRUE(WaitForTicketState(1, "closed", 10s));
    EXPECT_TRUE(window.WaitForStatus(kDisconnected, 5s));
    // (Clicked on the caption itself, the caption's outline goes back to the colour it had when
    // the pointer came in, so its look does not tell the state here; the button's picture does.)
    EXPECT_TRUE(WaitUntil([&] { return window.Capture("BConectar") == idleButton; }, 5s))
        << "the window does not read Conectar again";
    EXPECT_TRUE(WaitUntil([&] { return technician.RootChildrenTitledEnding(" - TigerVNC").empty(); }, 10s))
        << "the viewer still shows the customer";

    // Conectar with the caption, Desconectar from the tray menu.
    ASSERT_TRUE(window.Click("LConectar"));
    window.MovePointerAway();
    ASSERT_TRUE(WaitForServer(true));
    ASSERT_TRUE(WaitForTicketState(2, "waiting", 10s));
    ASSERT_TRUE(ChooseConnectItemInTray());
    EXPECT_TRUE(WaitForServer(false));
    EXPECT_TRUE(WaitForTicketState(2, "closed", 10s));
    EXPECT_TRUE(window.WaitForStatus(kDisconnected, 5s));

    // Conectar from the tray menu; closing the window then asks, disconnects and ends.
    ASSERT_TRUE(ChooseConnectItemInTray());
    ASSERT_TRUE(WaitForServer(true));
    EXPECT_TRUE(window.WaitForLook(ConnectLook::Connected, 5s)) << NameOf(window.Look());
    ASSERT_TRUE(WaitForTicketState(3, "waiting", 10s));
    ASSERT_TRUE(window.Click("LFechar"));
    const std::optional<WindowId> question = WaitForDialog(screen, texts::kQuestionCaption, 5s);
    ASSERT_TRUE(question);
    ASSERT_TRUE(AnswerDialog(screen, input, *question, "Return"));
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(WaitForTicketState(3, "closed", 10s));
    EXPECT_EQ(TicketCount(), 3);
}

// Every command line starts the program of the client's own folder, blanks and accents in its
// name notwithstanding: the server that runs is the folder's own copy.
TEST_F(SupportSession, AFolderWithABlankAndAnAccentRunsItsOwnServer) {
    const ProgramFolderCopy folder({"suporte", "winvnc.exe", "UltraVNC.exe", kBrowserModule});
    const auto client = StartClient(folder.Path() + "suporte");
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    EXPECT_EQ(ServerExecutable(), folder.Path() + "winvnc.exe");
    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));

    DisconnectAndClose(*client);
}

// A later start while connected hands over as a window manager's close would: the first
// instance stops its server and closes its ticket before it ends, so the screen is never
// shared without a window that says so.
TEST_F(SupportSession, ALaterInstanceEndsTheConnectionOfTheFirst) {
    const auto first = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << first->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));

    const auto second = StartClient();
    EXPECT_TRUE(first->WaitForExit(15s)) << "the first instance still runs";
    EXPECT_TRUE(first->EndedCleanly()) << first->Output().toStdString();
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(WaitForTicketState(1, "closed", 10s));
    EXPECT_EQ(TicketCount(), 1);

    ASSERT_TRUE(window.WaitShown(15s)) << second->Output().toStdString();
    ASSERT_TRUE(window.Click("LFechar"));
    EXPECT_TRUE(second->WaitForExit(10s));
}

// No answer to the new ticket for a minute: the server calls the vendor's fixed listener, which
// this build puts at 127.0.0.1:5500. What calls there is a VNC server (its RFB greeting). The one
// wait of a real minute: the two one-minute timers (this fallback and the watchdog) are otherwise
// proved on the manual clock (connection_controller_tests, main_window_cycle_tests).
TEST_F(SupportSession, WithoutAnAnswerTheServerCallsTheFixedListenerAfterAMinute) {
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 5500)) << "port 5500 is taken";
    desk.SetFault("chamado", "stall");
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    EXPECT_TRUE(window.WaitForStatus("Conectando...", 5s));

    ASSERT_TRUE(WaitUntil([&] { return listener.hasPendingConnections(); }, 70s)) << "nobody called the listener";
    QTcpSocket* call = listener.nextPendingConnection();
    ASSERT_TRUE(WaitUntil([&] { return call->bytesAvailable() >= 12; }, 5s));
    EXPECT_TRUE(call->read(12).startsWith("RFB 003.")) << "not a VNC server";
    EXPECT_TRUE(window.WaitForStatus("Velta Zizevid Dadava Conectado!", 5s));

    ASSERT_TRUE(window.Click("BConectar")); // Desconectar
    EXPECT_TRUE(WaitForServer(false));
    desk.SetFault("todos", "nenhum");
    ASSERT_TRUE(window.Click("LFechar"));
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
    EXPECT_TRUE(AllTicketsClosed());
}

} // namespace

} // namespace suporte
