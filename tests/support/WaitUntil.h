#pragma once

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <thread>

namespace suporte {

// How long a test waits for something that should come at once on an idle machine.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

// Polls a condition until it holds or the time is up; every wait in these tests is bounded.
// On the thread of a Qt application the event loop turns meanwhile, because the processes,
// sockets, windows and browsers under test report through it; a tick wakes the loop so that a
// condition nobody signals (a file, /proc, another X client) is looked at again soon. Without an
// application the thread just sleeps between looks.
// A condition that must not come true is checked the same way: EXPECT_FALSE(WaitUntil(..., 300ms)).
template <typename Condition> bool WaitUntil(Condition condition, std::chrono::milliseconds limit = kWaitLimit) {
    constexpr std::chrono::milliseconds kTick{25};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const QCoreApplication* application = QCoreApplication::instance();
    const bool turnEvents = application != nullptr && application->thread() == QThread::currentThread();
    QTimer tick;
    if (turnEvents)
        tick.start(kTick);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        if (turnEvents) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            // Objects let go with deleteLater() go now, as they would in a running event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            std::this_thread::sleep_for(kTick);
        }
    }
    return true;
}

} // namespace suporte
