#pragma once

#include "PixelColor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace suporte {

// A plain picture in memory: row-major, top row first, each pixel a plain RGB colour in the
// PixelColor form 0x00BBGGRR. The pixel functions of the skinned controls work on these, so they
// can be tested without a display.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<PixelColor> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, PixelColor fill = colors::Black)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height, fill) {}

    bool Empty() const { return width == 0 || height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    PixelColor At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    PixelColor& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // Writes outside the picture are dropped, as the canvases of the window system do.
    void Set(int x, int y, PixelColor c) {
        if (Contains(x, y))
            At(x, y) = c;
    }
    bool operator==(const PixelImage&) const = default;
};

// A plain colour as 32-bit RGB images hold it (0xffRRGGBB, Qt's Format_RGB32), and back: only red
// and blue change places. Simple enough for the compiler to turn a loop over a row into vector code.
constexpr std::uint32_t Rgb32FromPixelColor(PixelColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr PixelColor PixelColorFromRgb32(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// A picture read where it lies, 32 bits a pixel as Rgb32FromPixelColor gives them (the top byte
// always 0xff), so whole pixels are compared.
struct Rgb32Rows {
    const std::uint32_t* first = nullptr; // the top row's first pixel
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // pixels from the start of one row to the start of the next

    bool Empty() const { return width <= 0 || height <= 0; }
};

// A rectangle of pixels: left and top inside, right and bottom outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

} // namespace suporte
