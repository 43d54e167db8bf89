#include "QtTimer.h"

namespace suporte {

QtTimer::QtTimer(int intervalMs, bool enabled) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer_)
            onTimer_();
    });
    SetEnabled(enabled);
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

} // namespace suporte
