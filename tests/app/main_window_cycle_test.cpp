// A whole support cycle in the real window: the ticket posted over HTTP, the service's answers,
// the viewer, the end by the technician, an error, and the fallback on a manual clock.
#include "connection/ConnectionController.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "encoding/Windows1252.h"
#include "support/WindowRig.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace suporte {

namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;
using Launch = FakeProcessLauncher::Launch;

// A fresh WindowRig per test; the form reference is bound from the rig's window at construction,
// so rig must stay declared before it.
class MainWindowCycle : public ::testing::Test {
protected:
    WindowRig rig;
    const Ui::MainWindow& ui = rig.window->Form();

    // Needs the rig's help desk up, and fills the three fields a ticket is posted with.
    void SetUp() override {
        ASSERT_TRUE(rig.desk.Running());
        ui.EdEmpresa->setText(QString::fromUtf8("Rádio X"));
        ui.EdSolicitante->setText("Ana");
        ui.MOcorrencia->setPlainText("PC lento");
    }

    // Clicks at (38, 20), a point on the button's picture.
    void ClickConnect() { QTest::mouseClick(ui.BConectar, Qt::LeftButton, {}, QPoint(38, 20)); }

    // Connects and waits until the service has taken the new ticket's status request.
    void ConnectAndWaitForTicket() {
        ClickConnect();
        rig.ServerRuns(true);
        // rfind with position 0 is a prefix test: true only when the status begins with
        // "Aguardando".
        ASSERT_TRUE(WaitUntil([&] { return rig.window->StatusText().rfind("Aguardando", 0) == 0; }))
            << rig.window->StatusText();
    }

    std::string Waiting(int ticket) {
        // Statuses are held as Windows-1252, so the expected text is converted from UTF-8 before
        // comparing; for ticket 1 it ends with "(chamado 1)".
        return Windows1252FromUtf8("Aguardando um técnico... (chamado " + std::to_string(ticket) + ")");
    }
};

TEST_F(MainWindowCycle, PostsTheTicketAndFollowsItToTheViewer) {
    ClickConnect();
    EXPECT_EQ(ui.LConectar->caption(), "Desconectar");
    EXPECT_EQ(ui.Conectar1->text(), "Desconectar");
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Launch{rig.folder + "winvnc.exe", {"-run"}}));
    rig.ServerRuns(true);
    rig.launcher.starts.clear();

    ASSERT_TRUE(rig.WaitForStatus(Waiting(1))) << rig.window->StatusText();
    EXPECT_EQ(rig.client->Controller().TicketId(), "ID=1");
    const QList<QByteArray> raw = rig.desk.RawRequests();
    ASSERT_GE(raw.size(), 2);
    // The posted body carries the form fields URL-encoded in Windows-1252: the accented letter of
    // the company name becomes %E1 and each space becomes '+'.
    EXPECT_TRUE(raw[0].endsWith("\r\n\r\nRadio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=pc01.rede"));
    // The second request asks for the status page with the ticket id just received.
    EXPECT_TRUE(raw[1].startsWith("GET /suporte/lista.aspx?ID=1 HTTP/1.1\r\n"));

    // The desk hands ticket 1 to a technician at this address, which then shows up in the launch
    // arguments.
    rig.desk.Take(1, "127.0.0.1:5599");
    ASSERT_TRUE(rig.WaitForStatus("Velta Zizevid Dadava Conectado!"));
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Launch{rig.folder + "winvnc.exe", {"-connect", "127.0.0.1:5599"}}));

    rig.launcher.starts.clear();
    // In the connected look the same click disconnects.
    ClickConnect(); // "Desconectar"
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Launch{rig.folder + "winvnc.exe", {"-kill"}}));
    EXPECT_EQ(rig.window->StatusText(), "Zizevid remoto desconectado!");
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    // The ticket is closed at the desk asynchronously, hence the wait.
    ASSERT_TRUE(WaitUntil([&] { return rig.desk.Tickets().at(0).toObject().value("state") == "closed"; }));
}

TEST_F(MainWindowCycle, TheTechnicianEndingTheTicketDisconnects) {
    ConnectAndWaitForTicket();
    rig.launcher.starts.clear();
    rig.desk.End(1);
    ASSERT_TRUE(rig.WaitForStatus(Windows1252FromUtf8("Atendimento encerrado pelo técnico")));
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Launch{rig.folder + "winvnc.exe", {"-kill"}}));
    ASSERT_TRUE(WaitUntil([&] { return rig.desk.Tickets().at(0).toObject().value("state") == "closed"; }));
}

// The watchdog's minute on the manual clock: a server gone from under a connection ends it as
// Desconectar would, and the next click starts a new ticket.
TEST_F(MainWindowCycle, TheWatchdogEndsAConnectionWhoseServerWasStoppedFromOutside) {
    ConnectAndWaitForTicket();
    rig.ServerRuns(false);
    // A full minute on the manual clock, so the watchdog runs once and finds the server stopped.
    rig.clock.Advance(60000);
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    EXPECT_EQ(rig.window->StatusText(), "Zizevid remoto desconectado!");
    ASSERT_TRUE(WaitUntil([&] { return rig.desk.Tickets().at(0).toObject().value("state") == "closed"; }));

    rig.launcher.starts.clear();
    ClickConnect();
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Launch{rig.folder + "winvnc.exe", {"-run"}}));
    rig.ServerRuns(true);
    // The new ticket gets the next id from the desk, 2.
    ASSERT_TRUE(rig.WaitForStatus(Waiting(2))) << rig.window->StatusText();
}

TEST_F(MainWindowCycle, AnErrorClosesTheTicketAndKeepsTheConnectedLook) {
    ConnectAndWaitForTicket();
    rig.desk.FlagError(1);
    ASSERT_TRUE(rig.WaitForStatus("Erro ao conectar, tente novamente"));
    EXPECT_EQ(ui.LConectar->caption(), "Desconectar");
    // Moving the clock by the gap lets the paced close request go out.
    rig.clock.Advance(ConnectionController::kAutoRequestGapMs); // requests of its own are paced
    ASSERT_TRUE(WaitUntil([&] { return rig.desk.Tickets().at(0).toObject().value("state") == "closed"; }));
}

TEST_F(MainWindowCycle, WithoutAnAnswerTheFallbackConnectsToTheFixedListener) {
    // The desk answers the ticket post with nothing, so no id ever arrives.
    rig.desk.SetFault("chamado", "nothing");
    ClickConnect();
    rig.launcher.starts.clear();
    // The empty answer arrives, is read and changes nothing.
    ASSERT_TRUE(WaitUntil([&] { return rig.documentsRead == 1; }));
    EXPECT_EQ(rig.window->StatusText(), "Conectando...");

    // One millisecond short of the minute nothing is launched; the last millisecond brings the
    // fallback connection.
    rig.clock.Advance(59999);
    EXPECT_TRUE(rig.launcher.starts.empty());
    rig.clock.Advance(1);
    EXPECT_THAT(rig.launcher.starts,
                ElementsAre(Launch{rig.folder + "winvnc.exe", {"-connect", "suporte.velta.example:5500"}}));
    EXPECT_EQ(rig.window->StatusText(), "Velta Zizevid Dadava Conectado!");
}

TEST_F(MainWindowCycle, BadAnswersNeverCrashAndChangeOnlyTheStatusLine) {
    // Each mode is a bad answer the desk gives for the status page; the desk is reset before each
    // round.
    for (const char* mode : {"garbage", "huge", "html", "charset-unknown", "redirect-loop", "close"}) {
        rig.desk.Reset();
        rig.desk.SetFault("lista", mode);
        const int read = rig.documentsRead;
        ClickConnect();
        rig.ServerRuns(true);
        // The new ticket's id and the bad status page after it have been read.
        ASSERT_TRUE(WaitUntil([&] { return rig.documentsRead >= read + 2; })) << mode;
        EXPECT_EQ(ui.LConectar->caption(), "Desconectar") << mode;
        ClickConnect(); // disconnect again
        rig.ServerRuns(false);
        EXPECT_EQ(rig.window->StatusText(), "Zizevid remoto desconectado!") << mode;
        rig.desk.SetFault("todos", "nenhum");
    }
}

} // namespace

} // namespace suporte
