#pragma once

// What /proc says about the processes of this test: its children and their states.

#include <sys/types.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cstdlib>
#include <dirent.h>

namespace suporte {

struct ProcessStatus {
    pid_t pid = 0;
    std::string name; // the kernel's command name, at most 15 bytes
    char state = '?';
    pid_t parent = 0;
    pid_t session = 0;
};

// /proc/<pid>/stat; the command name in parentheses may hold blanks, so fields are counted from
// the last ')'.
inline std::optional<ProcessStatus> ReadProcessStatus(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return std::nullopt;
    }
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(close + 1));
    ProcessStatus status;
    status.pid = pid;
    const auto open = line.find('(');
    status.name = line.substr(open + 1, close - open - 1);
    pid_t group = 0;
    fields >> status.state >> status.parent >> group >> status.session;
    return status;
}

inline std::vector<ProcessStatus> AllProcesses() {
    std::vector<ProcessStatus> processes;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return processes;
    }
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) {
            continue;
        }
        if (const auto status = ReadProcessStatus(pid)) {
            processes.push_back(*status);
        }
    }
    closedir(proc);
    return processes;
}

inline std::vector<ProcessStatus> ChildrenOf(pid_t parent) {
    std::vector<ProcessStatus> children;
    for (const ProcessStatus& process : AllProcesses()) {
        if (process.parent == parent) {
            children.push_back(process);
        }
    }
    return children;
}

} // namespace suporte
