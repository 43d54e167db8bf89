#include "OutlinedLabelLooks.h"

namespace suporte {

namespace {

template <typename T> bool Store(T& field, T value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

bool StoreLimitedWidth(std::uint8_t& field, std::uint8_t value) {
    return IsAcceptedLimitedWidth(value) && Store(field, value);
}

} // namespace

bool OutlinedLabelLooks::SetTextStyle(TextEffect value) {
    return Store(current_.textStyle, value);
}
bool OutlinedLabelLooks::SetBorderWidth(std::uint8_t value) {
    return Store(current_.borderWidth, value);
}
bool OutlinedLabelLooks::SetBorderColor(PixelColor value) {
    return Store(current_.borderColor, value);
}
bool OutlinedLabelLooks::SetShadowWidth(std::uint8_t value) {
    return StoreLimitedWidth(current_.shadowWidth, value);
}
bool OutlinedLabelLooks::SetShadowColor(PixelColor value) {
    return Store(current_.shadowColor, value);
}
bool OutlinedLabelLooks::SetOnMouseTextStyle(TextEffect value) {
    return Store(onMouse_.textStyle, value);
}
bool OutlinedLabelLooks::SetOnMouseBorderWidth(std::uint8_t value) {
    return StoreLimitedWidth(onMouse_.borderWidth, value);
}
bool OutlinedLabelLooks::SetOnMouseBorderColor(PixelColor value) {
    return Store(onMouse_.borderColor, value);
}
bool OutlinedLabelLooks::SetOnMouseShadowWidth(std::uint8_t value) {
    return StoreLimitedWidth(onMouse_.shadowWidth, value);
}
bool OutlinedLabelLooks::SetOnMouseShadowColor(PixelColor value) {
    return Store(onMouse_.shadowColor, value);
}

void OutlinedLabelLooks::ApplyOnMouseLook() {
    saved_ = current_;
    current_ = onMouse_;
}

void OutlinedLabelLooks::RestoreNormalLook() {
    current_ = saved_;
}

} // namespace suporte
