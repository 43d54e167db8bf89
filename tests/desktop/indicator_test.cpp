// The session indicator on a real desktop: the real client, the real VNC server stand-in, the
// reference help desk and TigerVNC's viewer on the technician's own screen. The indicator comes
// with the viewer's connection, stays on top without taking the keyboard, goes when the
// technician closes the viewer, and "Encerrar" (mouse or Enter) ends the connection.
#include "SessionTest.h"
#include "TrayIcon.h"
#include "ViewerDesktop.h"
#include "support/WaitUntil.h"
#include "support/WindowLayout.h"

#include <QRect>
#include <gtest/gtest.h>
#include <memory>

namespace suporte {

namespace {

using namespace std::chrono_literals;

const std::string kIndicatorTitle(window_layout::indicator::kCaption);
const QString kConnected = "Velta Zizevid Dadava Conectado!";

class IndicatorOnScreen : public SessionTest {
protected:
    TrayIcon tray{screen, input};
    std::unique_ptr<ViewerDesktop> viewer;
    std::unique_ptr<XScreen> technician;

    // The technician's screen with its viewer listening on 5500, a fresh one per session.
    void StartViewer() {
        technician.reset();
        viewer.reset(); // its listener goes first
        viewer = std::make_unique<ViewerDesktop>(QSize(1280, 1024), 5500);
        ASSERT_TRUE(viewer->Ready()) << "TigerVNC's viewer does not listen on port 5500";
        technician = std::make_unique<XScreen>(viewer->DisplayName());
        ASSERT_TRUE(technician->IsOpen());
    }
    std::vector<WindowId> ViewerWindows() { return technician->RootChildrenTitledEnding(" - TigerVNC"); }

    // The indicator's window while it is shown.
    std::optional<WindowId> Indicator() {
        for (const WindowId id : screen.WindowsTitled(kIndicatorTitle))
            if (screen.IsShown(id))
                return id;
        return std::nullopt;
    }
    std::optional<WindowId> WaitForIndicator(std::chrono::milliseconds limit) {
        std::optional<WindowId> found;
        WaitUntil([&] { return (found = Indicator()).has_value(); }, limit);
        return found;
    }
    bool WaitForNoIndicator(std::chrono::milliseconds limit) {
        return WaitUntil([&] { return !Indicator(); }, limit);
    }
    // The middle of one of the indicator's components, on the root.
    QPoint OnIndicator(WindowId indicator, std::string_view component) {
        const QRect c = window_layout::indicator::IndicatorComponent(component).rect;
        return screen.RootRect(indicator).value_or(QRect()).topLeft() + c.topLeft() +
               QPoint(c.width() / 2, c.height() / 2);
    }

    // Conectar, the technician takes the ticket, and the server's call reaches the viewer.
    void ConnectWithViewer(int ticket) {
        StartViewer();
        ASSERT_TRUE(window.Click("BConectar"));
        window.MovePointerAway();
        ASSERT_TRUE(WaitForServer(true));
        ASSERT_TRUE(WaitForTicketState(ticket, "waiting", 10s));
        EXPECT_FALSE(Indicator()) << "the indicator shows before a technician came";
        desk.Take(ticket, "127.0.0.1:5500");
        ASSERT_TRUE(window.WaitForStatus(kConnected, 10s));
        ASSERT_TRUE(WaitUntil([&] { return ViewerWindows().size() == 1; }, 15s)) << "the viewer shows nothing";
    }

    // The connection is over: server stopped, ticket closed, the viewer's window gone.
    void ExpectEnded(int ticket) {
        EXPECT_TRUE(WaitForNoIndicator(5s));
        EXPECT_TRUE(WaitForServer(false)) << "the server still runs";
        EXPECT_TRUE(WaitForTicketState(ticket, "closed", 10s));
        EXPECT_TRUE(WaitUntil([&] { return ViewerWindows().empty(); }, 10s)) << "the viewer still shows the customer";
    }

    template <typename Client> void Close(Client& client) {
        ASSERT_TRUE(window.Click("LFechar"));
        EXPECT_TRUE(client.WaitForExit(10s));
        EXPECT_TRUE(client.EndedCleanly()) << client.Output().toStdString();
    }
};

TEST_F(IndicatorOnScreen, ShowsOnTopWithoutTheKeyboardAndGoesWhenTheTechnicianLeaves) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();
    const std::optional<WindowId> typingIn = screen.ActiveWindow();
    ASSERT_EQ(typingIn, window.Id()) << "the form is not where the keyboard goes";

    ConnectWithViewer(1);
    const std::optional<WindowId> indicator = WaitForIndicator(5s);
    ASSERT_TRUE(indicator) << "no window \"" << kIndicatorTitle << "\"";
    const QRect rect = *screen.RootRect(*indicator);
    EXPECT_EQ(rect.top(), 0);
    const int rightMargin = screen.Size().width() - rect.x() - rect.width();
    EXPECT_LE(std::abs(rect.x() - rightMargin), 1) << "not at the top centre";
    EXPECT_EQ(rect.size(), window_layout::indicator::kSize);
    EXPECT_TRUE(screen.HasState(*indicator, "_NET_WM_STATE_ABOVE")) << "not kept above other windows";
    EXPECT_EQ(screen.ActiveWindow(), typingIn) << "the indicator took the keyboard";

    // A close request (the window manager's, Alt+F4) does not take it away, nor does hiding the
    // main window.
    ASSERT_TRUE(screen.RequestClose(*indicator));
    ASSERT_TRUE(window.Click("LOcultar"));
    ASSERT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s));
    EXPECT_FALSE(WaitForNoIndicator(1500ms)) << "the indicator went with a close request or the hidden window";
    ASSERT_TRUE(tray.Press(1)); // the window again
    ASSERT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s));

    // The technician closes the viewer: the indicator goes, nothing else ends.
    ASSERT_EQ(ViewerWindows().size(), 1u);
    ASSERT_TRUE(technician->RequestClose(ViewerWindows().front()));
    EXPECT_TRUE(WaitForNoIndicator(5s)) << "the indicator stays after the technician left";
    EXPECT_TRUE(window.WaitForStatus(QString::fromUtf8("Técnico desconectado."), 5s));
    EXPECT_EQ(window.Look(), ConnectLook::Connected);
    EXPECT_TRUE(ServerRunning());
    EXPECT_EQ(TicketState(1), "taken");

    // Desconectar ends it as always.
    ASSERT_TRUE(window.Click("BConectar"));
    ExpectEnded(1);
    Close(*client);
}

TEST_F(IndicatorOnScreen, EncerrarWithTheMouseAndWithEnterEndsTheConnection) {
    const auto client = StartClient();
    ASSERT_TRUE(window.WaitShown(15s)) << client->Output().toStdString();
    FillForm();

    // The mouse, on the red button.
    ConnectWithViewer(1);
    std::optional<WindowId> indicator = WaitForIndicator(5s);
    ASSERT_TRUE(indicator);
    ASSERT_TRUE(input.ClickAt(OnIndicator(*indicator, "BEncerrar")));
    ExpectEnded(1);
    EXPECT_TRUE(window.WaitForStatus("Zizevid remoto desconectado!", 5s));
    EXPECT_TRUE(window.WaitForLook(ConnectLook::Idle, 5s)) << NameOf(window.Look());

    // Enter, once the indicator has the keyboard; the main window hidden meanwhile.
    ConnectWithViewer(2);
    indicator = WaitForIndicator(5s);
    ASSERT_TRUE(indicator);
    ASSERT_TRUE(window.Click("LOcultar"));
    ASSERT_TRUE(WaitUntil([&] { return !window.IsShown(); }, 5s));
    ASSERT_TRUE(input.Focus(*indicator));
    ASSERT_TRUE(WaitUntil([&] { return screen.ActiveWindow() == indicator; }, 5s));
    ASSERT_TRUE(input.Keys({"Return"}));
    ExpectEnded(2);

    ASSERT_TRUE(tray.Press(1));
    ASSERT_TRUE(WaitUntil([&] { return window.IsShown(); }, 5s));
    EXPECT_TRUE(window.WaitForStatus("Zizevid remoto desconectado!", 5s));
    Close(*client);
}

} // namespace

} // namespace suporte
