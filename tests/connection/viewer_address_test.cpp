// Which viewer addresses may reach the VNC server's command line.
#include "ViewerAddress.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(ViewerAddress, AcceptsHostAndPortForms) {
    const std::pair<std::string, std::string> accepted[] = {
        {"tecnico.velta.example:5500", "tecnico.velta.example:5500"},
        {"127.0.0.1:5500", "127.0.0.1:5500"},
        {"127.0.0.1::19", "127.0.0.1::19"},
        {"localhost:1", "localhost:1"},
        {"host-1.example:65535", "host-1.example:65535"},
        {"[::1]:5500", "[::1]:5500"},
        {"[2001:db8::7]::5500", "[2001:db8::7]::5500"},
        {" host:5500\r", "host:5500"},
        {"\thost:5500\n", "host:5500"},
    };
    for (const auto& [address, result] : accepted)
        EXPECT_EQ(AcceptViewerAddress(address), result) << "address: " << address;
}

TEST(ViewerAddress, RefusesAnythingThatCouldBeMoreThanAnAddress) {
    const std::string refused[] = {
        "",
        "   ",
        "host",
        "host:",
        "host:0",
        "host:65536",
        "host:99999999",
        "host:55x",
        ":5500",
        "-connect:5500",
        "-kill",
        "/dir=x:1",
        "host:5500 -kill",
        "host name:5500",
        "host,other:5500",
        "\"host\":5500",
        "'host':5500",
        "host\x01:5500",
        "ho\0st:5500"s,
        "host:5500\nsecond:5500",
        "-host:5500",
        "host-:5500",
        "a..b:5500",
        "[::1:5500",
        "[::1]5500",
        "[zz::1]:5500",
        "h\xE9st:5500",
        "host:5500:1",
    };
    for (const auto& address : refused)
        EXPECT_EQ(AcceptViewerAddress(address), std::nullopt) << "address: " << address;
}

TEST(ViewerAddress, LeadsToTheHostAndPortTheServerConnectsTo) {
    const std::pair<std::string, ViewerEndpoint> endpoints[] = {
        {"tecnico.velta.example:5500", {"tecnico.velta.example", 5500}},
        {"127.0.0.1::19", {"127.0.0.1", 19}},
        {"[::1]:5500", {"::1", 5500}},
        {"[2001:db8::7]::65535", {"2001:db8::7", 65535}},
        {" host:1\r", {"host", 1}},
    };
    for (const auto& [address, endpoint] : endpoints)
        EXPECT_EQ(ViewerEndpointOf(address), endpoint) << "address: " << address;
    for (const char* refused : {"", "host:0", "-kill:5500", "[::1]5500"})
        EXPECT_EQ(ViewerEndpointOf(refused), std::nullopt) << "address: " << refused;
}

} // namespace
