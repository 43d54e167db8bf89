#pragma once

// The two windows as their layout gives them, written down here apart from the forms
// (app/MainWindow.ui, app/SessionIndicator.ui): the layout tests hold the forms against these
// values, and the desktop tests find the components on the screen by them.
#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace suporte::window_layout {

struct Font {
    int pixelHeight = 0; // 0: the window's own font
    bool bold = false;
    QColor color; // invalid: the window's text colour
};

struct Component {
    std::string_view name;
    QRect rect;            // for an auto-sized component, its place and the layout's size
    bool autoSize = false; // the size comes from the text: only the place is the layout's
    const char* text = ""; // UTF-8
    Font font;
};

inline constexpr std::string_view kCaption = "Zizevid Dadava - Velta Zadadozi";
inline constexpr QSize kSize{600, 414};
inline const QColor kWhite{255, 255, 255};
inline const QColor kYellow{255, 255, 0};
inline constexpr int kWindowFontPixels = 11; // "MS Sans Serif", 8 points
inline const Font kCaptionFont{16, true, QColor()};

// Every visible component, in creation order (also the order they are drawn in: the windowed
// controls, created last, lie above the skin, the pictures and the labels).
inline const std::array kComponents = {
    Component{"skin", {0, 1, 600, 412}, true},
    Component{"LConectar", {46, 345, 102, 19}, false, "Conectar", kCaptionFont},
    Component{"LOcultar", {279, 345, 55, 19}, true, "Ocultar", kCaptionFont},
    Component{"LFechar", {479, 345, 53, 19}, true, "Fechar", kCaptionFont},
    Component{"Label1", {230, 88, 160, 13}, true, "Informe aqui o nome da empresa: ", {0, false, kWhite}},
    Component{"Label2", {230, 128, 110, 13}, true, "Informe aqui seu nome:", {0, false, kWhite}},
    Component{"Label3", {230, 168, 141, 13}, true, "Descreva aqui seu problema: ", {0, false, kWhite}},
    Component{"ImageLogo", {50, 80, 166, 154}, true},
    Component{"LStatus", {56, 240, 490, 56}, false, "", {12, true, kYellow}},
    Component{"BConectar", {57, 303, 79, 43}},
    Component{"BOcultar", {268, 303, 79, 43}},
    Component{"BFechar", {464, 303, 79, 43}},
    Component{"EdEmpresa", {230, 104, 315, 21}},
    Component{"EdSolicitante", {230, 144, 315, 21}},
    Component{"MOcorrencia", {230, 184, 315, 46}},
};

// The fields in their tab order; the picture buttons and the captions are no tab stops.
inline constexpr std::array<std::string_view, 3> kTabOrder = {"EdEmpresa", "EdSolicitante", "MOcorrencia"};

inline const Component& MainComponent(std::string_view name) {
    for (const Component& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no component named " + std::string(name));
}

namespace indicator {
inline constexpr std::string_view kCaption = "Acesso remoto em andamento";
inline constexpr QSize kSize{500, 61};
// The frame around the panel: a dark edge, four pixels of steel, a dark edge.
inline constexpr int kFrame = 6;
inline constexpr QRect kEmblem{16, 14, 32, 32};
inline const std::array kComponents = {
    Component{"LMensagem", {58, 21, 246, 19}, true, "Um técnico está vendo esta tela.", {16, true, kYellow}},
    Component{"BEncerrar", {318, 7, 82, 47}},
    Component{"LEncerrar", {406, 21, 72, 19}, true, "Encerrar", kCaptionFont},
};
inline const Component& IndicatorComponent(std::string_view name) {
    for (const Component& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no indicator component named " + std::string(name));
}
} // namespace indicator

} // namespace suporte::window_layout
