#pragma once

#include "PixelImage.h"

#include <QImage>
#include <memory>
#include <optional>

namespace suporte {

// What a picture holds. Only a bitmap can be read pixel by pixel and drawn with a transparent
// colour; a JPEG is drawn opaque and an icon with its own alpha channel.
enum class PictureKind { None, Bitmap, Jpeg, Icon };

// How a bitmap's transparent colour is chosen: its bottom-left pixel, or a colour set explicitly.
enum class TransparentColorMode { Auto, Fixed };

// A picture as the picture controls hold and copy it: one graphic of a known kind, plus the
// transparency settings of a bitmap. Copying a picture copies the pixels and those settings; the
// pixels themselves are shared between copies, as none of them is ever changed in place. A bitmap
// made from an image in the form it is drawn in (32-bit RGB) holds that image as it is, over the
// same pixels, and makes its plain pixel copy (Pixels()) only when that is first asked for.
class PictureData {
public:
    PictureData() = default;
    // A bitmap keeps plain 24-bit RGB pixels: any alpha of the source is dropped.
    static PictureData FromBitmap(const PixelImage& pixels);
    static PictureData FromBitmap(const QImage& image);
    // An already decoded JPEG picture.
    static PictureData FromJpeg(const QImage& decoded);
    static PictureData FromIcon(const QImage& image);

    PictureKind Kind() const { return kind_; }
    bool IsBitmap() const { return kind_ == PictureKind::Bitmap; }
    // Whether there is nothing to show: no graphic at all, or one without pixels.
    bool Empty() const { return kind_ == PictureKind::None; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The graphic's own pixels as drawn without transparency (null for an empty picture).
    const QImage& Image() const { return image_; }

    // Transparency of a bitmap; the other kinds keep the settings but do not use them.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    TransparentColorMode TransparentMode() const { return mode_; }
    void SetTransparentMode(TransparentColorMode mode) { mode_ = mode; }
    // The fixed colour in TransparentColorMode::Fixed mode, else the bottom-left pixel's; colors::NoColor without a
    // bitmap.
    PixelColor TransparentColor() const;
    // Sets the colour and switches to TransparentColorMode::Fixed.
    void SetTransparentColor(PixelColor color);

    // Reading pixels needs a bitmap: a JPEG or an icon fails with ControlError (kImageNeedsBitmap).
    // An empty picture has no pixels to read and does not fail.
    const PixelImage& Pixels() const;
    // The colour of one pixel, none outside the picture.
    std::optional<PixelColor> Pixel(int x, int y) const;
    // The bitmap's pixels where they lie, in 32-bit RGB rows (empty for an empty picture).
    Rgb32Rows BitmapRows() const;

    // What drawing shows: for a transparent bitmap its pixels of the transparent colour are fully
    // see-through; every other picture is its Image().
    QImage DrawingImage() const;

private:
    // A bitmap's plain pixels, made from its image when first asked for, then kept for every copy.
    class LazyPixels {
    public:
        explicit LazyPixels(QImage rgb) : image_(std::move(rgb)) {}
        explicit LazyPixels(PixelImage pixels) : pixels_(std::move(pixels)) {}
        const PixelImage& Get() const;

    private:
        QImage image_;
        mutable std::optional<PixelImage> pixels_;
    };

    PictureData(PictureKind kind, QImage image, std::shared_ptr<const LazyPixels> pixels)
        : kind_(kind), image_(std::move(image)), pixels_(std::move(pixels)) {}
    void RequireBitmap() const;

    PictureKind kind_ = PictureKind::None;
    QImage image_;
    std::shared_ptr<const LazyPixels> pixels_; // bitmaps only
    bool transparent_ = false;
    TransparentColorMode mode_ = TransparentColorMode::Auto;
    PixelColor fixedTransparentColor_ = colors::NoColor;
};

} // namespace suporte
