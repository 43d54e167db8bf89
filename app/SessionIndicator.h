#pragma once

#include <QWidget>

class QScreen;

namespace suporte {

class PictureButton;
class OutlinedLabel;

// The small window that says, above every other window, that a technician is looking at this
// screen, and offers the one way to stop it: "Encerrar". It is built from its layout table
// (SessionIndicatorLayout) with the main window's skinned controls and colours.
//
// It appears without taking the keyboard from the window the user is typing in, has no close box
// and refuses every close request: only the end of the session takes it away. Once it has the
// focus (clicked, or chosen by the window manager), Enter is "Encerrar", its default button.
class SessionIndicator final : public QWidget {
    Q_OBJECT
public:
    SessionIndicator();
    ~SessionIndicator() override;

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

    // Built from the layout table, each under its layout name as objectName.
    OutlinedLabel* message_ = nullptr;
    PictureButton* endButton_ = nullptr;
    OutlinedLabel* endCaption_ = nullptr;
};

} // namespace suporte
