#include "QtBrowser.h"

#include "DocumentText.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <algorithm>
#include <cstring>

namespace suporte {

namespace {

// "Name: value" lines separated by any mix of CR and LF; blank and malformed lines are left
// out, so the text can never put a stray line break on the wire.
void ApplyHeaderText(QNetworkRequest& request, const std::string& headerText) {
    size_t start = 0;
    while (start < headerText.size()) {
        size_t end = headerText.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = headerText.size();
        const std::string line = headerText.substr(start, end - start);
        start = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        QByteArray name = QByteArray::fromStdString(line.substr(0, colon)).trimmed();
        QByteArray value = QByteArray::fromStdString(line.substr(colon + 1)).trimmed();
        const bool nameOk = std::all_of(name.begin(), name.end(), [](char c) { return c > 32 && c < 127 && c != ':'; });
        const bool valueOk = std::all_of(value.begin(), value.end(),
                                         [](char c) { return static_cast<unsigned char>(c) >= 32 && c != 127; });
        if (!name.isEmpty() && nameOk && valueOk)
            request.setRawHeader(name, value);
    }
}

// The body of a post, readable once. Qt's HTTP layer sends a request again when its connection
// ends before an answer, which for a ticket means a second ticket; a body it cannot rewind makes
// that resend fail instead.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return data_.size() - position_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* out, qint64 maxSize) override {
        if (position_ == data_.size())
            return -1;
        const qint64 n = std::min<qint64>(maxSize, data_.size() - position_);
        std::memcpy(out, data_.constData() + position_, static_cast<size_t>(n));
        position_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 position_ = 0;
};

// The default port stands in for a missing one, so "http://host/" and "http://host:80/" are one
// origin; scheme and host come lower-cased from QUrl.
bool SameOrigin(const QUrl& a, const QUrl& b) {
    const auto defaultPort = [](const QUrl& url) {
        return url.scheme() == QLatin1String("https") ? 443 : 80;
    };
    const bool web = a.scheme() == QLatin1String("http") || a.scheme() == QLatin1String("https");
    return web && a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// Verified TLS: the peer's certificate must chain to a trusted anchor and name the host (Qt checks
// the name whenever it verifies the peer). Anchors given explicitly replace the system's store.
QSslConfiguration TlsConfiguration(const ServiceTrust& trust) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (trust.pinned)
        tls.setCaCertificates(trust.certificates);
    return tls;
}

// The environment's proxies, read by our own rules: Qt's system configuration on Linux goes
// through libproxy, whose answer depends on the desktop's settings and may look for a proxy
// auto-configuration on the network, and Qt's own fallback reads only the lower-case variables.
class EnvironmentProxyFactory final : public QNetworkProxyFactory {
public:
    explicit EnvironmentProxyFactory(ProxyEnvironment environment) : environment_(std::move(environment)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const auto proxy = ProxyForUrl(query.url().toString(QUrl::FullyEncoded).toStdString(), environment_);
        if (!proxy)
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(proxy->host),
                              static_cast<quint16>(proxy->port), QString::fromStdString(proxy->user),
                              QString::fromStdString(proxy->password))};
    }

private:
    ProxyEnvironment environment_;
};

// Whether a load failed because its connection could not be made secure.
bool Insecure(const QNetworkReply* reply, bool tlsRefused) {
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return true;
    case QNetworkReply::ProtocolUnknownError: // no TLS backend for an https URL
        return reply->url().scheme() == QLatin1String("https");
    default:
        return tlsRefused;
    }
}

} // namespace

QtBrowser::QtBrowser(int loadTimeoutMs, QObject* parent)
    : QtBrowser(QtBrowserSettings{.loadTimeoutMs = loadTimeoutMs, .proxies = ProxyEnvironment::FromProcess()}, parent) {
    // Read when TLS is first needed: reading certificates loads the TLS library.
    builtInTrust_ = true;
}

QtBrowser::QtBrowser(const QtBrowserSettings& settings, QObject* parent)
    : QObject(parent), loadTimeoutMs_(settings.loadTimeoutMs), trust_(settings.trust) {
    // The manager owns its factory.
    network_.setProxyFactory(new EnvironmentProxyFactory(settings.proxies));
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, [this] {
        const QUrl url = refreshUrl_;
        ++generation_;
        Start(url, {}, currentHeaders_);
    });
}

QtBrowser::~QtBrowser() {
    for (auto& [reply, load] : loads_) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void QtBrowser::Navigate(const std::string& url, const std::string& postData, const std::string& headerText) {
    refresh_.stop();
    current_ = nullptr;
    const quint64 generation = ++generation_;
    if (url == "about:blank") {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == generation_)
                Complete({});
        });
        return;
    }
    currentHeaders_ = headerText;
    origin_ = QUrl::fromEncoded(QByteArray::fromStdString(url));
    Start(origin_, QByteArray::fromStdString(postData), headerText);
}

void QtBrowser::Stop() {
    refresh_.stop();
    current_ = nullptr;
    ++generation_;
}

const QSslConfiguration& QtBrowser::Tls() {
    if (!tls_)
        tls_ = TlsConfiguration(builtInTrust_ ? BuiltInServiceTrust() : trust_);
    return *tls_;
}

void QtBrowser::Start(const QUrl& url, const QByteArray& postData, const std::string& headerText) {
    QNetworkRequest request(url);
    ApplyHeaderText(request, headerText);
    request.setSslConfiguration(Tls());
    // Redirects may lead from http to https, never back.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(20);
    request.setTransferTimeout(loadTimeoutMs_);

    QNetworkReply* reply = nullptr;
    if (postData.isEmpty()) {
        reply = network_.get(request);
    } else {
        // Unbuffered, so that Qt reads the body from the device as it sends, and cannot send it twice.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, postData.size());
        auto* body = new OneShotBody(postData);
        reply = network_.post(request, body);
        body->setParent(reply);
    }
    Load& load = loads_[reply];
    // The transfer timeout only counts silence; a server that drips bytes is cut off here.
    load.deadline = new QTimer(reply);
    load.deadline->setSingleShot(true);
    connect(load.deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    load.deadline->start(loadTimeoutMs_);
    current_ = reply;
    // Nothing here ignores these errors, so the handshake fails and the request is never sent.
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply] {
        if (auto it = loads_.find(reply); it != loads_.end())
            it->second.tlsRefused = true;
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
}

void QtBrowser::OnReadyRead(QNetworkReply* reply) {
    auto it = loads_.find(reply);
    if (it == loads_.end())
        return;
    Load& load = it->second;
    if (!reply->isOpen())
        return;
    const qint64 room = kMaxBodyBytes - load.body.size();
    if (room > 0)
        load.body += reply->read(room);
    if (load.body.size() >= kMaxBodyBytes && reply->bytesAvailable() > 0) {
        // Enough of this body: keep what fits and end the load here.
        load.truncated = true;
        reply->abort();
    }
}

void QtBrowser::OnFinished(QNetworkReply* reply) {
    auto it = loads_.find(reply);
    if (it == loads_.end())
        return;
    OnReadyRead(reply);
    Load load = std::move(it->second);
    loads_.erase(it);
    reply->deleteLater();
    if (reply != current_)
        return; // replaced by a later navigation: it ran to its end unseen
    current_ = nullptr;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = (reply->error() != QNetworkReply::NoError && !load.truncated) || status >= 400;
    if (failed) {
        if (onFailed_)
            onFailed_(Insecure(reply, load.tlsRefused) ? LoadFailure::Insecure : LoadFailure::Network);
        Complete({});
        return;
    }
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray refreshHeader = reply->rawHeader("Refresh");
    const DocumentText document =
        ReadDocumentText(contentType.toStdString(), std::string_view(load.body.constData(), load.body.size()),
                         refreshHeader.toStdString());
    if (document.refresh) {
        const QUrl target = document.refresh->url.empty()
                                ? reply->url()
                                : reply->url().resolved(QUrl(QString::fromStdString(document.refresh->url)));
        // A page may reload itself or another page of the service, never reach anywhere else: a
        // refresh to a local file or another server would put what it finds on the status line.
        if (SameOrigin(target, origin_)) {
            refreshUrl_ = target;
            refresh_.start(std::max(document.refresh->seconds, kMinRefreshSeconds) * 1000);
        }
    }
    Complete(document.text);
}

void QtBrowser::Complete(const std::string& text) {
    if (onComplete_)
        onComplete_(text);
}

void QtBrowser::WaitForPendingRequests(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    while (!loads_.empty() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

} // namespace suporte
