// The copies of an outlined caption and how they layer, checked pixel by pixel on tiny glyph masks.
#include "OutlinedTextPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace outlined_text;

namespace {

constexpr TColor kBackground = RgbColor(0, 0, 255);

// Pictures as text, one character per pixel, so a failure prints what was drawn where.
const std::map<char, TColor> kLegend = {
    {'.', kBackground},
    {'f', clBlack},                      // face (clWindowText)
    {'o', clGreen},                      // outline
    {'s', RgbColor(255, 0, 255)},        // drop shadow
    {'#', ResolveColor(clBtnShadow)},    // button shadow and grey text share an RGB value
    {'h', ResolveColor(clBtnHighlight)}, // button highlight
};

std::vector<std::string> Art(const PixelImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            const auto it = std::find_if(kLegend.begin(), kLegend.end(),
                                         [&](const auto& entry) { return entry.second == image.At(x, y); });
            row += it == kLegend.end() ? '?' : it->first;
        }
        rows.push_back(row);
    }
    return rows;
}

GlyphMask MaskFromArt(const std::vector<std::string>& rows) {
    GlyphMask mask(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.Set(x, y, rows[y][x] == 'X');
    return mask;
}

std::set<std::pair<int, int>> Offsets(const std::vector<TextCopy>& copies) {
    std::set<std::pair<int, int>> offsets;
    for (const auto& c : copies)
        offsets.insert({c.dx, c.dy});
    return offsets;
}

} // namespace

namespace outlined_text {
void PrintTo(const TextCopy& c, std::ostream* os) {
    *os << "(" << c.dx << "," << c.dy << " #" << std::hex << c.color << std::dec << ")";
}
} // namespace outlined_text

TEST(OutlineCopies, WidthOneIsExactlyTheFourDiagonals) {
    EXPECT_EQ(OutlineCopies(1, clGreen),
              (std::vector<TextCopy>{{1, 1, clGreen}, {1, -1, clGreen}, {-1, 1, clGreen}, {-1, -1, clGreen}}));
}

TEST(OutlineCopies, CountsAndOffsetsByWidth) {
    struct Case {
        std::uint8_t width;
        size_t copies;
    };
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{2, 16}, Case{3, 36}, Case{255, 260100}}) {
        SCOPED_TRACE(testing::Message() << "BorderWidth " << int(c.width));
        const auto copies = OutlineCopies(c.width, clRed);
        ASSERT_EQ(copies.size(), c.copies);
        // Every (+-i, +-j) with i, j in 1..width, each once, and never one along an axis.
        EXPECT_EQ(Offsets(copies).size(), c.copies);
        for (const auto& copy : copies) {
            EXPECT_NE(copy.dx, 0);
            EXPECT_NE(copy.dy, 0);
            EXPECT_LE(std::abs(copy.dx), c.width);
            EXPECT_LE(std::abs(copy.dy), c.width);
            EXPECT_EQ(copy.color, clRed);
        }
    }
    // i is the outer loop, j the inner one, four signs per pair.
    const auto three = OutlineCopies(3, clRed);
    EXPECT_EQ((std::vector<TextCopy>(three.begin() + 4, three.begin() + 8)),
              (std::vector<TextCopy>{{1, 2, clRed}, {1, -2, clRed}, {-1, 2, clRed}, {-1, -2, clRed}}));
    EXPECT_EQ(three.back(), (TextCopy{-3, -3, clRed}));
}

TEST(TextEffectCopies, ByStyle) {
    struct Case {
        const char* name;
        TTextStyle style;
        std::vector<TextCopy> copies;
    };
    const Case cases[] = {
        {"tsNone", tsNone, {}},
        {"tsRaised", tsRaised, {{1, 1, clBtnShadow}, {-1, -1, clBtnHighlight}}},
        {"tsRecessed", tsRecessed, {{1, 1, clBtnHighlight}, {-1, -1, clBtnShadow}}},
        {"taShadow", taShadow, {{2, 2, clMaroon}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEffectCopies(c.style, 2, clMaroon), c.copies) << c.name;
}

TEST(PaintCopies, EffectThenOutlineThenFaceAndOnlyTheGreyFaceWhenDisabled) {
    const OutlineLook hover{tsRaised, 1, clLime, 1, clGreen};
    EXPECT_EQ(PaintCopies(hover, true, clWindowText), (std::vector<TextCopy>{{1, 1, clBtnShadow},
                                                                             {-1, -1, clBtnHighlight},
                                                                             {1, 1, clLime},
                                                                             {1, -1, clLime},
                                                                             {-1, 1, clLime},
                                                                             {-1, -1, clLime},
                                                                             {0, 0, clWindowText}}));
    EXPECT_EQ(PaintCopies({taShadow, 3, clLime, 2, clGreen}, false, clWindowText),
              (std::vector<TextCopy>{{0, 0, clGrayText}}));
}

struct PaintCase {
    const char* name;
    std::vector<std::string> glyph;
    OutlineLook look;
    bool enabled;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& os, const PaintCase& c) {
    return os << c.name;
}

class PaintOutlinedTextTest : public testing::TestWithParam<PaintCase> {};

TEST_P(PaintOutlinedTextTest, DrawsEveryCopyWhereAndHowItBelongs) {
    const auto& c = GetParam();
    const auto copies = PaintCopies(c.look, c.enabled, clWindowText);
    EXPECT_EQ(Art(PaintOutlinedText(MaskFromArt(c.glyph), kBackground, copies)), c.expected);
}

const std::vector<std::string> kDot = {
    ".......", ".......", ".......", "...X...", ".......", ".......", ".......",
};
constexpr TColor kShadow = RgbColor(255, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Layers, PaintOutlinedTextTest,
    testing::Values(PaintCase{"FaceOnly",
                              kDot,
                              {tsNone, 0, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......."}},
                    PaintCase{"OnePixelOutlineIsDiagonalOnly",
                              kDot,
                              {tsNone, 1, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"TwoPixelOutlineLeavesTheAxesOpen",
                              kDot,
                              {tsNone, 2, clGreen, 1, kShadow},
                              true,
                              {".......", ".oo.oo.", ".oo.oo.", "...f...", ".oo.oo.", ".oo.oo.", "......."}},
                    PaintCase{"RaisedAlone",
                              kDot,
                              {tsRaised, 0, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..h....", "...f...", "....#..", ".......", "......."}},
                    PaintCase{"RecessedAlone",
                              kDot,
                              {tsRecessed, 0, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..#....", "...f...", "....h..", ".......", "......."}},
                    PaintCase{"RaisedHiddenByOnePixelOutline",
                              kDot,
                              {tsRaised, 1, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"RecessedHiddenByOnePixelOutline",
                              kDot,
                              {tsRecessed, 1, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"ShadowTwoShowsUnderOnePixelOutline",
                              kDot,
                              {taShadow, 1, clGreen, 2, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".....s.", "......."}},
                    PaintCase{"ShadowOneHiddenByOnePixelOutline",
                              kDot,
                              {taShadow, 1, clGreen, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"ShadowZeroLiesUnderTheFace",
                              kDot,
                              {taShadow, 0, clGreen, 0, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......."}},
                    PaintCase{"ShadowIsOneCopyNotASeries",
                              kDot,
                              {taShadow, 0, clGreen, 3, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......s"}},
                    PaintCase{"DisabledIsGreyFaceOnly",
                              kDot,
                              {tsRaised, 2, clGreen, 2, kShadow},
                              false,
                              {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
                    PaintCase{"FaceCoversTheOutline",
                              {".....", ".X...", "..X..", ".....", "....."},
                              {tsNone, 1, clGreen, 1, kShadow},
                              true,
                              {"o.o..", ".f.o.", "o.f..", ".o.o.", "....."}},
                    PaintCase{"CopiesAreClippedAtTheEdges",
                              {"X...", "....", "...."},
                              {tsNone, 1, clGreen, 1, kShadow},
                              true,
                              {"f...", ".o..", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StampMask, DropsWhatFallsOutsideAndDoesNotWrap) {
    const GlyphMask mask = MaskFromArt({"X..", "...", "..X"});
    PixelImage image(3, 3, kBackground);
    StampMask(image, mask, 2, 0, clBlack);
    StampMask(image, mask, -3, 0, clBlack);
    StampMask(image, mask, 0, 3, clBlack);
    EXPECT_EQ(Art(image), (std::vector<std::string>{"..f", "...", "..."}));
}
