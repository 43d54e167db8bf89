#include "Artwork.h"

#include "PackedImage.h"

#include <QImage>
#include <QPixmap>

namespace suporte {

namespace {

// Over the embedded pixels, which the image only reads; nothing is copied.
QImage ImageOf(const PackedImage& packed) {
    return QImage(packed.pixels, packed.width, packed.height, qsizetype(packed.width) * 4,
                  static_cast<QImage::Format>(packed.format));
}

const PackedImage* Find(std::string_view name) {
    for (std::size_t i = 0; i < kPackedImageCount; ++i)
        if (kPackedImages[i].name == name)
            return &kPackedImages[i];
    return nullptr;
}

} // namespace

PictureData LoadPicture(std::string_view name) {
    const PackedImage* packed = Find(name);
    if (!packed)
        return {};
    if (name.ends_with(".jpg"))
        return PictureData::FromJpeg(ImageOf(*packed));
    return PictureData::FromBitmap(ImageOf(*packed));
}

QIcon LoadIcon(std::string_view name) {
    QIcon icon;
    for (std::size_t i = 0; i < kPackedImageCount; ++i)
        if (kPackedImages[i].name == name)
            icon.addPixmap(QPixmap::fromImage(ImageOf(kPackedImages[i])));
    return icon;
}

} // namespace suporte
