#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace suporte {

// The proxies a process is told of in its environment. Each value is the lower-case variable when
// it is set (even empty), else the upper-case one.
struct ProxyEnvironment {
    std::string httpProxy;  // http_proxy, HTTP_PROXY: for http:// URLs
    std::string httpsProxy; // https_proxy, HTTPS_PROXY: for https:// URLs
    std::string noProxy;    // no_proxy, NO_PROXY: hosts reached directly

    // lookup(name) gives a variable's value, or nullptr when it is not set (std::getenv).
    static ProxyEnvironment Read(const std::function<const char*(const char*)>& lookup);
    static ProxyEnvironment FromProcess();
};

// An HTTP proxy, reached with plain HTTP (CONNECT for https URLs).
struct Proxy {
    std::string host; // a name or an address; an IPv6 address without brackets
    int port = 0;
    std::string user; // percent-decoded, empty when none is given
    std::string password;
    bool operator==(const Proxy&) const = default;
};

// The proxy through which a request for url goes, or nothing when it goes direct:
// - when the variable for the url's scheme (http, https) is empty, or names no http proxy
//   ("host:port", "http://[user:password@]host[:port][/]"; the port defaults to 80);
// - when the url's host is on this machine (localhost, 127.0.0.0/8, ::1);
// - when no_proxy covers the url's host: "*", a domain and its subdomains ("example.com",
//   ".example.com", "*.example.com"), an address, a network ("10.0.0.0/8", "fd00::/8"); each
//   entry may carry ":port" and then covers only that port. Entries are separated by commas or
//   blanks; names compare without regard to case or a trailing dot.
std::optional<Proxy> ProxyForUrl(std::string_view url, const ProxyEnvironment& environment);

struct ProbeTarget {
    std::string host;
    int port = 0;
    bool operator==(const ProbeTarget&) const = default;
};

// Where the Internet probe connects: when the ticket service is reached through a proxy, the
// proxy is this machine's way out, so the probe connects to it; else to the probe host.
ProbeTarget ProbeTargetFor(std::string_view serviceUrl, const ProxyEnvironment& environment, const ProbeTarget& probe);

} // namespace suporte
