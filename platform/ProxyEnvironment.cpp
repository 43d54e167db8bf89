#include "ProxyEnvironment.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdlib>

namespace suporte {

namespace {

std::string Variable(const std::function<const char*(const char*)>& lookup, const char* lower, const char* upper) {
    if (const char* value = lookup(lower))
        return value;
    if (const char* value = lookup(upper))
        return value;
    return {};
}

// Lower-cased, without a trailing dot or IPv6 brackets.
QString NormalHost(QString host) {
    host = host.toLower();
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    if (host.endsWith('.'))
        host.chop(1);
    return host;
}

bool OnThisMachine(const QString& host) {
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
           (!address.isNull() && address.isLoopback());
}

// One no_proxy entry against a host (normalised) and port.
bool Covers(QString entry, const QString& host, int port) {
    if (entry == QLatin1String("*"))
        return true;
    // An optional ":port": after a bracketed IPv6 address, or after the only colon.
    int entryPort = -1;
    const int colon = entry.lastIndexOf(':');
    const bool bracketed = entry.startsWith('[');
    if (colon > 0 && (bracketed ? entry.at(colon - 1) == ']' : entry.count(':') == 1)) {
        bool ok = false;
        entryPort = entry.mid(colon + 1).toInt(&ok);
        if (!ok)
            return false;
        entry.truncate(colon);
    }
    if (entryPort >= 0 && entryPort != port)
        return false;

    const QHostAddress hostAddress(host);
    if (entry.contains('/')) {
        const auto subnet = QHostAddress::parseSubnet(entry);
        return !hostAddress.isNull() && subnet.second >= 0 && hostAddress.isInSubnet(subnet);
    }
    entry = NormalHost(entry);
    const QHostAddress entryAddress(entry);
    if (!entryAddress.isNull())
        return !hostAddress.isNull() && hostAddress.isEqual(entryAddress);
    if (entry.startsWith(QLatin1String("*.")))
        entry.remove(0, 2);
    else if (entry.startsWith('.'))
        entry.remove(0, 1);
    return !entry.isEmpty() && (host == entry || host.endsWith('.' + entry));
}

std::optional<Proxy> ReadProxy(const std::string& value) {
    QString text = QString::fromStdString(value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return std::nullopt;
    return Proxy{url.host().toStdString(), url.port(80), url.userName().toStdString(), url.password().toStdString()};
}

} // namespace

ProxyEnvironment ProxyEnvironment::Read(const std::function<const char*(const char*)>& lookup) {
    return {Variable(lookup, "http_proxy", "HTTP_PROXY"), Variable(lookup, "https_proxy", "HTTPS_PROXY"),
            Variable(lookup, "no_proxy", "NO_PROXY")};
}

ProxyEnvironment ProxyEnvironment::FromProcess() {
    return Read([](const char* name) { return std::getenv(name); });
}

std::optional<Proxy> ProxyForUrl(std::string_view url, const ProxyEnvironment& environment) {
    const QUrl target(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    const QString scheme = target.scheme();
    const std::string* value = scheme == QLatin1String("http")    ? &environment.httpProxy
                               : scheme == QLatin1String("https") ? &environment.httpsProxy
                                                                  : nullptr;
    const QString host = NormalHost(target.host());
    if (value == nullptr || host.isEmpty() || OnThisMachine(host))
        return std::nullopt;
    const int port = target.port(scheme == QLatin1String("https") ? 443 : 80);
    const QStringList entries = QString::fromStdString(environment.noProxy)
                                    .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (Covers(entry, host, port))
            return std::nullopt;
    }
    return ReadProxy(*value);
}

ProbeTarget ProbeTargetFor(std::string_view serviceUrl, const ProxyEnvironment& environment, const ProbeTarget& probe) {
    if (const auto proxy = ProxyForUrl(serviceUrl, environment))
        return {proxy->host, proxy->port};
    return probe;
}

} // namespace suporte
