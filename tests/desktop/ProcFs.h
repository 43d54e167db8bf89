#pragma once

// What /proc tells about the TCP ports processes listen on; their children are in
// support/ProcessTable.h.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace suporte {

struct ListeningSocket {
    unsigned long inode = 0;
    int port = 0;
};

// The sockets in LISTEN state of a /proc/net/tcp or /proc/net/tcp6 table.
std::vector<ListeningSocket> ListeningSocketsIn(std::string_view table);

// The local TCP ports (IPv4 and IPv6) on which process pid holds a listening socket.
std::vector<int> ListeningPortsOf(pid_t pid);

} // namespace suporte
