// The keyed copy built from masks and raster operations, against a plain per-pixel reference.
#include "controls/KeyedCopy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace suporte {

namespace {

constexpr PixelColor kKey = RgbColor(128, 128, 128);

// Every pixel different, so a wrong sample position shows; every third pixel is the key.
PixelImage Source(int w, int h, PixelColor key) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) = (x + 2 * y) % 3 == 0 ? key : RgbColor(10 + 20 * x, 200 - 15 * y, 1 + x * y);
    return image;
}

PixelImage Destination(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) = RgbColor(7 * x, 250, 9 * y + 3);
    return image;
}

struct Rect {
    int x, y, w, h;
};

// What a keyed copy means, pixel by pixel: the destination pixel takes the source pixel its
// position maps to (rounding down), unless that pixel is the key or lies outside the source.
PixelImage Reference(PixelImage dst, Rect d, const PixelImage& src, Rect s, PixelColor key) {
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            if (x < d.x || y < d.y || x >= d.x + d.w || y >= d.y + d.h)
                continue;
            const int sx = s.x + static_cast<int>(std::int64_t(x - d.x) * s.w / d.w);
            const int sy = s.y + static_cast<int>(std::int64_t(y - d.y) * s.h / d.h);
            if (src.Contains(sx, sy) && src.At(sx, sy) != ResolveColor(key))
                dst.At(x, y) = src.At(sx, sy);
        }
    return dst;
}

struct KeyedCase {
    const char* name;
    Rect dst;
    Rect src;
    PixelColor key = kKey;
};

std::ostream& operator<<(std::ostream& os, const KeyedCase& c) {
    return os << c.name;
}

} // namespace

class KeyedStretchBltTest : public testing::TestWithParam<KeyedCase> {};

TEST_P(KeyedStretchBltTest, MatchesThePlainReference) {
    const auto& c = GetParam();
    const PixelImage src = Source(6, 5, ResolveColor(c.key));
    const PixelImage before = Destination(9, 7);
    PixelImage dst = before;
    KeyedStretchBlt(dst, c.dst.x, c.dst.y, c.dst.w, c.dst.h, src, c.src.x, c.src.y, c.src.w, c.src.h, c.key);
    EXPECT_EQ(dst, Reference(before, c.dst, src, c.src, c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KeyedStretchBltTest,
    testing::Values(KeyedCase{"EqualSizesAtOrigin", {0, 0, 6, 5}, {0, 0, 6, 5}},
                    KeyedCase{"EqualSizesMoved", {2, 1, 4, 3}, {1, 2, 4, 3}},
                    KeyedCase{"Enlarged", {0, 0, 9, 7}, {1, 1, 3, 3}},
                    KeyedCase{"ShrunkByAnUnevenRatio", {1, 1, 4, 3}, {0, 0, 6, 5}},
                    KeyedCase{"StretchedOneWayShrunkTheOther", {0, 0, 9, 2}, {0, 0, 4, 5}},
                    KeyedCase{"DestinationPartlyOffThePicture", {-2, 4, 6, 5}, {0, 0, 6, 5}},
                    KeyedCase{"SourcePartlyOffThePicture", {0, 0, 6, 5}, {3, -2, 6, 5}},
                    KeyedCase{"SourceWhollyOffThePicture", {0, 0, 6, 5}, {40, 40, 6, 5}},
                    KeyedCase{"SystemColourKeyIsResolved", {0, 0, 6, 5}, {0, 0, 6, 5}, colors::ButtonFace},
                    KeyedCase{"FarOffRectanglesDoNotOverflow", {-2147483000, 0, 2147483005, 5}, {0, 0, 6, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyedStretchBlt, EmptyRectanglesCopyNothing) {
    const PixelImage src = Source(4, 4, kKey);
    const PixelImage before = Destination(5, 5);
    for (const Rect r : {Rect{0, 0, 0, 4}, Rect{0, 0, 4, -1}}) {
        PixelImage dst = before;
        KeyedStretchBlt(dst, r.x, r.y, r.w, r.h, src, 0, 0, 4, 4, kKey);
        KeyedStretchBlt(dst, 0, 0, 4, 4, src, r.x, r.y, r.w, r.h, kKey);
        EXPECT_EQ(dst, before);
    }
}

TEST(RasterOps, CombineSourceAndDestination) {
    struct Case {
        RasterOp op;
        PixelColor expected;
    };
    const PixelColor d = 0x00F0F00F;
    const PixelColor s = 0x003C3C3C;
    for (const Case c : {Case{RasterOp::SrcCopy, s}, Case{RasterOp::NotSrcCopy, 0x00C3C3C3},
                         Case{RasterOp::SrcAnd, 0x0030300C}, Case{RasterOp::SrcPaint, 0x00FCFC3F}}) {
        PixelImage dst(1, 1, d);
        StretchBlt(dst, 0, 0, 1, 1, PixelImage(1, 1, s), 0, 0, 1, 1, c.op);
        EXPECT_EQ(dst.At(0, 0), c.expected) << std::hex << static_cast<std::uint32_t>(c.op);
    }
}

TEST(DrawBitmapKeyed, LeavesOutEveryPixelOfTheKeyIncludingTextOfThatColour) {
    // A label's picture on colors::Gray: a grey-text pixel has exactly the background's RGB value.
    PixelImage picture(3, 2, ResolveColor(colors::Gray));
    picture.At(1, 0) = ResolveColor(colors::GrayText);
    picture.At(2, 1) = colors::Black;
    picture.At(0, 1) = colors::Green;
    const PixelImage before = Destination(5, 4);
    PixelImage screen = before;
    DrawBitmapKeyed(screen, 1, 1, picture, colors::Gray);
    PixelImage expected = before;
    expected.At(3, 2) = colors::Black;
    expected.At(1, 2) = colors::Green;
    EXPECT_EQ(screen, expected);
}

TEST(StretchBitmapKeyed, NonPositiveSizesTakeTheBitmapsOwn) {
    const PixelImage bitmap = Source(4, 3, kKey);
    const PixelImage before = Destination(8, 6);
    PixelImage viaDefaults = before;
    StretchBitmapKeyed(viaDefaults, bitmap, kKey, 2, 1, 0, -5, 1, 1, 0, 2);
    PixelImage explicitSizes = before;
    KeyedStretchBlt(explicitSizes, 2, 1, 4, 3, bitmap, 0, 0, 4, 3, kKey);
    EXPECT_EQ(viaDefaults, explicitSizes);
    EXPECT_NE(viaDefaults, before);
}

TEST(StretchBitmapKeyed, NoKeyIsAPlainCopyWithTheCanvasCopyMode) {
    const PixelImage bitmap = Source(4, 3, kKey);
    const PixelImage before = Destination(6, 5);
    for (const RasterOp mode : {RasterOp::SrcCopy, RasterOp::SrcAnd}) {
        PixelImage keyed = before;
        StretchBitmapKeyed(Canvas(keyed, mode), bitmap, colors::NoColor, 1, 1, 4, 3, 0, 0, 4, 3);
        PixelImage plain = before;
        StretchBlt(plain, 1, 1, 4, 3, bitmap, 0, 0, 4, 3, mode);
        EXPECT_EQ(keyed, plain);
    }
}

TEST(StretchBitmapKeyed, MonochromeBitmapIsKeyedOnWhite) {
    PixelImage mono(2, 2, colors::White);
    mono.At(1, 0) = colors::Black;
    const PixelImage before = Destination(3, 3);
    PixelImage screen = before;
    // The key given is ignored: a monochrome bitmap's key is always white.
    StretchBitmapKeyed(screen, Bitmap(mono, true), colors::Black, 0, 0, 2, 2, 0, 0, 2, 2);
    PixelImage expected = before;
    expected.At(1, 0) = colors::Black;
    EXPECT_EQ(screen, expected);
}

} // namespace suporte
