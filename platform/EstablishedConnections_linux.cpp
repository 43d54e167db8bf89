#include "EstablishedConnections.h"

#include "ProcNetTcp.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace suporte {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ReadLink(const std::string& path) {
    char target[4096];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target)
        return std::nullopt;
    return std::string(target, static_cast<size_t>(length));
}

std::optional<IpAddress> NumericAddress(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        std::array<std::uint8_t, 4> bytes{};
        std::memcpy(bytes.data(), &v4, bytes.size());
        return Ipv4Mapped(bytes);
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        IpAddress bytes{};
        std::memcpy(bytes.data(), &v6, bytes.size());
        return bytes;
    }
    return std::nullopt;
}

std::vector<IpAddress> LookUp(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<IpAddress> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            std::array<std::uint8_t, 4> bytes{};
            std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, bytes.size());
            addresses.push_back(Ipv4Mapped(bytes));
        } else if (a->ai_family == AF_INET6) {
            IpAddress bytes{};
            std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr, bytes.size());
            addresses.push_back(bytes);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

// A name lookup on a thread of its own, so that a slow resolver never holds up the window.
struct Lookup {
    std::mutex mutex;
    bool done = false;
    std::vector<IpAddress> addresses;
};

struct Process {
    pid_t pid = 0;
    pid_t parent = 0;
    std::string program; // the file name of its executable; empty when we may not look
};

std::vector<Process> Processes() {
    std::vector<Process> processes;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return processes;
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        const std::string folder = "/proc/" + std::string(entry->d_name);
        // "pid (comm) state ppid ...": comm may hold blanks and parentheses.
        const std::string stat = ReadFile(folder + "/stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        long parent = 0;
        if (!(rest >> state >> parent))
            continue;
        std::string program = ReadLink(folder + "/exe").value_or("");
        if (program.ends_with(" (deleted)"))
            program.resize(program.size() - 10);
        program = program.substr(program.rfind('/') + 1);
        processes.push_back({static_cast<pid_t>(pid), static_cast<pid_t>(parent), program});
    }
    closedir(proc);
    return processes;
}

bool HoldsSocket(pid_t pid, const std::string& link) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* fds = opendir(folder.c_str());
    if (fds == nullptr)
        return false;
    bool holds = false;
    while (const dirent* entry = readdir(fds)) {
        if (entry->d_name[0] == '.')
            continue;
        if (ReadLink(folder + "/" + entry->d_name) == link) {
            holds = true;
            break;
        }
    }
    closedir(fds);
    return holds;
}

class ProcEstablishedConnections final : public EstablishedConnections {
public:
    explicit ProcEstablishedConnections(std::string serverProgram) : serverProgram_(std::move(serverProgram)) {}

    bool Exists(const std::string& host, int port) override {
        const std::optional<std::vector<IpAddress>> addresses = AddressesOf(host);
        if (!addresses)
            return false;
        std::map<unsigned long, bool> verdicts;
        bool found = false;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            for (const TcpSocketRow& row : ParseTcpTable(ReadFile(table))) {
                if (row.state != kTcpEstablished || row.remotePort != port ||
                    std::find(addresses->begin(), addresses->end(), row.remoteAddress) == addresses->end())
                    continue;
                const auto known = verdicts_.find(row.inode);
                const bool servers = known != verdicts_.end() ? known->second : !HeldByAnotherProgram(row.inode);
                verdicts[row.inode] = servers;
                found = found || servers;
            }
        }
        // Only sockets that still exist keep their verdict: a later socket may get a freed inode.
        verdicts_ = std::move(verdicts);
        return found;
    }

private:
    std::optional<std::vector<IpAddress>> AddressesOf(const std::string& host) {
        if (const std::optional<IpAddress> numeric = NumericAddress(host))
            return std::vector<IpAddress>{*numeric};
        if (!lookup_ || lookupHost_ != host) {
            lookupHost_ = host;
            lookup_ = std::make_shared<Lookup>();
            try {
                // The thread keeps only the lookup: it may outlive this object.
                std::thread([lookup = lookup_, host] {
                    std::vector<IpAddress> addresses = LookUp(host);
                    const std::lock_guard lock(lookup->mutex);
                    lookup->addresses = std::move(addresses);
                    lookup->done = true;
                }).detach();
            } catch (const std::system_error&) {
                const std::lock_guard lock(lookup_->mutex);
                lookup_->done = true;
            }
        }
        const std::lock_guard lock(lookup_->mutex);
        if (!lookup_->done)
            return std::nullopt;
        return lookup_->addresses;
    }

    // Walks the process table once per new socket, not on every call: the server's processes
    // first, then everyone else's we may look into.
    bool HeldByAnotherProgram(unsigned long inode) const {
        const std::vector<Process> processes = Processes();
        std::set<pid_t> server;
        for (const Process& p : processes)
            if (p.program == serverProgram_)
                server.insert(p.pid);
        for (bool grew = !server.empty(); grew;) {
            grew = false;
            for (const Process& p : processes)
                if (server.contains(p.parent) && server.insert(p.pid).second)
                    grew = true;
        }
        const std::string link = "socket:[" + std::to_string(inode) + "]";
        for (const pid_t pid : server)
            if (HoldsSocket(pid, link))
                return false;
        for (const Process& p : processes)
            if (!server.contains(p.pid) && HoldsSocket(p.pid, link))
                return true;
        return false;
    }

    std::string serverProgram_;
    std::map<unsigned long, bool> verdicts_; // inode: held by the server (or by nobody we can see)
    std::string lookupHost_;
    std::shared_ptr<Lookup> lookup_;
};

} // namespace

std::unique_ptr<EstablishedConnections> MakeEstablishedConnections(std::string serverProgram) {
    return std::make_unique<ProcEstablishedConnections>(std::move(serverProgram));
}

} // namespace suporte
