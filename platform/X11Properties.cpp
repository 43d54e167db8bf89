#include "X11Properties.h"

#include <X11/Xatom.h>

namespace suporte {

std::vector<Window> ChildWindows(Display* display, Window parent) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) != 0 && children != nullptr)
        result.assign(children, children + count);
    if (children != nullptr)
        XFree(children);
    return result;
}

std::optional<long> ReadFirst32BitItem(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        actualType == type && format == 32 && count == 1 && data != nullptr)
        value = *reinterpret_cast<const long*>(data); // Xlib hands 32-bit items over as longs
    if (data != nullptr)
        XFree(data);
    return value;
}

std::optional<long> ReadCardinalProperty(Display* display, Window window, const char* name) {
    return ReadFirst32BitItem(display, window, name, XA_CARDINAL);
}

} // namespace suporte
