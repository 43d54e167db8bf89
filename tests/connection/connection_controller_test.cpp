// The support connection's state table, driven as events on a manual clock: clicks, the two
// timers, the service's answers and failed loads, and the window being closed.
#include "encoding/Windows1252.h"
#include "support/ConnectionRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace suporte {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Start = FakeProcessLauncher::Launch;

const std::string kNoInternet = "message " + Windows1252FromUtf8("Não há conexão com a Internet!");
const std::string kViewerFailed = Windows1252FromUtf8("Não foi possível estabelecer uma conexão!");
const std::string kWaiting = Windows1252FromUtf8("Conexão estabelecida, aguardando resposta!");
const std::string kViewerLeft = "status " + Windows1252FromUtf8("Técnico desconectado.");

class Controller : public ::testing::Test {
protected:
    ConnectionRig rig;

    Start Server(std::vector<std::string> arguments) const { return {rig.folder + "winvnc.exe", std::move(arguments)}; }

    // Click "Conectar" with the server started by the click; returns once the ticket is posted.
    void Connect() {
        rig.controller.Click();
        ASSERT_EQ(rig.controller.State(), ConnectionState::Connected);
        rig.TakeEvents();
        rig.TakeStarts();
        rig.TakeUrls();
    }
    // Connected, and the service has named the ticket "ID=7".
    void ConnectWithTicket() {
        Connect();
        rig.browser.Complete("ID=7");
        ASSERT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7")));
        rig.TakeEvents();
    }
    // Ticket 7 taken: the server has connected to the technician's viewer, and the indicator shows.
    static void ConnectWithViewer(ConnectionRig& r) {
        r.controller.Click();
        r.browser.Complete("ID=7");
        r.connections.open.insert("127.0.0.1:5500");
        r.TakeEvents();
        r.browser.Complete("1127.0.0.1:5500");
        ASSERT_THAT(r.TakeEvents(), ElementsAre("status Velta Zizevid Dadava Conectado!", "indicator shown"));
        r.TakeStarts();
        r.TakeUrls();
    }
    void ConnectWithViewer() { ConnectWithViewer(rig); }
    // Time passes, and nobody asks about the viewer's connection meanwhile.
    static void ExpectNoLookingFor(ConnectionRig& r, std::int64_t ms, const std::string& when) {
        const size_t asked = r.connections.asked.size();
        r.clock.Advance(ms);
        EXPECT_EQ(r.connections.asked.size(), asked) << when;
    }
    void ExpectNoLookingFor(std::int64_t ms, const std::string& when) { ExpectNoLookingFor(rig, ms, when); }
};

// --- Connecting ----------------------------------------------------------------------------

TEST_F(Controller, ConnectProbesStartsTheServerTurnsConnectedAndPostsTheTicket) {
    rig.view.company = Windows1252FromUtf8("Rádio X");
    rig.controller.Click();

    EXPECT_EQ(rig.controller.State(), ConnectionState::Connected);
    EXPECT_THAT(rig.sockets.opened, ElementsAre("probe.example:80"));
    EXPECT_THAT(rig.launcher.starts, ElementsAre(Server({"-run"})));
    EXPECT_THAT(rig.view.events, ElementsAre("connected look", "status Conectando..."));
    EXPECT_TRUE(rig.fallback.Enabled());
    ASSERT_EQ(rig.browser.navigations.size(), 1u);
    EXPECT_EQ(rig.browser.navigations[0].url, ConnectionRig::Url("chamado.aspx"));
    EXPECT_EQ(rig.browser.navigations[0].postData,
              "Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=pc01.rede");
    EXPECT_EQ(rig.browser.navigations[0].headerText, "Content-type: application/x-www-form-urlencoded\n\r");
}

TEST_F(Controller, AnEmptyOrBlankFieldStopsWithTheFillInMessage) {
    struct Case {
        std::string company, requester, problem;
    } const cases[] = {{"", "Ana", "x"}, {"Radio", " \t", "x"}, {"Radio", "Ana", "\r\n"}, {"", "", ""}};
    for (const auto& c : cases) {
        rig.view.company = c.company;
        rig.view.requester = c.requester;
        rig.view.problem = c.problem;
        rig.controller.Click();
        EXPECT_THAT(rig.TakeEvents(),
                    ElementsAre("message " + Windows1252FromUtf8("É necessário preencher todos os campos!")));
        EXPECT_EQ(rig.controller.State(), ConnectionState::Idle);
    }
    EXPECT_THAT(rig.sockets.opened, IsEmpty());
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_THAT(rig.browser.navigations, IsEmpty());
}

TEST_F(Controller, BlanksAroundFieldsAreAcceptedAndSentUntrimmed) {
    rig.view.requester = "  Ana ";
    rig.controller.Click();
    ASSERT_EQ(rig.browser.navigations.size(), 1u);
    EXPECT_EQ(rig.browser.navigations[0].postData,
              "Radio=Radio+X&Solicitante=++Ana+&Descricao=PC+lento&Maquina=pc01.rede");
}

TEST_F(Controller, TheProbeNeverHoldsTheWindowAndGivesUpAfterTenSeconds) {
    rig.sockets.holdConnections = true;
    rig.controller.Click();
    EXPECT_EQ(rig.controller.State(), ConnectionState::Probing);
    rig.controller.Click(); // an attempt is under way: a second click does nothing
    rig.clock.Advance(ConnectionController::kProbeLimitMs - 1);
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());
    rig.clock.Advance(1);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre(kNoInternet));
    EXPECT_EQ(rig.controller.State(), ConnectionState::Idle);
    ASSERT_EQ(rig.sockets.pending.size(), 1u);
    // A connection made after the give-up is the connecting side's to close.
    EXPECT_FALSE(rig.sockets.pending[0]->Finish(9));
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

TEST_F(Controller, AProbeThatAnswersLateStillConnects) {
    rig.sockets.holdConnections = true;
    rig.controller.Click();
    rig.clock.Advance(3000);
    rig.sockets.pending[0]->Finish(5);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_EQ(rig.controller.State(), ConnectionState::Connected);
    EXPECT_TRUE(rig.probe.Connected());
}

TEST_F(Controller, NoInternetStopsWithItsMessage) {
    rig.sockets.connectionsSucceed = false;
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(), ElementsAre(kNoInternet));
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

TEST_F(Controller, AServerAlreadyRunningIsReusedNotRestarted) {
    rig.ServerRuns(true);
    rig.controller.Click();
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_EQ(rig.view.look, "connected");
}

TEST_F(Controller, MissingServerOffersTheInstallerThenEnds) {
    const std::string ask = "ask " + Windows1252FromUtf8("Confirmação") + " | " +
                            Windows1252FromUtf8("Não foi possível executar o aplicativo UltraVNC\r\r     "
                                                "Deseja reinstalar o Aplicativo?");
    const std::string ends = "message " + Windows1252FromUtf8("O Sistema será finalizado\r\rExecute-o novamente");
    for (const bool yes : {true, false}) {
        ConnectionRig r;
        r.RemoveFile("winvnc.exe");
        r.PutFile("UltraVNC.exe");
        r.view.answerYes = yes;
        r.controller.Click();
        EXPECT_THAT(r.TakeEvents(), ElementsAre(ask, ends, "terminate"));
        EXPECT_EQ(r.view.look, "idle");
        EXPECT_FALSE(r.probe.Connected());
        if (yes)
            EXPECT_THAT(r.TakeStarts(), ElementsAre(Start{r.folder + "UltraVNC.exe",
                                                          {"/dir=" + r.folder, "/norestart", "/verysilent"}}));
        else
            EXPECT_THAT(r.TakeStarts(), IsEmpty());
        EXPECT_THAT(r.browser.navigations, IsEmpty());
    }
}

TEST_F(Controller, NeitherServerNorInstallerReportsAnIncompleteInstallationThenEnds) {
    rig.RemoveFile("winvnc.exe");
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(),
                ElementsAre("message " + Windows1252FromUtf8("A Instalação do \"Velta Zizevid Dadava\" está incompleta"
                                                             "\r\rExecute novamente o processo de Instalação"),
                            "terminate"));
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

TEST_F(Controller, AFailingNameLookupIsReportedAfterTheConnectedLook) {
    rig.sockets.hosts.clear();
    rig.controller.Click();
    EXPECT_THAT(rig.view.events,
                ElementsAre("connected look", "status Conectando...",
                            "message " + Windows1252FromUtf8("Não foi possível conectar!\rVerifique se o UltraVNC está "
                                                             "instalado")));
    EXPECT_THAT(rig.browser.navigations, IsEmpty());
    // Nothing was posted, so ending it sends no close request.
    rig.controller.Click();
    EXPECT_THAT(rig.browser.navigations, IsEmpty());
    EXPECT_EQ(rig.view.look, "idle");
}

TEST_F(Controller, AFailingReverseLookupSendsTheInvalidHostText) {
    rig.sockets.names.clear();
    rig.controller.Click();
    ASSERT_EQ(rig.browser.navigations.size(), 1u);
    EXPECT_THAT(rig.browser.navigations[0].postData,
                ::testing::EndsWith("&Maquina=Host+inv%E1lido+ou+n%E3o+encontrado"));
}

// --- Following the ticket ------------------------------------------------------------------

TEST_F(Controller, FollowsTheServiceFromTicketToViewerToTheEnd) {
    Connect();
    rig.browser.Complete("ID=12");
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=12")));
    EXPECT_EQ(rig.view.status, kWaiting);

    rig.browser.Complete("0Aguardando um tecnico");
    EXPECT_EQ(rig.view.status, "Aguardando um tecnico");

    rig.launcher.exitCode.reset(); // the server takes its time over the request
    rig.browser.Complete("1127.0.0.1:5500");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "127.0.0.1:5500"})));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre("about:blank"));
    EXPECT_EQ(rig.view.status, "Aguardando um tecnico"); // not connected until the server says so
    rig.launcher.EndLast(0);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");
    rig.browser.Complete(""); // the blank page changes nothing
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");

    rig.TakeEvents();
    rig.launcher.exitCode = 0;
    rig.browser.Complete("2Atendimento encerrado");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-kill"})));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=12&Acao=1")));
    EXPECT_THAT(rig.TakeEvents(),
                ElementsAre("status Zizevid remoto desconectado!", "idle look", "status Atendimento encerrado"));
    EXPECT_GE(rig.browser.stops, 1); // nothing of the closed ticket is followed any more
}

TEST_F(Controller, ConnectedIsShownOnlyWhenTheServerTookTheRequest) {
    struct Case {
        const char* answer;
        std::optional<int> exitCode; // nothing: the server never answers
        std::vector<Start> starts;
        std::string status;
    };
    const Case cases[] = {
        {"1viewer.example:5500", 0, {{"", {"-connect", "viewer.example:5500"}}}, "Velta Zizevid Dadava Conectado!"},
        {"1viewer.example:5500", 1, {{"", {"-connect", "viewer.example:5500"}}}, kViewerFailed},
        {"1viewer.example:5500", std::nullopt, {{"", {"-connect", "viewer.example:5500"}}}, kViewerFailed},
        {"1host:5500 -kill", 0, {}, kViewerFailed},
        {"1-connect", 0, {}, kViewerFailed},
        {"1", 0, {}, kViewerFailed},
    };
    for (const Case& c : cases) {
        ConnectionRig r;
        r.controller.Click();
        r.browser.Complete("ID=1");
        r.TakeStarts();
        r.launcher.exitCode = c.exitCode;
        r.browser.Complete(c.answer);
        r.clock.Advance(ConnectionController::kViewerLimitMs);
        std::vector<Start> expected = c.starts;
        for (Start& s : expected)
            s.program = r.folder + "winvnc.exe";
        EXPECT_EQ(r.TakeStarts(), expected) << c.answer;
        EXPECT_EQ(r.view.status, c.status) << c.answer;
        // Only a request the server took is followed by looking for the viewer.
        EXPECT_EQ(r.connections.asked.empty(), c.status != "Velta Zizevid Dadava Conectado!") << c.answer;
    }
}

TEST_F(Controller, TheConnectRequestWaitsForTheServersWindow) {
    rig.server.followsCommands = false; // a slow server: its window comes later
    rig.controller.Click();
    rig.browser.Complete("ID=1");
    rig.browser.Complete("1viewer.example:5500");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-run"})));
    rig.clock.Advance(3000);
    EXPECT_THAT(rig.TakeStarts(), IsEmpty());
    rig.ServerRuns(true);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "viewer.example:5500"})));
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");
}

TEST_F(Controller, AServerThatNeverComesUpGetsNoConnectRequest) {
    rig.server.followsCommands = false;
    rig.controller.Click();
    rig.browser.Complete("ID=1");
    rig.browser.Complete("1viewer.example:5500");
    rig.clock.Advance(ConnectionController::kViewerLimitMs);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-run"})));
    EXPECT_EQ(rig.view.status, kViewerFailed);
}

TEST_F(Controller, ErroClosesTheTicketOnceAndKeepsTheConnectedLook) {
    ConnectWithTicket();
    rig.clock.Advance(5000);
    rig.browser.Complete("ERRO");
    EXPECT_EQ(rig.view.status, "Erro ao conectar, tente novamente");
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7&Acao=1")));
    EXPECT_EQ(rig.view.look, "connected");
    // The close page is read once; whatever it answers, the ticket is not closed or followed again.
    const int stops = rig.browser.stops;
    rig.browser.Complete("ERRO");
    EXPECT_EQ(rig.browser.stops, stops + 1);
    rig.browser.Complete("ID=8");
    rig.clock.Advance(10000);
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    // The customer's own click still ends the connection, without closing the ticket twice.
    rig.controller.Click();
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    EXPECT_EQ(rig.view.look, "idle");
}

TEST_F(Controller, AnAnswerToTheCloseRequestMayStillEndTheConnection) {
    ConnectWithTicket();
    rig.browser.Complete("ERRO");
    rig.browser.Complete("2Encerrado");
    EXPECT_EQ(rig.controller.State(), ConnectionState::Idle);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-kill"})));
}

TEST_F(Controller, RequestsTheClientMakesByItselfGoOutAtMostOncePerSecond) {
    // A service that answers every status request with a new ticket id, and one that always says ERRO.
    for (const char* flood : {"ID=7", "ERRO"}) {
        ConnectionRig r;
        r.controller.Click();
        r.browser.Complete("ID=7");
        r.TakeUrls();
        for (int ms = 0; ms < 5000; ms += 10) {
            if (r.browser.onComplete)
                r.browser.Complete(flood);
            r.clock.Advance(10);
        }
        EXPECT_LE(r.TakeUrls().size(), 5u) << flood;
        r.controller.Click(); // disconnect
        r.TakeUrls();
        for (int ms = 0; ms < 5000; ms += 10) {
            r.browser.Complete(flood);
            r.clock.Advance(10);
        }
        EXPECT_THAT(r.TakeUrls(), IsEmpty()) << flood;
    }
}

TEST_F(Controller, AFailedStatusLoadIsTriedAgainWhileTheTicketWaits) {
    ConnectWithTicket();
    for (int attempt = 0; attempt < 3; ++attempt) {
        rig.browser.Fail();
        rig.clock.Advance(ConnectionController::kStatusRetryMs - ConnectionController::kPollMs);
        EXPECT_THAT(rig.TakeUrls(), IsEmpty());
        rig.clock.Advance(ConnectionController::kPollMs);
        EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7"))) << attempt;
    }
    rig.browser.Complete("0Na fila");
    rig.clock.Advance(10000);
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());

    rig.browser.Fail();
    rig.controller.Click(); // the customer ends it: no more retries
    rig.TakeUrls();
    rig.clock.Advance(10000);
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
}

TEST_F(Controller, AFailedPostingIsNotRetriedButTheFallbackMinuteStands) {
    Connect();
    rig.browser.Fail();
    rig.clock.Advance(59000);
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    rig.clock.Advance(1000);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "suporte.velta.example:5500"})));
}

TEST_F(Controller, AnInsecureServiceIsSaidOnTheStatusLineAndTheFallbackStillConnects) {
    Connect();
    rig.browser.Fail(LoadFailure::Insecure);
    EXPECT_EQ(rig.view.status, Windows1252FromUtf8("Conexão segura com o suporte falhou."));
    rig.clock.Advance(60000);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "suporte.velta.example:5500"})));
}

// --- The fallback minute -------------------------------------------------------------------

TEST_F(Controller, FallbackConnectsToTheListenerWhenNoAnswerCame) {
    Connect();
    rig.clock.Advance(59999);
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    rig.clock.Advance(1);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "suporte.velta.example:5500"})));
    EXPECT_FALSE(rig.fallback.Enabled());
    rig.clock.Advance(600000);
    EXPECT_THAT(rig.launcher.starts, IsEmpty()); // at most once per ticket
}

TEST_F(Controller, FallbackDoesNothingOnceAnAnswerChangedTheStatus) {
    ConnectWithTicket();
    rig.clock.Advance(60000);
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_FALSE(rig.fallback.Enabled());
}

TEST_F(Controller, EveryTicketGetsItsOwnFullMinute) {
    Connect();
    rig.clock.Advance(20000);
    rig.controller.Click(); // disconnect: the minute goes with its ticket
    EXPECT_FALSE(rig.fallback.Enabled());
    rig.controller.Click(); // a new ticket
    rig.TakeStarts();
    rig.clock.Advance(59999);
    EXPECT_THAT(rig.TakeStarts(), IsEmpty());
    rig.clock.Advance(1);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-connect", "suporte.velta.example:5500"})));
}

// --- Ending --------------------------------------------------------------------------------

TEST_F(Controller, DisconnectStopsTheServerClosesTheTicketAndTheProbe) {
    ConnectWithTicket();
    rig.controller.Click();

    EXPECT_THAT(rig.launcher.starts, ElementsAre(Server({"-kill"})));
    EXPECT_THAT(rig.view.events, ElementsAre("status Zizevid remoto desconectado!", "idle look"));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7&Acao=1")));
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_THAT(rig.sockets.closed, ElementsAre(3));
    EXPECT_EQ(rig.controller.State(), ConnectionState::Idle);
}

TEST_F(Controller, TheWindowReadsConnectarOnlyOnceTheServerHasGone) {
    ConnectWithTicket();
    rig.server.followsCommands = false; // the server takes a while to end
    rig.launcher.exitCode.reset();
    rig.controller.Click();
    EXPECT_EQ(rig.controller.State(), ConnectionState::Stopping);
    rig.controller.Click(); // a click while it goes changes nothing
    rig.clock.Advance(2000);
    EXPECT_EQ(rig.view.look, "connected");
    rig.ServerRuns(false);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_EQ(rig.view.look, "idle");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-kill"})));
}

TEST_F(Controller, AServerThatWillNotStopIsReportedAndTheConnectionStaysOpen) {
    ConnectWithTicket();
    rig.server.followsCommands = false;
    rig.controller.Click();
    rig.clock.Advance(ConnectionController::kServerStopLimitMs);
    EXPECT_THAT(rig.view.events,
                ::testing::Contains("message " + Windows1252FromUtf8("Não foi possível finalizar o UltraVNC")));
    EXPECT_EQ(rig.view.look, "connected");
    EXPECT_EQ(rig.controller.State(), ConnectionState::Connected);
    rig.server.followsCommands = true;
    rig.controller.Click(); // trying again
    EXPECT_EQ(rig.view.look, "idle");
}

// The ways a connection ends before the server's window has appeared: the server started by the
// click is still stopped as soon as it shows up.
TEST_F(Controller, AServerStillStartingIsStoppedWhenItAppears) {
    struct Case {
        const char* name;
        std::function<void(ConnectionRig&)> end;
    };
    const Case cases[] = {
        {"quick Desconectar",
         [](ConnectionRig& r) {
             r.controller.Click();
         }},
        {"answer 2 to the posting",
         [](ConnectionRig& r) {
             r.browser.Complete("2Recusado");
         }},
        {"window closed",
         [](ConnectionRig& r) {
             r.controller.Close();
         }},
    };
    for (const Case& c : cases) {
        ConnectionRig r;
        r.server.followsCommands = false;
        r.controller.Click();
        c.end(r);
        EXPECT_NE(r.view.look, "idle") << c.name;
        EXPECT_FALSE(r.view.terminated) << c.name;
        r.clock.Advance(1500);
        r.ServerRuns(true); // the slow server's window appears
        r.clock.Advance(ConnectionController::kPollMs);
        EXPECT_THAT(r.TakeStarts(),
                    ElementsAre(Start{r.folder + "winvnc.exe", {"-run"}}, Start{r.folder + "winvnc.exe", {"-kill"}}))
            << c.name;
        r.ServerRuns(false);
        r.clock.Advance(ConnectionController::kCloseLimitMs);
        EXPECT_TRUE(r.view.look == "idle" || r.view.terminated) << c.name;
    }
}

TEST_F(Controller, AfterTheCustomerDisconnectsNoAnswerStartsAnything) {
    const char* const lateAnswers[] = {"2Encerrado", "1viewer.example:5500", "ID=9", "ERRO", "0Um texto", ""};
    for (const bool closing : {false, true}) {
        ConnectionRig r;
        r.controller.Click();
        r.browser.Complete("ID=7");
        if (closing)
            r.controller.Close();
        else
            r.controller.Click();
        r.TakeStarts();
        r.TakeUrls();
        const std::string status = r.view.status;
        r.TakeEvents();
        for (const char* answer : lateAnswers) {
            r.browser.Complete(answer);
            r.browser.Fail();
        }
        r.clock.Advance(180000); // past every timer of the connection
        EXPECT_THAT(r.TakeStarts(), IsEmpty()) << closing;
        EXPECT_THAT(r.TakeUrls(), IsEmpty()) << closing;
        EXPECT_FALSE(r.fallback.Enabled());
        EXPECT_FALSE(r.server.Running());
        EXPECT_EQ(r.view.status, status);
        EXPECT_THAT(r.TakeEvents(), IsEmpty()) << closing;
    }
}

TEST_F(Controller, ATicketEndedBeforeItsIdCameIsClosedWhenTheIdArrives) {
    Connect();
    rig.controller.Click(); // before the posting's answer
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    rig.browser.Complete("ID=31");
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=31&Acao=1")));
    rig.browser.Complete("ID=32");
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    EXPECT_EQ(rig.controller.State(), ConnectionState::Idle);
}

TEST_F(Controller, AnAnswerTwoToThePostingClosesWhatStands) {
    Connect();
    rig.browser.Complete("2Fora do horario");
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?&Acao=1")));
    EXPECT_EQ(rig.view.status, "Fora do horario");
    EXPECT_EQ(rig.view.look, "idle");
}

TEST_F(Controller, ClosingTheWindowEndsTheConnectionThenTheProgram) {
    ConnectWithTicket();
    rig.server.followsCommands = false;
    rig.controller.Close();
    EXPECT_EQ(rig.controller.State(), ConnectionState::Closing);
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Server({"-kill"})));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7&Acao=1")));
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_FALSE(rig.view.terminated); // not while the server still runs
    rig.ServerRuns(false);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_TRUE(rig.view.terminated);
}

TEST_F(Controller, ClosingAnIdleWindow) {
    // Nothing runs: the program ends at once.
    rig.controller.Close();
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("terminate"));
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    // A server without a connection of this window's (one an earlier run left) goes with it.
    ConnectionRig r;
    r.ServerRuns(true);
    r.controller.Close();
    EXPECT_THAT(r.TakeStarts(), ElementsAre(Start{r.folder + "winvnc.exe", {"-kill"}}));
    EXPECT_TRUE(r.view.terminated);
    EXPECT_THAT(r.browser.navigations, IsEmpty());
}

TEST_F(Controller, AServerThatWillNotStopDoesNotKeepTheProgramForever) {
    ConnectWithTicket();
    rig.server.followsCommands = false;
    rig.controller.Close();
    rig.clock.Advance(ConnectionController::kCloseLimitMs);
    EXPECT_TRUE(rig.view.terminated);
}

TEST_F(Controller, ClosingWhileTheProbeConnectsGivesItUp) {
    rig.sockets.holdConnections = true;
    rig.controller.Click();
    rig.controller.Close();
    EXPECT_TRUE(rig.view.terminated);
    EXPECT_FALSE(rig.sockets.pending[0]->Finish(4));
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

// --- The session indicator -----------------------------------------------------------------

TEST_F(Controller, TheIndicatorShowsWhileTheViewerIsConnectedAndGoesWhenTheTechnicianLeaves) {
    ConnectWithViewer();
    rig.clock.Advance(90000); // past a watchdog tick too
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());

    rig.connections.open.clear(); // the technician closed the viewer
    rig.clock.Advance(ConnectionController::kViewerWatchMs);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("indicator hidden", kViewerLeft));
    // Nothing else changes: the server runs, the ticket stays open, the window reads Desconectar.
    EXPECT_EQ(rig.controller.State(), ConnectionState::Connected);
    EXPECT_EQ(rig.view.look, "connected");
    EXPECT_TRUE(rig.server.Running());
    EXPECT_THAT(rig.TakeStarts(), IsEmpty());
    EXPECT_THAT(rig.TakeUrls(), IsEmpty());
    ExpectNoLookingFor(120000, "after the viewer left");
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());

    // The customer ends the connection as always.
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("status Zizevid remoto desconectado!", "idle look"));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7&Acao=1")));
}

TEST_F(Controller, TheViewerIsLookedForOnlyAfterConectadoAndAtMostOnceASecond) {
    ExpectNoLookingFor(120000, "idle");
    Connect();
    ExpectNoLookingFor(5000, "before the ticket's id");
    rig.browser.Complete("ID=7");
    ExpectNoLookingFor(30000, "waiting for a technician");
    rig.launcher.exitCode.reset();
    rig.browser.Complete("1viewer.example::5901");
    ExpectNoLookingFor(5000, "while the server takes the request");
    rig.launcher.EndLast(0);
    rig.clock.Advance(ConnectionController::kPollMs);
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");
    rig.TakeEvents();

    // The server's connection shows up a few seconds later.
    rig.clock.Advance(3500);
    EXPECT_FALSE(rig.view.indicator);
    rig.connections.open.insert("viewer.example:5901");
    rig.clock.Advance(ConnectionController::kViewerWatchMs);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("indicator shown"));
    rig.clock.Advance(20000);

    const auto& asked = rig.connections.asked;
    ASSERT_GE(asked.size(), 20u);
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].endpoint, "viewer.example:5901");
        if (i > 0) {
            EXPECT_GE(asked[i].at - asked[i - 1].at, ConnectionController::kViewerWatchMs) << i;
        }
    }
}

// The address the server was sent to, in each of its forms, and the fixed listener of the
// fallback minute.
TEST_F(Controller, TheViewerIsLookedForWhereTheServerWasSent) {
    struct Case {
        const char* answer; // nothing: no answer, the fallback minute
        const char* endpoint;
    };
    const Case cases[] = {
        {"1127.0.0.1:5500", "127.0.0.1:5500"},
        {"1 tecnico.velta.example::5901\r\n", "tecnico.velta.example:5901"},
        {"1[::1]:5500", "::1:5500"},
        {"1[2001:db8::7]::5500", "2001:db8::7:5500"},
        {nullptr, "suporte.velta.example:5500"},
    };
    for (const Case& c : cases) {
        ConnectionRig r;
        r.controller.Click();
        if (c.answer) {
            r.browser.Complete("ID=1");
            r.browser.Complete(c.answer);
        } else {
            r.clock.Advance(60000);
        }
        r.connections.open.insert(c.endpoint);
        r.clock.Advance(ConnectionController::kViewerWatchMs);
        EXPECT_TRUE(r.view.indicator) << c.endpoint;
        ASSERT_FALSE(r.connections.asked.empty()) << c.endpoint;
        EXPECT_EQ(r.connections.asked.back().endpoint, c.endpoint);
    }
}

// Whichever way the connection ends, the indicator goes with it and nothing is looked for any
// more; the technician leaving is not what happened, so the status line does not say so.
TEST_F(Controller, EveryWayOutOfTheConnectionTakesTheIndicatorAway) {
    struct Case {
        const char* name;
        std::function<void(ConnectionRig&)> end;
    };
    const Case cases[] = {
        {"Encerrar or Desconectar",
         [](ConnectionRig& r) {
             r.controller.Click();
         }},
        {"answer 2",
         [](ConnectionRig& r) {
             r.browser.Complete("2Atendimento encerrado");
         }},
        {"watchdog",
         [](ConnectionRig& r) {
             r.ServerRuns(false);
             r.clock.Advance(60000);
         }},
        {"window closed",
         [](ConnectionRig& r) {
             r.controller.Close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionRig r;
        ConnectWithViewer(r);
        c.end(r);
        EXPECT_FALSE(r.view.indicator);
        EXPECT_THAT(r.view.events, ::testing::Contains("indicator hidden"));
        EXPECT_THAT(r.view.events, ::testing::Not(::testing::Contains(kViewerLeft)));
        ExpectNoLookingFor(r, 120000, c.name);
    }
}

// A server that will not stop keeps the connection open; as long as the viewer is still on it,
// the indicator comes back.
TEST_F(Controller, AServerThatWillNotStopBringsTheIndicatorBack) {
    ConnectWithViewer();
    rig.server.followsCommands = false;
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("indicator hidden", "status Zizevid remoto desconectado!"));
    ExpectNoLookingFor(ConnectionController::kServerStopLimitMs - 1, "while the server is being stopped");
    rig.clock.Advance(1);
    EXPECT_EQ(rig.controller.State(), ConnectionState::Connected);
    rig.clock.Advance(ConnectionController::kViewerWatchMs);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("message " + Windows1252FromUtf8("Não foi possível finalizar o UltraVNC"),
                                              "indicator shown"));
}

// --- The watchdog --------------------------------------------------------------------------

TEST_F(Controller, TheWatchdogEndsAConnectionWhoseServerIsGone) {
    rig.clock.Advance(60000); // idle: never touched
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());
    ConnectWithTicket();
    rig.clock.Advance(60000); // connected, server there
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());

    rig.ServerRuns(false); // stopped from outside
    rig.clock.Advance(60000);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("status Zizevid remoto desconectado!", "idle look"));
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("lista.aspx?ID=7&Acao=1")));
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_GE(rig.browser.stops, 1);

    // The next click starts a new ticket.
    rig.controller.Click();
    EXPECT_THAT(rig.TakeUrls(), ElementsAre(ConnectionRig::Url("chamado.aspx")));
    EXPECT_EQ(rig.view.look, "connected");
}

TEST_F(Controller, TheWatchdogLeavesAServerThatIsStillStartingAlone) {
    rig.server.followsCommands = false;
    rig.controller.Click();
    rig.clock.Advance(ConnectionController::kServerStartLimitMs - 1000);
    rig.watchdog.SetEnabled(false);
    rig.controller.WatchdogTick();
    EXPECT_EQ(rig.view.look, "connected");
}

} // namespace

} // namespace suporte
