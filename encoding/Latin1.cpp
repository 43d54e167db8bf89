#include "Latin1.h"

#include "Iconv.h"

namespace suporte {

std::optional<std::string> Latin1FromUtf8(std::string_view utf8) {
    Iconv toLatin1("ISO-8859-1", "UTF-8");
    std::string latin1;
    if (!toLatin1.Valid() || !toLatin1.Convert(utf8, latin1))
        return std::nullopt;
    return latin1;
}

} // namespace suporte
