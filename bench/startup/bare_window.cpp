// The yardstick for the client's start-up: a bare Qt window of the same size, shown and painted
// once, then ended.
#include "app/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.resize(600, 414);
    suporte::QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
