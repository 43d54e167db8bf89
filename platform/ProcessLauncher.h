#pragma once

#include <memory>
#include <string>
#include <vector>

// Starts outside programs. A program is a path plus an argument list, never a shell command,
// so a folder with blanks in its name starts the right program and no argument is re-split.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program detached, without a window and without waiting for it; the result is
    // not examined and the started process never becomes a zombie of ours.
    virtual void Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

std::unique_ptr<ProcessLauncher> MakeProcessLauncher();
