// The notification icon in a real tray host (trayer): a left press hides and shows the window, a
// right press opens the menu where the pointer is, and the menu's items act.
#include "DesktopTest.h"
#include "Polling.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class TrayIcon : public DesktopTest {
protected:
    // Only our icon sits in the tray, and trayer sizes its panel to what it holds.
    QPoint IconCentre() {
        const std::optional<WindowId> panel = screen.TrayPanel();
        const std::optional<QRect> rect = panel ? screen.RootRect(*panel) : std::nullopt;
        return rect ? rect->center() : QPoint(-1, -1);
    }

    // Two quick presses of a button on one spot are a double click, which the icon leaves alone
    // (as the shell reports the second press of a double click differently); a hand never hits the
    // same pixel twice, and neither do these presses, so no pause is needed between them.
    bool Press(int button) {
        pressOffset_ = -pressOffset_;
        return input.ClickAt(IconCentre() + QPoint(pressOffset_, 0), button);
    }

    // Opens the menu with a right press on the icon; the menu that appears must touch the
    // pointer (the toolkit keeps it on screen, so at a screen corner it opens up and left).
    std::optional<WindowId> OpenMenu() {
        const std::vector<WindowId> before = screen.ShownOverrideRedirectWindows();
        if (!Press(3))
            return std::nullopt;
        std::optional<WindowId> menu;
        WaitUntil(
            [&] {
                for (WindowId shown : screen.ShownOverrideRedirectWindows())
                    if (std::find(before.begin(), before.end(), shown) == before.end())
                        menu = shown;
                return menu.has_value();
            },
            5s);
        if (menu) {
            const std::optional<QRect> rect = screen.RootRect(*menu);
            EXPECT_TRUE(rect && rect->adjusted(-2, -2, 2, 2).contains(screen.Pointer()))
                << "menu at " << (rect ? rect->x() : -1) << "," << (rect ? rect->y() : -1) << " size "
                << (rect ? rect->width() : 0) << "x" << (rect ? rect->height() : 0) << ", pointer at "
                << screen.Pointer().x() << "," << screen.Pointer().y();
        }
        return menu;
    }

    int pressOffset_ = 4;

    // Items by keyboard, as the menu's own navigation reaches them: "Ocultar"/"Exibir" first,
    // "Conectar"/"Desconectar" second, "Fechar" last (the separators are skipped).
    bool Choose(const QStringList& keys) {
        const std::optional<WindowId> menu = OpenMenu();
        return menu && input.Keys(keys + QStringList{"Return"}) &&
               WaitUntil([&] { return !screen.IsShown(*menu); }, 5s);
    }
};

TEST_F(TrayIcon, PressesToggleTheWindowAndTheMenuActs) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    ASSERT_TRUE(screen.TrayPanel()) << "no tray panel: the test runs under with-xvfb --tray";

    ASSERT_TRUE(Press(1));
    EXPECT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s)) << "a left press did not hide the window";
    ASSERT_TRUE(Press(1));
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s)) << "a left press did not show the window";

    ASSERT_TRUE(Choose({"Down"})) << "Ocultar";
    EXPECT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s)) << "Ocultar did not hide the window";
    // The menu opens while the window is hidden as well; its first item now shows the window.
    ASSERT_TRUE(Choose({"Down"})) << "Exibir";
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s)) << "Exibir did not show the window";

    // With no server running, Fechar ends the program without asking.
    ASSERT_TRUE(Choose({"Up"})) << "Fechar";
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
}

} // namespace
