#include "ProcFs.h"

#include "platform/ProcNetTcp.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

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

std::vector<ChildProcess> ChildrenOf(pid_t pid) {
    std::vector<ChildProcess> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string stat = ReadFile(entry.path() / "stat");
        // "pid (comm) state ppid ...": comm may hold blanks and parentheses, so split at the last ')'.
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == pid)
            children.push_back(
                {static_cast<pid_t>(std::stol(stat.substr(0, open))), stat.substr(open + 1, close - open - 1)});
    }
    return children;
}

bool ProcessExists(pid_t pid) {
    struct stat status {};
    return pid > 0 && stat(("/proc/" + std::to_string(pid)).c_str(), &status) == 0;
}

} // namespace suporte
