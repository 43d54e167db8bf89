#pragma once

#include <memory>
#include <string>

namespace suporte {

class ProcessExit;
class ProcessLauncher;
class TopLevelWindows;

// The VNC server is an outside program in the client's own folder, driven by its command line.
// Its presence is known only by its tray window's title, asked afresh every time. Every command
// reports how it ended; what that means for the user is the controller's to say.
class VncServerControl {
public:
    VncServerControl(std::string programFolder, ProcessLauncher& launcher, TopLevelWindows& windows);

    static constexpr const char* kServerFile = "winvnc.exe";
    static constexpr const char* kInstallerFile = "UltraVNC.exe";
    static constexpr const char* kPresenceTitle = "WinVNC Tray Icon";

    const std::string& ProgramFolder() const { return folder_; }
    bool IsVncRunning();
    bool ServerPresent() const;
    bool InstallerPresent() const;

    std::shared_ptr<const ProcessExit> StartServer(); // winvnc.exe -run
    std::shared_ptr<const ProcessExit> StopServer();  // winvnc.exe -kill
    void ReinstallServer();                           // UltraVNC.exe /dir=<folder> /norestart /verysilent

    // Makes the running server connect out to a listening viewer; its exit code 0 means the server
    // took the request. Null, and nothing run, for an address that is not a plain host and port
    // (see AcceptViewerAddress) or when the server's program is missing.
    std::shared_ptr<const ProcessExit> ConnectViewer(const std::string& address);

private:
    std::string folder_;
    ProcessLauncher& launcher_;
    TopLevelWindows& windows_;
};

} // namespace suporte
