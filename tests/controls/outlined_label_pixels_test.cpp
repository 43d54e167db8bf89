// The copies of an outlined caption and how they layer, checked pixel by pixel on tiny glyph masks.
#include "controls/OutlinedTextPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace suporte {

namespace {

constexpr PixelColor kBackground = RgbColor(0, 0, 255);

// Pictures as text, one character per pixel, so a failure prints what was drawn where.
const std::map<char, PixelColor> kLegend = {
    {'.', kBackground},
    {'f', colors::Black},                         // face (colors::WindowText)
    {'o', colors::Green},                         // outline
    {'s', RgbColor(255, 0, 255)},                 // drop shadow
    {'#', ResolveColor(colors::ButtonShadow)},    // button shadow and grey text share an RGB value
    {'h', ResolveColor(colors::ButtonHighlight)}, // button highlight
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

void PrintTo(const TextCopy& c, std::ostream* os) {
    *os << "(" << c.dx << "," << c.dy << " #" << std::hex << c.color << std::dec << ")";
}

TEST(OutlineCopies, WidthOneIsExactlyTheFourDiagonals) {
    EXPECT_EQ(OutlineCopies(1, colors::Green),
              (std::vector<TextCopy>{
                  {1, 1, colors::Green}, {1, -1, colors::Green}, {-1, 1, colors::Green}, {-1, -1, colors::Green}}));
}

TEST(OutlineCopies, CountsAndOffsetsByWidth) {
    struct Case {
        std::uint8_t width;
        size_t copies;
    };
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{2, 16}, Case{3, 36}, Case{255, 260100}}) {
        SCOPED_TRACE(testing::Message() << "BorderWidth " << int(c.width));
        const auto copies = OutlineCopies(c.width, colors::Red);
        ASSERT_EQ(copies.size(), c.copies);
        // Every (+-i, +-j) with i, j in 1..width, each once, and never one along an axis.
        EXPECT_EQ(Offsets(copies).size(), c.copies);
        for (const auto& copy : copies) {
            EXPECT_NE(copy.dx, 0);
            EXPECT_NE(copy.dy, 0);
            EXPECT_LE(std::abs(copy.dx), c.width);
            EXPECT_LE(std::abs(copy.dy), c.width);
            EXPECT_EQ(copy.color, colors::Red);
        }
    }
    // i is the outer loop, j the inner one, four signs per pair.
    const auto three = OutlineCopies(3, colors::Red);
    EXPECT_EQ((std::vector<TextCopy>(three.begin() + 4, three.begin() + 8)),
              (std::vector<TextCopy>{
                  {1, 2, colors::Red}, {1, -2, colors::Red}, {-1, 2, colors::Red}, {-1, -2, colors::Red}}));
    EXPECT_EQ(three.back(), (TextCopy{-3, -3, colors::Red}));
}

TEST(TextEffectCopies, ByStyle) {
    struct Case {
        const char* name;
        TextEffect style;
        std::vector<TextCopy> copies;
    };
    const Case cases[] = {
        {"TextEffect::None", TextEffect::None, {}},
        {"TextEffect::Raised", TextEffect::Raised, {{1, 1, colors::ButtonShadow}, {-1, -1, colors::ButtonHighlight}}},
        {"TextEffect::Recessed",
         TextEffect::Recessed,
         {{1, 1, colors::ButtonHighlight}, {-1, -1, colors::ButtonShadow}}},
        {"TextEffect::Shadow", TextEffect::Shadow, {{2, 2, colors::Maroon}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEffectCopies(c.style, 2, colors::Maroon), c.copies) << c.name;
}

TEST(PaintCopies, EffectThenOutlineThenFaceAndOnlyTheGreyFaceWhenDisabled) {
    const OutlineLook hover{TextEffect::Raised, 1, colors::Lime, 1, colors::Green};
    EXPECT_EQ(PaintCopies(hover, true, colors::WindowText), (std::vector<TextCopy>{{1, 1, colors::ButtonShadow},
                                                                                   {-1, -1, colors::ButtonHighlight},
                                                                                   {1, 1, colors::Lime},
                                                                                   {1, -1, colors::Lime},
                                                                                   {-1, 1, colors::Lime},
                                                                                   {-1, -1, colors::Lime},
                                                                                   {0, 0, colors::WindowText}}));
    EXPECT_EQ(PaintCopies({TextEffect::Shadow, 3, colors::Lime, 2, colors::Green}, false, colors::WindowText),
              (std::vector<TextCopy>{{0, 0, colors::GrayText}}));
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
    const auto copies = PaintCopies(c.look, c.enabled, colors::WindowText);
    EXPECT_EQ(Art(PaintOutlinedText(MaskFromArt(c.glyph), kBackground, copies)), c.expected);
}

const std::vector<std::string> kDot = {
    ".......", ".......", ".......", "...X...", ".......", ".......", ".......",
};
constexpr PixelColor kShadow = RgbColor(255, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Layers, PaintOutlinedTextTest,
    testing::Values(PaintCase{"FaceOnly",
                              kDot,
                              {TextEffect::None, 0, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......."}},
                    PaintCase{"OnePixelOutlineIsDiagonalOnly",
                              kDot,
                              {TextEffect::None, 1, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"TwoPixelOutlineLeavesTheAxesOpen",
                              kDot,
                              {TextEffect::None, 2, colors::Green, 1, kShadow},
                              true,
                              {".......", ".oo.oo.", ".oo.oo.", "...f...", ".oo.oo.", ".oo.oo.", "......."}},
                    PaintCase{"RaisedAlone",
                              kDot,
                              {TextEffect::Raised, 0, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..h....", "...f...", "....#..", ".......", "......."}},
                    PaintCase{"RecessedAlone",
                              kDot,
                              {TextEffect::Recessed, 0, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..#....", "...f...", "....h..", ".......", "......."}},
                    PaintCase{"RaisedHiddenByOnePixelOutline",
                              kDot,
                              {TextEffect::Raised, 1, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"RecessedHiddenByOnePixelOutline",
                              kDot,
                              {TextEffect::Recessed, 1, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"ShadowTwoShowsUnderOnePixelOutline",
                              kDot,
                              {TextEffect::Shadow, 1, colors::Green, 2, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".....s.", "......."}},
                    PaintCase{"ShadowOneHiddenByOnePixelOutline",
                              kDot,
                              {TextEffect::Shadow, 1, colors::Green, 1, kShadow},
                              true,
                              {".......", ".......", "..o.o..", "...f...", "..o.o..", ".......", "......."}},
                    PaintCase{"ShadowZeroLiesUnderTheFace",
                              kDot,
                              {TextEffect::Shadow, 0, colors::Green, 0, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......."}},
                    PaintCase{"ShadowIsOneCopyNotASeries",
                              kDot,
                              {TextEffect::Shadow, 0, colors::Green, 3, kShadow},
                              true,
                              {".......", ".......", ".......", "...f...", ".......", ".......", "......s"}},
                    PaintCase{"DisabledIsGreyFaceOnly",
                              kDot,
                              {TextEffect::Raised, 2, colors::Green, 2, kShadow},
                              false,
                              {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
                    PaintCase{"FaceCoversTheOutline",
                              {".....", ".X...", "..X..", ".....", "....."},
                              {TextEffect::None, 1, colors::Green, 1, kShadow},
                              true,
                              {"o.o..", ".f.o.", "o.f..", ".o.o.", "....."}},
                    PaintCase{"CopiesAreClippedAtTheEdges",
                              {"X...", "....", "...."},
                              {TextEffect::None, 1, colors::Green, 1, kShadow},
                              true,
                              {"f...", ".o..", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StampMask, DropsWhatFallsOutsideAndDoesNotWrap) {
    const GlyphMask mask = MaskFromArt({"X..", "...", "..X"});
    PixelImage image(3, 3, kBackground);
    StampMask(image, mask, 2, 0, colors::Black);
    StampMask(image, mask, -3, 0, colors::Black);
    StampMask(image, mask, 0, 3, colors::Black);
    EXPECT_EQ(Art(image), (std::vector<std::string>{"..f", "...", "..."}));
}

} // namespace suporte
