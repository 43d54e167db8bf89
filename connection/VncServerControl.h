#pragma once

#include <string>

class ProcessLauncher;
class TopLevelWindows;
class ConnectionView;

// The VNC server is an outside program in the client's own folder, driven by its command line.
// Its presence is known only by its tray window's title, asked afresh every time.
class VncServerControl {
public:
    VncServerControl(std::string programFolder, ProcessLauncher& launcher, TopLevelWindows& windows,
                     ConnectionView& view);

    static constexpr const char* kServerFile = "winvnc.exe";
    static constexpr const char* kInstallerFile = "UltraVNC.exe";
    static constexpr const char* kPresenceTitle = "WinVNC Tray Icon";

    const std::string& ProgramFolder() const { return folder_; }
    bool IsVncRunning();
    bool ServerPresent() const;
    bool InstallerPresent() const;

    void StartServer();     // winvnc.exe -run
    void StopServer();      // winvnc.exe -kill
    void ReinstallServer(); // UltraVNC.exe /dir=<folder> /norestart /verysilent

    // Makes the running server connect out to a listening viewer and reports on the status line.
    // An address that is not a plain host:port runs nothing and reports the failure.
    void ConnectViewer(const std::string& address);

private:
    std::string folder_;
    ProcessLauncher& launcher_;
    TopLevelWindows& windows_;
    ConnectionView& view_;
};
