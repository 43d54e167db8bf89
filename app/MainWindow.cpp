#include "MainWindow.h"

#include "ApplicationShell.h"
#include "Artwork.h"
#include "SessionIndicator.h"
#include "WidgetText.h"
#include "connection/ConnectionController.h"
#include "connection/InternetProbe.h"
#include "connection/MachineIdentity.h"
#include "connection/TicketExchange.h"
#include "connection/VncServerControl.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/PictureView.h"
#include "controls/ShapedWindow.h"
#include "platform/Browser.h"
#include "platform/Timer.h"
#include "platform/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <chrono>

namespace suporte {

namespace {
constexpr const char* kTrayTip = "Velta Zizevid Dadava";
// The tip while a technician's viewer is connected: the tray says what the indicator says.
constexpr const char* kTrayTipWatched = "Velta Zizevid Dadava - Acesso remoto em andamento";
constexpr int kHideImage = 2;
constexpr int kShowImage = 3;
// A status line shows a few lines at most; the rest of a huge answer is not worth laying out.
constexpr size_t kMaxShownStatusBytes = 4096;
// How long the program may wait on its way out for a request already sent.
constexpr int kExitWaitMs = 3000;
} // namespace

MainWindow::MainWindow(WindowServices services) : services_(std::move(services)) {
    installEventFilter(&showTrayIcon_);
    BuildFromLayout();

    vnc_ = std::make_unique<VncServerControl>(services_.programFolder, *services_.launcher, *services_.windows);
    identity_ = std::make_unique<MachineIdentity>(*services_.sockets);
    tickets_ = std::make_unique<TicketExchange>(services_.serviceBaseUrl);
    if (!services_.now)
        services_.now = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    controller_ = std::make_unique<ConnectionController>(ConnectionParts{
        .view = *this,
        .vnc = *vnc_,
        .probe = *internetProbe_,
        .connections = *services_.connections,
        .identity = *identity_,
        .browser = *browser_,
        .tickets = *tickets_,
        .watchdog = TimerNamed("Timer1"),
        .fallback = TimerNamed("TimerDelay"),
        .makeTimer = [this](int intervalMs) { return services_.makeTimer(intervalMs, false); },
        .now = services_.now,
        .fallbackViewerAddress = services_.fallbackViewerAddress,
    });
    browser_->SetLoadFailedHandler([this](LoadFailure failure) { controller_->LoadFailed(failure); });

    BindEvents();
    // Only now that every component exists and holds its values.
    if (onCreate_)
        (this->*onCreate_)();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (onDestroy_)
        (this->*onDestroy_)();
}

SessionIndicator& MainWindow::Indicator() {
    // Built on its first show rather than at start: most runs never show it. A window of its own,
    // not a child of this one: it stays while this one is hidden.
    if (!indicator_) {
        indicator_ = std::make_unique<SessionIndicator>();
        connect(indicator_.get(), &SessionIndicator::EndRequested, this, &MainWindow::EndSession);
    }
    return *indicator_;
}

const std::string& MainWindow::TicketId() const {
    return controller_->TicketId();
}

void MainWindow::FinishPendingRequests() {
    browser_->WaitForPendingRequests(kExitWaitMs);
}

// --- Window events -------------------------------------------------------------------------

void MainWindow::OnCreated() {
    setWindowIcon(LoadIcon(":/artwork/suporte.ico"));
    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    trayIcon_->setToolTip(kTrayTip);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &MainWindow::OnTrayIconActivated);
    const QImage idle = PictureOf(buttonUp_);
    connectButton_->SetGlyph(idle);
    hideButton_->SetGlyph(idle);
    closeButton_->SetGlyph(idle);
}

void MainWindow::OnDestroying() {
    if (trayIcon_ != nullptr) {
        trayIcon_->hide();
        delete trayIcon_;
        trayIcon_ = nullptr;
    }
}

void MainWindow::OnCloseRequested() {
    // The connection ends first; the controller ends the program once the server has gone.
    controller_->Close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the program ends, so it says what runs for as long as it runs.
    event->ignore();
    if (onClose_)
        (this->*onClose_)();
}

void MainWindow::ShowTrayIcon() {
    if (trayIcon_ != nullptr && !trayIcon_->isVisible())
        trayIcon_->show();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = this->screen())
            move(screen->geometry().center() - rect().center());
    }
}

void MainWindow::EnterMovesFocus(int& key) {
    if (key == 13) {
        focusNextPrevChild(true);
        key = 0;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before the control that has the focus.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = 0;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = 13;
        else if (!keyEvent->text().isEmpty())
            key = keyEvent->text().at(0).unicode();
        if (key != 0 && onKeyPress_) {
            (this->*onKeyPress_)(key);
            if (key == 0)
                return true; // discarded
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Connection --------------------------------------------------------------------------

void MainWindow::ToggleConnection() {
    controller_->Click();
}

void MainWindow::EndSession() {
    // Only an open connection is ended; a click that arrives while it is already ending does
    // nothing, and never starts one.
    if (controller_->State() == ConnectionState::Connected)
        controller_->Click();
}

void MainWindow::OnWatchdogTick() {
    controller_->WatchdogTick();
}

void MainWindow::OnFallbackTick() {
    controller_->FallbackTick();
}

void MainWindow::OnAnswerLoaded(const std::string& bodyText) {
    controller_->DocumentComplete(bodyText);
}

// --- Hiding, closing, tray ---------------------------------------------------------------

void MainWindow::ToggleShown() {
    if (isVisible() && !isMinimized()) {
        ShowTrayIcon(); // the way back must be there before the window goes
        // A hidden window comes back only through the tray icon. Where no notification area shows
        // one (no tray host runs), hiding would lose the window for good: it is minimised instead.
        const bool trayShown = services_.notificationAreaAvailable ? services_.notificationAreaAvailable()
                                                                   : QSystemTrayIcon::isSystemTrayAvailable();
        if (trayShown)
            hide();
        else
            showMinimized();
        SetMenuItemImage(hideItem_, kShowImage);
        hideItem_->setText("Exibir");
    } else {
        if (isMinimized())
            showNormal();
        else
            show();
        SetMenuItemImage(hideItem_, kHideImage);
        hideItem_->setText("Ocultar");
    }
}

void MainWindow::HideOrShow() {
    ToggleShown();
}

void MainWindow::CloseWindow() {
    if (controller_->ServerRunning() &&
        !services_.shell->AskOkCancel(Windows1252FromUtf8("Confirmação"),
                                      Windows1252FromUtf8("Deseja Finalizar a conexão?")))
        return;
    close();
}

void MainWindow::OnTrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: // left press
        ToggleShown();
        break;
    case QSystemTrayIcon::Context: { // right press
        const QPoint at = QCursor::pos();
        activateWindow();
        trayMenu_->popup(at);
        break;
    }
    default:
        break;
    }
}

void MainWindow::ShowConnectPressed() {
    connectButton_->SetGlyph(PictureOf(buttonDown_));
}
void MainWindow::ShowHidePressed() {
    hideButton_->SetGlyph(PictureOf(buttonDown_));
}
void MainWindow::ShowHideReleased() {
    hideButton_->SetGlyph(PictureOf(buttonUp_));
}
void MainWindow::ShowClosePressed() {
    closeButton_->SetGlyph(PictureOf(buttonDown_));
}
void MainWindow::ShowCloseReleased() {
    closeButton_->SetGlyph(PictureOf(buttonUp_));
}

QImage MainWindow::PictureOf(const PictureView* holder) const {
    return holder->Picture().Image();
}

void MainWindow::SetMenuItemImage(QAction* item, int imageIndex) {
    item->setData(imageIndex);
    item->setIcon(menuImages_.At(imageIndex));
}

// --- ConnectionView ----------------------------------------------------------------------

std::string MainWindow::CompanyText() const {
    return Windows1252FromQString(companyEdit_->text());
}
std::string MainWindow::RequesterText() const {
    return Windows1252FromQString(requesterEdit_->text());
}
std::string MainWindow::ProblemText() const {
    // The document's own characters: toPlainText() would turn a non-breaking space into a blank.
    // Its paragraph and line separators travel as Windows line breaks.
    QString text = problemMemo_->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    return Windows1252FromQString(text);
}

void MainWindow::SetStatusText(const std::string& text) {
    statusText_ = text;
    statusLabel_->setText(QStringFromWindows1252(text.substr(0, kMaxShownStatusBytes)));
}

void MainWindow::ShowIdleLook() {
    ShowConnectLook(0, "Conectar", colors::Green, colors::Lime, buttonUp_);
}

void MainWindow::ShowConnectedLook() {
    ShowConnectLook(1, "Desconectar", colors::Maroon, colors::Red, buttonDownRed_);
}

void MainWindow::ShowConnectLook(int menuImage, const char* caption, PixelColor border, PixelColor mouseBorder,
                                 const PictureView* picture) {
    SetMenuItemImage(connectItem_, menuImage);
    connectItem_->setText(caption);
    connectCaption_->SetCaption(caption);
    connectCaption_->SetBorderColor(border);
    connectCaption_->SetOnMouseBorderColor(mouseBorder);
    connectCaption_->RepaintNow();
    connectButton_->SetGlyph(PictureOf(picture));
}

void MainWindow::ShowSessionIndicator() {
    Indicator().ShowOn(screen());
    if (trayIcon_ != nullptr)
        trayIcon_->setToolTip(kTrayTipWatched);
}

void MainWindow::HideSessionIndicator() {
    if (indicator_)
        indicator_->hide();
    if (trayIcon_ != nullptr)
        trayIcon_->setToolTip(kTrayTip);
}

void MainWindow::ShowMessage(const std::string& text) {
    services_.shell->ShowMessage(text);
}
bool MainWindow::AskYesNo(const std::string& caption, const std::string& text) {
    return services_.shell->AskYesNo(caption, text);
}
void MainWindow::Terminate() {
    services_.shell->Terminate();
}

} // namespace suporte
