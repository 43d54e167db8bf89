#pragma once

#include <cstdint>

// Horizontal placement of a label's text inside its rectangle.
enum TAlignment : std::uint8_t {
    taLeftJustify = 0,
    taRightJustify = 1,
    taCenter = 2,
};

// Vertical placement of a label's text. The outlined label stores it but always draws its text
// from the top.
enum TTextLayout : std::uint8_t {
    tlTop = 0,
    tlCenter = 1,
    tlBottom = 2,
};
