// The ticket form's value encoding: bounded growth, only the bytes a form body may carry, and a
// plain decoder gets the text back up to its first zero byte.
#include "FuzzInput.h"
#include "connection/FormEncoding.h"

using namespace suporte;

namespace {

bool StaysAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("!$'()*-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

int UpperHexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view untilZero = text.substr(0, text.find('\0'));
    const std::string encoded = FormEncode(text);
    FUZZ_CHECK(encoded.size() <= 3 * untilZero.size());

    std::string decoded;
    for (size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            FUZZ_CHECK(i + 2 < encoded.size());
            const int high = UpperHexValue(encoded[i + 1]);
            const int low = UpperHexValue(encoded[i + 2]);
            FUZZ_CHECK(high >= 0 && low >= 0);
            const auto byte = static_cast<unsigned char>(high * 16 + low);
            // Escapes only stand for bytes that could not go as they are.
            FUZZ_CHECK(!StaysAsIs(byte) && byte != ' ' && byte != 0);
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            FUZZ_CHECK(StaysAsIs(static_cast<unsigned char>(c)));
            decoded += c;
        }
    }
    FUZZ_CHECK(decoded == untilZero);
    return 0;
}
