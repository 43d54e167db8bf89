#pragma once

// What /proc tells about other processes: the TCP ports they listen on and their children.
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

// Processes whose parent is pid, with their command name.
struct ChildProcess {
    pid_t pid = 0;
    std::string name;
};
std::vector<ChildProcess> ChildrenOf(pid_t pid);

bool ProcessExists(pid_t pid);

} // namespace suporte
