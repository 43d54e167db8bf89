#include "MainWindow.h"

#include "ApplicationShell.h"
#include "Artwork.h"
#include "ScopedApplicationFont.h"
#include "SessionIndicator.h"
#include "WidgetText.h"
#include "encoding/Windows1252.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>

namespace suporte {

namespace {
constexpr const char* kTrayTip = "Velta Zizevid Dadava";
// The tip while a technician's viewer is connected: the tray says what the indicator says.
constexpr const char* kTrayTipWatched = "Velta Zizevid Dadava - Acesso remoto em andamento";
constexpr int kConnectImage = 0;
constexpr int kDisconnectImage = 1;
constexpr int kHideImage = 2;
constexpr int kShowImage = 3;
constexpr int kCloseImage = 4;
// A status line shows a few lines at most; the rest of a huge answer is not worth laying out.
constexpr size_t kMaxShownStatusBytes = 4096;

// The window's own font, which its plain labels, the edits and the memo take: "MS Sans Serif" at
// 11 pixels, under Liberation Sans, which stands in for it. It is set here rather than in the
// form because a form gives font sizes in whole points, and 11 pixels are 8¼ points.
QFont WindowFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}
} // namespace

MainWindow::MainWindow(WindowServices services)
    : ui_(std::make_unique<Ui::MainWindow>()), services_(std::move(services)) {
    installEventFilter(&showTrayIcon_);
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFont(WindowFont());
    {
        // The edits and the memo take the window's font; they measure with no other one first.
        const ScopedApplicationFont textFont(font());
        ui_->setupUi(this);
    }

    // The pictures: embedded already decoded (Artwork.h), so the form does not name them.
    buttonUp_ = LoadPicture(":/artwork/button_up_green.bmp").Image();
    buttonDown_ = LoadPicture(":/artwork/button_down_green.bmp").Image();
    buttonDownRed_ = LoadPicture(":/artwork/button_down_red.bmp").Image();
    for (const char* image : {":/artwork/menu0.png", ":/artwork/menu1.png", ":/artwork/menu2.png",
                              ":/artwork/menu3.png", ":/artwork/menu4.png"})
        menuImages_.append(LoadIcon(image));
    ui_->ImageLogo->SetPicture(LoadPicture(":/artwork/logo.jpg"));
    ui_->skin->SetPicture(LoadPicture(":/artwork/background.bmp"));
    // The outline is built when the skin is made active, from the picture at its place.
    ui_->skin->setActive(true);
    SetMenuItemImage(ui_->Ocultar1, kHideImage);
    SetMenuItemImage(ui_->Conectar1, kConnectImage);
    SetMenuItemImage(ui_->Fechar1, kCloseImage);
    for (PictureButton* button : {ui_->BConectar, ui_->BOcultar, ui_->BFechar})
        button->setGlyph(buttonUp_);

    setWindowIcon(LoadIcon(":/artwork/suporte.ico"));
    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    trayIcon_->setToolTip(kTrayTip);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &MainWindow::OnTrayIconActivated);

    // Each action is reachable three ways: the picture button, the caption under it, the menu.
    for (QAbstractButton* connectControl :
         {static_cast<QAbstractButton*>(ui_->BConectar), static_cast<QAbstractButton*>(ui_->LConectar)})
        connect(connectControl, &QAbstractButton::clicked, this, &MainWindow::ConnectClicked);
    connect(ui_->Conectar1, &QAction::triggered, this, &MainWindow::ConnectClicked);
    connect(ui_->BOcultar, &QAbstractButton::clicked, this, &MainWindow::HideOrShow);
    connect(ui_->LOcultar, &QAbstractButton::clicked, this, &MainWindow::HideOrShow);
    connect(ui_->Ocultar1, &QAction::triggered, this, &MainWindow::HideOrShow);
    connect(ui_->BFechar, &QAbstractButton::clicked, this, &MainWindow::CloseWindow);
    connect(ui_->LFechar, &QAbstractButton::clicked, this, &MainWindow::CloseWindow);
    connect(ui_->Fechar1, &QAction::triggered, this, &MainWindow::CloseWindow);

    // The pictures of pressed buttons, for any mouse button. "Conectar" has no release picture:
    // the look of the connection sets it.
    connect(ui_->BConectar, &PictureButton::MouseDown, this, [this] { ui_->BConectar->setGlyph(buttonDown_); });
    for (PictureButton* button : {ui_->BOcultar, ui_->BFechar}) {
        connect(button, &PictureButton::MouseDown, this, [this, button] { button->setGlyph(buttonDown_); });
        connect(button, &PictureButton::MouseUp, this, [this, button] { button->setGlyph(buttonUp_); });
    }

    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    trayIcon_->hide();
}

SessionIndicator& MainWindow::Indicator() {
    // Built on its first show rather than at start: most runs never show it. A window of its own,
    // not a child of this one: it stays while this one is hidden.
    if (!indicator_) {
        indicator_ = std::make_unique<SessionIndicator>();
        connect(indicator_.get(), &SessionIndicator::EndRequested, this, &MainWindow::EndSessionClicked);
    }
    return *indicator_;
}

// --- Window events -------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the program ends, so it says what runs for as long as it runs.
    event->ignore();
    emit CloseRequested();
}

void MainWindow::ShowTrayIcon() {
    if (!trayIcon_->isVisible())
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter moves on to the next field, as Tab does, and never reaches the control: it adds no
    // line to the memo either.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Hiding, closing, tray ---------------------------------------------------------------

void MainWindow::HideOrShow() {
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
        SetMenuItemImage(ui_->Ocultar1, kShowImage);
        ui_->Ocultar1->setText(QStringLiteral("Exibir"));
    } else {
        if (isMinimized())
            showNormal();
        else
            show();
        SetMenuItemImage(ui_->Ocultar1, kHideImage);
        ui_->Ocultar1->setText(QStringLiteral("Ocultar"));
    }
}

void MainWindow::CloseWindow() {
    if (services_.serverRunning() && !services_.shell->AskOkCancel(Windows1252FromUtf8("Confirmação"),
                                                                   Windows1252FromUtf8("Deseja Finalizar a conexão?")))
        return;
    close();
}

void MainWindow::OnTrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: // left press
        HideOrShow();
        break;
    case QSystemTrayIcon::Context: { // right press
        const QPoint at = QCursor::pos();
        activateWindow();
        ui_->PopupMenu1->popup(at);
        break;
    }
    default:
        break;
    }
}

void MainWindow::SetMenuItemImage(QAction* item, int imageIndex) {
    item->setData(imageIndex);
    item->setIcon(menuImages_.value(imageIndex));
}

// --- ConnectionView ----------------------------------------------------------------------

std::string MainWindow::CompanyText() const {
    return Windows1252FromQString(ui_->EdEmpresa->text());
}
std::string MainWindow::RequesterText() const {
    return Windows1252FromQString(ui_->EdSolicitante->text());
}
std::string MainWindow::ProblemText() const {
    // The document's own characters: toPlainText() would turn a non-breaking space into a blank.
    // Its paragraph and line separators travel as Windows line breaks.
    QString text = ui_->MOcorrencia->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    return Windows1252FromQString(text);
}

void MainWindow::SetStatusText(const std::string& text) {
    statusText_ = text;
    ui_->LStatus->setText(QStringFromWindows1252(text.substr(0, kMaxShownStatusBytes)));
}

void MainWindow::ShowIdleLook() {
    ShowConnectLook(kConnectImage, QStringLiteral("Conectar"), colors::Green, colors::Lime, buttonUp_);
}

void MainWindow::ShowConnectedLook() {
    ShowConnectLook(kDisconnectImage, QStringLiteral("Desconectar"), colors::Maroon, colors::Red, buttonDownRed_);
}

void MainWindow::ShowConnectLook(int menuImage, const QString& caption, PixelColor border, PixelColor mouseBorder,
                                 const QImage& picture) {
    SetMenuItemImage(ui_->Conectar1, menuImage);
    ui_->Conectar1->setText(caption);
    ui_->LConectar->setCaption(caption);
    ui_->LConectar->setBorderColor(border);
    ui_->LConectar->setOnMouseBorderColor(mouseBorder);
    ui_->LConectar->RepaintNow();
    ui_->BConectar->setGlyph(picture);
    ui_->BConectar->setText(caption);
}

void MainWindow::ShowSessionIndicator() {
    Indicator().ShowOn(screen());
    trayIcon_->setToolTip(kTrayTipWatched);
}

void MainWindow::HideSessionIndicator() {
    if (indicator_)
        indicator_->hide();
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
