#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>

namespace suporte {

// Every wait of the desktop tests: the condition is polled, with the test's own event loop
// turning (its processes and sockets report through it), until it holds or the time is up.
template <typename Condition> bool WaitUntil(Condition condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(25);
    }
    return true;
}

} // namespace suporte
