#include "SessionIndicator.h"

#include "Artwork.h"
#include "LayoutControls.h"
#include "LayoutFonts.h"
#include "SessionIndicatorLayout.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/QtPixels.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace suporte {

namespace {
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace

SessionIndicator::SessionIndicator()
    // A tool window: no taskbar button; frameless: no close box; above the windows it shares the
    // screen with, the shared screen included.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    InstallFontSubstitutes();
    const IndicatorWindowEntry& w = indicator_layout::kWindow;
    setWindowTitle(Text(w.caption));
    setObjectName("SessionIndicator");
    setFixedSize(w.width, w.height);
    // Appearing must not take the keyboard from the window the customer is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorFromPixelColor(w.panel));
    setPalette(palette);

    for (const ComponentEntry& entry : indicator_layout::Components()) {
        if (entry.kind == ComponentKind::PictureButton) {
            endButton_ = new PictureButton(this);
            SetUpPictureButton(*endButton_, entry, PictureButtonEntry{});
            endButton_->SetGlyph(LoadPicture(entry.picture).Image());
        } else if (entry.name == "LMensagem") {
            message_ = new OutlinedLabel(this);
            SetUpOutlinedLabel(*message_, entry, indicator_layout::kMessage, font());
            message_->setCursor(Qt::ArrowCursor); // it only speaks
        } else {
            endCaption_ = new OutlinedLabel(this);
            SetUpOutlinedLabel(*endCaption_, entry, indicator_layout::kEndCaption, font());
        }
    }
    connect(endButton_, &PictureButton::Click, this, &SessionIndicator::EndRequested);
    connect(endCaption_, &OutlinedLabel::Click, this, &SessionIndicator::EndRequested);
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
    const IndicatorWindowEntry& w = indicator_layout::kWindow;
    QPainter painter(this);
    QRect frame = rect();
    painter.fillRect(frame, QColorFromPixelColor(w.edge));
    frame.adjust(1, 1, -1, -1);
    QLinearGradient steel(frame.topLeft(), frame.bottomLeft());
    steel.setColorAt(0, QColorFromPixelColor(w.steelLight));
    steel.setColorAt(1, QColorFromPixelColor(w.steelDark));
    painter.fillRect(frame, steel);
    frame.adjust(w.steelWidth, w.steelWidth, -w.steelWidth, -w.steelWidth);
    painter.fillRect(frame, QColorFromPixelColor(w.edge));
    frame.adjust(1, 1, -1, -1);
    painter.fillRect(frame, QColorFromPixelColor(w.panel));

    const QRect emblem(w.emblemLeft, w.emblemTop, w.emblemSize, w.emblemSize);
    painter.drawPixmap(emblem, QIcon(":/artwork/suporte.ico").pixmap(emblem.size()));

    if (hasFocus()) {
        // Enter is "Encerrar" now: the default button is marked as a dialog marks its own.
        painter.setPen(QPen(QColorFromPixelColor(w.steelLight), 1, Qt::DotLine));
        painter.drawRect(DefaultButtonArea());
    }
}

QRect SessionIndicator::DefaultButtonArea() const {
    return endButton_->geometry().united(endCaption_->geometry()).adjusted(-2, 1, 3, -2);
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
