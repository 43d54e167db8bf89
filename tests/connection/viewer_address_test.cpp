// Which viewer addresses may reach the VNC server's command line: the grammar of ViewerAddress.h,
// case by case.
#include "connection/ViewerAddress.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::string_literals;

TEST(ViewerAddress, AcceptsEachFormOfTheGrammar) {
    const std::pair<std::string, ViewerAddress> accepted[] = {
        {"tecnico.velta.example:5500", {"tecnico.velta.example", 5500}},
        {"tecnico.velta.example.:5500", {"tecnico.velta.example.", 5500}},
        {"localhost.::5500", {"localhost.", 5500}},
        {"127.0.0.1:5500", {"127.0.0.1", 5500}},
        {"127.0.0.1::19", {"127.0.0.1", 19}},
        {"localhost:1", {"localhost", 1}},
        {"host-1.example:65535", {"host-1.example", 65535}},
        {"h:05500", {"h", 5500}},
        {std::string(63, 'a') + ".b:1", {std::string(63, 'a') + ".b", 1}},
        {"[::1]:5500", {"::1", 5500}},
        {"[::]:5500", {"::", 5500}},
        {"[2001:db8::7]::5500", {"2001:db8::7", 5500}},
        {"[2001:DB8:0:0:0:0:0:7]:5500", {"2001:DB8:0:0:0:0:0:7", 5500}},
        {"[1:2:3:4:5:6:7::]:5500", {"1:2:3:4:5:6:7::", 5500}},
        {"[::2:3:4:5:6:7:8]:5500", {"::2:3:4:5:6:7:8", 5500}},
        {"[::ffff:1.2.3.4]:5500", {"::ffff:1.2.3.4", 5500}},
        {"[::ffff:192.168.100.200]:5500", {"::ffff:192.168.100.200", 5500}},
        {"[64:ff9b::255.255.255.0]::5500", {"64:ff9b::255.255.255.0", 5500}},
        {"[1:2:3:4:5:6:10.0.0.1]:5500", {"1:2:3:4:5:6:10.0.0.1", 5500}},
    };
    for (const auto& [address, parts] : accepted) {
        EXPECT_EQ(ParseViewerAddress(address), parts) << "address: " << address;
        EXPECT_EQ(AcceptViewerAddress(address), address) << "address: " << address;
    }
}

TEST(ViewerAddress, RefusesAnythingThatCouldBeMoreThanAnAddress) {
    const std::string refused[] = {
        "",
        "   ",
        "host",
        "host:",
        "host:0",
        "host:65536",
        "host:005500",
        "host:99999999",
        "host:55x",
        "host:-19",
        "host:::5500",
        "host:5500:1",
        ":5500",
        "-connect:5500",
        "-kill",
        "/dir=x:1",
        "/tmp/x:5500",
        "host:5500 -kill",
        "host name:5500",
        "host,other:5500",
        "a:1,b:2",
        "repeater=ID:1234+host:5500",
        "\"host\":5500",
        "'host':5500",
        "host\x01:5500",
        "ho\0st:5500"s,
        "host:5500\nsecond:5500",
        "h\xE9st:5500",
        "viewer_1:5500",
        // names
        "-host:5500",
        "host-:5500",
        ".host:5500",
        "a..b:5500",
        ".:5500",
        "host..:5500",
        std::string(64, 'a') + ".b:1",
        std::string(254, 'a') + ":1",
        // IPv6
        "::1:5500",
        "[::1:5500",
        "[::1]5500",
        "[]:5500",
        "[host]:5500",
        "[1.2.3.4]:5500",
        "[zz::1]:5500",
        "[1:2:3:4:5:6:7:8:9]:5500",
        "[1:2:3:4:5:6:7]:5500",
        "[1:2:3:4:5:6:7::8]:5500",
        "[1::2::3]:5500",
        "[:::1]:5500",
        "[:1::2]:5500",
        "[1::2:]:5500",
        "[12345::1]:5500",
        "[fe80::1%eth0]:5500",
        "[::ffff:1.2.3]:5500",
        "[::ffff:1.2.3.4.5]:5500",
        "[::ffff:1.2.3.256]:5500",
        "[::ffff:01.2.3.4]:5500",
        "[::1.2.3.4:5]:5500",
        "[1.2.3.4::]:5500",
        "[1:2:3:4:5:6:7:1.2.3.4]:5500",
        "[::1]]:5500",
    };
    for (const auto& address : refused) {
        EXPECT_EQ(ParseViewerAddress(address), std::nullopt) << "address: " << address;
        EXPECT_EQ(AcceptViewerAddress(address), std::nullopt) << "address: " << address;
    }
}

TEST(ViewerAddress, TheServiceAnswerIsTrimmedFirst) {
    const std::pair<std::string, std::string> trimmed[] = {
        {" host:5500\r", "host:5500"},
        {"\thost:5500\n", "host:5500"},
        {"\x01[::ffff:1.2.3.4]:5500 ", "[::ffff:1.2.3.4]:5500"},
    };
    for (const auto& [answer, address] : trimmed) {
        EXPECT_EQ(AcceptViewerAddress(answer), address) << "answer: " << answer;
        EXPECT_EQ(ParseViewerAddress(answer), std::nullopt) << "the exact text is no address: " << answer;
    }
}

} // namespace

} // namespace suporte
