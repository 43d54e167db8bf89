#pragma once

#include <cerrno>
#include <iconv.h>
#include <string>
#include <string_view>

namespace suporte {

// One conversion of the C library's iconv, from one encoding to another, for as long as it lives.
class Iconv {
public:
    Iconv(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Iconv() {
        if (Valid())
            iconv_close(descriptor_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool Valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as it can, appending to `out`, and moves `in` past what it read.
    // False when it stopped early: at a sequence the source encoding does not allow, or holding a
    // character the target cannot, or (EINVAL) at a sequence cut off by the end.
    bool Convert(std::string_view& in, std::string& out) {
        while (!in.empty()) {
            char buffer[256];
            char* input = const_cast<char*>(in.data());
            size_t inputLeft = in.size();
            char* output = buffer;
            size_t outputLeft = sizeof buffer;
            const size_t result = iconv(descriptor_, &input, &inputLeft, &output, &outputLeft);
            out.append(buffer, static_cast<size_t>(output - buffer));
            in.remove_prefix(in.size() - inputLeft);
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); // back to the initial state
                return false;
            }
        }
        return true;
    }

private:
    iconv_t descriptor_;
};

} // namespace suporte
