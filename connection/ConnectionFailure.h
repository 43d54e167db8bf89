#pragma once

#include <stdexcept>

namespace suporte {

// A failure inside the support connection (a host name that does not resolve, say). The event
// handler that ran the failing step reports it once, in its own words.
class ConnectionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace suporte
