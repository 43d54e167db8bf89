#include "ShapedWindowPixels.h"

#include <algorithm>

namespace suporte {

namespace {

// One scan for both kinds of picture, which hold a colour in 32 bits each and compare whole
// pixels: `row(y)` gives a row's first pixel.
template <typename RowAt> std::vector<PixelRect> Runs(int width, int height, RowAt row, Origin origin) {
    std::vector<PixelRect> runs;
    if (width <= 0 || height <= 0)
        return runs;
    // The list grows with the picture instead of living in a fixed table: a busy picture (a
    // dithered or checkered one easily has more than 25,000 runs) keeps its whole outline rather
    // than losing runs or running past the end of a table.
    runs.reserve(static_cast<size_t>(height));
    const std::uint32_t key = row(0)[0];
    const auto isKey = [key](std::uint32_t c) {
        return c == key;
    };
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* const first = row(y);
        const std::uint32_t* const end = first + width;
        const std::uint32_t* p = first;
        while (p != end) {
            const std::uint32_t* const start = std::find_if_not(p, end, isKey);
            if (start == end)
                break;
            // A run still open at the end of its row ends at the picture's edge: its pixels are
            // as much part of the picture as any other, so they stay in the window.
            p = std::find(start, end, key);
            const int x0 = static_cast<int>(start - first);
            const int x1 = static_cast<int>(p - first);
            runs.push_back({origin.x + x0, origin.y + y, origin.x + x1, origin.y + y + 1});
        }
    }
    return runs;
}

} // namespace

std::vector<PixelRect> ShapeRuns(const PixelImage& picture, Origin origin) {
    return Runs(
        picture.width, picture.height,
        [&picture](int y) { return picture.pixels.data() + static_cast<size_t>(y) * picture.width; }, origin);
}

std::vector<PixelRect> ShapeRuns(const Rgb32Rows& picture, Origin origin) {
    return Runs(
        picture.width, picture.height, [&picture](int y) { return picture.first + y * picture.stride; }, origin);
}

bool TransparentPixelsOutsideShape(const Rgb32Rows& picture, PixelColor transparentColor) {
    if (picture.Empty())
        return true;
    const std::uint32_t transparent = Rgb32FromPixelColor(transparentColor);
    if (picture.first[0] == transparent)
        return true;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* const row = picture.first + y * picture.stride;
        if (std::find(row, row + picture.width, transparent) != row + picture.width)
            return false;
    }
    return true;
}

} // namespace suporte
