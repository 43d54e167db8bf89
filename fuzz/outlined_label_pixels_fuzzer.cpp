// The outlined label's pixel work on random masks and pictures: the copies of a paint, the stamped
// picture, and the keyed copy, each against a plain pixel-by-pixel reading of its contract.
#include "FuzzPictures.h"
#include "controls/KeyedCopy.h"
#include "controls/OutlinedTextPixels.h"

#include <cstdint>
#include <cstdlib>

using namespace suporte;

namespace {

constexpr PixelColor kColours[] = {colors::Black,      colors::Yellow,  colors::ButtonShadow, colors::ButtonHighlight,
                                   colors::WindowText, colors::NoColor, colors::Red};

GlyphMask ConsumeMask(FuzzInput& in) {
    GlyphMask mask(in.Range(0, 32), in.Range(0, 16));
    for (size_t i = 0; i < mask.bits.size(); i += 8) {
        const std::uint8_t bits = in.Byte();
        for (size_t k = 0; k < 8 && i + k < mask.bits.size(); ++k)
            mask.bits[i + k] = (bits >> k) & 1;
    }
    return mask;
}

// Mostly the widths a layout uses, now and then up to 41: the current outline width has no limit,
// and 41 is already wider than any mask, so every copy of a wider one would fall off the picture
// the same way, at thousands of copies an input.
std::uint8_t ConsumeWidth(FuzzInput& in) {
    const std::uint8_t b = in.Byte();
    return static_cast<std::uint8_t>(b < 224 ? b % 10 : b - 214);
}

// Each pixel takes the colour of the last copy whose glyph pixels cover it, else the background.
PixelImage ExpectedPaint(const GlyphMask& mask, PixelColor background, const std::vector<TextCopy>& copies) {
    PixelImage image(mask.width, mask.height, ResolveColor(background));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            for (const auto& c : copies) {
                const std::int64_t mx = std::int64_t{x} - c.dx, my = std::int64_t{y} - c.dy;
                if (mx >= 0 && my >= 0 && mx < mask.width && my < mask.height &&
                    mask.At(static_cast<int>(mx), static_cast<int>(my)))
                    image.At(x, y) = ResolveColor(c.color);
            }
    return image;
}

void CheckPaint(FuzzInput& in) {
    OutlineLook look;
    look.textStyle =
        static_cast<TextEffect>(in.Range(static_cast<int>(TextEffect::None), static_cast<int>(TextEffect::Shadow)));
    look.borderWidth = ConsumeWidth(in);
    look.borderColor = in.Pick(kColours);
    look.shadowWidth = ConsumeWidth(in);
    look.shadowColor = in.Pick(kColours);
    const bool enabled = in.Range(0, 5) != 0;
    const PixelColor fontColor = in.Pick(kColours);
    const PixelColor background = in.Pick(kColours);
    const GlyphMask mask = ConsumeMask(in);

    const std::vector<TextCopy> copies = PaintCopies(look, enabled, fontColor);
    if (!enabled) {
        FUZZ_CHECK(copies.size() == 1 && (copies[0] == TextCopy{0, 0, colors::GrayText}));
    } else {
        const size_t effects = TextEffectCopies(look.textStyle, look.shadowWidth, look.shadowColor).size();
        const size_t w = look.borderWidth;
        FUZZ_CHECK(copies.size() == effects + 4 * w * w + 1);
        FUZZ_CHECK((copies.back() == TextCopy{0, 0, fontColor}));
        for (size_t i = effects; i + 1 < copies.size(); ++i) {
            const TextCopy& c = copies[i];
            FUZZ_CHECK(c.dx != 0 && c.dy != 0 && std::abs(c.dx) <= look.borderWidth &&
                       std::abs(c.dy) <= look.borderWidth && c.color == look.borderColor);
        }
    }
    const PixelImage image = PaintOutlinedText(mask, background, copies);
    FUZZ_CHECK(image.width == mask.width && image.height == mask.height);
    // The plain reading costs copies x pixels; wide outlines are checked by their face alone.
    if (copies.size() <= 400) {
        FUZZ_CHECK(image == ExpectedPaint(mask, background, copies));
    } else {
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.At(x, y))
                    FUZZ_CHECK(image.At(x, y) == ResolveColor(copies.back().color));
    }
}

void CheckStamp(FuzzInput& in) {
    const bool far = in.Bool();
    const int dx = far ? in.Int32() : in.Range(-40, 40);
    const int dy = far ? in.Int32() : in.Range(-20, 20);
    const PixelColor colour = in.Pick(kFuzzPalette);
    PixelImage image = ConsumePicture(in, 32, 16);
    const GlyphMask mask = ConsumeMask(in);

    PixelImage expected = image;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const std::int64_t tx = std::int64_t{x} + dx, ty = std::int64_t{y} + dy;
            if (mask.At(x, y) && tx >= 0 && ty >= 0 && tx < image.width && ty < image.height)
                expected.At(static_cast<int>(tx), static_cast<int>(ty)) = colour;
        }
    StampMask(image, mask, dx, dy, colour);
    FUZZ_CHECK(image == expected);
}

struct BltArgs {
    int dstX, dstY, dstW, dstH, srcX, srcY, srcW, srcH;
};

BltArgs ConsumeBltArgs(FuzzInput& in) {
    if (in.Range(0, 7) == 0)
        return {in.Int32(), in.Int32(), in.Int32(), in.Int32(), in.Int32(), in.Int32(), in.Int32(), in.Int32()};
    return {in.Range(-20, 30), in.Range(-20, 30), in.Range(-2, 40), in.Range(-2, 40),
            in.Range(-20, 30), in.Range(-20, 30), in.Range(-2, 40), in.Range(-2, 40)};
}

// Where each destination pixel of the rectangle takes its source pixel from, as the stretch does:
// calls take(x, y, sx, sy) for every one that lies on both pictures.
template <typename Take>
void ForEachMappedPixel(const PixelImage& dst, const PixelImage& src, const BltArgs& a, Take take) {
    if (a.dstW <= 0 || a.dstH <= 0 || a.srcW <= 0 || a.srcH <= 0)
        return;
    for (int y = 0; y < dst.height; ++y) {
        if (y < a.dstY || std::int64_t{y} >= std::int64_t{a.dstY} + a.dstH)
            continue;
        const std::int64_t sy = a.srcY + (std::int64_t{y} - a.dstY) * a.srcH / a.dstH;
        for (int x = 0; x < dst.width; ++x) {
            if (x < a.dstX || std::int64_t{x} >= std::int64_t{a.dstX} + a.dstW)
                continue;
            const std::int64_t sx = a.srcX + (std::int64_t{x} - a.dstX) * a.srcW / a.dstW;
            if (sx >= 0 && sy >= 0 && sx < src.width && sy < src.height)
                take(x, y, static_cast<int>(sx), static_cast<int>(sy));
        }
    }
}

void CheckKeyedCopy(FuzzInput& in) {
    constexpr RasterOp kOps[] = {RasterOp::SrcCopy, RasterOp::NotSrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint};
    const int call = in.Range(0, 3);
    const RasterOp op = in.Pick(kOps);
    const bool monochrome = in.Range(0, 3) == 0;
    const int keyChoice = in.Range(0, 4);
    const PixelColor key = keyChoice == 0 ? colors::NoColor : kFuzzPalette[keyChoice - 1];
    BltArgs a = ConsumeBltArgs(in);
    PixelImage dst = ConsumePicture(in, 24, 16, 4);
    // A monochrome bitmap holds black and white only.
    const PixelImage src = ConsumePicture(in, 24, 16, monochrome ? 2 : 4);

    PixelImage expected = dst;
    const auto plainCopy = [&](RasterOp rop) {
        ForEachMappedPixel(dst, src, a, [&](int x, int y, int sx, int sy) {
            const PixelColor d = dst.At(x, y), s = src.At(sx, sy);
            PixelColor& e = expected.At(x, y);
            switch (rop) {
            case RasterOp::SrcCopy:
                e = s;
                break;
            case RasterOp::NotSrcCopy:
                e = ~s & 0x00FFFFFFu;
                break;
            case RasterOp::SrcAnd:
                e = d & s;
                break;
            case RasterOp::SrcPaint:
                e = d | s;
                break;
            }
        });
    };
    const auto keyedCopy = [&](PixelColor rgb) {
        ForEachMappedPixel(dst, src, a, [&](int x, int y, int sx, int sy) {
            if (src.At(sx, sy) != rgb)
                expected.At(x, y) = src.At(sx, sy);
        });
    };

    switch (call) {
    case 0:
        plainCopy(op);
        StretchBlt(dst, a.dstX, a.dstY, a.dstW, a.dstH, src, a.srcX, a.srcY, a.srcW, a.srcH, op);
        break;
    case 1: {
        const PixelColor rgb = key == colors::NoColor ? colors::Black : key;
        keyedCopy(rgb);
        KeyedStretchBlt(dst, a.dstX, a.dstY, a.dstW, a.dstH, src, a.srcX, a.srcY, a.srcW, a.srcH, rgb);
        break;
    }
    case 2:
    case 3: {
        if (call == 3)
            a = {a.dstX, a.dstY, src.width, src.height, 0, 0, src.width, src.height};
        // The canvas call's defaults: a missing size is the bitmap's.
        BltArgs resolved = a;
        if (resolved.dstW <= 0)
            resolved.dstW = src.width;
        if (resolved.dstH <= 0)
            resolved.dstH = src.height;
        if (resolved.srcW <= 0 || resolved.srcH <= 0) {
            resolved.srcX = resolved.srcY = 0;
            resolved.srcW = src.width;
            resolved.srcH = src.height;
        }
        std::swap(a, resolved);
        if (key == colors::NoColor)
            plainCopy(op);
        else
            keyedCopy(monochrome ? colors::White : ResolveColor(key));
        std::swap(a, resolved);
        if (call == 3)
            DrawBitmapKeyed(Canvas(dst, op), a.dstX, a.dstY, Bitmap(src, monochrome), key);
        else
            StretchBitmapKeyed(Canvas(dst, op), Bitmap(src, monochrome), key, a.dstX, a.dstY, a.dstW, a.dstH, a.srcX,
                               a.srcY, a.srcW, a.srcH);
        break;
    }
    }
    FUZZ_CHECK(dst == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    switch (in.Range(0, 2)) {
    case 0:
        CheckPaint(in);
        break;
    case 1:
        CheckStamp(in);
        break;
    case 2:
        CheckKeyedCopy(in);
        break;
    }
    return 0;
}
