#include "ViewerAddress.h"

#include "Trim.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsPort(std::string_view text) {
    if (text.empty() || text.size() > 5)
        return false;
    unsigned value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

// Labels of letters, digits and inner hyphens, joined by dots; dotted IPv4 addresses pass too.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253)
        return false;
    size_t start = 0;
    while (start <= host.size()) {
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (const char c : label)
            if (!IsAlnum(c) && c != '-')
                return false;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return true;
}

bool IsIpv6(std::string_view text) {
    if (text.size() < 2 || text.size() > 45 || text.find("::") != text.rfind("::"))
        return false;
    int groups = 0;
    size_t run = 0;
    for (const char c : text) {
        if (c == ':') {
            run = 0;
            continue;
        }
        if (c == '.') // an embedded IPv4 tail, as in ::ffff:127.0.0.1
            continue;
        if (!IsHexDigit(c) || ++run > 4)
            return false;
        if (run == 1)
            ++groups;
    }
    return groups >= 1 && text.find(':') != std::string_view::npos;
}

// The host (IPv6 addresses in their brackets) and the port of an acceptable address.
struct AddressParts {
    std::string_view address; // trimmed
    std::string_view host;
    std::string_view port;
};

std::optional<AddressParts> SplitAddress(std::string_view address) {
    const std::string_view a = Trim(address);
    std::string_view host;
    std::string_view port;
    if (!a.empty() && a.front() == '[') {
        const size_t close = a.find(']');
        if (close == std::string_view::npos || !IsIpv6(a.substr(1, close - 1)))
            return std::nullopt;
        host = a.substr(0, close + 1);
        std::string_view tail = a.substr(close + 1);
        if (tail.substr(0, 2) == "::")
            port = tail.substr(2);
        else if (tail.substr(0, 1) == ":")
            port = tail.substr(1);
        else
            return std::nullopt;
    } else {
        const size_t colon = a.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        host = a.substr(0, colon);
        const std::string_view tail = a.substr(colon);
        port = tail.substr(0, 2) == "::" ? tail.substr(2) : tail.substr(1);
        if (!IsHostName(host))
            return std::nullopt;
    }
    if (!IsPort(port))
        return std::nullopt;
    return AddressParts{a, host, port};
}

} // namespace

std::optional<std::string> AcceptViewerAddress(std::string_view address) {
    const std::optional<AddressParts> parts = SplitAddress(address);
    if (!parts)
        return std::nullopt;
    return std::string(parts->address);
}

std::optional<ViewerEndpoint> ViewerEndpointOf(std::string_view address) {
    const std::optional<AddressParts> parts = SplitAddress(address);
    if (!parts)
        return std::nullopt;
    std::string_view host = parts->host;
    if (host.front() == '[')
        host = host.substr(1, host.size() - 2);
    int port = 0;
    for (const char c : parts->port)
        port = port * 10 + (c - '0');
    return ViewerEndpoint{std::string(host), port};
}
