#pragma once

// What the X server shows, read through a connection of the test's own, so the tests check the
// screen and not what Qt believes about it. Xlib stays inside shaped_window_screen.cpp: its macros
// do not mix with Qt's and GoogleTest's headers.
#include "controls/PixelImage.h"

#include <QPoint>

namespace suporte {

namespace shaped_window_screen {

// The screen's pixels in the given rectangle of the root window; colors::NoColor where it leaves the screen.
PixelImage Grab(int x, int y, int width, int height);
// Where the window's (0, 0) lies on the screen, frames of a window manager included.
QPoint WindowOrigin(unsigned long window);
// Whether a window manager announces itself on the root window.
bool WindowManagerRunning();

} // namespace shaped_window_screen

} // namespace suporte
