#pragma once

#include <optional>
#include <string>
#include <vector>

namespace suporte {

// The folder of "/dir=F" among the installer's arguments (the last one wins, as later switches
// override earlier ones). F arrives as one argument and may hold blanks.
std::optional<std::string> InstallFolder(const std::vector<std::string>& arguments);

// folder + "/" + name, with exactly one separator whether or not the folder ends with one.
std::string PathInFolder(const std::string& folder, const std::string& name);

} // namespace suporte
