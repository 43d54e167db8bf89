#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using Ipv4Address = std::array<std::uint8_t, 4>; // network order, first byte first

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
    // Shuts the sending side down, then closes.
    virtual void CloseConnection(int handle) = 0;
};

std::unique_ptr<Sockets> MakeSockets();
