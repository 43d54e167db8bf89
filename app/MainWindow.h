#pragma once

#include "AfterFirstPaint.h"
#include "MainWindowLayout.h"
#include "connection/ConnectionView.h"
#include "controls/PixelColor.h"

#include <QIcon>
#include <QList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace suporte {

class ApplicationShell;
class Browser;
class ConnectionController;
class EstablishedConnections;
class InternetProbe;
class MachineIdentity;
class OutlinedLabel;
class PictureButton;
class PictureView;
class ProcessLauncher;
class SessionIndicator;
class ShapedWindow;
class Sockets;
class TicketExchange;
class Timer;
class TopLevelWindows;
class VncServerControl;

// Everything the window needs from outside: the fixed values of the program and the services of
// the operating system. main passes the real ones; tests pass fakes and a manual clock.
struct WindowServices {
    std::string programFolder;
    std::string serviceBaseUrl;
    std::string fallbackViewerAddress;
    std::string probeHost;
    int probePort = 80;
    ProcessLauncher* launcher = nullptr;
    TopLevelWindows* windows = nullptr;
    Sockets* sockets = nullptr;
    EstablishedConnections* connections = nullptr;
    ApplicationShell* shell = nullptr;
    std::function<std::unique_ptr<Timer>(int intervalMs, bool enabled)> makeTimer;
    std::function<std::unique_ptr<Browser>()> makeBrowser;
    // A monotonic clock in milliseconds; the steady clock when not given.
    std::function<std::int64_t()> now;
    // Whether a notification area shows the tray icon at this moment; unset, Qt is asked.
    std::function<bool()> notificationAreaAvailable;
};

// The images of the tray menu, by index.
struct IconList {
    QList<QIcon> images;
    QIcon At(int index) const { return index >= 0 && index < images.size() ? images[index] : QIcon(); }
};

// The program's one window. Its components are built from the layout tables (MainWindowLayout),
// each under its layout name as objectName, and the table's bindings connect their events to
// the handlers below.
class MainWindow final : public QWidget, public ConnectionView {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services);
    ~MainWindow() override;

    // Handlers, bound to the components' events by the layout table.
    void OnCreated();
    void OnDestroying();
    void OnCloseRequested();
    void EnterMovesFocus(int& key);
    void ToggleConnection();
    void ShowConnectPressed();
    void HideOrShow();
    void ShowHidePressed();
    void ShowHideReleased();
    void CloseWindow();
    void ShowClosePressed();
    void ShowCloseReleased();
    void OnWatchdogTick();
    void OnFallbackTick();
    void OnAnswerLoaded(const std::string& bodyText);
    // The notification icon's callback, by the mouse event that happened on it.
    void OnTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    // "Encerrar" on the session indicator: the connection ends as by "Desconectar".
    void EndSession();

    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    // The session indicator, built when first asked for.
    SessionIndicator& Indicator();
    const std::string& TicketId() const;
    ConnectionController& Controller() { return *controller_; }
    // Lets requests already started (closing a ticket) reach the service; bounded.
    void FinishPendingRequests();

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTrayIcon();
    // Building from the layout tables (MainWindowBuild.cpp): one function for each kind of component.
    void BuildFromLayout();
    void AddComponent(const ComponentEntry& entry);
    void AddSkin(const ComponentEntry& entry);
    void AddPicture(const ComponentEntry& entry);
    void AddOutlinedLabel(const ComponentEntry& entry);
    void AddLabel(const ComponentEntry& entry);
    void AddPictureButton(const ComponentEntry& entry);
    void AddEdit(const ComponentEntry& entry);
    void AddMemo(const ComponentEntry& entry);
    void AddPopupMenu(const ComponentEntry& entry);
    void AddTimer(const ComponentEntry& entry);
    void SetTabOrder();
    // The components the window's own code works with, found under their layout names.
    void AttachComponents();
    template <typename T> T* Component(std::string_view name) const;
    Timer& TimerNamed(std::string_view name) const;
    void BindEvents();
    void Bind(const BindingEntry& binding);

    void ToggleShown();
    void SetMenuItemImage(QAction* item, int imageIndex);
    // The connect item, caption and button, in the order the user would see them change.
    void ShowConnectLook(int menuImage, const char* caption, PixelColor border, PixelColor mouseBorder,
                         const PictureView* picture);
    QImage PictureOf(const PictureView* holder) const;

    // Components without a widget of their own.
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<InternetProbe> internetProbe_;
    IconList menuImages_;
    std::vector<std::pair<std::string_view, std::unique_ptr<Timer>>> timers_;

    // Widgets the window's code changes.
    QMenu* trayMenu_ = nullptr;
    QAction* connectItem_ = nullptr;
    QAction* hideItem_ = nullptr;
    PictureButton* connectButton_ = nullptr;
    PictureButton* hideButton_ = nullptr;
    PictureButton* closeButton_ = nullptr;
    OutlinedLabel* connectCaption_ = nullptr;
    PictureView* buttonUp_ = nullptr;
    PictureView* buttonDown_ = nullptr;
    PictureView* buttonDownRed_ = nullptr;
    QLineEdit* companyEdit_ = nullptr;
    QLineEdit* requesterEdit_ = nullptr;
    QPlainTextEdit* problemMemo_ = nullptr;
    QLabel* statusLabel_ = nullptr;

    WindowServices services_;
    std::unique_ptr<VncServerControl> vnc_;
    std::unique_ptr<MachineIdentity> identity_;
    std::unique_ptr<const TicketExchange> tickets_;
    std::unique_ptr<ConnectionController> controller_;
    std::unique_ptr<SessionIndicator> indicator_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    // Docking the tray icon costs several round trips to the X server and the tray host; the
    // window's first picture does not wait for them: the icon follows right after it.
    AfterFirstPaint showTrayIcon_{[this] {
        QTimer::singleShot(0, this, &MainWindow::ShowTrayIcon);
    }};
    std::string statusText_;
    bool centred_ = false;
    // The window's own events, bound from the table.
    WindowAction onCreate_ = nullptr;
    WindowAction onDestroy_ = nullptr;
    WindowAction onClose_ = nullptr;
    WindowKeyHandler onKeyPress_ = nullptr;
};

} // namespace suporte
