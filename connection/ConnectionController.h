#pragma once

#include "TicketRequest.h"
#include "ViewerAddress.h"
#include "platform/Browser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace suporte {

class ConnectionView;
class EstablishedConnections;
class InternetProbe;
class MachineIdentity;
class ProcessExit;
class TicketExchange;
class Timer;
class VncServerControl;

// Where the support connection stands. The customer decides when the screen is shared: only a
// click starts a connection, and nothing the help desk answers can start one again.
enum class ConnectionState {
    Idle,      // "Conectar": nothing open
    Probing,   // the Internet probe is connecting; the window still reads "Conectar"
    Connected, // "Desconectar": the server runs (or is starting), the ticket is posted and followed
    Stopping,  // the connection was ended; waiting for the server to go before reading "Conectar"
    Closing,   // the window is closing: ending whatever runs, then the program
};
const char* ToString(ConnectionState state);

// Everything the controller drives. Its own waits (the probe, the server's start and stop, the
// pacing of the requests it makes by itself) run on one short timer made with makeTimer, which
// runs only while something is awaited; a second one, once a second, looks for the viewer's
// connection while the server may hold one. now() is a monotonic clock in milliseconds.
struct ConnectionParts {
    ConnectionView& view;
    VncServerControl& vnc;
    InternetProbe& probe;
    EstablishedConnections& connections; // the server's connection to the technician's viewer
    MachineIdentity& identity;
    Browser& browser;
    const TicketExchange& tickets;
    Timer& watchdog; // every minute
    Timer& fallback; // once, a minute after a ticket is posted
    std::function<std::unique_ptr<Timer>(int intervalMs)> makeTimer;
    std::function<std::int64_t()> now;
    std::string fallbackViewerAddress;
};

// The one place where every trigger of the support connection arrives: the clicks, the two
// timers, every answer and failed load of the service, and the window being closed.
//
// | state     | click        | answer of the service            | watchdog: server gone | close        |
// |-----------|--------------|----------------------------------|-----------------------|--------------|
// | Idle      | probe        | only closes a ticket left behind | -                     | stop, exit   |
// | Probing   | -            | -                                | -                     | give up, exit|
// | Connected | disconnect   | read (ID, ERRO, 1, 2, status)    | disconnect            | end, exit    |
// | Stopping  | -            | only closes a ticket left behind | -                     | go on, exit  |
// | Closing   | -            | only closes a ticket left behind | -                     | -            |
//
// Once the server has taken a connect request ("Conectado!"), and for as long as the connection
// stays open, the controller looks once a second for the server's connection to that viewer:
//
// | viewer's connection | indicator | then                                                        |
// |---------------------|-----------|-------------------------------------------------------------|
// | appears             | shown     | looked for on                                               |
// | goes                | hidden    | "Técnico desconectado."; server, ticket stay; looking stops |
// | connection ends     | hidden    | by any way out; nothing is looked for while not connected   |
class ConnectionController {
public:
    explicit ConnectionController(ConnectionParts parts);
    ~ConnectionController();

    static constexpr int kPollMs = 10;          // short, so a click never waits on it: a loopback probe ends at once
    static constexpr int kProbeLimitMs = 10000; // the probe gives up after this
    static constexpr int kServerStartLimitMs = 10000; // a started server shows its window within this
    static constexpr int kServerStopLimitMs = 10000;  // a stopped one takes it away within this
    static constexpr int kViewerLimitMs = 20000;      // the server takes a connect request within this
    static constexpr int kStopRetryMs = 1000;         // a server still there after a stop is stopped again
    static constexpr int kCloseLimitMs = 12000;       // the longest the program waits on its way out
    static constexpr int kAutoRequestGapMs = 1000;    // requests the client makes by itself, per ticket
    static constexpr int kStatusRetryMs = 3000;       // a failed status load is tried again after this
    static constexpr int kViewerWatchMs = 1000;       // the viewer's connection is looked for this often

    ConnectionState State() const { return state_; }
    // The ticket of the connection open now or last: the whole "ID..." answer that named it.
    const std::string& TicketId() const { return ticket_.id; }

    // The click of the connect button, its caption and its tray-menu item.
    void Click();
    // Every minute: a connection whose server has gone is ended.
    void WatchdogTick();
    // Once, a minute after a ticket was posted: no answer yet, so connect to the fixed listener.
    void FallbackTick();
    // Every completed document of the hidden browser, and every failed load (its empty document
    // follows).
    void DocumentComplete(const std::string& bodyText);
    void LoadFailed(LoadFailure failure);
    // The window is being closed, whoever asked: the connection ends, a running server is
    // stopped, and then the program ends.
    void Close();
    // Whether the VNC server's window is on the desktop now.
    bool ServerRunning();

private:
    struct Ticket {
        bool posted = false;
        bool answered = false;  // the posting's load has ended
        bool closed = false;    // the close request went out
        bool closeOnId = false; // ended before its id came: close it when the id arrives
        std::string id;
        std::optional<TicketKind> queued; // a request of the client's own, waiting for its turn
        std::optional<std::int64_t> lastAutoRequest;
        std::optional<std::int64_t> retryAt;
    };

    void BeginConnect();
    void PollProbe();
    void ContinueConnect();
    void PostTicket();
    void Disconnect();
    void EndTicket();
    void SendClose();
    void Send(TicketKind kind);
    void RequestByItself(TicketKind kind);
    void PollRequests();
    void HandleAnswer(const std::string& body);
    void HandleLateAnswer(const std::string& body);

    void ConnectViewer(const std::string& address);
    void PollViewer();
    void ForgetViewer();
    void WatchViewer(const ViewerAddress& viewer);
    void LookForViewer();
    void HideIndicator();

    void BeginStop();
    void PollStop();
    void FinishStop();
    bool ServerStartPending();
    void FinishCloseIfDone();

    void SetStatus(const std::string& text);
    void OnPoll();
    void UpdatePolling();
    std::int64_t Now() const { return parts_.now(); }

    ConnectionParts parts_;
    std::unique_ptr<Timer> poll_;
    std::unique_ptr<Timer> viewerWatch_;
    ConnectionState state_ = ConnectionState::Idle;
    std::string status_;
    Ticket ticket_;
    std::optional<TicketKind> currentPage_;

    std::int64_t probeDeadline_ = 0;
    std::shared_ptr<const ProcessExit> serverStart_;
    std::optional<std::int64_t> serverStartDeadline_;
    std::shared_ptr<const ProcessExit> serverStop_;
    std::int64_t stopDeadline_ = 0;
    std::int64_t lastStopAt_ = 0;
    std::optional<std::string> viewerAddress_;
    std::shared_ptr<const ProcessExit> viewerRun_;
    std::optional<ViewerAddress> viewerRunEndpoint_; // where the request being run leads
    std::vector<ViewerAddress> watchedViewers_;      // viewers the server took requests for, this connection
    bool indicatorShown_ = false;
    std::int64_t viewerDeadline_ = 0;
    std::int64_t closeDeadline_ = 0;
    bool lookConnected_ = false; // the window reads "Desconectar"
    bool terminated_ = false;
};

} // namespace suporte
