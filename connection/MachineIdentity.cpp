#include "MachineIdentity.h"

#include "ConnectionFailure.h"
#include "ConnectionTexts.h"
#include "platform/Sockets.h"

#include <cstdio>

namespace suporte {

std::string MachineIdentity::GetLocalIP() {
    const auto name = sockets_.HostName();
    const auto address = name ? sockets_.LookupHost(*name) : std::nullopt;
    if (!address)
        throw ConnectionFailure("the computer's own host name does not resolve");
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", (*address)[0], (*address)[1], (*address)[2], (*address)[3]);
    return text;
}

bool ParseIpv4(const std::string& text, unsigned char out[4]) {
    unsigned a, b, c, d;
    char tail;
    if (std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 ||
        d > 255)
        return false;
    out[0] = static_cast<unsigned char>(a);
    out[1] = static_cast<unsigned char>(b);
    out[2] = static_cast<unsigned char>(c);
    out[3] = static_cast<unsigned char>(d);
    return true;
}

std::string MachineIdentity::GetMachineName() {
    const std::string ip = GetLocalIP();
    Ipv4Address address{};
    if (!ParseIpv4(ip, address.data()))
        return texts::kInvalidHost;
    const auto name = sockets_.LookupAddress(address);
    return name ? *name : texts::kInvalidHost;
}

} // namespace suporte
