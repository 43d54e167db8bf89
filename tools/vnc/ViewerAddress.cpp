#include "ViewerAddress.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsHostNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
}

bool IsIpv6Character(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
}

bool IsHostName(std::string_view host) {
    return !host.empty() && host.front() != '-' && host.front() != '.' &&
           std::all_of(host.begin(), host.end(), IsHostNameCharacter);
}

bool IsIpv6Address(std::string_view host) {
    return host.find(':') != std::string_view::npos && std::all_of(host.begin(), host.end(), IsIpv6Character);
}

// ":" port or "::" port.
std::optional<int> ParsePortPart(std::string_view text) {
    if (text.starts_with("::")) {
        text.remove_prefix(2);
    } else if (text.starts_with(":")) {
        text.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return std::nullopt;
    }
    const int port = std::stoi(std::string(text));
    if (port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

} // namespace

std::optional<ViewerAddress> ParseViewerAddress(std::string_view text) {
    std::string_view host;
    std::string_view rest;
    if (text.starts_with("[")) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!IsIpv6Address(host)) {
            return std::nullopt;
        }
    } else {
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(0, colon);
        rest = text.substr(colon);
        if (!IsHostName(host)) {
            return std::nullopt;
        }
    }
    const std::optional<int> port = ParsePortPart(rest);
    if (!port) {
        return std::nullopt;
    }
    return ViewerAddress{std::string(host), *port};
}

std::string X11vncConnectTarget(const ViewerAddress& address) {
    return address.host + ":-" + std::to_string(address.port);
}
