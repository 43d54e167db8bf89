#pragma once

// The main window with real widgets and a real browser talking to the reference help desk, and
// fakes for what lies outside: program starts, top-level windows, sockets, message boxes, time.
#include "app/ApplicationShell.h"
#include "app/MainWindow.h"
#include "app/SupportClient.h"
#include "browser/QtBrowser.h"
#include "fakes/FakeEstablishedConnections.h"
#include "fakes/FakeProcessLauncher.h"
#include "fakes/FakeSockets.h"
#include "fakes/FakeTopLevelWindows.h"
#include "fakes/FakeVncServer.h"
#include "fakes/ManualTimer.h"
#include "support/HelpDeskProcess.h"
#include "support/WaitUntil.h"
#include "ui_MainWindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace suporte {

// Message boxes answered by the test: each question takes the next queued answer (Yes/OK when
// none is queued) and every box is recorded.
class FakeShell final : public ApplicationShell {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    bool AskYesNo(const std::string& caption, const std::string& text) override { return Answer(caption, text); }
    bool AskOkCancel(const std::string& caption, const std::string& text) override { return Answer(caption, text); }
    void Terminate() override { ++terminations; }

    std::vector<std::string> shown;
    std::vector<std::string> asked;
    std::deque<bool> answers;
    int terminations = 0;

private:
    bool Answer(const std::string& caption, const std::string& text) {
        asked.push_back(caption + " | " + text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The real browser, counting the documents it has handed on: once the count has moved, the
// program has read the answer, so a test can tell that an answer changed nothing without waiting.
class CountingBrowser final : public Browser {
public:
    CountingBrowser(std::unique_ptr<Browser> browser, int& completed)
        : browser_(std::move(browser)), completed_(completed) {}
    void Navigate(const std::string& url, const std::string& postData, const std::string& headerText) override {
        browser_->Navigate(url, postData, headerText);
    }
    void SetDocumentCompleteHandler(std::function<void(const std::string& bodyText)> handler) override {
        browser_->SetDocumentCompleteHandler([this, handler = std::move(handler)](const std::string& body) {
            handler(body);
            ++completed_;
        });
    }
    void SetLoadFailedHandler(std::function<void(LoadFailure)> handler) override {
        browser_->SetLoadFailedHandler(std::move(handler));
    }
    void Stop() override { browser_->Stop(); }
    void WaitForPendingRequests(int timeoutMs) override { browser_->WaitForPendingRequests(timeoutMs); }

private:
    std::unique_ptr<Browser> browser_;
    int& completed_;
};

struct WindowRig {
    QTemporaryDir root;
    std::string folder = root.path().toStdString() + "/Suporte Técnico/";
    FakeProcessLauncher launcher;
    FakeTopLevelWindows windows;
    FakeVncServer server{launcher, windows};
    FakeSockets sockets;
    FakeEstablishedConnections connections{[this] {
        return clock.Now();
    }};
    FakeShell shell;
    ManualClock clock;
    HelpDeskProcess desk{0, 1};
    // How many documents of the service the program has read.
    int documentsRead = 0;
    // Whether a tray host shows the icon (the offscreen platform has none).
    bool notificationArea = true;
    std::unique_ptr<SupportClient> client;
    MainWindow* window = nullptr;

    WindowRig() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "winvnc.exe") << "#!/bin/sh\n";
        ClientServices services;
        services.programFolder = folder;
        services.serviceBaseUrl = desk.BaseUrl();
        services.fallbackViewerAddress = "suporte.velta.example:5500";
        services.probeHost = "probe.example";
        services.probePort = 80;
        services.launcher = &launcher;
        services.windows = &windows;
        services.sockets = &sockets;
        services.connections = &connections;
        services.shell = &shell;
        services.makeTimer = [this](int ms, bool enabled) {
            return std::make_unique<ManualTimer>(clock, ms, enabled);
        };
        services.now = [this] {
            return clock.Now();
        };
        services.makeBrowser = [this] {
            return std::make_unique<CountingBrowser>(std::make_unique<QtBrowser>(3000), documentsRead);
        };
        services.notificationAreaAvailable = [this] {
            return notificationArea;
        };
        client = std::make_unique<SupportClient>(std::move(services));
        window = &client->Window();
    }

    void ServerRuns(bool runs) { server.Runs(runs); }

    bool WaitForStatus(const std::string& text) {
        return WaitUntil([&] { return window->StatusText() == text; });
    }
};

// Tests that start with the window built and shown.
class ShownWindowTest : public ::testing::Test {
protected:
    WindowRig rig;
    MainWindow& w = *rig.window;
    const Ui::MainWindow& ui = w.Form();
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

} // namespace suporte
