#pragma once

#include "platform/Browser.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace suporte {

// The window's browser, made when it is first needed: by the first navigation, or earlier at a
// moment the program picks (LoadAfter), so that the first click does not wait for it. Until then
// nothing of the real browser, Qt Network included, is loaded.
//
// When no browser can be made, every load fails as a network failure does: the failure, then the
// empty completion, both later on the window thread, as the real browser reports them. The
// caller's view of the connection therefore stays what it is after any failed load.
class DeferredBrowser final : public QObject, public Browser {
public:
    // Makes the real browser; nothing when it cannot (LoadBrowserModule). Called at most once.
    using Loader = std::function<std::unique_ptr<Browser>()>;

    explicit DeferredBrowser(Loader load, QObject* parent = nullptr);
    ~DeferredBrowser() override;

    // Loads the browser delayMs from now unless a navigation needs it sooner.
    void LoadAfter(int delayMs);
    // Whether the loader has run, and whether it gave a browser.
    bool Loaded() const { return loaded_; }
    bool Available() const { return browser_ != nullptr; }

    void Navigate(const std::string& url, const std::string& postData, const std::string& headerText) override;
    void SetDocumentCompleteHandler(std::function<void(const std::string&)> handler) override {
        onComplete_ = std::move(handler);
    }
    void SetLoadFailedHandler(std::function<void(LoadFailure)> handler) override { onFailed_ = std::move(handler); }
    void Stop() override;
    void WaitForPendingRequests(int timeoutMs) override;

private:
    void Load();

    Loader load_;
    bool loaded_ = false;
    std::unique_ptr<Browser> browser_;
    QTimer loadTimer_;
    quint64 generation_ = 0; // without a browser: changes with every navigation and stop
    std::function<void(const std::string&)> onComplete_;
    std::function<void(LoadFailure)> onFailed_;
};

} // namespace suporte
