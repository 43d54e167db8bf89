#pragma once

#include <functional>

namespace suporte {

// A timer of the window: it calls its handler on the window thread every interval while it is
// enabled. Enabling a running timer leaves its schedule as it is.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetHandler(std::function<void()> onTimer) = 0;
};

} // namespace suporte
