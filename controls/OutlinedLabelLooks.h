#pragma once

#include "PixelColor.h"
#include "TextEffect.h"

#include <cstdint>

namespace suporte {

// One set of the five values that decide how an outlined label draws its caption.
struct OutlineLook {
    TextEffect textStyle = TextEffect::None;
    std::uint8_t borderWidth = 0;
    PixelColor borderColor = colors::Black;
    std::uint8_t shadowWidth = 0;
    PixelColor shadowColor = colors::Black;
    bool operator==(const OutlineLook&) const = default;
};

// The widths limited to 0..9: larger values are dropped without a report and the old value stays.
// The current outline width has no such limit.
constexpr bool IsAcceptedLimitedWidth(std::uint8_t width) {
    return width < 10;
}

// The look state of an outlined label, kept apart from the widget so the switching can be driven
// and checked without a display.
//
// Three sets of the same shape: the current set (the only one painting reads), the on-mouse set
// (shown while the pointer is over the label) and the saved set (what pointer entry replaced).
// Nothing else records whether the pointer is over the label, so the switching follows the
// notifications exactly as they arrive: a second entry without an exit saves the on-mouse values
// as the normal ones.
//
// Every setter returns whether the label needs a redraw: false when the value is the one already
// held or is dropped, true when it was stored.
class OutlinedLabelLooks {
public:
    OutlinedLabelLooks() = default;

    const OutlineLook& Current() const { return current_; }
    const OutlineLook& OnMouse() const { return onMouse_; }
    const OutlineLook& Saved() const { return saved_; }
    bool PaintOnClick() const { return paintOnClick_; }

    bool SetTextStyle(TextEffect value);
    bool SetBorderWidth(std::uint8_t value);
    bool SetBorderColor(PixelColor value);
    bool SetShadowWidth(std::uint8_t value);
    bool SetShadowColor(PixelColor value);
    bool SetOnMouseTextStyle(TextEffect value);
    bool SetOnMouseBorderWidth(std::uint8_t value);
    bool SetOnMouseBorderColor(PixelColor value);
    bool SetOnMouseShadowWidth(std::uint8_t value);
    bool SetOnMouseShadowColor(PixelColor value);
    // A plain store: press feedback only changes what later presses do.
    void SetPaintOnClick(bool value) { paintOnClick_ = value; }

    // Pointer entered: the current set is saved, whatever it holds, and the on-mouse set shown.
    void ApplyOnMouseLook();
    // Pointer left: the set saved at the last entry is shown again.
    void RestoreNormalLook();
    // Left button pressed with press feedback: the saved set is shown; the saved set itself stays.
    void ShowSavedLook() { current_ = saved_; }
    // Left button released with press feedback: the on-mouse set is shown.
    void ShowOnMouseLook() { current_ = onMouse_; }

private:
    bool paintOnClick_ = false;
    OutlineLook current_{TextEffect::None, 0, colors::Yellow, 1, colors::ButtonShadow};
    OutlineLook onMouse_{TextEffect::None, 1, colors::Yellow, 1, colors::ButtonShadow};
    OutlineLook saved_{};
};

} // namespace suporte
