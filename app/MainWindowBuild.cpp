// Building the window from its layout tables, and binding its handlers by name.
#include "Artwork.h"
#include "LayoutControls.h"
#include "LayoutFonts.h"
#include "MainWindow.h"
#include "MainWindowLayout.h"
#include "connection/InternetProbe.h"
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/PictureView.h"
#include "controls/QtPixels.h"
#include "controls/ShapedWindow.h"
#include "platform/Browser.h"
#include "platform/Timer.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace suporte {

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void SetTextColor(QWidget* widget, PixelColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColorFromTColor(color));
    palette.setColor(QPalette::Text, QColorFromTColor(color));
    widget->setPalette(palette);
}

} // namespace

void MainWindow::BuildFromLayout() {
    InstallFontSubstitutes();
    const WindowEntry& w = layout::kWindow;
    setWindowTitle(Text(w.caption));
    if (w.borderless)
        setWindowFlag(Qt::FramelessWindowHint, true);
    resize(w.clientWidth, w.clientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorFromTColor(w.color));
    setPalette(palette);
    setFont(FontOf(w.font, font()));
    SetTextColor(this, w.font.color);

    for (const ComponentEntry& entry : layout::Components())
        CreateComponent(entry);

    // Menu items show pictures of the image list, which is created after the menu.
    for (QAction* item : PopupMenu1->actions())
        if (!item->isSeparator())
            SetMenuItemImage(item, item->data().toInt());

    // The tab stops, in the table's tab order.
    std::vector<std::pair<int, QWidget*>> stops;
    for (const ComponentEntry& entry : layout::Components())
        if (entry.tabStop && entry.tabOrder >= 0)
            if (auto* widget = findChild<QWidget*>(Text(entry.name)))
                stops.emplace_back(entry.tabOrder, widget);
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].second->setFocusPolicy(Qt::StrongFocus);
        if (i > 0)
            setTabOrder(stops[i - 1].second, stops[i].second);
    }

    if (w.keyPreview)
        qApp->installEventFilter(this);
}

void MainWindow::CreateComponent(const ComponentEntry& entry) {
    const QFont windowFont = font();
    switch (entry.kind) {
    case ComponentKind::ShapedWindow: {
        const SkinEntry& s = layout::kSkin;
        skin = new ShapedWindow(this, this);
        skin->setObjectName(Text(entry.name));
        Place(*skin, entry);
        skin->SetAutoSize(s.autoSize);
        skin->SetPicture(LoadPicture(entry.picture));
        skin->SetTransparent(s.transparent);
        // Active last: the outline is built from the picture at the position loaded above.
        skin->SetCaptionColor(s.captionColor);
        skin->SetAlwaysMove(s.alwaysMove);
        skin->SetActive(s.active);
        break;
    }
    case ComponentKind::Image: {
        auto* image = new PictureView(this);
        image->setObjectName(Text(entry.name));
        Place(*image, entry);
        image->SetAutoSize(entry.autoSize);
        if (entry.name == "ImageLogo")
            image->SetStretch(true);
        image->SetPicture(LoadPicture(entry.picture));
        image->SetTransparent(entry.transparent);
        image->setVisible(entry.visible);
        if (entry.name == "ImageDownGreen")
            ImageDownGreen = image;
        else if (entry.name == "ImageUpGreen")
            ImageUpGreen = image;
        else if (entry.name == "ImageDownRed")
            ImageDownRed = image;
        else if (entry.name == "ImageLogo")
            ImageLogo = image;
        break;
    }
    case ComponentKind::OutlinedLabel: {
        auto* label = new OutlinedLabel(this);
        SetUpOutlinedLabel(*label, entry, layout::kOutlinedLabels, windowFont);
        if (entry.name == "LConectar")
            LConectar = label;
        else if (entry.name == "LOcultar")
            LOcultar = label;
        else
            LFechar = label;
        break;
    }
    case ComponentKind::Label: {
        auto* label = new QLabel(this);
        label->setObjectName(Text(entry.name));
        label->setTextFormat(Qt::PlainText); // service texts are never markup
        label->setFont(FontOf(entry.font, windowFont));
        SetTextColor(label, entry.font.color);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(entry.wordWrap);
        label->setText(Text(entry.caption));
        Place(*label, entry);
        if (entry.autoSize)
            label->adjustSize();
        if (entry.name == "Label1")
            Label1 = label;
        else if (entry.name == "Label2")
            Label2 = label;
        else if (entry.name == "Label3")
            Label3 = label;
        else
            LStatus = label;
        break;
    }
    case ComponentKind::PictureButton: {
        auto* button = new PictureButton(this);
        SetUpPictureButton(*button, entry, layout::kPictureButtons);
        if (entry.name == "BConectar")
            BConectar = button;
        else if (entry.name == "BOcultar")
            BOcultar = button;
        else
            BFechar = button;
        break;
    }
    case ComponentKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Text(entry.name));
        edit->setMaxLength(std::numeric_limits<int>::max()); // the fields have no limit of their own
        Place(*edit, entry);
        if (entry.name == "EdEmpresa")
            EdEmpresa = edit;
        else
            EdSolicitante = edit;
        break;
    }
    case ComponentKind::Memo: {
        MOcorrencia = new QPlainTextEdit(this);
        MOcorrencia->setObjectName(Text(entry.name));
        Place(*MOcorrencia, entry);
        MOcorrencia->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        MOcorrencia->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        MOcorrencia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MOcorrencia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MOcorrencia->setTabChangesFocus(true);
        break;
    }
    case ComponentKind::WebBrowser:
        WebBrowser1 = services_.makeBrowser();
        break;
    case ComponentKind::PopupMenu:
        PopupMenu1 = new QMenu(this);
        PopupMenu1->setObjectName(Text(entry.name));
        for (const MenuItemEntry& item : layout::MenuItems()) {
            QAction* action =
                item.caption == "-" ? PopupMenu1->addSeparator() : PopupMenu1->addAction(Text(item.caption));
            action->setObjectName(Text(item.name));
            action->setData(item.imageIndex);
            if (item.name == "Ocultar1")
                Ocultar1 = action;
            else if (item.name == "N2")
                N2 = action;
            else if (item.name == "Conectar1")
                Conectar1 = action;
            else if (item.name == "N1")
                N1 = action;
            else
                Fechar1 = action;
        }
        break;
    case ComponentKind::ImageList:
        for (const std::string_view path : layout::MenuImages())
            ImageList1.images.append(LoadIcon(path));
        break;
    case ComponentKind::Timer:
        for (const TimerEntry& t : layout::Timers()) {
            if (t.name != entry.name)
                continue;
            (entry.name == "Timer1" ? Timer1 : TimerDelay) = services_.makeTimer(t.intervalMs, t.enabled);
        }
        break;
    case ComponentKind::HttpClient:
        internetProbe = std::make_unique<InternetProbe>(*services_.sockets, services_.probeHost, services_.probePort);
        break;
    }
}

std::function<void()> MainWindow::HandlerNamed(std::string_view name) {
    static const std::map<std::string_view, void (MainWindow::*)()> handlers = {
        {"OnCreated", &MainWindow::OnCreated},
        {"OnDestroying", &MainWindow::OnDestroying},
        {"OnCloseRequested", &MainWindow::OnCloseRequested},
        {"ToggleConnection", &MainWindow::ToggleConnection},
        {"ShowConnectPressed", &MainWindow::ShowConnectPressed},
        {"HideOrShow", &MainWindow::HideOrShow},
        {"ShowHidePressed", &MainWindow::ShowHidePressed},
        {"ShowHideReleased", &MainWindow::ShowHideReleased},
        {"CloseWindow", &MainWindow::CloseWindow},
        {"ShowClosePressed", &MainWindow::ShowClosePressed},
        {"ShowCloseReleased", &MainWindow::ShowCloseReleased},
        {"OnWatchdogTick", &MainWindow::OnWatchdogTick},
        {"OnFallbackTick", &MainWindow::OnFallbackTick},
    };
    const auto it = handlers.find(name);
    if (it == handlers.end())
        throw std::logic_error("no handler named " + std::string(name));
    return [this, method = it->second] {
        (this->*method)();
    };
}

void MainWindow::BindEvents() {
    const std::map<std::string_view, PictureButton*> buttons = {
        {"BConectar", BConectar}, {"BOcultar", BOcultar}, {"BFechar", BFechar}};
    const std::map<std::string_view, OutlinedLabel*> labels = {
        {"LConectar", LConectar}, {"LOcultar", LOcultar}, {"LFechar", LFechar}};
    const std::map<std::string_view, QAction*> items = {
        {"Conectar1", Conectar1}, {"Ocultar1", Ocultar1}, {"Fechar1", Fechar1}};
    const std::map<std::string_view, Timer*> timers = {{"Timer1", Timer1.get()}, {"TimerDelay", TimerDelay.get()}};

    // A row naming a component, event or handler that does not exist stops the start; nothing
    // is bound in its place.
    const auto unknownEvent = [](const BindingEntry& b) {
        return std::logic_error("no event " + std::string(b.event) + " on " + std::string(b.component));
    };
    for (const BindingEntry& b : layout::Bindings()) {
        if (b.component == "Frm_Suporte") {
            if (b.event == "OnKeyPress")
                onKeyPress_ = [this](int& key) {
                    EnterMovesFocus(key);
                };
            else if (b.event == "OnCreate")
                onCreate_ = HandlerNamed(b.handler);
            else if (b.event == "OnDestroy")
                onDestroy_ = HandlerNamed(b.handler);
            else if (b.event == "OnClose")
                onClose_ = HandlerNamed(b.handler);
            else
                throw unknownEvent(b);
        } else if (b.component == "WebBrowser1") {
            if (b.event != "OnDocumentComplete")
                throw unknownEvent(b);
            WebBrowser1->SetDocumentCompleteHandler([this](const std::string& body) { OnAnswerLoaded(body); });
        } else if (const auto button = buttons.find(b.component); button != buttons.end()) {
            const auto handler = HandlerNamed(b.handler);
            if (b.event == "OnClick")
                connect(button->second, &PictureButton::Click, this, handler);
            else if (b.event == "OnMouseDown")
                connect(button->second, &PictureButton::MouseDown, this, handler);
            else if (b.event == "OnMouseUp")
                connect(button->second, &PictureButton::MouseUp, this, handler);
            else
                throw unknownEvent(b);
        } else if (const auto label = labels.find(b.component); label != labels.end()) {
            if (b.event != "OnClick")
                throw unknownEvent(b);
            connect(label->second, &OutlinedLabel::Click, this, HandlerNamed(b.handler));
        } else if (const auto item = items.find(b.component); item != items.end()) {
            if (b.event != "OnClick")
                throw unknownEvent(b);
            connect(item->second, &QAction::triggered, this, HandlerNamed(b.handler));
        } else if (const auto timer = timers.find(b.component); timer != timers.end()) {
            if (b.event != "OnTimer")
                throw unknownEvent(b);
            timer->second->SetHandler(HandlerNamed(b.handler));
        } else {
            throw std::logic_error("no component named " + std::string(b.component));
        }
    }
}

} // namespace suporte
