#include "VncServerControl.h"

#include "ConnectionTexts.h"
#include "ConnectionView.h"
#include "ProcessLauncher.h"
#include "TopLevelWindows.h"
#include "ViewerAddress.h"

#include <exception>
#include <filesystem>

namespace {
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}
} // namespace

VncServerControl::VncServerControl(std::string programFolder, ProcessLauncher& launcher, TopLevelWindows& windows,
                                   ConnectionView& view)
    : folder_(std::move(programFolder)), launcher_(launcher), windows_(windows), view_(view) {}

bool VncServerControl::IsVncRunning() {
    return windows_.Exists(kPresenceTitle);
}

bool VncServerControl::ServerPresent() const {
    return IsFile(folder_ + kServerFile);
}

bool VncServerControl::InstallerPresent() const {
    return IsFile(folder_ + kInstallerFile);
}

void VncServerControl::StartServer() {
    launcher_.Start(folder_ + kServerFile, {"-run"});
}

void VncServerControl::StopServer() {
    launcher_.Start(folder_ + kServerFile, {"-kill"});
}

void VncServerControl::ReinstallServer() {
    launcher_.Start(folder_ + kInstallerFile, {"/dir=" + folder_, "/norestart", "/verysilent"});
}

void VncServerControl::ConnectViewer(const std::string& address) {
    try {
        const auto accepted = AcceptViewerAddress(address);
        if (!accepted)
            throw std::invalid_argument("viewer address refused");
        if (ServerPresent())
            launcher_.Start(folder_ + kServerFile, {"-connect", *accepted});
        view_.SetStatusText(texts::kViewerConnected);
    } catch (const std::exception&) {
        view_.SetStatusText(texts::kViewerFailed);
    }
}
