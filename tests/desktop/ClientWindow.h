#pragma once

// The client's window as a user meets it on screen: found by its caption, its controls where the
// layout puts them (support/WindowLayout.h), clicked and typed into with real input, read back through its pixels.
#include "XScreen.h"
#include "Xdotool.h"

#include <QImage>
#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suporte {

// The two appearances of the connect caption, told apart by its outline colour at rest.
enum class ConnectLook { Idle, Connected, Unclear };
const char* NameOf(ConnectLook look);

class ClientWindow {
public:
    ClientWindow(XScreen& screen, Xdotool& input) : screen_(screen), input_(input) {}

    // The main windows on screen: exactly the caption, not a dialog.
    std::vector<WindowId> MainWindows();
    // Waits until exactly one main window is shown and painted, and takes it as this window.
    bool WaitShown(std::chrono::milliseconds limit);
    WindowId Id() const { return window_; }
    bool IsShown() { return screen_.IsShown(window_); }

    // A component of the layout, in root coordinates.
    QRect OnScreen(std::string_view component);
    // A click into the middle of a component.
    bool Click(std::string_view component, int button = 1);
    bool TypeInto(std::string_view component, const QString& text);
    // Leaves the window alone: the outlined captions change their look under the pointer.
    void MovePointerAway();

    QImage Capture();
    // What one component of the layout shows now.
    QImage Capture(std::string_view component);
    ConnectLook Look();
    bool WaitForLook(ConnectLook look, std::chrono::milliseconds limit);
    // Whether the status line shows exactly this text, as the window's own label would draw it.
    bool ShowsStatus(const QString& text);
    bool WaitForStatus(const QString& text, std::chrono::milliseconds limit);

private:
    XScreen& screen_;
    Xdotool& input_;
    WindowId window_ = 0;
    QImage statusBackground_; // the status line while it was still empty
    int clickOffset_ = 4;     // more than the toolkit's double-click distance between two clicks
};

// The program's message boxes: windows with exactly this caption that are dialogs of another.
std::optional<WindowId> WaitForDialog(XScreen& screen, const std::string& utf8Caption, std::chrono::milliseconds limit);
// Answers a box with a key ("Return" for its default button, "Escape" for No or Cancel) and
// waits for it to go.
bool AnswerDialog(XScreen& screen, Xdotool& input, WindowId dialog, const QString& key);

} // namespace suporte
