#pragma once

#include <memory>
#include <string>

namespace suporte {

// The top-level windows of the desktop, found by their exact title: the VNC server's presence
// mark and the single-instance mark of the client are both titles.
class TopLevelWindows {
public:
    virtual ~TopLevelWindows() = default;
    // True when any top-level window, mapped or not, has exactly this title.
    virtual bool Exists(const std::string& title) = 0;
    // Asks the first window with exactly this title to close, as its close box would.
    // Returns whether a window was found.
    virtual bool RequestClose(const std::string& title) = 0;
};

std::unique_ptr<TopLevelWindows> MakeTopLevelWindows();

} // namespace suporte
