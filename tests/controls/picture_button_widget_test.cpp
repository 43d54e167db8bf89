// The picture button as a widget: what each property rebuilds, what it paints, its press states
// and clicks. Events go either straight to the button (QMouseEvent, QEnterEvent, QEvent::Leave)
// or through the window, where Qt's own hit testing with the mask decides who gets them.
#include "controls/PictureButton.h"
#include "controls/PictureButtonPixels.h"
#include "controls/PressRecorder.h"
#include "controls/QtPixels.h"
#include "controls/picture_button_glyphs.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace suporte {

using namespace picture_button_test;

namespace {

const QColor kParentColour(10, 90, 160); // kBackground
constexpr QPoint kButtonAt(20, 30);
// Points of a button showing the idle picture (79 x 43, outline columns 1..74, rows 1..39).
constexpr QPoint kCentre(39, 21);
constexpr QPoint kOffOutline(0, 0); // inside the rectangle, outside the oval
constexpr QPoint kOutside(100, 21); // outside the rectangle

QImage Picture(const PixelImage& glyph) {
    return QImageFromPixelImage(glyph);
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
void Press(QWidget* w, QPoint pos) {
    SendMouse(w, QEvent::MouseButtonPress, pos);
}
void Release(QWidget* w, QPoint pos) {
    SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
void DoubleClick(QWidget* w, QPoint pos) {
    SendMouse(w, QEvent::MouseButtonDblClick, pos);
}
void Move(QWidget* w, QPoint pos) {
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton);
}
void Enter(QWidget* w, QPoint pos) {
    const QPointF at(pos);
    QEnterEvent event(at, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &event);
}
void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// What the button paints, without the mask, over a marker colour that it must not touch.
QImage Rendered(PictureButton& button) {
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    button.render(&image, QPoint(), QRegion(), QWidget::IgnoreMask);
    return image;
}

// The expected prepared images for a glyph, from the pixel functions tested on their own.
StateImages Expected(const PixelImage& glyph, ButtonStyle style, DitherStyle ditherStyle = DitherStyle::Fill,
                     PixelColor ditherColor = colors::NoColor) {
    return BuildStateImages(glyph, glyph.At(0, 0), {style, ditherStyle, ditherColor, kBackground});
}

// The glyph-sized corner of the rendering must be the image; the 2-pixel strips stay untouched.
void ExpectShows(PictureButton& button, const PixelImage& image) {
    const QImage shown = Rendered(button);
    EXPECT_EQ(shown.copy(0, 0, image.width, image.height), Picture(image));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = image.width; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
    for (int y = image.height; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
}

class PictureButtonWidget : public ::testing::Test {
protected:
    PictureButtonWidget() {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, kParentColour);
        window.setPalette(palette);
        window.resize(300, 200);
        button = new PictureButton(&window);
        button->move(kButtonAt);
    }
    // Shows the window so events can go through Qt's hit testing.
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    PictureButton* button;
};

TEST_F(PictureButtonWidget, ConstructionValues) {
    EXPECT_EQ(button->size(), QSize(40, 40));
    EXPECT_TRUE(button->glyph().isNull());
    EXPECT_TRUE(button->buttonVisible());
    EXPECT_FALSE(button->ShowsDown());
    EXPECT_EQ(button->buttonStyle(), ButtonStyle::Highlight);
    EXPECT_EQ(button->Dither().Style(), DitherStyle::Fill);
    EXPECT_EQ(button->Dither().Color(), colors::NoColor);
    EXPECT_EQ(button->groupIndex(), 0);
    EXPECT_FALSE(button->allowAllUp());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button->mask().isEmpty()); // no outline yet
    // Nothing to paint without a glyph.
    const QImage shown = Rendered(*button);
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::green));
}

TEST_F(PictureButtonWidget, GlyphSizesTheButtonAndMasksItToTheShape) {
    struct Case {
        const char* name;
        PixelImage glyph;
        QSize size;
        QRect outline;
    };
    const Case cases[] = {
        {"idle", IdleGlyph(), {79, 43}, QRect(QPoint(1, 1), QPoint(74, 39))},
        {"pressed", PressedGlyph(), {82, 47}, QRect(QPoint(3, 3), QPoint(76, 41))},
        {"idle again", IdleGlyph(), {79, 43}, QRect(QPoint(1, 1), QPoint(74, 39))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setGlyph(Picture(c.glyph));
        EXPECT_EQ(button->pos(), kButtonAt);
        EXPECT_EQ(button->size(), c.size);
        EXPECT_EQ(button->mask().boundingRect(), c.outline);
        EXPECT_EQ(button->mask(), RegionFromRects(BuildOutline(c.glyph, true).rects));
        ExpectShows(*button, Expected(c.glyph, ButtonStyle::Highlight).up);
    }
}

TEST_F(PictureButtonWidget, GlyphIsACopy) {
    QImage source = Picture(IdleGlyph());
    button->setGlyph(source);
    source.setPixelColor(0, 0, Qt::red);
    EXPECT_EQ(button->glyph(), Picture(IdleGlyph()));
    ExpectShows(*button, Expected(IdleGlyph(), ButtonStyle::Highlight).up);
}

TEST_F(PictureButtonWidget, EmptyGlyphKeepsOutlineAndSizeAndPaintsNothing) {
    button->setGlyph(Picture(IdleGlyph()));
    const QRegion outline = button->mask();
    button->setGlyph(QImage());
    EXPECT_EQ(button->size(), QSize(79, 43));
    EXPECT_EQ(button->mask(), outline);
    EXPECT_EQ(Rendered(*button).pixelColor(kCentre), QColor(Qt::green));
}

TEST_F(PictureButtonWidget, LoadedWithoutAGlyphShowsNothingUntilOneComes) {
    Show();
    button->Loaded();
    EXPECT_TRUE((button->mask() & button->rect()).isEmpty());
    EXPECT_FALSE(button->mask().isEmpty());
    EXPECT_EQ(window.childAt(kButtonAt + QPoint(5, 5)), nullptr);
    EXPECT_EQ(button->size(), QSize(40, 40));

    button->setGlyph(Picture(IdleGlyph()));
    EXPECT_EQ(button->mask().boundingRect(), QRect(QPoint(1, 1), QPoint(74, 39)));
    EXPECT_EQ(window.childAt(kButtonAt + kCentre), button);
}

TEST_F(PictureButtonWidget, SingleColourGlyphShowsTheWholeRectangle) {
    button->setGlyph(Picture(IdleGlyph()));
    button->setGlyph(Picture(PixelImage(30, 20, kInside)));
    EXPECT_EQ(button->size(), QSize(32, 22));
    EXPECT_TRUE(button->mask().isEmpty());
}

TEST_F(PictureButtonWidget, ButtonVisibleEmptiesTheOutlineButKeepsTheWidgetShown) {
    Show();
    // Before the first outline only the flag is stored.
    button->setButtonVisible(false);
    EXPECT_TRUE(button->mask().isEmpty());
    button->setButtonVisible(true);

    button->setGlyph(Picture(IdleGlyph()));
    const QRegion outline = button->mask();
    QSignalSpy downs(button, &PictureButton::MouseDown);

    button->setButtonVisible(false);
    EXPECT_FALSE(button->buttonVisible());
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->mask().isEmpty());
    EXPECT_TRUE((button->mask() & button->rect()).isEmpty());
    // No mouse input: a click on its centre goes to the window beneath.
    EXPECT_EQ(window.childAt(kButtonAt + kCentre), nullptr);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_EQ(downs.count(), 0);

    // A glyph assigned while hidden keeps the outline empty.
    button->setGlyph(Picture(PressedGlyph()));
    EXPECT_TRUE((button->mask() & button->rect()).isEmpty());

    button->setButtonVisible(true);
    EXPECT_EQ(button->mask(), RegionFromRects(BuildOutline(PressedGlyph(), true).rects));
    EXPECT_NE(button->mask(), outline);
    ExpectShows(*button, Expected(PressedGlyph(), ButtonStyle::Highlight).up);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(PictureButtonWidget, ClicksOutsideTheShapeReachTheWidgetBeneath) {
    auto* beneath = new PressRecorder(&window);
    beneath->setGeometry(0, 0, 300, 200);
    beneath->lower();
    button->setGlyph(Picture(IdleGlyph()));
    Show();
    QSignalSpy downs(button, &PictureButton::MouseDown);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonAt + kOffOutline);
    EXPECT_EQ(beneath->presses, 1);
    EXPECT_EQ(downs.count(), 0);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_EQ(beneath->presses, 1);
    EXPECT_EQ(downs.count(), 1);
}

TEST_F(PictureButtonWidget, PaintsTheImageOfItsState) {
    const PixelImage glyph = IdleGlyph();
    button->setButtonStyle(ButtonStyle::Flat);
    button->setGlyph(Picture(glyph));
    const auto images = Expected(glyph, ButtonStyle::Flat);

    ExpectShows(*button, images.up);
    Enter(button, kCentre);
    ExpectShows(*button, images.hot);
    Press(button, kCentre);
    ExpectShows(*button, images.down);
    Release(button, kCentre);
    ExpectShows(*button, images.hot);
    Leave(button);
    ExpectShows(*button, images.up);
}

TEST_F(PictureButtonWidget, LookSettingsRebuildTheImages) {
    const PixelImage glyph = IdleGlyph();
    button->setGlyph(Picture(glyph));
    button->setGroupIndex(1);
    button->SetLatched(true); // shows the down image

    // The dither settings are read at the next rebuild only.
    button->Dither().SetColor(colors::Lime);
    ExpectShows(*button, Expected(glyph, ButtonStyle::Highlight).down);

    button->setButtonStyle(ButtonStyle::Normal);
    ExpectShows(*button, Expected(glyph, ButtonStyle::Normal, DitherStyle::Fill, colors::Lime).down);
    EXPECT_EQ(Rendered(*button).pixelColor(kCentre), QColor(0, 255, 0));

    auto dither = std::make_shared<DitherSettings>();
    dither->SetStyle(DitherStyle::Dither);
    dither->SetColor(colors::Yellow);
    button->SetDither(dither);
    EXPECT_EQ(&button->Dither(), dither.get());
    ExpectShows(*button, Expected(glyph, ButtonStyle::Normal, DitherStyle::Dither, colors::Yellow).down);

    // Hidden and shown again: rebuilt from the glyph with the settings of now.
    dither->SetStyle(DitherStyle::DitherBlend);
    button->setButtonVisible(false);
    button->setButtonVisible(true);
    ExpectShows(*button, Expected(glyph, ButtonStyle::Normal, DitherStyle::DitherBlend, colors::Yellow).down);

    // Out of range: dropped.
    button->setButtonStyle(static_cast<ButtonStyle>(7));
    EXPECT_EQ(button->buttonStyle(), ButtonStyle::Normal);
}

// The press states, driven by events sent to the button itself. Button A is under test; B is in
// A's group, C in another group, D in A's group under another parent.
struct PressCase {
    const char* name;
    int groupIndex;
    bool allowAllUp;
    bool startLatched; // A latched at the start, else B
    const char* steps; // e enter, l leave, p press at the centre, r release at the centre,
                       // k move off the outline, K release there, o move outside, O release there
    const char* downs; // A's Down after each step
    int clicks;
    bool mateDown; // B's Down at the end
};

std::ostream& operator<<(std::ostream& os, const PressCase& c) {
    return os << c.name;
}

class PictureButtonPress : public PictureButtonWidget, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PictureButtonPress, Steps) {
    const auto& c = GetParam();
    auto* mate = new PictureButton(&window);
    auto* other = new PictureButton(&window);
    QWidget elsewhere;
    auto* cousin = new PictureButton(&elsewhere);
    for (auto* b : {button, mate, other, cousin})
        b->setGlyph(Picture(IdleGlyph()));
    button->setGroupIndex(c.groupIndex);
    button->setAllowAllUp(c.allowAllUp);
    mate->setGroupIndex(c.groupIndex);
    other->setGroupIndex(c.groupIndex + 1);
    cousin->setGroupIndex(c.groupIndex);
    other->SetLatched(true);
    cousin->SetLatched(true);
    (c.startLatched ? button : mate)->SetLatched(true);
    QSignalSpy clicks(button, &PictureButton::clicked);

    std::string downs;
    for (const char* s = c.steps; *s; ++s) {
        switch (*s) {
        case 'e':
            Enter(button, kCentre);
            break;
        case 'l':
            Leave(button);
            break;
        case 'p':
            Press(button, kCentre);
            break;
        case 'r':
            Release(button, kCentre);
            break;
        case 'k':
            Move(button, kOffOutline);
            break;
        case 'K':
            Release(button, kOffOutline);
            break;
        case 'o':
            Move(button, kOutside);
            break;
        case 'O':
            Release(button, kOutside);
            break;
        }
        downs += button->ShowsDown() ? '1' : '0';
    }
    EXPECT_EQ(downs, c.downs) << "steps " << c.steps;
    EXPECT_EQ(clicks.count(), c.clicks);
    if (c.groupIndex != 0) {
        EXPECT_EQ(mate->ShowsDown(), c.mateDown);
        // Other groups and other parents never hear of it.
        EXPECT_TRUE(other->ShowsDown());
        EXPECT_TRUE(cousin->ShowsDown());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureButtonPress,
    ::testing::Values(
        PressCase{"plain press and release", 0, false, false, "epr", "010", 1, false},
        PressCase{"plain: up while the pointer is away, down when back", 0, false, false, "epler", "01010", 1, false},
        PressCase{"plain: off the outline shows up, the release there still clicks", 0, false, false, "epkK", "0100", 1,
                  false},
        PressCase{"plain: released outside the rectangle does not click", 0, false, false, "epoO", "0100", 0, false},
        PressCase{"plain: a release without a press does not click", 0, false, false, "er", "00", 0, false},
        PressCase{"group: released over it latches and releases its group", 1, false, false, "epr", "011", 1, false},
        PressCase{"group: a latched button stays down", 1, false, true, "epr", "111", 1, false},
        PressCase{"group with AllowAllUp: a latched button comes up", 1, true, true, "epr", "110", 1, false},
        PressCase{"group: latched, released off its shape pops up", 1, false, true, "epkK", "1110", 1, false},
        PressCase{"group: released off its shape: up, the group untouched", 1, false, false, "epkK", "0100", 1, true},
        PressCase{"group: leaving keeps a latched button down", 1, false, true, "el", "11", 0, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PictureButtonWidget, DownIsSetOnlyWithAGroup) {
    button->setGlyph(Picture(IdleGlyph()));
    button->SetLatched(true);
    EXPECT_FALSE(button->ShowsDown());

    auto* mate = new PictureButton(&window);
    mate->setGroupIndex(4);
    mate->SetLatched(true);
    button->setGroupIndex(4);
    button->SetLatched(true);
    EXPECT_TRUE(button->ShowsDown());
    EXPECT_FALSE(mate->ShowsDown());
    // Latched: a press changes nothing, leaving keeps it down.
    Enter(button, kCentre);
    Leave(button);
    EXPECT_TRUE(button->ShowsDown());
    button->SetLatched(false);
    EXPECT_FALSE(button->ShowsDown());
}

TEST_F(PictureButtonWidget, DoubleClickSignalsInOrder) {
    button->setGlyph(Picture(IdleGlyph()));
    std::ostringstream log;
    QObject::connect(button, &PictureButton::MouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        log << (button->MouseDownIsDoubleClick() ? "down(double) " : "down ");
    });
    QObject::connect(button, &PictureButton::MouseUp, [&] { log << "up "; });
    QObject::connect(button, &PictureButton::clicked, [&] { log << "click "; });
    QObject::connect(button, &PictureButton::DblClick, [&] { log << "dblclick "; });

    Enter(button, kCentre);
    Press(button, kCentre);
    Release(button, kCentre);
    DoubleClick(button, kCentre);
    EXPECT_TRUE(button->ShowsDown());
    Release(button, kCentre);
    EXPECT_FALSE(button->ShowsDown());
    EXPECT_EQ(log.str(), "down click up dblclick down(double) down click up ");
}

TEST_F(PictureButtonWidget, OtherButtonsSignalButDoNotPressOrClick) {
    button->setGlyph(Picture(IdleGlyph()));
    QSignalSpy downs(button, &PictureButton::MouseDown);
    QSignalSpy ups(button, &PictureButton::MouseUp);
    QSignalSpy clicks(button, &PictureButton::clicked);
    Enter(button, kCentre);
    SendMouse(button, QEvent::MouseButtonPress, kCentre, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(button->ShowsDown());
    SendMouse(button, QEvent::MouseButtonRelease, kCentre, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(downs[0][2].value<QPoint>(), kCentre);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(PictureButtonWidget, DisabledButtonNeverClicksAndLooksTheSame) {
    button->setGlyph(Picture(IdleGlyph()));
    Show();
    const QImage enabledLook = Rendered(*button);
    QSignalSpy downs(button, &PictureButton::MouseDown);
    QSignalSpy clicks(button, &PictureButton::clicked);

    button->setEnabled(false);
    EXPECT_EQ(Rendered(*button), enabledLook);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonAt + kCentre);
    button->click();
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(clicks.count(), 0);

    button->setEnabled(true);
    button->click();
    EXPECT_EQ(clicks.count(), 1);
}

// The main window swaps pictures from its MouseDown and MouseUp handlers: the mask and the size
// change under the press, and the click must still arrive. Events go through Qt's dispatch.
TEST_F(PictureButtonWidget, GlyphSwapsInsideTheMouseHandlersKeepTheClick) {
    button->setGlyph(Picture(IdleGlyph()));
    QObject::connect(button, &PictureButton::MouseDown, [&] { button->setGlyph(Picture(PressedGlyph())); });
    QObject::connect(button, &PictureButton::MouseUp, [&] { button->setGlyph(Picture(IdleGlyph())); });
    QSignalSpy clicks(button, &PictureButton::clicked);
    Show();
    QWindow* handle = window.windowHandle();

    QTest::mousePress(handle, Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_EQ(button->size(), QSize(82, 47));
    EXPECT_TRUE(button->ShowsDown());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->size(), QSize(79, 43));
    EXPECT_FALSE(button->ShowsDown());

    // Released in the part of the pressed rectangle that the idle one lacks: still a click, as the
    // release is inside the rectangle of the moment.
    QTest::mousePress(handle, Qt::LeftButton, {}, kButtonAt + kCentre);
    QTest::mouseMove(handle, kButtonAt + QPoint(80, 45));
    EXPECT_FALSE(button->ShowsDown()); // off the outline
    QTest::mouseRelease(handle, Qt::LeftButton, {}, kButtonAt + QPoint(80, 45));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(button->size(), QSize(79, 43));
}

// Through Qt's dispatch the button holds the implicit grab during the press; Qt sends no leave then,
// so the button follows its outline from the moves.
TEST_F(PictureButtonWidget, DispatchedPressFollowsTheOutline) {
    button->setGlyph(Picture(IdleGlyph()));
    QSignalSpy clicks(button, &PictureButton::clicked);
    QSignalSpy moves(button, &PictureButton::MouseMove);
    Show();
    QWindow* handle = window.windowHandle();

    QTest::mouseMove(handle, kButtonAt + kCentre);
    QTest::mousePress(handle, Qt::LeftButton, {}, kButtonAt + kCentre);
    EXPECT_TRUE(button->ShowsDown());
    QTest::mouseMove(handle, kButtonAt + kOffOutline);
    EXPECT_FALSE(button->ShowsDown());
    QTest::mouseMove(handle, kButtonAt + kCentre);
    EXPECT_TRUE(button->ShowsDown());
    QTest::mouseMove(handle, kButtonAt + kOffOutline);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, kButtonAt + kOffOutline);
    EXPECT_FALSE(button->ShowsDown());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_GE(moves.count(), 3);
}

} // namespace

} // namespace suporte
