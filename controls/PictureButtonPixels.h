#pragma once

#include "PictureButtonTypes.h"
#include "PixelImage.h"

#include <vector>

namespace suporte {

// The pixel work of the picture button: from its glyph to the window outline and the prepared
// up, down and hot images. Plain functions over PixelImage; the widget only applies the results.
//
// The colour of glyph pixel (0, 0) is the key colour: pixels of that colour lie outside the
// button's shape, every other pixel inside it.

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// One polygon of the outline: four corners for a grown run, three for a cap above the first row.
struct OutlinePolygon {
    std::vector<PixelPoint> points;
    bool operator==(const OutlinePolygon&) const = default;
};

// The polygons that make up the outline of a glyph with the given key colour, in the order they
// are found. Pass 1 grows every run of inside pixels that ends before the right border by one
// pixel on each side: the quadrilateral (s, y-1), (x+1, y-1), (x+1, y+2), (s, y+2), s being the
// pixel before the run and x the first outside pixel after it. A run that reaches the right
// border adds nothing. Pass 2 runs only when pass 1 found a polygon: on the first row F with a
// closed run, each closed run from s2 (its first pixel) to x except the rightmost adds the
// triangle (s2, F-2), (x, F-2), (x, F).
std::vector<OutlinePolygon> ScanOutlinePolygons(const PixelImage& glyph, PixelColor keyColor);

// The union of the polygons as pixels, clipped to 0 <= x < width, 0 <= y < height: one rectangle
// per covered span of a row, rows top to bottom, spans left to right, none overlapping.
// A pixel is covered when its centre lies inside a polygon; a centre on an edge counts for the
// left and top edges only. For an axis-aligned quadrilateral with corners (x0, y0) and (x1, y1)
// that is exactly x0 <= x < x1, y0 <= y < y1.
std::vector<PixelRect> RasterizeOutline(const std::vector<OutlinePolygon>& polygons, int width, int height);

enum class OutlineKind {
    Hidden,         // the button shows nothing and takes no mouse input
    WholeRectangle, // no polygon: the button's whole rectangle shows
    Shape,          // the rectangles in rects
};

struct Outline {
    OutlineKind kind = OutlineKind::Hidden;
    std::vector<PixelRect> rects;
    PixelColor keyColor = colors::Black; // meaningful unless kind is Hidden
};

// The outline of a button showing this glyph. A hidden button (visible false) or an empty glyph
// gives Hidden. The rectangles are clipped to the glyph grown by 2, the button's size.
Outline BuildOutline(const PixelImage& glyph, bool visible);

// Every glyph pixel of the key colour, rows top to bottom, each row left to right: LightPoint when
// its lower-right neighbour is not of the key colour, else ShadowPoint when its upper-left
// neighbour is not, else PlainPoint. A neighbour outside the glyph never counts as key colour.
std::vector<GlyphPoint> CollectEdgePoints(const PixelImage& glyph, PixelColor keyColor);

enum class ButtonImage { Up, Down, Hot };

struct StateImageSettings {
    ButtonStyle style = ButtonStyle::Highlight;
    DitherStyle ditherStyle = DitherStyle::Fill;
    PixelColor ditherColor = colors::NoColor; // colors::NoColor: the down image is drawn from the glyph
    PixelColor background = colors::Black;    // the button's background colour
};

// One prepared image, of the glyph's size: the glyph (shifted by one pixel down-right for the down
// image, up-left for the raised up image, or replaced by the dither fill in the down image) with
// the marks of `points` in list order on top. Pixels that no step paints are background.
PixelImage PaintStateImage(const PixelImage& glyph, const std::vector<GlyphPoint>& points, ButtonImage image,
                           const StateImageSettings& settings);

struct StateImages {
    PixelImage up;
    PixelImage down;
    PixelImage hot; // built in ButtonStyle::Flat only, empty otherwise
};

// All prepared images of the glyph: the edge points once, then the up, down and (flat) hot image.
StateImages BuildStateImages(const PixelImage& glyph, PixelColor keyColor, const StateImageSettings& settings);

} // namespace suporte
