#include "TrayIcon.h"

#include "support/WaitUntil.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace suporte {

using namespace std::chrono_literals;

std::optional<QPoint> TrayIcon::Centre() {
    const std::optional<WindowId> panel = screen_.TrayPanel();
    const std::optional<QRect> rect = panel ? screen_.RootRect(*panel) : std::nullopt;
    return rect ? std::optional<QPoint>(rect->center()) : std::nullopt;
}

bool TrayIcon::Press(int button) {
    // Two quick presses of a button on one spot are a double click, which the icon leaves alone
    // (as the shell reports the second press of a double click differently); a hand never hits
    // the same pixel twice, and neither do these presses, so no pause is needed between them.
    const std::optional<QPoint> centre = Centre();
    pressOffset_ = -pressOffset_;
    return centre && input_.ClickAt(*centre + QPoint(pressOffset_, 0), button);
}

std::optional<WindowId> TrayIcon::OpenMenu() {
    const std::vector<WindowId> before = screen_.ShownPopups();
    if (!Press(3))
        return std::nullopt;
    std::optional<WindowId> menu;
    WaitUntil(
        [&] {
            for (WindowId shown : screen_.ShownPopups())
                if (std::find(before.begin(), before.end(), shown) == before.end())
                    menu = shown;
            return menu.has_value();
        },
        5s);
    if (menu) {
        const std::optional<QRect> rect = screen_.RootRect(*menu);
        const QPoint pointer = screen_.Pointer();
        // At the pointer; the toolkit keeps it clear of the tray panel's reserved strip, so it
        // may sit a few pixels off where the icon is near the screen's edge.
        EXPECT_TRUE(rect && rect->adjusted(-16, -16, 16, 16).contains(pointer))
            << "menu at " << (rect ? rect->x() : -1) << "," << (rect ? rect->y() : -1) << " size "
            << (rect ? rect->width() : 0) << "x" << (rect ? rect->height() : 0) << ", pointer at " << pointer.x() << ","
            << pointer.y();
    }
    return menu;
}

bool TrayIcon::Choose(const QStringList& keys) {
    const std::optional<WindowId> menu = OpenMenu();
    return menu && input_.Keys(keys + QStringList{"Return"}) && WaitUntil([&] { return !screen_.IsShown(*menu); }, 5s);
}

} // namespace suporte
