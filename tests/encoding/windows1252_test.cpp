// Windows-1252 at the program's edges: what comes in as UTF-8 and what goes out to the widgets.
#include "encoding/Windows1252.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

TEST(Windows1252, FromUtf8KeepsWhatItCanHoldAndMarksTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"Rádio X", "R\xE1"
                    "dio X"},
        {"É necessário", "\xC9 necess\xE1rio"},
        {"€ “aspas” –", "\x80 \x93"
                        "aspas\x94 \x96"},
        {"中文", "??"},
        {"emoji 😀", "emoji ?"},
        // Bytes that are no UTF-8 character stay unreadable, each of them.
        {"\xC0\xB1"
         "127.0.0.1:5500",
         "??127.0.0.1:5500"}, // an overlong "1"
        {"a\xC0\x80"
         "b",
         "a??b"},                     // an overlong zero byte
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond Unicode
        {"trunc\xC3", "trunc?"},
        {"\x80stray", "?stray"},
        // The five bytes Windows-1252 leaves undefined stand for the C1 controls.
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},
    };
    for (const auto& [utf8, bytes] : cases)
        EXPECT_EQ(Windows1252FromUtf8(utf8), bytes) << utf8;
}

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(all)), all);
}

} // namespace

} // namespace suporte
