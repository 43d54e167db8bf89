#pragma once

#include "controls/LabelAlignment.h"
#include "controls/PictureButtonTypes.h"
#include "controls/PixelColor.h"
#include "controls/TextEffect.h"

#include <span>
#include <string_view>

namespace suporte {

// The one window of the program, described once: its own properties, every component in
// creation order with its values, the menu, the image list, the timers and the event bindings.
// The window is built from these tables and nothing else places or styles a component.

enum class ComponentKind {
    ShapedWindow,  // the skin that gives the window its outline
    Image,         // a picture; hidden ones only hold the button pictures
    OutlinedLabel, // the clickable captions under the buttons
    Label,         // plain text
    PictureButton,
    Edit,
    Memo,
    WebBrowser,
    PopupMenu,
    ImageList,
    Timer,
    HttpClient, // the Internet probe's link
};

struct FontEntry {
    std::string_view family; // empty: the window's font
    int pixelHeight = 0;     // character height in pixels at 96 dots per inch
    bool bold = false;
    PixelColor color = colors::WindowText;
};

struct ComponentEntry {
    std::string_view name;
    ComponentKind kind;
    bool placed = false; // has a position and size of its own
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    std::string_view caption; // UTF-8
    std::string_view picture; // the resource it shows or holds
    FontEntry font;
    bool autoSize = false; // takes the size of its text or picture
    bool transparent = false;
    bool wordWrap = false;
    TextAlignment alignment = TextAlignment::Left;
    int tabOrder = -1; // -1: not in the tab order
    bool tabStop = false;
};

struct WindowEntry {
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    bool borderless;
    bool screenCentre;
    PixelColor color;
    FontEntry font;
    bool keyPreview;
};

// The three outlined captions look alike.
struct OutlinedLabelEntry {
    PixelColor color = colors::Gray;
    bool transparent = true;
    PixelColor borderColor = colors::Green;
    int borderWidth = 1;
    PixelColor onMouseBorderColor = colors::Lime;
    TextEffect textStyle = TextEffect::None;
    TextEffect onMouseTextStyle = TextEffect::Raised;
    PixelColor shadowColor = colors::Green;
    PixelColor onMouseShadowColor = colors::ButtonShadow;
    int onMouseBorderWidth = 1;
    int shadowWidth = 1;
    int onMouseShadowWidth = 1;
    bool paintOnClick = false;
};

// So do the three picture buttons.
struct PictureButtonEntry {
    ButtonStyle style = ButtonStyle::Highlight;
    DitherStyle ditherStyle = DitherStyle::Fill;
    PixelColor ditherColor = colors::NoColor;
    bool allowAllUp = false;
    int groupIndex = 0;
    bool tabStop = false;
};

struct SkinEntry {
    bool autoSize = true;
    bool transparent = true;
    bool active = true;
    PixelColor captionColor = colors::Black;
    bool alwaysMove = true;
};

struct MenuItemEntry {
    std::string_view name;
    std::string_view caption; // "-" is a separator line
    int imageIndex = -1;
    std::string_view onClick;
};

struct TimerEntry {
    std::string_view name;
    int intervalMs;
    bool enabled;
};

struct BindingEntry {
    std::string_view component;
    std::string_view event;
    std::string_view handler;
};

namespace layout {
extern const WindowEntry kWindow;
std::span<const ComponentEntry> Components();
extern const OutlinedLabelEntry kOutlinedLabels;
extern const PictureButtonEntry kPictureButtons;
extern const SkinEntry kSkin;
std::span<const MenuItemEntry> MenuItems();
std::span<const std::string_view> MenuImages();
std::span<const TimerEntry> Timers();
std::span<const BindingEntry> Bindings();
const ComponentEntry& Component(std::string_view name);

// Pictures of the buttons, copied onto them at run time.
inline constexpr std::string_view kButtonUpGreen = "ImageUpGreen";
inline constexpr std::string_view kButtonDownGreen = "ImageDownGreen";
inline constexpr std::string_view kButtonDownRed = "ImageDownRed";
} // namespace layout

} // namespace suporte
