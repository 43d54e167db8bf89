#pragma once

#include "PixelColor.h"

#include <cstdint>

namespace suporte {

// The value types of the picture button. They carry no Qt, so the pixel functions and their tests
// share them with the widget.

// How the prepared images frame the shape (see PaintStateImage for the marks of each).
enum class ButtonStyle : std::uint8_t { Flat = 0, Highlight = 1, Normal = 2, Raised = 3 };

// How the down image is filled when the dither colour is set.
enum class DitherStyle : std::uint8_t { Fill = 0, Dither = 1, DitherBlend = 2 };

// Where an outside pixel of the glyph lies against the shape: LightPoint just above-left of it,
// ShadowPoint just below-right of it, PlainPoint anywhere else.
enum PointKind : std::uint8_t { PlainPoint = 1, ShadowPoint = 2, LightPoint = 3 };

// One outside pixel of the glyph with its kind; glyph coordinates (unshifted).
struct GlyphPoint {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    PointKind Kind = PlainPoint;
    bool operator==(const GlyphPoint&) const = default;
};

// The settings of the down image's fill. Assigning a value stores it and tells nobody: the
// button reads these settings only when it rebuilds its images, so a change shows at the next
// rebuild. A button holds one of these for its whole life, hence no copies.
class DitherSettings {
public:
    DitherSettings() = default;
    DitherSettings(const DitherSettings&) = delete;
    DitherSettings& operator=(const DitherSettings&) = delete;

    DitherStyle Style() const { return style_; }
    void SetStyle(DitherStyle style) {
        if (style <= DitherStyle::DitherBlend)
            style_ = style;
    }
    PixelColor Color() const { return color_; }
    void SetColor(PixelColor color) { color_ = color; }

private:
    DitherStyle style_ = DitherStyle::Fill;
    PixelColor color_ = colors::NoColor;
};

} // namespace suporte
