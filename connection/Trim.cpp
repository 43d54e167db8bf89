#include "Trim.h"

namespace suporte {

namespace {
bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace suporte
