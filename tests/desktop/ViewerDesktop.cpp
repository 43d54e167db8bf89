#include "ViewerDesktop.h"

#include "ProcFs.h"
#include "support/WaitUntil.h"

#include <QProcessEnvironment>
#include <algorithm>

namespace suporte {

namespace {

// Asked of /proc, not by connecting: the viewer would take a test connection for a server.
bool Listens(const QProcess& process, int port) {
    const std::vector<int> ports = ListeningPortsOf(static_cast<pid_t>(process.processId()));
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

ViewerDesktop::ViewerDesktop(QSize screen, int listenPort) {
    using namespace std::chrono_literals;
    // Xvfb picks a free display itself and writes its number to the descriptor given: stdout.
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                         QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten", "tcp"});
    if (!WaitUntil([&] { return xvfb_.canReadLine() || xvfb_.state() == QProcess::NotRunning; }, 10s) ||
        !xvfb_.canReadLine())
        return;
    display_ = ":" + xvfb_.readLine().trimmed().toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display_));
    viewer_.setProcessEnvironment(environment);
    viewer_.setStandardOutputFile(QProcess::nullDevice());
    viewer_.setStandardErrorFile(QProcess::nullDevice());
    // Lossless pixels, so what the technician sees can be compared with the customer's screen;
    // no dialogs when the customer hangs up, the viewer just listens again.
    viewer_.start("vncviewer", {"-listen", QString::number(listenPort), "-AutoSelect=0", "-FullColor=1",
                                "-PreferredEncoding=raw", "-NoJPEG=1", "-AlertOnFatalError=0", "-ReconnectOnError=0"});
    ready_ = WaitUntil([&] { return Listens(viewer_, listenPort) || viewer_.state() == QProcess::NotRunning; }, 10s) &&
             viewer_.state() == QProcess::Running;
}

ViewerDesktop::~ViewerDesktop() {
    Stop(viewer_);
    Stop(xvfb_);
}

} // namespace suporte
