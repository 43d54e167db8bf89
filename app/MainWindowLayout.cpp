#include "MainWindowLayout.h"

#include "MainWindow.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace suporte {

namespace layout {

namespace {
constexpr std::string_view kWindowName = "Frm_Suporte";
}

const WindowEntry kWindow = {
    .name = kWindowName,
    .caption = "Zizevid Dadava - Velta Zadadozi",
    .clientWidth = 600,
    .clientHeight = 414,
    .borderless = true,
    .screenCentre = true,
    .color = colors::ButtonFace,
    .font = {.family = "MS Sans Serif", .pixelHeight = 11, .bold = false, .color = colors::WindowText},
    .keyPreview = true,
};

namespace {

constexpr FontEntry kCaptionFont = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = colors::WindowText};
constexpr FontEntry kWhiteText = {.color = colors::White};

// Creation order. Among the components without a window of their own it is also the drawing
// order; buttons, edits, the memo and the browser always lie above those.
constexpr std::array kComponents = {
    ComponentEntry{.name = "skin",
                   .kind = ComponentKind::ShapedWindow,
                   .placed = true,
                   .left = 0,
                   .top = 1,
                   .width = 600,
                   .height = 412,
                   .picture = ":/artwork/background.bmp",
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "ImageDownGreen",
                   .kind = ComponentKind::Image,
                   .width = 80,
                   .height = 45,
                   .visible = false,
                   .picture = ":/artwork/button_down_green.bmp",
                   .autoSize = true},
    ComponentEntry{.name = "ImageUpGreen",
                   .kind = ComponentKind::Image,
                   .width = 77,
                   .height = 41,
                   .visible = false,
                   .picture = ":/artwork/button_up_green.bmp",
                   .autoSize = true},
    ComponentEntry{.name = "LConectar",
                   .kind = ComponentKind::OutlinedLabel,
                   .placed = true,
                   .left = 46,
                   .top = 345,
                   .width = 102,
                   .height = 19,
                   .caption = "Conectar",
                   .font = kCaptionFont,
                   .autoSize = false,
                   .transparent = true,
                   .alignment = TextAlignment::Center},
    ComponentEntry{.name = "LOcultar",
                   .kind = ComponentKind::OutlinedLabel,
                   .placed = true,
                   .left = 279,
                   .top = 345,
                   .width = 55,
                   .height = 19,
                   .caption = "Ocultar",
                   .font = kCaptionFont,
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "LFechar",
                   .kind = ComponentKind::OutlinedLabel,
                   .placed = true,
                   .left = 479,
                   .top = 345,
                   .width = 53,
                   .height = 19,
                   .caption = "Fechar",
                   .font = kCaptionFont,
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "ImageDownRed",
                   .kind = ComponentKind::Image,
                   .width = 80,
                   .height = 45,
                   .visible = false,
                   .picture = ":/artwork/button_down_red.bmp",
                   .autoSize = true},
    ComponentEntry{.name = "Label1",
                   .kind = ComponentKind::Label,
                   .placed = true,
                   .left = 230,
                   .top = 88,
                   .width = 160,
                   .height = 13,
                   .caption = "Informe aqui o nome da empresa: ",
                   .font = kWhiteText,
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "Label2",
                   .kind = ComponentKind::Label,
                   .placed = true,
                   .left = 230,
                   .top = 128,
                   .width = 110,
                   .height = 13,
                   .caption = "Informe aqui seu nome:",
                   .font = kWhiteText,
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "Label3",
                   .kind = ComponentKind::Label,
                   .placed = true,
                   .left = 230,
                   .top = 168,
                   .width = 141,
                   .height = 13,
                   .caption = "Descreva aqui seu problema: ",
                   .font = kWhiteText,
                   .autoSize = true,
                   .transparent = true},
    ComponentEntry{.name = "ImageLogo",
                   .kind = ComponentKind::Image,
                   .placed = true,
                   .left = 50,
                   .top = 80,
                   .width = 166,
                   .height = 154,
                   .picture = ":/artwork/logo.jpg",
                   .autoSize = true,
                   .stretch = true,
                   .transparent = true},
    ComponentEntry{.name = "LStatus",
                   .kind = ComponentKind::Label,
                   .placed = true,
                   .left = 56,
                   .top = 240,
                   .width = 490,
                   .height = 56,
                   .font = {.family = "MS Sans Serif", .pixelHeight = 12, .bold = true, .color = colors::Yellow},
                   .autoSize = false,
                   .transparent = true,
                   .wordWrap = true},
    ComponentEntry{.name = "BConectar",
                   .kind = ComponentKind::PictureButton,
                   .placed = true,
                   .left = 57,
                   .top = 303,
                   .width = 79,
                   .height = 43,
                   .tabOrder = 0},
    ComponentEntry{.name = "BOcultar",
                   .kind = ComponentKind::PictureButton,
                   .placed = true,
                   .left = 268,
                   .top = 303,
                   .width = 79,
                   .height = 43,
                   .tabOrder = 1},
    ComponentEntry{.name = "BFechar",
                   .kind = ComponentKind::PictureButton,
                   .placed = true,
                   .left = 464,
                   .top = 303,
                   .width = 79,
                   .height = 43,
                   .tabOrder = 2},
    ComponentEntry{.name = "EdEmpresa",
                   .kind = ComponentKind::Edit,
                   .placed = true,
                   .left = 230,
                   .top = 104,
                   .width = 315,
                   .height = 21,
                   .tabOrder = 3,
                   .tabStop = true},
    ComponentEntry{.name = "EdSolicitante",
                   .kind = ComponentKind::Edit,
                   .placed = true,
                   .left = 230,
                   .top = 144,
                   .width = 315,
                   .height = 21,
                   .tabOrder = 4,
                   .tabStop = true},
    ComponentEntry{.name = "MOcorrencia",
                   .kind = ComponentKind::Memo,
                   .placed = true,
                   .left = 230,
                   .top = 184,
                   .width = 315,
                   .height = 46,
                   .wordWrap = true,
                   .tabOrder = 5,
                   .tabStop = true},
    ComponentEntry{.name = "WebBrowser1",
                   .kind = ComponentKind::WebBrowser,
                   .placed = true,
                   .left = 0,
                   .top = 0,
                   .width = 0,
                   .height = 0,
                   .tabOrder = 6},
    ComponentEntry{.name = "PopupMenu1", .kind = ComponentKind::PopupMenu},
    ComponentEntry{.name = "ImageList1", .kind = ComponentKind::ImageList, .width = 16, .height = 16},
    ComponentEntry{.name = "Timer1", .kind = ComponentKind::Timer},
    ComponentEntry{.name = "http", .kind = ComponentKind::HttpClient},
    ComponentEntry{.name = "TimerDelay", .kind = ComponentKind::Timer},
};

constexpr std::array kMenuItems = {
    MenuItemEntry{.name = "Ocultar1", .caption = "Ocultar", .imageIndex = 2},
    MenuItemEntry{.name = "N2", .caption = "-"},
    MenuItemEntry{.name = "Conectar1", .caption = "Conectar", .imageIndex = 0},
    MenuItemEntry{.name = "N1", .caption = "-"},
    MenuItemEntry{.name = "Fechar1", .caption = "Fechar", .imageIndex = 4},
};

// Globe, power symbol, arrow down, arrow up, door.
constexpr std::array<std::string_view, 5> kMenuImages = {
    ":/artwork/menu0.png", ":/artwork/menu1.png", ":/artwork/menu2.png", ":/artwork/menu3.png", ":/artwork/menu4.png",
};

constexpr std::array kTimers = {
    TimerEntry{.name = "Timer1", .intervalMs = 60000, .enabled = true},
    TimerEntry{.name = "TimerDelay", .intervalMs = 60000, .enabled = false},
};

constexpr std::array kBindings = {
    BindingEntry{kWindowName, WindowEvent::Created, &MainWindow::OnCreated},
    BindingEntry{kWindowName, WindowEvent::Destroyed, &MainWindow::OnDestroying},
    BindingEntry{kWindowName, WindowEvent::CloseRequested, &MainWindow::OnCloseRequested},
    BindingEntry{kWindowName, WindowEvent::KeyPressed, &MainWindow::EnterMovesFocus},
    BindingEntry{"BConectar", WindowEvent::Clicked, &MainWindow::ToggleConnection},
    BindingEntry{"LConectar", WindowEvent::Clicked, &MainWindow::ToggleConnection},
    BindingEntry{"Conectar1", WindowEvent::Clicked, &MainWindow::ToggleConnection},
    BindingEntry{"BConectar", WindowEvent::MouseDown, &MainWindow::ShowConnectPressed},
    BindingEntry{"BOcultar", WindowEvent::Clicked, &MainWindow::HideOrShow},
    BindingEntry{"LOcultar", WindowEvent::Clicked, &MainWindow::HideOrShow},
    BindingEntry{"Ocultar1", WindowEvent::Clicked, &MainWindow::HideOrShow},
    BindingEntry{"BOcultar", WindowEvent::MouseDown, &MainWindow::ShowHidePressed},
    BindingEntry{"BOcultar", WindowEvent::MouseUp, &MainWindow::ShowHideReleased},
    BindingEntry{"BFechar", WindowEvent::Clicked, &MainWindow::CloseWindow},
    BindingEntry{"LFechar", WindowEvent::Clicked, &MainWindow::CloseWindow},
    BindingEntry{"Fechar1", WindowEvent::Clicked, &MainWindow::CloseWindow},
    BindingEntry{"BFechar", WindowEvent::MouseDown, &MainWindow::ShowClosePressed},
    BindingEntry{"BFechar", WindowEvent::MouseUp, &MainWindow::ShowCloseReleased},
    BindingEntry{"Timer1", WindowEvent::TimerTick, &MainWindow::OnWatchdogTick},
    BindingEntry{"TimerDelay", WindowEvent::TimerTick, &MainWindow::OnFallbackTick},
    BindingEntry{"WebBrowser1", WindowEvent::DocumentLoaded, &MainWindow::OnAnswerLoaded},
};

// The events each named part of the window reports.
constexpr WindowEvent kWindowEvents[] = {WindowEvent::Created, WindowEvent::Destroyed, WindowEvent::CloseRequested,
                                         WindowEvent::KeyPressed};
constexpr WindowEvent kButtonEvents[] = {WindowEvent::Clicked, WindowEvent::MouseDown, WindowEvent::MouseUp};
constexpr WindowEvent kClickEvents[] = {WindowEvent::Clicked};
constexpr WindowEvent kTimerEvents[] = {WindowEvent::TimerTick};
constexpr WindowEvent kBrowserEvents[] = {WindowEvent::DocumentLoaded};

constexpr std::span<const WindowEvent> EventsOf(std::string_view name) {
    if (name == kWindowName)
        return kWindowEvents;
    for (const MenuItemEntry& item : kMenuItems)
        if (item.name == name)
            return item.caption == "-" ? std::span<const WindowEvent>() : kClickEvents;
    for (const ComponentEntry& c : kComponents) {
        if (c.name != name)
            continue;
        switch (c.kind) {
        case ComponentKind::PictureButton:
            return kButtonEvents;
        case ComponentKind::OutlinedLabel:
            return kClickEvents;
        case ComponentKind::Timer:
            return kTimerEvents;
        case ComponentKind::WebBrowser:
            return kBrowserEvents;
        default:
            return {};
        }
    }
    return {};
}

// Which of the handler kinds an event calls.
constexpr size_t HandlerKindOf(WindowEvent event) {
    switch (event) {
    case WindowEvent::KeyPressed:
        return 1;
    case WindowEvent::DocumentLoaded:
        return 2;
    default:
        return 0;
    }
}

constexpr bool IsSound(const BindingEntry& b) {
    return std::ranges::find(EventsOf(b.component), b.event) != EventsOf(b.component).end() &&
           b.handler.index() == HandlerKindOf(b.event);
}

static_assert(std::ranges::all_of(kBindings, IsSound),
              "every binding names a part of the window that has the event, and a handler for its arguments");

constexpr bool NamesAreUnique() {
    std::array<std::string_view, kComponents.size() + kMenuItems.size() + 1> names{};
    size_t n = 0;
    names[n++] = kWindowName;
    for (const ComponentEntry& c : kComponents)
        names[n++] = c.name;
    for (const MenuItemEntry& item : kMenuItems)
        names[n++] = item.name;
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) == names.end();
}
static_assert(NamesAreUnique(), "every part of the window has a name of its own");

} // namespace

const OutlinedLabelEntry kOutlinedLabels{};
const PictureButtonEntry kPictureButtons{};
const SkinEntry kSkin{};

std::span<const ComponentEntry> Components() {
    return kComponents;
}
std::span<const MenuItemEntry> MenuItems() {
    return kMenuItems;
}
std::span<const std::string_view> MenuImages() {
    return kMenuImages;
}
std::span<const TimerEntry> Timers() {
    return kTimers;
}
std::span<const BindingEntry> Bindings() {
    return kBindings;
}

const ComponentEntry& Component(std::string_view name) {
    for (const auto& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no component named " + std::string(name));
}

} // namespace layout

} // namespace suporte
