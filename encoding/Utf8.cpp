#include "Utf8.h"

namespace suporte {

std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return std::nullopt;
    }
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra); ++j) {
        if (at + j >= utf8.size() || (static_cast<unsigned char>(utf8[at + j]) & 0xC0) != 0x80)
            break;
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[at + j]) & 0x3F);
    }
    at += j;
    if (j <= static_cast<std::size_t>(extra))
        return std::nullopt;
    // An overlong form would smuggle a byte past its plain spelling ("\xC0\xB1" for "1").
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return std::nullopt;
    return cp;
}

} // namespace suporte
