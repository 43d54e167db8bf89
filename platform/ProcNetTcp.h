#pragma once

// The kernel's tables of TCP sockets, /proc/net/tcp and /proc/net/tcp6, read as rows. One reader
// for every part of the program (and its tests) that asks the kernel about sockets.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace suporte {

// An IPv6 address, network order. IPv4 addresses are kept IPv4-mapped (::ffff:a.b.c.d), which is
// how the IPv6 table shows IPv4 peers of dual-stack sockets, so one comparison serves both tables.
using IpAddress = std::array<std::uint8_t, 16>;

IpAddress Ipv4Mapped(const std::array<std::uint8_t, 4>& address);

// The kernel's TCP states, as the tables print them.
enum TcpState : int {
    kTcpEstablished = 0x01,
    kTcpListen = 0x0A,
};

struct TcpSocketRow {
    IpAddress localAddress{};
    int localPort = 0;
    IpAddress remoteAddress{};
    int remotePort = 0;
    int state = 0;
    unsigned long inode = 0; // the socket's inode, as /proc/<pid>/fd links name it: "socket:[inode]"

    bool operator==(const TcpSocketRow&) const = default;
};

// The rows of one table as the kernel prints it: a line of column titles, then one socket per
// line ("sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout
// inode ..."). The kernel prints each 32-bit word of an address as this machine's integer in hex,
// so the table is read in this machine's byte order: it is meant for the machine that wrote it.
// Lines that do not read as a row are skipped.
std::vector<TcpSocketRow> ParseTcpTable(std::string_view table);

} // namespace suporte
