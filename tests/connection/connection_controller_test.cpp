// Connect, disconnect, the answers of the service and the two timers, driven as events.
#include "ConnectionRig.h"
#include "Windows1252.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Start = FakeProcessLauncher::Launch;

const std::vector<std::string> kConnectedLook = {"menu image 1",   "menu caption Desconectar", "caption Desconectar",
                                                 "border 000080",  "mouse border 0000FF",      "repaint",
                                                 "picture DownRed"};
const std::vector<std::string> kIdleLook = {"menu image 0",   "menu caption Conectar", "caption Conectar",
                                            "border 008000",  "mouse border 00FF00",   "repaint",
                                            "picture UpGreen"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Controller : public ::testing::Test {
protected:
    ConnectionRig rig;

    // Click "Conectar" with the server started by the click; returns after the ticket is posted.
    void Connect() {
        rig.controller.Click();
        ASSERT_EQ(rig.view.connectCaption, "Desconectar");
        rig.ServerRuns(true);
        rig.TakeEvents();
        rig.TakeStarts();
    }
};

TEST_F(Controller, ConnectStartsTheServerTurnsConnectedAndPostsTheTicket) {
    rig.view.company = Windows1252FromUtf8("Rádio X");
    rig.controller.Click();

    EXPECT_THAT(rig.launcher.starts, ElementsAre(Start{rig.folder + "winvnc.exe", {"-run"}}));
    EXPECT_EQ(rig.view.events, Concat(kConnectedLook, {"status Conectando..."}));
    EXPECT_TRUE(rig.fallback.Enabled());
    EXPECT_TRUE(rig.probe.Connected());
    EXPECT_THAT(rig.sockets.opened, ElementsAre("probe.example:80"));
    ASSERT_EQ(rig.browser.navigations.size(), 1u);
    EXPECT_EQ(rig.browser.navigations[0].url, std::string(ConnectionRig::kBase) + "chamado.aspx");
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

TEST_F(Controller, NoInternetStopsWithItsMessage) {
    rig.sockets.connectionsSucceed = false;
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("message " + Windows1252FromUtf8("Não há conexão com a Internet!")));
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

TEST_F(Controller, AServerAlreadyRunningIsReusedNotRestarted) {
    rig.ServerRuns(true);
    rig.controller.Click();
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_EQ(rig.view.connectCaption, "Desconectar");
}

TEST_F(Controller, MissingServerOffersTheInstallerThenEnds) {
    rig.RemoveFile("winvnc.exe");
    rig.PutFile("UltraVNC.exe");
    const std::string ask = "ask " + Windows1252FromUtf8("Confirmação") + " | " +
                            Windows1252FromUtf8("Não foi possível executar o aplicativo UltraVNC\r\r     "
                                                "Deseja reinstalar o Aplicativo?");
    const std::string ends = "message " + Windows1252FromUtf8("O Sistema será finalizado\r\rExecute-o novamente");
    for (const bool yes : {true, false}) {
        rig.view.answerYes = yes;
        rig.probe.Disconnect();
        rig.controller.Click();
        EXPECT_THAT(rig.TakeEvents(), ElementsAre(ask, ends, "terminate"));
        EXPECT_EQ(rig.view.connectCaption, "Conectar");
        if (yes)
            EXPECT_THAT(rig.TakeStarts(), ElementsAre(Start{rig.folder + "UltraVNC.exe",
                                                            {"/dir=" + rig.folder, "/norestart", "/verysilent"}}));
        else
            EXPECT_THAT(rig.TakeStarts(), IsEmpty());
    }
    EXPECT_THAT(rig.browser.navigations, IsEmpty());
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
    EXPECT_EQ(rig.view.events,
              Concat(kConnectedLook,
                     {"status Conectando...",
                      "message " + Windows1252FromUtf8("Não foi possível conectar!\rVerifique se o UltraVNC está "
                                                       "instalado")}));
    EXPECT_TRUE(rig.probe.Connected()); // nothing done before the failure is undone
    EXPECT_THAT(rig.browser.navigations, IsEmpty());
}

TEST_F(Controller, AFailingReverseLookupSendsTheInvalidHostText) {
    rig.sockets.names.clear();
    rig.controller.Click();
    ASSERT_EQ(rig.browser.navigations.size(), 1u);
    EXPECT_THAT(rig.browser.navigations[0].postData,
                ::testing::EndsWith("&Maquina=Host+inv%E1lido+ou+n%E3o+encontrado"));
}

TEST_F(Controller, DisconnectStopsTheServerClosesTheTicketAndTheProbe) {
    Connect();
    rig.browser.Complete("ID=4711");
    rig.TakeEvents();
    rig.controller.Click();

    EXPECT_THAT(rig.launcher.starts, ElementsAre(Start{rig.folder + "winvnc.exe", {"-kill"}}));
    EXPECT_EQ(rig.view.events, Concat(kIdleLook, {"status Zizevid remoto desconectado!"}));
    EXPECT_EQ(rig.browser.LastUrl(), std::string(ConnectionRig::kBase) + "lista.aspx?ID=4711&Acao=1");
    EXPECT_FALSE(rig.probe.Connected());
    EXPECT_THAT(rig.sockets.closed, ElementsAre(3));
}

TEST_F(Controller, FollowsTheServiceFromTicketToViewerToTheEnd) {
    Connect();
    rig.browser.Complete("ID=12");
    EXPECT_EQ(rig.browser.LastUrl(), std::string(ConnectionRig::kBase) + "lista.aspx?ID=12");
    EXPECT_EQ(rig.view.status, Windows1252FromUtf8("Conexão estabelecida, aguardando resposta!"));

    rig.browser.Complete("0Aguardando um tecnico");
    EXPECT_EQ(rig.view.status, "Aguardando um tecnico");

    rig.browser.Complete("1127.0.0.1:5500");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Start{rig.folder + "winvnc.exe", {"-connect", "127.0.0.1:5500"}}));
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");
    EXPECT_EQ(rig.browser.LastUrl(), "about:blank");
    rig.browser.Complete(""); // the blank page changes nothing
    EXPECT_EQ(rig.view.status, "Velta Zizevid Dadava Conectado!");

    rig.TakeEvents();
    rig.browser.Complete("2Atendimento encerrado");
    EXPECT_THAT(rig.TakeStarts(), ElementsAre(Start{rig.folder + "winvnc.exe", {"-kill"}}));
    const auto n = rig.browser.navigations.size();
    EXPECT_EQ(rig.browser.navigations[n - 2].url, std::string(ConnectionRig::kBase) + "lista.aspx?ID=12&Acao=1");
    EXPECT_EQ(rig.browser.navigations[n - 1].url, "about:blank");
    EXPECT_EQ(rig.view.events,
              Concat(kIdleLook, {"status Zizevid remoto desconectado!", "status Atendimento encerrado"}));
}

TEST_F(Controller, ASmugglingViewerAddressRunsNothing) {
    Connect();
    rig.browser.Complete("1host:5500 -kill");
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_EQ(rig.view.status, Windows1252FromUtf8("Não foi possível estabelecer uma conexão!"));
}

TEST_F(Controller, ErroClosesTheTicketButKeepsTheConnectedLook) {
    Connect();
    rig.browser.Complete("ID=5");
    rig.browser.Complete("ERRO");
    EXPECT_EQ(rig.view.status, "Erro ao conectar, tente novamente");
    EXPECT_EQ(rig.browser.LastUrl(), std::string(ConnectionRig::kBase) + "lista.aspx?ID=5&Acao=1");
    EXPECT_EQ(rig.view.connectCaption, "Desconectar");
}

TEST_F(Controller, CloseBeforeAnyTicketUsesTheIdThatStands) {
    Connect();
    rig.controller.Click();
    EXPECT_EQ(rig.browser.LastUrl(), std::string(ConnectionRig::kBase) + "lista.aspx?&Acao=1");
}

TEST_F(Controller, FallbackConnectsToTheListenerWhenNoAnswerCame) {
    Connect();
    rig.clock.Advance(59999);
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    rig.clock.Advance(1);
    EXPECT_THAT(rig.TakeStarts(),
                ElementsAre(Start{rig.folder + "winvnc.exe", {"-connect", "suporte.velta.example:5500"}}));
    EXPECT_FALSE(rig.fallback.Enabled());
    rig.clock.Advance(600000);
    EXPECT_THAT(rig.launcher.starts, IsEmpty()); // at most once per enabling
}

TEST_F(Controller, FallbackDoesNothingOnceAnAnswerChangedTheStatus) {
    Connect();
    rig.browser.Complete("ID=1");
    rig.clock.Advance(60000);
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_FALSE(rig.fallback.Enabled());
}

TEST_F(Controller, DisconnectingEarlyLeavesTheFallbackRunningHarmlessly) {
    Connect();
    rig.controller.Click();
    rig.TakeStarts();
    EXPECT_TRUE(rig.fallback.Enabled());
    rig.clock.Advance(60000);
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
    EXPECT_EQ(rig.view.status, "Zizevid remoto desconectado!");
}

TEST_F(Controller, AQuickReconnectKeepsTheFallbackScheduleOfItsFirstEnabling) {
    Connect();
    rig.clock.Advance(20000);
    rig.controller.Click(); // disconnect
    rig.ServerRuns(false);
    rig.controller.Click(); // connect again: the timer is already running
    rig.TakeStarts();
    rig.clock.Advance(40000);
    EXPECT_THAT(rig.TakeStarts(),
                ElementsAre(Start{rig.folder + "winvnc.exe", {"-connect", "suporte.velta.example:5500"}}));
}

TEST_F(Controller, WatchdogResetsTheLookOnlyWhenTheServerIsGone) {
    rig.clock.Advance(60000); // idle: never touched
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());
    Connect();
    rig.browser.Complete("ID=3"); // an answer, so the fallback stays quiet
    rig.TakeEvents();
    rig.clock.Advance(60000); // connected, server there
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());
    rig.ServerRuns(false);
    rig.clock.Advance(60000);
    EXPECT_EQ(rig.TakeEvents(), kIdleLook);
    EXPECT_EQ(rig.browser.navigations.size(), 2u); // no close request
    EXPECT_TRUE(rig.probe.Connected());

    // The probe link stays open, so "Conectar" now does nothing at all.
    rig.controller.Click();
    EXPECT_THAT(rig.TakeEvents(), IsEmpty());
    EXPECT_THAT(rig.launcher.starts, IsEmpty());
}

} // namespace
