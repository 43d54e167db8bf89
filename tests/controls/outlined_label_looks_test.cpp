// The outlined label's look sets: property writes, pointer entry and exit, press feedback, and
// what a layout description keeps of them.
#include "controls/OutlinedLabelLooks.h"
#include "controls/OutlinedLabelStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace suporte {

void PrintTo(const OutlineLook& l, std::ostream* os) {
    *os << "{style " << int(l.textStyle) << ", border " << int(l.borderWidth) << " #" << std::hex << l.borderColor
        << ", shadow " << std::dec << int(l.shadowWidth) << " #" << std::hex << l.shadowColor << std::dec << "}";
}
void PrintTo(const LayoutEntry& e, std::ostream* os) {
    *os << e.property << "=" << std::hex << e.value << std::dec;
}

namespace {

// The three labels of the main window.
OutlinedLabelLooks MainWindowLabel() {
    OutlinedLabelLooks looks;
    looks.SetBorderColor(colors::Green);
    looks.SetBorderWidth(1);
    looks.SetOnMouseBorderColor(colors::Lime);
    looks.SetOnMouseTextStyle(TextEffect::Raised);
    looks.SetShadowColor(colors::Green);
    looks.SetOnMouseShadowColor(colors::ButtonShadow);
    return looks;
}

const OutlineLook kNormal{TextEffect::None, 1, colors::Green, 1, colors::Green};
const OutlineLook kHover{TextEffect::Raised, 1, colors::Lime, 1, colors::ButtonShadow};

} // namespace

TEST(OutlinedLabelLooks, InitialValues) {
    const OutlinedLabelLooks looks;
    EXPECT_EQ(looks.Current(), (OutlineLook{TextEffect::None, 0, colors::Yellow, 1, colors::ButtonShadow}));
    EXPECT_EQ(looks.OnMouse(), (OutlineLook{TextEffect::None, 1, colors::Yellow, 1, colors::ButtonShadow}));
    EXPECT_EQ(looks.Saved(), (OutlineLook{TextEffect::None, 0, colors::Black, 0, colors::Black}));
    EXPECT_FALSE(looks.PaintOnClick());
}

struct WriteCase {
    const char* property;
    std::function<bool(OutlinedLabelLooks&, std::uint32_t)> write;
    std::function<std::uint32_t(const OutlinedLabelLooks&)> read;
    std::uint32_t newValue;
    enum { Other, Width, LimitedWidth } kind;
};

std::ostream& operator<<(std::ostream& os, const WriteCase& c) {
    return os << c.property;
}

class LookWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(LookWriteTest, HeldValueChangesNothingOtherValueIsStoredAndRedrawn) {
    const auto& c = GetParam();
    OutlinedLabelLooks looks;
    const std::uint32_t initial = c.read(looks);
    EXPECT_FALSE(c.write(looks, initial)) << "writing the held value asked for a redraw";
    EXPECT_TRUE(c.write(looks, c.newValue));
    EXPECT_EQ(c.read(looks), c.newValue);
    EXPECT_FALSE(c.write(looks, c.newValue));
}

// One row per property: its name, its setter and where it is read back.
#define LOOK_PROPERTY(name, set, field, newValue, kind)                                                                \
    WriteCase {                                                                                                        \
#name, [](OutlinedLabelLooks & l, std::uint32_t v) {                                                           \
            return l.Set##name(static_cast<decltype(OutlineLook::field)>(v));                                          \
        }, [](const OutlinedLabelLooks& l) -> std::uint32_t {                                                          \
            return static_cast<std::uint32_t>(l.set().field);                                                          \
        }, static_cast < std::uint32_t>(newValue), WriteCase::kind                                                     \
    }

const std::vector<WriteCase> kLookProperties = {
    LOOK_PROPERTY(TextStyle, Current, textStyle, TextEffect::Raised, Other),
    LOOK_PROPERTY(BorderWidth, Current, borderWidth, 3, Width),
    LOOK_PROPERTY(BorderColor, Current, borderColor, colors::Green, Other),
    LOOK_PROPERTY(ShadowWidth, Current, shadowWidth, 0, LimitedWidth),
    LOOK_PROPERTY(ShadowColor, Current, shadowColor, colors::Green, Other),
    LOOK_PROPERTY(OnMouseTextStyle, OnMouse, textStyle, TextEffect::Shadow, Other),
    LOOK_PROPERTY(OnMouseBorderWidth, OnMouse, borderWidth, 9, LimitedWidth),
    LOOK_PROPERTY(OnMouseBorderColor, OnMouse, borderColor, colors::Lime, Other),
    LOOK_PROPERTY(OnMouseShadowWidth, OnMouse, shadowWidth, 2, LimitedWidth),
    LOOK_PROPERTY(OnMouseShadowColor, OnMouse, shadowColor, colors::ButtonFace, Other)};

INSTANTIATE_TEST_SUITE_P(Properties, LookWriteTest, testing::ValuesIn(kLookProperties),
                         [](const auto& info) { return std::string(info.param.property); });

TEST(OutlinedLabelLooks, WidthsOfTenOrMoreAreDroppedExceptTheCurrentOutlineWidth) {
    for (const auto& c : kLookProperties) {
        if (c.kind == WriteCase::Other)
            continue;
        for (const std::uint32_t tooWide : {10u, 200u}) {
            OutlinedLabelLooks looks;
            c.write(looks, 9);
            const bool limited = c.kind == WriteCase::LimitedWidth;
            EXPECT_EQ(c.write(looks, tooWide), !limited) << c.property << " " << tooWide;
            EXPECT_EQ(c.read(looks), limited ? 9u : tooWide) << c.property << " " << tooWide;
        }
    }
}

// Pointer and button notifications, and the writes the connection controller makes, in the order
// they arrive; after each one the current set must be the expected one.
enum class Event { Enter, Leave, Press, Release, ConnectedLook };

struct Step {
    Event event;
    OutlineLook shown;
};

struct SequenceCase {
    const char* name;
    bool paintOnClick;
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& os, const SequenceCase& c) {
    return os << c.name;
}

class LookSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(LookSequenceTest, ShowsTheExpectedSetAfterEachEvent) {
    const auto& c = GetParam();
    OutlinedLabelLooks looks = MainWindowLabel();
    looks.SetPaintOnClick(c.paintOnClick);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        switch (c.steps[i].event) {
        case Event::Enter:
            looks.ApplyOnMouseLook();
            break;
        case Event::Leave:
            looks.RestoreNormalLook();
            break;
        case Event::Press:
            if (looks.PaintOnClick())
                looks.ShowSavedLook();
            break;
        case Event::Release:
            if (looks.PaintOnClick())
                looks.ShowOnMouseLook();
            break;
        case Event::ConnectedLook:
            looks.SetBorderColor(colors::Maroon);
            looks.SetOnMouseBorderColor(colors::Red);
            break;
        }
        EXPECT_EQ(looks.Current(), c.steps[i].shown) << "after step " << i;
    }
}

namespace {
OutlineLook With(OutlineLook look, PixelColor border) {
    look.borderColor = border;
    return look;
}
const OutlineLook kZero{};
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Hover, LookSequenceTest,
    testing::Values(
        SequenceCase{"EntryAndExit", false, {{Event::Enter, kHover}, {Event::Leave, kNormal}}},
        // The connect label clicked while the pointer is over it: the write lasts until the exit,
        // which brings back the colour saved at entry.
        SequenceCase{"ConnectClickedOnTheLabel",
                     false,
                     {{Event::Enter, kHover},
                      {Event::ConnectedLook, With(kHover, colors::Maroon)},
                      {Event::Leave, kNormal},
                      {Event::Enter, With(kHover, colors::Red)},
                      {Event::Leave, kNormal},
                      {Event::Enter, With(kHover, colors::Red)},
                      {Event::Leave, kNormal}}},
        SequenceCase{"ConnectFromElsewhere",
                     false,
                     {{Event::ConnectedLook, With(kNormal, colors::Maroon)},
                      {Event::Enter, With(kHover, colors::Red)},
                      {Event::Leave, With(kNormal, colors::Maroon)}}},
        SequenceCase{"SecondEntryWithoutExitKeepsTheHoverLook",
                     false,
                     {{Event::Enter, kHover}, {Event::Enter, kHover}, {Event::Leave, kHover}}},
        SequenceCase{"ButtonsChangeNothingWithoutPaintOnClick",
                     false,
                     {{Event::Enter, kHover}, {Event::Press, kHover}, {Event::Release, kHover}}},
        SequenceCase{
            "PressShowsNormalReleaseShowsHover",
            true,
            {{Event::Enter, kHover}, {Event::Press, kNormal}, {Event::Release, kHover}, {Event::Leave, kNormal}}},
        // Exit with the button held, release outside: the hover look stays with the pointer away,
        // and the next entry saves it as the normal look.
        SequenceCase{"ReleaseOutsideLeavesTheHoverLook",
                     true,
                     {{Event::Enter, kHover},
                      {Event::Press, kNormal},
                      {Event::Leave, kNormal},
                      {Event::Release, kHover},
                      {Event::Enter, kHover},
                      {Event::Leave, kHover}}},
        SequenceCase{"PressBeforeAnyEntryShowsTheZeroSet", true, {{Event::Press, kZero}, {Event::Release, kHover}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutStorage, StorageDefaults) {
    struct Case {
        const char* property;
        std::optional<std::uint32_t> storageDefault;
    };
    for (const Case c :
         {Case{"PaintOnClick", std::nullopt}, Case{"TextStyle", static_cast<std::uint32_t>(TextEffect::None)},
          Case{"BorderColor", colors::Yellow}, Case{"BorderWidth", 0}, Case{"OnMouseBorderWidth", 1},
          Case{"ShadowWidth", 1}, Case{"ShadowColor", colors::ButtonFace},
          Case{"OnMouseShadowColor", colors::ButtonFace}, Case{"Transparent", 0}, Case{"Caption", std::nullopt}})
        EXPECT_EQ(StorageDefault(c.property), c.storageDefault) << c.property;
}

TEST(LayoutStorage, WriterLeavesOutValuesEqualToTheirStorageDefault) {
    // A new label: its shadow colours and Transparent differ from their storage defaults.
    EXPECT_EQ(LayoutEntriesToWrite({}), (std::vector<LayoutEntry>{{"PaintOnClick", 0},
                                                                  {"ShadowColor", colors::ButtonShadow},
                                                                  {"OnMouseShadowColor", colors::ButtonShadow},
                                                                  {"Transparent", 1}}));
    EXPECT_EQ(LayoutEntriesToWrite({MainWindowLabel(), true}),
              (std::vector<LayoutEntry>{{"PaintOnClick", 0},
                                        {"OnMouseTextStyle", static_cast<std::uint32_t>(TextEffect::Raised)},
                                        {"BorderColor", colors::Green},
                                        {"OnMouseBorderColor", colors::Lime},
                                        {"BorderWidth", 1},
                                        {"ShadowColor", colors::Green},
                                        {"OnMouseShadowColor", colors::ButtonShadow},
                                        {"Transparent", 1}}));
}

TEST(LayoutStorage, ReadBackKeepsWhatWasWrittenAndTurnsLeftOutDefaultsIntoInitialValues) {
    OutlinedLabelStoredValues written{MainWindowLabel(), false};
    written.looks.SetShadowColor(colors::ButtonFace);
    written.looks.SetOnMouseShadowColor(colors::ButtonFace);
    written.looks.SetPaintOnClick(true);
    written.looks.SetShadowWidth(4);
    const OutlinedLabelStoredValues read = ReadLayoutEntries(LayoutEntriesToWrite(written));
    EXPECT_EQ(read.looks.Current(), (OutlineLook{TextEffect::None, 1, colors::Green, 4, colors::ButtonShadow}));
    EXPECT_EQ(read.looks.OnMouse(), (OutlineLook{TextEffect::Raised, 1, colors::Lime, 1, colors::ButtonShadow}));
    EXPECT_TRUE(read.looks.PaintOnClick());
    EXPECT_TRUE(read.transparent) << "a stored False is left out and reads back as True";
}

TEST(LayoutStorage, ReaderGoesThroughTheSetters) {
    const std::vector<LayoutEntry> entries{{"OnMouseBorderWidth", 12}, {"BorderWidth", 200}, {"Unknown", 5}};
    const OutlinedLabelStoredValues read = ReadLayoutEntries(entries);
    EXPECT_EQ(read.looks.OnMouse().borderWidth, 1);
    EXPECT_EQ(read.looks.Current().borderWidth, 200);
}

} // namespace suporte
