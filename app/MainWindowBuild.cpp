// Building the window from its layout tables, and binding its handlers to its components' events.
#include "Artwork.h"
#include "LayoutControls.h"
#include "LayoutFonts.h"
#include "MainWindow.h"
#include "MainWindowLayout.h"
#include "ScopedApplicationFont.h"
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
    palette.setColor(QPalette::WindowText, QColorFromPixelColor(color));
    palette.setColor(QPalette::Text, QColorFromPixelColor(color));
    widget->setPalette(palette);
}

} // namespace

void MainWindow::BuildFromLayout() {
    InstallFontSubstitutes();
    const WindowEntry& w = layout::kWindow;
    setObjectName(Text(w.name));
    setWindowTitle(Text(w.caption));
    if (w.borderless)
        setWindowFlag(Qt::FramelessWindowHint, true);
    resize(w.clientWidth, w.clientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorFromPixelColor(w.color));
    setPalette(palette);
    setFont(FontOf(w.font, font()));
    SetTextColor(this, w.font.color);

    {
        // The edits and the memo take the window's font; they measure with no other one first.
        const ScopedApplicationFont textFont(font());
        for (const ComponentEntry& entry : layout::Components())
            AddComponent(entry);
    }

    // Menu items show pictures of the image list, which is created after the menu.
    for (QAction* item : trayMenu_->actions())
        if (!item->isSeparator())
            SetMenuItemImage(item, item->data().toInt());

    SetTabOrder();
    AttachComponents();
    if (w.keyPreview)
        qApp->installEventFilter(this);
}

void MainWindow::AddComponent(const ComponentEntry& entry) {
    switch (entry.kind) {
    case ComponentKind::ShapedWindow:
        return AddSkin(entry);
    case ComponentKind::Image:
        return AddPicture(entry);
    case ComponentKind::OutlinedLabel:
        return AddOutlinedLabel(entry);
    case ComponentKind::Label:
        return AddLabel(entry);
    case ComponentKind::PictureButton:
        return AddPictureButton(entry);
    case ComponentKind::Edit:
        return AddEdit(entry);
    case ComponentKind::Memo:
        return AddMemo(entry);
    case ComponentKind::WebBrowser:
        browser_ = services_.makeBrowser();
        return;
    case ComponentKind::PopupMenu:
        return AddPopupMenu(entry);
    case ComponentKind::ImageList:
        for (const std::string_view path : layout::MenuImages())
            menuImages_.images.append(LoadIcon(path));
        return;
    case ComponentKind::Timer:
        return AddTimer(entry);
    case ComponentKind::HttpClient:
        internetProbe_ = std::make_unique<InternetProbe>(*services_.sockets, services_.probeHost, services_.probePort);
        return;
    }
}

void MainWindow::AddSkin(const ComponentEntry& entry) {
    const SkinEntry& s = layout::kSkin;
    auto* skin = new ShapedWindow(this, this);
    skin->setObjectName(Text(entry.name));
    Place(*skin, entry);
    skin->SetAutoSize(s.autoSize);
    skin->SetPicture(LoadPicture(entry.picture));
    skin->SetTransparent(s.transparent);
    // Active last: the outline is built from the picture at the position loaded above.
    skin->SetCaptionColor(s.captionColor);
    skin->SetAlwaysMove(s.alwaysMove);
    skin->SetActive(s.active);
}

void MainWindow::AddPicture(const ComponentEntry& entry) {
    auto* image = new PictureView(this);
    image->setObjectName(Text(entry.name));
    Place(*image, entry);
    image->SetAutoSize(entry.autoSize);
    image->SetStretch(entry.stretch);
    image->SetPicture(LoadPicture(entry.picture));
    image->SetTransparent(entry.transparent);
    image->setVisible(entry.visible);
}

void MainWindow::AddOutlinedLabel(const ComponentEntry& entry) {
    SetUpOutlinedLabel(*new OutlinedLabel(this), entry, layout::kOutlinedLabels, font());
}

void MainWindow::AddLabel(const ComponentEntry& entry) {
    auto* label = new QLabel(this);
    label->setObjectName(Text(entry.name));
    label->setTextFormat(Qt::PlainText); // service texts are never markup
    label->setFont(FontOf(entry.font, font()));
    SetTextColor(label, entry.font.color);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(entry.wordWrap);
    label->setText(Text(entry.caption));
    Place(*label, entry);
    if (entry.autoSize)
        label->adjustSize();
}

void MainWindow::AddPictureButton(const ComponentEntry& entry) {
    SetUpPictureButton(*new PictureButton(this), entry, layout::kPictureButtons);
}

void MainWindow::AddEdit(const ComponentEntry& entry) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Text(entry.name));
    edit->setMaxLength(std::numeric_limits<int>::max()); // the fields have no limit of their own
    Place(*edit, entry);
}

void MainWindow::AddMemo(const ComponentEntry& entry) {
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(Text(entry.name));
    Place(*memo, entry);
    memo->setLineWrapMode(entry.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
}

void MainWindow::AddPopupMenu(const ComponentEntry& entry) {
    auto* menu = new QMenu(this);
    menu->setObjectName(Text(entry.name));
    for (const MenuItemEntry& item : layout::MenuItems()) {
        QAction* action = item.caption == "-" ? menu->addSeparator() : menu->addAction(Text(item.caption));
        action->setObjectName(Text(item.name));
        action->setData(item.imageIndex);
    }
    trayMenu_ = menu;
}

void MainWindow::AddTimer(const ComponentEntry& entry) {
    for (const TimerEntry& t : layout::Timers())
        if (t.name == entry.name)
            timers_.emplace_back(entry.name, services_.makeTimer(t.intervalMs, t.enabled));
}

void MainWindow::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const ComponentEntry& entry : layout::Components())
        if (entry.tabStop && entry.tabOrder >= 0)
            stops.emplace_back(entry.tabOrder, Component<QWidget>(entry.name));
    std::ranges::sort(stops, {}, &std::pair<int, QWidget*>::first);
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].second->setFocusPolicy(Qt::StrongFocus);
        if (i > 0)
            setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

template <typename T> T* MainWindow::Component(std::string_view name) const {
    // Menu items are children of the menu, so the search goes down the whole tree.
    if (auto* found = findChild<T*>(Text(name)))
        return found;
    throw std::logic_error("no component named " + std::string(name));
}

Timer& MainWindow::TimerNamed(std::string_view name) const {
    for (const auto& [timerName, timer] : timers_)
        if (timerName == name)
            return *timer;
    throw std::logic_error("no timer named " + std::string(name));
}

void MainWindow::AttachComponents() {
    connectItem_ = Component<QAction>("Conectar1");
    hideItem_ = Component<QAction>("Ocultar1");
    connectButton_ = Component<PictureButton>("BConectar");
    hideButton_ = Component<PictureButton>("BOcultar");
    closeButton_ = Component<PictureButton>("BFechar");
    connectCaption_ = Component<OutlinedLabel>("LConectar");
    buttonUp_ = Component<PictureView>(layout::kButtonUpGreen);
    buttonDown_ = Component<PictureView>(layout::kButtonDownGreen);
    buttonDownRed_ = Component<PictureView>(layout::kButtonDownRed);
    companyEdit_ = Component<QLineEdit>("EdEmpresa");
    requesterEdit_ = Component<QLineEdit>("EdSolicitante");
    problemMemo_ = Component<QPlainTextEdit>("MOcorrencia");
    statusLabel_ = Component<QLabel>("LStatus");
}

void MainWindow::BindEvents() {
    for (const BindingEntry& binding : layout::Bindings())
        Bind(binding);
}

void MainWindow::Bind(const BindingEntry& binding) {
    // The table is checked at build time: each event brings the handler kind it needs.
    const std::string_view name = binding.component;
    switch (binding.event) {
    case WindowEvent::Created:
        onCreate_ = std::get<WindowAction>(binding.handler);
        return;
    case WindowEvent::Destroyed:
        onDestroy_ = std::get<WindowAction>(binding.handler);
        return;
    case WindowEvent::CloseRequested:
        onClose_ = std::get<WindowAction>(binding.handler);
        return;
    case WindowEvent::KeyPressed:
        onKeyPress_ = std::get<WindowKeyHandler>(binding.handler);
        return;
    case WindowEvent::Clicked: {
        const WindowAction action = std::get<WindowAction>(binding.handler);
        QObject* component = Component<QObject>(name);
        if (auto* button = qobject_cast<PictureButton*>(component))
            connect(button, &PictureButton::Click, this, action);
        else if (auto* label = qobject_cast<OutlinedLabel*>(component))
            connect(label, &OutlinedLabel::Click, this, action);
        else if (auto* item = qobject_cast<QAction*>(component))
            connect(item, &QAction::triggered, this, action);
        else
            throw std::logic_error(std::string(name) + " cannot be clicked");
        return;
    }
    case WindowEvent::MouseDown:
        connect(Component<PictureButton>(name), &PictureButton::MouseDown, this,
                std::get<WindowAction>(binding.handler));
        return;
    case WindowEvent::MouseUp:
        connect(Component<PictureButton>(name), &PictureButton::MouseUp, this, std::get<WindowAction>(binding.handler));
        return;
    case WindowEvent::TimerTick:
        TimerNamed(name).SetHandler([this, action = std::get<WindowAction>(binding.handler)] { (this->*action)(); });
        return;
    case WindowEvent::DocumentLoaded:
        browser_->SetDocumentCompleteHandler([this, handler = std::get<WindowDocumentHandler>(binding.handler)](
                                                 const std::string& body) { (this->*handler)(body); });
        return;
    }
}

} // namespace suporte
