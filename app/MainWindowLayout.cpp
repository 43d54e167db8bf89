#include "MainWindowLayout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace layout {

const WindowSpec kWindow = {
    .caption = "Zizevid Dadava - Velta Zadadozi",
    .clientWidth = 600,
    .clientHeight = 414,
    .borderless = true,
    .screenCentre = true,
    .color = clBtnFace,
    .font = {.family = "MS Sans Serif", .pixelHeight = 11, .bold = false, .color = clWindowText},
    .keyPreview = true,
};

namespace {

constexpr FontSpec kCaptionFont = {.family = "Arial", .pixelHeight = 16, .bold = true, .color = clWindowText};
constexpr FontSpec kWhiteText = {.color = clWhite};

// Creation order. Among the components without a window of their own it is also the drawing
// order; buttons, edits, the memo and the browser always lie above those.
const std::array kComponents = {
    ComponentSpec{.name = "skin",
                  .kind = ComponentKind::ShapedForm,
                  .placed = true,
                  .left = 0,
                  .top = 1,
                  .width = 600,
                  .height = 412,
                  .picture = ":/artwork/background.bmp",
                  .autoSize = true,
                  .transparent = true},
    ComponentSpec{.name = "ImageDownGreen",
                  .kind = ComponentKind::Image,
                  .width = 80,
                  .height = 45,
                  .visible = false,
                  .picture = ":/artwork/button_down_green.bmp",
                  .autoSize = true},
    ComponentSpec{.name = "ImageUpGreen",
                  .kind = ComponentKind::Image,
                  .width = 77,
                  .height = 41,
                  .visible = false,
                  .picture = ":/artwork/button_up_green.bmp",
                  .autoSize = true},
    ComponentSpec{.name = "LConectar",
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
                  .alignment = taCenter},
    ComponentSpec{.name = "LOcultar",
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
    ComponentSpec{.name = "LFechar",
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
    ComponentSpec{.name = "ImageDownRed",
                  .kind = ComponentKind::Image,
                  .width = 80,
                  .height = 45,
                  .visible = false,
                  .picture = ":/artwork/button_down_red.bmp",
                  .autoSize = true},
    ComponentSpec{.name = "Label1",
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
    ComponentSpec{.name = "Label2",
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
    ComponentSpec{.name = "Label3",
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
    ComponentSpec{.name = "ImageLogo",
                  .kind = ComponentKind::Image,
                  .placed = true,
                  .left = 50,
                  .top = 80,
                  .width = 166,
                  .height = 154,
                  .picture = ":/artwork/logo.jpg",
                  .autoSize = true,
                  .transparent = true},
    ComponentSpec{.name = "LStatus",
                  .kind = ComponentKind::Label,
                  .placed = true,
                  .left = 56,
                  .top = 240,
                  .width = 490,
                  .height = 56,
                  .font = {.family = "MS Sans Serif", .pixelHeight = 12, .bold = true, .color = clYellow},
                  .autoSize = false,
                  .transparent = true,
                  .wordWrap = true},
    ComponentSpec{.name = "BConectar",
                  .kind = ComponentKind::PictureButton,
                  .placed = true,
                  .left = 57,
                  .top = 303,
                  .width = 79,
                  .height = 43,
                  .tabOrder = 0},
    ComponentSpec{.name = "BOcultar",
                  .kind = ComponentKind::PictureButton,
                  .placed = true,
                  .left = 268,
                  .top = 303,
                  .width = 79,
                  .height = 43,
                  .tabOrder = 1},
    ComponentSpec{.name = "BFechar",
                  .kind = ComponentKind::PictureButton,
                  .placed = true,
                  .left = 464,
                  .top = 303,
                  .width = 79,
                  .height = 43,
                  .tabOrder = 2},
    ComponentSpec{.name = "EdEmpresa",
                  .kind = ComponentKind::Edit,
                  .placed = true,
                  .left = 230,
                  .top = 104,
                  .width = 315,
                  .height = 21,
                  .tabOrder = 3,
                  .tabStop = true},
    ComponentSpec{.name = "EdSolicitante",
                  .kind = ComponentKind::Edit,
                  .placed = true,
                  .left = 230,
                  .top = 144,
                  .width = 315,
                  .height = 21,
                  .tabOrder = 4,
                  .tabStop = true},
    ComponentSpec{.name = "MOcorrencia",
                  .kind = ComponentKind::Memo,
                  .placed = true,
                  .left = 230,
                  .top = 184,
                  .width = 315,
                  .height = 46,
                  .wordWrap = true,
                  .tabOrder = 5,
                  .tabStop = true},
    ComponentSpec{.name = "WebBrowser1",
                  .kind = ComponentKind::WebBrowser,
                  .placed = true,
                  .left = 0,
                  .top = 0,
                  .width = 0,
                  .height = 0,
                  .tabOrder = 6},
    ComponentSpec{.name = "PopupMenu1", .kind = ComponentKind::PopupMenu},
    ComponentSpec{.name = "ImageList1", .kind = ComponentKind::ImageList, .width = 16, .height = 16},
    ComponentSpec{.name = "Timer1", .kind = ComponentKind::Timer},
    ComponentSpec{.name = "http", .kind = ComponentKind::HttpClient},
    ComponentSpec{.name = "TimerDelay", .kind = ComponentKind::Timer},
};

const std::array kMenuItems = {
    MenuItemSpec{.name = "Ocultar1", .caption = "Ocultar", .imageIndex = 2, .onClick = "BOcultarClick"},
    MenuItemSpec{.name = "N2", .caption = "-"},
    MenuItemSpec{.name = "Conectar1", .caption = "Conectar", .imageIndex = 0, .onClick = "BConectarClick"},
    MenuItemSpec{.name = "N1", .caption = "-"},
    MenuItemSpec{.name = "Fechar1", .caption = "Fechar", .imageIndex = 4, .onClick = "BFecharClick"},
};

// Globe, power symbol, arrow down, arrow up, door.
const std::array<std::string_view, 5> kMenuImages = {
    ":/artwork/menu0.png", ":/artwork/menu1.png", ":/artwork/menu2.png", ":/artwork/menu3.png", ":/artwork/menu4.png",
};

const std::array kTimers = {
    TimerSpec{.name = "Timer1", .intervalMs = 60000, .enabled = true},
    TimerSpec{.name = "TimerDelay", .intervalMs = 60000, .enabled = false},
};

const std::array kBindings = {
    BindingSpec{"Frm_Suporte", "OnCreate", "FormCreate"},
    BindingSpec{"Frm_Suporte", "OnDestroy", "FormDestroy"},
    BindingSpec{"Frm_Suporte", "OnClose", "FormClose"},
    BindingSpec{"Frm_Suporte", "OnKeyPress", "FormKeyPress"},
    BindingSpec{"BConectar", "OnClick", "BConectarClick"},
    BindingSpec{"LConectar", "OnClick", "BConectarClick"},
    BindingSpec{"Conectar1", "OnClick", "BConectarClick"},
    BindingSpec{"BConectar", "OnMouseDown", "BConectarMouseDown"},
    BindingSpec{"BOcultar", "OnClick", "BOcultarClick"},
    BindingSpec{"LOcultar", "OnClick", "BOcultarClick"},
    BindingSpec{"Ocultar1", "OnClick", "BOcultarClick"},
    BindingSpec{"BOcultar", "OnMouseDown", "BOcultarMouseDown"},
    BindingSpec{"BOcultar", "OnMouseUp", "BOcultarMouseUp"},
    BindingSpec{"BFechar", "OnClick", "BFecharClick"},
    BindingSpec{"LFechar", "OnClick", "BFecharClick"},
    BindingSpec{"Fechar1", "OnClick", "BFecharClick"},
    BindingSpec{"BFechar", "OnMouseDown", "BFecharMouseDown"},
    BindingSpec{"BFechar", "OnMouseUp", "BFecharMouseUp"},
    BindingSpec{"Timer1", "OnTimer", "Timer1Timer"},
    BindingSpec{"TimerDelay", "OnTimer", "TimerDelayTimer"},
    BindingSpec{"WebBrowser1", "OnDocumentComplete", "WebBrowser1DocumentComplete"},
};

} // namespace

const OutlinedLabelSpec kOutlinedLabels{};
const PictureButtonSpec kPictureButtons{};
const SkinSpec kSkin{};

std::span<const ComponentSpec> Components() {
    return kComponents;
}
std::span<const MenuItemSpec> MenuItems() {
    return kMenuItems;
}
std::span<const std::string_view> MenuImages() {
    return kMenuImages;
}
std::span<const TimerSpec> Timers() {
    return kTimers;
}
std::span<const BindingSpec> Bindings() {
    return kBindings;
}

const ComponentSpec& Component(std::string_view name) {
    for (const auto& c : kComponents)
        if (c.name == name)
            return c;
    throw std::out_of_range("no component named " + std::string(name));
}

} // namespace layout
