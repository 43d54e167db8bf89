#pragma once

#include "OutlinedLabelLooks.h"
#include "PixelColor.h"
#include "PixelImage.h"

#include <cstdint>
#include <span>
#include <vector>

namespace suporte {

// The drawing of an outlined label over plain pixels. The caption is rendered once, as a mask of
// the pixels its glyphs set inside the label's rectangle; every copy of the caption (face,
// outline, 3-D edge, shadow) is that same mask moved by an offset and stamped in one colour. So
// all copies line up exactly, and a copy never carries a fringe of blended colours that the keyed
// copy to the screen could not take out.

// One bit per pixel, stored a byte each for speed of access: 1 where the caption's rendering sets
// a pixel. The mask is as large as the label, so it is already clipped to the text rectangle.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;

    GlyphMask() = default;
    GlyphMask(int w, int h)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), bits(static_cast<size_t>(width) * height, 0) {}
    bool At(int x, int y) const { return bits[static_cast<size_t>(y) * width + x] != 0; }
    void Set(int x, int y, bool on = true) { bits[static_cast<size_t>(y) * width + x] = on ? 1 : 0; }
    bool operator==(const GlyphMask&) const = default;
};

// One copy of the caption: the mask moved by (dx, dy), drawn in colour (a PixelColor; system colours
// are resolved when stamped).
struct TextCopy {
    int dx = 0;
    int dy = 0;
    PixelColor color = colors::Black;
    bool operator==(const TextCopy&) const = default;
};

// The copies of the text effect, in drawing order: none; the two 3-D copies one pixel down-right
// and up-left in the fixed button shadow and highlight colours; or the single drop shadow.
std::vector<TextCopy> TextEffectCopies(TextEffect style, std::uint8_t shadowWidth, PixelColor shadowColor);

// The outline: 4 x width^2 copies, i and then j from 1 to width, at (+i,+j), (+i,-j), (-i,+j),
// (-i,-j). Both parts of every offset are non-zero: the outline is built from diagonal copies only.
std::vector<TextCopy> OutlineCopies(std::uint8_t width, PixelColor color);

// Every copy of one paint, in drawing order: the effect and the outline (only when enabled), then
// the face in the font's colour, or in the grey text colour when disabled.
std::vector<TextCopy> PaintCopies(const OutlineLook& look, bool enabled, PixelColor fontColor);

// Stamps the mask moved by (dx, dy) into image in colour rgb (already resolved). Pixels that fall
// outside the image are dropped.
void StampMask(PixelImage& image, const GlyphMask& mask, int dx, int dy, PixelColor rgb);

// The label's off-screen picture: mask-sized, filled with background, then every copy stamped in
// order, each covering what earlier copies drew under its glyph pixels.
PixelImage PaintOutlinedText(const GlyphMask& mask, PixelColor background, std::span<const TextCopy> copies);

} // namespace suporte
