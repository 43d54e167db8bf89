#include "VncServerControl.h"

#include "ViewerAddress.h"
#include "platform/ProcessLauncher.h"
#include "platform/TopLevelWindows.h"

#include <filesystem>

namespace suporte {

namespace {
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}
} // namespace

VncServerControl::VncServerControl(std::string programFolder, ProcessLauncher& launcher, TopLevelWindows& windows)
    : folder_(std::move(programFolder)), launcher_(launcher), windows_(windows) {}

bool VncServerControl::IsVncRunning() {
    return windows_.Exists(kPresenceTitle);
}

bool VncServerControl::ServerPresent() const {
    return IsFile(folder_ + kServerFile);
}

bool VncServerControl::InstallerPresent() const {
    return IsFile(folder_ + kInstallerFile);
}

std::shared_ptr<const ProcessExit> VncServerControl::StartServer() {
    return launcher_.Start(folder_ + kServerFile, {"-run"});
}

std::shared_ptr<const ProcessExit> VncServerControl::StopServer() {
    return launcher_.Start(folder_ + kServerFile, {"-kill"});
}

void VncServerControl::ReinstallServer() {
    launcher_.Start(folder_ + kInstallerFile, {"/dir=" + folder_, "/norestart", "/verysilent"});
}

std::shared_ptr<const ProcessExit> VncServerControl::ConnectViewer(const std::string& address) {
    const std::optional<std::string> accepted = AcceptViewerAddress(address);
    if (!accepted || !ServerPresent())
        return nullptr;
    return launcher_.Start(folder_ + kServerFile, {"-connect", *accepted});
}

} // namespace suporte
