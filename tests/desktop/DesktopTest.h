#pragma once

// The base of every desktop test of the real client: its private X server (with-xvfb), the
// client's program folder, the VNC server stand-in in it, and the clean-up that leaves no
// server running when a test ends, whichever way it ends.
#include "ClientProcess.h"
#include "ClientWindow.h"
#include "XScreen.h"
#include "Xdotool.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace suporte {

namespace texts {
inline const std::string kMainCaption = "Zizevid Dadava - Velta Zadadozi";
inline const std::string kFirstTitle = "Zizevid Dadava - Velta Zadadozi & Rádios aqui";
inline const std::string kQuestionCaption = "Confirmação";
inline const std::string kServerWindow = "WinVNC Tray Icon";
} // namespace texts

class DesktopTest : public ::testing::Test {
protected:
    // The client talks to the help desk, the fallback listener and the probe on 127.0.0.1 only
    // in a build made for that (scripts/build-local); the product's build talks to the world.
    static bool LoopbackBuild();
    // The client under test: this build's, or an installed one that SUPPORT_CLIENT names (say
    // /usr/bin/suporte, a link into the package's program folder).
    static QString ClientProgram();
    // The folder the client under test really lives in, its server beside it; ends with '/'.
    static QString BinFolder();

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ClientProcess> StartClient(const QString& program = ClientProgram());

    // The VNC server stand-in, driven through its command line like the client drives it.
    static bool RunServerCommand(const QStringList& arguments);
    bool ServerRunning() { return !screen.WindowsTitled(texts::kServerWindow).empty(); }
    bool WaitForServer(bool running);
    // The executable of the running server's keeper, as the kernel names it; empty if none runs.
    QString ServerExecutable();
    // The x11vnc process serving this display, child of the keeper named on the server's window.
    std::optional<pid_t> X11vncPid();

    XScreen screen;
    Xdotool input;
    ClientWindow window{screen, input};
};

} // namespace suporte
