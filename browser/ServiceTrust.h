#pragma once

#include <QList>
#include <QSslCertificate>
#include <string_view>

namespace suporte {

// Whom the ticket service's TLS certificate must chain to.
struct ServiceTrust {
    bool pinned = false; // false: the system's trust store
    // When pinned, the only trust anchors: the system's store is not consulted, and with none
    // here no certificate is trusted at all.
    QList<QSslCertificate> certificates;
};

// Reads the certificates of a PEM text as pinned trust anchors; unpinned when pinned is false.
ServiceTrust ServiceTrustFromPem(bool pinned, std::string_view pem);

// What this build was given: the certificates of SUPPORT_SERVICE_CA when it was set, else the
// system's trust store.
ServiceTrust BuiltInServiceTrust();

} // namespace suporte
