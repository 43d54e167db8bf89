#include "MachineIdentity.h"

#include "ConnectionFailure.h"
#include "ConnectionTexts.h"

namespace suporte {

Ipv4Address MachineIdentity::LocalAddress() {
    const auto name = sockets_.HostName();
    const auto address = name ? sockets_.LookupHost(*name) : std::nullopt;
    if (!address)
        throw ConnectionFailure("the computer's own host name does not resolve");
    return *address;
}

std::string MachineIdentity::MachineName() {
    const auto name = sockets_.LookupAddress(LocalAddress());
    return name ? *name : texts::kInvalidHost;
}

} // namespace suporte
