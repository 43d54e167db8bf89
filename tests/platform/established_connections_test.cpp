// The session indicator's one source: whether the VNC server's processes hold an established
// connection to the viewer. Real sockets on the loopback interface, IPv4 and IPv6, held by this
// test (named as the server, or not) or by a child of it.
#include "platform/EstablishedConnections.h"

#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

extern char** environ;

namespace suporte {

namespace {

using namespace std::chrono_literals;

// The file name of this test's own program: with it as the server's name, the test's own
// sockets are the server's.
std::string ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

// A listener on a loopback address and a client connected to it, both held by this process.
class SocketPair {
public:
    // family AF_INET listens on 127.0.0.1; AF_INET6 on ::1, or on :: with dualStack, reached
    // through the IPv4-mapped ::ffff:127.0.0.1.
    SocketPair(int family, bool dualStack = false) {
        listener_ = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET) {
            auto& a = reinterpret_cast<sockaddr_in&>(address);
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof a;
        } else {
            auto& a = reinterpret_cast<sockaddr_in6&>(address);
            a.sin6_family = AF_INET6;
            a.sin6_addr = dualStack ? in6addr_any : in6addr_loopback;
            const int off = 0;
            setsockopt(listener_, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            length = sizeof a;
        }
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen";
            return;
        }
        port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
        if (dualStack) {
            auto& a = reinterpret_cast<sockaddr_in6&>(address);
            inet_pton(AF_INET6, "::ffff:127.0.0.1", &a.sin6_addr);
        }
        // The client side is inherited by children on request (no close-on-exec).
        client_ = socket(family, SOCK_STREAM, 0);
        if (connect(client_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
            ADD_FAILURE() << "cannot connect";
            return;
        }
        accepted_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    }
    ~SocketPair() {
        for (const int fd : {client_, accepted_, listener_})
            if (fd >= 0)
                close(fd);
    }

    int Port() const { return port_; }
    int Client() const { return client_; }
    // The client leaves: its side closes.
    void CloseClient() {
        close(client_);
        client_ = -1;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    int accepted_ = -1;
    int port_ = 0;
};

struct Case {
    const char* name;
    int family;
    bool dualStack;
    const char* host; // as the viewer address names it
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class EstablishedTo : public ::testing::TestWithParam<Case> {};

TEST_P(EstablishedTo, IsSeenWhileItIsOpenAndGoneOnceTheClientLeaves) {
    const Case& c = GetParam();
    SocketPair pair(c.family, c.dualStack);
    const auto connections = MakeEstablishedConnections(ThisProgram());
    // A name is looked up in the background: false until then.
    EXPECT_TRUE(WaitUntil([&] { return connections->Exists(c.host, pair.Port()); }, 5s));
    EXPECT_FALSE(connections->Exists(c.host, pair.Port() == 65535 ? 1 : pair.Port() + 1)) << "another port";
    pair.CloseClient();
    EXPECT_FALSE(connections->Exists(c.host, pair.Port()));
}

INSTANTIATE_TEST_SUITE_P(Loopback, EstablishedTo,
                         ::testing::Values(Case{"ipv4", AF_INET, false, "127.0.0.1"},
                                           Case{"ipv6", AF_INET6, false, "::1"},
                                           Case{"ipv4_named_mapped", AF_INET, false, "::ffff:127.0.0.1"},
                                           Case{"dual_stack_mapped_peer", AF_INET6, true, "127.0.0.1"},
                                           Case{"host_name", AF_INET, false, "localhost"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EstablishedConnections, AListeningSocketOrAnotherAddressIsNoConnection) {
    SocketPair pair(AF_INET);
    const auto connections = MakeEstablishedConnections(ThisProgram());
    EXPECT_TRUE(connections->Exists("127.0.0.1", pair.Port()));
    EXPECT_FALSE(connections->Exists("127.0.0.2", pair.Port()));
    EXPECT_FALSE(connections->Exists("::1", pair.Port()));
    EXPECT_FALSE(connections->Exists("name.invalid", pair.Port()));
}

// The holder decides: the server's program or a descendant of it counts, anything else not.
TEST(EstablishedConnections, OnlyTheServersProcessesAndTheirChildrenCount) {
    SocketPair pair(AF_INET);
    EXPECT_FALSE(MakeEstablishedConnections("winvnc.exe")->Exists("127.0.0.1", pair.Port()))
        << "held by this test, which is not the server";

    // The connection passes to a child, which holds it alone.
    pid_t child = -1;
    const char* argv[] = {"sleep", "60", nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    pair.CloseClient();
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};

    EXPECT_TRUE(MakeEstablishedConnections(ThisProgram())->Exists("127.0.0.1", pair.Port()))
        << "held by a child of the server";
    EXPECT_TRUE(MakeEstablishedConnections("sleep")->Exists("127.0.0.1", pair.Port())) << "held by the server";
    EXPECT_FALSE(MakeEstablishedConnections("winvnc.exe")->Exists("127.0.0.1", pair.Port()));
}

} // namespace

} // namespace suporte
