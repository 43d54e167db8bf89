#pragma once

#include "TPicture.h"

#include <string_view>

// Loads a picture that the program carries: bitmaps as bitmaps, JPEG pictures decoded with
// libjpeg. An empty picture when the resource is missing or broken.
TPicture LoadPicture(std::string_view resourcePath);
