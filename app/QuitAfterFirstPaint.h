#pragma once

#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace suporte {

// Installed on a window, ends the program once that window has been painted: what start-up
// measurements stop at. The moment of the first paint goes to standard output on the monotonic
// clock, so that a measurement can tell the start-up from the program's ending.
class QuitAfterFirstPaint final : public AfterFirstPaint {
public:
    QuitAfterFirstPaint() : AfterFirstPaint(&ReportAndQuit) {}

private:
    static void ReportAndQuit() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first paint %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // One turn of the event loop later, so that what a window does right after its first
        // picture (the client shows its tray icon then) is part of the run and of its memory.
        QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    }
};

} // namespace suporte
