// The outlined label on a real X server: the window system's own pointer tracking switches its
// look, and the screen itself shows the skin between the letters.
#include "controls/OutlinedLabel.h"
#include "controls/QtPixels.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <set>

namespace suporte {

namespace {

using namespace std::chrono_literals;

constexpr PixelColor kSkin = RgbColor(30, 90, 200);

std::set<PixelColor> ScreenColours(const QRect& globalRect) {
    const PixelImage shot = PixelImageFromQImage(
        QGuiApplication::primaryScreen()
            ->grabWindow(0, globalRect.x(), globalRect.y(), globalRect.width(), globalRect.height())
            .toImage());
    return {shot.pixels.begin(), shot.pixels.end()};
}

} // namespace

TEST(OutlinedLabelOnScreen, PointerEntryAndExitSwitchTheOutlineOnTheScreen) {
    QWidget skin;
    skin.setGeometry(100, 100, 150, 60);
    QPalette palette = skin.palette();
    palette.setColor(QPalette::Window, QColorFromPixelColor(kSkin));
    skin.setPalette(palette);
    skin.setAutoFillBackground(true);
    auto* label = new OutlinedLabel(&skin);
    label->setColor(colors::Gray);
    label->setBorderColor(colors::Green);
    label->setBorderWidth(1);
    label->setOnMouseBorderColor(colors::Lime);
    label->setOnMouseTextStyle(TextEffect::Raised);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setAutoSize(false);
    label->setAlignment(TextAlignment::Center);
    label->setGeometry(20, 15, 102, 19);
    label->setCaption(QStringLiteral("Conectar"));
    int entries = 0;
    int exits = 0;
    QObject::connect(label, &OutlinedLabel::MouseEnter, [&] { ++entries; });
    QObject::connect(label, &OutlinedLabel::MouseLeave, [&] { ++exits; });

    QCursor::setPos(10, 10);
    skin.show();
    const QRect onScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
    const std::set<PixelColor> normal{kSkin, colors::Black, colors::Green};
    ASSERT_TRUE(WaitUntil([&] { return ScreenColours(onScreen) == normal; }, 5s));

    QCursor::setPos(onScreen.center());
    ASSERT_TRUE(WaitUntil([&] { return entries == 1; }, 5s));
    const std::set<PixelColor> hover{kSkin, colors::Black, colors::Lime};
    EXPECT_TRUE(WaitUntil([&] { return ScreenColours(onScreen) == hover; }, 5s));

    QCursor::setPos(onScreen.bottomRight() + QPoint(40, 20));
    ASSERT_TRUE(WaitUntil([&] { return exits == 1; }, 5s));
    EXPECT_TRUE(WaitUntil([&] { return ScreenColours(onScreen) == normal; }, 5s));
    EXPECT_EQ(entries, 1);
}

} // namespace suporte
