// Which proxy the environment names for a URL, and where the Internet probe then connects.
#include "platform/ProxyEnvironment.h"

#include <gtest/gtest.h>
#include <map>

namespace suporte {

namespace {

TEST(ProxyEnvironment, TakesEachVariableInLowerCaseBeforeUpperCase) {
    const std::map<std::string, std::string> variables = {
        {"http_proxy", "lower:1"}, {"HTTP_PROXY", "upper:1"},     {"HTTPS_PROXY", "upper:2"},
        {"no_proxy", ""},          {"NO_PROXY", "upper.example"},
    };
    const ProxyEnvironment environment = ProxyEnvironment::Read([&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(environment.httpProxy, "lower:1");
    EXPECT_EQ(environment.httpsProxy, "upper:2");
    EXPECT_EQ(environment.noProxy, ""); // set, though empty
}

TEST(ProxyEnvironment, NamesTheProxyOfAUrl) {
    const Proxy corporate{"proxy.corp", 3128};
    struct Case {
        std::string url;
        ProxyEnvironment environment;
        std::optional<Proxy> proxy;
    } const cases[] = {
        // Each scheme has its own variable.
        {"http://suporte.example/suporte/", {.httpProxy = "proxy.corp:3128"}, corporate},
        {"https://suporte.example/suporte/", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
        {"https://suporte.example/suporte/", {.httpsProxy = "http://proxy.corp:3128/"}, corporate},
        {"http://suporte.example/", {.httpProxy = ""}, std::nullopt},
        // How a proxy may be written.
        {"http://suporte.example/", {.httpProxy = "  HTTP://Proxy.Corp:3128  "}, corporate},
        {"http://suporte.example/", {.httpProxy = "proxy.corp"}, Proxy{"proxy.corp", 80}},
        {"http://suporte.example/",
         {.httpProxy = "http://ana:s%40nha@proxy.corp:3128"},
         Proxy{"proxy.corp", 3128, "ana", "s@nha"}},
        {"http://suporte.example/", {.httpProxy = "http://[fd00::1]:3128"}, Proxy{"fd00::1", 3128}},
        {"http://suporte.example/", {.httpProxy = "socks5://proxy.corp:1080"}, std::nullopt},
        {"http://suporte.example/", {.httpProxy = "https://proxy.corp:3128"}, std::nullopt},
        {"http://suporte.example/", {.httpProxy = "proxy.corp:99999"}, std::nullopt},
        // This machine is reached directly.
        {"http://localhost:18080/", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
        {"http://127.0.0.2/", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
        {"http://[::1]/", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
        {"http://[::ffff:127.0.0.1]/", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
        {"http://128.0.0.1/", {.httpProxy = "proxy.corp:3128"}, corporate},
        {"about:blank", {.httpProxy = "proxy.corp:3128"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProxyForUrl(c.url, c.environment), c.proxy)
            << c.url << " via " << c.environment.httpProxy << c.environment.httpsProxy;
}

TEST(ProxyEnvironment, NoProxyNamesHostsReachedDirectly) {
    struct Case {
        std::string url;
        std::string noProxy;
        bool direct;
    } const cases[] = {
        {"http://suporte.example/", "*", true},
        {"http://suporte.example/", "suporte.example", true},
        {"http://SUPORTE.example./", "suporte.EXAMPLE", true},
        {"http://a.suporte.example/", "suporte.example", true},
        {"http://a.suporte.example/", ".suporte.example", true},
        {"http://a.suporte.example/", "*.suporte.example", true},
        {"http://outrosuporte.example/", "suporte.example", false},
        {"http://suporte.example/", "a.suporte.example", false},
        {"http://suporte.example/", "intranet, suporte.example other", true},
        {"http://suporte.example:8080/", "suporte.example:8080", true},
        {"http://suporte.example/", "suporte.example:8080", false},
        {"https://suporte.example/", "suporte.example:443", true},
        {"http://10.1.2.3/", "10.1.2.3", true},
        {"http://10.1.2.3/", "10.0.0.0/8", true},
        {"http://11.1.2.3/", "10.0.0.0/8", false},
        {"http://10.1.3.3/", "10.1.2.0/23", true},
        {"http://10.1.4.3/", "10.1.2.0/23", false},
        {"http://10.1.2.3/", "10.0.0.0/255.0.0.0", true},
        {"http://10.1.2.3/", "10.0.0.0/255.0.255.0", false}, // not a netmask
        {"http://10.1.2.3/", "10.0.0.0/33", false},
        {"http://10.1.2.3/", "0.0.0.0/0", true},
        {"http://[::ffff:10.1.2.3]/", "10.1.2.3", true},
        {"http://[fd00::5]/", "10.0.0.0/8", false},
        {"http://10.1.2.3/", "::/0", false},
        {"http://[fd00::5]:8080/", "fd00::/8", true},
        {"http://[fd00::5]:8080/", "[fd00::5]:8080", true},
        {"http://[fd00::5]/", "fd00::5", true},
        {"http://[fd00::5]/", "fd00::6", false},
        {"http://[fd00::1:5]/", "fd00::/112", false},
        {"http://[fd00::1:5]/", "fd00::/96", true},
        {"http://suporte.example/", "", false},
        {"http://suporte.example/", ",, ", false},
    };
    for (const auto& c : cases) {
        const ProxyEnvironment environment{
            .httpProxy = "proxy.corp:3128", .httpsProxy = "proxy.corp:3128", .noProxy = c.noProxy};
        EXPECT_EQ(!ProxyForUrl(c.url, environment).has_value(), c.direct) << c.url << " no_proxy=" << c.noProxy;
    }
}

TEST(ProxyEnvironment, TheProbeGoesToTheProxyOfTheService) {
    const ProbeTarget probe{"www.debian.org", 80};
    struct Case {
        std::string serviceUrl;
        ProxyEnvironment environment;
        ProbeTarget target;
    } const cases[] = {
        {"https://suporte.example/suporte/", {}, probe},
        {"https://suporte.example/suporte/", {.httpsProxy = "proxy.corp:3128"}, {"proxy.corp", 3128}},
        {"https://suporte.example/suporte/", {.httpProxy = "proxy.corp:3128"}, probe},
        {"http://suporte.example/suporte/", {.httpProxy = "http://[fd00::1]:8080"}, {"fd00::1", 8080}},
        {"http://suporte.example/suporte/", {.httpProxy = "proxy.corp:3128", .noProxy = ".example"}, probe},
        {"http://127.0.0.1:18080/suporte/", {.httpProxy = "proxy.corp:3128"}, probe},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProbeTargetFor(c.serviceUrl, c.environment, probe), c.target) << c.serviceUrl;
}

} // namespace

} // namespace suporte
