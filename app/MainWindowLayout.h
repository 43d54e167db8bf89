#pragma once

#include "controls/LabelAlignment.h"
#include "controls/PictureButtonTypes.h"
#include "controls/PixelColor.h"
#include "controls/TextEffect.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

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
    bool stretch = false;  // a picture scaled to the component's box
    bool transparent = false;
    bool wordWrap = false;
    TextAlignment alignment = TextAlignment::Left;
    int tabOrder = -1; // -1: not in the tab order
    bool tabStop = false;
};

struct WindowEntry {
    std::string_view name; // the window's own name in the event bindings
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
};

struct TimerEntry {
    std::string_view name;
    int intervalMs;
    bool enabled;
};

class MainWindow;

// What a component reports; each kind has its own few (WindowEvents in MainWindowLayout.cpp).
enum class WindowEvent {
    Created,   // the window and all its components exist
    Destroyed, // the window is going away
    CloseRequested,
    KeyPressed, // any key, before the control with the focus sees it
    Clicked,
    MouseDown,
    MouseUp,
    TimerTick,
    DocumentLoaded, // the hidden browser finished a page
};

// The window's handlers, by the arguments their event brings.
using WindowAction = void (MainWindow::*)();
using WindowKeyHandler = void (MainWindow::*)(int& key);
using WindowDocumentHandler = void (MainWindow::*)(const std::string& bodyText);
using WindowHandler = std::variant<WindowAction, WindowKeyHandler, WindowDocumentHandler>;

// One component's event and the window's handler for it. The table is checked when the program
// is built: every row names a component that has the event, with a handler that takes its
// arguments.
struct BindingEntry {
    std::string_view component;
    WindowEvent event;
    WindowHandler handler;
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
