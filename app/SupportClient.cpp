#include "SupportClient.h"

#include "platform/Browser.h"
#include "platform/Timer.h"

#include <chrono>

namespace suporte {

namespace {

constexpr int kMinuteMs = 60000;
// How long the program may wait on its way out for a request already sent.
constexpr int kExitWaitMs = 3000;

std::function<std::int64_t()> SteadyClockUnlessGiven(std::function<std::int64_t()> now) {
    if (now)
        return now;
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

} // namespace

SupportClient::SupportClient(ClientServices services)
    : services_(std::move(services)), watchdog_(services_.makeTimer(kMinuteMs, true)),
      fallback_(services_.makeTimer(kMinuteMs, false)), browser_(services_.makeBrowser()),
      probe_(*services_.sockets, services_.probeHost, services_.probePort),
      vnc_(services_.programFolder, *services_.launcher, *services_.windows), identity_(*services_.sockets),
      tickets_(services_.serviceBaseUrl),
      window_(WindowServices{.shell = services_.shell,
                             .serverRunning = [this] { return vnc_.IsVncRunning(); },
                             .notificationAreaAvailable = services_.notificationAreaAvailable}),
      controller_(ConnectionParts{
          .view = window_,
          .vnc = vnc_,
          .probe = probe_,
          .connections = *services_.connections,
          .identity = identity_,
          .browser = *browser_,
          .tickets = tickets_,
          .watchdog = *watchdog_,
          .fallback = *fallback_,
          .makeTimer = [this](int intervalMs) { return services_.makeTimer(intervalMs, false); },
          .now = SteadyClockUnlessGiven(services_.now),
          .fallbackViewerAddress = services_.fallbackViewerAddress,
      }) {
    watchdog_->SetHandler([this] { controller_.WatchdogTick(); });
    fallback_->SetHandler([this] { controller_.FallbackTick(); });
    browser_->SetDocumentCompleteHandler([this](const std::string& body) { controller_.DocumentComplete(body); });
    browser_->SetLoadFailedHandler([this](LoadFailure failure) { controller_.LoadFailed(failure); });
    QObject::connect(&window_, &MainWindow::ConnectClicked, &window_, [this] { controller_.Click(); });
    QObject::connect(&window_, &MainWindow::EndSessionClicked, &window_, [this] {
        // Only an open connection is ended; a click that arrives while it is already ending does
        // nothing, and never starts one.
        if (controller_.State() == ConnectionState::Connected)
            controller_.Click();
    });
    // The connection ends first; the controller ends the program once the server has gone.
    QObject::connect(&window_, &MainWindow::CloseRequested, &window_, [this] { controller_.Close(); });
}

SupportClient::~SupportClient() = default;

void SupportClient::FinishPendingRequests() {
    browser_->WaitForPendingRequests(kExitWaitMs);
}

} // namespace suporte
