#pragma once

#include "PixelColor.h"
#include "PixelImage.h"

#include <cstdint>

namespace suporte {

// The keyed copy of the outlined label: drawing a picture so that the pixels of one colour are
// left out and whatever lies under them stays. Built, as on the window system, from a
// colour-to-monochrome mask and three raster operations, here over plain pixel buffers.
// Palettes play no part on true-colour buffers and are left out.

// The raster operations the keyed copy is made of, with the window system's codes.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,
    NotSrcCopy = 0x00330008,
    SrcAnd = 0x008800C6,
    SrcPaint = 0x00EE0086,
};

// Copies the source rectangle onto the destination rectangle, combined by op. When the sizes
// differ each destination pixel takes the source pixel its position maps to, rounding down, so
// whole rows and columns are repeated or dropped as the colour-on-colour stretch mode does.
// Destination pixels outside dst are dropped; destination pixels whose source pixel lies outside
// src keep their value. A rectangle with a zero or negative size copies nothing.
void StretchBlt(PixelImage& dst, int dstX, int dstY, int dstW, int dstH, const PixelImage& src, int srcX, int srcY,
                int srcW, int srcH, RasterOp op);

// The colour-to-monochrome conversion: white (1) where a pixel equals background, black (0) elsewhere.
PixelImage MonochromeFromColor(const PixelImage& src, PixelColor background);

// A destination canvas: its pixels and the raster operation of its plain copies.
struct Canvas {
    PixelImage& pixels;
    RasterOp copyMode = RasterOp::SrcCopy;
    Canvas(PixelImage& p, RasterOp mode = RasterOp::SrcCopy) : pixels(p), copyMode(mode) {}
};

// A bitmap to copy: its pixels, and whether it is monochrome (black and white pixels only; its
// key is always white).
struct Bitmap {
    const PixelImage& pixels;
    bool monochrome = false;
    Bitmap(const PixelImage& p, bool mono = false) : pixels(p), monochrome(mono) {}
};

// Copies the source rectangle of src onto the destination rectangle of dst, stretching as
// StretchBlt does, except that where the source pixel equals key (a PixelColor, resolved to RGB) the
// destination keeps its pixel. The destination is written once, at the end, so it never shows the
// intermediate black holes. Parts of the source rectangle outside src count as key-coloured: they
// leave the destination alone instead of drawing whatever a fresh surface happens to hold.
void KeyedStretchBlt(PixelImage& dst, int dstX, int dstY, int dstW, int dstH, const PixelImage& src, int srcX, int srcY,
                     int srcW, int srcH, PixelColor key);

// The keyed copy of a bitmap with the defaults of a canvas call: a zero or negative destination
// width or height becomes the bitmap's; a zero or negative source width or height makes the
// source the whole bitmap. Key colors::NoColor makes it a plain copy with the canvas's copy mode. A
// monochrome bitmap is always keyed on white.
void StretchBitmapKeyed(Canvas dst, Bitmap bitmap, PixelColor key, int dstX, int dstY, int dstW, int dstH, int srcX,
                        int srcY, int srcW, int srcH);

// The whole bitmap at (x, y), unscaled, its key-coloured pixels left out.
void DrawBitmapKeyed(Canvas dst, int x, int y, Bitmap bitmap, PixelColor key);

} // namespace suporte
