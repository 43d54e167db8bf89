// The picture button's mask on a real X server: a real click (xdotool) outside the oval but
// inside the button's rectangle lands on the widget beneath, one on the oval clicks the button.
// Once as Qt's usual window-less child and once as a native child window, whose mask becomes an
// X shape.
#include "controls/PictureButton.h"
#include "controls/PressRecorder.h"
#include "controls/QtPixels.h"
#include "controls/picture_button_glyphs.h"
#include "support/WaitUntil.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace suporte {

namespace {

using namespace std::chrono_literals;

void ClickAt(QPoint global) {
    ASSERT_EQ(QProcess::execute("xdotool",
                                {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"}),
              0);
}

class PictureButtonOnX : public ::testing::TestWithParam<bool> {};

TEST_P(PictureButtonOnX, ClickOutsideTheOvalReachesTheWidgetBeneath) {
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 200, 120);
    auto* beneath = new PressRecorder(&window);
    beneath->setGeometry(window.rect());
    auto* button = new PictureButton(&window);
    if (GetParam())
        button->setAttribute(Qt::WA_NativeWindow);
    button->move(40, 30);
    button->setGlyph(QImageFromPixelImage(picture_button_test::IdleGlyph()));
    QSignalSpy clicks(button, &PictureButton::clicked);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    ClickAt(button->mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(WaitUntil([&] { return beneath->presses == 1; }, 5s));
    EXPECT_EQ(clicks.count(), 0);

    ClickAt(button->mapToGlobal(QPoint(39, 21)));
    EXPECT_TRUE(WaitUntil([&] { return clicks.count() == 1; }, 5s));
    EXPECT_EQ(beneath->presses, 1);
}

INSTANTIATE_TEST_SUITE_P(Child, PictureButtonOnX, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Native" : "WindowLess"; });

} // namespace

} // namespace suporte
