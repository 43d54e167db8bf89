#pragma once

#include "Timer.h"

#include <QTimer>

namespace suporte {

// A window timer over QTimer. QTimer::start restarts a running timer; enabling here does not,
// so a timer enabled twice still fires one interval after its first enabling.
class QtTimer final : public Timer {
public:
    QtTimer(int intervalMs, bool enabled);
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetHandler(std::function<void()> onTimer) override { onTimer_ = std::move(onTimer); }
    int IntervalMs() const { return timer_.interval(); }

private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

} // namespace suporte
