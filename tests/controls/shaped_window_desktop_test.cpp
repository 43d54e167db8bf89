// The shaped window on a real X server, run once with a window manager and once without: the
// screen shows exactly the picture's non-key pixels, a window behind shows through everything
// else (the one-pixel hole included) and takes the clicks there, and a drag on the picture with
// real pointer events moves the window.
#include "controls/ShapedWindow.h"
#include "controls/shaped_window_pictures.h"
#include "controls/shaped_window_screen.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace suporte {

namespace {

using namespace std::chrono_literals;

namespace outline = shaped_window_pictures::outline;
namespace screen = shaped_window_screen;

constexpr PixelColor kBehind = RgbColor(255, 0, 255); // in no frame pixel
const QPoint kSkinAt(0, 1);
const QPoint kHole(300, 200); // in picture coordinates, inside the panel

PixelImage SkinPicture() {
    PixelImage picture = outline::Background();
    picture.At(kHole.x(), kHole.y()) = colors::White;
    return picture;
}

// A window filling the screen in one colour, counting the left presses it gets.
class BehindWindow : public QWidget {
public:
    BehindWindow() {
        setWindowFlag(Qt::FramelessWindowHint);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(RedOf(kBehind), GreenOf(kBehind), BlueOf(kBehind)));
        setPalette(p);
        setAutoFillBackground(true);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    int presses = 0;
    QPoint lastPress;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        lastPress = event->globalPosition().toPoint();
    }
};

// Runs xdotool to the end while the event loop goes on, so the application sees the pointer
// events as they come.
void Xdo(const QStringList& args) {
    QProcess xdo;
    xdo.start("xdotool", args);
    ASSERT_TRUE(xdo.waitForStarted()) << "xdotool is missing";
    ASSERT_TRUE(WaitUntil([&] { return xdo.state() == QProcess::NotRunning; }, 10s));
    ASSERT_EQ(xdo.exitCode(), 0) << xdo.readAllStandardError().toStdString();
}

QStringList At(QPoint p) {
    return {QString::number(p.x()), QString::number(p.y())};
}

class ShapedWindowDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        behind = std::make_unique<BehindWindow>();
        behind->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(behind.get()));

        // As the main window builds its skin: position, picture and the other settings first,
        // Active last, all before the window is shown.
        form = std::make_unique<QWidget>();
        form->move(150, 120);
        form->resize(600, 414);
        skin = new ShapedWindow(form.get(), form.get());
        skin->move(kSkinAt);
        skin->setTransparent(true);
        skin->SetPicture(PictureData::FromBitmap(picture));
        skin->setCaptionColor(colors::Black);
        skin->setAlwaysMove(true);
        skin->setActive(true);
        QObject::connect(skin, &PictureView::MouseDown, [this] { ++skinPresses; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QPoint Origin() const { return screen::WindowOrigin(form->winId()); }
    QPoint OnScreen(QPoint pictureAt) const { return Origin() + kSkinAt + pictureAt; }

    // Differences between the screen and the expected sight around the window at `origin`.
    std::string ScreenDifferences(QPoint origin) const {
        const int margin = 4;
        const QPoint corner = origin - QPoint(margin, margin);
        const PixelImage shot = screen::Grab(corner.x(), corner.y(), 600 + 2 * margin, 414 + 2 * margin);
        const PixelColor key = picture.At(0, 0);
        std::ostringstream out;
        int count = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const QPoint p = QPoint(x, y) + corner - origin - kSkinAt;
                const bool skinPixel = picture.Contains(p.x(), p.y()) && picture.At(p.x(), p.y()) != key;
                const PixelColor want = skinPixel ? picture.At(p.x(), p.y()) : kBehind;
                if (shot.At(x, y) != want && count++ < 5)
                    out << " picture (" << p.x() << "," << p.y() << ") shows " << std::hex << shot.At(x, y) << " not "
                        << want << std::dec << ";";
            }
        return count ? std::to_string(count) + " pixels differ:" + out.str() : std::string();
    }

    // Pixels of the form's rectangle that show the window behind (or lie off the screen).
    int BehindPixelsIn(QPoint origin) const {
        const PixelImage shot = screen::Grab(origin.x(), origin.y(), 600, 414);
        return static_cast<int>(std::count_if(shot.pixels.begin(), shot.pixels.end(),
                                              [](PixelColor c) { return c == kBehind || c == colors::NoColor; }));
    }

    // Painting, the server's exposures and a window manager's reparenting take a moment after a
    // show or a move, so the window's place is read anew each time.
    ::testing::AssertionResult ScreenShowsTheOutline() const {
        std::string differences;
        if (WaitUntil([&] { return (differences = ScreenDifferences(Origin())).empty(); }, 5s))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differences;
    }

    const PixelImage picture = SkinPicture();
    std::unique_ptr<BehindWindow> behind;
    std::unique_ptr<QWidget> form;
    ShapedWindow* skin = nullptr;
    int skinPresses = 0;
};

TEST_F(ShapedWindowDesktopTest, ScreenShowsExactlyTheNonKeyPixels) {
    EXPECT_TRUE(ScreenShowsTheOutline());
}

TEST_F(ShapedWindowDesktopTest, DragOnThePictureMovesTheWindow) {
    ASSERT_TRUE(ScreenShowsTheOutline()) << "the window has settled";
    const QPoint start = Origin();
    const QPoint press = OnScreen({300, 100});
    const QPoint delta(-70, 45);
    Xdo(QStringList{"mousemove", "--sync"} + At(press) + QStringList{"mousedown", "1"});
    ASSERT_TRUE(WaitUntil([&] { return skinPresses == 1; }, 5s));
    for (int step = 1; step <= 5; ++step) {
        Xdo(QStringList{"mousemove", "--sync"} + At(press + delta * step / 5));
        if (step == 1) { // with a window manager the drag is its own; without one the control's
            EXPECT_TRUE(WaitUntil([&] { return skin->MovingByHand() == !screen::WindowManagerRunning(); }, 5s));
        }
    }
    // By hand the press point stays under the pointer; the window manager takes over at the first
    // step past the drag distance and keeps the point that was under the pointer then.
    const QPoint moved = screen::WindowManagerRunning() ? delta - delta / 5 : delta;
    EXPECT_TRUE(WaitUntil([&] { return Origin() == start + moved; }, 5s))
        << "window at " << Origin().x() << "," << Origin().y() << ", from " << start.x() << "," << start.y();
    Xdo({"mouseup", "1"});
    EXPECT_TRUE(WaitUntil([&] { return !skin->MovingByHand(); }, 5s));
    Xdo(QStringList{"mousemove", "--sync"} + At(press + delta + QPoint(20, 20)));
    EXPECT_FALSE(WaitUntil([&] { return Origin() != start + moved; }, 300ms))
        << "the window follows the pointer after the button came up";
    EXPECT_TRUE(ScreenShowsTheOutline());
}

TEST_F(ShapedWindowDesktopTest, InactiveShowsTheWholeWindowAndActiveCutsItAgain) {
    // Leaving and taking the frame re-creates the native window; the form stays on screen.
    skin->setActive(false);
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(WaitUntil([&] { return BehindPixelsIn(Origin()) == 0; }, 5s))
        << BehindPixelsIn(Origin()) << " pixels of the window behind show inside the form";
    skin->setActive(true);
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(ScreenShowsTheOutline());
}

// A click too short for any drag: the window manager must not be left moving the window, so the
// pointer moves without it and the next click reaches the window behind.
TEST_F(ShapedWindowDesktopTest, ShortClickOnThePictureLeavesNoDragBehind) {
    ASSERT_TRUE(ScreenShowsTheOutline()) << "the window has settled";
    const QPoint start = Origin();
    const QPoint press = OnScreen({300, 100});
    Xdo(QStringList{"mousemove", "--sync"} + At(press) + QStringList{"click", "1"});
    ASSERT_TRUE(WaitUntil([&] { return skinPresses == 1; }, 5s));
    for (int step = 1; step <= 5; ++step)
        Xdo(QStringList{"mousemove", "--sync"} + At(press + QPoint(12, 8) * step));
    const QPoint outside = start + QPoint(700, 450);
    Xdo(QStringList{"mousemove", "--sync"} + At(outside) + QStringList{"click", "1"});
    EXPECT_TRUE(WaitUntil([&] { return behind->presses == 1; }, 5s)) << "the next click went nowhere";
    EXPECT_EQ(behind->lastPress, outside);
    EXPECT_EQ(Origin(), start) << "window at " << Origin().x() << "," << Origin().y();
    EXPECT_FALSE(skin->MovingByHand());
}

// Kept last: a window manager raises the window behind when it is clicked.
TEST_F(ShapedWindowDesktopTest, ClicksOutsideTheOutlineAndInTheHoleGoToTheWindowBehind) {
    const QPoint spots[] = {OnScreen(kHole), OnScreen({5, 5}), OnScreen({599, 200})};
    for (const QPoint& spot : spots) {
        const int before = behind->presses;
        Xdo(QStringList{"mousemove", "--sync"} + At(spot) + QStringList{"click", "1"});
        EXPECT_TRUE(WaitUntil([&] { return behind->presses == before + 1; }, 5s))
            << "no press behind at " << spot.x() << "," << spot.y();
        EXPECT_EQ(behind->lastPress, spot);
    }
    EXPECT_EQ(skinPresses, 0);
}

} // namespace

} // namespace suporte
