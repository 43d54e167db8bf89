#pragma once

// Pointer and keyboard as a user would use them: xdotool sends real input through the X server
// (XTEST), so the client sees exactly what a hand on the mouse produces, on whatever display
// $DISPLAY names.
#include "XScreen.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace suporte {

class Xdotool {
public:
    // A press and release of button (1 left, 3 right) at point, relative to window.
    bool Click(WindowId window, QPoint point, int button = 1);
    // The same at a point of the root window.
    bool ClickAt(QPoint rootPoint, int button = 1);
    bool MoveTo(QPoint rootPoint);
    // Types text into the window that has the keyboard focus; letters the keyboard map lacks
    // (accented ones) are mapped to a spare key code by xdotool for the moment they are typed.
    bool Type(const QString& text);
    // Key names as X knows them: "Return", "Escape", "Down".
    bool Keys(const QStringList& names);
    // Gives window the keyboard focus, through the window manager when one runs.
    bool Focus(WindowId window);

private:
    bool Run(const QStringList& arguments);
};

} // namespace suporte
