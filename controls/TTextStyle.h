#pragma once

#include <cstdint>

// The look of an outlined label's letters: none, a 3-D edge lit from the top left (raised) or
// from the bottom right (recessed), or a drop shadow. Stored as one byte; the shadow's name
// begins with "ta", not "ts", and layouts use it so.
enum TTextStyle : std::uint8_t {
    tsNone = 0,
    tsRaised = 1,
    tsRecessed = 2,
    taShadow = 3,
};
