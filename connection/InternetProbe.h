#pragma once

#include <memory>
#include <string>

namespace suporte {

class PendingConnection;
class Sockets;

// A plain TCP connection to a well-known web site, held open while a support connection is
// open. It carries no data and is never read, so it does not notice a far end that went away.
// It is made in the background: the window keeps answering while a lookup or connect hangs, and
// the caller decides how long to wait.
class InternetProbe {
public:
    enum class Outcome { Connecting, Connected, Failed };

    InternetProbe(Sockets& sockets, std::string host, int port);
    ~InternetProbe();
    InternetProbe(const InternetProbe&) = delete;
    InternetProbe& operator=(const InternetProbe&) = delete;

    bool Connected() const { return handle_ >= 0; }
    bool Connecting() const { return pending_ != nullptr; }
    // Starts connecting; nothing when connected or connecting already.
    void Start();
    // Where the attempt stands; Failed also when none was started.
    Outcome Poll();
    // Closes the link, or gives up an attempt under way.
    void Disconnect();

private:
    Sockets& sockets_;
    std::string host_;
    int port_;
    int handle_ = -1;
    std::shared_ptr<PendingConnection> pending_;
};

} // namespace suporte
