#include "KeyedCopy.h"

#include <algorithm>

namespace suporte {

namespace {

PixelColor Combine(RasterOp op, PixelColor dst, PixelColor src) {
    switch (op) {
    case RasterOp::SrcCopy:
        return src;
    case RasterOp::NotSrcCopy:
        return ~src & 0x00FFFFFFu;
    case RasterOp::SrcAnd:
        return dst & src;
    case RasterOp::SrcPaint:
        return dst | src;
    }
    return dst;
}

// A rectangle in 64 bits, so that far-off positions and large sizes from a caller cannot overflow.
struct Span {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }
};

Span OnImage(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const PixelImage& image) {
    return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0), std::min<std::int64_t>(x + w, image.width),
            std::min<std::int64_t>(y + h, image.height)};
}

} // namespace

void StretchBlt(PixelImage& dst, int dstX, int dstY, int dstW, int dstH, const PixelImage& src, int srcX, int srcY,
                int srcW, int srcH, RasterOp op) {
    if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0)
        return;
    const Span area = OnImage(dstX, dstY, dstW, dstH, dst);
    // Equal sizes, the label's only case, map one to one without a division per pixel.
    const bool unscaled = dstW == srcW && dstH == srcH;
    for (std::int64_t y = area.top; y < area.bottom; ++y) {
        const std::int64_t sy = srcY + (unscaled ? y - dstY : (y - dstY) * srcH / dstH);
        if (sy < 0 || sy >= src.height)
            continue;
        for (std::int64_t x = area.left; x < area.right; ++x) {
            const std::int64_t sx = srcX + (unscaled ? x - dstX : (x - dstX) * srcW / dstW);
            if (sx < 0 || sx >= src.width)
                continue;
            PixelColor& d = dst.At(static_cast<int>(x), static_cast<int>(y));
            d = Combine(op, d, src.At(static_cast<int>(sx), static_cast<int>(sy)));
        }
    }
}

PixelImage MonochromeFromColor(const PixelImage& src, PixelColor background) {
    PixelImage mono(src.width, src.height, colors::Black);
    for (size_t i = 0; i < src.pixels.size(); ++i)
        if (src.pixels[i] == background)
            mono.pixels[i] = colors::White;
    return mono;
}

void KeyedStretchBlt(PixelImage& dst, int dstX, int dstY, int dstW, int dstH, const PixelImage& src, int srcX, int srcY,
                     int srcW, int srcH, PixelColor key) {
    if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0)
        return;
    // The scratch surfaces hold only what exists: the part of the source rectangle on the source
    // picture and the part of the destination rectangle on the destination. The stretches below
    // still map the whole rectangles, offset to the surfaces, so a clipped copy samples exactly
    // as the whole one would.
    const Span source = OnImage(srcX, srcY, srcW, srcH, src);
    const Span target = OnImage(dstX, dstY, dstW, dstH, dst);
    if (source.Empty() || target.Empty())
        return;
    const int w = source.Width();
    const int h = source.Height();
    const int sourceX = static_cast<int>(srcX - source.left);
    const int sourceY = static_cast<int>(srcY - source.top);
    const int workX = static_cast<int>(dstX - target.left);
    const int workY = static_cast<int>(dstY - target.top);

    PixelImage sourceCopy(w, h);
    StretchBlt(sourceCopy, 0, 0, w, h, src, static_cast<int>(source.left), static_cast<int>(source.top), w, h,
               RasterOp::SrcCopy);
    // 1 where the source has the key, 0 elsewhere; the inverse marks the pixels to draw.
    const PixelImage mask = MonochromeFromColor(sourceCopy, ResolveColor(key));
    PixelImage inverseMask(w, h);
    StretchBlt(inverseMask, 0, 0, w, h, mask, 0, 0, w, h, RasterOp::NotSrcCopy);

    PixelImage work(target.Width(), target.Height());
    StretchBlt(work, 0, 0, work.width, work.height, dst, static_cast<int>(target.left), static_cast<int>(target.top),
               work.width, work.height, RasterOp::SrcCopy);
    // The destination stays where the source has the key and turns black elsewhere ...
    StretchBlt(work, workX, workY, dstW, dstH, mask, sourceX, sourceY, srcW, srcH, RasterOp::SrcAnd);
    // ... the source's key pixels turn black ...
    StretchBlt(sourceCopy, 0, 0, w, h, inverseMask, 0, 0, w, h, RasterOp::SrcAnd);
    // ... and its other pixels are ORed into the black holes.
    StretchBlt(work, workX, workY, dstW, dstH, sourceCopy, sourceX, sourceY, srcW, srcH, RasterOp::SrcPaint);

    StretchBlt(dst, static_cast<int>(target.left), static_cast<int>(target.top), work.width, work.height, work, 0, 0,
               work.width, work.height, RasterOp::SrcCopy);
}

void StretchBitmapKeyed(Canvas dst, Bitmap bitmap, PixelColor key, int dstX, int dstY, int dstW, int dstH, int srcX,
                        int srcY, int srcW, int srcH) {
    const PixelImage& pixels = bitmap.pixels;
    if (dstW <= 0)
        dstW = pixels.width;
    if (dstH <= 0)
        dstH = pixels.height;
    if (srcW <= 0 || srcH <= 0) {
        srcX = 0;
        srcY = 0;
        srcW = pixels.width;
        srcH = pixels.height;
    }
    if (key == colors::NoColor) {
        StretchBlt(dst.pixels, dstX, dstY, dstW, dstH, pixels, srcX, srcY, srcW, srcH, dst.copyMode);
        return;
    }
    const PixelColor rgb = bitmap.monochrome ? colors::White : ResolveColor(key);
    KeyedStretchBlt(dst.pixels, dstX, dstY, dstW, dstH, pixels, srcX, srcY, srcW, srcH, rgb);
}

void DrawBitmapKeyed(Canvas dst, int x, int y, Bitmap bitmap, PixelColor key) {
    const int w = bitmap.pixels.width;
    const int h = bitmap.pixels.height;
    StretchBitmapKeyed(dst, bitmap, key, x, y, w, h, 0, 0, w, h);
}

} // namespace suporte
