#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace suporte {

// Where a technician's viewer listens. The one grammar of such an address, for the client that
// checks it before it reaches the VNC server's command line and for the VNC server stand-in that
// reads it there:
//
//   address = host ":" port | host "::" port       ("::" says: a port, not a display number)
//   host    = name | "[" IPv6 "]"
//   name    = labels joined by single dots, one trailing dot allowed; a label is 1 to 63 letters,
//             digits and hyphens, neither starting nor ending with a hyphen; 253 bytes at most
//             without the trailing dot. Dotted IPv4 addresses are names of this form.
//   IPv6    = eight groups of 1 to 4 hex digits joined by ":", of which one run of groups may be
//             left out as "::" (at most seven groups written then); the last two groups may be
//             written as a dotted IPv4 address of four decimal numbers 0 to 255 without leading
//             zeros, as in ::ffff:1.2.3.4. No zone index.
//   port    = 1 to 5 decimal digits, value 1 to 65535
//
// Nothing else passes: no leading "-" or "/", no blanks, commas, quotes, control bytes or bytes
// from 128, so an address can never turn into an option of the server or into more arguments.
struct ViewerAddress {
    std::string host; // as written, without the brackets of an IPv6 address
    int port = 0;
    bool operator==(const ViewerAddress&) const = default;
};

// The text exactly as given, nothing trimmed.
std::optional<ViewerAddress> ParseViewerAddress(std::string_view text);

// The address as the service sends it: bytes of value 32 or less around it are dropped, and the
// rest, if it is an address, is what goes to the VNC server.
std::optional<std::string> AcceptViewerAddress(std::string_view address);

} // namespace suporte
