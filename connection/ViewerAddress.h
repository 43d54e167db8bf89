#pragma once

#include <optional>
#include <string>
#include <string_view>

// The technician's viewer address as the service sends it, checked before it reaches the VNC
// server's command line. Bytes of value 32 or less around it are dropped; what remains must be
// a host name, an IPv4 address or a bracketed IPv6 address, then ":port" or "::port", port 1 to
// 65535. Nothing else passes: no leading "-" or "/", no blanks, commas, quotes or control bytes,
// so the address can never turn into an option of the server.
std::optional<std::string> AcceptViewerAddress(std::string_view address);

// Where an address leads: the host (an IPv6 address without its brackets) and the port, the
// same for "host:port" and "host::port". Nothing for an address AcceptViewerAddress refuses.
struct ViewerEndpoint {
    std::string host;
    int port = 0;
    bool operator==(const ViewerEndpoint&) const = default;
};
std::optional<ViewerEndpoint> ViewerEndpointOf(std::string_view address);
