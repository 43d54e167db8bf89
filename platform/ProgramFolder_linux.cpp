#include "ProgramFolder.h"

#include <limits.h>
#include <unistd.h>

#include <string>

namespace suporte {

std::string ProgramFolder() {
    // /proc/self/exe names the executable itself, whatever argv[0] or the working folder say.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace suporte
