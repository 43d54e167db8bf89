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

namespace suporte {

namespace {

const QColor kBackdrop(200, 30, 40);

class WindowOnScreen : public ::testing::Test {
protected:
    QWidget backdrop;
    WindowRig rig;
    MainWindow& w = *rig.window;

    void SetUp() override {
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
        Settle();
    }

    void Settle(int ms = 300) {
        WaitUntil([] { return false; }, std::chrono::milliseconds(ms));
    }

    QImage Screen() {
        Settle();
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QColor At(const QImage& screen, int x, int y) { return screen.pixelColor(w.mapToGlobal(QPoint(x, y))); }

    // A real pointer drag with xdotool, the event loop turning meanwhile. Each step waits for the
    // X server (--sync) and leaves time for a window manager to take the move over.
    void Drag(QPoint from, QPoint by, bool moves) {
        const QPoint start = w.mapToGlobal(from);
        const QPoint target = w.pos() + by;
        XDoTool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
        XDoTool({"mousedown", "1"});
        Settle(300);
        for (int step = 1; step <= 5; ++step) {
            const QPoint at = start + by * step / 5;
            XDoTool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        }
        if (moves)
            WaitUntil([&] { return w.pos() == target; }, std::chrono::milliseconds(5000));
        XDoTool({"mouseup", "1"});
    }
    void XDoTool(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start("xdotool", arguments);
        WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, std::chrono::milliseconds(5000));
        Settle(150);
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
        WaitUntil([&] { return w.pos() != before; }, std::chrono::milliseconds(c.moves ? 2000 : 300));
        if (c.moves)
            EXPECT_EQ(w.pos(), before + QPoint(40, 25)) << c.what;
        else
            EXPECT_EQ(w.pos(), before) << c.what;
        if (!w.isVisible()) // the caption under the middle button hides the window
            w.show();
        Settle();
    }
}

} // namespace

} // namespace suporte
