#pragma once

#include "fakes/FakeProcessLauncher.h"
#include "fakes/FakeTopLevelWindows.h"

namespace suporte {

// The VNC server as the fakes see it: "-run" shows its tray window and "-kill" takes it away at
// once, unless a test plays a slow or stubborn server and turns this off.
struct FakeVncServer {
    static constexpr const char* kTitle = "WinVNC Tray Icon";

    FakeVncServer(FakeProcessLauncher& launcher, FakeTopLevelWindows& windows) : windows_(windows) {
        launcher.onStart = [this](const FakeProcessLauncher::Launch& launch) {
            if (!followsCommands || launch.arguments.size() != 1)
                return;
            if (launch.arguments[0] == "-run")
                Runs(true);
            else if (launch.arguments[0] == "-kill")
                Runs(false);
        };
    }
    void Runs(bool runs) { windows_.Show(kTitle, runs); }
    bool Running() const { return windows_.titles.count(kTitle) != 0; }

    bool followsCommands = true;

private:
    FakeTopLevelWindows& windows_;
};

} // namespace suporte
