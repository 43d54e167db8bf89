#pragma once

#include <string>

class Sockets;

// A plain TCP connection to a well-known web site, held open while a support connection is
// open. It carries no data and is never read, so it does not notice a far end that went away.
class InternetProbe {
public:
    InternetProbe(Sockets& sockets, std::string host, int port);
    ~InternetProbe();

    bool Connected() const { return handle_ >= 0; }
    // Blocks for as long as the lookup and the system's own connect attempt take. False when
    // the host does not resolve or the connection fails.
    bool Connect();
    void Disconnect();

private:
    Sockets& sockets_;
    std::string host_;
    int port_;
    int handle_ = -1;
};
