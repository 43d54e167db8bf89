#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a technician's viewer listens, as the client hands it over: host ":" port, also
// host "::" port (the VNC way of saying "a port, not a display number") and [IPv6] ":" port.
struct ViewerAddress {
    std::string host; // a host name, IPv4 or IPv6 address, without brackets
    int port = 0;     // 1 to 65535
    bool operator==(const ViewerAddress&) const = default;
};

// Nothing unless the text is exactly one such address: a host of letters, digits, '.', '-' and '_'
// not starting with '-' or '.', or a bracketed IPv6 address; a decimal port from 1 to 65535.
// Anything else (blanks, commas, options, repeater strings) is refused rather than passed on.
std::optional<ViewerAddress> ParseViewerAddress(std::string_view text);

// The reverse-connection target in x11vnc's own notation. x11vnc reads a port below 20 as a
// display number (5500 + N) but a negative port as the port itself, so the port always goes out
// negated; an IPv6 address goes without brackets, since x11vnc splits at the last ':'.
std::string X11vncConnectTarget(const ViewerAddress& address);
