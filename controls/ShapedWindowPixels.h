#pragma once

#include "PixelImage.h"

#include <vector>

namespace suporte {

// The outline of a shaped window, worked out from its picture alone: which pixels of the window
// stay and which are cut out. No window system is involved, so the widget only has to hand the
// result to the window (as its mask).

// Where the picture's pixel (0, 0) lies in the window that takes the outline.
struct Origin {
    int x = 0;
    int y = 0;
};

// The run rectangles of `picture`: every pixel whose colour differs from the key colour (the
// colour of pixel (0, 0), compared exactly) belongs to one run, a stretch of such pixels on one
// row. Each run becomes one rectangle one pixel high, shifted by `origin`, left and top inside,
// right and bottom outside. A run that reaches the last column ends at the picture's right edge.
// The rectangles come row by row from the top, left to right within a row; they never overlap and
// never touch sideways (a key pixel lies between two runs of a row), which is what
// RegionFromRects expects. An empty picture gives no rectangles.
std::vector<PixelRect> ShapeRuns(const PixelImage& picture, Origin origin = {});
std::vector<PixelRect> ShapeRuns(const Rgb32Rows& picture, Origin origin = {});

// Whether the outline of `picture` cuts every pixel of `transparentColor` (plain RGB) out of the
// window: so it is when that colour is the key colour, or when no pixel has it. Where it is so,
// the picture drawn at its place in the window may keep those pixels: none of them is seen.
bool TransparentPixelsOutsideShape(const Rgb32Rows& picture, PixelColor transparentColor);

} // namespace suporte
