// The window as it appears on a real X server: its outline, its colours and controls where the
// layout puts them, and which presses drag it. The skin's own tests drag under a window manager
// too; here the bare X server keeps the pixels and the pointer free of anyone else's timing.
#include "support/WindowRig.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace suporte {

namespace {

using namespace std::chrono_literals;

const QColor kBackdrop(200, 30, 40);

// Counts the pointer presses and releases that reach the application, so that each step of a
// real drag waits until the window has seen the one before.
class PointerButtons : public QObject {
public:
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress;
        releases += event->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

class WindowOnScreen : public ::testing::Test {
protected:
    QWidget backdrop;
    WindowRig rig;
    MainWindow& w = *rig.window;
    PointerButtons buttons;

    void SetUp() override {
        QCoreApplication::instance()->installEventFilter(&buttons);
        // A full-screen backdrop of one colour behind the window: whatever shows it lies outside.
        backdrop.setWindowFlag(Qt::FramelessWindowHint);
        QPalette palette;
        palette.setColor(QPalette::Window, kBackdrop);
        backdrop.setPalette(palette);
        backdrop.setAutoFillBackground(true);
        backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    void TearDown() override { QCoreApplication::instance()->removeEventFilter(&buttons); }

    // The screen once it holds still: everything on it is painted by this process, so two equal
    // grabs with the event loop turning between them leave no paint pending.
    QImage Screen() {
        QImage last;
        QImage screen;
        EXPECT_TRUE(WaitUntil([&] {
            last = std::exchange(screen, QGuiApplication::primaryScreen()->grabWindow(0).toImage());
            return screen == last;
        })) << "the screen kept changing";
        return screen.convertToFormat(QImage::Format_RGB32);
    }
    QColor At(const QImage& screen, int x, int y) { return screen.pixelColor(w.mapToGlobal(QPoint(x, y))); }

    // A real pointer drag with xdotool, the event loop turning meanwhile. Each move waits for the
    // X server (--sync), the press and the release for the window to have seen them.
    void Drag(QPoint from, QPoint by, bool moves) {
        const QPoint start = w.mapToGlobal(from);
        const QPoint target = w.pos() + by;
        XDoTool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
        const int presses = buttons.presses;
        XDoTool({"mousedown", "1"});
        ASSERT_TRUE(WaitUntil([&] { return buttons.presses > presses; })) << "the press went nowhere";
        for (int step = 1; step <= 5; ++step) {
            const QPoint at = start + by * step / 5;
            XDoTool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        }
        if (moves)
            WaitUntil([&] { return w.pos() == target; }, 5s);
        const int releases = buttons.releases;
        XDoTool({"mouseup", "1"});
        ASSERT_TRUE(WaitUntil([&] { return buttons.releases > releases; })) << "the release went nowhere";
    }
    void XDoTool(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start("xdotool", arguments);
        WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 5s);
    }
};

TEST_F(WindowOnScreen, ShowsExactlyItsOutlineWithTheLayoutInPlace) {
    const QImage screen = Screen();
    // Rows outside the outline show what lies behind; rows 17 to 394 hold the frame.
    for (int y : {0, 16, 395, 413})
        for (int x = 0; x < 600; x += 7)
            ASSERT_EQ(At(screen, x, y), kBackdrop) << x << "," << y;
    struct Row {
        int y, first, last;
    } const rows[] = {{17, 31, 570}, {60, 21, 580}, {200, 21, 580}, {382, 21, 580}, {394, 27, 573}};
    for (const auto& r : rows) {
        EXPECT_EQ(At(screen, r.first - 1, r.y), kBackdrop) << "row " << r.y;
        EXPECT_NE(At(screen, r.first, r.y), kBackdrop) << "row " << r.y;
        EXPECT_NE(At(screen, r.last, r.y), kBackdrop) << "row " << r.y;
        EXPECT_EQ(At(screen, r.last + 1, r.y), kBackdrop) << "row " << r.y;
    }
    // The bare panel, the logo's flat background, a field and a button's green lens.
    EXPECT_EQ(At(screen, 300, 60), QColor(83, 91, 114));
    EXPECT_EQ(At(screen, 400, 300), QColor(83, 91, 114));
    const QColor logo = At(screen, 53, 83);
    EXPECT_NEAR(logo.red(), 82, 4);
    EXPECT_NEAR(logo.green(), 93, 4);
    EXPECT_NEAR(logo.blue(), 115, 4);
    EXPECT_EQ(At(screen, 400, 114), QColor(255, 255, 255));
    const QColor lens = At(screen, 57 + 38, 303 + 20);
    EXPECT_GT(lens.green(), 2 * lens.red());
    // White caption letters above the first field.
    int white = 0;
    for (int y = 88; y < 101; ++y)
        for (int x = 230; x < 380; ++x)
            white += At(screen, x, y).lightness() > 200;
    EXPECT_GT(white, 40);
    // Black letters in a green outline under the first button.
    int black = 0, green = 0;
    for (int y = 345; y < 364; ++y)
        for (int x = 46; x < 148; ++x) {
            const QColor c = At(screen, x, y);
            black += c == QColor(0, 0, 0);
            green += c == QColor(0, 128, 0);
        }
    EXPECT_GT(black, 20);
    EXPECT_GT(green, 60);
}

TEST_F(WindowOnScreen, APressOnTheBarePanelDragsOnlyThere) {
    struct Case {
        const char* what;
        QPoint at;
        bool moves;
    } const cases[] = {
        {"bare panel", {300, 60}, true},
        {"frame", {300, 25}, true},
        {"status line", {300, 260}, false},
        {"field caption", {240, 93}, false},
        {"field", {400, 114}, false},
        {"logo", {130, 150}, false},
        {"caption under a button", {300, 354}, false},
    };
    for (const auto& c : cases) {
        const QPoint before = w.pos();
        Drag(c.at, {40, 25}, c.moves);
        if (c.moves)
            EXPECT_EQ(w.pos(), before + QPoint(40, 25)) << c.what;
        else
            EXPECT_FALSE(WaitUntil([&] { return w.pos() != before; }, 300ms)) << c.what;
        if (!w.isVisible()) { // the caption under the middle button hides the window
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        }
    }
}

} // namespace

} // namespace suporte
