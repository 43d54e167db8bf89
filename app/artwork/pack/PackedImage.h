#pragma once

#include <cstddef>
#include <string_view>

// One picture of the program's artwork, decoded at build time into the pixel format it is
// drawn in (a QImage::Format value), four bytes a pixel, rows top to bottom without padding.
// An icon file gives one entry per size, under the same name.
struct PackedImage {
    std::string_view name;
    int width;
    int height;
    int format;
    const unsigned char* pixels;
};

extern const PackedImage kPackedImages[];
extern const std::size_t kPackedImageCount;
