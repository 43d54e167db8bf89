#include "InternetProbe.h"

#include "Sockets.h"

InternetProbe::InternetProbe(Sockets& sockets, std::string host, int port)
    : sockets_(sockets), host_(std::move(host)), port_(port) {}

InternetProbe::~InternetProbe() {
    Disconnect();
}

bool InternetProbe::Connect() {
    if (Connected())
        return true;
    handle_ = sockets_.OpenConnection(host_, port_);
    return Connected();
}

void InternetProbe::Disconnect() {
    if (!Connected())
        return;
    sockets_.CloseConnection(handle_);
    handle_ = -1;
}
