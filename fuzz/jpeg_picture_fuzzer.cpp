// The logo decoder on arbitrary bytes: libjpeg's fatal errors come back as "no picture", never as
// the end of the program, and a picture that does come back is whole.
#include "FuzzInput.h"
#include "JpegPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PixelImage> picture = DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture)
        return 0;
    FUZZ_CHECK(picture->width > 0 && picture->height > 0);
    FUZZ_CHECK(static_cast<unsigned long long>(picture->width) * picture->height <= 16ull * 1024 * 1024);
    FUZZ_CHECK(picture->pixels.size() == static_cast<size_t>(picture->width) * picture->height);
    for (const TColor c : picture->pixels)
        FUZZ_CHECK((c & 0xFF000000u) == 0);
    return 0;
}
