// The stand-in reads the viewer address with the client's own grammar (ViewerAddress.h, tested
// there case by case), takes the text exactly as the client passes it, and hands it to x11vnc in
// x11vnc's notation.
#include "tools/vnc/InstallerArguments.h"
#include "tools/vnc/X11vncTarget.h"

#include <gtest/gtest.h>

#include <ostream>

namespace suporte {

namespace {

struct AddressCase {
    const char* name;
    std::string text;
    std::string x11vncTarget; // empty: refused
};

class ViewerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ViewerAddressTest, GoesToX11vncAsItsOwnNotation) {
    const AddressCase& c = GetParam();
    const std::optional<ViewerAddress> parsed = ParseViewerAddress(c.text);
    ASSERT_EQ(parsed.has_value(), !c.x11vncTarget.empty()) << '"' << c.text << '"';
    if (parsed) {
        EXPECT_EQ(X11vncConnectTarget(*parsed), c.x11vncTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ViewerAddressTest,
    ::testing::Values(AddressCase{"HostAndPort", "suporte.velta.example:5500", "suporte.velta.example:-5500"},
                      AddressCase{"TrailingDot", "suporte.velta.example.:5500", "suporte.velta.example.:-5500"},
                      AddressCase{"Ipv4", "10.0.0.7:5901", "10.0.0.7:-5901"},
                      // x11vnc would read these as 5500 + N; the negative port keeps them what they are.
                      AddressCase{"PortBelowTwenty", "127.0.0.1:19", "127.0.0.1:-19"},
                      AddressCase{"PortOne", "host:1", "host:-1"},
                      AddressCase{"DoubleColonPort", "127.0.0.1::19", "127.0.0.1:-19"},
                      AddressCase{"HighestPort", "viewer-1:65535", "viewer-1:-65535"},
                      AddressCase{"BracketedIpv6", "[::1]:5500", "::1:-5500"},
                      AddressCase{"BracketedIpv6DoubleColon", "[fe80::1]::7", "fe80::1:-7"},
                      AddressCase{"Ipv4MappedIpv6", "[::ffff:192.168.0.20]:5500", "::ffff:192.168.0.20:-5500"},
                      // What the client passes is already trimmed; the stand-in takes nothing around it.
                      AddressCase{"LeadingBlank", " host:5500", ""}, AddressCase{"TrailingBlank", "host:5500 ", ""},
                      AddressCase{"TooManyGroups", "[1:2:3:4:5:6:7:8:9]:5500", ""},
                      AddressCase{"Underscore", "viewer_1:5500", ""},
                      AddressCase{"LooksLikeOption", "-shared:5500", ""}),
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

} // namespace suporte
