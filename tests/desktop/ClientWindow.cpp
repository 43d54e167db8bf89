#include "ClientWindow.h"

#include "ScreenPixels.h"
#include "controls/QtPixels.h"
#include "support/WaitUntil.h"
#include "support/WindowLayout.h"

#include <QFont>

namespace suporte {

namespace {

using namespace std::chrono_literals;

// At rest the connect caption is outlined in colors::Green when idle and colors::Maroon when connected
// (colors::Lime and colors::Red under the pointer). A caption's outline has a few hundred such pixels.
constexpr QRgb kIdleOutline = 0x008000;
constexpr QRgb kConnectedOutline = 0x800000;
constexpr int kOutlinePixels = 40;

QImage Part(const QImage& image, const QRect& rect) {
    return image.copy(rect);
}

QRect LayoutRect(std::string_view component) {
    return window_layout::MainComponent(component).rect;
}

// "MS Sans Serif" under Liberation Sans, as the client shows it.
QFont StatusFont() {
    const window_layout::Font& font = window_layout::MainComponent("LStatus").font;
    QFont status(QStringLiteral("Liberation Sans"));
    status.setPixelSize(font.pixelHeight);
    status.setBold(font.bold);
    return status;
}

} // namespace

const char* NameOf(ConnectLook look) {
    switch (look) {
    case ConnectLook::Idle:
        return "idle";
    case ConnectLook::Connected:
        return "connected";
    case ConnectLook::Unclear:
        break;
    }
    return "unclear";
}

std::vector<WindowId> ClientWindow::MainWindows() {
    std::vector<WindowId> found;
    for (WindowId window : screen_.WindowsTitled(std::string(window_layout::kCaption)))
        if (!screen_.IsTransient(window))
            found.push_back(window);
    return found;
}

bool ClientWindow::WaitShown(std::chrono::milliseconds limit) {
    // Painted and settled: the status line (empty at start, on the skin, never black) looks the
    // same in two grabs some time apart, so that a window manager still placing the window or a
    // paint still on its way shows in the second. Only that part is looked at, since the text
    // cursor blinks elsewhere.
    constexpr auto kSettleGap = 50ms;
    QImage previous;
    std::chrono::steady_clock::time_point previousAt;
    statusBackground_ = QImage();
    return WaitUntil(
        [&] {
            const std::vector<WindowId> windows = MainWindows();
            if (windows.size() != 1 || !screen_.IsShown(windows.front()))
                return false;
            const auto now = std::chrono::steady_clock::now();
            if (now - previousAt < kSettleGap)
                return false;
            window_ = windows.front();
            const QImage status = screen_.GrabRoot(OnScreen("LStatus"));
            const bool settled =
                !status.isNull() && status == previous && screen_pixels::CountColour(status, qRgb(0, 0, 0)) == 0;
            previous = status;
            previousAt = now;
            if (settled)
                statusBackground_ = status;
            return settled;
        },
        limit);
}

QRect ClientWindow::OnScreen(std::string_view component) {
    const std::optional<QRect> window = screen_.RootRect(window_);
    return window ? LayoutRect(component).translated(window->topLeft()) : QRect();
}

bool ClientWindow::Click(std::string_view component, int button) {
    // A hand never hits the same pixel twice: two clicks in a row on one control are two clicks,
    // not a double click, however quickly the test gets to the second.
    clickOffset_ = -clickOffset_;
    return input_.Click(window_, LayoutRect(component).center() + QPoint(clickOffset_, 0), button);
}

bool ClientWindow::TypeInto(std::string_view component, const QString& text) {
    return Click(component) && input_.Type(text);
}

void ClientWindow::MovePointerAway() {
    // The root's corner; the window is centred on a larger screen and never reaches it.
    input_.MoveTo(QPoint(0, 0));
}

QImage ClientWindow::Capture() {
    const std::optional<QRect> rect = screen_.RootRect(window_);
    return rect ? screen_.GrabRoot(*rect) : QImage();
}

QImage ClientWindow::Capture(std::string_view component) {
    return Part(Capture(), LayoutRect(component));
}

ConnectLook ClientWindow::Look() {
    const QImage caption = Capture("LConectar");
    const int idle = screen_pixels::CountColour(caption, kIdleOutline);
    const int connected = screen_pixels::CountColour(caption, kConnectedOutline);
    if (idle >= kOutlinePixels && connected == 0)
        return ConnectLook::Idle;
    if (connected >= kOutlinePixels && idle == 0)
        return ConnectLook::Connected;
    return ConnectLook::Unclear;
}

bool ClientWindow::WaitForLook(ConnectLook look, std::chrono::milliseconds limit) {
    return WaitUntil([&] { return Look() == look; }, limit);
}

bool ClientWindow::ShowsStatus(const QString& text) {
    const QImage expected = screen_pixels::DrawLabelText(statusBackground_, text, StatusFont(),
                                                         window_layout::MainComponent("LStatus").font.color, true);
    // Drawn alike, the two match to the pixel; a single other digit differs in some thirty.
    return screen_pixels::DifferingPixels(Capture("LStatus"), expected, 24) <= 3;
}

bool ClientWindow::WaitForStatus(const QString& text, std::chrono::milliseconds limit) {
    return WaitUntil([&] { return ShowsStatus(text); }, limit);
}

std::optional<WindowId> WaitForDialog(XScreen& screen, const std::string& utf8Caption,
                                      std::chrono::milliseconds limit) {
    std::optional<WindowId> dialog;
    WaitUntil(
        [&] {
            for (WindowId window : screen.WindowsTitled(utf8Caption))
                if (screen.IsTransient(window) && screen.IsShown(window))
                    dialog = window;
            return dialog.has_value();
        },
        limit);
    return dialog;
}

bool AnswerDialog(XScreen& screen, Xdotool& input, WindowId dialog, const QString& key) {
    return input.Focus(dialog) && input.Keys({key}) && WaitUntil([&] { return !screen.IsShown(dialog); }, 5s);
}

} // namespace suporte
