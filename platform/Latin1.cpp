#include "Latin1.h"

namespace suporte {

std::optional<std::string> Latin1FromUtf8(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            latin1.push_back(static_cast<char>(byte));
            continue;
        }
        // Only the two-byte forms C2 80..C3 BF reach Latin-1; C0 and C1 would be overlong forms.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 == utf8.size()) {
            return std::nullopt;
        }
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        latin1.push_back(static_cast<char>(((byte & 0x1F) << 6) | (next & 0x3F)));
        ++i;
    }
    return latin1;
}

} // namespace suporte
