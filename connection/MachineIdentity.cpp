#include "MachineIdentity.h"

#include "ConnectionFailure.h"
#include "ConnectionTexts.h"

#include <cstdio>

namespace suporte {

Ipv4Address MachineIdentity::LocalAddress() {
    const auto name = sockets_.HostName();
    const auto address = name ? sockets_.LookupHost(*name) : std::nullopt;
    if (!address)
        throw ConnectionFailure("the computer's own host name does not resolve");
    return *address;
}

std::string MachineIdentity::LocalAddressText() {
    const Ipv4Address address = LocalAddress();
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
    return text;
}

std::string MachineIdentity::MachineName() {
    const auto name = sockets_.LookupAddress(LocalAddress());
    return name ? *name : texts::kInvalidHost;
}

} // namespace suporte
