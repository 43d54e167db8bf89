#pragma once

#include "FuzzInput.h"
#include "controls/PixelImage.h"

namespace suporte {

// Small pictures from a palette of a few plain RGB colours, so that runs, holes and edges appear
// often instead of every pixel differing from every other.
inline constexpr PixelColor kFuzzPalette[] = {colors::Black, colors::White, colors::Red, 0x00C0C0C0};

// width and height from 0 to the limits; each pixel one of the first `colours` palette entries.
inline PixelImage ConsumePicture(FuzzInput& in, int maxWidth, int maxHeight, int colours = 3) {
    const int width = in.Range(0, maxWidth);
    const int height = in.Range(0, maxHeight);
    PixelImage picture(width, height);
    // Two bits a pixel while the bytes last; the rest of the picture stays the first colour.
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        const std::uint8_t bits = in.Byte();
        for (size_t k = 0; k < 4 && i + k < picture.pixels.size(); ++k)
            picture.pixels[i + k] = kFuzzPalette[((bits >> (2 * k)) & 3) % colours];
    }
    return picture;
}

} // namespace suporte
