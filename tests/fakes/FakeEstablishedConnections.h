#pragma once

#include "platform/EstablishedConnections.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace suporte {

// The kernel's connection tables as a set of "host:port" the server is connected to; records
// every question with the time it was asked.
class FakeEstablishedConnections final : public EstablishedConnections {
public:
    struct Question {
        std::string endpoint;
        std::int64_t at;
    };

    explicit FakeEstablishedConnections(std::function<std::int64_t()> now) : now_(std::move(now)) {}

    bool Exists(const std::string& host, int port) override {
        const std::string endpoint = host + ":" + std::to_string(port);
        asked.push_back({endpoint, now_()});
        return open.contains(endpoint);
    }

    std::set<std::string> open;
    std::vector<Question> asked;

private:
    std::function<std::int64_t()> now_;
};

} // namespace suporte
