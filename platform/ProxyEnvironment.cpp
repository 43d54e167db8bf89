#include "ProxyEnvironment.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// An IPv4 or IPv6 address, IPv4 in its IPv4-mapped IPv6 form so that both spellings of one
// address compare equal. The client reads these rules at start for the Internet probe, so they
// are parsed by libc rather than by Qt Network, which the window does not load until it sends
// its first request.
using Address = std::array<unsigned char, 16>;
constexpr int kMappedPrefixBits = 96;

std::optional<Address> ParseAddress(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    Address address{};
    in_addr v4{};
    if (inet_pton(AF_INET, bytes.constData(), &v4) == 1) {
        address[10] = address[11] = 0xff;
        std::memcpy(address.data() + 12, &v4, sizeof v4);
        return address;
    }
    if (inet_pton(AF_INET6, bytes.constData(), address.data()) == 1)
        return address;
    return std::nullopt;
}

bool IsMappedIpv4(const Address& address) {
    return std::all_of(address.begin(), address.begin() + 10, [](unsigned char b) { return b == 0; }) &&
           address[10] == 0xff && address[11] == 0xff;
}

bool IsLoopback(const Address& address) {
    static constexpr Address kIpv6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return address == kIpv6Loopback || (IsMappedIpv4(address) && address[12] == 127);
}

bool SamePrefix(const Address& a, const Address& b, int bits) {
    const int whole = bits / 8;
    if (!std::equal(a.begin(), a.begin() + whole, b.begin()))
        return false;
    const int rest = bits % 8;
    const auto mask = static_cast<unsigned char>(0xff << (8 - rest));
    return rest == 0 || ((a[whole] ^ b[whole]) & mask) == 0;
}

// The length of an IPv4 netmask written as an address (255.255.0.0), or -1 when its ones are not
// contiguous.
int NetmaskLength(const QString& text) {
    const std::optional<Address> mask = ParseAddress(text);
    if (!mask || !IsMappedIpv4(*mask))
        return -1;
    const uint32_t bits = (uint32_t{(*mask)[12]} << 24) | (uint32_t{(*mask)[13]} << 16) | (uint32_t{(*mask)[14]} << 8) |
                          uint32_t{(*mask)[15]};
    const int length = std::countl_one(bits);
    return (length == 32 || (bits << length) == 0) ? length : -1;
}

// Whether host lies in network ("10.0.0.0/8", "10.0.0.0/255.0.0.0", "fd00::/8").
bool InNetwork(const std::optional<Address>& host, const QString& network) {
    const qsizetype slash = network.indexOf('/');
    const std::optional<Address> base = ParseAddress(network.left(slash));
    if (!host || !base)
        return false;
    const bool ipv4 = IsMappedIpv4(*base);
    if (ipv4 != IsMappedIpv4(*host))
        return false;
    const QString lengthText = network.mid(slash + 1);
    bool ok = false;
    int length = lengthText.toInt(&ok);
    if (!ok && ipv4)
        length = NetmaskLength(lengthText);
    if (length < 0 || length > (ipv4 ? 32 : 128))
        return false;
    return SamePrefix(*host, *base, ipv4 ? kMappedPrefixBits + length : length);
}

bool OnThisMachine(const QString& host) {
    const std::optional<Address> address = ParseAddress(host);
    return host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
           (address && IsLoopback(*address));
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

    const std::optional<Address> hostAddress = ParseAddress(host);
    if (entry.contains('/'))
        return InNetwork(hostAddress, entry);
    entry = NormalHost(entry);
    if (const std::optional<Address> entryAddress = ParseAddress(entry))
        return hostAddress == entryAddress;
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
