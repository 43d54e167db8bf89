#include "SessionIndicatorLayout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace indicator_layout {

const IndicatorWindowSpec kWindow = {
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

constexpr FontSpec kCaptionFont = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = clWindowText};

const std::array kComponents = {
    ComponentSpec{.name = "LMensagem",
                  .kind = ComponentKind::OutlinedLabel,
                  .placed = true,
                  .left = 58,
                  .top = 21,
                  .width = 246,
                  .height = 19,
                  .caption = "Um técnico está vendo esta tela.",
                  .font = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = clYellow},
                  .autoSize = true,
                  .transparent = true},
    ComponentSpec{.name = "BEncerrar",
                  .kind = ComponentKind::PictureButton,
                  .placed = true,
                  .left = 318,
                  .top = 7,
                  .width = 82,
                  .height = 47,
                  .picture = ":/artwork/button_down_red.bmp"},
    ComponentSpec{.name = "LEncerrar",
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

const OutlinedLabelSpec kEndCaption{.borderColor = clMaroon, .onMouseBorderColor = clRed};
const OutlinedLabelSpec kMessage{.borderColor = RgbColor(44, 49, 66),
                                 .onMouseBorderColor = RgbColor(44, 49, 66),
                                 .onMouseTextStyle = tsNone,
                                 .shadowColor = RgbColor(44, 49, 66),
                                 .onMouseShadowColor = RgbColor(44, 49, 66)};

std::span<const ComponentSpec> Components() {
    return kComponents;
}

const ComponentSpec& Component(std::string_view name) {
    for (const auto& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no indicator component named " + std::string(name));
}

} // namespace indicator_layout
