// Our stand-in for the UltraVNC server and its installer: one program that is the server when
// named winvnc.exe and the installer when named UltraVNC.exe, so the installer can put a copy of
// itself in place as the server.

#include "Installer.h"
#include "ServerCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

using namespace suporte;

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name of the executable file itself: argv[0] is whatever the caller chose to pass.
std::string OwnFileName() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
}

int Server(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return 1;
    }
    // Like the real server, switches are taken in any case.
    const std::string command = Lowercase(arguments.front());
    if (command == "-run") {
        return RunServer();
    }
    if (command == "-kill") {
        return KillServer();
    }
    if (command == "-connect") {
        return ConnectServer(arguments.size() > 1 ? arguments[1] : std::string());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (Lowercase(OwnFileName()) == "ultravnc.exe") {
        return Install(arguments);
    }
    return Server(arguments);
}
