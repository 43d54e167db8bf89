// The picture button's pixel work: outline polygons and their pixels, edge points and the
// prepared images, on glyphs small enough to check pixel by pixel.
#include "controls/PictureButtonPixels.h"
#include "controls/picture_button_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace suporte {

using namespace picture_button_test;

std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
std::ostream& operator<<(std::ostream& os, const OutlinePolygon& p) {
    os << "[";
    for (const auto& pt : p.points)
        os << "(" << pt.x << "," << pt.y << ")";
    return os << "]";
}

namespace {

StateImageSettings Settings(ButtonStyle style, DitherStyle ditherStyle = DitherStyle::Fill,
                            PixelColor ditherColor = colors::NoColor) {
    return {style, ditherStyle, ditherColor, kBackground};
}

// Renders image pixels as the characters the expectations use.
char Mark(PixelColor c) {
    if (c == kBackground)
        return 'b';
    if (c == colors::White)
        return 'w';
    if (c == colors::Gray)
        return 'g';
    if (c == colors::Black)
        return 'k';
    if (c == kInside)
        return '#';
    if (c == kKey)
        return '.';
    return '?';
}

// The image as rows of marks; pixels where `expected` holds a blank are shown blank, so a test
// can leave out the pixels whose colour is not defined.
std::vector<std::string> Marks(const PixelImage& image, const std::vector<std::string>& expected) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x)
            row += expected[y][x] == ' ' ? ' ' : Mark(image.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

std::vector<PixelRect> RowSpans(int left, int right, int top, int bottom) {
    std::vector<PixelRect> rects;
    for (int y = top; y < bottom; ++y)
        rects.push_back({left, y, right, y + 1});
    return rects;
}

// The glyph of the worked example: 5 x 4, inside pixels (2, 1) and (2, 2).
PixelImage SmallGlyph() {
    return GlyphFromRows({".....", "..#..", "..#..", "....."});
}

TEST(PictureButtonOutline, SmallGlyphIsItsRunsGrownByOnePixel) {
    const auto glyph = SmallGlyph();
    const std::vector<OutlinePolygon> quads = {{{{1, 0}, {4, 0}, {4, 3}, {1, 3}}}, {{{1, 1}, {4, 1}, {4, 4}, {1, 4}}}};
    // One run on the first row: it is the rightmost, so no cap.
    EXPECT_EQ(ScanOutlinePolygons(glyph, kKey), quads);

    const auto outline = BuildOutline(glyph, true);
    EXPECT_EQ(outline.kind, OutlineKind::Shape);
    EXPECT_EQ(outline.keyColor, kKey);
    EXPECT_EQ(outline.rects, RowSpans(1, 4, 0, 4));
}

TEST(PictureButtonOutline, SingleColourGlyphHasNoPolygonAndShowsItsWholeRectangle) {
    const PixelImage glyph(4, 3, kInside);
    EXPECT_TRUE(ScanOutlinePolygons(glyph, glyph.At(0, 0)).empty());
    const auto outline = BuildOutline(glyph, true);
    EXPECT_EQ(outline.kind, OutlineKind::WholeRectangle);
    EXPECT_TRUE(outline.rects.empty());
}

TEST(PictureButtonOutline, HiddenWhenNotVisibleOrEmpty) {
    EXPECT_EQ(BuildOutline(SmallGlyph(), false).kind, OutlineKind::Hidden);
    EXPECT_EQ(BuildOutline(PixelImage(), true).kind, OutlineKind::Hidden);
}

TEST(PictureButtonOutline, RunsReachingTheRightBorderAddNothing) {
    // Row 1 has a closed run at 2 and a run at 4 that reaches the border.
    const auto glyph = GlyphFromRows({".....", "..#.#", "....."});
    EXPECT_EQ(ScanOutlinePolygons(glyph, kKey), (std::vector<OutlinePolygon>{{{{1, 0}, {4, 0}, {4, 3}, {1, 3}}}}));
    EXPECT_EQ(BuildOutline(glyph, true).rects, RowSpans(1, 4, 0, 3));

    // No run closes anywhere: no polygon, the whole rectangle shows.
    const auto open = GlyphFromRows({"....", "..##", ".###"});
    EXPECT_EQ(BuildOutline(open, true).kind, OutlineKind::WholeRectangle);
}

TEST(PictureButtonOutline, OnlyTheFirstClosedRowGetsCapsAndItsRightmostRunNone) {
    const auto glyph = GlyphFromRows({
        "..........",
        "..........",
        ".##..#..#.",
        ".##..#..#.",
        "..........",
    });
    const std::vector<OutlinePolygon> expected = {
        {{{0, 1}, {4, 1}, {4, 4}, {0, 4}}},
        {{{4, 1}, {7, 1}, {7, 4}, {4, 4}}},
        {{{7, 1}, {10, 1}, {10, 4}, {7, 4}}},
        {{{0, 2}, {4, 2}, {4, 5}, {0, 5}}},
        {{{4, 2}, {7, 2}, {7, 5}, {4, 5}}},
        {{{7, 2}, {10, 2}, {10, 5}, {7, 5}}},
        // Caps over the first row's runs 1..2 and 5, not over its rightmost run 8.
        {{{1, 0}, {3, 0}, {3, 2}}},
        {{{5, 0}, {6, 0}, {6, 2}}},
    };
    EXPECT_EQ(ScanOutlinePolygons(glyph, kKey), expected);

    // Row 0 holds what the caps add: pixels whose centres lie right of the slanted edge (the
    // edge itself counts, it is a left edge). Rows 1 to 4 are the grown runs, which touch.
    std::vector<PixelRect> rects = {{1, 0, 3, 1}, {5, 0, 6, 1}};
    for (const auto& r : RowSpans(0, 10, 1, 5))
        rects.push_back(r);
    EXPECT_EQ(BuildOutline(glyph, true).rects, rects);
}

TEST(PictureButtonOutline, SlantedEdgeTakesPixelsByTheirCentres) {
    // A cap over a wide run: (0, 0), (8, 0), (8, 2). Row 0 centres at y = 0.5 lie right of the
    // edge from x = 2 on; row 1 centres at y = 1.5 from x = 6 on.
    const std::vector<OutlinePolygon> cap = {{{{0, 0}, {8, 0}, {8, 2}}}};
    EXPECT_EQ(RasterizeOutline(cap, 10, 3), (std::vector<PixelRect>{{2, 0, 8, 1}, {6, 1, 8, 2}}));
}

TEST(PictureButtonOutline, MainWindowPicturesGiveTheDocumentedSpans) {
    struct Case {
        const char* name;
        PixelImage glyph;
        PixelRect span; // columns left..right-1, rows top..bottom-1 of the button
    };
    const Case cases[] = {
        {"idle 77x41", IdleGlyph(), {1, 1, 75, 40}},
        {"pressed 80x45", PressedGlyph(), {3, 3, 77, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outline = BuildOutline(c.glyph, true);
        ASSERT_EQ(outline.kind, OutlineKind::Shape);
        PixelRect bounds = outline.rects.front();
        for (size_t i = 0; i < outline.rects.size(); ++i) {
            const auto& r = outline.rects[i];
            bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                      std::max(bounds.bottom, r.bottom)};
            // One span per row (one run per row, the grown runs of neighbouring rows overlap).
            EXPECT_EQ(r.top, bounds.top + static_cast<int>(i));
            EXPECT_EQ(r.bottom, r.top + 1);
        }
        EXPECT_EQ(bounds, c.span);
    }
}

TEST(PictureButtonEdgePoints, KindsFollowTheDiagonalNeighbours) {
    // A single-colour glyph is all edge points; neighbours off the glyph never count as key
    // colour, so the bottom row and right column are light and the rest of the top row shadow.
    const PixelImage flat(3, 2, kKey);
    const std::vector<GlyphPoint> all = {
        {0, 0, ShadowPoint}, {1, 0, ShadowPoint}, {2, 0, LightPoint},
        {0, 1, LightPoint},  {1, 1, LightPoint},  {2, 1, LightPoint},
    };
    EXPECT_EQ(CollectEdgePoints(flat, kKey), all);

    const auto points = CollectEdgePoints(SmallGlyph(), kKey);
    ASSERT_EQ(points.size(), 18u); // 20 pixels, 2 inside
    auto kindAt = [&](int x, int y) {
        const auto it =
            std::find_if(points.begin(), points.end(), [&](const GlyphPoint& p) { return p.X == x && p.Y == y; });
        return it == points.end() ? PointKind{} : it->Kind;
    };
    EXPECT_EQ(kindAt(1, 0), LightPoint);  // above-left of (2, 1)
    EXPECT_EQ(kindAt(1, 1), LightPoint);  // above-left of (2, 2)
    EXPECT_EQ(kindAt(3, 2), ShadowPoint); // below-right of (2, 1)
    EXPECT_EQ(kindAt(2, 0), ShadowPoint); // top row
    EXPECT_EQ(kindAt(3, 1), PlainPoint);
    EXPECT_EQ(kindAt(1, 2), PlainPoint);
    EXPECT_EQ(kindAt(0, 3), LightPoint); // bottom row
}

TEST(PictureButtonImages, HighlightImagesOfTheSmallGlyph) {
    const auto glyph = SmallGlyph();
    const auto images = BuildStateImages(glyph, kKey, Settings(ButtonStyle::Highlight));
    ASSERT_EQ(images.up.width, 5);
    ASSERT_EQ(images.up.height, 4);
    EXPECT_TRUE(images.hot.Empty());

    // Inside the outline (columns 1 to 3): white frame above-left, grey below-right.
    const std::vector<std::string> up = {
        " wgg ",
        " w#b ",
        " b#g ",
        " www ",
    };
    EXPECT_EQ(Marks(images.up, up), up);

    // Pressed: the glyph moves to (3, 2) and (3, 3) where the marks cover it; black edge two
    // pixels thick above-left, white below-right.
    const std::vector<std::string> down = {
        " kww ",
        " kkb ",
        " bkw ",
        " kkk ",
    };
    EXPECT_EQ(Marks(images.down, down), down);
}

// A 7 x 7 glyph with one inside pixel at (3, 3): (2, 2) is a LightPoint, (4, 4) a ShadowPoint and
// (1, 1), (5, 5), (3, 4) are PlainPoints, each far enough from the glyph's border.
struct MarkCase {
    ButtonStyle style;
    ButtonImage image;
    // Marks at (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (3, 4).
    std::string probes;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) {
    static const char* styles[] = {"ButtonStyle::Flat", "ButtonStyle::Highlight", "ButtonStyle::Normal",
                                   "ButtonStyle::Raised"};
    static const char* images[] = {"up", "down", "hot"};
    return os << styles[static_cast<int>(c.style)] << " " << images[static_cast<int>(c.image)];
}

class PictureButtonMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PictureButtonMarks, ProbesShowTheStylesMarks) {
    const auto glyph = GlyphFromRows({".......", ".......", ".......", "...#...", ".......", ".......", "......."});
    const auto points = CollectEdgePoints(glyph, kKey);
    const auto image = PaintStateImage(glyph, points, GetParam().image, Settings(GetParam().style));
    static const PixelPoint probeAt[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3, 4}};
    std::string probes;
    for (const auto& p : probeAt)
        probes += Mark(image.At(p.x, p.y));
    EXPECT_EQ(probes, GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(StyleByImage, PictureButtonMarks,
                         ::testing::Values(
                             // Flat: plain at rest, the highlight frame under the pointer, the
                             // highlight pressed look.
                             MarkCase{ButtonStyle::Flat, ButtonImage::Up, "bb#bbb"},
                             MarkCase{ButtonStyle::Flat, ButtonImage::Hot, "bw#gbb"},
                             MarkCase{ButtonStyle::Flat, ButtonImage::Down, "bkkwbb"},
                             MarkCase{ButtonStyle::Highlight, ButtonImage::Up, "bw#gbb"},
                             MarkCase{ButtonStyle::Highlight, ButtonImage::Down, "bkkwbb"},
                             MarkCase{ButtonStyle::Normal, ButtonImage::Up, "bb#bbb"},
                             MarkCase{ButtonStyle::Normal, ButtonImage::Down, "bkkbbb"},
                             // Raised at rest: the glyph one pixel up-left (inside at (2, 2)) with
                             // a black shadow over the 2 x 2 block ending at each ShadowPoint.
                             MarkCase{ButtonStyle::Raised, ButtonImage::Up, "b#kkbk"},
                             // Raised pressed: the glyph one pixel down-right (inside at (4, 4))
                             // on plain background.
                             MarkCase{ButtonStyle::Raised, ButtonImage::Down, "bbb#bb"}));

struct DitherCase {
    const char* name;
    DitherStyle style;
    PixelColor color;
    // Down image at (3, 3), (4, 3), (3, 4), (4, 4): inside pixels that no mark reaches.
    std::vector<PixelColor> probes;
};

TEST(PictureButtonImages, DitherFillsOnlyTheDownImage) {
    const auto glyph = GlyphFromRows({
        "........",
        "........",
        "..###...",
        "..###...",
        "..###...",
        "........",
        "........",
        "........",
    });
    const PixelColor c = colors::Lime, g = kInside, b = kBackground;
    const PixelColor face = RgbColor(212, 208, 200); // colors::ButtonFace in the program's colour scheme
    const DitherCase cases[] = {
        {"no colour: the glyph one pixel down-right", DitherStyle::Dither, colors::NoColor, {g, g, g, g}},
        {"fill", DitherStyle::Fill, c, {c, c, c, c}},
        {"fill with a system colour", DitherStyle::Fill, colors::ButtonFace, {face, face, face, face}},
        {"dither on background, x + y even", DitherStyle::Dither, c, {c, b, b, c}},
        {"dither over the shifted glyph", DitherStyle::DitherBlend, c, {c, g, g, c}},
    };
    for (const auto& dc : cases) {
        SCOPED_TRACE(dc.name);
        const auto images = BuildStateImages(glyph, kKey, Settings(ButtonStyle::Highlight, dc.style, dc.color));
        EXPECT_EQ((std::vector<PixelColor>{images.down.At(3, 3), images.down.At(4, 3), images.down.At(3, 4),
                                           images.down.At(4, 4)}),
                  dc.probes);
        EXPECT_EQ(images.up.At(3, 3), kInside);
        EXPECT_EQ(images.up.At(4, 3), kInside);
    }
}

TEST(PictureButtonImages, DitherPatternCoversEveryEvenPixel) {
    // Without edge points nothing covers the pattern: every pixel with x + y even, the odd ones
    // background, on every row including the dropped write past the right edge.
    const PixelImage glyph(5, 3, kInside);
    const auto down = PaintStateImage(glyph, {}, ButtonImage::Down,
                                      Settings(ButtonStyle::Highlight, DitherStyle::Dither, colors::Lime));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(down.At(x, y), (x + y) % 2 == 0 ? colors::Lime : kBackground) << x << "," << y;
}

TEST(PictureButtonImages, FlatBuildsTheHotImage) {
    const auto images = BuildStateImages(SmallGlyph(), kKey, Settings(ButtonStyle::Flat));
    ASSERT_FALSE(images.hot.Empty());
    EXPECT_EQ(images.hot.At(1, 0), colors::White);
    EXPECT_EQ(images.up.At(1, 0), kBackground);
}

} // namespace

} // namespace suporte
