#include "ConnectionController.h"

#include "ConnectionTexts.h"
#include "ConnectionView.h"
#include "InternetProbe.h"
#include "MachineIdentity.h"
#include "TicketAnswer.h"
#include "TicketExchange.h"
#include "Trim.h"
#include "ViewerAddress.h"
#include "VncServerControl.h"
#include "platform/EstablishedConnections.h"
#include "platform/ProcessLauncher.h"
#include "platform/Timer.h"

#include <algorithm>
#include <exception>

namespace suporte {

const char* ToString(ConnectionState state) {
    switch (state) {
    case ConnectionState::Idle:
        return "idle";
    case ConnectionState::Probing:
        return "probing";
    case ConnectionState::Connected:
        return "connected";
    case ConnectionState::Stopping:
        return "stopping";
    case ConnectionState::Closing:
        return "closing";
    }
    return "?";
}

ConnectionController::ConnectionController(ConnectionParts parts)
    : parts_(std::move(parts)), poll_(parts_.makeTimer(kPollMs)), viewerWatch_(parts_.makeTimer(kViewerWatchMs)) {
    poll_->SetHandler([this] { OnPoll(); });
    viewerWatch_->SetHandler([this] {
        LookForViewer();
        UpdatePolling();
    });
}

ConnectionController::~ConnectionController() = default;

// --- Triggers ------------------------------------------------------------------------------

void ConnectionController::Click() {
    switch (state_) {
    case ConnectionState::Idle:
        BeginConnect();
        break;
    case ConnectionState::Connected:
        Disconnect();
        break;
    case ConnectionState::Probing:  // an attempt is under way
    case ConnectionState::Stopping: // the server is on its way out
    case ConnectionState::Closing:
        break;
    }
    UpdatePolling();
}

void ConnectionController::WatchdogTick() {
    if (state_ == ConnectionState::Connected && !ServerStartPending() && !parts_.vnc.IsVncRunning())
        Disconnect();
    UpdatePolling();
}

void ConnectionController::FallbackTick() {
    parts_.fallback.SetEnabled(false);
    // Only while the status line still shows that no answer came; a failed secure connection is
    // no answer either.
    if (state_ == ConnectionState::Connected && (status_ == texts::kConnecting || status_ == texts::kSecureFailed))
        ConnectViewer(parts_.fallbackViewerAddress);
    UpdatePolling();
}

void ConnectionController::DocumentComplete(const std::string& bodyText) {
    if (currentPage_ == TicketKind::NewTicket)
        ticket_.answered = true;
    if (state_ == ConnectionState::Connected)
        HandleAnswer(bodyText);
    else
        HandleLateAnswer(bodyText);
    UpdatePolling();
}

void ConnectionController::LoadFailed(LoadFailure failure) {
    if (state_ == ConnectionState::Connected) {
        if (failure == LoadFailure::Insecure)
            SetStatus(texts::kSecureFailed);
        // A ticket that waits for a technician keeps being asked about.
        if (currentPage_ == TicketKind::Status && !ticket_.closed)
            ticket_.retryAt = Now() + kStatusRetryMs;
    }
    UpdatePolling();
}

void ConnectionController::Close() {
    switch (state_) {
    case ConnectionState::Closing:
        break;
    case ConnectionState::Probing:
        parts_.probe.Disconnect();
        [[fallthrough]];
    case ConnectionState::Idle:
        state_ = ConnectionState::Closing;
        closeDeadline_ = Now() + kCloseLimitMs;
        // A server that runs without a connection of ours (a start given up, one left by an
        // earlier run) goes with the window too.
        BeginStop();
        break;
    case ConnectionState::Connected:
        EndTicket();
        parts_.probe.Disconnect();
        state_ = ConnectionState::Closing;
        closeDeadline_ = Now() + kCloseLimitMs;
        BeginStop();
        break;
    case ConnectionState::Stopping:
        state_ = ConnectionState::Closing;
        closeDeadline_ = Now() + kCloseLimitMs;
        break;
    }
    FinishCloseIfDone();
    UpdatePolling();
}

bool ConnectionController::ServerRunning() {
    return parts_.vnc.IsVncRunning();
}

// --- Connecting ----------------------------------------------------------------------------

void ConnectionController::BeginConnect() {
    const ConnectionView& view = parts_.view;
    if (Trim(view.CompanyText()).empty() || Trim(view.RequesterText()).empty() || Trim(view.ProblemText()).empty()) {
        parts_.view.ShowMessage(texts::kFillAllFields);
        return;
    }
    state_ = ConnectionState::Probing;
    probeDeadline_ = Now() + kProbeLimitMs;
    parts_.probe.Start();
    PollProbe();
}

void ConnectionController::PollProbe() {
    const InternetProbe::Outcome outcome = parts_.probe.Poll();
    if (outcome == InternetProbe::Outcome::Connecting && Now() < probeDeadline_)
        return;
    if (outcome != InternetProbe::Outcome::Connected) {
        parts_.probe.Disconnect();
        state_ = ConnectionState::Idle;
        UpdatePolling();
        parts_.view.ShowMessage(texts::kNoInternet);
        return;
    }
    ContinueConnect();
}

void ConnectionController::ContinueConnect() {
    VncServerControl& vnc = parts_.vnc;
    try {
        if (!vnc.IsVncRunning()) {
            if (!vnc.ServerPresent()) {
                // Nothing to share the screen with: the program ends after telling why.
                parts_.probe.Disconnect();
                state_ = ConnectionState::Closing;
                UpdatePolling();
                if (vnc.InstallerPresent()) {
                    if (parts_.view.AskYesNo(texts::kReinstallCaption, texts::kReinstallQuestion))
                        vnc.ReinstallServer();
                    parts_.view.ShowMessage(texts::kSystemWillEnd);
                } else {
                    parts_.view.ShowMessage(texts::kIncompleteInstallation);
                }
                terminated_ = true;
                parts_.view.Terminate();
                return;
            }
            serverStart_ = vnc.StartServer();
            serverStartDeadline_ = Now() + kServerStartLimitMs;
        }
        state_ = ConnectionState::Connected;
        lookConnected_ = true;
        parts_.view.ShowConnectedLook();
        PostTicket();
    } catch (const std::exception&) {
        UpdatePolling();
        parts_.view.ShowMessage(texts::kCannotConnect);
    }
}

void ConnectionController::PostTicket() {
    ticket_ = {};
    currentPage_.reset();
    watchedViewers_.clear();
    // Both before the request starts: the fallback looks at this text. Every ticket gets its own
    // full minute, so the timer starts afresh.
    SetStatus(texts::kConnecting);
    parts_.fallback.SetEnabled(false);
    parts_.fallback.SetEnabled(true);
    const ConnectionView& view = parts_.view;
    const ServiceRequest request = parts_.tickets.NewTicket(
        {view.CompanyText(), view.RequesterText(), view.ProblemText(), parts_.identity.MachineName()});
    ticket_.posted = true;
    currentPage_ = TicketKind::NewTicket;
    parts_.browser.Navigate(request.url, request.postData, request.headerText);
}

// --- The ticket's answers ------------------------------------------------------------------

void ConnectionController::HandleAnswer(const std::string& body) {
    using A = AnswerStep::Action;
    const std::optional<TicketKind> page = currentPage_;
    for (const AnswerStep& step : ReadTicketAnswer(body)) {
        // Once an answer has ended the connection, the rest of it may only speak.
        const bool open = state_ == ConnectionState::Connected;
        switch (step.action) {
        case A::StoreTicketId:
            if (open && !ticket_.closed)
                ticket_.id = step.text;
            break;
        case A::SetStatus:
            SetStatus(step.text);
            break;
        case A::RequestStatus:
            if (open && !ticket_.closed)
                RequestByItself(TicketKind::Status);
            break;
        case A::RequestClose:
            if (open && !ticket_.closed)
                RequestByItself(TicketKind::Close);
            break;
        case A::ConnectViewer:
            if (open)
                ConnectViewer(step.text);
            break;
        case A::ToggleConnection:
            // The service may end a connection; it can never open one.
            if (open)
                Disconnect();
            break;
        case A::NavigateBlank:
            if (currentPage_ && *currentPage_ != TicketKind::Close) {
                parts_.browser.Navigate("about:blank", {}, {});
                currentPage_.reset();
            }
            break;
        }
    }
    // The close page is read once: a refresh of it would close the ticket again.
    if (page == TicketKind::Close && currentPage_ == TicketKind::Close) {
        parts_.browser.Stop();
        currentPage_.reset();
    }
}

// An answer for a connection that has ended starts nothing. The one thing it may still do is
// name the ticket that was posted just before the end, so that ticket gets closed too.
void ConnectionController::HandleLateAnswer(const std::string& body) {
    if (!ticket_.closeOnId || !ticket_.answered)
        return;
    ticket_.closeOnId = false;
    if (body.substr(0, 2) == "ID") {
        ticket_.id = body;
        SendClose();
    } else {
        parts_.browser.Stop();
        currentPage_.reset();
    }
    FinishCloseIfDone();
}

void ConnectionController::RequestByItself(TicketKind kind) {
    // One slot: a close asked for wins over a status request.
    if (ticket_.queued != TicketKind::Close)
        ticket_.queued = kind;
    PollRequests();
}

void ConnectionController::PollRequests() {
    if (ticket_.retryAt && Now() >= *ticket_.retryAt) {
        ticket_.retryAt.reset();
        if (!ticket_.closed && !ticket_.queued)
            ticket_.queued = TicketKind::Status;
    }
    if (!ticket_.queued)
        return;
    if (ticket_.lastAutoRequest && Now() - *ticket_.lastAutoRequest < kAutoRequestGapMs)
        return;
    const TicketKind kind = *ticket_.queued;
    ticket_.queued.reset();
    ticket_.lastAutoRequest = Now();
    if (kind == TicketKind::Close)
        SendClose();
    else
        Send(kind);
}

void ConnectionController::Send(TicketKind kind) {
    const ServiceRequest request =
        kind == TicketKind::Close ? parts_.tickets.Close(ticket_.id) : parts_.tickets.Status(ticket_.id);
    ticket_.retryAt.reset();
    currentPage_ = kind;
    parts_.browser.Navigate(request.url, request.postData, request.headerText);
}

void ConnectionController::SendClose() {
    ticket_.closed = true;
    ticket_.queued.reset();
    Send(TicketKind::Close);
    // While the connection is open the close page's answer is still read (it may end the
    // connection); otherwise nothing of it matters, and a refresh of it must not close again.
    if (state_ != ConnectionState::Connected) {
        parts_.browser.Stop();
        currentPage_.reset();
    }
}

// --- Ending --------------------------------------------------------------------------------

void ConnectionController::Disconnect() {
    EndTicket();
    parts_.probe.Disconnect();
    SetStatus(texts::kDisconnected);
    state_ = ConnectionState::Stopping;
    BeginStop();
}

void ConnectionController::EndTicket() {
    parts_.fallback.SetEnabled(false);
    ForgetViewer();
    ticket_.queued.reset();
    ticket_.retryAt.reset();
    const bool wasOpen = state_ == ConnectionState::Connected;
    state_ = ConnectionState::Stopping; // from here on, answers are late ones
    if (ticket_.posted && !ticket_.closed) {
        if (ticket_.id.empty() && !ticket_.answered) {
            ticket_.closeOnId = true; // the posting is still on its way
            return;
        }
        SendClose();
        return;
    }
    if (wasOpen) {
        parts_.browser.Stop();
        currentPage_.reset();
    }
}

void ConnectionController::BeginStop() {
    stopDeadline_ = Now() + kServerStopLimitMs;
    PollStop();
}

bool ConnectionController::ServerStartPending() {
    if (!serverStartDeadline_)
        return false;
    const std::optional<int> startExit = serverStart_ ? serverStart_->Code() : std::nullopt;
    if (Now() >= *serverStartDeadline_ || (startExit && *startExit != 0) || parts_.vnc.IsVncRunning()) {
        serverStartDeadline_.reset();
        serverStart_.reset();
        return false;
    }
    return true;
}

void ConnectionController::PollStop() {
    VncServerControl& vnc = parts_.vnc;
    const bool starting = ServerStartPending();
    bool running = vnc.IsVncRunning();
    // Once more when a stop ended and the server is still there, but not more than once a second.
    const bool stopDue = !serverStop_ || (serverStop_->Code() && Now() - lastStopAt_ >= kStopRetryMs);
    if (running && stopDue && vnc.ServerPresent()) {
        serverStop_ = vnc.StopServer();
        lastStopAt_ = Now();
        running = vnc.IsVncRunning();
    }
    if (!running && !starting) {
        FinishStop();
        return;
    }
    if (Now() < stopDeadline_)
        return;
    // The server would not go.
    serverStop_.reset();
    serverStartDeadline_.reset();
    if (state_ == ConnectionState::Closing) {
        FinishStop();
        return;
    }
    state_ = ConnectionState::Connected;
    UpdatePolling();
    parts_.view.ShowMessage(texts::kCannotStopServer);
}

void ConnectionController::FinishStop() {
    serverStop_.reset();
    watchedViewers_.clear();
    if (state_ == ConnectionState::Stopping)
        state_ = ConnectionState::Idle;
    if (lookConnected_) {
        lookConnected_ = false;
        parts_.view.ShowIdleLook();
    }
    FinishCloseIfDone();
}

void ConnectionController::FinishCloseIfDone() {
    if (state_ != ConnectionState::Closing || terminated_)
        return;
    const bool serverBusy = serverStop_ != nullptr || ServerStartPending() || parts_.vnc.IsVncRunning();
    const bool ticketBusy = ticket_.closeOnId;
    if ((serverBusy || ticketBusy) && Now() < closeDeadline_)
        return;
    terminated_ = true;
    parts_.view.Terminate();
}

// --- The viewer ----------------------------------------------------------------------------

void ConnectionController::ConnectViewer(const std::string& address) {
    const std::optional<std::string> accepted = AcceptViewerAddress(address);
    if (!accepted || !parts_.vnc.ServerPresent()) {
        SetStatus(texts::kViewerFailed);
        return;
    }
    viewerAddress_ = *accepted;
    viewerDeadline_ = Now() + kViewerLimitMs;
    PollViewer();
}

void ConnectionController::PollViewer() {
    if (viewerRun_) {
        const std::optional<int> exit = viewerRun_->Code();
        if (!exit && Now() < viewerDeadline_)
            return;
        viewerRun_.reset();
        // Connected only when the server took the request.
        SetStatus(exit == 0 ? texts::kViewerConnected : texts::kViewerFailed);
        if (exit == 0 && viewerRunEndpoint_)
            WatchViewer(*viewerRunEndpoint_);
        viewerRunEndpoint_.reset();
    }
    if (!viewerAddress_)
        return;
    // The server is given the request only once its window shows that it is ready.
    if (parts_.vnc.IsVncRunning()) {
        viewerRun_ = parts_.vnc.ConnectViewer(*viewerAddress_);
        viewerRunEndpoint_ = ParseViewerAddress(*viewerAddress_);
        viewerAddress_.reset();
        if (!viewerRun_)
            SetStatus(texts::kViewerFailed);
        else
            PollViewer();
        return;
    }
    if (ServerStartPending() && Now() < viewerDeadline_)
        return;
    viewerAddress_.reset();
    SetStatus(texts::kViewerFailed);
}

void ConnectionController::ForgetViewer() {
    viewerAddress_.reset();
    viewerRun_.reset();
    viewerRunEndpoint_.reset();
    // The connection is ending, whichever way: nobody is said to be looking any more. The viewers
    // are kept until the server has gone, in case it will not go and the connection stays open.
    HideIndicator();
}

void ConnectionController::WatchViewer(const ViewerAddress& viewer) {
    if (std::find(watchedViewers_.begin(), watchedViewers_.end(), viewer) == watchedViewers_.end())
        watchedViewers_.push_back(viewer);
    // At once, unless the once-a-second look is already under way.
    if (!viewerWatch_->Enabled())
        LookForViewer();
}

void ConnectionController::LookForViewer() {
    if (state_ != ConnectionState::Connected || watchedViewers_.empty())
        return;
    const bool present = std::any_of(watchedViewers_.begin(), watchedViewers_.end(), [this](const ViewerAddress& v) {
        return parts_.connections.Exists(v.host, v.port);
    });
    if (present && !indicatorShown_) {
        indicatorShown_ = true;
        parts_.view.ShowSessionIndicator();
    } else if (!present && indicatorShown_) {
        // The technician closed the viewer. The server and the ticket stay as they are: the
        // customer ends the connection as always. The server does not call again by itself.
        HideIndicator();
        watchedViewers_.clear();
        SetStatus(texts::kViewerLeft);
    }
}

void ConnectionController::HideIndicator() {
    if (!indicatorShown_)
        return;
    indicatorShown_ = false;
    parts_.view.HideSessionIndicator();
}

// --- Helpers -------------------------------------------------------------------------------

void ConnectionController::SetStatus(const std::string& text) {
    status_ = text;
    parts_.view.SetStatusText(text);
}

void ConnectionController::OnPoll() {
    switch (state_) {
    case ConnectionState::Probing:
        PollProbe();
        break;
    case ConnectionState::Connected:
        ServerStartPending(); // notices the server's window
        PollRequests();
        PollViewer();
        break;
    case ConnectionState::Stopping:
        PollStop();
        break;
    case ConnectionState::Closing:
        PollStop();
        FinishCloseIfDone();
        break;
    case ConnectionState::Idle:
        break;
    }
    UpdatePolling();
}

void ConnectionController::UpdatePolling() {
    bool needed = false;
    switch (state_) {
    case ConnectionState::Idle:
        break;
    case ConnectionState::Probing:
    case ConnectionState::Stopping:
        needed = true;
        break;
    case ConnectionState::Connected:
        needed = serverStartDeadline_ || viewerAddress_ || viewerRun_ || ticket_.queued || ticket_.retryAt;
        break;
    case ConnectionState::Closing:
        needed = !terminated_;
        break;
    }
    poll_->SetEnabled(needed);
    viewerWatch_->SetEnabled(state_ == ConnectionState::Connected && !watchedViewers_.empty());
}

} // namespace suporte
