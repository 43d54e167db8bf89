#pragma once

#include "LabelAlignment.h"
#include "PictureButtonTypes.h"
#include "TColor.h"
#include "TTextStyle.h"

#include <span>
#include <string_view>

// The one window of the program, described once: its own properties, every component in
// creation order with its values, the menu, the image list, the timers and the event bindings.
// The window is built from these tables and nothing else places or styles a component.

enum class ComponentKind {
    ShapedForm,    // the skin that gives the window its outline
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

struct FontSpec {
    std::string_view family; // empty: the window's font
    int pixelHeight = 0;     // character height in pixels at 96 dots per inch
    bool bold = false;
    TColor color = clWindowText;
};

struct ComponentSpec {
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
    FontSpec font;
    bool autoSize = false; // takes the size of its text or picture
    bool transparent = false;
    bool wordWrap = false;
    TAlignment alignment = taLeftJustify;
    int tabOrder = -1; // -1: not in the tab order
    bool tabStop = false;
};

struct WindowSpec {
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    bool borderless;
    bool screenCentre;
    TColor color;
    FontSpec font;
    bool keyPreview;
};

// The three outlined captions look alike.
struct OutlinedLabelSpec {
    TColor color = clGray;
    bool transparent = true;
    TColor borderColor = clGreen;
    int borderWidth = 1;
    TColor onMouseBorderColor = clLime;
    TTextStyle textStyle = tsNone;
    TTextStyle onMouseTextStyle = tsRaised;
    TColor shadowColor = clGreen;
    TColor onMouseShadowColor = clBtnShadow;
    int onMouseBorderWidth = 1;
    int shadowWidth = 1;
    int onMouseShadowWidth = 1;
    bool paintOnClick = false;
};

// So do the three picture buttons.
struct PictureButtonSpec {
    TdxfButtonStyle style = dxfHighlight;
    TdxfDitherStyle ditherStyle = dxfFill;
    TColor ditherColor = clNone;
    bool allowAllUp = false;
    int groupIndex = 0;
    bool tabStop = false;
};

struct SkinSpec {
    bool autoSize = true;
    bool transparent = true;
    bool active = true;
    TColor captionColor = clBlack;
    bool alwaysMove = true;
};

struct MenuItemSpec {
    std::string_view name;
    std::string_view caption; // "-" is a separator line
    int imageIndex = -1;
    std::string_view onClick;
};

struct TimerSpec {
    std::string_view name;
    int intervalMs;
    bool enabled;
};

struct BindingSpec {
    std::string_view component;
    std::string_view event;
    std::string_view handler;
};

namespace layout {
extern const WindowSpec kWindow;
std::span<const ComponentSpec> Components();
extern const OutlinedLabelSpec kOutlinedLabels;
extern const PictureButtonSpec kPictureButtons;
extern const SkinSpec kSkin;
std::span<const MenuItemSpec> MenuItems();
std::span<const std::string_view> MenuImages();
std::span<const TimerSpec> Timers();
std::span<const BindingSpec> Bindings();
const ComponentSpec& Component(std::string_view name);

// Pictures of the buttons, copied onto them at run time.
inline constexpr std::string_view kButtonUpGreen = "ImageUpGreen";
inline constexpr std::string_view kButtonDownGreen = "ImageDownGreen";
inline constexpr std::string_view kButtonDownRed = "ImageDownRed";
} // namespace layout
