#include "X11TopLevelWindowSearch.h"

#include "X11Properties.h"

#include "encoding/Latin1.h"

#include <X11/Xatom.h>

#include <algorithm>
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

// Which of the properties the search looks at a window has, from one request (XListProperties)
// rather than one request for each.
struct WindowProperties {
    bool wmState = false;
    bool wmClass = false;
    bool xembedInfo = false;
    bool netWmName = false;
    bool wmName = false;
};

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
                const WindowProperties has = PropertiesOf(child);
                Consider(child, has);
                if (!has.wmState) {
                    CollectClients(child, has.wmClass, 1);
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
            const WindowProperties has = PropertiesOf(child);
            if (has.wmState) {
                if (!(insideApplication && has.xembedInfo)) {
                    Consider(child, has);
                }
            } else if (depth < kMaxFrameDepth) {
                CollectClients(child, insideApplication || has.wmClass, depth + 1);
            }
        }
    }

    void Consider(Window window, const WindowProperties& has) {
        if (TitleMatches(window, has)) {
            found_.push_back(window);
        }
    }

    bool TitleMatches(Window window, const WindowProperties& has) {
        if (has.netWmName && PropertyEquals(window, netWmName_, utf8String_, [this](Atom) { return &utf8Title_; })) {
            return true;
        }
        // WM_NAME is read whatever its type, which then says which form of the title it must equal.
        return has.wmName && PropertyEquals(window, XA_WM_NAME, AnyPropertyType, [this](Atom type) {
                   if (type == utf8String_) {
                       return &utf8Title_;
                   }
                   const bool latin1 = (type == XA_STRING || type == compoundText_) && latin1Title_;
                   return latin1 ? &*latin1Title_ : static_cast<const std::string*>(nullptr);
               });
    }

    std::vector<Window> Children(Window parent) { return ChildWindows(display_, parent); }

    WindowProperties PropertiesOf(Window window) {
        WindowProperties has;
        int count = 0;
        Atom* atoms = XListProperties(display_, window, &count);
        for (int i = 0; i < count; ++i) {
            const Atom atom = atoms[i];
            has.wmState = has.wmState || atom == wmState_;
            has.wmClass = has.wmClass || atom == XA_WM_CLASS;
            has.xembedInfo = has.xembedInfo || atom == xembedInfo_;
            has.netWmName = has.netWmName || atom == netWmName_;
            has.wmName = has.wmName || atom == XA_WM_NAME;
        }
        if (atoms != nullptr) {
            XFree(atoms);
        }
        return has;
    }

    // Reads one byte more than the longest title it may be compared with, so a longer value is
    // told apart without reading it all. `expectedFor` gives the title the value must equal for
    // the type the property turned out to have, or none when no title of that type can match.
    template <typename ExpectedFor>
    bool PropertyEquals(Window window, Atom property, Atom requiredType, ExpectedFor expectedFor) {
        const std::size_t longest = std::max(utf8Title_.size(), latin1Title_ ? latin1Title_->size() : 0);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const long longs = static_cast<long>(longest / 4 + 1);
        const int status = XGetWindowProperty(display_, window, property, 0, longs, False, requiredType, &type, &format,
                                              &count, &remaining, &data);
        const std::string* expected = status == Success && type != 0 ? expectedFor(type) : nullptr;
        const bool equal = expected != nullptr && (requiredType == AnyPropertyType || type == requiredType) &&
                           format == 8 && remaining == 0 && count == expected->size() && data != nullptr &&
                           std::memcmp(data, expected->data(), expected->size()) == 0;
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
