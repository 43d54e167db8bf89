#pragma once

#include <string_view>

namespace suporte {

// Removes every leading and trailing byte of value 32 or less (blanks, tabs, line breaks and the
// other control bytes), as the field checks and the answer handling count them.
std::string_view Trim(std::string_view text);

} // namespace suporte
