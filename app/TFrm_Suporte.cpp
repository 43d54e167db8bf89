#include "TFrm_Suporte.h"

#include "ApplicationShell.h"
#include "Artwork.h"
#include "Browser.h"
#include "ConnectionController.h"
#include "InternetProbe.h"
#include "MachineIdentity.h"
#include "SessionIndicator.h"
#include "TImage.h"
#include "TQuorSoftLabel.h"
#include "TdxfShapedForm.h"
#include "TicketExchange.h"
#include "Timer.h"
#include "VncServerControl.h"
#include "WidgetText.h"
#include "Windows1252.h"
#include "dxfPictureButton.h"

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
#include <chrono>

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

TFrm_Suporte::TFrm_Suporte(WindowServices services) : services_(std::move(services)) {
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
        .probe = *http,
        .connections = *services_.connections,
        .identity = *identity_,
        .browser = *WebBrowser1,
        .tickets = *tickets_,
        .watchdog = *Timer1,
        .fallback = *TimerDelay,
        .makeTimer = [this](int intervalMs) { return services_.makeTimer(intervalMs, false); },
        .now = services_.now,
        .fallbackViewerAddress = services_.fallbackViewerAddress,
    });
    WebBrowser1->SetLoadFailedHandler([this](LoadFailure failure) { controller_->LoadFailed(failure); });
    // A window of its own, not a child of this one: it stays while this one is hidden.
    indicator_ = std::make_unique<SessionIndicator>();
    connect(indicator_.get(), &SessionIndicator::EndRequested, this, &TFrm_Suporte::EncerrarClick);

    BindEvents();
    // Only now that every component exists and holds its values.
    if (onCreate_)
        onCreate_();
}

TFrm_Suporte::~TFrm_Suporte() {
    qApp->removeEventFilter(this);
    if (onDestroy_)
        onDestroy_();
}

const std::string& TFrm_Suporte::TicketId() const {
    return controller_->TicketId();
}

void TFrm_Suporte::FinishPendingRequests() {
    WebBrowser1->WaitForPendingRequests(kExitWaitMs);
}

// --- Window events -------------------------------------------------------------------------

void TFrm_Suporte::FormCreate() {
    setWindowIcon(LoadIcon(":/artwork/suporte.ico"));
    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    trayIcon_->setToolTip(kTrayTip);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &TFrm_Suporte::TrayIconMessage);
    trayIcon_->show();
    const QImage idle = PictureOf(ImageUpGreen);
    BConectar->SetGlyph(idle);
    BOcultar->SetGlyph(idle);
    BFechar->SetGlyph(idle);
}

void TFrm_Suporte::FormDestroy() {
    if (trayIcon_ != nullptr) {
        trayIcon_->hide();
        delete trayIcon_;
        trayIcon_ = nullptr;
    }
}

void TFrm_Suporte::FormClose() {
    // The connection ends first; the controller ends the program once the server has gone.
    controller_->Close();
}

void TFrm_Suporte::closeEvent(QCloseEvent* event) {
    // The window stays until the program ends, so it says what runs for as long as it runs.
    event->ignore();
    if (onClose_)
        onClose_();
}

void TFrm_Suporte::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = this->screen())
            move(screen->geometry().center() - rect().center());
    }
}

void TFrm_Suporte::FormKeyPress(int& key) {
    if (key == 13) {
        focusNextPrevChild(true);
        key = 0;
    }
}

bool TFrm_Suporte::eventFilter(QObject* watched, QEvent* event) {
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
            onKeyPress_(key);
            if (key == 0)
                return true; // discarded
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Connection --------------------------------------------------------------------------

void TFrm_Suporte::BConectarClick() {
    controller_->Click();
}

void TFrm_Suporte::EncerrarClick() {
    // Only an open connection is ended; a click that arrives while it is already ending does
    // nothing, and never starts one.
    if (controller_->State() == ConnectionState::Connected)
        controller_->Click();
}

void TFrm_Suporte::Timer1Timer() {
    controller_->WatchdogTick();
}

void TFrm_Suporte::TimerDelayTimer() {
    controller_->FallbackTick();
}

void TFrm_Suporte::WebBrowser1DocumentComplete(const std::string& bodyText) {
    controller_->DocumentComplete(bodyText);
}

// --- Hiding, closing, tray ---------------------------------------------------------------

void TFrm_Suporte::ToggleShown() {
    if (isVisible() && !isMinimized()) {
        // A hidden window comes back only through the tray icon. Where no notification area shows
        // one (no tray host runs), hiding would lose the window for good: it is minimised instead.
        const bool trayShown = services_.notificationAreaAvailable ? services_.notificationAreaAvailable()
                                                                   : QSystemTrayIcon::isSystemTrayAvailable();
        if (trayShown)
            hide();
        else
            showMinimized();
        SetMenuItemImage(Ocultar1, kShowImage);
        Ocultar1->setText("Exibir");
    } else {
        if (isMinimized())
            showNormal();
        else
            show();
        SetMenuItemImage(Ocultar1, kHideImage);
        Ocultar1->setText("Ocultar");
    }
}

void TFrm_Suporte::BOcultarClick() {
    ToggleShown();
}

void TFrm_Suporte::BFecharClick() {
    if (controller_->ServerRunning() &&
        !services_.shell->AskOkCancel(Windows1252FromUtf8("Confirmação"),
                                      Windows1252FromUtf8("Deseja Finalizar a conexão?")))
        return;
    close();
}

void TFrm_Suporte::TrayIconMessage(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: // left press
        ToggleShown();
        break;
    case QSystemTrayIcon::Context: { // right press
        const QPoint at = QCursor::pos();
        activateWindow();
        PopupMenu1->popup(at);
        break;
    }
    default:
        break;
    }
}

void TFrm_Suporte::BConectarMouseDown() {
    BConectar->SetGlyph(PictureOf(ImageDownGreen));
}
void TFrm_Suporte::BOcultarMouseDown() {
    BOcultar->SetGlyph(PictureOf(ImageDownGreen));
}
void TFrm_Suporte::BOcultarMouseUp() {
    BOcultar->SetGlyph(PictureOf(ImageUpGreen));
}
void TFrm_Suporte::BFecharMouseDown() {
    BFechar->SetGlyph(PictureOf(ImageDownGreen));
}
void TFrm_Suporte::BFecharMouseUp() {
    BFechar->SetGlyph(PictureOf(ImageUpGreen));
}

QImage TFrm_Suporte::PictureOf(const TImage* holder) const {
    return holder->Picture().Image();
}

void TFrm_Suporte::SetMenuItemImage(QAction* item, int imageIndex) {
    item->setData(imageIndex);
    item->setIcon(ImageList1.At(imageIndex));
}

// --- ConnectionView ----------------------------------------------------------------------

std::string TFrm_Suporte::CompanyText() const {
    return Windows1252FromQString(EdEmpresa->text());
}
std::string TFrm_Suporte::RequesterText() const {
    return Windows1252FromQString(EdSolicitante->text());
}
std::string TFrm_Suporte::ProblemText() const {
    // The document's own characters: toPlainText() would turn a non-breaking space into a blank.
    // Its paragraph and line separators travel as Windows line breaks.
    QString text = MOcorrencia->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    return Windows1252FromQString(text);
}

void TFrm_Suporte::SetStatusText(const std::string& text) {
    statusText_ = text;
    LStatus->setText(QStringFromWindows1252(text.substr(0, kMaxShownStatusBytes)));
}

void TFrm_Suporte::ShowIdleLook() {
    ShowConnectLook(0, "Conectar", clGreen, clLime, ImageUpGreen);
}

void TFrm_Suporte::ShowConnectedLook() {
    ShowConnectLook(1, "Desconectar", clMaroon, clRed, ImageDownRed);
}

void TFrm_Suporte::ShowConnectLook(int menuImage, const char* caption, TColor border, TColor mouseBorder,
                                   const TImage* picture) {
    SetMenuItemImage(Conectar1, menuImage);
    Conectar1->setText(caption);
    LConectar->SetCaption(caption);
    LConectar->SetBorderColor(border);
    LConectar->SetOnMouseBorderColor(mouseBorder);
    LConectar->RepaintNow();
    BConectar->SetGlyph(PictureOf(picture));
}

void TFrm_Suporte::ShowSessionIndicator() {
    indicator_->ShowOn(screen());
    if (trayIcon_ != nullptr)
        trayIcon_->setToolTip(kTrayTipWatched);
}

void TFrm_Suporte::HideSessionIndicator() {
    indicator_->hide();
    if (trayIcon_ != nullptr)
        trayIcon_->setToolTip(kTrayTip);
}

void TFrm_Suporte::ShowMessage(const std::string& text) {
    services_.shell->ShowMessage(text);
}
bool TFrm_Suporte::AskYesNo(const std::string& caption, const std::string& text) {
    return services_.shell->AskYesNo(caption, text);
}
void TFrm_Suporte::Terminate() {
    services_.shell->Terminate();
}
