#include "JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace suporte {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// decoder instead of letting the library end the program.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnFatalError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr) {} // warnings are not the user's business

constexpr unsigned long long kMaxPixels = 16ull * 1024 * 1024;

} // namespace

std::optional<PixelImage> DecodeJpeg(std::string_view data) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.output_message = OnMessage;
    // Everything that must survive the jump lives outside the guarded part.
    PixelImage* volatile image = nullptr;
    std::vector<unsigned char> row;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        delete image;
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // The pictures this program carries are small; a header claiming a giant one is broken data.
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = new PixelImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row.resize(static_cast<size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        unsigned char* rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image->width; ++x)
            image->At(x, y) =
                RgbColor(row[std::size_t{3} * x], row[std::size_t{3} * x + 1], row[std::size_t{3} * x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    PixelImage result = std::move(*image);
    delete image;
    return result;
}

} // namespace suporte
