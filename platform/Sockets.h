#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace suporte {

using Ipv4Address = std::array<std::uint8_t, 4>; // network order, first byte first

// A connection being made in the background. The window thread asks for its outcome and may give
// it up; the connecting side then closes what it made, so an abandoned attempt leaks nothing.
class PendingConnection {
public:
    // Nothing while connecting; then a handle, or -1 when the connection failed.
    std::optional<int> Outcome() const {
        std::lock_guard lock(mutex_);
        return outcome_;
    }
    // Gives the attempt up. Returns a handle already made, which the caller now owns and closes;
    // otherwise -1, and a connection made later is closed by the connecting side.
    int Abandon() {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
        const int handle = outcome_.value_or(-1);
        outcome_ = -1;
        return handle;
    }
    // The connecting side's report. False when the attempt was given up: the handle stays the
    // caller's to close.
    bool Finish(int handle) {
        std::lock_guard lock(mutex_);
        if (abandoned_)
            return false;
        outcome_ = handle;
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::optional<int> outcome_;
    bool abandoned_ = false;
};

// Host names and plain TCP client connections. Every call blocks for as long as the resolver
// or the network takes; nothing here adds a time limit of its own.
class Sockets {
public:
    virtual ~Sockets() = default;
    // This computer's host name; nothing when the system gives none.
    virtual std::optional<std::string> HostName() = 0;
    // The first IPv4 address of a host name.
    virtual std::optional<Ipv4Address> LookupHost(const std::string& name) = 0;
    // The official name that the reverse lookup of an address gives.
    virtual std::optional<std::string> LookupAddress(const Ipv4Address& address) = 0;
    // A TCP connection to host:port that will carry no data. Returns a handle, or -1 when the
    // name does not resolve or the connection fails.
    virtual int OpenConnection(const std::string& host, int port) = 0;
    // The same connection made on a thread of its own, so that a slow lookup or connect never
    // holds up the caller.
    virtual std::shared_ptr<PendingConnection> StartConnection(const std::string& host, int port) = 0;
    // Shuts the sending side down, then closes.
    virtual void CloseConnection(int handle) = 0;
};

std::unique_ptr<Sockets> MakeSockets();

} // namespace suporte
