#include "SessionIndicatorLayout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace suporte {

namespace indicator_layout {

const IndicatorWindowEntry kWindow = {
    .caption = "Acesso remoto em andamento",
    .width = 500,
    .height = 61,
    .edge = RgbColor(44, 49, 66),
    .steelLight = RgbColor(222, 227, 236),
    .steelDark = RgbColor(96, 104, 128),
    .steelWidth = 4,
    .panel = RgbColor(83, 91, 114),
    .emblemLeft = 16,
    .emblemTop = 14,
    .emblemSize = 32,
};

namespace {

constexpr FontEntry kCaptionFont = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = colors::WindowText};

const std::array kComponents = {
    ComponentEntry{.name = "LMensagem",
                   .kind = ComponentKind::OutlinedLabel,
                   .placed = true,
                   .left = 58,
                   .top = 21,
                   .width = 246,
                   .height = 19,
                   .caption = "Um técnico está vendo esta tela.",
                   .font = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = colors::Yellow},
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "BEncerrar",
                   .kind = ComponentKind::PictureButton,
                   .placed = true,
                   .left = 318,
                   .top = 7,
                   .width = 82,
                   .height = 47,
                   .picture = ":/artwork/button_down_red.bmp"},
    ComponentEntry{.name = "LEncerrar",
                   .kind = ComponentKind::OutlinedLabel,
                   .placed = true,
                   .left = 406,
                   .top = 21,
                   .width = 72,
                   .height = 19,
                   .caption = "Encerrar",
                   .font = kCaptionFont,
                   .autoSize = true,
                   .transparent = true},
};

} // namespace

const OutlinedLabelEntry kEndCaption{.borderColor = colors::Maroon, .onMouseBorderColor = colors::Red};
const OutlinedLabelEntry kMessage{.borderColor = RgbColor(44, 49, 66),
                                  .onMouseBorderColor = RgbColor(44, 49, 66),
                                  .onMouseTextStyle = TextEffect::None,
                                  .shadowColor = RgbColor(44, 49, 66),
                                  .onMouseShadowColor = RgbColor(44, 49, 66)};

std::span<const ComponentEntry> Components() {
    return kComponents;
}

const ComponentEntry& Component(std::string_view name) {
    for (const auto& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no indicator component named " + std::string(name));
}

} // namespace indicator_layout

} // namespace suporte
