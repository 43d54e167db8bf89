#pragma once

#include <optional>
#include <string_view>

namespace suporte {

// The one UTF-8 decoder: the code point that starts at `at`, which it moves past the sequence.
// Nothing for a sequence that is not well-formed (a stray continuation or invalid lead byte, a
// truncated sequence, an overlong form, a surrogate, a value beyond Unicode); `at` then moves
// past the bytes read, so a truncated sequence resumes at the byte that broke it.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at);

} // namespace suporte
