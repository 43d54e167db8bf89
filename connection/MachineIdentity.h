#pragma once

#include <string>

namespace suporte {

class Sockets;

// The name under which a ticket reports the customer's computer.
class MachineIdentity {
public:
    explicit MachineIdentity(Sockets& sockets) : sockets_(sockets) {}

    // The first IPv4 address of this computer's own name, as "a.b.c.d". Throws ConnectionFailure
    // when the name does not resolve.
    std::string GetLocalIP();
    // The official name that the reverse lookup of GetLocalIP gives, or "Host inválido ou não
    // encontrado" when it gives none. A failing GetLocalIP propagates.
    std::string GetMachineName();

private:
    Sockets& sockets_;
};

// Reads "a.b.c.d" back into an address, as inet_addr does for the dotted form we produce.
bool ParseIpv4(const std::string& text, unsigned char out[4]);

} // namespace suporte
