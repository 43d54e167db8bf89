#pragma once

#include <cstdint>

namespace suporte {

// Horizontal placement of a label's text inside its rectangle.
enum class TextAlignment : std::uint8_t {
    Left = 0,
    Right = 1,
    Center = 2,
};

// Vertical placement of a label's text. The outlined label stores it but always draws its text
// from the top.
enum class TextLayout : std::uint8_t {
    Top = 0,
    Center = 1,
    Bottom = 2,
};

} // namespace suporte
