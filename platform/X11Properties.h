#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace suporte {

// Small Xlib reads shared by the window search, the stand-in VNC server and the desktop tests.

// The children of a window, bottom to top.
std::vector<Window> ChildWindows(Display* display, Window parent);
// The first 32-bit item of a window's property of the given type (WM_STATE's state, say).
std::optional<long> ReadFirst32BitItem(Display* display, Window window, const char* name, Atom type);
// A window's 32-bit CARDINAL property holding one value (_NET_WM_PID, say).
std::optional<long> ReadCardinalProperty(Display* display, Window window, const char* name);

} // namespace suporte
