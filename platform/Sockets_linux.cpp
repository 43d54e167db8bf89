#include "Sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace suporte {

namespace {

constexpr std::size_t kHostNameBufferSize = 255;

sockaddr_in SocketAddress(const Ipv4Address& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&socketAddress.sin_addr, address.data(), address.size());
    return socketAddress;
}

// connect() interrupted by a signal goes on in the background; wait for its outcome rather than
// report a failure that has not happened.
bool Connect(int handle, const sockaddr_in& address) {
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return true;
    }
    if (errno != EINTR) {
        return false;
    }
    pollfd waiting{handle, POLLOUT, 0};
    while (poll(&waiting, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

void CloseHandle(int handle) {
    if (handle < 0) {
        return;
    }
    shutdown(handle, SHUT_WR);
    close(handle);
}

class PosixSockets final : public Sockets {
public:
    std::optional<std::string> HostName() override {
        char buffer[kHostNameBufferSize + 1] = {};
        if (gethostname(buffer, kHostNameBufferSize) != 0) {
            return std::nullopt;
        }
        // A name that fills the whole buffer comes without its terminating zero.
        buffer[kHostNameBufferSize] = '\0';
        return std::string(buffer);
    }

    std::optional<Ipv4Address> LookupHost(const std::string& name) override {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
            return std::nullopt;
        }
        Ipv4Address address{};
        const auto* first = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        std::memcpy(address.data(), &first->sin_addr, address.size());
        freeaddrinfo(found);
        return address;
    }

    std::optional<std::string> LookupAddress(const Ipv4Address& address) override {
        const sockaddr_in socketAddress = SocketAddress(address, 0);
        char name[NI_MAXHOST] = {};
        // NI_NAMEREQD: an address without a name is a failed lookup, not its own dotted text.
        if (getnameinfo(reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress, name, sizeof name,
                        nullptr, 0, NI_NAMEREQD) != 0) {
            return std::nullopt;
        }
        return std::string(name);
    }

    int OpenConnection(const std::string& host, int port) override {
        if (port < 1 || port > 65535) {
            return -1;
        }
        const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (handle < 0) {
            return -1;
        }
        const sockaddr_in anyLocal = SocketAddress(Ipv4Address{0, 0, 0, 0}, 0);
        const std::optional<Ipv4Address> address = LookupHost(host);
        if (bind(handle, reinterpret_cast<const sockaddr*>(&anyLocal), sizeof anyLocal) != 0 || !address ||
            !Connect(handle, SocketAddress(*address, port))) {
            close(handle);
            return -1;
        }
        return handle;
    }

    std::shared_ptr<PendingConnection> StartConnection(const std::string& host, int port) override {
        auto pending = std::make_shared<PendingConnection>();
        try {
            // The thread keeps only the pending connection: it may outlive this object when
            // the system's own connect time-out is longer than the program's life.
            std::thread([pending, host, port] {
                PosixSockets sockets;
                const int handle = sockets.OpenConnection(host, port);
                if (!pending->Finish(handle)) {
                    CloseHandle(handle);
                }
            }).detach();
        } catch (const std::system_error&) {
            pending->Finish(-1);
        }
        return pending;
    }

    void CloseConnection(int handle) override { CloseHandle(handle); }
};

} // namespace

std::unique_ptr<Sockets> MakeSockets() {
    return std::make_unique<PosixSockets>();
}

} // namespace suporte
