#pragma once

#include "MainWindowLayout.h"

#include <span>
#include <string_view>

namespace suporte {

// The session indicator, described once like the main window: its own properties, its components
// with their values, and the colours of its frame, taken from the main window's skin
// (app/artwork/generator/background.py).

struct IndicatorWindowEntry {
    std::string_view caption; // the window's title; it has no title bar to show it
    int width;
    int height;
    // The frame, from the outside in: a dark edge, a band of brushed steel, a dark edge, the panel.
    PixelColor edge;
    PixelColor steelLight; // the band's top
    PixelColor steelDark;  // the band's bottom
    int steelWidth;
    PixelColor panel;
    // The program's emblem at the left, a square of this size.
    int emblemLeft;
    int emblemTop;
    int emblemSize;
};

namespace indicator_layout {
extern const IndicatorWindowEntry kWindow;
// The components, in creation order: the message, the button and its caption.
std::span<const ComponentEntry> Components();
const ComponentEntry& Component(std::string_view name);
// The colours of "Encerrar", as "Desconectar" has them while a connection is open.
extern const OutlinedLabelEntry kEndCaption;
// The message: yellow letters, as the status line's, outlined in the frame's dark edge.
extern const OutlinedLabelEntry kMessage;
} // namespace indicator_layout

} // namespace suporte
