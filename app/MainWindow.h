#pragma once

#include "AfterFirstPaint.h"
#include "connection/ConnectionView.h"
#include "controls/PixelColor.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QAction;

namespace suporte {

class ApplicationShell;
class SessionIndicator;

namespace Ui {
class MainWindow;
}

// What the window asks of the program around it.
struct WindowServices {
    // Message boxes and the end of the program.
    ApplicationShell* shell = nullptr;
    // Whether the VNC server runs now: closing then asks first.
    std::function<bool()> serverRunning;
    // Whether a notification area shows the tray icon at this moment; unset, Qt is asked.
    std::function<bool()> notificationAreaAvailable;
};

// The program's one window: the form MainWindow.ui (its components under their layout names),
// the tray icon with the form's menu, and the window's own behaviour: hiding and showing, closing
// with its question, Enter as Tab, the pictures of pressed buttons and the two looks of the
// connection. What a click means for the connection is not the window's business: it says so by
// its signals, and the program connects them (SupportClient).
class MainWindow final : public QWidget, public ConnectionView {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services);
    ~MainWindow() override;

    // The form's widgets, for tests.
    const Ui::MainWindow& Form() const { return *ui_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    // The session indicator, built when first asked for.
    SessionIndicator& Indicator();
    // The status line's whole text, as Windows-1252 bytes (the label shows its first part).
    std::string StatusText() const { return statusText_; }

    // ConnectionView
    std::string CompanyText() const override;
    std::string RequesterText() const override;
    std::string ProblemText() const override;
    void SetStatusText(const std::string& text) override;
    void ShowIdleLook() override;
    void ShowConnectedLook() override;
    void ShowSessionIndicator() override;
    void HideSessionIndicator() override;
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void Terminate() override;

public slots:
    // "Ocultar" / "Exibir": the button, its caption, the menu item and the tray icon's left press.
    void HideOrShow();
    // "Fechar": asks first while the VNC server runs, then closes the window.
    void CloseWindow();

signals:
    // "Conectar" / "Desconectar": the button, its caption or the menu item.
    void ConnectClicked();
    // "Encerrar" on the session indicator.
    void EndSessionClicked();
    // The window is being closed, whoever asked; it stays until the program ends.
    void CloseRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void ShowTrayIcon();
    void SetMenuItemImage(QAction* item, int imageIndex);
    // The connect item, caption and button, in the order the user would see them change.
    void ShowConnectLook(int menuImage, const QString& caption, PixelColor border, PixelColor mouseBorder,
                         const QImage& picture);

    std::unique_ptr<Ui::MainWindow> ui_;
    WindowServices services_;
    // The tray menu's images, by index: globe, power symbol, arrow down, arrow up, door.
    QList<QIcon> menuImages_;
    // The buttons' pictures: at rest, pressed, and pressed while connected.
    QImage buttonUp_;
    QImage buttonDown_;
    QImage buttonDownRed_;
    std::unique_ptr<SessionIndicator> indicator_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    // Docking the tray icon costs several round trips to the X server and the tray host; the
    // window's first picture does not wait for them: the icon follows right after it.
    AfterFirstPaint showTrayIcon_{[this] {
        QTimer::singleShot(0, this, &MainWindow::ShowTrayIcon);
    }};
    std::string statusText_;
    bool centred_ = false;
};

} // namespace suporte
