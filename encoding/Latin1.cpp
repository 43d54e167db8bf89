#include "Latin1.h"

#include "Utf8.h"

namespace suporte {

std::optional<std::string> Latin1FromUtf8(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> cp = NextCodePoint(utf8, i);
        if (!cp || *cp > 0xFF)
            return std::nullopt;
        latin1.push_back(static_cast<char>(*cp));
    }
    return latin1;
}

} // namespace suporte
