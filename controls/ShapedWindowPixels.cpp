#include "ShapedWindowPixels.h"

#include <algorithm>

namespace suporte {

namespace {

// One scan for both kinds of picture: `row(y)` gives a row's first pixel, `colorOf` the part of
// a pixel that is compared.
template <typename Pixel, typename RowAt, typename ColorOf>
std::vector<PixelRect> Runs(int width, int height, RowAt row, ColorOf colorOf, Origin origin) {
    std::vector<PixelRect> runs;
    if (width <= 0 || height <= 0)
        return runs;
    // The list grows with the picture instead of living in a fixed table: a busy picture (a
    // dithered or checkered one easily has more than 25,000 runs) keeps its whole outline rather
    // than losing runs or running past the end of a table.
    runs.reserve(static_cast<size_t>(height));
    const auto key = colorOf(row(0)[0]);
    const auto isKey = [key, colorOf](Pixel c) {
        return colorOf(c) == key;
    };
    for (int y = 0; y < height; ++y) {
        const Pixel* const first = row(y);
        const Pixel* const end = first + width;
        const Pixel* p = first;
        while (p != end) {
            const Pixel* const start = std::find_if_not(p, end, isKey);
            if (start == end)
                break;
            // A run still open at the end of its row ends at the picture's edge: its pixels are
            // as much part of the picture as any other, so they stay in the window.
            p = std::find_if(start, end, isKey);
            const int x0 = static_cast<int>(start - first);
            const int x1 = static_cast<int>(p - first);
            runs.push_back({origin.x + x0, origin.y + y, origin.x + x1, origin.y + y + 1});
        }
    }
    return runs;
}

std::uint32_t Rgb32Color(std::uint32_t pixel) {
    return pixel & 0xFFFFFFu;
}

} // namespace

std::vector<PixelRect> ShapeRuns(const PixelImage& picture, Origin origin) {
    return Runs<PixelColor>(
        picture.width, picture.height,
        [&picture](int y) { return picture.pixels.data() + static_cast<size_t>(y) * picture.width; },
        [](PixelColor c) { return c; }, origin);
}

std::vector<PixelRect> ShapeRuns(const Rgb32Rows& picture, Origin origin) {
    return Runs<std::uint32_t>(
        picture.width, picture.height, [&picture](int y) { return picture.first + y * picture.stride; }, Rgb32Color,
        origin);
}

bool TransparentPixelsOutsideShape(const Rgb32Rows& picture, PixelColor transparentColor) {
    if (picture.Empty())
        return true;
    const std::uint32_t transparent = (static_cast<std::uint32_t>(RedOf(transparentColor)) << 16) |
                                      (static_cast<std::uint32_t>(GreenOf(transparentColor)) << 8) |
                                      static_cast<std::uint32_t>(BlueOf(transparentColor));
    if (Rgb32Color(picture.first[0]) == transparent)
        return true;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* const row = picture.first + y * picture.stride;
        if (std::any_of(row, row + picture.width,
                        [transparent](std::uint32_t p) { return Rgb32Color(p) == transparent; }))
            return false;
    }
    return true;
}

} // namespace suporte
