#pragma once

#include <QWidget>

namespace suporte {

// A plain widget that counts the presses it receives: what lies beneath a shaped control.
class PressRecorder : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace suporte
