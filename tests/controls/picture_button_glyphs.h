#pragma once

#include "controls/PixelImage.h"

#include <string>
#include <vector>

namespace suporte {

// Glyphs for the picture button tests, built in the test so every pixel is known.
namespace picture_button_test {

constexpr PixelColor kKey = RgbColor(255, 0, 255);    // outside the shape: the top-left pixel's colour
constexpr PixelColor kInside = RgbColor(200, 30, 20); // the shape
constexpr PixelColor kBackground = RgbColor(10, 90, 160);

// One character per pixel: '.' key colour, '#' inside colour.
inline PixelImage GlyphFromRows(const std::vector<std::string>& rows) {
    PixelImage glyph(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.At(x, y) = rows[y][x] == '.' ? kKey : kInside;
    return glyph;
}

// A filled oval inside the box (left, top, w, h) of a width x height glyph, shaded so that the
// inside is not one colour. A pixel belongs to it when its centre lies inside the ellipse that the
// box encloses, so the oval touches all four sides of the box, one run per row.
inline PixelImage OvalGlyph(int width, int height, int left, int top, int w, int h) {
    PixelImage glyph(width, height, kKey);
    const double cx = left + w / 2.0, cy = top + h / 2.0, a = w / 2.0, b = h / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - cx) / a, dy = (y + 0.5 - cy) / b;
            if (dx * dx + dy * dy <= 1.0)
                glyph.At(x, y) = RgbColor(20, 120 + y * 2, 40 + x);
        }
    return glyph;
}

// The main window's pictures: 77 x 41 at rest with the shape from (2, 2), 80 x 45 pressed with the
// same shape from (4, 4).
inline PixelImage IdleGlyph() {
    return OvalGlyph(77, 41, 2, 2, 72, 37);
}
inline PixelImage PressedGlyph() {
    return OvalGlyph(80, 45, 4, 4, 72, 37);
}

} // namespace picture_button_test

} // namespace suporte
