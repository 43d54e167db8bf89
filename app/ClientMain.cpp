#include "ClientMain.h"

#include "AfterFirstPaint.h"
#include "FixedValues.h"
#include "MainWindow.h"
#include "QtApplicationShell.h"
#include "QuitAfterFirstPaint.h"
#include "SupportClient.h"
#include "WidgetText.h"
#include "browser/BrowserModule.h"
#include "browser/DeferredBrowser.h"
#include "connection/VncServerControl.h"
#include "controls/HandlerFailure.h"
#include "encoding/Windows1252.h"
#include "platform/CloseRequests.h"
#include "platform/EstablishedConnections.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramFolder.h"
#include "platform/ProxyEnvironment.h"
#include "platform/QtTimer.h"
#include "platform/Sockets.h"
#include "platform/TopLevelWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <utility>

namespace suporte {

namespace {

// The browser's module is loaded this long after the window's first paint, when nothing has
// needed it sooner: late enough to leave the start alone, early enough that "Conectar" finds it.
constexpr int kBrowserLoadDelayMs = 300;
// The main window's caption (MainWindow.ui), also the mark by which a later start finds this one.
constexpr const char* kMainWindowCaption = "Zizevid Dadava - Velta Zadadozi";

// A failure that escapes an event handler is shown in the application's default error box, with
// the failure's own text, and the program goes on. Handlers report their own failures where they
// can (HandlerFailure.h); this is the last resort.
class SupportApplication final : public QApplication {
public:
    using QApplication::QApplication;
    void SetTitle(const std::string& title) { title_ = QStringFromWindows1252(title); }
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
        return false;
    }
    // The one error box: the program's title and the failure's own text.
    void ShowFailure(const std::exception& failure) {
        QMessageBox::critical(activeWindow(), title_, QString::fromLocal8Bit(failure.what()));
    }

private:
    QString title_;
};

} // namespace

int RunClient(int argc, char** argv, const ClientRunOptions& options) {
    // The program takes nothing on its command line; Qt would read -display, -title and the like
    // from it, so it only sees the program's own name.
    (void)argc;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    SupportApplication app(qtArgc, qtArgv);
    // A hidden window or a message box closed while hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::string caption = kMainWindowCaption;
    auto windows = MakeTopLevelWindows();
    std::string title;
    if (windows->Exists(caption)) {
        // The earlier instance ends through its close handler, which ends its connection first.
        windows->RequestClose(caption);
        title = caption;
    } else {
        title = caption + Windows1252FromUtf8(" & Rádios aqui");
    }

    auto launcher = MakeProcessLauncher();
    auto sockets = MakeSockets();
    auto connections = MakeEstablishedConnections(VncServerControl::kServerFile);
    app.SetTitle(title);
    SetHandlerFailureReporter([&app](const std::exception& failure) { app.ShowFailure(failure); });
    QtApplicationShell shell(title);

    ClientServices services;
    services.programFolder = ProgramFolder();
    services.serviceBaseUrl = fixed::kServiceBaseUrl;
    services.fallbackViewerAddress = std::string(fixed::kListenerHost) + ":" + std::to_string(fixed::kListenerPort);
    // Behind a proxy, the proxy answering is what "the Internet can be reached" means.
    const ProbeTarget probe =
        ProbeTargetFor(fixed::kServiceBaseUrl, ProxyEnvironment::FromProcess(), {fixed::kProbeHost, fixed::kProbePort});
    services.probeHost = probe.host;
    services.probePort = probe.port;
    services.launcher = launcher.get();
    services.windows = windows.get();
    services.sockets = sockets.get();
    services.connections = connections.get();
    services.shell = &shell;
    services.makeTimer = [](int intervalMs, bool enabled) {
        return std::make_unique<QtTimer>(intervalMs, enabled);
    };
    DeferredBrowser* browser = nullptr;
    services.makeBrowser = [&browser, module = services.programFolder + kBrowserModulePath] {
        auto made = std::make_unique<DeferredBrowser>([module] { return LoadBrowserModule(module); });
        browser = made.get();
        return made;
    };

    int result = 0;
    {
        SupportClient client(std::move(services));
        MainWindow& window = client.Window();
        shell.SetParentWindow(&window);
        QuitAfterFirstPaint firstPaint;
        if (options.exitAfterFirstPaint)
            window.installEventFilter(&firstPaint);
        AfterFirstPaint loadBrowser([browser] {
            if (browser != nullptr)
                browser->LoadAfter(kBrowserLoadDelayMs);
        });
        window.installEventFilter(&loadBrowser);
        window.show();
        // A later instance's close request ends this one even while it shows a message box.
        DeliverCloseRequestsWhileModal(window.windowHandle(), [&window] { window.close(); });
        result = QApplication::exec();
        window.hide();
        // A ticket closed just before the end must still reach the service.
        client.FinishPendingRequests();
    }
    return result;
}

} // namespace suporte
