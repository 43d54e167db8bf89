#include "ShapedWindowPixels.h"

#include <algorithm>

namespace suporte {

std::vector<PixelRect> ShapeRuns(const PixelImage& picture, Origin origin) {
    std::vector<PixelRect> runs;
    if (picture.Empty())
        return runs;
    // The list grows with the picture instead of living in a fixed table: a busy picture (a
    // dithered or checkered one easily has more than 25,000 runs) keeps its whole outline rather
    // than losing runs or running past the end of a table.
    runs.reserve(static_cast<size_t>(picture.height));
    const PixelColor key = picture.At(0, 0);
    const auto isKey = [key](PixelColor c) {
        return c == key;
    };
    for (int y = 0; y < picture.height; ++y) {
        const PixelColor* const row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
        const PixelColor* const end = row + picture.width;
        const PixelColor* p = row;
        while (p != end) {
            const PixelColor* const start = std::find_if_not(p, end, isKey);
            if (start == end)
                break;
            // A run still open at the end of its row ends at the picture's edge: its pixels are
            // as much part of the picture as any other, so they stay in the window.
            p = std::find(start, end, key);
            const int x0 = static_cast<int>(start - row);
            const int x1 = static_cast<int>(p - row);
            runs.push_back({origin.x + x0, origin.y + y, origin.x + x1, origin.y + y + 1});
        }
    }
    return runs;
}

} // namespace suporte
