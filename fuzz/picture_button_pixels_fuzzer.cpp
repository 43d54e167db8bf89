// The picture button's pixel work on random glyphs: the outline stays inside the button and covers
// exactly the pixels its polygons hold, the edge points are the glyph's key pixels, and the state
// images keep the glyph's size.
#include "FuzzPictures.h"
#include "controls/PictureButtonPixels.h"

#include <algorithm>
#include <cstdint>

using namespace suporte;

namespace {

// Where the centre of pixel (x, y) lies against a convex polygon: 2 strictly inside, 1 on its
// border, 0 outside. In doubled coordinates, so centres are whole numbers too.
int CentreInside(const OutlinePolygon& polygon, int x, int y) {
    const auto& pts = polygon.points;
    std::int64_t area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto a = pts[i], b = pts[(i + 1) % pts.size()];
        area += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(b.x) * a.y;
    }
    if (area == 0)
        return 0;
    const std::int64_t px = 2L * x + 1, py = 2L * y + 1;
    bool onEdge = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto a = pts[i], b = pts[(i + 1) % pts.size()];
        const std::int64_t cross = (2L * b.x - 2L * a.x) * (py - 2L * a.y) - (2L * b.y - 2L * a.y) * (px - 2L * a.x);
        const std::int64_t side = area > 0 ? cross : -cross;
        if (side < 0)
            return 0;
        onEdge = onEdge || side == 0;
    }
    return onEdge ? 1 : 2;
}

void CheckOutline(const PixelImage& glyph, bool visible) {
    const Outline outline = BuildOutline(glyph, visible);
    if (!visible || glyph.Empty()) {
        FUZZ_CHECK(outline.kind == OutlineKind::Hidden && outline.rects.empty());
        return;
    }
    FUZZ_CHECK(outline.keyColor == glyph.At(0, 0));
    const auto polygons = ScanOutlinePolygons(glyph, outline.keyColor);
    FUZZ_CHECK((outline.kind == OutlineKind::WholeRectangle) == polygons.empty());
    if (outline.kind == OutlineKind::WholeRectangle) {
        FUZZ_CHECK(outline.rects.empty());
        return;
    }
    FUZZ_CHECK(outline.kind == OutlineKind::Shape && !outline.rects.empty());

    // One-row rectangles inside the button (the glyph grown by 2), in reading order, never
    // overlapping or touching: touching spans of a row are merged.
    const int width = glyph.width + 2, height = glyph.height + 2;
    std::vector<std::uint8_t> covered(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < outline.rects.size(); ++i) {
        const PixelRect& r = outline.rects[i];
        FUZZ_CHECK(r.left >= 0 && r.left < r.right && r.right <= width);
        FUZZ_CHECK(r.top >= 0 && r.bottom == r.top + 1 && r.bottom <= height);
        if (i > 0) {
            const PixelRect& p = outline.rects[i - 1];
            FUZZ_CHECK(p.top < r.top || (p.top == r.top && p.right < r.left));
        }
        for (int x = r.left; x < r.right; ++x)
            covered[static_cast<size_t>(r.top) * width + x] = 1;
    }
    // A pixel whose centre is strictly inside a polygon is covered; a covered pixel's centre lies
    // inside or on the border of some polygon. Which border centres count is left to the tests.
    std::vector<std::uint8_t> inside(covered.size(), 0);
    for (const auto& polygon : polygons) {
        int x0 = width, y0 = height, x1 = 0, y1 = 0;
        for (const auto& p : polygon.points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                auto& best = inside[static_cast<size_t>(y) * width + x];
                best = std::max<std::uint8_t>(best, static_cast<std::uint8_t>(CentreInside(polygon, x, y)));
            }
    }
    for (size_t i = 0; i < covered.size(); ++i) {
        FUZZ_CHECK(inside[i] != 2 || covered[i]);
        FUZZ_CHECK(inside[i] != 0 || !covered[i]);
    }
}

void CheckEdgePointsAndImages(const PixelImage& glyph, PixelColor keyColor, const StateImageSettings& settings) {
    const auto points = CollectEdgePoints(glyph, keyColor);
    size_t keyPixels = 0;
    for (const PixelColor c : glyph.pixels)
        keyPixels += c == keyColor ? 1 : 0;
    FUZZ_CHECK(points.size() == keyPixels);
    for (const auto& p : points)
        FUZZ_CHECK(glyph.Contains(p.X, p.Y) && glyph.At(p.X, p.Y) == keyColor);

    const StateImages images = BuildStateImages(glyph, keyColor, settings);
    FUZZ_CHECK(images.up.width == glyph.width && images.up.height == glyph.height);
    FUZZ_CHECK(images.down.width == glyph.width && images.down.height == glyph.height);
    FUZZ_CHECK(images.up.pixels.size() == glyph.pixels.size() && images.down.pixels.size() == glyph.pixels.size());
    if (settings.style == ButtonStyle::Flat)
        FUZZ_CHECK(images.hot.width == glyph.width && images.hot.height == glyph.height);
    else
        FUZZ_CHECK(images.hot.Empty());
}

constexpr ButtonStyle kStyles[] = {ButtonStyle::Flat, ButtonStyle::Highlight, ButtonStyle::Normal, ButtonStyle::Raised};
constexpr DitherStyle kDitherStyles[] = {DitherStyle::Fill, DitherStyle::Dither, DitherStyle::DitherBlend};
constexpr PixelColor kDitherColors[] = {colors::NoColor, colors::Red, colors::ButtonFace, colors::Black};
constexpr PixelColor kBackgrounds[] = {colors::Black, colors::ButtonFace, colors::White};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    StateImageSettings settings;
    settings.style = in.Pick(kStyles);
    settings.ditherStyle = in.Pick(kDitherStyles);
    settings.ditherColor = in.Pick(kDitherColors);
    settings.background = in.Pick(kBackgrounds);
    const bool visible = in.Range(0, 7) != 0;
    // A key colour other than pixel (0, 0) now and then: the widget always passes that pixel's,
    // but the functions take any.
    const bool useOtherKey = in.Range(0, 7) == 0;
    const PixelColor otherKey = in.Pick(kFuzzPalette);
    const PixelImage glyph = ConsumePicture(in, 24, 24);

    CheckOutline(glyph, visible);
    if (!glyph.Empty())
        CheckEdgePointsAndImages(glyph, useOtherKey ? otherKey : glyph.At(0, 0), settings);
    else
        CheckEdgePointsAndImages(glyph, otherKey, settings);
    return 0;
}
