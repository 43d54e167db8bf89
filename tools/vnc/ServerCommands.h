#pragma once

#include <string>

namespace suporte {

// The command-line contract of winvnc.exe, each returning the process's exit status.

// -run: unless a window titled "WinVNC Tray Icon" exists, start the server in the background
// and return at once.
int RunServer();
// -kill: stop the running server; its window goes away with it.
int KillServer();
// -connect address: make the running server connect out to a viewer listening at address.
// Returns once x11vnc has taken the request; with no server, or an address that is not one,
// nothing is done.
int ConnectServer(const std::string& address);

} // namespace suporte
