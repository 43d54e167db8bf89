#pragma once

#include <string>
#include <string_view>

namespace suporte {

// The help desk's texts are Windows-1252 bytes; these convert them from and to UTF-8, through the
// C library's iconv. A character that Windows-1252 cannot hold, or bytes that are no UTF-8
// character, become "?"; the five bytes Windows-1252 leaves undefined stand for the C1 controls of
// the same value.
std::string Windows1252FromUtf8(std::string_view utf8);
std::string Utf8FromWindows1252(std::string_view bytes);

} // namespace suporte
