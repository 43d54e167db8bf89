#pragma once

#include <string>
#include <string_view>

namespace suporte {

// The program keeps its texts as Windows-1252 bytes; these convert at the edges (widgets, the
// browser). A character that Windows-1252 cannot hold becomes "?".
std::string Windows1252FromUtf8(std::string_view utf8);
std::string Utf8FromWindows1252(std::string_view bytes);
// One Unicode code point to its Windows-1252 byte, or '?' when there is none.
char Windows1252FromCodePoint(char32_t codePoint);
char32_t CodePointFromWindows1252(unsigned char byte);

} // namespace suporte
