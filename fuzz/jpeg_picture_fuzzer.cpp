// The logo decoder on arbitrary bytes: libjpeg's fatal errors come back as "no picture", never as
// the end of the program, and a picture that does come back is whole.
#include "FuzzInput.h"
#include "app/JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

using namespace suporte;

namespace {

struct HeaderErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// The size the header claims, 0 when there is no readable header.
unsigned long long ClaimedPixels(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct info{};
    HeaderErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<HeaderErrors*>(c->err)->jump, 1);
    };
    errors.base.output_message = [](j_common_ptr) {
    };
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const unsigned long long pixels = static_cast<unsigned long long>(info.image_width) * info.image_height;
    jpeg_destroy_decompress(&info);
    return pixels;
}

constexpr unsigned long long kDecoderLimit = 16ull * 1024 * 1024;
// Mutated headers easily claim pictures of millions of pixels, and decoding those runs the fuzzer
// at a few inputs a second over the same code as small ones; they are left out, except beyond the
// decoder's own limit, which it must refuse after reading the header alone.
constexpr unsigned long long kLargestDecoded = 512 * 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const unsigned long long claimed = ClaimedPixels(data, size);
    if (claimed > kLargestDecoded && claimed <= kDecoderLimit)
        return -1;
    const std::optional<PixelImage> picture = DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture)
        return 0;
    FUZZ_CHECK(claimed <= kLargestDecoded);
    FUZZ_CHECK(picture->width > 0 && picture->height > 0);
    FUZZ_CHECK(picture->pixels.size() == static_cast<size_t>(picture->width) * picture->height);
    for (const PixelColor c : picture->pixels)
        FUZZ_CHECK((c & 0xFF000000u) == 0);
    return 0;
}
