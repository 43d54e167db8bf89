#pragma once

#include "TColor.h"

#include <cstdint>

// The value types of the picture button. They carry no Qt, so the pixel functions and their tests
// share them with the widget.

// How the prepared images frame the shape (see PaintStateImage for the marks of each).
enum TdxfButtonStyle : std::uint8_t { dxfFlat = 0, dxfHighlight = 1, dxfNormal = 2, dxfRaised = 3 };

// How the down image is filled when the dither colour is set.
enum TdxfDitherStyle : std::uint8_t { dxfFill = 0, dxfDither = 1, dxfDitherBlend = 2 };

// Where an outside pixel of the glyph lies against the shape: LightPoint just above-left of it,
// ShadowPoint just below-right of it, PlainPoint anywhere else.
enum TdxfPointKind : std::uint8_t { PlainPoint = 1, ShadowPoint = 2, LightPoint = 3 };

// One outside pixel of the glyph with its kind; glyph coordinates (unshifted).
struct TdxfPoint {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    TdxfPointKind Kind = PlainPoint;
    bool operator==(const TdxfPoint&) const = default;
};

// The settings of the down image's fill. Assigning a value stores it and tells nobody: the
// button reads these settings only when it rebuilds its images, so a change shows at the next
// rebuild. A button holds one of these for its whole life, hence no copies.
class TdxfDither {
public:
    TdxfDither() = default;
    TdxfDither(const TdxfDither&) = delete;
    TdxfDither& operator=(const TdxfDither&) = delete;

    TdxfDitherStyle Style() const { return style_; }
    void SetStyle(TdxfDitherStyle style) {
        if (style <= dxfDitherBlend)
            style_ = style;
    }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

private:
    TdxfDitherStyle style_ = dxfFill;
    TColor color_ = clNone;
};
