#include "ViewerAddress.h"

#include "Trim.h"

namespace suporte {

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

// The text up to the next separator, which is consumed; the whole rest when there is none.
std::string_view NextPiece(std::string_view& text, char separator, bool& more) {
    const size_t at = text.find(separator);
    more = at != std::string_view::npos;
    const std::string_view piece = text.substr(0, at);
    text = more ? text.substr(at + 1) : std::string_view();
    return piece;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    for (const char c : label)
        if (!IsAlnum(c) && c != '-')
            return false;
    return true;
}

bool IsHostName(std::string_view host) {
    if (!host.empty() && host.back() == '.') // the fully qualified form
        host.remove_suffix(1);
    if (host.empty() || host.size() > 253)
        return false;
    bool more = true;
    while (more)
        if (!IsLabel(NextPiece(host, '.', more)))
            return false;
    return true;
}

// Four decimal numbers 0 to 255 without leading zeros, joined by dots.
bool IsDottedQuad(std::string_view text) {
    bool more = true;
    for (int part = 0; part < 4; ++part) {
        if (!more)
            return false;
        const std::string_view number = NextPiece(text, '.', more);
        if (number.empty() || number.size() > 3 || (number.size() > 1 && number.front() == '0'))
            return false;
        int value = 0;
        for (const char c : number) {
            if (!IsDigit(c))
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return false;
    }
    return !more;
}

// How many 16-bit groups a run of hex groups joined by single colons writes (an empty run writes
// none); a dotted IPv4 address in last place counts as two. Nothing when the run is malformed.
std::optional<int> GroupsIn(std::string_view run, bool mayEndInIpv4) {
    if (run.empty())
        return 0;
    int groups = 0;
    bool more = true;
    while (more) {
        const std::string_view group = NextPiece(run, ':', more);
        if (!more && mayEndInIpv4 && group.find('.') != std::string_view::npos)
            return IsDottedQuad(group) ? std::optional<int>(groups + 2) : std::nullopt;
        if (group.empty() || group.size() > 4)
            return std::nullopt;
        for (const char c : group)
            if (!IsHexDigit(c))
                return std::nullopt;
        ++groups;
    }
    return groups;
}

bool IsIpv6(std::string_view text) {
    const size_t gap = text.find("::");
    if (gap == std::string_view::npos)
        return GroupsIn(text, true) == 8;
    const std::string_view before = text.substr(0, gap);
    const std::string_view after = text.substr(gap + 2);
    const std::optional<int> head = GroupsIn(before, false);
    const std::optional<int> tail = GroupsIn(after, true);
    // The gap stands for at least one group; a second "::" leaves an empty group in `after`.
    return head && tail && *head + *tail <= 7;
}

// ":" port or "::" port.
std::optional<int> PortAfterSeparator(std::string_view text) {
    if (text.starts_with("::"))
        text.remove_prefix(2);
    else if (text.starts_with(':'))
        text.remove_prefix(1);
    else
        return std::nullopt;
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ViewerAddress> ParseViewerAddress(std::string_view text) {
    std::string_view host;
    std::string_view rest;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!IsIpv6(host))
            return std::nullopt;
    } else {
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        host = text.substr(0, colon);
        rest = text.substr(colon);
        if (!IsHostName(host))
            return std::nullopt;
    }
    const std::optional<int> port = PortAfterSeparator(rest);
    if (!port)
        return std::nullopt;
    return ViewerAddress{std::string(host), *port};
}

std::optional<std::string> AcceptViewerAddress(std::string_view address) {
    const std::string_view a = Trim(address);
    if (!ParseViewerAddress(a))
        return std::nullopt;
    return std::string(a);
}

} // namespace suporte
