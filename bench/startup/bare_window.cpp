// The yardstick for the client's start-up: a bare Qt window of the same size, shown and painted
// once, then ended.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool painted_ = false;
};
} // namespace

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    BareWindow window;
    window.resize(600, 414);
    window.show();
    return QApplication::exec();
}
