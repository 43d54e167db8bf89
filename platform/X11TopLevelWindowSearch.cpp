#include "X11TopLevelWindowSearch.h"

#include "X11Properties.h"

#include "Latin1.h"

#include <X11/Xatom.h>

#include <cstring>
#include <optional>

namespace suporte {

namespace {

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Frames of window managers nest a few levels deep at most; the limit only guards against a
// pathological tree.
constexpr int kMaxFrameDepth = 8;

class TitleSearch {
public:
    TitleSearch(Display* display, const std::string& utf8Title)
        : display_(display), utf8Title_(utf8Title), latin1Title_(Latin1FromUtf8(utf8Title)),
          wmState_(XInternAtom(display, "WM_STATE", False)), netWmName_(XInternAtom(display, "_NET_WM_NAME", False)),
          utf8String_(XInternAtom(display, "UTF8_STRING", False)),
          compoundText_(XInternAtom(display, "COMPOUND_TEXT", False)),
          xembedInfo_(XInternAtom(display, "_XEMBED_INFO", False)) {}

    std::vector<Window> Run() {
        for (int screen = 0; screen < ScreenCount(display_); ++screen) {
            for (Window child : Children(RootWindow(display_, screen))) {
                Consider(child);
                if (!HasProperty(child, wmState_)) {
                    CollectClients(child, HasProperty(child, wmClass_), 1);
                }
            }
        }
        return found_;
    }

private:
    // Below a root child without WM_STATE sit the clients of a window manager's frame, or the
    // windows of an application that embeds others, such as a tray with its icons. A frame
    // belongs to no application and carries no WM_CLASS; inside an application's window, a
    // window with _XEMBED_INFO is an embedded plug (a tray icon), never a top-level window.
    void CollectClients(Window parent, bool insideApplication, int depth) {
        for (Window child : Children(parent)) {
            if (HasProperty(child, wmState_)) {
                if (!(insideApplication && HasProperty(child, xembedInfo_))) {
                    Consider(child);
                }
            } else if (depth < kMaxFrameDepth) {
                CollectClients(child, insideApplication || HasProperty(child, wmClass_), depth + 1);
            }
        }
    }

    void Consider(Window window) {
        if (TitleMatches(window)) {
            found_.push_back(window);
        }
    }

    bool TitleMatches(Window window) {
        if (PropertyEquals(window, netWmName_, utf8Title_, utf8String_)) {
            return true;
        }
        Atom type = 0;
        if (!PropertyType(window, XA_WM_NAME, type)) {
            return false;
        }
        if (type == utf8String_) {
            return PropertyEquals(window, XA_WM_NAME, utf8Title_, type);
        }
        if ((type == XA_STRING || type == compoundText_) && latin1Title_) {
            return PropertyEquals(window, XA_WM_NAME, *latin1Title_, type);
        }
        return false;
    }

    std::vector<Window> Children(Window parent) { return ChildWindows(display_, parent); }

    bool HasProperty(Window window, Atom property) {
        Atom type = 0;
        return PropertyType(window, property, type);
    }

    bool PropertyType(Window window, Atom property, Atom& type) {
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display_, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                                              &count, &remaining, &data);
        if (data != nullptr) {
            XFree(data);
        }
        return status == Success && type != 0;
    }

    // Reads one byte more than expected, so a longer value is told apart without reading it all.
    bool PropertyEquals(Window window, Atom property, const std::string& expected, Atom requiredType) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const long longs = static_cast<long>(expected.size() / 4 + 1);
        const int status = XGetWindowProperty(display_, window, property, 0, longs, False, requiredType, &type, &format,
                                              &count, &remaining, &data);
        const bool equal = status == Success && type == requiredType && format == 8 && remaining == 0 &&
                           count == expected.size() && data != nullptr &&
                           std::memcmp(data, expected.data(), expected.size()) == 0;
        if (data != nullptr) {
            XFree(data);
        }
        return equal;
    }

    Display* display_;
    const std::string& utf8Title_;
    std::optional<std::string> latin1Title_;
    Atom wmState_;
    Atom netWmName_;
    Atom utf8String_;
    Atom compoundText_;
    Atom xembedInfo_;
    Atom wmClass_ = XA_WM_CLASS;
    std::vector<Window> found_;
};

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display), previous_(XSetErrorHandler(IgnoreError)) {}

X11ErrorTrap::~X11ErrorTrap() {
    // Errors of requests still on their way must reach our handler, not the previous one.
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

std::vector<Window> FindTopLevelWindows(Display* display, const std::string& utf8Title) {
    return TitleSearch(display, utf8Title).Run();
}

} // namespace suporte
