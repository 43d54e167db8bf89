#pragma once

#include "MainWindow.h"
#include "connection/ConnectionController.h"
#include "connection/InternetProbe.h"
#include "connection/MachineIdentity.h"
#include "connection/TicketExchange.h"
#include "connection/VncServerControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace suporte {

class ApplicationShell;
class Browser;
class EstablishedConnections;
class ProcessLauncher;
class Sockets;
class Timer;
class TopLevelWindows;

// Everything the program needs from outside: its fixed values and the services of the operating
// system. The program passes the real ones; tests pass fakes and a manual clock.
struct ClientServices {
    std::string programFolder;
    std::string serviceBaseUrl;
    std::string fallbackViewerAddress;
    std::string probeHost;
    int probePort = 80;
    ProcessLauncher* launcher = nullptr;
    TopLevelWindows* windows = nullptr;
    Sockets* sockets = nullptr;
    EstablishedConnections* connections = nullptr;
    ApplicationShell* shell = nullptr;
    std::function<std::unique_ptr<Timer>(int intervalMs, bool enabled)> makeTimer;
    std::function<std::unique_ptr<Browser>()> makeBrowser;
    // A monotonic clock in milliseconds; the steady clock when not given.
    std::function<std::int64_t()> now;
    // Whether a notification area shows the tray icon at this moment; unset, Qt is asked.
    std::function<bool()> notificationAreaAvailable;
};

// The program put together: the window, and its non-visual parts around it (the watchdog and the
// fallback timer, the hidden browser, the Internet probe, the VNC server control, the machine's
// identity, the ticket exchange) with the controller that every trigger goes to.
class SupportClient {
public:
    explicit SupportClient(ClientServices services);
    ~SupportClient();
    SupportClient(const SupportClient&) = delete;
    SupportClient& operator=(const SupportClient&) = delete;

    MainWindow& Window() { return window_; }
    ConnectionController& Controller() { return controller_; }
    // Lets requests already started (closing a ticket) reach the service; bounded.
    void FinishPendingRequests();

private:
    ClientServices services_;
    std::unique_ptr<Timer> watchdog_; // Timer1: every minute
    std::unique_ptr<Timer> fallback_; // TimerDelay: once, a minute after a ticket was posted
    std::unique_ptr<Browser> browser_;
    InternetProbe probe_;
    VncServerControl vnc_;
    MachineIdentity identity_;
    const TicketExchange tickets_;
    MainWindow window_;
    ConnectionController controller_;
};

} // namespace suporte
