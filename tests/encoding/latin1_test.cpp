#include "encoding/Latin1.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

struct Latin1Case {
    const char* name;
    std::string utf8;
    std::optional<std::string> latin1;
};

class Latin1Test : public ::testing::TestWithParam<Latin1Case> {};

TEST_P(Latin1Test, ConvertsOrRefuses) {
    EXPECT_EQ(Latin1FromUtf8(GetParam().utf8), GetParam().latin1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Latin1Test,
                         ::testing::Values(Latin1Case{"Ascii", "WinVNC Tray Icon", "WinVNC Tray Icon"},
                                           Latin1Case{"AccentedLetters",
                                                      "R\xC3\xA1"
                                                      "dios a\xC3\xA7\xC3\xA3o",
                                                      "R\xE1"
                                                      "dios a\xE7\xE3o"},
                                           Latin1Case{"HighestLatin1", "\xC3\xBF\xC2\x80", "\xFF\x80"},
                                           Latin1Case{"Empty", "", ""},
                                           Latin1Case{"EuroIsBeyondLatin1", "pre\xC3\xA7o \xE2\x82\xAC", std::nullopt},
                                           Latin1Case{"TruncatedSequence", "R\xC3", std::nullopt},
                                           Latin1Case{"OverlongForm", "\xC1\x81", std::nullopt},
                                           Latin1Case{"MissingContinuation", "\xC3(", std::nullopt},
                                           Latin1Case{"StrayContinuation", "\xA1", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace suporte
