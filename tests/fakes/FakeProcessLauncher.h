#pragma once

#include "ProcessLauncher.h"

#include <ostream>
#include <string>
#include <vector>

// Records every program start instead of starting it.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Launch {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Launch&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Launch& l) {
            out << '"' << l.program << '"';
            for (const auto& a : l.arguments)
                out << " [" << a << "]";
            return out;
        }
    };
    void Start(const std::string& program, const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
    }
    std::vector<Launch> starts;
};
