#pragma once

#include "ProcessLauncher.h"

#include <string>
#include <vector>

// Records every program start instead of starting anything.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct StartedProgram {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const StartedProgram&) const = default;
    };

    void Start(const std::string& program, const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
    }

    std::vector<StartedProgram> started;
};
