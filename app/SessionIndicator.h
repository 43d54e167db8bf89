#pragma once

#include <QWidget>

#include <memory>

class QScreen;

namespace suporte {

namespace Ui {
class SessionIndicator;
}

// The small window that says, above every other window, that a technician is looking at this
// screen, and offers the one way to stop it: "Encerrar". Its form is SessionIndicator.ui, with
// the main window's skinned controls and colours.
//
// It appears without taking the keyboard from the window the user is typing in, has no close box
// and refuses every close request: only the end of the session takes it away. Once it has the
// focus (clicked, or chosen by the window manager), Enter is "Encerrar", its default button.
class SessionIndicator final : public QWidget {
    Q_OBJECT
public:
    SessionIndicator();
    ~SessionIndicator() override;

    // The form's widgets, for tests.
    const Ui::SessionIndicator& Form() const { return *ui_; }

    // Shows it at the top centre of the screen's free area, or where it is if already shown.
    void ShowOn(QScreen* screen);

signals:
    // "Encerrar": the button, its caption or Enter.
    void EndRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect DefaultButtonArea() const;

    std::unique_ptr<Ui::SessionIndicator> ui_;
};

} // namespace suporte
