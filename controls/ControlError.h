#pragma once

#include <stdexcept>

namespace suporte {

// The failure the picture controls raise, always with one of the texts below byte for byte: an
// owner that is not a form, or a picture that is read pixel by pixel but holds no bitmap. It is a
// plain runtime_error, so a handler that reports failures shows what() and needs nothing else.
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kInvalidClassTypecast = "Invalid class typecast";
inline constexpr const char* kImageNeedsBitmap = "Can only modify an image if it contains a bitmap";

} // namespace suporte
