#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace suporte {

// Small Xlib reads shared by the window search, the stand-in VNC server and the desktop tests.

// The children of a window, bottom to top.
std::vector<Window> ChildWindows(Display* display, Window parent);
// A window's 32-bit CARDINAL property holding one value (_NET_WM_PID, say).
std::optional<long> ReadCardinalProperty(Display* display, Window window, const char* name);

} // namespace suporte
