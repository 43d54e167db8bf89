#pragma once

// Pictures for the shaped window's tests, built in the test so every pixel is known.
#include "controls/PixelImage.h"

#include <string>
#include <vector>

namespace suporte {

namespace shaped_window_pictures {

constexpr PixelColor kBlue = RgbColor(0, 0, 255);

// One character per pixel: '.' white, 'b' blue, '#' black, 'r' red.
inline PixelImage Picture(const std::vector<std::string>& rows) {
    PixelImage picture(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const char c = rows[y][x];
            picture.At(x, y) = c == '.' ? colors::White : c == 'b' ? kBlue : c == 'r' ? colors::Red : colors::Black;
        }
    return picture;
}

// Shaped like the main window's background: 600 x 412, white key colour in every corner, above
// row 16, below row 393 and in the last column, and one unbroken stretch of frame pixels on each
// row from 16 to 393, with rounded corners and the bulges around the two bosses.
namespace outline {

constexpr int kWidth = 600;
constexpr int kHeight = 412;
constexpr int kFirstRow = 16;
constexpr int kLastRow = 393;

struct Span {
    int left = 0;  // first frame column
    int right = 0; // last frame column, inclusive
};

inline int Lerp(int from, int to, int step, int steps) {
    return from + (to - from) * step / steps;
}

// The frame's columns on a row from kFirstRow to kLastRow.
inline Span FrameSpan(int y) {
    if (y < 33) // the top edge widens around the bosses
        return {Lerp(31, 13, y - 16, 17), Lerp(570, 587, y - 16, 17)};
    if (y <= 40)
        return {13, 587};
    if (y < 55) // and narrows to the sides below them
        return {Lerp(13, 21, y - 40, 15), Lerp(587, 580, y - 40, 15)};
    if (y <= 381)
        return {21, 580};
    return {Lerp(21, 27, y - 381, 12), Lerp(580, 573, y - 381, 12)};
}

// Frame pixels in varied colours, none of them white: a black rim (for caption colour tests), a
// slate panel and shaded metal in between.
inline PixelImage Background() {
    PixelImage picture(kWidth, kHeight, colors::White);
    for (int y = kFirstRow; y <= kLastRow; ++y) {
        const Span s = FrameSpan(y);
        for (int x = s.left; x <= s.right; ++x) {
            PixelColor c = RgbColor(60 + (x * 7) % 150, 70 + (y * 5) % 150, 90 + ((x + y) * 3) % 150);
            if (x == s.left || x == s.right)
                c = colors::Black;
            else if (x >= 42 && x <= 559 && y >= 43 && y <= 368)
                c = RgbColor(83, 91, 114);
            picture.At(x, y) = c;
        }
    }
    return picture;
}

} // namespace outline

} // namespace shaped_window_pictures

} // namespace suporte
