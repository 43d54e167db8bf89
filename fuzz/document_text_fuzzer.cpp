// The hidden browser's reading of a loaded page: any body under any Content-Type and Refresh header
// gives text and a refresh without failing, and the header's refresh is the one that holds.
#include "FuzzInput.h"
#include "browser/DocumentText.h"

#include <iterator>

using namespace suporte;

namespace {

// The types the help desk sends, charsets a page may name (known, unknown, multi-byte), and
// room for a type made up by the fuzzer.
constexpr std::string_view kContentTypes[] = {
    "text/plain; charset=windows-1252",
    "text/plain",
    "text/plain; charset=utf-8",
    "text/plain; charset=koi8-r",
    "text/plain; charset=x-unknown-charset",
    "text/html",
    "text/html; charset=utf-8",
    "text/html; charset=windows-1252",
    "TEXT/HTML; Charset=\"ISO-8859-1\"",
    "application/xhtml+xml; charset=shift_jis",
    "text/html; charset=utf-16",
    "text/html; charset=x-unknown-charset",
    "", // made up below
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const int typeIndex = in.Range(0, static_cast<int>(std::size(kContentTypes)) - 1);
    std::string contentType(kContentTypes[typeIndex]);
    const bool isHtml = contentType.find("html") != std::string::npos;
    if (contentType.empty())
        contentType = in.String(64);
    const std::string refreshHeader = in.String(48);
    const std::string_view body = in.Rest();

    const DocumentText document = ReadDocumentText(contentType, body, refreshHeader);

    const std::optional<DocumentText::Refresh> refresh = ParseRefresh(refreshHeader);
    if (refresh)
        FUZZ_CHECK(refresh->seconds >= 0 && refresh->seconds <= 999999);
    if (!refreshHeader.empty()) {
        FUZZ_CHECK(document.refresh.has_value() == refresh.has_value());
        if (refresh)
            FUZZ_CHECK(document.refresh->seconds == refresh->seconds && document.refresh->url == refresh->url);
    }
    if (document.refresh)
        FUZZ_CHECK(document.refresh->seconds >= 0 && document.refresh->seconds <= 999999);

    const std::string charset = CharsetOf(contentType);
    for (const char c : charset)
        FUZZ_CHECK(!(c >= 'A' && c <= 'Z') && c != ';');

    // Windows-1252 text passes byte for byte.
    if (typeIndex <= 1)
        FUZZ_CHECK(document.text == body);
    // HTML text is trimmed of the blanks and line breaks its layout leaves at either end.
    if (isHtml && !document.text.empty()) {
        FUZZ_CHECK(document.text.front() != ' ' && document.text.front() != '\n');
        FUZZ_CHECK(document.text.back() != ' ' && document.text.back() != '\n');
    }
    return 0;
}
