#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace suporte {

// Reads the fuzzer's bytes as a sequence of small decisions. When the bytes run out every read
// gives its smallest value, so short inputs still make valid (if dull) cases. Plain code instead of
// clang's FuzzedDataProvider, so the targets also build with gcc for the corpus replay.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }

    // A value in [lo, hi], lo <= hi, from as few bytes as the range needs.
    int Range(int lo, int hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        std::uint64_t value = 0;
        for (std::uint64_t reach = 1; reach < span && pos_ < size_; reach <<= 8)
            value = (value << 8) | Byte();
        return static_cast<int>(lo + static_cast<std::int64_t>(value % span));
    }
    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        return static_cast<std::int32_t>(value);
    }
    template <typename T, std::size_t N> const T& Pick(const T (&table)[N]) {
        return table[Range(0, static_cast<int>(N) - 1)];
    }

    // Up to maxLength bytes, ended early by a backslash that is not doubled (as libFuzzer's own
    // ConsumeRandomLengthString does), so the fuzzer can move the end of a string freely.
    std::string String(std::size_t maxLength) {
        std::string out;
        while (out.size() < maxLength && pos_ < size_) {
            const char c = static_cast<char>(data_[pos_++]);
            if (c == '\\' && pos_ < size_) {
                if (data_[pos_] != '\\')
                    break;
                ++pos_;
            }
            out += c;
        }
        return out;
    }
    std::string_view Rest() {
        const std::string_view rest(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A broken invariant is a crash for the fuzzer: print what broke and abort, so libFuzzer keeps the
// input and the corpus replay fails.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

} // namespace suporte
