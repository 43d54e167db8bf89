#pragma once

#include <QTest>
#include <chrono>

namespace suporte {

// How long a test waits for something that should come at once on an idle machine.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

// QTest::qWaitFor with the tests' own limit: the event loop turns while the condition is looked
// at, because the processes, sockets, windows and browsers under test report through it. A
// condition that must not come true is looked at only once what would make it true has been seen
// to happen: EXPECT_FALSE(WaitUntil(..., 300ms)) after the trigger's own wait.
template <typename Condition> bool WaitUntil(Condition condition, std::chrono::milliseconds limit = kWaitLimit) {
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

} // namespace suporte
