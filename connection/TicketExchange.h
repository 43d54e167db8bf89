#pragma once

#include "TicketRequest.h"

#include <functional>
#include <string>

class Browser;
class ConnectionView;
class MachineIdentity;
class Timer;
class VncServerControl;

// The client's side of the ticket service: it builds the requests that go out through the
// hidden browser and acts on every answer the browser hands back.
class TicketExchange {
public:
    TicketExchange(std::string serviceBase, Browser& browser, ConnectionView& view, Timer& fallbackTimer,
                   MachineIdentity& identity, VncServerControl& vnc);

    // The click action of the connect control, run when the service ends the connection.
    void SetToggleConnection(std::function<void()> toggle) { toggle_ = std::move(toggle); }

    // Starts a request; the answer arrives later through DocumentComplete. A new ticket first
    // shows "Conectando..." and arms the fallback timer. Failures (the machine's name, say)
    // propagate to the caller.
    void NavigateTicket(TicketKind kind);

    // Bound to the browser: every completed document, with its body text.
    void DocumentComplete(const std::string& bodyText);

    const std::string& TicketId() const { return ticketId_; }

private:
    std::string serviceBase_;
    Browser& browser_;
    ConnectionView& view_;
    Timer& fallbackTimer_;
    MachineIdentity& identity_;
    VncServerControl& vnc_;
    std::function<void()> toggle_;
    std::string ticketId_;
};
