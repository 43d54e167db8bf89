#include "platform/Sockets.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace suporte {

namespace {

// A TCP listener on 127.0.0.1 on a port of the system's choosing.
class Listener {
public:
    Listener() {
        handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(handle_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(handle_, 4) != 0 ||
            getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { Close(); }

    int Port() const { return port_; }
    void Close() {
        if (handle_ >= 0) {
            close(handle_);
            handle_ = -1;
        }
    }
    // The next connection, or -1 when none came within a few seconds.
    int Accept() {
        pollfd waiting{handle_, POLLIN, 0};
        if (poll(&waiting, 1, 5000) != 1) {
            return -1;
        }
        return accept4(handle_, nullptr, nullptr, SOCK_CLOEXEC);
    }

private:
    int handle_ = -1;
    int port_ = 0;
};

std::size_t OpenDescriptorCount() {
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

TEST(SocketsTest, HostNameIsTheKernelsNodeName) {
    std::string expected;
    std::getline(std::ifstream("/proc/sys/kernel/hostname"), expected);

    EXPECT_EQ(MakeSockets()->HostName(), expected);
}

TEST(SocketsTest, LooksUpNamesBothWays) {
    const auto sockets = MakeSockets();
    const Ipv4Address loopback{127, 0, 0, 1};

    EXPECT_EQ(sockets->LookupHost("localhost"), loopback);
    EXPECT_EQ(sockets->LookupHost("127.0.0.1"), loopback);
    EXPECT_EQ(sockets->LookupHost(""), std::nullopt);
    EXPECT_EQ(sockets->LookupAddress(loopback), "localhost");
}

TEST(SocketsTest, ConnectionReachesListenerCarriesNothingAndCloseEndsIt) {
    Listener listener;
    const auto sockets = MakeSockets();

    const int handle = sockets->OpenConnection("127.0.0.1", listener.Port());
    ASSERT_GE(handle, 0);
    const int accepted = listener.Accept();
    ASSERT_GE(accepted, 0) << "the listener saw no connection";
    sockets->CloseConnection(handle);

    // After the close the far end reads end-of-stream, and nothing came before it.
    pollfd readable{accepted, POLLIN, 0};
    ASSERT_EQ(poll(&readable, 1, 5000), 1);
    char byte = 0;
    EXPECT_EQ(recv(accepted, &byte, 1, 0), 0);
    close(accepted);
}

TEST(SocketsTest, ConnectionByNameReachesListener) {
    Listener listener;
    const auto sockets = MakeSockets();

    const int handle = sockets->OpenConnection("localhost", listener.Port());
    ASSERT_GE(handle, 0);
    const int accepted = listener.Accept();
    EXPECT_GE(accepted, 0);
    sockets->CloseConnection(handle);
    close(accepted);
}

TEST(SocketsTest, FailedConnectionsGiveMinusOneAndLeakNoDescriptor) {
    int refusedPort = 0;
    {
        Listener closedAgain;
        refusedPort = closedAgain.Port();
    }
    const auto sockets = MakeSockets();
    const std::size_t before = OpenDescriptorCount();

    EXPECT_EQ(sockets->OpenConnection("127.0.0.1", refusedPort), -1);
    EXPECT_EQ(sockets->OpenConnection("127.0.0.1", 0), -1);
    EXPECT_EQ(sockets->OpenConnection("127.0.0.1", 65536), -1);
    EXPECT_EQ(sockets->OpenConnection("", 80), -1);

    EXPECT_EQ(OpenDescriptorCount(), before);
}

} // namespace

} // namespace suporte
