#pragma once

#include "platform/Timer.h"

#include <cstdint>
#include <vector>

namespace suporte {

class ManualTimer;

// Time as the test tells it: Advance runs every timer that falls due, in order, without sleeping.
class ManualClock {
public:
    std::int64_t Now() const { return now_; }
    void Advance(std::int64_t ms);
    void Add(ManualTimer* timer) { timers_.push_back(timer); }

private:
    std::int64_t now_ = 0;
    std::vector<ManualTimer*> timers_;
};

class ManualTimer final : public Timer {
public:
    ManualTimer(ManualClock& clock, std::int64_t intervalMs, bool enabled) : clock_(clock), interval_(intervalMs) {
        clock.Add(this);
        SetEnabled(enabled);
    }
    void SetEnabled(bool enabled) override {
        if (enabled && !enabled_)
            due_ = clock_.Now() + interval_;
        enabled_ = enabled;
    }
    bool Enabled() const override { return enabled_; }
    void SetHandler(std::function<void()> onTimer) override { onTimer_ = std::move(onTimer); }
    std::int64_t Due() const { return due_; }

    // Fires when due; a repeating timer schedules its next tick first, as window timers do.
    bool FireIfDue(std::int64_t now) {
        if (!enabled_ || due_ > now)
            return false;
        due_ += interval_;
        if (onTimer_)
            onTimer_();
        return true;
    }

private:
    ManualClock& clock_;
    std::int64_t interval_;
    std::int64_t due_ = 0;
    bool enabled_ = false;
    std::function<void()> onTimer_;
};

inline void ManualClock::Advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        // The earliest due timer next, so ticks interleave as they would in real time.
        ManualTimer* next = nullptr;
        for (ManualTimer* t : timers_)
            if (t->Enabled() && t->Due() <= end && (next == nullptr || t->Due() < next->Due()))
                next = t;
        if (next == nullptr)
            break;
        now_ = next->Due();
        next->FireIfDue(now_);
    }
    now_ = end;
}

} // namespace suporte
