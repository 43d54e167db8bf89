#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace suporte {

// What a loaded page gives the program: its body as plain text (Windows-1252 bytes) and, when
// the page asks to be reloaded, after how many seconds and from where.
struct DocumentText {
    std::string text;
    struct Refresh {
        int seconds = 0;
        std::string url; // empty: the page itself
    };
    std::optional<Refresh> refresh;
};

// Reads a response body by its Content-Type: HTML is parsed and its visible text taken as a
// browser's innerText would give it (no script, style or head; line breaks at blocks and <br>);
// anything else is the body as it stands. The charset comes from the Content-Type, else from
// the page itself for HTML, else Windows-1252. refreshHeader is the HTTP Refresh header, if any.
DocumentText ReadDocumentText(std::string_view contentType, std::string_view body, std::string_view refreshHeader);

// "5" or "5; url=next.aspx" (also "URL=" and quoted forms); nothing when it does not parse.
std::optional<DocumentText::Refresh> ParseRefresh(std::string_view value);

// The charset parameter of a Content-Type, lower-cased; empty when there is none.
std::string CharsetOf(std::string_view contentType);

} // namespace suporte
