#pragma once

#include <cstdint>

// Colours as the layout and the skinned controls store them: 0x00BBGGRR for plain RGB (red in
// the low byte), 0x80000000 + n for the window system's colour n, clNone for "no colour".
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clGrayText = 0x80000011;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

// The program's one fixed colour scheme: the classic desktop colours, so the system colours
// draw the same on every machine. Returns plain 0x00BBGGRR; clNone and unknown indexes give black.
TColor ResolveColor(TColor c);

constexpr TColor RgbColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
