#pragma once

// The server's presence mark: a top-level window titled "WinVNC Tray Icon", kept by the keeper
// process for as long as x11vnc runs. Besides its title it carries what the other commands need
// to reach the keeper: its process id and host (for -kill) and the file through which x11vnc
// takes reverse-connection requests (for -connect).

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <sys/types.h>

namespace suporte {

inline constexpr const char* kServerWindowTitle = "WinVNC Tray Icon";

struct ServerWindow {
    Window window = 0;
    pid_t keeper = 0;
    std::string host;
    std::string connectFile;
};

// Creates the window, unmapped so that it never shows on the shared screen, without a title yet.
Window CreateServerWindow(Display* display, pid_t keeper, const std::string& connectFile);
// Gives the window its title; from then on the server counts as running.
void PublishServerWindow(Display* display, Window window);

// The window of a keeper of ours with that title, if there is one. Windows of other programs with
// the same title count for the presence test, but are not ours to stop or connect.
std::optional<ServerWindow> FindServerWindow(Display* display);

// This machine's name, as WM_CLIENT_MACHINE holds it.
std::string ThisHostName();

} // namespace suporte
