// A desktop without a notification area (no tray host runs): hiding the window would lose it, as
// only the tray icon brings a hidden window back, so "Ocultar" minimises it. A tray host started
// later takes the icon in, and from then on the icon shows the window and "Ocultar" hides it.
#include "DesktopTest.h"
#include "TrayIcon.h"
#include "support/WaitUntil.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;

constexpr long kNormalState = 1;
constexpr long kIconicState = 3;

class WithoutATrayHost : public DesktopTest {
protected:
    void TearDown() override {
        trayer.kill();
        trayer.waitForFinished();
        DesktopTest::TearDown();
    }

    // trayer as tests/with-xvfb --tray starts it.
    bool StartTrayHost() {
        trayer.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "32",
                                "--SetDockType", "true"});
        return trayer.waitForStarted() && WaitUntil([&] { return screen.TrayPanel().has_value(); }, 10s);
    }

    TrayIcon tray{screen, input};
    QProcess trayer;
};

TEST_F(WithoutATrayHost, OcultarMinimisesUntilATrayHostComesThenHides) {
    ASSERT_FALSE(screen.TrayPanel()) << "the test runs without a tray host: tests/with-xvfb --wm";
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();

    ASSERT_TRUE(window.Click("LOcultar"));
    EXPECT_TRUE(WaitUntil([&] { return screen.WmState(window.Id()) == kIconicState; }, 5s))
        << "the window was not minimised; its state is " << screen.WmState(window.Id()).value_or(-1);

    ASSERT_TRUE(StartTrayHost());
    EXPECT_TRUE(WaitUntil([&] { return screen.HoldsWindowOf(*screen.TrayPanel(), client->Pid()); }, 10s))
        << "the icon did not dock in the tray host started late";
    ASSERT_TRUE(tray.Press(1));
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown() && screen.WmState(window.Id()) == kNormalState; }, 5s))
        << "a left press on the icon did not bring the window back";

    ASSERT_TRUE(window.Click("LOcultar"));
    EXPECT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s)) << "Ocultar did not hide the window";
    EXPECT_NE(screen.WmState(window.Id()), kIconicState) << "hidden, not minimised";
    ASSERT_TRUE(tray.Press(1));
    EXPECT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s)) << "the icon did not show the window again";

    ASSERT_TRUE(tray.Choose({"Up"})) << "Fechar";
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
}

} // namespace

} // namespace suporte
