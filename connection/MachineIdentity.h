#pragma once

#include "platform/Sockets.h"

#include <string>

namespace suporte {

// The name under which a ticket reports the customer's computer.
class MachineIdentity {
public:
    explicit MachineIdentity(Sockets& sockets) : sockets_(sockets) {}

    // The official name that the reverse lookup of this computer's first IPv4 address gives, or
    // "Host inválido ou não encontrado" when it gives none. Throws ConnectionFailure when the
    // computer's own name does not resolve to an address.
    std::string MachineName();

private:
    Ipv4Address LocalAddress();

    Sockets& sockets_;
};

} // namespace suporte
