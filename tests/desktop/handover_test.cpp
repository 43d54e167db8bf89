// A second start hands over from the first: the first instance's window is asked to close, its
// process ends, and the second carries the short title in its message boxes.
#include "DesktopTest.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;

class Handover : public DesktopTest {};

TEST_F(Handover, TheSecondInstanceEndsTheFirstAndTakesTheShortTitle) {
    const auto first = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << first->Output().toStdString();

    // Alone, the program carries the long title: an empty form makes it say so in a box.
    ASSERT_TRUE(window.Click("LConectar"));
    const std::optional<WindowId> firstBox = WaitForDialog(screen, texts::kFirstTitle, 5s);
    ASSERT_TRUE(firstBox) << "no message box captioned \"" << texts::kFirstTitle << "\"";
    ASSERT_TRUE(AnswerDialog(screen, input, *firstBox, "Return"));

    const WindowId firstWindow = window.Id();
    const auto second = StartClient();
    EXPECT_TRUE(first->WaitForExit(10s)) << "the first instance still runs";
    EXPECT_TRUE(first->EndedCleanly()) << first->Output().toStdString();
    ASSERT_TRUE(window.WaitShown(15s)) << second->Output().toStdString();
    EXPECT_NE(window.Id(), firstWindow);
    EXPECT_TRUE(second->Running());

    ASSERT_TRUE(window.Click("LConectar"));
    const std::optional<WindowId> secondBox = WaitForDialog(screen, texts::kMainCaption, 5s);
    ASSERT_TRUE(secondBox) << "no message box captioned \"" << texts::kMainCaption << "\"";
    EXPECT_TRUE(screen.WindowsTitled(texts::kFirstTitle).empty());
    ASSERT_TRUE(AnswerDialog(screen, input, *secondBox, "Return"));

    // Without a running server, Fechar ends the program at once.
    ASSERT_TRUE(window.Click("LFechar"));
    EXPECT_TRUE(second->WaitForExit(10s));
    EXPECT_TRUE(second->EndedCleanly()) << second->Output().toStdString();
}

// The hand-over ends the first instance also while it shows a message box, as closing the window
// ends the program whatever it is doing (the toolkit alone would drop the close request to a
// window that a modal box blocks).
TEST_F(Handover, EndsAFirstInstanceThatShowsAMessage) {
    const auto first = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << first->Output().toStdString();
    ASSERT_TRUE(window.Click("LConectar"));
    ASSERT_TRUE(WaitForDialog(screen, texts::kFirstTitle, 5s));

    const auto second = StartClient();
    EXPECT_TRUE(first->WaitForExit(10s)) << "the first instance still runs beside the second";
    EXPECT_TRUE(second->Running());
}

} // namespace

} // namespace suporte
