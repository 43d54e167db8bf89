#include "ProcNetTcp.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

namespace suporte {

namespace {

// The next blank-separated field of line, taken off its front; empty at the end.
std::string_view NextField(std::string_view& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const size_t end = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

template <typename Number> std::optional<Number> ParseNumber(std::string_view text, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "0100007F:157C" (IPv4) or 32 hex digits, a colon and the port (IPv6).
bool ParseEndpoint(std::string_view text, IpAddress& address, int& port) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view hex = text.substr(0, colon);
    const std::string_view portHex = text.substr(colon + 1);
    if ((hex.size() != 8 && hex.size() != 32) || portHex.size() > 4)
        return false;
    const std::optional<int> portValue = ParseNumber<int>(portHex, 16);
    if (!portValue)
        return false;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t word = 0; word < hex.size() / 8; ++word) {
        const std::optional<std::uint32_t> value = ParseNumber<std::uint32_t>(hex.substr(word * 8, 8), 16);
        if (!value)
            return false;
        std::memcpy(bytes.data() + word * 4, &*value, 4); // the word as it lay in the kernel's memory
    }
    address = hex.size() == 8 ? Ipv4Mapped({bytes[0], bytes[1], bytes[2], bytes[3]}) : bytes;
    port = *portValue;
    return true;
}

std::optional<TcpSocketRow> ParseRow(std::string_view line) {
    TcpSocketRow row;
    const std::string_view slot = NextField(line);
    if (slot.empty() || slot.back() != ':')
        return std::nullopt;
    if (!ParseEndpoint(NextField(line), row.localAddress, row.localPort) ||
        !ParseEndpoint(NextField(line), row.remoteAddress, row.remotePort))
        return std::nullopt;
    const std::string_view state = NextField(line);
    const std::optional<int> stateValue = state.size() == 2 ? ParseNumber<int>(state, 16) : std::nullopt;
    if (!stateValue)
        return std::nullopt;
    row.state = *stateValue;
    for (int skipped = 0; skipped < 5; ++skipped) // queues, timer, retransmits, uid, timeout
        if (NextField(line).empty())
            return std::nullopt;
    const std::optional<unsigned long> inode = ParseNumber<unsigned long>(NextField(line), 10);
    if (!inode)
        return std::nullopt;
    row.inode = *inode;
    return row;
}

} // namespace

IpAddress Ipv4Mapped(const std::array<std::uint8_t, 4>& address) {
    return {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, address[0], address[1], address[2], address[3]};
}

std::vector<TcpSocketRow> ParseTcpTable(std::string_view table) {
    std::vector<TcpSocketRow> rows;
    bool titles = true;
    while (!table.empty()) {
        const size_t end = std::min(table.find('\n'), table.size());
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(std::min(end + 1, table.size()));
        if (std::exchange(titles, false))
            continue;
        if (const std::optional<TcpSocketRow> row = ParseRow(line))
            rows.push_back(*row);
    }
    return rows;
}

} // namespace suporte
