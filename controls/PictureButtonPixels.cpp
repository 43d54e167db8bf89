#include "PictureButtonPixels.h"

#include <algorithm>
#include <cstdint>

namespace PictureButtonPixels {
namespace {

// Calls onRun(first, end) for every run of inside pixels on row y that ends at an outside pixel
// (end is that pixel); a run reaching the right border is dropped.
template <typename OnRun> void ForEachClosedRun(const PixelImage& glyph, TColor keyColor, int y, OnRun onRun) {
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

// Marks the pixels of a convex polygon whose corners run clockwise on screen (y down), as all
// outline polygons do. A pixel centre (px + 1/2, py + 1/2) is inside when it lies right of every
// edge, or on an edge that is a left or top edge of the polygon. Everything is doubled so the
// centres have integer coordinates.
void FillConvexPolygon(const OutlinePolygon& polygon, int width, int height, std::vector<std::uint8_t>& covered) {
    const auto& pts = polygon.points;
    if (pts.size() < 3)
        return;
    int minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int x0 = std::max(minX, 0), x1 = std::min(maxX, width);
    const int y0 = std::max(minY, 0), y1 = std::min(maxY, height);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const long cx = 2L * px + 1, cy = 2L * py + 1;
            bool inside = true;
            for (size_t i = 0; i < pts.size() && inside; ++i) {
                const auto& a = pts[i];
                const auto& b = pts[(i + 1) % pts.size()];
                const long ex = 2L * (b.x - a.x), ey = 2L * (b.y - a.y);
                // With y down and corners clockwise, the inside is where the cross product is positive.
                const long cross = ex * (cy - 2L * a.y) - ey * (cx - 2L * a.x);
                // Left edges run upwards (ey < 0), top edges run rightwards (ey == 0, ex > 0).
                const bool leftOrTop = ey < 0 || (ey == 0 && ex > 0);
                inside = cross > 0 || (cross == 0 && leftOrTop);
            }
            if (inside)
                covered[static_cast<size_t>(py) * width + px] = 1;
        }
    }
}

bool IsKey(const PixelImage& glyph, int x, int y, TColor keyColor) {
    // A read outside the glyph yields a value that equals no pixel colour.
    return glyph.Contains(x, y) && glyph.At(x, y) == keyColor;
}

// Draws the glyph with its top-left corner at (o, o); what falls outside the image is lost.
void DrawGlyph(PixelImage& image, const PixelImage& glyph, int o) {
    for (int y = std::max(0, o); y < std::min(image.height, glyph.height + o); ++y)
        for (int x = std::max(0, o); x < std::min(image.width, glyph.width + o); ++x)
            image.At(x, y) = glyph.At(x - o, y - o);
}

// Writes the colour into every pixel whose x + y is even.
void DitherImage(PixelImage& image, TColor color) {
    for (int y = 0; y < image.height; ++y)
        for (int x = y % 2; x < image.width; x += 2)
            image.At(x, y) = color;
}

void PaintMark(PixelImage& image, const TdxfPoint& p, TdxfButtonStyle style, ButtonImage which, TColor bg) {
    const int x = p.X, y = p.Y;
    const TColor white = clWhite, black = clBlack, grey = clGray;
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
    case dxfFlat:
        if (which == ButtonImage::Up)
            image.Set(x, y, bg);
        else if (which == ButtonImage::Hot)
            highlightUp();
        else
            highlightDown();
        break;
    case dxfHighlight:
        if (which == ButtonImage::Down)
            highlightDown();
        else
            highlightUp();
        break;
    case dxfNormal:
        if (which == ButtonImage::Down && p.Kind == LightPoint) {
            image.Set(x, y, black);
            image.Set(x + 1, y + 1, black);
        } else {
            image.Set(x, y, bg);
        }
        break;
    case dxfRaised:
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

std::vector<OutlinePolygon> ScanOutlinePolygons(const PixelImage& glyph, TColor keyColor) {
    std::vector<OutlinePolygon> polygons;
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
    std::vector<PixelRect> rects;
    if (width <= 0 || height <= 0)
        return rects;
    std::vector<std::uint8_t> covered(static_cast<size_t>(width) * height, 0);
    for (const auto& polygon : polygons)
        FillConvexPolygon(polygon, width, height, covered);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &covered[static_cast<size_t>(y) * width];
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && row[x])
                ++x;
            rects.push_back({left, y, x, y + 1});
        }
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

std::vector<TdxfPoint> CollectEdgePoints(const PixelImage& glyph, TColor keyColor) {
    std::vector<TdxfPoint> points;
    points.reserve(glyph.pixels.size());
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.At(x, y) != keyColor)
                continue;
            TdxfPointKind kind = PlainPoint;
            if (!IsKey(glyph, x + 1, y + 1, keyColor))
                kind = LightPoint;
            else if (!IsKey(glyph, x - 1, y - 1, keyColor))
                kind = ShadowPoint;
            points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kind});
        }
    }
    return points;
}

PixelImage PaintStateImage(const PixelImage& glyph, const std::vector<TdxfPoint>& points, ButtonImage which,
                           const StateImageSettings& settings) {
    const TColor bg = ResolveColor(settings.background);
    PixelImage image(glyph.width, glyph.height, bg);
    const int o = which == ButtonImage::Down ? 1 : (which == ButtonImage::Up && settings.style == dxfRaised ? -1 : 0);
    if (which == ButtonImage::Down && settings.ditherColor != clNone) {
        const TColor dither = ResolveColor(settings.ditherColor);
        switch (settings.ditherStyle) {
        case dxfFill:
            std::fill(image.pixels.begin(), image.pixels.end(), dither);
            break;
        case dxfDither:
            DitherImage(image, dither);
            break;
        case dxfDitherBlend:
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

StateImages BuildStateImages(const PixelImage& glyph, TColor keyColor, const StateImageSettings& settings) {
    const auto points = CollectEdgePoints(glyph, keyColor);
    StateImages images;
    images.up = PaintStateImage(glyph, points, ButtonImage::Up, settings);
    images.down = PaintStateImage(glyph, points, ButtonImage::Down, settings);
    if (settings.style == dxfFlat)
        images.hot = PaintStateImage(glyph, points, ButtonImage::Hot, settings);
    return images;
}

} // namespace PictureButtonPixels
