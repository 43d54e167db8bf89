#pragma once

// The technician's side of a session: a screen of its own (another Xvfb) with TigerVNC's viewer
// listening for the reverse connection of the customer's VNC server. Keeping the viewer off the
// customer's screen keeps it out of the picture it shows.
#include <QProcess>
#include <QSize>
#include <string>

namespace suporte {

class ViewerDesktop {
public:
    ViewerDesktop(QSize screen, int listenPort);
    ~ViewerDesktop();
    ViewerDesktop(const ViewerDesktop&) = delete;
    ViewerDesktop& operator=(const ViewerDesktop&) = delete;

    // The viewer listens (its port is open).
    bool Ready() const { return ready_; }
    const std::string& DisplayName() const { return display_; }

private:
    QProcess xvfb_;
    QProcess viewer_;
    std::string display_;
    bool ready_ = false;
};

} // namespace suporte
