#pragma once

#include <memory>
#include <string>

namespace suporte {

// The TCP connections open now on this computer, as its kernel lists them. The support connection
// asks whether the VNC server holds its connection to the technician's viewer: seen from outside
// the server, the one sign that somebody is looking at this screen.
class EstablishedConnections {
public:
    virtual ~EstablishedConnections() = default;
    // Whether a connection to host:port is established and held by the VNC server's processes.
    // host is a host name, an IPv4 address or an IPv6 address without brackets; an IPv4 peer of a
    // dual-stack socket matches its IPv4 address. A name is looked up in the background, and until
    // its addresses are known the answer is false. A connection whose holder cannot be told (a
    // process this user may not look into) counts as the server's: only a connection known to
    // belong to another program is left out, so the answer errs towards "somebody is looking".
    virtual bool Exists(const std::string& host, int port) = 0;
};

// serverProgram is the file name of the server's program ("winvnc.exe"): the processes started
// from a file of that name, and their descendants, are the server's. The Linux implementation
// reads /proc/net/tcp and /proc/net/tcp6 on every call; a Windows one would read
// GetExtendedTcpTable, which names each connection's process itself.
std::unique_ptr<EstablishedConnections> MakeEstablishedConnections(std::string serverProgram);

} // namespace suporte
