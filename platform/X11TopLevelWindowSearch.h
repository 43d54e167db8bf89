#pragma once

// Xlib helpers shared by the platform layer and our stand-in VNC server: both look for
// top-level windows by their exact title. Include only from .cpp files; Xlib's macros (None,
// Bool, Status) clash with Qt.

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace suporte {

// Windows come and go while we walk the tree, so requests about them can fail with BadWindow.
// Xlib's default handler ends the process on any error; while a trap is alive errors are
// ignored (the failed request reports its failure through its result) and the previous handler
// comes back when it ends. The handler is process-wide: use from one thread.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

// Every top-level window, mapped or not, whose title is exactly utf8Title: the root's children
// themselves, and the client windows (those with WM_STATE) that a window manager keeps inside its
// frames. A title is _NET_WM_NAME (UTF-8) or WM_NAME (UTF-8, or Latin-1 in STRING and
// COMPOUND_TEXT, compared with the Latin-1 form of utf8Title when it has one).
// Tray icons embedded in a tray are not top-level windows and are never found. They cannot be
// told by _XEMBED_INFO alone: Qt puts that property on every top-level window it creates, so
// what counts is where the window sits (see CollectClients).
// Call with an X11ErrorTrap alive.
std::vector<Window> FindTopLevelWindows(Display* display, const std::string& utf8Title);

} // namespace suporte
