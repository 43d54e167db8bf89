#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace suporte {

// The recording HTTP proxy (recording_proxy.py beside this file) as a real process on 127.0.0.1.
// It forwards every request to the port it names on 127.0.0.1, whatever the host.
class RecordingProxy {
public:
    RecordingProxy();
    ~RecordingProxy();
    RecordingProxy(const RecordingProxy&) = delete;
    RecordingProxy& operator=(const RecordingProxy&) = delete;

    bool Running() const { return port_ != 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // What it was asked, oldest first: "POST http://host:port/path", "CONNECT host:port".
    QStringList Requests();

private:
    QProcess process_;
    int port_ = 0;
};

} // namespace suporte
