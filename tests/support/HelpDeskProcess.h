#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <string>

namespace suporte {

// The certificate and key with which the desk serves HTTPS; empty: plain HTTP.
struct HelpDeskTls {
    QString certificateFile;
    QString keyFile;
};

// The reference help desk running as a real process on 127.0.0.1, for tests that speak HTTP to
// it. Port 0 lets it pick a free port; a fixed port serves a client built against that port.
class HelpDeskProcess {
public:
    explicit HelpDeskProcess(int port = 0, int refreshSeconds = 1, const QString& viewer = {},
                             const HelpDeskTls& tls = {});
    ~HelpDeskProcess();
    HelpDeskProcess(const HelpDeskProcess&) = delete;
    HelpDeskProcess& operator=(const HelpDeskProcess&) = delete;

    bool Running() const { return port_ != 0; }
    int Port() const { return port_; }
    std::string BaseUrl() const; // http://127.0.0.1:P/suporte/, or https://

    // A plain HTTP request of the test itself (over TLS that checks nothing when the desk serves
    // HTTPS); returns the status code, the body in *body.
    int Request(const std::string& method, const std::string& pathAndQuery, QByteArray* body = nullptr);
    void Reset() { Request("POST", "/controle/reset"); }
    void SetFault(const std::string& target, const std::string& mode) {
        Request("POST", "/controle/falha?alvo=" + target + "&modo=" + mode);
    }
    // A fault that sends the client to destination (refresh, meta-refresh, redirect).
    void SetFault(const std::string& target, const std::string& mode, const std::string& destination);
    void Take(int ticket, const std::string& viewer) {
        Request("POST", "/tecnico/atender?ID=" + std::to_string(ticket) + "&viewer=" + viewer);
    }
    void End(int ticket) { Request("POST", "/tecnico/encerrar?ID=" + std::to_string(ticket)); }
    void FlagError(int ticket) { Request("POST", "/tecnico/erro?ID=" + std::to_string(ticket)); }

    // The client's requests as they arrived, byte for byte, oldest first.
    QList<QByteArray> RawRequests();
    QJsonArray Tickets();

private:
    QProcess process_;
    int port_ = 0;
    bool tls_ = false;
};

} // namespace suporte
