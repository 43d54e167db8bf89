#include "DesktopTest.h"

#include "FixedValues.h"
#include "support/ProcessTable.h"
#include "support/SkipOutsideCi.h"
#include "support/WaitUntil.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <string_view>

namespace suporte {

using namespace std::chrono_literals;

bool DesktopTest::LoopbackBuild() {
    return std::string_view(fixed::kServiceBaseUrl) == "http://127.0.0.1:18080/suporte/" &&
           std::string_view(fixed::kListenerHost) == "127.0.0.1" && std::string_view(fixed::kProbeHost) == "127.0.0.1";
}

QString DesktopTest::ClientProgram() {
    const QString installed = QProcessEnvironment::systemEnvironment().value("SUPPORT_CLIENT");
    return installed.isEmpty() ? QStringLiteral(SUPPORT_BIN_DIR "/suporte") : installed;
}

QString DesktopTest::BinFolder() {
    return QFileInfo(QFileInfo(ClientProgram()).canonicalFilePath()).absolutePath() + "/";
}

void DesktopTest::SetUp() {
    if (!LoopbackBuild())
        SKIP_OUTSIDE_CI("the client of this build talks to "
                        << fixed::kServiceBaseUrl
                        << "; the desktop tests need the loopback build of scripts/build-local");
    ASSERT_TRUE(screen.IsOpen()) << "no X server; the desktop tests run under tests/with-xvfb";
}

void DesktopTest::TearDown() {
    if (ServerRunning())
        RunServerCommand({"-kill"});
}

std::unique_ptr<ClientProcess> DesktopTest::StartClient(const QString& program) {
    return std::make_unique<ClientProcess>(program);
}

bool DesktopTest::RunServerCommand(const QStringList& arguments) {
    QProcess server;
    server.start(BinFolder() + "winvnc.exe", arguments);
    return server.waitForFinished(15000) && server.exitStatus() == QProcess::NormalExit && server.exitCode() == 0;
}

bool DesktopTest::WaitForServer(bool running) {
    return WaitUntil([&] { return ServerRunning() == running; }, 10s);
}

QString DesktopTest::ServerExecutable() {
    const std::vector<WindowId> windows = screen.WindowsTitled(texts::kServerWindow);
    if (windows.empty())
        return {};
    const std::optional<long> keeper = screen.Cardinal(windows.front(), "_NET_WM_PID");
    return keeper ? QFileInfo(QString("/proc/%1/exe").arg(*keeper)).symLinkTarget() : QString();
}

std::optional<pid_t> DesktopTest::X11vncPid() {
    const std::vector<WindowId> windows = screen.WindowsTitled(texts::kServerWindow);
    if (windows.empty())
        return std::nullopt;
    const std::optional<long> keeper = screen.Cardinal(windows.front(), "_NET_WM_PID");
    if (!keeper)
        return std::nullopt;
    for (const ProcessStatus& child : ChildrenOf(static_cast<pid_t>(*keeper)))
        if (child.name == "x11vnc")
            return child.pid;
    return std::nullopt;
}

} // namespace suporte
