// The outlined label as a widget on a real parent (offscreen): what reaches the parent's surface,
// the look switching through Qt's own events, redraw requests, sizes and the caption's rendering.
#include "controls/CaptionMask.h"
#include "controls/KeyedCopy.h"
#include "controls/OutlinedLabel.h"
#include "controls/OutlinedTextPixels.h"
#include "controls/QtPixels.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace suporte {

namespace {

// A skin colour that no copy of the caption uses.
constexpr PixelColor kSkin = RgbColor(30, 90, 200);

std::set<PixelColor> Colours(const PixelImage& image) {
    return {image.pixels.begin(), image.pixels.end()};
}

int Count(const PixelImage& image, PixelColor c) {
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), c));
}

// The settings the main window gives its three labels; the connect label's fixed, centred box.
void LikeTheConnectLabel(OutlinedLabel& label) {
    label.setColor(colors::Gray);
    label.setTransparent(true);
    label.setBorderColor(colors::Green);
    label.setBorderWidth(1);
    label.setOnMouseBorderColor(colors::Lime);
    label.setOnMouseTextStyle(TextEffect::Raised);
    label.setShadowColor(colors::Green);
    label.setOnMouseShadowColor(colors::ButtonShadow);
    label.setPaintOnClick(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    label.setFont(font);
    label.setFontColor(colors::WindowText);
    label.setAutoSize(false);
    label.setAlignment(TextAlignment::Center);
    label.setGeometry(20, 15, 102, 19);
    label.setCaption(QStringLiteral("Conectar"));
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class LabelOnSkin : public testing::Test {
protected:
    void SetUp() override {
        skin_.resize(150, 50);
        QPalette palette = skin_.palette();
        palette.setColor(QPalette::Window, QColorFromPixelColor(kSkin));
        skin_.setPalette(palette);
        skin_.setAutoFillBackground(true);
        label_ = new OutlinedLabel(&skin_);
        LikeTheConnectLabel(*label_);
        skin_.show();
        Settle();
        label_->installEventFilter(&counter_);
    }

    static void Settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The label's rectangle as a fresh paint of the parent draws it.
    PixelImage Rendered() { return PixelImageFromQImage(skin_.grab(label_->geometry()).toImage()); }
    // The label's rectangle as the window's surface holds it now, without repainting anything.
    PixelImage OnSurface() {
        const QRect r = label_->geometry();
        return PixelImageFromQImage(
            skin_.screen()->grabWindow(skin_.winId(), r.x(), r.y(), r.width(), r.height()).toImage());
    }

    // The label's own picture, keyed with the label's routine over what lies under it.
    PixelImage Expected(const PixelImage& under, const QString& caption, const OutlineLook& look,
                        bool enabled = true) const {
        const auto mask =
            RenderCaptionMask(caption, label_->font(), label_->size(),
                              CaptionTextFlags(label_->alignment(), label_->wordWrap(), label_->showAccelChar()),
                              label_->logicalDpiX(), label_->logicalDpiY());
        const PixelImage picture =
            PaintOutlinedText(mask, label_->color(), PaintCopies(look, enabled, label_->fontColor()));
        PixelImage screen = under;
        DrawBitmapKeyed(screen, 0, 0, picture, label_->color());
        return screen;
    }
    PixelImage Bare() const { return PixelImage(label_->width(), label_->height(), kSkin); }

    void Enter() {
        const QPointF at(5, 5);
        QEnterEvent enter(at, label_->mapTo(&skin_, at), label_->mapToGlobal(at));
        QApplication::sendEvent(label_, &enter);
    }
    void Leave() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label_, &leave);
    }
    void Button(QEvent::Type type, QPoint at = {50, 9}) {
        QMouseEvent event(type, at, label_->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label_, &event);
    }

    QWidget skin_;
    OutlinedLabel* label_ = nullptr;
    PaintCounter counter_;
};

} // namespace

TEST(OutlinedLabelInitially, HoldsTheInitialValues) {
    QWidget parent;
    OutlinedLabel label(&parent);
    EXPECT_EQ(label.caption(), QString());
    EXPECT_EQ(label.size(), QSize(180, 30));
    EXPECT_EQ(label.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label.font().pointSize(), 20);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label.transparent());
    EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_TRUE(label.autoSize());
    EXPECT_TRUE(label.showAccelChar());
    EXPECT_EQ(label.alignment(), TextAlignment::Left);
    EXPECT_FALSE(label.wordWrap());
    EXPECT_EQ(label.textLayout(), TextLayout::Top);
    EXPECT_EQ(label.color(), colors::ButtonFace);
    EXPECT_EQ(label.fontColor(), colors::WindowText);
    EXPECT_EQ(label.borderColor(), colors::Yellow);
    EXPECT_EQ(label.borderWidth(), 0);
    EXPECT_EQ(label.onMouseBorderWidth(), 1);
    EXPECT_EQ(label.shadowColor(), colors::ButtonShadow);
}

TEST_F(LabelOnSkin, SkinShowsBetweenTheLettersAndNothingElseButFaceAndOutline) {
    const PixelImage area = Rendered();
    // No anti-aliased fringe and no grey background: three colours exactly.
    EXPECT_EQ(Colours(area), (std::set<PixelColor>{kSkin, colors::Black, colors::Green}));
    EXPECT_GT(Count(area, colors::Black), 50);
    EXPECT_GT(Count(area, colors::Green), Count(area, colors::Black));
    EXPECT_EQ(area, Expected(Bare(), QStringLiteral("Conectar"), label_->Looks().Current()));
}

TEST_F(LabelOnSkin, OpaqueLabelCoversTheSkin) {
    label_->setTransparent(false);
    Settle();
    const PixelImage area = Rendered();
    EXPECT_EQ(Colours(area), (std::set<PixelColor>{ResolveColor(colors::Gray), colors::Black, colors::Green}));
    // The same picture as the transparent label's, with grey where the skin showed.
    PixelImage grey(area.width, area.height, ResolveColor(colors::Gray));
    EXPECT_EQ(area, Expected(grey, QStringLiteral("Conectar"), label_->Looks().Current()));
}

TEST_F(LabelOnSkin, GreyTextOnAGreyLabelIsLeftOutToo) {
    label_->setEnabled(false);
    Settle();
    // The disabled face is colors::GrayText, the same RGB value as the label's colors::Gray: all of it is keyed out.
    EXPECT_EQ(Colours(Rendered()), std::set<PixelColor>{kSkin});
    label_->setColor(colors::Yellow);
    Settle();
    EXPECT_EQ(Colours(Rendered()), (std::set<PixelColor>{kSkin, ResolveColor(colors::GrayText)}));
}

TEST_F(LabelOnSkin, HoverLookDiffersFromTheNormalOneOnlyByTheOutlineColour) {
    const PixelImage normal = Rendered();
    Enter();
    // A transparent label only asks for the redraw; the parent's background comes first, later.
    EXPECT_EQ(OnSurface(), normal);
    Settle();
    PixelImage expected = normal;
    std::replace(expected.pixels.begin(), expected.pixels.end(), colors::Green, colors::Lime);
    EXPECT_EQ(Rendered(), expected);
    Leave();
    Settle();
    EXPECT_EQ(Rendered(), normal);
}

TEST_F(LabelOnSkin, EnterAndLeaveSignalsComeAfterTheSwitch) {
    std::vector<std::pair<OutlinedLabel*, PixelColor>> seen;
    auto record = [&](OutlinedLabel* sender) {
        seen.push_back({sender, label_->borderColor()});
    };
    QObject::connect(label_, &OutlinedLabel::MouseEnter, record);
    QObject::connect(label_, &OutlinedLabel::MouseLeave, record);
    Enter();
    Leave();
    EXPECT_EQ(seen,
              (std::vector<std::pair<OutlinedLabel*, PixelColor>>{{label_, colors::Lime}, {label_, colors::Green}}));
}

// The connection controller's writes, made from the label's own click while the pointer is over it.
TEST_F(LabelOnSkin, ConnectClickedOnTheLabelShowsMaroonUntilTheExitThenGreenAndRed) {
    QObject::connect(label_, &OutlinedLabel::clicked, [this] {
        label_->setCaption(QStringLiteral("Desconectar"));
        label_->setBorderColor(colors::Maroon);
        label_->setOnMouseBorderColor(colors::Red);
        label_->RepaintNow();
    });
    const QString connected = QStringLiteral("Desconectar");
    OutlineLook hover = label_->Looks().OnMouse();
    OutlineLook normal = label_->Looks().Current();
    Enter();
    Button(QEvent::MouseButtonPress);
    Button(QEvent::MouseButtonRelease);
    // Already on the surface when the handler returns, the old caption wiped out.
    hover.borderColor = colors::Maroon;
    EXPECT_EQ(OnSurface(), Expected(Bare(), connected, hover));

    struct Step {
        std::function<void()> event;
        PixelColor outline;
    };
    hover.borderColor = colors::Red;
    for (const Step& step : {Step{[this] { Leave(); }, colors::Green}, Step{[this] { Enter(); }, colors::Red},
                             Step{[this] { Leave(); }, colors::Green}, Step{[this] { Enter(); }, colors::Red}}) {
        step.event();
        Settle();
        EXPECT_EQ(label_->borderColor(), step.outline);
        EXPECT_EQ(Rendered(), Expected(Bare(), connected, step.outline == colors::Red ? hover : normal));
    }
}

TEST_F(LabelOnSkin, ConnectFromElsewhereShowsMaroonAwayAndRedOver) {
    label_->setCaption(QStringLiteral("Desconectar"));
    label_->setBorderColor(colors::Maroon);
    label_->setOnMouseBorderColor(colors::Red);
    label_->RepaintNow();
    EXPECT_GT(Count(OnSurface(), colors::Maroon), 0);
    Enter();
    Settle();
    EXPECT_GT(Count(Rendered(), colors::Red), 0);
    Leave();
    Settle();
    const PixelImage away = Rendered();
    EXPECT_GT(Count(away, colors::Maroon), 0);
    EXPECT_EQ(Count(away, colors::Red), 0);
}

TEST_F(LabelOnSkin, NewCaptionIsPaintedOverTheOldUntilTheFullRedraw) {
    const PixelImage before = OnSurface();
    const QSize size = label_->size();
    label_->setAutoSize(true);
    label_->setGeometry(QRect(label_->pos(), size));
    Settle();
    const PixelImage old = OnSurface();
    ASSERT_EQ(old, before);

    ASSERT_NE(Expected(old, QStringLiteral("Fechar"), label_->Looks().Current()),
              Expected(Bare(), QStringLiteral("Fechar"), label_->Looks().Current()));
    label_->setCaption(QStringLiteral("Fechar"));
    // At once, over what the surface held: the old caption shows between the new letters.
    EXPECT_EQ(OnSurface(), Expected(old, QStringLiteral("Fechar"), label_->Looks().Current()));
    EXPECT_EQ(label_->size(), size) << "a caption change never resizes";
    label_->RepaintNow();
    EXPECT_EQ(OnSurface(), Expected(Bare(), QStringLiteral("Fechar"), label_->Looks().Current()));
}

TEST_F(LabelOnSkin, WritingTheHeldValueAsksForNoRedraw) {
    struct Write {
        const char* property;
        std::function<void(OutlinedLabel&)> held;
        std::function<void(OutlinedLabel&)> other;
    };
    const Write writes[] = {
        {"BorderColor", [](auto& l) { l.setBorderColor(colors::Green); },
         [](auto& l) {
             l.setBorderColor(colors::Red);
         }},
        {"BorderWidth", [](auto& l) { l.setBorderWidth(1); },
         [](auto& l) {
             l.setBorderWidth(200);
         }},
        {"OnMouseBorderColor", [](auto& l) { l.setOnMouseBorderColor(colors::Lime); },
         [](auto& l) {
             l.setOnMouseBorderColor(colors::Red);
         }},
        {"OnMouseTextStyle", [](auto& l) { l.setOnMouseTextStyle(TextEffect::Raised); },
         [](auto& l) {
             l.setOnMouseTextStyle(TextEffect::Shadow);
         }},
        {"ShadowWidth", [](auto& l) { l.setShadowWidth(1); },
         [](auto& l) {
             l.setShadowWidth(3);
         }},
        {"Color", [](auto& l) { l.setColor(colors::Gray); },
         [](auto& l) {
             l.setColor(colors::Yellow);
         }},
        {"Caption", [](auto& l) { l.setCaption(QStringLiteral("Conectar")); },
         [](auto& l) {
             l.setCaption(QStringLiteral("Ocultar"));
         }},
        {"Layout", [](auto& l) { l.setTextLayout(TextLayout::Top); },
         [](auto& l) {
             l.setTextLayout(TextLayout::Bottom);
         }},
    };
    for (const auto& w : writes) {
        counter_.paints = 0;
        w.held(*label_);
        Settle();
        EXPECT_EQ(counter_.paints, 0) << w.property << " held value";
        w.other(*label_);
        Settle();
        EXPECT_GE(counter_.paints, 1) << w.property << " new value";
    }
    // Dropped widths are not stored and ask for nothing.
    counter_.paints = 0;
    label_->setOnMouseBorderWidth(10);
    label_->setShadowWidth(10);
    Settle();
    EXPECT_EQ(counter_.paints, 0);
    EXPECT_EQ(label_->onMouseBorderWidth(), 1);
    EXPECT_EQ(label_->shadowWidth(), 3);
}

TEST_F(LabelOnSkin, DisabledLabelSwitchesSetsWithoutRedrawing) {
    label_->setEnabled(false);
    label_->setColor(colors::Yellow);
    Settle();
    const PixelImage disabled = Rendered();
    EXPECT_EQ(Colours(disabled), (std::set<PixelColor>{kSkin, ResolveColor(colors::GrayText)}));
    counter_.paints = 0;
    Enter();
    Settle();
    EXPECT_EQ(counter_.paints, 0);
    EXPECT_EQ(label_->borderColor(), colors::Lime);
    Leave();
    Settle();
    EXPECT_EQ(counter_.paints, 0);
    EXPECT_EQ(label_->borderColor(), colors::Green);
}

TEST_F(LabelOnSkin, LayoutDoesNotMoveTheText) {
    const PixelImage top = Rendered();
    for (const TextLayout layout : {TextLayout::Center, TextLayout::Bottom}) {
        label_->setTextLayout(layout);
        Settle();
        EXPECT_EQ(Rendered(), top) << int(layout);
    }
}

TEST_F(LabelOnSkin, PressFeedbackShowsTheNormalLookWhileHeldAndClicksAfterTheSwitch) {
    label_->setPaintOnClick(true);
    std::vector<PixelColor> atClick;
    QObject::connect(label_, &OutlinedLabel::clicked, [&] { atClick.push_back(label_->borderColor()); });
    std::vector<PixelColor> atButton;
    auto button = [&](OutlinedLabel* sender, Qt::MouseButton which, Qt::KeyboardModifiers, int, int) {
        EXPECT_EQ(sender, label_);
        EXPECT_EQ(which, Qt::LeftButton);
        atButton.push_back(label_->borderColor());
    };
    QObject::connect(label_, &OutlinedLabel::MouseDown, button);
    QObject::connect(label_, &OutlinedLabel::MouseUp, button);
    Enter();
    Button(QEvent::MouseButtonPress);
    Settle();
    EXPECT_GT(Count(Rendered(), colors::Green), 0);
    Button(QEvent::MouseButtonRelease);
    EXPECT_EQ(atClick, std::vector<PixelColor>{colors::Lime});
    EXPECT_EQ(atButton, (std::vector<PixelColor>{colors::Green, colors::Lime}))
        << "the user's handlers run after the switch";
    // Released outside the label: the look switches all the same, but there is no click.
    Button(QEvent::MouseButtonPress);
    Button(QEvent::MouseButtonRelease, {200, 9});
    EXPECT_EQ(atClick.size(), 1u);
    EXPECT_EQ(label_->borderColor(), colors::Lime);
}

TEST_F(LabelOnSkin, DoubleClickIsOneClickAndSeparateClicksAreTwo) {
    int clicks = 0;
    int presses = 0;
    QObject::connect(label_, &OutlinedLabel::clicked, [&] { ++clicks; });
    QObject::connect(label_, &OutlinedLabel::MouseDown, [&] { ++presses; });
    // Through the window, so that Qt itself makes the second press a double click.
    QWindow* window = skin_.windowHandle();
    const QPoint at = label_->geometry().center();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 2) << "both presses are reported";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicks, 3);
}

TEST_F(LabelOnSkin, OpaqueLabelSwitchesLookAtOnce) {
    label_->setTransparent(false);
    Settle();
    Enter();
    // No event processing in between: the look switch painted the surface itself.
    EXPECT_GT(Count(OnSurface(), colors::Lime), 0);
    EXPECT_EQ(Count(OnSurface(), colors::Green), 0);
}

TEST_F(LabelOnSkin, AutoSizeMeasuresThePlainCaptionButNeverOnACaptionChange) {
    const QFontMetrics metrics(label_->font());
    // The extent of a text: its advance (rounded up) by one line, nothing for effect or outline.
    auto fits = [&](const QString& text) {
        const int advance = metrics.horizontalAdvance(text);
        return label_->width() >= advance && label_->width() <= advance + 1 && label_->height() >= metrics.height() &&
               label_->height() <= metrics.height() + 1;
    };
    label_->setAlignment(TextAlignment::Left);
    label_->setCaption(QStringLiteral("&Fechar"));
    EXPECT_EQ(label_->size(), QSize(102, 19)) << "caption changes never resize";
    label_->setAutoSize(true);
    EXPECT_TRUE(fits(QStringLiteral("Fechar"))) << "the accelerator mark is not measured";
    const QSize fechar = label_->size();
    label_->setCaption(QStringLiteral("Ocultar agora"));
    EXPECT_EQ(label_->size(), fechar);
    label_->Loaded();
    EXPECT_TRUE(fits(QStringLiteral("Ocultar agora")));
    // A right-aligned label keeps its right edge when a font change re-measures it.
    label_->setAlignment(TextAlignment::Right);
    const int right = label_->geometry().right();
    const int width = label_->width();
    QFont bigger = label_->font();
    bigger.setPixelSize(24);
    label_->setFont(bigger);
    EXPECT_GT(label_->width(), width);
    EXPECT_EQ(label_->geometry().right(), right);
}

TEST_F(LabelOnSkin, WordWrapBreaksBetweenWordsAndAutoSizeTakesEveryLine) {
    const QFontMetrics metrics(label_->font());
    label_->setAlignment(TextAlignment::Left);
    label_->setCaption(QStringLiteral("Ocultar Fechar"));
    label_->setWordWrap(true);
    // A wrapping label is measured within its width.
    label_->resize(metrics.horizontalAdvance(QStringLiteral("Ocultar Fec")), 19);
    label_->setAutoSize(true);
    EXPECT_GE(label_->height(), 2 * metrics.height());
    EXPECT_LE(label_->width(), metrics.horizontalAdvance(QStringLiteral("Ocultar")) + 1);
    Settle();
    // Both lines drawn, the second one below the first.
    const PixelImage area = Rendered();
    auto inkOnRows = [&](int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < area.width; ++x)
                ink += area.At(x, y) == colors::Black;
        return ink;
    };
    EXPECT_GT(inkOnRows(0, metrics.height()), 20);
    EXPECT_GT(inkOnRows(metrics.height(), area.height), 20);
}

TEST(CaptionMask, AcceleratorMarksUnderlineAndDoubleMarksAreLiteral) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    const QSize size(120, 22);
    auto render = [&](const char* text, bool accel) {
        return RenderCaptionMask(QString::fromUtf8(text), font, size,
                                 CaptionTextFlags(TextAlignment::Left, false, accel), 96, 96);
    };
    const auto plain = render("Fechar", true);
    const auto marked = render("&Fechar", true);
    int extra = 0;
    for (size_t i = 0; i < plain.bits.size(); ++i) {
        EXPECT_TRUE(!plain.bits[i] || marked.bits[i]) << "pixel " << i << " of the plain caption lost";
        extra += marked.bits[i] && !plain.bits[i];
    }
    EXPECT_GT(extra, 3) << "no underline";
    EXPECT_EQ(render("A&&B", true), render("A&B", false));
    EXPECT_NE(render("&Fechar", false), marked) << "without accelerator marks the & is drawn";
}

TEST(CaptionMask, CentredTextHasEvenMargins) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    for (const char* caption : {"Conectar", "Desconectar"}) {
        const auto mask = RenderCaptionMask(QString::fromUtf8(caption), font, {102, 19},
                                            CaptionTextFlags(TextAlignment::Center, false, true), 96, 96);
        int left = mask.width, right = -1;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.At(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << caption;
        EXPECT_LE(std::abs(left - (mask.width - 1 - right)), 2) << caption;
    }
}

} // namespace suporte
