#pragma once

#include "OutlinedLabelLooks.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace suporte {

// How the outlined label's own properties travel through a layout description. The window's
// layout is a table built in code, so nothing here parses a file; these functions state what a
// layout writer leaves out and what a reader ends up with, which is where storage defaults bite.

// One stored property: its name and its value as a number (colours as PixelColor, text styles and
// widths as their byte, Booleans as 0 or 1).
struct LayoutEntry {
    std::string_view property;
    std::uint32_t value = 0;
    bool operator==(const LayoutEntry&) const = default;
};

// The storage default of a property: a value equal to it is left out when the layout is written.
// PaintOnClick has none (it is always written). For ShadowColor, OnMouseShadowColor and
// Transparent the storage default differs from the initial value a new label starts with, so a
// label holding the storage default reads back with its initial value instead.
std::optional<std::uint32_t> StorageDefault(std::string_view property);

struct OutlinedLabelStoredValues {
    OutlinedLabelLooks looks;
    bool transparent = true;
};

// The entries a layout writer stores, own properties in declaration order (PaintOnClick,
// TextStyle, OnMouseTextStyle, BorderColor, OnMouseBorderColor, BorderWidth, OnMouseBorderWidth,
// ShadowWidth, OnMouseShadowWidth, ShadowColor, OnMouseShadowColor), then the inherited
// Transparent.
std::vector<LayoutEntry> LayoutEntriesToWrite(const OutlinedLabelStoredValues& values);

// What a new label holds after reading the entries: an absent property keeps its initial value,
// a present one goes through its setter (so a limited width of 10 or more is dropped). Unknown
// names are skipped.
OutlinedLabelStoredValues ReadLayoutEntries(std::span<const LayoutEntry> entries);

} // namespace suporte
