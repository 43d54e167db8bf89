#pragma once

#include "platform/Sockets.h"

#include <string>

namespace suporte {

// The name under which a ticket reports the customer's computer.
class MachineIdentity {
public:
    explicit MachineIdentity(Sockets& sockets) : sockets_(sockets) {}

    // The first IPv4 address of this computer's own name, as "a.b.c.d". Throws ConnectionFailure
    // when the name does not resolve.
    std::string LocalAddressText();
    // The official name that the reverse lookup of that address gives, or "Host inválido ou não
    // encontrado" when it gives none. A name that does not resolve throws as above.
    std::string MachineName();

private:
    Ipv4Address LocalAddress();

    Sockets& sockets_;
};

} // namespace suporte
