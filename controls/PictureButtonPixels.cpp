#include "PictureButtonPixels.h"

#include <algorithm>
#include <cstdint>

namespace suporte {

namespace {

// Calls onRun(first, end) for every run of inside pixels on row y that ends at an outside pixel
// (end is that pixel); a run reaching the right border is dropped.
template <typename OnRun> void ForEachClosedRun(const PixelImage& glyph, PixelColor keyColor, int y, OnRun onRun) {
    bool open = false;
    int first = 0;
    for (int x = 0; x < glyph.width; ++x) {
        const bool inside = glyph.At(x, y) != keyColor;
        if (inside && !open) {
            open = true;
            first = x;
        } else if (!inside && open) {
            open = false;
            onRun(first, x);
        }
    }
}

// Rounds n / m up; m > 0.
long CeilDiv(long n, long m) {
    return n >= 0 ? (n + m - 1) / m : -((-n) / m);
}

// The first pixel column whose centre lies at or right of the edge a-b on row py (the edge must
// span that row's centre). Pixel centres are at half-integers and corners at integers, so a
// centre never meets a corner, only a slanted edge.
int FirstColumnRightOf(PixelPoint a, PixelPoint b, int py) {
    // x(py + 1/2) - 1/2 as a fraction, then rounded up.
    long n = (2L * a.x - 1) * (b.y - a.y) + (2L * py + 1 - 2L * a.y) * (b.x - a.x);
    long m = 2L * (b.y - a.y);
    if (m < 0) {
        n = -n;
        m = -m;
    }
    return static_cast<int>(CeilDiv(n, m));
}

// Adds the pixel spans of a convex polygon whose corners run clockwise on screen (y down), as all
// outline polygons do. A pixel belongs to it when its centre lies inside; a centre on an edge
// counts for the left edges (those running upwards) only. Each span is [left, right) on one row.
void AddPolygonSpans(const OutlinePolygon& polygon, int width, int height, std::vector<PixelRect>& spans) {
    const auto& pts = polygon.points;
    if (pts.size() < 3)
        return;
    int minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int py = std::max(minY, 0); py < std::min(maxY, height); ++py) {
        int left = width, right = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const PixelPoint a = pts[i], b = pts[(i + 1) % pts.size()];
            // Only edges that cross this row's centre line bound the span.
            if (std::min(a.y, b.y) > py || std::max(a.y, b.y) <= py)
                continue;
            const int x = FirstColumnRightOf(a, b, py);
            if (b.y < a.y)
                left = std::min(left, x); // a left edge: centres at or right of it are in
            else
                right = std::max(right, x); // a right edge: centres strictly left of it are in
        }
        left = std::max(left, 0);
        right = std::min(right, width);
        if (left < right)
            spans.push_back({left, py, right, py + 1});
    }
}

bool IsKey(const PixelImage& glyph, int x, int y, PixelColor keyColor) {
    // A read outside the glyph yields a value that equals no pixel colour.
    return glyph.Contains(x, y) && glyph.At(x, y) == keyColor;
}

// Draws the glyph with its top-left corner at (o, o); what falls outside the image is lost.
void DrawGlyph(PixelImage& image, const PixelImage& glyph, int o) {
    const int x0 = std::max(0, o), x1 = std::min(image.width, glyph.width + o);
    if (x0 >= x1)
        return;
    for (int y = std::max(0, o); y < std::min(image.height, glyph.height + o); ++y)
        std::copy_n(glyph.pixels.data() + static_cast<size_t>(y - o) * glyph.width + (x0 - o), x1 - x0,
                    &image.At(x0, y));
}

// Writes the colour into every pixel whose x + y is even.
void DitherImage(PixelImage& image, PixelColor color) {
    for (int y = 0; y < image.height; ++y)
        for (int x = y % 2; x < image.width; x += 2)
            image.At(x, y) = color;
}

void PaintMark(PixelImage& image, const GlyphPoint& p, ButtonStyle style, ButtonImage which, PixelColor bg) {
    const int x = p.X, y = p.Y;
    const PixelColor white = colors::White, black = colors::Black, grey = colors::Gray;
    auto highlightUp = [&] {
        image.Set(x, y, p.Kind == PlainPoint ? bg : p.Kind == ShadowPoint ? grey : white);
    };
    auto highlightDown = [&] {
        if (p.Kind == LightPoint) {
            image.Set(x, y, black);
            image.Set(x + 1, y + 1, black);
        } else {
            image.Set(x, y, p.Kind == ShadowPoint ? white : bg);
        }
    };
    switch (style) {
    case ButtonStyle::Flat:
        if (which == ButtonImage::Up)
            image.Set(x, y, bg);
        else if (which == ButtonImage::Hot)
            highlightUp();
        else
            highlightDown();
        break;
    case ButtonStyle::Highlight:
        if (which == ButtonImage::Down)
            highlightDown();
        else
            highlightUp();
        break;
    case ButtonStyle::Normal:
        if (which == ButtonImage::Down && p.Kind == LightPoint) {
            image.Set(x, y, black);
            image.Set(x + 1, y + 1, black);
        } else {
            image.Set(x, y, bg);
        }
        break;
    case ButtonStyle::Raised:
        if (which == ButtonImage::Down) {
            image.Set(x + 1, y + 1, bg);
        } else if (p.Kind == PlainPoint) {
            image.Set(x, y, bg);
        } else if (p.Kind == ShadowPoint) {
            image.Set(x, y, black);
            image.Set(x - 1, y, black);
            image.Set(x, y - 1, black);
            image.Set(x - 1, y - 1, black);
        }
        break;
    }
}

} // namespace

std::vector<OutlinePolygon> ScanOutlinePolygons(const PixelImage& glyph, PixelColor keyColor) {
    std::vector<OutlinePolygon> polygons;
    polygons.reserve(static_cast<size_t>(glyph.height) + 1);
    int firstRow = -1;
    for (int y = 0; y < glyph.height; ++y) {
        ForEachClosedRun(glyph, keyColor, y, [&](int first, int end) {
            if (firstRow < 0)
                firstRow = y;
            const int s = first - 1;
            polygons.push_back({{{s, y - 1}, {end + 1, y - 1}, {end + 1, y + 2}, {s, y + 2}}});
        });
    }
    if (firstRow < 0)
        return polygons;
    // The caps go on every closed run of the first row but its rightmost one.
    const int f = firstRow;
    std::vector<OutlinePolygon> caps;
    ForEachClosedRun(glyph, keyColor, f, [&](int first, int end) {
        caps.push_back({{{first, f - 2}, {end, f - 2}, {end, f}}});
    });
    if (!caps.empty())
        caps.pop_back();
    polygons.insert(polygons.end(), caps.begin(), caps.end());
    return polygons;
}

std::vector<PixelRect> RasterizeOutline(const std::vector<OutlinePolygon>& polygons, int width, int height) {
    std::vector<PixelRect> spans;
    if (width <= 0 || height <= 0)
        return spans;
    for (const auto& polygon : polygons)
        AddPolygonSpans(polygon, width, height, spans);
    std::sort(spans.begin(), spans.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    // Overlapping and touching spans of a row become one.
    std::vector<PixelRect> rects;
    for (const auto& span : spans) {
        if (!rects.empty() && rects.back().top == span.top && span.left <= rects.back().right)
            rects.back().right = std::max(rects.back().right, span.right);
        else
            rects.push_back(span);
    }
    return rects;
}

Outline BuildOutline(const PixelImage& glyph, bool visible) {
    Outline outline;
    if (!visible || glyph.Empty())
        return outline;
    outline.keyColor = glyph.At(0, 0);
    const auto polygons = ScanOutlinePolygons(glyph, outline.keyColor);
    if (polygons.empty()) {
        outline.kind = OutlineKind::WholeRectangle;
        return outline;
    }
    outline.kind = OutlineKind::Shape;
    outline.rects = RasterizeOutline(polygons, glyph.width + 2, glyph.height + 2);
    return outline;
}

std::vector<GlyphPoint> CollectEdgePoints(const PixelImage& glyph, PixelColor keyColor) {
    std::vector<GlyphPoint> points;
    points.reserve(glyph.pixels.size());
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.At(x, y) != keyColor)
                continue;
            PointKind kind = PlainPoint;
            if (!IsKey(glyph, x + 1, y + 1, keyColor))
                kind = LightPoint;
            else if (!IsKey(glyph, x - 1, y - 1, keyColor))
                kind = ShadowPoint;
            points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kind});
        }
    }
    return points;
}

PixelImage PaintStateImage(const PixelImage& glyph, const std::vector<GlyphPoint>& points, ButtonImage which,
                           const StateImageSettings& settings) {
    const PixelColor bg = ResolveColor(settings.background);
    PixelImage image(glyph.width, glyph.height, bg);
    const int o =
        which == ButtonImage::Down ? 1 : (which == ButtonImage::Up && settings.style == ButtonStyle::Raised ? -1 : 0);
    if (which == ButtonImage::Down && settings.ditherColor != colors::NoColor) {
        const PixelColor dither = ResolveColor(settings.ditherColor);
        switch (settings.ditherStyle) {
        case DitherStyle::Fill:
            std::fill(image.pixels.begin(), image.pixels.end(), dither);
            break;
        case DitherStyle::Dither:
            DitherImage(image, dither);
            break;
        case DitherStyle::DitherBlend:
            DrawGlyph(image, glyph, 1);
            DitherImage(image, dither);
            break;
        }
    } else {
        DrawGlyph(image, glyph, o);
    }
    for (const auto& p : points)
        PaintMark(image, p, settings.style, which, bg);
    return image;
}

StateImages BuildStateImages(const PixelImage& glyph, PixelColor keyColor, const StateImageSettings& settings) {
    const auto points = CollectEdgePoints(glyph, keyColor);
    StateImages images;
    images.up = PaintStateImage(glyph, points, ButtonImage::Up, settings);
    images.down = PaintStateImage(glyph, points, ButtonImage::Down, settings);
    if (settings.style == ButtonStyle::Flat)
        images.hot = PaintStateImage(glyph, points, ButtonImage::Hot, settings);
    return images;
}

} // namespace suporte
