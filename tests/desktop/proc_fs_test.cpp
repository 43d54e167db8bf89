// The desktop tests conclude "listens on no port" from the kernel's socket tables; a misread
// table would make that check pass whatever the program did.
#include "ProcFs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace suporte {

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr const char* kTcp =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:4690 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 232332 1 0 100 0 0 10 "
    "0\n"
    "   1: 0100007F:157C 0100007F:A2B4 01 00000000:00000000 00:00000000 00000000     0        0 232400 1 0 20 4 30 10 "
    "-1\n"
    "   2: 00000000:07E8 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1234 1 0 100 0 0 10 "
    "0\n";

constexpr const char* kTcp6 =
    "  sl  local_address                         remote_address                        st tx_queue rx_queue tr "
    "tm->when retrnsmt   uid  timeout inode\n"
    "   0: 00000000000000000000000001000000:157C 00000000000000000000000000000000:0000 0A 00000000:00000000 "
    "00:00000000 00000000     0        0 99 1 0 100 0 0 10 0\n";

TEST(ListeningSocketsIn, ReadsPortAndInodeOfListeningRowsOnly) {
    EXPECT_THAT(ListeningSocketsIn(kTcp),
                ElementsAre(Field(&ListeningSocket::port, 0x4690), Field(&ListeningSocket::port, 0x07E8)));
    EXPECT_THAT(ListeningSocketsIn(kTcp), Contains(Field(&ListeningSocket::inode, 232332UL)));
    EXPECT_THAT(ListeningSocketsIn(kTcp6), ElementsAre(Field(&ListeningSocket::port, 5500)));
    EXPECT_THAT(ListeningSocketsIn(""), IsEmpty());
}

TEST(ListeningPortsOf, FindsASocketThisProcessListensOn) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    EXPECT_THAT(ListeningPortsOf(getpid()), IsEmpty()) << "bound but not yet listening";
    ASSERT_EQ(listen(fd, 1), 0);
    EXPECT_THAT(ListeningPortsOf(getpid()), ElementsAre(ntohs(address.sin_port)));
    close(fd);
}

} // namespace

} // namespace suporte
