// The outline scan of the shaped window: which pixels of a picture become the window.
#include "controls/ShapedWindowPixels.h"
#include "controls/shaped_window_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace suporte {

// Prints a rectangle as [left,top - right,bottom) so failures show which runs differ; right and
// bottom are exclusive, as the expected rectangles built from span.right + 1 below show.
std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}

namespace {

using shaped_window_pictures::kBlue;
using shaped_window_pictures::Picture;
namespace outline_picture = shaped_window_pictures::outline;

// One scan: the picture in Picture's characters, an origin added to every rectangle, and the runs
// expected in scan order; in OriginShiftsEveryRun the '#' at (1, 1) with origin (15, 25) becomes
// {16, 26, 17, 27}.
struct ScanCase {
    const char* name;
    std::vector<std::string> rows;
    Origin origin;
    std::vector<PixelRect> runs;
};

std::ostream& operator<<(std::ostream& os, const ScanCase& c) {
    return os << c.name;
}

// The picture as a 32-bit RGB image holds it (0xffRRGGBB), each row followed by `padding` pixels
// of another colour that the scan must not read.
struct Rgb32Picture {
    std::vector<std::uint32_t> pixels;
    Rgb32Rows rows;
};

Rgb32Picture Rgb32Of(const PixelImage& picture, int padding) {
    Rgb32Picture out;
    const int stride = picture.width + padding;
    // Every slot, padding included, starts as a colour no test picture uses; the loop then
    // overwrites only the first width slots of each row.
    out.pixels.assign(static_cast<size_t>(stride) * picture.height, 0xFF123456u);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const PixelColor c = picture.At(x, y);
            // Slot y * stride + x: with width 5 and padding 3 the stride is 8, so (2, 1) lands at
            // 10; red goes to bits 16-23, green to 8-15, blue to 0-7.
            out.pixels[static_cast<size_t>(y) * stride + x] =
                0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
                (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
        }
    // rows borrows the buffer of out.pixels, so callers keep the whole returned value alive while
    // they scan it.
    out.rows = {out.pixels.data(), picture.width, picture.height, stride};
    return out;
}

class ShapeRunsTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ShapeRunsTest, GivesOneRectanglePerRun) {
    const ScanCase& c = GetParam();
    EXPECT_EQ(ShapeRuns(Picture(c.rows), c.origin), c.runs);
}

// The same pictures read where an image holds them, rows padded, give the same runs.
TEST_P(ShapeRunsTest, GivesTheSameRunsFromImageRows) {
    const ScanCase& c = GetParam();
    // Three padding pixels per row: a scan reading past the width would meet a non-key colour
    // there and change the runs.
    const Rgb32Picture image = Rgb32Of(Picture(c.rows), 3);
    EXPECT_EQ(ShapeRuns(image.rows, c.origin), c.runs);
}

// In ThreeStretchesOnOneRow the key is white, so the 'r' at column 11 joins its black neighbours
// into one run from 8 to 13; in BlueTopLeftPixelIsTheKey the white pixels become the runs; in
// SinglePixel the only pixel is the key, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ShapeRunsTest,
    ::testing::Values(ScanCase{"ThreeStretchesOnOneRow",
                               {"..............", ".##..#..###r#.", ".............."},
                               {},
                               {{1, 1, 3, 2}, {5, 1, 6, 2}, {8, 1, 13, 2}}},
                      ScanCase{"OnePixelHoleInTheMiddle",
                               {".....", ".###.", ".#.#.", ".###.", "....."},
                               {},
                               {{1, 1, 4, 2}, {1, 2, 2, 3}, {3, 2, 4, 3}, {1, 3, 4, 4}}},
                      ScanCase{"BlueTopLeftPixelIsTheKey",
                               {"b..b.", "bb#bb", "....."},
                               {},
                               {{1, 0, 3, 1}, {4, 0, 5, 1}, {2, 1, 3, 2}, {0, 2, 5, 3}}},
                      ScanCase{"RunsReachingTheLastColumnEndAtTheEdge",
                               {"..###", "#####", "...#.", "....#"},
                               {},
                               {{2, 0, 5, 1}, {0, 1, 5, 2}, {3, 2, 4, 3}, {4, 3, 5, 4}}},
                      ScanCase{"OriginShiftsEveryRun", {"...", ".#.", "..."}, {15, 25}, {{16, 26, 17, 27}}},
                      ScanCase{"NegativeOrigin", {".#", "#."}, {-3, -1}, {{-2, -1, -1, 0}, {-3, 0, -2, 1}}},
                      ScanCase{"OnlyKeyPixels", {"rrr", "rrr"}, {}, {}}, ScanCase{"SinglePixel", {"#"}, {}, {}},
                      ScanCase{"EmptyPicture", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture, the colour the window would draw see-through, and whether every pixel of that colour
// lies outside the outline.
struct TransparentCase {
    const char* name;
    std::vector<std::string> rows;
    PixelColor transparentColor;
    bool outside;
};

std::ostream& operator<<(std::ostream& os, const TransparentCase& c) {
    return os << c.name;
}

class TransparentPixelsOutsideShapeTest : public ::testing::TestWithParam<TransparentCase> {};

// The outline cuts out the key colour (pixel (0, 0)) and nothing else: the pixels of the
// transparent colour are all outside it only when that colour is the key or nowhere in the picture.
TEST_P(TransparentPixelsOutsideShapeTest, HoldsOnlyWhenNoTransparentPixelIsInsideTheOutline) {
    const TransparentCase& c = GetParam();
    const Rgb32Picture image = Rgb32Of(Picture(c.rows), 2);
    EXPECT_EQ(TransparentPixelsOutsideShape(image.rows, c.transparentColor), c.outside);
}

// The last-corner case has its one blue pixel at (2, 2), the final pixel scanned, so its answer
// depends on the very last pixel read.
INSTANTIATE_TEST_SUITE_P(
    Pictures, TransparentPixelsOutsideShapeTest,
    ::testing::Values(TransparentCase{"TransparentIsTheKey", {"..r", ".#.", "r.."}, colors::White, true},
                      TransparentCase{"TransparentInsideTheOutline", {"..r", ".#.", "r.."}, colors::Red, false},
                      TransparentCase{"OneTransparentPixelInTheLastCorner", {"...", ".#.", "..b"}, kBlue, false},
                      TransparentCase{"TransparentNowhere", {"..r", ".#.", "r.."}, kBlue, true},
                      TransparentCase{"OnlyKeyPixels", {"bb", "bb"}, kBlue, true},
                      TransparentCase{"EmptyPicture", {}, colors::White, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeRunsOutline, MainWindowBackgroundGivesOneRunPerRowOneRowLowerInTheWindow) {
    const PixelImage picture = outline_picture::Background();
    // With origin (0, 1) every run moves one row down: frame rows 16 to 393 are 378 rows of one
    // unbroken span each, so run i belongs to picture row 16 + i and has top 17 + i.
    const auto runs = ShapeRuns(picture, {0, 1});
    // ASSERT rather than EXPECT, so the indexing below never reads past the vector.
    ASSERT_EQ(runs.size(), 378u);
    for (int y = outline_picture::kFirstRow; y <= outline_picture::kLastRow; ++y) {
        const auto span = outline_picture::FrameSpan(y);
        const PixelRect expected{span.left, y + 1, span.right + 1, y + 2};
        EXPECT_EQ(runs[y - outline_picture::kFirstRow], expected) << "picture row " << y;
    }
    EXPECT_EQ(runs.front().top, 17);
    EXPECT_EQ(runs.back().top, 394);
}

// Rebuilds the covered pixels from the rectangles and checks them against the picture: every
// non-key pixel exactly once, no key pixel, rectangles in row order and apart on a row.
void ExpectRunsCoverExactlyTheNonKeyPixels(const PixelImage& picture, const std::vector<PixelRect>& runs) {
    // The key is the top-left pixel, as in the scan; rectangles index covered directly by top and
    // left, so they must be in picture coordinates, scanned with no origin shift.
    const PixelColor key = picture.At(0, 0);
    std::vector<int> covered(picture.pixels.size(), 0);
    const PixelRect* previous = nullptr;
    for (const PixelRect& r : runs) {
        ASSERT_EQ(r.bottom, r.top + 1) << r;
        ASSERT_LT(r.left, r.right) << r;
        if (previous) {
            // Strictly greater: a run starting at the previous run's right would touch it, and
            // touching runs on one row must be one run, so a key pixel separates any two.
            ASSERT_TRUE(r.top > previous->top || (r.top == previous->top && r.left > previous->right))
                << *previous << " then " << r;
        }
        previous = &r;
        for (int x = r.left; x < r.right; ++x)
            ++covered[static_cast<size_t>(r.top) * picture.width + x];
    }
    // A count of 2 shows an overlap, 0 on a non-key pixel a gap, 1 on a key pixel a run over the
    // cut-out.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ASSERT_EQ(covered[static_cast<size_t>(y) * picture.width + x], picture.At(x, y) == key ? 0 : 1)
                << "pixel " << x << "," << y;
}

TEST(ShapeRunsCoverage, RandomPicturesAreCoveredExactly) {
    // Fixed seed, so a failing round repeats; each picture is 1-40 wide and 1-20 high, and the key
    // is whichever palette colour falls at (0, 0).
    std::mt19937 random(20130);
    for (int round = 0; round < 50; ++round) {
        PixelImage picture(1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 20));
        const PixelColor palette[] = {colors::White, colors::Black, kBlue, colors::Red};
        for (PixelColor& c : picture.pixels)
            c = palette[random() % 4];
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectRunsCoverExactlyTheNonKeyPixels(picture, ShapeRuns(picture));
    }
}

// A checkered picture has far more runs than a fixed table of 25,000 would hold; all are kept.
TEST(ShapeRunsCoverage, MoreThanTwentyFiveThousandRunsAreAllKept) {
    // Black on every odd column from 1 to 399, white elsewhere: 200 one-pixel runs on each of 130
    // rows, 26,000 in all.
    PixelImage picture(401, 130, colors::White);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 1; x < picture.width; x += 2)
            picture.At(x, y) = colors::Black;
    const auto runs = ShapeRuns(picture);
    EXPECT_EQ(runs.size(), 200u * 130u);
    ExpectRunsCoverExactlyTheNonKeyPixels(picture, runs);
}

} // namespace

} // namespace suporte
