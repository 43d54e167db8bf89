#include "Installer.h"

#include "InstallerArguments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace suporte {

namespace fs = std::filesystem;

namespace {

bool CopyInto(int source, int target) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(source, buffer, sizeof buffer);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            return false;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = write(target, buffer + written, static_cast<std::size_t>(got - written));
            if (put < 0) {
                return false;
            }
            written += put;
        }
    }
}

} // namespace

int Install(const std::vector<std::string>& arguments) {
    const std::optional<std::string> folder = InstallFolder(arguments);
    if (!folder) {
        return 1;
    }
    std::error_code error;
    fs::create_directories(*folder, error);
    if (error) {
        return 1;
    }
    const std::string target = PathInFolder(*folder, "winvnc.exe");
    // Written beside the target and renamed over it: a winvnc.exe that is running right now cannot
    // be overwritten in place, but it can be replaced.
    std::string temporary = PathInFolder(*folder, ".winvnc.exe.XXXXXX");
    const int out = mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        return 1;
    }
    const int in = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    const bool copied = in >= 0 && CopyInto(in, out) && fchmod(out, 0755) == 0;
    if (in >= 0) {
        close(in);
    }
    const bool closed = close(out) == 0;
    if (!copied || !closed || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return 1;
    }
    return 0;
}

} // namespace suporte
