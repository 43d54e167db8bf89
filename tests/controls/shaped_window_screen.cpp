/*
 * Reads pixels, window positions and whether a window manager runs straight from the X server,
 * over one Xlib connection opened on first use and kept for the process. Grab clips the asked
 * rectangle to the screen, fetches it from the root window and turns each pixel into an RgbColor
 * through the image's channel masks. Grab and WindowOrigin call XSync on that connection before
 * reading.
 */
#include "shaped_window_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

namespace suporte {

namespace shaped_window_screen {

namespace {

Display* Connection() {
    // Opened once by the static's initialisation; if that fails the null stays, and every later
    // call throws without trying again.
    static Display* const display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot open the X display");
    return display;
}

// Position of the mask's lowest set bit: 0xFF0000 gives 16; an empty mask gives 0.
int Shift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

PixelImage Grab(int x, int y, int width, int height) {
    Display* display = Connection();
    XSync(display, False);
    // Only what lies on the screen can be read; the rest stays colors::NoColor, which no pixel equals.
    PixelImage out(width, height, colors::NoColor);
    // Clipped to the screen: x = -10 with width 40 reads screen columns 0 to 29 and writes them to
    // out columns 10 to 39.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, DisplayWidth(display, DefaultScreen(display)));
    const int bottom = std::min(y + height, DisplayHeight(display, DefaultScreen(display)));
    if (right <= left || bottom <= top)
        return out;
    XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(right - left),
                              static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("XGetImage failed");
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) {
            const unsigned long p = XGetPixel(image, col - left, row - top);
            out.At(col - x, row - y) =
                RgbColor(static_cast<int>((p & image->red_mask) >> rs), static_cast<int>((p & image->green_mask) >> gs),
                         static_cast<int>((p & image->blue_mask) >> bs));
        }
    XDestroyImage(image);
    return out;
}

QPoint WindowOrigin(unsigned long window) {
    Display* display = Connection();
    XSync(display, False);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

bool WindowManagerRunning() {
    Display* display = Connection();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    // Found only when the property exists, holds window type and has exactly one item; data is
    // freed either way.
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace shaped_window_screen

} // namespace suporte
