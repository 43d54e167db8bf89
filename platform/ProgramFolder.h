#pragma once

#include <string>

namespace suporte {

// The folder of the running executable, ending with the path separator. Every command line of
// the VNC server and every file test starts with it.
std::string ProgramFolder();

} // namespace suporte
