#include "XScreen.h"

#include "platform/X11Properties.h"
#include "platform/X11TopLevelWindowSearch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>

namespace suporte {

namespace {

std::string TitleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool HasAtomInList(Display* display, Window window, Atom property, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            found = found || atoms[i] == wanted;
    }
    if (data != nullptr)
        XFree(data);
    return found;
}

int ChannelOf(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    const unsigned long bits = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<int>(value * 255 / bits);
}

} // namespace

XScreen::XScreen(const std::string& displayName)
    : display_(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())) {}

XScreen::~XScreen() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

QSize XScreen::Size() {
    return {DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

std::vector<WindowId> XScreen::WindowsTitled(const std::string& utf8Title) {
    const X11ErrorTrap trap(display_);
    const std::vector<Window> found = FindTopLevelWindows(display_, utf8Title);
    return {found.begin(), found.end()};
}

std::vector<WindowId> XScreen::RootChildrenTitledEnding(const std::string& utf8Suffix) {
    const X11ErrorTrap trap(display_);
    std::vector<WindowId> found;
    for (Window child : ChildWindows(display_, DefaultRootWindow(display_))) {
        const std::string title = TitleOf(display_, child);
        if (title.size() >= utf8Suffix.size() && title.ends_with(utf8Suffix))
            found.push_back(child);
    }
    return found;
}

std::optional<WindowId> XScreen::TrayPanel() {
    const X11ErrorTrap trap(display_);
    for (Window window : FindTopLevelWindows(display_, "panel")) {
        XClassHint hint{};
        if (XGetClassHint(display_, window, &hint) == 0)
            continue;
        const bool trayer = hint.res_class != nullptr && std::strcmp(hint.res_class, "trayer") == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (trayer && IsShown(window))
            return window;
    }
    return std::nullopt;
}

std::vector<WindowId> XScreen::ShownPopups() {
    const X11ErrorTrap trap(display_);
    const Atom windowType = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
    const Atom toolTip = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    std::vector<WindowId> found;
    for (Window child : ChildWindows(display_, DefaultRootWindow(display_))) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, child, &attributes) != 0 && attributes.override_redirect &&
            attributes.map_state == IsViewable && !HasAtomInList(display_, child, windowType, toolTip))
            found.push_back(child);
    }
    return found;
}

std::optional<QRect> XScreen::RootRect(WindowId window) {
    const X11ErrorTrap trap(display_);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child) == 0)
        return std::nullopt;
    return QRect(x, y, attributes.width, attributes.height);
}

bool XScreen::IsShown(WindowId window) {
    const X11ErrorTrap trap(display_);
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

bool XScreen::IsTransient(WindowId window) {
    const X11ErrorTrap trap(display_);
    Window owner = 0;
    return XGetTransientForHint(display_, window, &owner) != 0 && owner != 0;
}

std::optional<long> XScreen::WmState(WindowId window) {
    const X11ErrorTrap trap(display_);
    return ReadFirst32BitItem(display_, window, "WM_STATE", XInternAtom(display_, "WM_STATE", False));
}

bool XScreen::HoldsWindowOf(WindowId ancestor, long pid) {
    const X11ErrorTrap trap(display_);
    for (Window child : ChildWindows(display_, ancestor))
        if (ReadCardinalProperty(display_, child, "_NET_WM_PID") == pid || HoldsWindowOf(child, pid))
            return true;
    return false;
}

std::optional<long> XScreen::Cardinal(WindowId window, const char* property) {
    const X11ErrorTrap trap(display_);
    return ReadCardinalProperty(display_, window, property);
}

bool XScreen::HasState(WindowId window, const char* state) {
    const X11ErrorTrap trap(display_);
    return HasAtomInList(display_, window, XInternAtom(display_, "_NET_WM_STATE", False),
                         XInternAtom(display_, state, False));
}

std::optional<WindowId> XScreen::ActiveWindow() {
    const X11ErrorTrap trap(display_);
    const std::optional<long> active =
        ReadFirst32BitItem(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active ? std::optional<WindowId>(static_cast<WindowId>(*active)) : std::nullopt;
}

bool XScreen::RequestClose(WindowId window) {
    const X11ErrorTrap trap(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display_, window, False, NoEventMask, &event) != 0;
    XFlush(display_);
    return sent;
}

QPoint XScreen::Pointer() {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return {rootX, rootY};
}

QImage XScreen::GrabRoot(const QRect& area) {
    const QRect onScreen = area.intersected(QRect(QPoint(0, 0), Size()));
    return Grab(DefaultRootWindow(display_), onScreen);
}

QImage XScreen::GrabWindow(WindowId window) {
    const std::optional<QRect> rect = RootRect(window);
    if (!rect)
        return {};
    return Grab(window, QRect(QPoint(0, 0), rect->size()));
}

QImage XScreen::Grab(unsigned long drawable, const QRect& area) {
    if (area.isEmpty())
        return {};
    const X11ErrorTrap trap(display_);
    XImage* image = XGetImage(display_, drawable, area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] = qRgb(ChannelOf(pixel, image->red_mask), ChannelOf(pixel, image->green_mask),
                           ChannelOf(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return result;
}

} // namespace suporte
