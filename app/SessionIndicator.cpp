#include "SessionIndicator.h"

#include "Artwork.h"
#include "controls/QtPixels.h"
#include "ui_SessionIndicator.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace suporte {

namespace {
// The frame, from the outside in: a dark edge, a band of brushed steel, a dark edge, the panel
// (the form's window colour). The colours are the main window's skin's
// (app/artwork/generator/background.py).
constexpr PixelColor kEdge = RgbColor(44, 49, 66);
constexpr PixelColor kSteelLight = RgbColor(222, 227, 236); // the band's top
constexpr PixelColor kSteelDark = RgbColor(96, 104, 128);   // the band's bottom
constexpr int kSteelWidth = 4;
// The program's emblem at the left.
constexpr QRect kEmblem(16, 14, 32, 32);
} // namespace

SessionIndicator::SessionIndicator()
    // A tool window: no taskbar button; frameless: no close box; above the windows it shares the
    // screen with, the shared screen included.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::SessionIndicator>()) {
    ui_->setupUi(this);
    setFixedSize(size());
    // Appearing must not take the keyboard from the window the customer is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui_->BEncerrar->setGlyph(LoadPicture(":/artwork/button_down_red.bmp").Image());
    connect(ui_->BEncerrar, &QAbstractButton::clicked, this, &SessionIndicator::EndRequested);
    connect(ui_->LEncerrar, &QAbstractButton::clicked, this, &SessionIndicator::EndRequested);
}

SessionIndicator::~SessionIndicator() = default;

void SessionIndicator::ShowOn(QScreen* screen) {
    if (!isVisible() && screen != nullptr) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top());
    }
    show();
    raise();
}

void SessionIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect frame = rect();
    painter.fillRect(frame, QColorFromPixelColor(kEdge));
    frame.adjust(1, 1, -1, -1);
    QLinearGradient steel(frame.topLeft(), frame.bottomLeft());
    steel.setColorAt(0, QColorFromPixelColor(kSteelLight));
    steel.setColorAt(1, QColorFromPixelColor(kSteelDark));
    painter.fillRect(frame, steel);
    frame.adjust(kSteelWidth, kSteelWidth, -kSteelWidth, -kSteelWidth);
    painter.fillRect(frame, QColorFromPixelColor(kEdge));
    frame.adjust(1, 1, -1, -1);
    painter.fillRect(frame, palette().color(QPalette::Window));

    painter.drawPixmap(kEmblem, QIcon(":/artwork/suporte.ico").pixmap(kEmblem.size()));

    if (hasFocus()) {
        // Enter is "Encerrar" now: the default button is marked as a dialog marks its own.
        painter.setPen(QPen(QColorFromPixelColor(kSteelLight), 1, Qt::DotLine));
        painter.drawRect(DefaultButtonArea());
    }
}

QRect SessionIndicator::DefaultButtonArea() const {
    return ui_->BEncerrar->geometry().united(ui_->LEncerrar->geometry()).adjusted(-2, 1, 3, -2);
}

void SessionIndicator::closeEvent(QCloseEvent* event) {
    // Only the end of the session takes it away (Encerrar, Desconectar, the technician leaving).
    event->ignore();
}

void SessionIndicator::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit EndRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SessionIndicator::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SessionIndicator::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace suporte
