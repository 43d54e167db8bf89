#pragma once

#include "ServiceTrust.h"
#include "platform/Browser.h"
#include "platform/ProxyEnvironment.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <unordered_map>

class QNetworkReply;

namespace suporte {

// How a browser reaches the service; the defaults give a browser that depends on nothing of the
// build or the environment.
struct QtBrowserSettings {
    static constexpr int kDefaultLoadTimeoutMs = 30000;
    int loadTimeoutMs = kDefaultLoadTimeoutMs;
    ServiceTrust trust;       // whom an https service must chain to
    ProxyEnvironment proxies; // the proxies requests go through (see ProxyForUrl)
};

// The hidden browser over Qt Network. One page is current at a time: its load completes as a
// document, and when its response asks for a refresh (the Refresh header or a meta refresh) it is
// loaded again for as long as it stays current, provided the refresh stays with the scheme, host
// and port navigated to. A load that a new navigation replaces is not
// cut off: it runs to its end unseen, so a request already sent (closing a ticket, say) still
// reaches the service.
//
// An https service is reached over verified TLS only: its certificate must chain to the trusted
// anchors and name the host; redirects never lead from https to http. When TLS fails nothing is
// sent, and the load fails as LoadFailure::Insecure.
//
// Requests go through the proxy that ProxyForUrl names for them, never through Qt's own idea of
// the system's proxies.
class QtBrowser final : public QObject, public Browser {
public:
    static constexpr qint64 kMaxBodyBytes = 1 << 20;
    static constexpr int kLoadTimeoutMs = QtBrowserSettings::kDefaultLoadTimeoutMs;
    static constexpr int kMinRefreshSeconds = 1;

    // The program's browser: it trusts what this build was given (BuiltInServiceTrust) and goes
    // through the proxies of the process's environment.
    explicit QtBrowser(int loadTimeoutMs = kLoadTimeoutMs, QObject* parent = nullptr);
    explicit QtBrowser(const QtBrowserSettings& settings, QObject* parent = nullptr);
    ~QtBrowser() override;

    void Navigate(const std::string& url, const std::string& postData, const std::string& headerText) override;
    void SetDocumentCompleteHandler(std::function<void(const std::string&)> handler) override {
        onComplete_ = std::move(handler);
    }
    void SetLoadFailedHandler(std::function<void(LoadFailure)> handler) override { onFailed_ = std::move(handler); }
    void Stop() override;

    // Keeps the event loop turning until every request started has ended, or timeoutMs passed.
    // Called on the way out, so that the last requests are not lost with the program.
    void WaitForPendingRequests(int timeoutMs) override;
    int PendingRequests() const { return static_cast<int>(loads_.size()); }

private:
    struct Load {
        QByteArray body;
        bool truncated = false;
        bool tlsRefused = false; // the service's certificate did not pass
        QTimer* deadline = nullptr;
    };

    void Start(const QUrl& url, const QByteArray& postData, const std::string& headerText);
    // Made on first use: setting up TLS loads the TLS library and the system's certificates,
    // which a window that has not yet sent anything does not need.
    const QSslConfiguration& Tls();
    void OnReadyRead(QNetworkReply* reply);
    void OnFinished(QNetworkReply* reply);
    void Complete(const std::string& text);

    int loadTimeoutMs_;
    ServiceTrust trust_;
    bool builtInTrust_ = false; // trust what this build was given, not trust_
    std::optional<QSslConfiguration> tls_;
    QNetworkAccessManager network_;
    std::unordered_map<QNetworkReply*, Load> loads_;
    QNetworkReply* current_ = nullptr;
    quint64 generation_ = 0; // changes with every navigation; a stale completion is dropped
    QTimer refresh_;
    QUrl origin_; // of the page navigated to: refreshes go nowhere else
    QUrl refreshUrl_;
    std::string currentHeaders_;
    std::function<void(const std::string&)> onComplete_;
    std::function<void(LoadFailure)> onFailed_;
};

} // namespace suporte
