#pragma once

#include <cstdint>

namespace suporte {

// Colours as the layout and the skinned controls store them: 0x00BBGGRR for plain RGB (red in
// the low byte), 0x80000000 + n for the window system's colour n, colors::NoColor for "no colour".
using PixelColor = std::uint32_t;

namespace colors {
constexpr PixelColor Black = 0x000000;
constexpr PixelColor White = 0xFFFFFF;
constexpr PixelColor Gray = 0x808080;
constexpr PixelColor Yellow = 0x00FFFF;
constexpr PixelColor Green = 0x008000;
constexpr PixelColor Lime = 0x00FF00;
constexpr PixelColor Maroon = 0x000080;
constexpr PixelColor Red = 0x0000FF;
constexpr PixelColor WindowText = 0x80000008;
constexpr PixelColor ButtonFace = 0x8000000F;
constexpr PixelColor ButtonShadow = 0x80000010;
constexpr PixelColor GrayText = 0x80000011;
constexpr PixelColor ButtonHighlight = 0x80000014;
constexpr PixelColor NoColor = 0x1FFFFFFF;
} // namespace colors

constexpr bool IsSystemColor(PixelColor c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

// The program's one fixed colour scheme: the classic desktop colours, so the system colours
// draw the same on every machine. Returns plain 0x00BBGGRR; colors::NoColor and unknown indexes give black.
PixelColor ResolveColor(PixelColor c);

constexpr PixelColor RgbColor(int r, int g, int b) {
    return static_cast<PixelColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(PixelColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(PixelColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(PixelColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace suporte
