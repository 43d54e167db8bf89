#include "ServerWindow.h"

#include "platform/X11Properties.h"
#include "platform/X11TopLevelWindowSearch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <cstring>

namespace suporte {

namespace {

constexpr const char* kKeeperProperty = "_WINVNC_KEEPER_PID";
constexpr const char* kConnectFileProperty = "_WINVNC_CONNECT_FILE";

Atom Intern(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

void SetText(Display* display, Window window, const char* name, Atom type, const std::string& text) {
    XChangeProperty(display, window, Intern(display, name), type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

void SetCardinal(Display* display, Window window, const char* name, long value) {
    XChangeProperty(display, window, Intern(display, name), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

std::optional<std::string> ReadText(Display* display, Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<std::string> text;
    if (XGetWindowProperty(display, window, Intern(display, name), 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) == Success &&
        format == 8 && remaining == 0 && data != nullptr) {
        text.emplace(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return text;
}

} // namespace

std::string ThisHostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

Window CreateServerWindow(Display* display, pid_t keeper, const std::string& connectFile) {
    XSetWindowAttributes attributes{};
    // Even if some program maps it, no window manager frames or shows it as an application.
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                                        InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
    XClassHint classHint{const_cast<char*>("winvnc"), const_cast<char*>("WinVNC")};
    XSetClassHint(display, window, &classHint);
    SetText(display, window, "WM_CLIENT_MACHINE", XA_STRING, ThisHostName());
    SetCardinal(display, window, "_NET_WM_PID", keeper);
    SetCardinal(display, window, kKeeperProperty, keeper);
    SetText(display, window, kConnectFileProperty, Intern(display, "UTF8_STRING"), connectFile);
    Atom deleteWindow = Intern(display, "WM_DELETE_WINDOW");
    XSetWMProtocols(display, window, &deleteWindow, 1);
    return window;
}

void PublishServerWindow(Display* display, Window window) {
    SetText(display, window, "_NET_WM_NAME", Intern(display, "UTF8_STRING"), kServerWindowTitle);
    SetText(display, window, "WM_NAME", XA_STRING, kServerWindowTitle);
    XSync(display, False);
}

std::optional<ServerWindow> FindServerWindow(Display* display) {
    const X11ErrorTrap trap(display);
    for (Window window : FindTopLevelWindows(display, kServerWindowTitle)) {
        const std::optional<long> keeper = ReadCardinalProperty(display, window, kKeeperProperty);
        const std::optional<std::string> host = ReadText(display, window, "WM_CLIENT_MACHINE");
        const std::optional<std::string> connectFile = ReadText(display, window, kConnectFileProperty);
        if (keeper && *keeper > 1 && host && connectFile) {
            return ServerWindow{window, static_cast<pid_t>(*keeper), *host, *connectFile};
        }
    }
    return std::nullopt;
}

} // namespace suporte
