#include "PixelColor.h"

#include <array>

namespace suporte {

PixelColor ResolveColor(PixelColor c) {
    if (!IsSystemColor(c))
        return c == colors::NoColor ? colors::Black : (c & 0x00FFFFFFu);
    // Index by COLOR_ constant; the values are the classic Windows scheme.
    static constexpr std::array<PixelColor, 31> scheme = {
        RgbColor(212, 208, 200), // 0  scroll bar
        RgbColor(58, 110, 165),  // 1  background
        RgbColor(10, 36, 106),   // 2  active caption
        RgbColor(128, 128, 128), // 3  inactive caption
        RgbColor(212, 208, 200), // 4  menu
        RgbColor(255, 255, 255), // 5  window
        RgbColor(0, 0, 0),       // 6  window frame
        RgbColor(0, 0, 0),       // 7  menu text
        RgbColor(0, 0, 0),       // 8  window text
        RgbColor(255, 255, 255), // 9  caption text
        RgbColor(212, 208, 200), // 10 active border
        RgbColor(212, 208, 200), // 11 inactive border
        RgbColor(128, 128, 128), // 12 app workspace
        RgbColor(10, 36, 106),   // 13 highlight
        RgbColor(255, 255, 255), // 14 highlight text
        RgbColor(212, 208, 200), // 15 button face
        RgbColor(128, 128, 128), // 16 button shadow
        RgbColor(128, 128, 128), // 17 grey text
        RgbColor(0, 0, 0),       // 18 button text
        RgbColor(212, 208, 200), // 19 inactive caption text
        RgbColor(255, 255, 255), // 20 button highlight
        RgbColor(64, 64, 64),    // 21 3-D dark shadow
        RgbColor(212, 208, 200), // 22 3-D light
        RgbColor(0, 0, 0),       // 23 info text
        RgbColor(255, 255, 225), // 24 info background
        RgbColor(181, 181, 181), // 25 (unused)
        RgbColor(0, 0, 128),     // 26 hot light
        RgbColor(166, 202, 240), // 27 gradient active caption
        RgbColor(192, 192, 192), // 28 gradient inactive caption
        RgbColor(49, 106, 197),  // 29 menu highlight
        RgbColor(236, 233, 216), // 30 menu bar
    };
    const auto index = c & 0xFFu;
    return index < scheme.size() ? scheme[index] : colors::Black;
}

} // namespace suporte
