// The machine's identity and the Internet probe over the system's real sockets, on loopback.
#include "connection/InternetProbe.h"
#include "connection/MachineIdentity.h"
#include "encoding/Windows1252.h"
#include "fakes/FakeSockets.h"
#include "platform/Sockets.h"
#include "support/WaitUntil.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

namespace suporte {

namespace {

// A TCP listener on 127.0.0.1; closing it leaves a port that refuses connections.
class Listener {
public:
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 64);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { Close(); }
    int Port() const { return port_; }
    void Close() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The probe connects on a thread of its own; its outcome is there within a few seconds on loopback.
InternetProbe::Outcome Settle(InternetProbe& probe) {
    InternetProbe::Outcome outcome = InternetProbe::Outcome::Connecting;
    WaitUntil([&] { return (outcome = probe.Poll()) != InternetProbe::Outcome::Connecting; });
    return outcome;
}

TEST(InternetProbe, OpensAndClosesARealConnection) {
    auto sockets = MakeSockets();
    Listener listener;
    InternetProbe probe(*sockets, "127.0.0.1", listener.Port());
    EXPECT_FALSE(probe.Connected());
    probe.Start();
    ASSERT_EQ(Settle(probe), InternetProbe::Outcome::Connected);
    EXPECT_TRUE(probe.Connected());
    probe.Disconnect();
    EXPECT_FALSE(probe.Connected());
    EXPECT_EQ(probe.Poll(), InternetProbe::Outcome::Failed);
}

TEST(InternetProbe, ARefusedPortOrAnUnknownHostIsAFailure) {
    auto sockets = MakeSockets();
    Listener listener;
    const int port = listener.Port();
    listener.Close();
    InternetProbe refused(*sockets, "127.0.0.1", port);
    refused.Start();
    EXPECT_EQ(Settle(refused), InternetProbe::Outcome::Failed);
    EXPECT_FALSE(refused.Connected());
    InternetProbe unknown(*sockets, "host.invalid", 80);
    unknown.Start();
    EXPECT_EQ(Settle(unknown), InternetProbe::Outcome::Failed);
}

int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(InternetProbe, AnAttemptGivenUpLeavesNoConnectionBehind) {
    auto sockets = MakeSockets();
    Listener listener;
    const int before = OpenDescriptors();
    for (int i = 0; i < 20; ++i) {
        InternetProbe probe(*sockets, "127.0.0.1", listener.Port());
        probe.Start();
        probe.Disconnect(); // wherever the attempt stands
        EXPECT_FALSE(probe.Connected());
    }
    // Every connection made after its give-up is closed by the connecting side.
    WaitUntil([&] { return OpenDescriptors() <= before; });
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(MachineIdentity, NamesThisComputerByItsOwnAddress) {
    auto sockets = MakeSockets();
    MachineIdentity identity(*sockets);
    EXPECT_FALSE(identity.MachineName().empty());
}

TEST(MachineIdentity, IsTheNameOfTheAddressThatTheComputersOwnNameResolvesTo) {
    FakeSockets sockets;
    sockets.names[{192, 168, 0, 11}] = "other.rede";
    EXPECT_EQ(MachineIdentity(sockets).MachineName(), "pc01.rede");
}

TEST(MachineIdentity, AFailingReverseLookupGivesTheInvalidHostText) {
    FakeSockets sockets;
    sockets.names.clear();
    MachineIdentity identity(sockets);
    EXPECT_EQ(identity.MachineName(), Windows1252FromUtf8("Host inválido ou não encontrado"));
}

TEST(MachineIdentity, AFailingForwardLookupFails) {
    FakeSockets sockets;
    sockets.hosts.clear();
    MachineIdentity identity(sockets);
    EXPECT_ANY_THROW(identity.MachineName());
}

} // namespace

} // namespace suporte
