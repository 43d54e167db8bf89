#include "TopLevelWindows.h"

#include "X11TopLevelWindowSearch.h"

#include <memory>

namespace suporte {

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// A connection of our own for every question: the answer is about the desktop as it is now, and
// nothing here depends on how (or whether) the toolkit talks to the X server.
class X11TopLevelWindows final : public TopLevelWindows {
public:
    bool Exists(const std::string& title) override {
        const DisplayConnection display(XOpenDisplay(nullptr));
        if (!display) {
            return false;
        }
        const X11ErrorTrap trap(display.get());
        return !FindTopLevelWindows(display.get(), title).empty();
    }

    // The X11 counterpart of posting WM_CLOSE: the window's owner gets WM_DELETE_WINDOW, as from
    // its close box, and decides itself what closing means.
    bool RequestClose(const std::string& title) override {
        const DisplayConnection display(XOpenDisplay(nullptr));
        if (!display) {
            return false;
        }
        const X11ErrorTrap trap(display.get());
        const std::vector<Window> windows = FindTopLevelWindows(display.get(), title);
        if (windows.empty()) {
            return false;
        }
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = windows.front();
        event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display.get(), windows.front(), False, NoEventMask, &event);
        return true;
    }
};

} // namespace

std::unique_ptr<TopLevelWindows> MakeTopLevelWindows() {
    return std::make_unique<X11TopLevelWindows>();
}

} // namespace suporte
