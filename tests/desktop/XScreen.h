#pragma once

// The X server as the test sees it from outside the client: windows found by their exact title
// (the project's own search, the one the client and the VNC stand-in use), their place on the
// root, their state, and the pixels on screen. Xlib stays inside XScreen.cpp: its macros clash
// with Qt.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace suporte {

using WindowId = unsigned long;

class XScreen {
public:
    // displayName empty: $DISPLAY.
    explicit XScreen(const std::string& displayName = {});
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool IsOpen() const { return display_ != nullptr; }
    QSize Size();

    // Top-level windows, mapped or not, whose title is exactly utf8Title.
    std::vector<WindowId> WindowsTitled(const std::string& utf8Title);
    // Root children (no window manager runs there) whose title ends with utf8Suffix.
    std::vector<WindowId> RootChildrenTitledEnding(const std::string& utf8Suffix);
    // The tray host's panel (trayer's window named "panel").
    std::optional<WindowId> TrayPanel();
    // Shown windows that no window manager handles (override-redirect), tool tips left out: the
    // pop-up menus.
    std::vector<WindowId> ShownPopups();

    // Where the window lies on the root; nothing when it no longer exists.
    std::optional<QRect> RootRect(WindowId window);
    bool IsShown(WindowId window);
    bool IsTransient(WindowId window); // has WM_TRANSIENT_FOR: a dialog of another window
    // The ICCCM state a window manager gives a top-level window: WithdrawnState 0, NormalState 1,
    // IconicState 3; nothing when the window has none (not managed, or withdrawn by some managers).
    std::optional<long> WmState(WindowId window);
    // Whether a window of process pid (_NET_WM_PID) lies somewhere inside ancestor: an icon that
    // a tray host has taken in.
    bool HoldsWindowOf(WindowId ancestor, long pid);
    std::optional<long> Cardinal(WindowId window, const char* property);
    // Whether the window's _NET_WM_STATE holds this state ("_NET_WM_STATE_ABOVE").
    bool HasState(WindowId window, const char* state);
    // The window the window manager has made active (the root's _NET_ACTIVE_WINDOW).
    std::optional<WindowId> ActiveWindow();
    // Asks the window to close, as its close box would (WM_DELETE_WINDOW).
    bool RequestClose(WindowId window);
    QPoint Pointer();

    // The pixels the screen shows in area (root coordinates), overlapping windows included.
    QImage GrabRoot(const QRect& area);
    // The window's own pixels; meant for windows nothing covers.
    QImage GrabWindow(WindowId window);

private:
    QImage Grab(unsigned long drawable, const QRect& area);
    ::_XDisplay* display_ = nullptr;
};

} // namespace suporte
