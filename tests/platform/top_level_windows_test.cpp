#include "platform/TopLevelWindows.h"

#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// Qt before Xlib: Xlib's macros would break Qt's headers.
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <cstdlib>
#include <optional>

namespace suporte {

namespace {

// Windows of our own on the test's private X server, made with plain Xlib so that every way of
// carrying a title can be set up exactly.
class TopLevelWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "no X server";
        root_ = DefaultRootWindow(display_);
    }
    void TearDown() override {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }

    Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

    Window CreateWindow(Window parent = 0) {
        const Window window =
            XCreateSimpleWindow(display_, parent != 0 ? parent : root_, 10, 10, 120, 80, 0, 0, 0xFFFFFF);
        Atom deleteWindow = Intern("WM_DELETE_WINDOW");
        XSetWMProtocols(display_, window, &deleteWindow, 1);
        return window;
    }

    void SetProperty(Window window, const char* name, Atom type, const std::string& bytes) {
        XChangeProperty(display_, window, Intern(name), type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    }

    void MarkAsClient(Window window) {
        const long normalState[2] = {NormalState, 0};
        XChangeProperty(display_, window, Intern("WM_STATE"), Intern("WM_STATE"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(normalState), 2);
    }

    void MarkAsEmbeddable(Window window) {
        const long info[2] = {0, 1};
        XChangeProperty(display_, window, Intern("_XEMBED_INFO"), Intern("_XEMBED_INFO"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(info), 2);
    }

    bool HasProperty(Window window, const char* name) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, Intern(name), 0, 0, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data);
        if (data != nullptr) {
            XFree(data);
        }
        return type != 0;
    }

    // Makes what we asked for visible to every other connection before the test looks.
    void Sync() { XSync(display_, False); }

    Window Parent(Window window) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display_, window, &root, &parent, &children, &count);
        if (children != nullptr) {
            XFree(children);
        }
        return parent;
    }

    bool HasWindowManager() {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, root_, Intern("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data);
        if (data != nullptr) {
            XFree(data);
        }
        return count == 1;
    }

    // Maps the window and waits until the desktop shows it as it will keep it: viewable and, under a
    // window manager, inside its frame with WM_STATE, which the manager sets only after framing it.
    // Between the two, the window is neither a root child nor a managed client.
    void MapAndWaitUntilManaged(Window window) {
        XMapWindow(display_, window);
        Sync();
        ASSERT_TRUE(WaitUntil([&] { return Viewable(window); }));
        if (HasWindowManager()) {
            ASSERT_TRUE(WaitUntil([&] { return Parent(window) != root_ && HasProperty(window, "WM_STATE"); }))
                << "openbox did not manage the window";
        }
    }

    bool Viewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }

    // The next WM_DELETE_WINDOW request for one of our windows, waiting a few seconds at most.
    std::optional<Window> NextDeleteRequest() {
        std::optional<Window> requested;
        WaitUntil([&] {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == ClientMessage && event.xclient.message_type == Intern("WM_PROTOCOLS") &&
                    static_cast<Atom>(event.xclient.data.l[0]) == Intern("WM_DELETE_WINDOW")) {
                    requested = event.xclient.window;
                    return true;
                }
            }
            return false;
        });
        return requested;
    }

    Display* display_ = nullptr;
    Window root_ = 0;
};

enum class TitleProperty { WmNameString, WmNameCompoundText, WmNameUtf8, NetWmName };

struct TitleCase {
    const char* name;
    TitleProperty property;
    std::string windowTitle; // bytes as stored in the property
    std::string searched;    // UTF-8, as callers pass it
    bool found;
};

class TitleMatchTest : public TopLevelWindowsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleMatchTest, FindsUnmappedWindowOnlyByItsExactTitle) {
    const TitleCase& c = GetParam();
    const Window window = CreateWindow();
    switch (c.property) {
    case TitleProperty::WmNameString:
        SetProperty(window, "WM_NAME", XA_STRING, c.windowTitle);
        break;
    case TitleProperty::WmNameCompoundText:
        SetProperty(window, "WM_NAME", Intern("COMPOUND_TEXT"), c.windowTitle);
        break;
    case TitleProperty::WmNameUtf8:
        SetProperty(window, "WM_NAME", Intern("UTF8_STRING"), c.windowTitle);
        break;
    case TitleProperty::NetWmName:
        SetProperty(window, "_NET_WM_NAME", Intern("UTF8_STRING"), c.windowTitle);
        break;
    }
    Sync();

    EXPECT_EQ(MakeTopLevelWindows()->Exists(c.searched), c.found);
}

const std::string kCaption = "Zizevid Dadava - Velta Zadadozi";
const std::string kTitleUtf8 = "Zizevid Dadava - Velta Zadadozi & R\xC3\xA1"
                               "dios aqui";
const std::string kTitleLatin1 = "Zizevid Dadava - Velta Zadadozi & R\xE1"
                                 "dios aqui";

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleMatchTest,
    ::testing::Values(
        TitleCase{"WmNameAscii", TitleProperty::WmNameString, "WinVNC Tray Icon", "WinVNC Tray Icon", true},
        TitleCase{"WmNameLatin1", TitleProperty::WmNameString, kTitleLatin1, kTitleUtf8, true},
        TitleCase{"WmNameCompoundText", TitleProperty::WmNameCompoundText, kTitleLatin1, kTitleUtf8, true},
        TitleCase{"WmNameUtf8", TitleProperty::WmNameUtf8, kTitleUtf8, kTitleUtf8, true},
        TitleCase{"NetWmNameOnly", TitleProperty::NetWmName, kTitleUtf8, kTitleUtf8, true},
        TitleCase{"Latin1BytesAreNotUtf8", TitleProperty::NetWmName, kTitleLatin1, kTitleUtf8, false},
        TitleCase{"LongerTitle", TitleProperty::WmNameString,
                  kCaption + " & R\xE1"
                             "dios aqui",
                  kCaption, false},
        TitleCase{"ShorterTitle", TitleProperty::NetWmName, "WinVNC Tray Ico", "WinVNC Tray Icon", false},
        TitleCase{"TrailingBlank", TitleProperty::WmNameString, "WinVNC Tray Icon ", "WinVNC Tray Icon", false},
        TitleCase{"OtherCase", TitleProperty::NetWmName, "winvnc tray icon", "WinVNC Tray Icon", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopLevelWindowsTest, FindsMappedWindowAndAgainAfterItIsWithdrawn) {
    const std::string title = "Mapeada \xC3\xA9";
    const Window window = CreateWindow();
    SetProperty(window, "_NET_WM_NAME", Intern("UTF8_STRING"), title);
    ASSERT_NO_FATAL_FAILURE(MapAndWaitUntilManaged(window));
    const auto windows = MakeTopLevelWindows();

    EXPECT_TRUE(windows->Exists(title));

    XWithdrawWindow(display_, window, DefaultScreen(display_));
    Sync();
    ASSERT_TRUE(WaitUntil([&] { return Parent(window) == root_ && !Viewable(window); }));
    EXPECT_TRUE(windows->Exists(title));
}

TEST_F(TopLevelWindowsTest, FindsClientWindowsInsideFramesButNotPlainChildWindows) {
    const Window frame = CreateWindow();
    const Window client = CreateWindow(frame);
    const Window part = CreateWindow(client);
    MarkAsClient(client);
    SetProperty(client, "WM_NAME", XA_STRING, "Cliente");
    SetProperty(part, "WM_NAME", XA_STRING, "Parte");
    Sync();
    const auto windows = MakeTopLevelWindows();

    EXPECT_TRUE(windows->Exists("Cliente"));
    EXPECT_FALSE(windows->Exists("Parte"));
}

TEST_F(TopLevelWindowsTest, IconEmbeddedInATrayIsNeverFound) {
    const std::string title = "WinVNC Tray Icon";
    // A tray as trayer builds it: an application window holding a panel that holds the icons.
    const Window tray = CreateWindow();
    XClassHint trayClass{const_cast<char*>("trayer"), const_cast<char*>("Trayer")};
    XSetClassHint(display_, tray, &trayClass);
    const Window panel = CreateWindow(tray);
    const Window icon = CreateWindow(panel);
    MarkAsEmbeddable(icon);
    // Even an icon that once was a managed client and kept its WM_STATE.
    MarkAsClient(icon);
    SetProperty(icon, "WM_NAME", XA_STRING, title);
    SetProperty(icon, "_NET_WM_NAME", Intern("UTF8_STRING"), title);
    Sync();
    const auto windows = MakeTopLevelWindows();

    EXPECT_FALSE(windows->Exists(title));
    EXPECT_FALSE(windows->RequestClose(title));

    const Window server = CreateWindow();
    SetProperty(server, "WM_NAME", XA_STRING, title);
    Sync();
    EXPECT_TRUE(windows->RequestClose(title));
    EXPECT_EQ(NextDeleteRequest(), server);
}

// Qt puts _XEMBED_INFO on every top-level window it creates; the client's own main window, the
// mark of the single-instance hand-over, is one of them.
TEST_F(TopLevelWindowsTest, FindsQtWindowsShownOrNotThoughTheyCarryXEmbedInfo) {
    const std::string title = "Janela Qt & R\xC3\xA1"
                              "dios";
    const auto windows = MakeTopLevelWindows();
    {
        QWidget shown;
        shown.setWindowTitle(QString::fromStdString(title));
        shown.show();
        QWidget hidden;
        hidden.setWindowTitle(QString::fromStdString(title + " (oculta)"));
        hidden.winId();

        EXPECT_TRUE(WaitUntil([&] { return windows->Exists(title); }));
        EXPECT_TRUE(windows->Exists(title + " (oculta)"));
        EXPECT_TRUE(HasProperty(static_cast<Window>(shown.winId()), "_XEMBED_INFO"));
        EXPECT_TRUE(HasProperty(static_cast<Window>(hidden.winId()), "_XEMBED_INFO"));
    }
    EXPECT_TRUE(WaitUntil([&] { return !windows->Exists(title); }));
}

TEST_F(TopLevelWindowsTest, FindsXEmbedCapableWindowsAtTopLevelAndInFrames) {
    const Window topLevel = CreateWindow();
    MarkAsEmbeddable(topLevel);
    SetProperty(topLevel, "WM_NAME", XA_STRING, "Solta");
    const Window frame = CreateWindow();
    const Window client = CreateWindow(frame);
    MarkAsEmbeddable(client);
    MarkAsClient(client);
    SetProperty(client, "WM_NAME", XA_STRING, "Emoldurada");
    Sync();
    const auto windows = MakeTopLevelWindows();

    EXPECT_TRUE(windows->Exists("Solta"));
    EXPECT_TRUE(windows->Exists("Emoldurada"));
}

TEST_F(TopLevelWindowsTest, RequestCloseSendsDeleteWindowToTheTitledWindow) {
    const Window other = CreateWindow();
    SetProperty(other, "WM_NAME", XA_STRING, "Outra janela");
    const Window window = CreateWindow();
    SetProperty(window, "WM_NAME", XA_STRING, kCaption);
    ASSERT_NO_FATAL_FAILURE(MapAndWaitUntilManaged(window));
    const auto windows = MakeTopLevelWindows();

    EXPECT_FALSE(windows->RequestClose("Nenhuma janela"));
    EXPECT_TRUE(windows->RequestClose(kCaption));

    EXPECT_EQ(NextDeleteRequest(), window);
}

TEST_F(TopLevelWindowsTest, WithoutDisplayNothingIsFound) {
    const Window window = CreateWindow();
    SetProperty(window, "WM_NAME", XA_STRING, "Sem tela");
    Sync();
    const std::string display = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    const auto windows = MakeTopLevelWindows();

    const bool exists = windows->Exists("Sem tela");
    const bool closed = windows->RequestClose("Sem tela");

    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_FALSE(exists);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(windows->Exists("Sem tela"));
}

} // namespace

} // namespace suporte
