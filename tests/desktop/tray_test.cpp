// The notification icon in a real tray host (trayer): a left press hides and shows the window, a
// right press opens the menu where the pointer is, and the menu's items act.
#include "DesktopTest.h"
#include "TrayIcon.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;

class TrayIconAndMenu : public DesktopTest {
protected:
    TrayIcon tray{screen, input};
};

TEST_F(TrayIconAndMenu, PressesToggleTheWindowAndTheMenuActs) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    ASSERT_TRUE(screen.TrayPanel()) << "no tray panel: the test runs under with-xvfb --tray";

    ASSERT_TRUE(tray.Press(1));
    EXPECT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s)) << "a left press did not hide the window";
    ASSERT_TRUE(tray.Press(1));
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s)) << "a left press did not show the window";

    ASSERT_TRUE(tray.Choose({"Down"})) << "Ocultar";
    EXPECT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s)) << "Ocultar did not hide the window";
    // The menu opens while the window is hidden as well; its first item now shows the window.
    ASSERT_TRUE(tray.Choose({"Down"})) << "Exibir";
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s)) << "Exibir did not show the window";

    // With no server running, Fechar ends the program without asking.
    ASSERT_TRUE(tray.Choose({"Up"})) << "Fechar";
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
}

} // namespace

} // namespace suporte
