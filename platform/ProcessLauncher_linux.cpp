#include "ProcessLauncher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace suporte {

namespace {

class PosixProcessLauncher final : public ProcessLauncher {
public:
    std::shared_ptr<const ProcessExit> Start(const std::string& program,
                                             const std::vector<std::string>& arguments) override {
        auto exit = std::make_shared<ProcessExit>();
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 2);
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // A started server outlives us; it must not keep our X connection, sockets or pipes
        // open just because one of them lacks close-on-exec.
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own session: no controlling terminal, and signals sent to our process group
        // (Ctrl+C in a terminal) do not reach it.
        sigset_t noSignals;
        sigemptyset(&noSignals);
        sigset_t allSignals;
        sigfillset(&allSignals);
        posix_spawnattr_setsigmask(&attributes, &noSignals);
        posix_spawnattr_setsigdefault(&attributes, &allSignals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        pid_t pid = -1;
        const int result = posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (result != 0) {
            // glibc has already collected a child whose exec failed.
            exit->Set(-1);
            return exit;
        }
        // Collect the exit status in the background so the child never lingers as a zombie;
        // this waits for this one child only and leaves SIGCHLD to whoever else needs it.
        try {
            std::thread([pid, exit] {
                int status = 0;
                while (waitpid(pid, &status, 0) < 0) {
                    if (errno != EINTR) {
                        exit->Set(-1);
                        return;
                    }
                }
                exit->Set(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }).detach();
        } catch (const std::system_error&) {
            // Out of threads: the program runs all the same, only its exit stays unknown.
        }
        return exit;
    }
};

} // namespace

std::unique_ptr<ProcessLauncher> MakeProcessLauncher() {
    return std::make_unique<PosixProcessLauncher>();
}

} // namespace suporte
