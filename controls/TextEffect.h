#pragma once

#include <cstdint>

namespace suporte {

// The look of an outlined label's letters: none, a 3-D edge lit from the top left (raised) or
// from the bottom right (recessed), or a drop shadow. Stored as one byte.
enum class TextEffect : std::uint8_t {
    None = 0,
    Raised = 1,
    Recessed = 2,
    Shadow = 3,
};

} // namespace suporte
