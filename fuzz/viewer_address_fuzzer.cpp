// The viewer-address check that guards the VNC server's command line: an accepted address can
// never read as an option or split into more arguments, checking it again changes nothing, and
// the untrimmed reading (the VNC server stand-in's) agrees with it.
#include "FuzzInput.h"
#include "connection/Trim.h"
#include "connection/ViewerAddress.h"

using namespace suporte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> accepted = AcceptViewerAddress(address);
    const std::optional<ViewerAddress> parsed = ParseViewerAddress(address);

    // The exact text is an address exactly when nothing had to be trimmed from an accepted one.
    FUZZ_CHECK(parsed.has_value() == (accepted && *accepted == address));

    // Blanks and control bytes around the address never change the verdict.
    const std::string padded = " \t\r\n" + std::string(address) + "\r\n\x01 ";
    FUZZ_CHECK(AcceptViewerAddress(padded) == accepted);
    if (!accepted)
        return 0;

    const std::string& a = *accepted;
    FUZZ_CHECK(!a.empty() && a.front() != '-' && a.front() != '/');
    for (const char ch : a) {
        const auto c = static_cast<unsigned char>(ch);
        FUZZ_CHECK(c > 32 && c < 127 && c != ',' && c != '"' && c != '\'' && c != '\\' && c != ';');
    }
    FUZZ_CHECK(a == Trim(address));
    FUZZ_CHECK(AcceptViewerAddress(a) == accepted);

    // It ends in a port from 1 to 65535.
    const size_t colon = a.rfind(':');
    FUZZ_CHECK(colon != std::string::npos && colon + 1 < a.size() && a.size() - colon - 1 <= 5);
    int port = 0;
    for (const char c : a.substr(colon + 1)) {
        FUZZ_CHECK(c >= '0' && c <= '9');
        port = port * 10 + (c - '0');
    }
    FUZZ_CHECK(port >= 1 && port <= 65535);

    // Its parts: the host as written (brackets taken off) and that port.
    const std::optional<ViewerAddress> parts = ParseViewerAddress(a);
    FUZZ_CHECK(parts && parts->port == port);
    const std::string host = a.front() == '[' ? "[" + parts->host + "]" : parts->host;
    FUZZ_CHECK(a.starts_with(host) && a[host.size()] == ':');
    return 0;
}
