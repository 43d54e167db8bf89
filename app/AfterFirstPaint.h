#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace suporte {

// Installed on a window, runs an action once, when the window is first painted: the moment its
// first picture is on the screen, after which what the picture does not need can follow.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> action) : action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_)
            std::exchange(action_, nullptr)();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace suporte
