#pragma once

#include <string>
#include <vector>

namespace suporte {

// The x11vnc command line of our server on display: an unattended, shared desktop that never
// listens on a port of its own (reverse connections only) and takes its connection requests from
// connectFile.
std::vector<std::string> X11vncArguments(const std::string& display, const std::string& connectFile);

// The keeper's life, in the background process that -run starts: unless another keeper already
// serves this display, run x11vnc and keep the server window for as long as x11vnc runs. Ends when
// x11vnc ends, on SIGTERM/SIGINT/SIGHUP or WM_DELETE_WINDOW (stopping x11vnc first), or when the
// display goes away. Returns the process's exit status.
int RunKeeper(const std::string& display);

} // namespace suporte
