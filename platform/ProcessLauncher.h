#pragma once

#include <atomic>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace suporte {

// How a started program ended, filled in by whoever waits for it. Read on the window thread
// while the program may still be running, so it is a single atomic value.
class ProcessExit {
public:
    // Nothing while the program runs; then its exit code, or -1 when it could not be started or
    // was ended by a signal.
    std::optional<int> Code() const {
        const int code = code_.load();
        return code == kRunning ? std::nullopt : std::optional<int>(code);
    }
    void Set(int code) { code_.store(code == kRunning ? -1 : code); }

private:
    static constexpr int kRunning = INT_MIN;
    std::atomic<int> code_{kRunning};
};

// Starts outside programs. A program is a path plus an argument list, never a shell command,
// so a folder with blanks in its name starts the right program and no argument is re-split.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program detached, without a window and without waiting for it; the started
    // process never becomes a zombie of ours. Its exit is reported through the returned value.
    virtual std::shared_ptr<const ProcessExit> Start(const std::string& program,
                                                     const std::vector<std::string>& arguments) = 0;
};

std::unique_ptr<ProcessLauncher> MakeProcessLauncher();

} // namespace suporte
