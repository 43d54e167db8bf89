#include "InstallerArguments.h"

#include <algorithm>
#include <cctype>

namespace suporte {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::optional<std::string> InstallFolder(const std::vector<std::string>& arguments) {
    const std::string prefix = "/dir=";
    std::optional<std::string> folder;
    for (const std::string& argument : arguments) {
        if (StartsWithIgnoringCase(argument, prefix) && argument.size() > prefix.size()) {
            folder = argument.substr(prefix.size());
        }
    }
    return folder;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

} // namespace suporte
