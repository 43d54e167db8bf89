#include "ProcFs.h"

#include "platform/ProcNetTcp.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace suporte {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<unsigned long> SocketInodesOf(pid_t pid) {
    std::set<unsigned long> inodes;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code linkError;
        const std::string target = fs::read_symlink(entry.path(), linkError).string();
        // "socket:[12345]"
        if (!linkError && target.starts_with("socket:[") && target.ends_with("]"))
            inodes.insert(std::stoul(target.substr(8, target.size() - 9)));
    }
    return inodes;
}

} // namespace

std::vector<ListeningSocket> ListeningSocketsIn(std::string_view table) {
    std::vector<ListeningSocket> sockets;
    for (const TcpSocketRow& row : ParseTcpTable(table))
        if (row.state == kTcpListen)
            sockets.push_back({row.inode, row.localPort});
    return sockets;
}

std::vector<int> ListeningPortsOf(pid_t pid) {
    const std::set<unsigned long> owned = SocketInodesOf(pid);
    std::vector<int> ports;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
        for (const ListeningSocket& socket : ListeningSocketsIn(ReadFile(table)))
            if (owned.contains(socket.inode))
                ports.push_back(socket.port);
    return ports;
}

} // namespace suporte
