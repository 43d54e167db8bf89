#pragma once

#include "Sockets.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Host names and connections from a script: the host name, the forward and reverse lookup
// tables, and the host:port pairs that accept a connection. Every call is recorded in order.
class FakeSockets final : public Sockets {
public:
    std::optional<std::string> HostName() override {
        calls.push_back("HostName()");
        return hostName;
    }

    std::optional<Ipv4Address> LookupHost(const std::string& name) override {
        calls.push_back("LookupHost(" + name + ")");
        const auto found = hosts.find(name);
        return found == hosts.end() ? std::nullopt : std::optional<Ipv4Address>(found->second);
    }

    std::optional<std::string> LookupAddress(const Ipv4Address& address) override {
        calls.push_back("LookupAddress(" + Dotted(address) + ")");
        const auto found = names.find(address);
        return found == names.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    int OpenConnection(const std::string& host, int port) override {
        calls.push_back("OpenConnection(" + host + ":" + std::to_string(port) + ")");
        if (!reachable.contains({host, port})) {
            return -1;
        }
        const int handle = nextHandle++;
        openHandles.insert(handle);
        return handle;
    }

    void CloseConnection(int handle) override {
        calls.push_back("CloseConnection(" + std::to_string(handle) + ")");
        openHandles.erase(handle);
    }

    static std::string Dotted(const Ipv4Address& address) {
        return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." + std::to_string(address[2]) + "." +
               std::to_string(address[3]);
    }

    // The script.
    std::optional<std::string> hostName = "maquina";
    std::map<std::string, Ipv4Address> hosts;
    std::map<Ipv4Address, std::string> names;
    std::set<std::pair<std::string, int>> reachable;

    // What happened.
    std::vector<std::string> calls;
    std::set<int> openHandles;
    int nextHandle = 3;
};
