#include "Xdotool.h"

#include <QProcess>

namespace suporte {

namespace {
// Typing faster than this can outrun the client's refresh of the keyboard map that xdotool
// changes for letters outside it.
constexpr int kTypeDelayMs = 40;
constexpr int kKeyDelayMs = 60;
constexpr int kRunLimitMs = 15000;
} // namespace

bool Xdotool::Click(WindowId window, QPoint point, int button) {
    return Run({"mousemove", "--window", QString::number(window), QString::number(point.x()),
                QString::number(point.y()), "click", QString::number(button)});
}

bool Xdotool::ClickAt(QPoint rootPoint, int button) {
    return Run({"mousemove", QString::number(rootPoint.x()), QString::number(rootPoint.y()), "click",
                QString::number(button)});
}

bool Xdotool::MoveTo(QPoint rootPoint) {
    return Run({"mousemove", QString::number(rootPoint.x()), QString::number(rootPoint.y())});
}

bool Xdotool::Type(const QString& text) {
    return Run({"type", "--delay", QString::number(kTypeDelayMs), "--", text});
}

bool Xdotool::Keys(const QStringList& names) {
    return Run(QStringList{"key", "--delay", QString::number(kKeyDelayMs), "--"} + names);
}

bool Xdotool::Focus(WindowId window) {
    return Run({"windowactivate", "--sync", QString::number(window)}) ||
           Run({"windowfocus", "--sync", QString::number(window)});
}

bool Xdotool::Run(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("xdotool", arguments);
    if (!process.waitForFinished(kRunLimitMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace suporte
