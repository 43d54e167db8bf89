// Closing the window while a VNC server runs asks first; Cancel keeps everything, OK runs the
// connect control's click action and then ends the program.
#include "DesktopTest.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class Closing : public DesktopTest {};

TEST_F(Closing, WithARunningServerAsksCancelKeepsTheWindowOkRunsTheClickActionAndEnds) {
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
    // The click action of an idle window is the connect path; with the form empty it stops at
    // its first step and says so, then the window closes.
    const std::optional<WindowId> message = WaitForDialog(screen, texts::kFirstTitle, 5s);
    ASSERT_TRUE(message) << "the click action did not run";
    ASSERT_TRUE(AnswerDialog(screen, input, *message, "Return"));
    EXPECT_TRUE(client->WaitForExit(10s));
    EXPECT_TRUE(client->EndedCleanly()) << client->Output().toStdString();
    // Ending the client never stops the server.
    EXPECT_TRUE(ServerRunning());
}

} // namespace
