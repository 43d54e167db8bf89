#pragma once

// The whole support connection wired as the window wires it, with every outside part replaced
// by a recording fake and time by a manual clock.
#include "connection/ConnectionController.h"
#include "connection/InternetProbe.h"
#include "connection/MachineIdentity.h"
#include "connection/TicketExchange.h"
#include "connection/VncServerControl.h"
#include "fakes/FakeBrowser.h"
#include "fakes/FakeConnectionView.h"
#include "fakes/FakeEstablishedConnections.h"
#include "fakes/FakeProcessLauncher.h"
#include "fakes/FakeSockets.h"
#include "fakes/FakeTopLevelWindows.h"
#include "fakes/FakeVncServer.h"
#include "fakes/ManualTimer.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace suporte {

struct ConnectionRig {
    static constexpr const char* kBase = "http://127.0.0.1:18080/suporte/";
    static constexpr const char* kListener = "suporte.velta.example:5500";

    // A program folder with a blank and an accented letter in its name, so every command line
    // built from it is checked against the folder as it really is.
    QTemporaryDir root;
    std::string folder = root.path().toStdString() + "/Suporte Técnico/";

    FakeConnectionView view;
    FakeProcessLauncher launcher;
    FakeTopLevelWindows windows;
    FakeSockets sockets;
    FakeBrowser browser;
    ManualClock clock;
    FakeEstablishedConnections connections{[this] {
        return clock.Now();
    }};
    ManualTimer watchdog{clock, 60000, true};
    ManualTimer fallback{clock, 60000, false};
    FakeVncServer server{launcher, windows};

    VncServerControl vnc{folder, launcher, windows};
    MachineIdentity identity{sockets};
    InternetProbe probe{sockets, "probe.example", 80};
    TicketExchange tickets{kBase};
    ConnectionController controller{ConnectionParts{
        .view = view,
        .vnc = vnc,
        .probe = probe,
        .connections = connections,
        .identity = identity,
        .browser = browser,
        .tickets = tickets,
        .watchdog = watchdog,
        .fallback = fallback,
        .makeTimer = [this](int intervalMs) { return std::make_unique<ManualTimer>(clock, intervalMs, false); },
        .now = [this] { return clock.Now(); },
        .fallbackViewerAddress = kListener,
    }};

    ConnectionRig() {
        std::filesystem::create_directories(folder);
        PutFile("winvnc.exe");
        browser.SetDocumentCompleteHandler([this](const std::string& body) { controller.DocumentComplete(body); });
        browser.SetLoadFailedHandler([this](LoadFailure failure) { controller.LoadFailed(failure); });
        watchdog.SetHandler([this] { controller.WatchdogTick(); });
        fallback.SetHandler([this] { controller.FallbackTick(); });
    }

    void PutFile(const std::string& name) { std::ofstream(folder + name) << "#!/bin/sh\n"; }
    void RemoveFile(const std::string& name) { std::filesystem::remove(folder + name); }
    void ServerRuns(bool runs) { server.Runs(runs); }
    std::vector<std::string> TakeEvents() { return std::exchange(view.events, {}); }
    std::vector<FakeProcessLauncher::Launch> TakeStarts() { return std::exchange(launcher.starts, {}); }
    std::vector<std::string> TakeUrls() {
        std::vector<std::string> urls;
        for (const auto& n : std::exchange(browser.navigations, {}))
            urls.push_back(n.url);
        return urls;
    }
    static std::string Url(const std::string& page) { return kBase + page; }
};

} // namespace suporte
