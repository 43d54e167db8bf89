// Closing the window while a VNC server runs asks first; Cancel keeps everything, OK ends the
// connection (here: stops the server) and then the program.
#include "DesktopTest.h"

#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;

class Closing : public DesktopTest {};

TEST_F(Closing, WithARunningServerAsksCancelKeepsTheWindowOkStopsTheServerAndEnds) {
    // A server left running by an earlier run: the window is idle, but the question is asked.
    ASSERT_TRUE(RunServerCommand({"-run"}));
    ASSERT_TRUE(WaitForServer(true));
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();

    ASSERT_TRUE(window.Click("LFechar"));
    std::optional<WindowId> question = WaitForDialog(screen, texts::kQuestionCaption, 5s);
    ASSERT_TRUE(question) << "no question captioned \"" << texts::kQuestionCaption << "\"";
    ASSERT_TRUE(AnswerDialog(screen, input, *question, "Escape")); // Cancel
    EXPECT_TRUE(client->Running());
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(ServerRunning());

    ASSERT_TRUE(window.Click("BFechar"));
    question = WaitForDialog(screen, texts::kQuestionCaption, 5s);
    ASSERT_TRUE(question) << "no question the second time";
    ASSERT_TRUE(AnswerDialog(screen, input, *question, "Return")); // OK
    // An idle window starts nothing on its way out: no message, no ticket, and the server that
    // shares the screen goes with the window that said so.
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
    EXPECT_FALSE(WaitForDialog(screen, texts::kFirstTitle, 0s));
    EXPECT_FALSE(ServerRunning());
}

} // namespace

} // namespace suporte
