#include "InstallerArguments.h"
#include "ViewerAddress.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct AddressCase {
    const char* name;
    std::string text;
    std::optional<ViewerAddress> address;
    std::string x11vncTarget; // when the address is accepted
};

class ViewerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ViewerAddressTest, ParsesOnlyOneWellFormedAddress) {
    const AddressCase& c = GetParam();
    const std::optional<ViewerAddress> parsed = ParseViewerAddress(c.text);

    ASSERT_EQ(parsed.has_value(), c.address.has_value()) << '"' << c.text << '"';
    if (parsed) {
        EXPECT_EQ(parsed->host, c.address->host);
        EXPECT_EQ(parsed->port, c.address->port);
        EXPECT_EQ(X11vncConnectTarget(*parsed), c.x11vncTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ViewerAddressTest,
    ::testing::Values(
        AddressCase{"HostAndPort", "suporte.velta.example:5500", ViewerAddress{"suporte.velta.example", 5500},
                    "suporte.velta.example:-5500"},
        AddressCase{"Ipv4", "10.0.0.7:5901", ViewerAddress{"10.0.0.7", 5901}, "10.0.0.7:-5901"},
        // x11vnc would read these as 5500 + N; the negative port keeps them what they are.
        AddressCase{"PortBelowTwenty", "127.0.0.1:19", ViewerAddress{"127.0.0.1", 19}, "127.0.0.1:-19"},
        AddressCase{"PortOne", "host:1", ViewerAddress{"host", 1}, "host:-1"},
        AddressCase{"DoubleColonPort", "127.0.0.1::19", ViewerAddress{"127.0.0.1", 19}, "127.0.0.1:-19"},
        AddressCase{"HighestPort", "viewer_1:65535", ViewerAddress{"viewer_1", 65535}, "viewer_1:-65535"},
        AddressCase{"BracketedIpv6", "[::1]:5500", ViewerAddress{"::1", 5500}, "::1:-5500"},
        AddressCase{"BracketedIpv6DoubleColon", "[fe80::1]::7", ViewerAddress{"fe80::1", 7}, "fe80::1:-7"},
        AddressCase{"PortZero", "host:0", std::nullopt, ""}, AddressCase{"PortTooHigh", "host:65536", std::nullopt, ""},
        AddressCase{"LongPort", "host:005500", std::nullopt, ""},
        AddressCase{"SignedPort", "host:-19", std::nullopt, ""}, AddressCase{"NoPort", "host", std::nullopt, ""},
        AddressCase{"EmptyPort", "host:", std::nullopt, ""}, AddressCase{"Empty", "", std::nullopt, ""},
        AddressCase{"NoHost", ":5500", std::nullopt, ""}, AddressCase{"TripleColon", "host:::5500", std::nullopt, ""},
        AddressCase{"LooksLikeOption", "-shared:5500", std::nullopt, ""},
        AddressCase{"LeadingDot", ".host:5500", std::nullopt, ""}, AddressCase{"Blank", "host :5500", std::nullopt, ""},
        AddressCase{"TrailingBlank", "host:5500 ", std::nullopt, ""},
        AddressCase{"ListOfHosts", "a:1,b:2", std::nullopt, ""},
        AddressCase{"RepeaterString", "repeater=ID:1234+host:5500", std::nullopt, ""},
        AddressCase{"FilePath", "/tmp/x:5500", std::nullopt, ""},
        AddressCase{"UnbracketedIpv6", "::1:5500", std::nullopt, ""},
        AddressCase{"UnclosedBracket", "[::1:5500", std::nullopt, ""},
        AddressCase{"BracketedName", "[host]:5500", std::nullopt, ""},
        AddressCase{"ControlByte", "host\n:5500", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstallerArgumentsTest, TakesTheFolderOfDirSwitchWithBlanksAsOneArgument) {
    EXPECT_EQ(InstallFolder({"/dir=/opt/Suporte Velta/", "/norestart", "/verysilent"}), "/opt/Suporte Velta/");
    EXPECT_EQ(InstallFolder({"/norestart", "/DIR=/opt/a", "/verysilent"}), "/opt/a");
    EXPECT_EQ(InstallFolder({"/dir=/first", "/dir=/second"}), "/second");
    EXPECT_EQ(InstallFolder({"/norestart", "/verysilent"}), std::nullopt);
    EXPECT_EQ(InstallFolder({"/dir="}), std::nullopt);
}

TEST(InstallerArgumentsTest, JoinsFolderAndNameWithOneSeparator) {
    EXPECT_EQ(PathInFolder("/opt/Suporte Velta/", "winvnc.exe"), "/opt/Suporte Velta/winvnc.exe");
    EXPECT_EQ(PathInFolder("/opt/Suporte Velta", "winvnc.exe"), "/opt/Suporte Velta/winvnc.exe");
}

} // namespace
