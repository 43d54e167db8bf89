// The one reader of the kernel's TCP tables: the session indicator and the tests' "listens on no
// port" checks both stand on it, so a misread column would mislead both.
#include "platform/ProcNetTcp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace suporte {

// Found by gtest beside the row type, in the global namespace.
void PrintTo(const TcpSocketRow& r, std::ostream* out) {
    *out << "port " << r.localPort << " -> " << r.remotePort << " state " << r.state << " inode " << r.inode;
}

namespace {

using ::testing::IsEmpty;

IpAddress V4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return Ipv4Mapped({a, b, c, d});
}
IpAddress V6Loopback() {
    IpAddress address{};
    address[15] = 1;
    return address;
}

const std::string kTitles =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";
const std::string kTail = " 00000000:00000000 00:00000000 00000000  1000        0 ";

struct Case {
    const char* name;
    std::string line;
    std::vector<TcpSocketRow> rows;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ParseTcpTableRows : public ::testing::TestWithParam<Case> {};

TEST_P(ParseTcpTableRows, ReadsAddressesPortsStateAndInode) {
    if constexpr (std::endian::native != std::endian::little)
        GTEST_SKIP() << "the fixture lines were printed by a little-endian kernel";
    EXPECT_EQ(ParseTcpTable(kTitles + GetParam().line + "\n"), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseTcpTableRows,
    ::testing::Values(
        Case{"IPv4 listening",
             "   0: 0100007F:4690 00000000:0000 0A" + kTail + "232332 1 0000000000000000 100 0 0 10 0",
             {{V4(127, 0, 0, 1), 0x4690, V4(0, 0, 0, 0), 0, kTcpListen, 232332}}},
        Case{"IPv4 established to a viewer",
             "   1: 0100007F:A2B4 0100007F:157C 01" + kTail + "232400 1 0000000000000000 20 4 30 10 -1",
             {{V4(127, 0, 0, 1), 0xA2B4, V4(127, 0, 0, 1), 5500, kTcpEstablished, 232400}}},
        Case{"IPv4 other address",
             "   2: 0F02000A:C350 6433A8C0:1F90 06" + kTail + "0 1 0000000000000000 20 4 30 10 -1",
             {{V4(10, 0, 2, 15), 50000, V4(192, 168, 51, 100), 8080, 6, 0}}},
        Case{"IPv6 loopback established",
             "   0: 00000000000000000000000001000000:8A2C 00000000000000000000000001000000:157C 01" + kTail +
                 "99 1 0000000000000000 20 4 30 10 -1",
             {{V6Loopback(), 0x8A2C, V6Loopback(), 5500, kTcpEstablished, 99}}},
        Case{"IPv4-mapped peer of a dual-stack socket",
             "   1: 0000000000000000FFFF00000100007F:D431 0000000000000000FFFF00000100007F:157C 01" + kTail +
                 "7 1 0000000000000000 20 4 30 10 -1",
             {{V4(127, 0, 0, 1), 0xD431, V4(127, 0, 0, 1), 5500, kTcpEstablished, 7}}},
        Case{"address of neither length", "   0: 0100007F00:4690 00000000:0000 0A" + kTail + "1", {}},
        Case{"port of five digits", "   0: 0100007F:14690 00000000:0000 0A" + kTail + "1", {}},
        Case{"not hex", "   0: 0100G07F:4690 00000000:0000 0A" + kTail + "1", {}},
        Case{"state of one digit", "   0: 0100007F:4690 00000000:0000 A" + kTail + "1", {}},
        Case{"no inode", "   0: 0100007F:4690 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 0", {}},
        Case{"inode not a number", "   0: 0100007F:4690 00000000:0000 0A" + kTail + "12x", {}},
        Case{"no slot", "0100007F:4690 00000000:0000 0A" + kTail + "1", {}}, Case{"blank line", "", {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(ParseTcpTable, TheFirstLineIsTitlesAndAnEmptyTableHasNoRows) {
    EXPECT_THAT(ParseTcpTable(""), IsEmpty());
    EXPECT_THAT(ParseTcpTable(kTitles), IsEmpty());
    // A row without its title line is taken as the titles.
    EXPECT_THAT(ParseTcpTable("   0: 0100007F:4690 00000000:0000 0A" + kTail + "1\n"), IsEmpty());
}

// Whatever this machine's kernel prints reads completely: one row per line under the titles.
TEST(ParseTcpTable, ReadsEveryRowOfTheLiveTables) {
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(path);
        if (!file)
            continue; // no IPv6 in this kernel
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto lines = std::count(text.begin(), text.end(), '\n');
        EXPECT_EQ(static_cast<long>(ParseTcpTable(text).size()), lines - 1) << path;
    }
}

} // namespace

} // namespace suporte
