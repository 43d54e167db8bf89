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

// A rectangle of pixels: left and top inside, right and bottom outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

} // namespace suporte
