#include "InternetProbe.h"

#include "platform/Sockets.h"

namespace suporte {

InternetProbe::InternetProbe(Sockets& sockets, std::string host, int port)
    : sockets_(sockets), host_(std::move(host)), port_(port) {}

InternetProbe::~InternetProbe() {
    Disconnect();
}

void InternetProbe::Start() {
    if (Connected() || Connecting())
        return;
    pending_ = sockets_.StartConnection(host_, port_);
}

InternetProbe::Outcome InternetProbe::Poll() {
    if (Connected())
        return Outcome::Connected;
    if (!pending_)
        return Outcome::Failed;
    const std::optional<int> outcome = pending_->Outcome();
    if (!outcome)
        return Outcome::Connecting;
    pending_.reset();
    handle_ = *outcome;
    return Connected() ? Outcome::Connected : Outcome::Failed;
}

void InternetProbe::Disconnect() {
    if (pending_) {
        sockets_.CloseConnection(pending_->Abandon());
        pending_.reset();
    }
    if (Connected()) {
        sockets_.CloseConnection(handle_);
        handle_ = -1;
    }
}

} // namespace suporte
