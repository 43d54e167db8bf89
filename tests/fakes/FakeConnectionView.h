#pragma once

#include "connection/ConnectionView.h"

#include <string>
#include <vector>

namespace suporte {

// The main window as the connection sees it, recording every change in order as one line of
// text, so a test can compare whole sequences.
class FakeConnectionView final : public ConnectionView {
public:
    std::string company = "Radio X";
    std::string requester = "Ana";
    std::string problem = "PC lento";
    std::string status;
    std::string look = "idle";
    bool indicator = false;
    bool answerYes = true;
    bool terminated = false;
    std::vector<std::string> events;

    std::string CompanyText() const override { return company; }
    std::string RequesterText() const override { return requester; }
    std::string ProblemText() const override { return problem; }
    void SetStatusText(const std::string& text) override {
        status = text;
        events.push_back("status " + text);
    }
    void ShowIdleLook() override {
        look = "idle";
        events.push_back("idle look");
    }
    void ShowConnectedLook() override {
        look = "connected";
        events.push_back("connected look");
    }
    void ShowSessionIndicator() override {
        indicator = true;
        events.push_back("indicator shown");
    }
    void HideSessionIndicator() override {
        indicator = false;
        events.push_back("indicator hidden");
    }
    void ShowMessage(const std::string& text) override { events.push_back("message " + text); }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        events.push_back("ask " + caption + " | " + text);
        return answerYes;
    }
    void Terminate() override {
        terminated = true;
        events.push_back("terminate");
    }
};

} // namespace suporte
