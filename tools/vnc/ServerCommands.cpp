#include "ServerCommands.h"

#include "Keeper.h"
#include "ServerWindow.h"
#include "X11vncTarget.h"
#include "platform/X11TopLevelWindowSearch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace suporte {

namespace {

constexpr auto kKillWait = std::chrono::seconds(3);
constexpr auto kConnectWait = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

std::string CurrentDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

template <typename Condition> bool WaitFor(std::chrono::milliseconds limit, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// A daemon keeps nothing of its caller: a pipe it held open would keep whoever reads the other
// end (a shell's command substitution, a test runner) waiting for as long as the server runs.
void DetachFromCaller() {
    setsid();
    chdir("/");
    closefrom(STDERR_FILENO + 1);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

// The request file must be the keeper's: a regular file of ours, not a link planted elsewhere.
int OpenRequestFile(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid())) {
        close(fd);
        return -1;
    }
    return fd;
}

bool IsEmpty(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && status.st_size == 0;
}

} // namespace

int RunServer() {
    const std::string display = CurrentDisplay();
    {
        const DisplayConnection connection(XOpenDisplay(display.c_str()));
        if (!connection) {
            return 1;
        }
        const X11ErrorTrap trap(connection.get());
        if (!FindTopLevelWindows(connection.get(), kServerWindowTitle).empty()) {
            return 0;
        }
    }
    // The classic double fork: the keeper is nobody's child we would have to wait for, and leads
    // no session, so it never gets a controlling terminal.
    const pid_t first = fork();
    if (first < 0) {
        return 1;
    }
    if (first == 0) {
        DetachFromCaller();
        const pid_t keeper = fork();
        if (keeper != 0) {
            _exit(keeper < 0 ? 1 : 0);
        }
        _exit(RunKeeper(display));
    }
    int status = 0;
    waitpid(first, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int KillServer() {
    const DisplayConnection connection(XOpenDisplay(CurrentDisplay().c_str()));
    if (!connection) {
        return 1;
    }
    const std::optional<ServerWindow> server = FindServerWindow(connection.get());
    // The process id means something only on the machine that wrote it.
    if (!server || server->host != ThisHostName()) {
        return 1;
    }
    kill(server->keeper, SIGTERM);
    const bool gone = WaitFor(kKillWait, [&] {
        const std::optional<ServerWindow> still = FindServerWindow(connection.get());
        return !still || still->window != server->window;
    });
    return gone ? 0 : 1;
}

int ConnectServer(const std::string& address) {
    const std::optional<ViewerAddress> viewer = ParseViewerAddress(address);
    if (!viewer) {
        return 2;
    }
    std::optional<ServerWindow> server;
    {
        const DisplayConnection connection(XOpenDisplay(CurrentDisplay().c_str()));
        if (!connection) {
            return 1;
        }
        server = FindServerWindow(connection.get());
    }
    if (!server || server->host != ThisHostName()) {
        return 1;
    }
    const int requests = OpenRequestFile(server->connectFile);
    if (requests < 0) {
        return 1;
    }
    // x11vnc reads the first line and then empties the file. Writers take turns and write only
    // into an empty file, so no request is cut off by the emptying of an earlier one.
    flock(requests, LOCK_EX);
    bool taken = WaitFor(kConnectWait, [&] { return IsEmpty(requests); });
    if (taken) {
        const std::string line = X11vncConnectTarget(*viewer) + "\n";
        taken = write(requests, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                WaitFor(kConnectWait, [&] { return IsEmpty(requests); });
    }
    close(requests);
    return taken ? 0 : 1;
}

} // namespace suporte
