#include "Windows1252.h"

#include "Iconv.h"

#include <optional>

namespace suporte {

namespace {

// The five bytes Windows-1252 leaves undefined, which the C library's CP1252 refuses; they pass
// through as the C1 control of the same value, as browsers do, so every byte has a character.
bool Undefined(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The one UTF-8 character at the start of `in`, or nothing when it does not start with one.
std::optional<char32_t> FirstCharacter(std::string_view in, size_t& length) {
    Iconv toUtf32("UTF-32LE", "UTF-8");
    for (length = 1; length <= 4 && length <= in.size(); ++length) {
        std::string_view one = in.substr(0, length);
        std::string utf32;
        if (toUtf32.Convert(one, utf32) && utf32.size() == 4)
            return static_cast<char32_t>(static_cast<unsigned char>(utf32[0]) |
                                         static_cast<unsigned char>(utf32[1]) << 8 |
                                         static_cast<unsigned char>(utf32[2]) << 16);
    }
    length = 1;
    return std::nullopt;
}

} // namespace

std::string Windows1252FromUtf8(std::string_view utf8) {
    Iconv toWindows1252("CP1252", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    while (!toWindows1252.Convert(utf8, out)) {
        // A character CP1252 does not hold, one of the five undefined, or no character at all.
        size_t length = 0;
        const std::optional<char32_t> character = FirstCharacter(utf8, length);
        out += character && *character < 0x100 && Undefined(static_cast<unsigned char>(*character))
                   ? static_cast<char>(*character)
                   : '?';
        utf8.remove_prefix(length);
    }
    return out;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    Iconv toUtf8("UTF-8", "CP1252");
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    while (!toUtf8.Convert(bytes, out)) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        if (Undefined(byte)) {
            out += '\xC2';
            out += static_cast<char>(byte);
        } else {
            out += '?';
        }
        bytes.remove_prefix(1);
    }
    return out;
}

} // namespace suporte
