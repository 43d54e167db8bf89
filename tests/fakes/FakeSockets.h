#pragma once

#include "platform/Sockets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace suporte {

// A resolver and network given by the test; records the connections opened and closed.
class FakeSockets final : public Sockets {
public:
    std::optional<std::string> hostName = std::string("pc01");
    std::map<std::string, Ipv4Address> hosts{{"pc01", {192, 168, 0, 10}}};
    std::map<Ipv4Address, std::string> names{{{192, 168, 0, 10}, "pc01.rede"}};
    bool connectionsSucceed = true;

    std::vector<std::string> opened; // "host:port"
    std::vector<int> closed;

    std::optional<std::string> HostName() override { return hostName; }
    std::optional<Ipv4Address> LookupHost(const std::string& name) override {
        const auto it = hosts.find(name);
        return it == hosts.end() ? std::nullopt : std::optional<Ipv4Address>(it->second);
    }
    std::optional<std::string> LookupAddress(const Ipv4Address& address) override {
        const auto it = names.find(address);
        return it == names.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    int OpenConnection(const std::string& host, int port) override {
        opened.push_back(host + ":" + std::to_string(port));
        return connectionsSucceed ? nextHandle_++ : -1;
    }
    // Connects at once unless the test holds connections back; a held one waits in pending.
    std::shared_ptr<PendingConnection> StartConnection(const std::string& host, int port) override {
        auto connection = std::make_shared<PendingConnection>();
        if (holdConnections)
            pending.push_back(connection);
        else
            connection->Finish(OpenConnection(host, port));
        return connection;
    }
    void CloseConnection(int handle) override { closed.push_back(handle); }

    bool holdConnections = false;
    std::vector<std::shared_ptr<PendingConnection>> pending;

private:
    int nextHandle_ = 3;
};

} // namespace suporte
