#pragma once

#include "ConnectionView.h"

#include <cstdio>
#include <string>
#include <vector>

// The main window as the connection sees it, recording every change in order as one line of
// text, so a test can compare whole sequences.
class FakeConnectionView final : public ConnectionView {
public:
    std::string company = "Radio X";
    std::string requester = "Ana";
    std::string problem = "PC lento";
    std::string status;
    std::string connectCaption = "Conectar";
    bool answerYes = true;
    bool terminated = false;
    std::vector<std::string> events;
    std::vector<std::string> messages;

    std::string CompanyText() const override { return company; }
    std::string RequesterText() const override { return requester; }
    std::string ProblemText() const override { return problem; }
    std::string StatusText() const override { return status; }
    void SetStatusText(const std::string& text) override {
        status = text;
        events.push_back("status " + text);
    }
    std::string ConnectCaption() const override { return connectCaption; }
    void SetConnectMenuImage(int index) override { events.push_back("menu image " + std::to_string(index)); }
    void SetConnectMenuCaption(const std::string& caption) override { events.push_back("menu caption " + caption); }
    void SetConnectCaption(const std::string& caption) override {
        connectCaption = caption;
        events.push_back("caption " + caption);
    }
    void SetConnectBorderColor(TColor color) override { events.push_back("border " + Hex(color)); }
    void SetConnectOnMouseBorderColor(TColor color) override { events.push_back("mouse border " + Hex(color)); }
    void RepaintConnectLabel() override { events.push_back("repaint"); }
    void SetConnectButtonPicture(ButtonPicture picture) override {
        static const char* names[] = {"UpGreen", "DownGreen", "DownRed"};
        events.push_back(std::string("picture ") + names[static_cast<int>(picture)]);
    }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        events.push_back("message " + text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        events.push_back("ask " + caption + " | " + text);
        return answerYes;
    }
    void Terminate() override {
        terminated = true;
        events.push_back("terminate");
    }

    static std::string Hex(TColor c) {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", c);
        return text;
    }
};
