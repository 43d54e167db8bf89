#pragma once

#include <string>
#include <string_view>

namespace suporte {

// Encodes one value of the ticket form (application/x-www-form-urlencoded over Windows-1252
// bytes). Letters, digits and ! $ ' ( ) * - . @ _ stay; a blank becomes "+"; every other byte
// becomes "%" and two upper-case hex digits. The text ends at its first zero byte, so the result
// is at most three times as long as the text.
std::string FormEncode(std::string_view text);

} // namespace suporte
