#pragma once

#include <string>
#include <vector>

namespace suporte {

// UltraVNC.exe /dir=F /norestart /verysilent: puts the server, winvnc.exe, into F (creating F when
// needed) without asking anything. The server is this very program under the other name.
// Returns the process's exit status.
int Install(const std::vector<std::string>& arguments);

} // namespace suporte
