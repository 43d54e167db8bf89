// The shaped form on Qt's offscreen platform: outline, border style and the drag by the picture.
// Without a window manager the control moves the window itself, which is what these tests drive.
#include "controls/ControlError.h"
#include "controls/HandlerFailure.h"
#include "controls/QtPixels.h"
#include "controls/ShapedWindow.h"
#include "controls/ShapedWindowPixels.h"
#include "controls/shaped_window_pictures.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace suporte {

namespace {

using shaped_window_pictures::Picture;

// White key, a black rim, red and blue inside; nothing reaches the last column.
const std::vector<std::string> kRows = {
    "........", ".##rr##.", ".#bbbb#.", ".##rr##.", "........",
};

// A bitmap PictureData of the given rows, kRows by default; JPEG and icon pictures are made from a
// QImage further down.
PictureData Bitmap(const std::vector<std::string>& rows = kRows) {
    return PictureData::FromBitmap(Picture(rows));
}

// The mask as rows of '#' (inside) and '.' (outside), readable in a failure.
std::vector<std::string> MaskRows(const QRegion& mask, int width, int height) {
    // Only points inside width x height are probed; any mask outside that area does not show.
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (mask.contains(QPoint(x, y)))
                rows[y][x] = '#';
    return rows;
}

// The expected mask: the picture's non-key pixels, placed at `origin` of the form.
std::vector<std::string> ExpectedRows(const std::vector<std::string>& picture, QPoint origin, int width, int height) {
    // The key is the picture's top-left character; with kRows at origin (0, 1), the black (1, 1)
    // marks rows[2][1], and the origin must keep the picture inside width x height.
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (int y = 0; y < static_cast<int>(picture.size()); ++y)
        for (int x = 0; x < static_cast<int>(picture[y].size()); ++x)
            if (picture[y][x] != picture[0][0])
                rows[origin.y() + y][origin.x() + x] = '#';
    return rows;
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // sendEvent delivers at once to this widget, without the window system, so the form's position
    // can be checked as soon as it returns.
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

class ShapedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        // 40 x 30 at (100, 100), shown before any control is made, so the controls act on a
        // visible form.
        form->setGeometry(100, 100, 40, 30);
        form->show();
    }

    ShapedWindow* MakeSkin(QPoint at = {0, 1}, const PictureData& picture = Bitmap()) {
        // The form is both owner and parent; the position is set before the picture, and autoSize
        // then sizes the control to it.
        auto* skin = new ShapedWindow(form.get(), form.get());
        skin->move(at);
        skin->SetPicture(picture);
        skin->show(); // the form is already shown
        return skin;
    }

    QPoint FormAt() const { return form->geometry().topLeft(); }
    QRegion Mask() const { return form->mask(); }
    bool Frameless() const { return BorderStyleOf(form.get()) == BorderStyle::Frameless; }

    // Presses at `at` of the control, moves the pointer by `delta` with the button held, releases,
    // and returns how far the form went.
    QPoint DragBy(ShapedWindow* skin, QPoint at, QPoint delta, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint before = FormAt();
        const QPoint global = skin->mapToGlobal(at);
        // The press names the button both as the one pressed and as held; the move carries only
        // the held buttons, the release none.
        SendMouse(skin, QEvent::MouseButtonPress, at, global, button, button);
        SendMouse(skin, QEvent::MouseMove, at + delta, global + delta, Qt::NoButton, button);
        SendMouse(skin, QEvent::MouseButtonRelease, at + delta, global + delta, button, Qt::NoButton);
        return FormAt() - before;
    }

    std::unique_ptr<QWidget> form;
};

// Before any picture the control is 105 x 105; with autoSize on, the bitmap gives it the picture's
// 8 x 5.
TEST_F(ShapedWindowTest, StartsAsTheFrameworkPictureControlWithItsOwnDefaults) {
    auto* skin = new ShapedWindow(form.get(), form.get());
    EXPECT_EQ(skin->size(), QSize(105, 105));
    EXPECT_TRUE(skin->autoSize());
    EXPECT_TRUE(skin->alwaysMove());
    EXPECT_FALSE(skin->active());
    EXPECT_EQ(skin->captionColor(), colors::Black);
    EXPECT_EQ(skin->OwnerWindow(), form.get());
    skin->SetPicture(Bitmap());
    EXPECT_EQ(skin->size(), QSize(8, 5));
}

TEST_F(ShapedWindowTest, ActiveCutsTheKeyColourOutOfTheBorderlessForm) {
    // Going active drops the frame and sets the form's mask to the picture's non-key pixels,
    // shifted by the control's place (0, 1).
    MakeSkin({0, 1})->setActive(true);
    EXPECT_TRUE(Frameless());
    EXPECT_TRUE(form->isVisible()) << "a shown form stays shown when it loses its frame";
    EXPECT_EQ(MaskRows(Mask(), 40, 30), ExpectedRows(kRows, {0, 1}, 40, 30));
}

TEST_F(ShapedWindowTest, OriginAddsEveryParentUpToTheForm) {
    auto* panel = new QWidget(form.get());
    panel->setGeometry(10, 20, 25, 10);
    auto* skin = new ShapedWindow(form.get(), panel);
    skin->move(5, 5);
    skin->SetPicture(Bitmap());
    skin->setActive(true);
    // The panel at (10, 20) and the control at (5, 5) in it put the picture at (15, 25); kRows'
    // non-key pixels span columns 1-6 and rows 1-3, so the mask is bounded by 6 x 3 at (16, 26).
    EXPECT_EQ(Mask().boundingRect(), QRect(15 + 1, 25 + 1, 6, 3));
    EXPECT_EQ(MaskRows(Mask(), 40, 30), ExpectedRows(kRows, {15, 25}, 40, 30));
}

TEST_F(ShapedWindowTest, PictureWithoutRunsShowsTheWholeBorderlessWindow) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    // A picture of key pixels only gives no runs: the mask stays empty, which shows the whole
    // window, yet the frame still goes.
    skin->SetPicture(Bitmap({"rrr", "rrr"}));
    skin->setActive(true);
    EXPECT_TRUE(Mask().isEmpty());
    EXPECT_TRUE(Frameless());
}

TEST_F(ShapedWindowTest, EmptyPictureOnlyRecordsTheBorderStyle) {
    auto* skin = new ShapedWindow(form.get(), form.get());
    SetBorderStyle(form.get(), BorderStyle::Frameless);
    skin->setActive(true); // records BorderStyle::Frameless, changes nothing
    EXPECT_TRUE(Mask().isEmpty());
    SetBorderStyle(form.get(), BorderStyle::Sizeable);
    // An empty picture also leaves a framed form framed; each setActive(true) only replaces the
    // recorded style.
    skin->setActive(true);
    EXPECT_FALSE(Frameless()) << "an empty picture leaves the frame alone";
    SetBorderStyle(form.get(), BorderStyle::Frameless);
    skin->setActive(false);
    EXPECT_FALSE(Frameless()) << "gives back the style recorded by the last assignment";
}

TEST_F(ShapedWindowTest, NewPictureKeepsTheOldOutlineUntilActiveIsSetAgain) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    const std::vector<std::string> other = {"....", ".##.", "...."};
    // SetPicture and move leave the mask as it was; only the next setActive(true) rebuilds it from
    // the new picture at the new place.
    skin->SetPicture(Bitmap(other));
    skin->move(2, 2);
    EXPECT_EQ(MaskRows(Mask(), 40, 30), ExpectedRows(kRows, {0, 1}, 40, 30));
    skin->setActive(true);
    EXPECT_EQ(MaskRows(Mask(), 40, 30), ExpectedRows(other, {2, 2}, 40, 30));
}

TEST_F(ShapedWindowTest, InactiveGivesBackTheWholeRectangleAndTheRecordedFrame) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    // Going inactive clears the mask and puts back the style recorded when going active.
    skin->setActive(false);
    EXPECT_TRUE(Mask().isEmpty());
    EXPECT_FALSE(Frameless());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ShapedWindowTest, ActiveTwiceRecordsBorderlessSoInactiveKeepsTheFormBorderless) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    // The second setActive(true) finds the form already frameless and records that, so
    // setActive(false) brings no frame back.
    skin->setActive(true);
    skin->setActive(false);
    EXPECT_TRUE(Frameless());
    EXPECT_TRUE(Mask().isEmpty());
}

TEST_F(ShapedWindowTest, WithoutAnyShapeInactiveGivesBackTheStyleFoundAtConstruction) {
    SetBorderStyle(form.get(), BorderStyle::Frameless);
    auto* skin = MakeSkin();
    // No setActive(true) ever recorded a style, so setActive(false) restores the Frameless found
    // at construction over the later Sizeable.
    SetBorderStyle(form.get(), BorderStyle::Sizeable);
    skin->setActive(false);
    EXPECT_TRUE(Frameless());
}

TEST_F(ShapedWindowTest, PictureThatIsNotABitmapFailsAfterTheFrameIsGone) {
    const QImage decoded = QImageFromPixelImage(Picture(kRows));
    for (const PictureData& picture : {PictureData::FromJpeg(decoded), PictureData::FromIcon(decoded)}) {
        // Each round starts from a framed form without a mask, so the second picture's checks do
        // not see the first's leftovers.
        SetBorderStyle(form.get(), BorderStyle::Sizeable);
        form->clearMask();
        auto* skin = MakeSkin({0, 1}, picture);
        try {
            skin->setActive(true);
            ADD_FAILURE() << "no failure";
        } catch (const ControlError& e) {
            EXPECT_STREQ(e.what(), "Can only modify an image if it contains a bitmap");
        }
        // The throw comes after the frame is dropped and before any mask is set, and active stays
        // true.
        EXPECT_TRUE(skin->active());
        EXPECT_TRUE(Frameless());
        EXPECT_TRUE(Mask().isEmpty());

        // Every press while Active fails the same way, after MouseDown; the failure is reported,
        // not thrown through the event loop.
        int mouseDowns = 0;
        std::vector<std::string> reported;
        // Failures inside event handlers go to this reporter; it is emptied right after the press
        // so later tests do not report into this vector.
        SetHandlerFailureReporter([&](const std::exception& failure) { reported.push_back(failure.what()); });
        QObject::connect(skin, &PictureView::MouseDown, [&] { ++mouseDowns; });
        SendMouse(skin, QEvent::MouseButtonPress, {2, 2}, skin->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
                  Qt::LeftButton);
        SetHandlerFailureReporter({});
        EXPECT_EQ(mouseDowns, 1);
        EXPECT_EQ(reported, std::vector<std::string>{"Can only modify an image if it contains a bitmap"});
        // The release ends the press before the control is deleted at the end of the round.
        SendMouse(skin, QEvent::MouseButtonRelease, {2, 2}, skin->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
                  Qt::NoButton);
        delete skin;
    }
}

// Whether the skin draws the pixels of its transparent colour see-through. It need not while the
// outline in force was built from the picture where it lies and cuts every one of them out of the
// form (they never reach the screen), and must in every other case.
struct SeeThroughCase {
    const char* name;
    std::function<void(ShapedWindow&, QWidget& form)> change; // after SetActive(true)
    QPoint probe;                                             // a pixel of the transparent colour, in the control
    // Whether the probe pixel must show the window colour from under the control.
    bool seeThrough;
};

std::ostream& operator<<(std::ostream& os, const SeeThroughCase& c) {
    return os << c.name;
}

class ShapedWindowSeeThroughTest : public ShapedWindowTest, public ::testing::WithParamInterface<SeeThroughCase> {};

TEST_P(ShapedWindowSeeThroughTest, DrawsTheTransparentColourSeeThroughUnlessTheOutlineCutsItOut) {
    const SeeThroughCase& c = GetParam();
    auto* skin = MakeSkin();
    // A grab of the control alone puts its own window colour under it: that shows where it is
    // see-through.
    const QRgb under = qRgb(0, 128, 0);
    // The control's window colour becomes green, so in the grab a see-through pixel shows green
    // and any other shows the picture.
    QPalette palette = skin->palette();
    palette.setColor(QPalette::Window, under);
    skin->setPalette(palette);
    skin->setTransparent(true);
    skin->setActive(true);
    c.change(*skin, *form);
    const QImage drawn = skin->grab().toImage();
    EXPECT_EQ(drawn.pixel(c.probe) == under, c.seeThrough);
}

PictureData WithTransparentColor(PixelColor color) {
    PictureData picture = Bitmap();
    picture.SetTransparentColor(color);
    return picture;
}

// In the first case the outline from setActive(true) cuts out the white pixel at (0, 0); red at
// (3, 1) lies inside the outline, so it must be see-through; moving, a new picture even with the
// same pixels, another mask on the form, or stretching each leave the outline no longer made from
// the picture as drawn.
INSTANTIATE_TEST_SUITE_P(
    Situations, ShapedWindowSeeThroughTest,
    ::testing::Values(
        SeeThroughCase{"OutlineCutsThemOut", [](ShapedWindow&, QWidget&) {}, {0, 0}, false},
        SeeThroughCase{"Inactive", [](ShapedWindow& skin, QWidget&) { skin.setActive(false); }, {0, 0}, true},
        SeeThroughCase{"TransparentColourInsideTheOutline",
                       [](ShapedWindow& skin, QWidget&) {
                           skin.SetPicture(WithTransparentColor(colors::Red));
                           skin.setActive(true);
                       },
                       {3, 1},
                       true},
        SeeThroughCase{"TransparentColourNowhereInTheOutline",
                       [](ShapedWindow& skin, QWidget&) {
                           skin.SetPicture(WithTransparentColor(colors::White));
                           skin.setActive(true);
                       },
                       {0, 0},
                       false},
        SeeThroughCase{"MovedSinceTheOutline", [](ShapedWindow& skin, QWidget&) { skin.move(2, 2); }, {0, 0}, true},
        SeeThroughCase{
            "NewPictureSinceTheOutline", [](ShapedWindow& skin, QWidget&) { skin.SetPicture(Bitmap()); }, {0, 0}, true},
        SeeThroughCase{"AnotherMaskOnTheForm",
                       [](ShapedWindow&, QWidget& form) { form.setMask(QRegion(0, 0, 40, 30)); },
                       {0, 0},
                       true},
        SeeThroughCase{"StretchedOverALargerControl",
                       [](ShapedWindow& skin, QWidget&) {
                           skin.setAutoSize(false);
                           skin.resize(16, 10);
                           skin.setStretch(true);
                       },
                       {0, 0},
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapedWindowOwner, OwnerThatIsNotAFormIsRefused) {
    QWidget form;
    auto* child = new QWidget(&form);
    QObject plain;
    // A child widget, a plain QObject and no owner at all are each refused, and a refused
    // construction leaves no ShapedWindow among the form's children.
    for (QObject* owner : {static_cast<QObject*>(child), &plain, static_cast<QObject*>(nullptr)}) {
        try {
            ShapedWindow skin(owner, &form);
            ADD_FAILURE() << "accepted " << (owner ? owner->metaObject()->className() : "no owner");
        } catch (const ControlError& e) {
            EXPECT_STREQ(e.what(), "Invalid class typecast");
        }
    }
    EXPECT_EQ(form.findChildren<ShapedWindow*>().size(), 0);
}

TEST(ShapedWindowOwner, AnyKindOfFormIsAcceptedAndParentsTheControlWhenNoParentIsGiven) {
    QMainWindow window;
    // With no parent given, the control's parent is its owner, here a QMainWindow.
    auto* skin = new ShapedWindow(&window, nullptr);
    EXPECT_EQ(skin->parentWidget(), &window);
    EXPECT_EQ(skin->OwnerWindow(), &window);
}

struct PressCase {
    const char* name;
    bool active;
    bool alwaysMove;
    PixelColor captionColor;
    QPoint at; // in kRows: (1,1) black, (3,1) red, (2,2) blue
    // Whether the 30, 40 drag moves the form.
    bool moves;
};

std::ostream& operator<<(std::ostream& os, const PressCase& c) {
    return os << c.name;
}

class ShapedWindowPressTest : public ShapedWindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ShapedWindowPressTest, LeftPressDragsTheFormOnlyWhenItQualifies) {
    const PressCase& c = GetParam();
    auto* skin = MakeSkin();
    skin->setActive(c.active);
    skin->setAlwaysMove(c.alwaysMove);
    skin->setCaptionColor(c.captionColor);
    EXPECT_EQ(DragBy(skin, c.at, {30, 40}), c.moves ? QPoint(30, 40) : QPoint(0, 0));
    EXPECT_FALSE(skin->MovingByHand()) << "the release ends the drag";
}

// With alwaysMove any pixel starts a drag, even a key one; otherwise the pixel pressed must equal
// the caption colour exactly, so RgbColor(255, 0, 1) misses the red at (3, 1) and WindowText
// misses even the black rim at (1, 1); an inactive control never drags.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapedWindowPressTest,
    ::testing::Values(PressCase{"AlwaysMoveAnywhere", true, true, colors::Black, {2, 2}, true},
                      PressCase{"AlwaysMoveEvenOnTheKeyColour", true, true, colors::Black, {0, 0}, true},
                      PressCase{"CaptionColourMatches", true, false, colors::Red, {3, 1}, true},
                      PressCase{"CaptionColourDiffers", true, false, colors::Red, {2, 2}, false},
                      PressCase{"CaptionColourMustMatchExactly", true, false, RgbColor(255, 0, 1), {3, 1}, false},
                      PressCase{"SystemColourNeverMatches", true, false, colors::WindowText, {1, 1}, false},
                      PressCase{"InactiveWithAlwaysMove", false, true, colors::Black, {2, 2}, false},
                      PressCase{"InactiveWithMatchingCaptionColour", false, false, colors::Black, {1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapedWindowTest, OtherButtonsDoNotDrag) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    // The right button reaches the control but never moves the form.
    EXPECT_EQ(DragBy(skin, {2, 2}, {30, 40}, Qt::RightButton), QPoint(0, 0));
}

TEST_F(ShapedWindowTest, MouseDownComesBeforeTheDragStarts) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    std::vector<std::string> seen;
    QObject::connect(skin, &PictureView::MouseDown, [&](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        // Qt::LeftButton converts to 1; the suffix would show a drag already under way when
        // MouseDown fires.
        seen.push_back("down " + std::to_string(button) + " at " + std::to_string(x) + "," + std::to_string(y) +
                       (skin->MovingByHand() ? " while moving" : ""));
    });
    SendMouse(skin, QEvent::MouseButtonPress, {2, 2}, skin->mapToGlobal(QPoint(2, 2)), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<std::string>{"down 1 at 2,2"});
    // After the press the move is only armed, waiting for the pointer to go far enough.
    EXPECT_TRUE(skin->MoveArmed());
}

// The drag starts only once the pointer has gone the platform's drag distance with the button
// held; then the form catches up at once, and a release before that leaves it where it was.
TEST_F(ShapedWindowTest, DragStartsOnlyPastTheDragDistance) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    const int distance = QApplication::startDragDistance();
    // At least 2, so shy is a real move one short of the distance.
    ASSERT_GE(distance, 2);
    const QPoint at(2, 2);
    const QPoint global = skin->mapToGlobal(at);
    const QPoint before = FormAt();
    const QPoint shy(distance - 1, 0);
    // far's two parts add up to exactly the distance and shy's to one less: with a distance of 10,
    // far is (5, 5) and shy (9, 0).
    const QPoint far(distance / 2, distance - distance / 2);

    SendMouse(skin, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
    SendMouse(skin, QEvent::MouseMove, at + shy, global + shy, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(FormAt(), before);
    EXPECT_TRUE(skin->MoveArmed());
    SendMouse(skin, QEvent::MouseButtonRelease, at + shy, global + shy, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(skin->MoveArmed()) << "a click ends without a drag";
    EXPECT_EQ(FormAt(), before);

    SendMouse(skin, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
    SendMouse(skin, QEvent::MouseMove, at + far, global + far, Qt::NoButton, Qt::LeftButton);
    // Past the distance the form moves by the whole offset from the press, not just the part
    // beyond the distance.
    EXPECT_EQ(FormAt(), before + far);
    EXPECT_TRUE(skin->MovingByHand());
    SendMouse(skin, QEvent::MouseButtonRelease, at + far, global + far, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(skin->MovingByHand());
}

TEST_F(ShapedWindowTest, SecondPressOfADoubleClickDoesNotDrag) {
    auto* skin = MakeSkin();
    skin->setActive(true);
    int mouseDowns = 0;
    int doubleClicks = 0;
    QObject::connect(skin, &PictureView::MouseDown, [&] { ++mouseDowns; });
    QObject::connect(skin, &PictureView::DblClick, [&] { ++doubleClicks; });
    const QPoint at(2, 2);
    const QPoint global = skin->mapToGlobal(at);
    SendMouse(skin, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
    SendMouse(skin, QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton);
    const QPoint before = FormAt();
    // The second press comes as a double-click event: it emits MouseDown and DblClick but arms no
    // drag, so the move after it leaves the form where it was.
    SendMouse(skin, QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton);
    SendMouse(skin, QEvent::MouseMove, at + QPoint(30, 40), global + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(FormAt(), before);
    EXPECT_EQ(mouseDowns, 2);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(skin->MovingByHand());
}

// The same drag as the window system delivers it: through the form's window to the control under
// the pointer, which keeps the mouse while the button is held.
TEST_F(ShapedWindowTest, DragThroughTheFormWindow) {
    // Large enough that the press at (3, 3) and the pointer at (33, 43) after the move both stay
    // inside the form's window.
    form->resize(100, 80);
    auto* skin = MakeSkin({0, 1});
    skin->setActive(true);
    // The window must be exposed before QTest's events reach the widgets inside it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWindow* window = form->windowHandle();
    const QPoint before = FormAt();
    // Window point (3, 3) is control point (3, 2), a blue pixel of kRows; the control's default
    // alwaysMove lets it drag from there.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(window, QPoint(3 + 30, 3 + 40));
    EXPECT_EQ(FormAt(), before + QPoint(30, 40));
    // The release is given at the press's window point; only the end of the drag is checked.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(skin->MovingByHand());
}

} // namespace

} // namespace suporte
