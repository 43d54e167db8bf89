#include "DeferredBrowser.h"

namespace suporte {

DeferredBrowser::DeferredBrowser(Loader load, QObject* parent) : QObject(parent), load_(std::move(load)) {
    loadTimer_.setSingleShot(true);
    connect(&loadTimer_, &QTimer::timeout, this, &DeferredBrowser::Load);
}

DeferredBrowser::~DeferredBrowser() = default;

void DeferredBrowser::LoadAfter(int delayMs) {
    if (!loaded_)
        loadTimer_.start(delayMs);
}

void DeferredBrowser::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    loadTimer_.stop();
    browser_ = load_();
    if (!browser_)
        return;
    // Through this object's handlers, which the window may set or change at any time.
    browser_->SetDocumentCompleteHandler([this](const std::string& text) {
        if (onComplete_)
            onComplete_(text);
    });
    browser_->SetLoadFailedHandler([this](LoadFailure failure) {
        if (onFailed_)
            onFailed_(failure);
    });
}

void DeferredBrowser::Navigate(const std::string& url, const std::string& postData, const std::string& headerText) {
    Load();
    if (browser_) {
        browser_->Navigate(url, postData, headerText);
        return;
    }
    // Never from within this call: the caller expects the page's end after it has noted what
    // it asked for, as with any load.
    const quint64 generation = ++generation_;
    const bool blank = url == "about:blank";
    QTimer::singleShot(0, this, [this, generation, blank] {
        if (generation != generation_)
            return;
        if (!blank && onFailed_)
            onFailed_(LoadFailure::Network);
        if (onComplete_)
            onComplete_({});
    });
}

void DeferredBrowser::Stop() {
    if (browser_)
        browser_->Stop();
    ++generation_;
}

void DeferredBrowser::WaitForPendingRequests(int timeoutMs) {
    // Nothing was sent when no browser was ever made.
    if (browser_)
        browser_->WaitForPendingRequests(timeoutMs);
}

} // namespace suporte
