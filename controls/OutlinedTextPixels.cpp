#include "OutlinedTextPixels.h"

namespace suporte {

std::vector<TextCopy> TextEffectCopies(TextEffect style, std::uint8_t shadowWidth, PixelColor shadowColor) {
    switch (style) {
    case TextEffect::Raised:
        return {{1, 1, colors::ButtonShadow}, {-1, -1, colors::ButtonHighlight}};
    case TextEffect::Recessed:
        return {{1, 1, colors::ButtonHighlight}, {-1, -1, colors::ButtonShadow}};
    case TextEffect::Shadow:
        return {{shadowWidth, shadowWidth, shadowColor}};
    case TextEffect::None:
        break;
    }
    return {};
}

std::vector<TextCopy> OutlineCopies(std::uint8_t width, PixelColor color) {
    std::vector<TextCopy> copies;
    copies.reserve(std::size_t{4} * width * width);
    for (int i = 1; i <= width; ++i)
        for (int j = 1; j <= width; ++j) {
            copies.push_back({i, j, color});
            copies.push_back({i, -j, color});
            copies.push_back({-i, j, color});
            copies.push_back({-i, -j, color});
        }
    return copies;
}

std::vector<TextCopy> PaintCopies(const OutlineLook& look, bool enabled, PixelColor fontColor) {
    if (!enabled)
        return {{0, 0, colors::GrayText}};
    std::vector<TextCopy> copies = TextEffectCopies(look.textStyle, look.shadowWidth, look.shadowColor);
    if (look.borderWidth > 0) {
        const auto outline = OutlineCopies(look.borderWidth, look.borderColor);
        copies.insert(copies.end(), outline.begin(), outline.end());
    }
    copies.push_back({0, 0, fontColor});
    return copies;
}

namespace {

struct Point {
    int x;
    int y;
};

// Captions cover a small part of their rectangle, so the copies walk only the set pixels.
std::vector<Point> SetPixels(const GlyphMask& mask) {
    std::vector<Point> points;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.At(x, y))
                points.push_back({x, y});
    return points;
}

void Stamp(PixelImage& image, const GlyphMask& mask, std::span<const Point> points, int dx, int dy, PixelColor rgb) {
    // A copy moved wholly off the picture draws nothing; wide outlines have many of those.
    if (dx >= image.width || dx <= -mask.width || dy >= image.height || dy <= -mask.height)
        return;
    for (const auto& p : points)
        image.Set(p.x + dx, p.y + dy, rgb);
}

} // namespace

void StampMask(PixelImage& image, const GlyphMask& mask, int dx, int dy, PixelColor rgb) {
    const auto points = SetPixels(mask);
    Stamp(image, mask, points, dx, dy, rgb);
}

PixelImage PaintOutlinedText(const GlyphMask& mask, PixelColor background, std::span<const TextCopy> copies) {
    PixelImage image(mask.width, mask.height, ResolveColor(background));
    const auto points = SetPixels(mask);
    for (const auto& copy : copies)
        Stamp(image, mask, points, copy.dx, copy.dy, ResolveColor(copy.color));
    return image;
}

} // namespace suporte
