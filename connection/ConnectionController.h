#pragma once

#include <string>

class ConnectionView;
class InternetProbe;
class TicketExchange;
class Timer;
class VncServerControl;

// Connect and disconnect, and the two timers that watch a connection. The state is the caption
// of the connect label and nothing else: "Conectar" is idle, any other caption is connected.
class ConnectionController {
public:
    ConnectionController(ConnectionView& view, VncServerControl& vnc, InternetProbe& probe, TicketExchange& tickets,
                         Timer& fallbackTimer, std::string fallbackViewerAddress);

    static constexpr const char* kIdleCaption = "Conectar";
    static constexpr const char* kConnectedCaption = "Desconectar";

    // The click of the connect button, its label and its tray-menu item.
    void Click();
    // Every minute: a connected window whose server has gone back to idle.
    void WatchdogTick();
    // Once, a minute after a ticket was posted: no answer yet, so connect to the fixed listener.
    void FallbackTick();

    void ApplyIdleAppearance();
    void ApplyConnectedAppearance();

private:
    void ConnectPath();
    void DisconnectPath();

    ConnectionView& view_;
    VncServerControl& vnc_;
    InternetProbe& probe_;
    TicketExchange& tickets_;
    Timer& fallbackTimer_;
    std::string fallbackViewerAddress_;
};
