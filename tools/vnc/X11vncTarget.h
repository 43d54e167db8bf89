#pragma once

#include "connection/ViewerAddress.h"

#include <string>

namespace suporte {

// The reverse-connection target in x11vnc's own notation. x11vnc reads a port below 20 as a
// display number (5500 + N) but a negative port as the port itself, so the port always goes out
// negated; an IPv6 address goes without brackets, since x11vnc splits at the last ':'.
std::string X11vncConnectTarget(const ViewerAddress& address);

} // namespace suporte
