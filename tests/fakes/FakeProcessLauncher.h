#pragma once

#include "platform/ProcessLauncher.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace suporte {

// Records every program start instead of starting it. Each start's exit stays open until the
// test sets it (exitCode decides a start's exit at once when set).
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
    std::shared_ptr<const ProcessExit> Start(const std::string& program,
                                             const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        auto exit = std::make_shared<ProcessExit>();
        if (exitCode)
            exit->Set(*exitCode);
        exits.push_back(exit);
        if (onStart)
            onStart(starts.back());
        return exit;
    }
    // Ends the latest start with this code.
    void EndLast(int code) { exits.back()->Set(code); }

    std::vector<Launch> starts;
    std::vector<std::shared_ptr<ProcessExit>> exits;
    std::optional<int> exitCode = 0;
    std::function<void(const Launch&)> onStart;
};

} // namespace suporte
