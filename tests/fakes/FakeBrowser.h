#pragma once

#include "platform/Browser.h"

#include <string>
#include <vector>

namespace suporte {

// Records navigations; the test delivers completed documents itself.
class FakeBrowser final : public Browser {
public:
    struct Navigation {
        std::string url;
        std::string postData;
        std::string headerText;
    };
    void Navigate(const std::string& url, const std::string& postData, const std::string& headerText) override {
        navigations.push_back({url, postData, headerText});
    }
    void SetDocumentCompleteHandler(std::function<void(const std::string&)> handler) override {
        onComplete = std::move(handler);
    }
    void SetLoadFailedHandler(std::function<void(LoadFailure)> handler) override { onFailed = std::move(handler); }
    void Stop() override { ++stops; }
    void WaitForPendingRequests(int) override {}
    void Complete(const std::string& body) { onComplete(body); }
    // A failed load: the failure, then the empty completion, as the real browser reports it.
    void Fail(LoadFailure failure = LoadFailure::Network) {
        if (onFailed)
            onFailed(failure);
        onComplete({});
    }
    std::string LastUrl() const { return navigations.empty() ? std::string() : navigations.back().url; }

    std::vector<Navigation> navigations;
    std::function<void(const std::string&)> onComplete;
    std::function<void(LoadFailure)> onFailed;
    int stops = 0;
};

} // namespace suporte
