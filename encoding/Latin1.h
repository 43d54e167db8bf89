#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace suporte {

// ISO 8859-1 bytes of a UTF-8 text, for comparing with X11 STRING and COMPOUND_TEXT properties
// (which hold Latin-1 as long as no escape sequence switches the character set). Nothing when
// the text is not well-formed UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> Latin1FromUtf8(std::string_view utf8);

} // namespace suporte
