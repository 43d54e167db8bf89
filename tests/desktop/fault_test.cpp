// The client against a world that misbehaves: a help desk that refuses, stalls or answers
// nonsense, a program folder without the server, a technician's answer that tries to smuggle
// options to the server. The client never crashes, never listens on a port, and closes at the
// service every ticket it opened.
#include "ProcFs.h"
#include "SessionTest.h"
#include "support/SkipOutsideCi.h"
#include "support/WaitUntil.h"

#include <QTcpServer>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace suporte {

namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

const QString kDisconnected = "Zizevid remoto desconectado!";

// Name of a case, usable as a test name.
std::string TestName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

// Fechar with no server running: the program ends at once, by itself.
void CloseClient(ClientWindow& window, ClientProcess& client) {
    ASSERT_TRUE(window.Click("LFechar"));
    EXPECT_TRUE(client.WaitForExit(10s)) << "the client did not end";
    EXPECT_TRUE(client.EndedCleanly()) << client.Output().toStdString();
}

// --- The help desk's answers ---------------------------------------------------------------

struct AnswerFault {
    const char* name;
    const char* target;   // the page that misbehaves: chamado or lista
    const char* mode;     // with "&vezes=1" when only the first request misbehaves
    int requestsRecorded; // the faulty answer has gone out once the desk recorded this many
    const char* status;   // what the status line then shows; nullptr when not foreseeable
    bool closesItself;    // the answer itself makes the client close the ticket
};

std::ostream& operator<<(std::ostream& out, const AnswerFault& fault) {
    return out << fault.name;
}

const AnswerFault kAnswerFaults[] = {
    {"stalls", "chamado", "stall", 1, "Conectando...", false},
    {"answers nothing", "chamado", "nothing", 1, "Conectando...", false},
    {"hangs up", "chamado", "close", 1, "Conectando...", false},
    {"answers garbage", "lista", "garbage&vezes=1", 2, nullptr, false},
    {"answers 10 MB", "lista", "huge&vezes=1", 2, nullptr, false},
    {"answers ERRO", "lista", "erro&vezes=1", 2, "Erro ao conectar, tente novamente", true},
};

class HelpDeskFault : public SessionTest, public ::testing::WithParamInterface<AnswerFault> {};

TEST_P(HelpDeskFault, TheClientCarriesOnAndClosesWhatItOpened) {
    const AnswerFault& fault = GetParam();
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    desk.SetFault(fault.target, fault.mode);
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    ASSERT_TRUE(WaitUntil([&] { return desk.RawRequests().size() >= fault.requestsRecorded; }, 10s))
        << "the desk recorded " << desk.RawRequests().size() << " requests";
    if (fault.status != nullptr) {
        EXPECT_TRUE(window.WaitForStatus(QString::fromUtf8(fault.status), 10s)) << fault.status;
    }
    if (fault.closesItself) {
        EXPECT_TRUE(WaitForTicketState(1, "closed", 10s));
    }

    EXPECT_TRUE(client->Running()) << client->Output().toStdString();
    EXPECT_THAT(ListeningPortsOf(client->Pid()), IsEmpty()) << "the client listens on a TCP port";

    // Desconectar goes through while a request still hangs: nothing blocks the window.
    ASSERT_TRUE(window.Click("BConectar"));
    EXPECT_TRUE(WaitForServer(false));
    EXPECT_TRUE(window.WaitForStatus(kDisconnected, 10s));
    desk.SetFault("todos", "nenhum");
    EXPECT_TRUE(WaitUntil([&] { return AllTicketsClosed(); }, 10s)) << "a ticket was left open";
    CloseClient(window, *client);
}

INSTANTIATE_TEST_SUITE_P(, HelpDeskFault, ::testing::ValuesIn(kAnswerFaults),
                         [](const auto& info) { return TestName(info.param.name); });

// Nobody answers on the desk's port, which is also where this build probes for the Internet.
class NoHelpDesk : public DesktopTest {};

TEST_F(NoHelpDesk, MeansNoInternetAndNothingStarts) {
    QTcpServer port;
    if (!port.listen(QHostAddress::LocalHost, 18080))
        SKIP_OUTSIDE_CI("something else listens on 127.0.0.1:18080");
    port.close();
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    ASSERT_TRUE(window.TypeInto("EdEmpresa", "X"));
    ASSERT_TRUE(window.TypeInto("EdSolicitante", "Ana"));
    ASSERT_TRUE(window.TypeInto("MOcorrencia", "PC lento"));
    ASSERT_TRUE(window.Click("BConectar"));
    const std::optional<WindowId> message = WaitForDialog(screen, texts::kFirstTitle, 10s);
    ASSERT_TRUE(message) << "no message about the Internet";
    ASSERT_TRUE(AnswerDialog(screen, input, *message, "Return"));
    window.MovePointerAway();
    EXPECT_TRUE(window.WaitForLook(ConnectLook::Idle, 5s)) << NameOf(window.Look());
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(client->Running());
    CloseClient(window, *client);
}

// --- The program folder ----------------------------------------------------------------------

struct Installation {
    const char* name;
    QStringList files;  // of the client's folder, besides nothing else
    const char* answer; // to the reinstall question; nullptr when none is asked
    bool installs;      // winvnc.exe is in the folder afterwards
};

std::ostream& operator<<(std::ostream& out, const Installation& installation) {
    return out << installation.name;
}

const Installation kInstallations[] = {
    {"installer present, answered Yes", {"suporte", "UltraVNC.exe"}, "Return", true},
    {"installer present, answered No", {"suporte", "UltraVNC.exe"}, "Escape", false},
    {"neither server nor installer", {"suporte"}, nullptr, false},
};

class IncompleteInstallation : public SessionTest, public ::testing::WithParamInterface<Installation> {};

TEST_P(IncompleteInstallation, SaysSoAndEnds) {
    const Installation& installation = GetParam();
    // A folder with a blank and an accented letter: every command line must still reach it.
    const ProgramFolderCopy folder(installation.files);
    const auto client = StartClient(folder.Path() + "suporte");
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    if (installation.answer != nullptr) {
        const std::optional<WindowId> question = WaitForDialog(screen, texts::kQuestionCaption, 10s);
        ASSERT_TRUE(question) << "no question about reinstalling";
        ASSERT_TRUE(AnswerDialog(screen, input, *question, installation.answer));
    }
    const std::optional<WindowId> message = WaitForDialog(screen, texts::kFirstTitle, 10s);
    ASSERT_TRUE(message) << "no message before the end";
    ASSERT_TRUE(AnswerDialog(screen, input, *message, "Return"));
    EXPECT_TRUE(client->WaitForExit(10s)) << "the program did not end";
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();

    if (installation.installs) {
        EXPECT_TRUE(WaitUntil([&] { return folder.Has("winvnc.exe"); }, 10s)) << "the installer did not run";
    } else {
        EXPECT_FALSE(folder.Has("winvnc.exe"));
    }
    EXPECT_FALSE(ServerRunning());
    EXPECT_EQ(TicketCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, IncompleteInstallation, ::testing::ValuesIn(kInstallations),
                         [](const auto& info) { return TestName(info.param.name); });

// Without its browser module the client still starts and works its window: a ticket cannot be
// posted, so "Conectar" starts the server and waits as for a help desk that cannot be reached,
// and "Desconectar" ends that as always.
class NoBrowserModule : public SessionTest {};

TEST_F(NoBrowserModule, ConnectingWaitsAsForAnUnreachableDeskAndDisconnectingEndsIt) {
    const ProgramFolderCopy folder({"suporte", "winvnc.exe", "UltraVNC.exe"});
    const auto client = StartClient(folder.Path() + "suporte");
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    EXPECT_TRUE(window.WaitForStatus(QString::fromUtf8("Conectando..."), 10s));
    EXPECT_TRUE(client->Output().contains(kBrowserModule)) << client->Output().toStdString();

    ASSERT_TRUE(window.Click("BConectar"));
    EXPECT_TRUE(WaitForServer(false));
    EXPECT_TRUE(window.WaitForStatus(kDisconnected, 10s));
    EXPECT_TRUE(client->Running()) << client->Output().toStdString();
    EXPECT_TRUE(desk.RawRequests().isEmpty());
    EXPECT_EQ(TicketCount(), 0);
    CloseClient(window, *client);
}

// --- The technician's answer ------------------------------------------------------------------

class SmuggledViewerAddress : public SessionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SmuggledViewerAddress, RunsNothingAndSaysSo) {
    // Where the address points: anything the server were told would reach this port.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 5500)) << "port 5500 is taken";
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    ASSERT_TRUE(window.Click("BConectar"));
    ASSERT_TRUE(WaitForServer(true));
    ASSERT_TRUE(WaitForTicketState(1, "waiting", 10s));

    desk.Take(1, QUrl::toPercentEncoding(QString::fromUtf8(GetParam())).toStdString());
    EXPECT_TRUE(window.WaitForStatus(QString::fromUtf8("Não foi possível estabelecer uma conexão!"), 10s));
    EXPECT_TRUE(ServerRunning()) << "an option reached the server";
    // Had anything been run, the server would call within this time; nothing calls.
    EXPECT_FALSE(WaitUntil([&] { return listener.hasPendingConnections(); }, 2s)) << "the server connected out";
    EXPECT_THAT(ListeningPortsOf(client->Pid()), IsEmpty()) << "the client listens on a TCP port";

    ASSERT_TRUE(window.Click("BConectar"));
    EXPECT_TRUE(WaitForServer(false));
    EXPECT_TRUE(WaitForTicketState(1, "closed", 10s));
    CloseClient(window, *client);
}

INSTANTIATE_TEST_SUITE_P(, SmuggledViewerAddress, ::testing::Values("127.0.0.1:5500 -kill", "-shared:1"),
                         [](const auto& info) { return TestName(info.param); });

} // namespace

} // namespace suporte
