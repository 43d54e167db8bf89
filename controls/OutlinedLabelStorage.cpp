#include "OutlinedLabelStorage.h"

#include <array>

namespace suporte {

namespace {

struct StoredProperty {
    std::string_view name;
    std::optional<std::uint32_t> storageDefault;
    std::uint32_t (*read)(const OutlinedLabelStoredValues&);
    void (*write)(OutlinedLabelStoredValues&, std::uint32_t);
};

TextEffect StyleOf(std::uint32_t v) {
    return static_cast<TextEffect>(v);
}
std::uint8_t WidthOf(std::uint32_t v) {
    return static_cast<std::uint8_t>(v);
}

// Declaration order of the class's own properties, then the inherited one whose default the
// class changes.
constexpr std::array<StoredProperty, 12> kProperties{{
    {"PaintOnClick", std::nullopt, [](const auto& s) -> std::uint32_t { return s.looks.PaintOnClick(); },
     [](auto& s, std::uint32_t v) {
         s.looks.SetPaintOnClick(v != 0);
     }},
    {"TextStyle", static_cast<std::uint32_t>(TextEffect::None),
     [](const auto& s) -> std::uint32_t { return static_cast<std::uint32_t>(s.looks.Current().textStyle); },
     [](auto& s, std::uint32_t v) {
         s.looks.SetTextStyle(StyleOf(v));
     }},
    {"OnMouseTextStyle", static_cast<std::uint32_t>(TextEffect::None),
     [](const auto& s) -> std::uint32_t { return static_cast<std::uint32_t>(s.looks.OnMouse().textStyle); },
     [](auto& s, std::uint32_t v) {
         s.looks.SetOnMouseTextStyle(StyleOf(v));
     }},
    {"BorderColor", colors::Yellow, [](const auto& s) -> std::uint32_t { return s.looks.Current().borderColor; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetBorderColor(v);
     }},
    {"OnMouseBorderColor", colors::Yellow, [](const auto& s) -> std::uint32_t { return s.looks.OnMouse().borderColor; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetOnMouseBorderColor(v);
     }},
    {"BorderWidth", 0, [](const auto& s) -> std::uint32_t { return s.looks.Current().borderWidth; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetBorderWidth(WidthOf(v));
     }},
    {"OnMouseBorderWidth", 1, [](const auto& s) -> std::uint32_t { return s.looks.OnMouse().borderWidth; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetOnMouseBorderWidth(WidthOf(v));
     }},
    {"ShadowWidth", 1, [](const auto& s) -> std::uint32_t { return s.looks.Current().shadowWidth; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetShadowWidth(WidthOf(v));
     }},
    {"OnMouseShadowWidth", 1, [](const auto& s) -> std::uint32_t { return s.looks.OnMouse().shadowWidth; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetOnMouseShadowWidth(WidthOf(v));
     }},
    {"ShadowColor", colors::ButtonFace, [](const auto& s) -> std::uint32_t { return s.looks.Current().shadowColor; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetShadowColor(v);
     }},
    {"OnMouseShadowColor", colors::ButtonFace,
     [](const auto& s) -> std::uint32_t { return s.looks.OnMouse().shadowColor; },
     [](auto& s, std::uint32_t v) {
         s.looks.SetOnMouseShadowColor(v);
     }},
    {"Transparent", 0, [](const auto& s) -> std::uint32_t { return s.transparent; },
     [](auto& s, std::uint32_t v) {
         s.transparent = v != 0;
     }},
}};

} // namespace

std::optional<std::uint32_t> StorageDefault(std::string_view property) {
    for (const auto& p : kProperties)
        if (p.name == property)
            return p.storageDefault;
    return std::nullopt;
}

std::vector<LayoutEntry> LayoutEntriesToWrite(const OutlinedLabelStoredValues& values) {
    std::vector<LayoutEntry> entries;
    for (const auto& p : kProperties) {
        const std::uint32_t value = p.read(values);
        if (p.storageDefault != value)
            entries.push_back({p.name, value});
    }
    return entries;
}

OutlinedLabelStoredValues ReadLayoutEntries(std::span<const LayoutEntry> entries) {
    OutlinedLabelStoredValues values;
    for (const auto& entry : entries)
        for (const auto& p : kProperties)
            if (p.name == entry.property)
                p.write(values, entry.value);
    return values;
}

} // namespace suporte
