#pragma once

#include "controls/PixelImage.h"

#include <optional>
#include <string_view>

namespace suporte {

// Decodes a JPEG picture with libjpeg: baseline or progressive, grey or colour. Nothing when the
// data is not a JPEG picture libjpeg can read.
std::optional<PixelImage> DecodeJpeg(std::string_view data);

} // namespace suporte
