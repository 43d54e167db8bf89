#include "ServiceTrust.h"

#include "ServiceCaEmbedded.h"

namespace suporte {

ServiceTrust ServiceTrustFromPem(bool pinned, std::string_view pem) {
    if (!pinned)
        return {};
    return {true, QSslCertificate::fromData(QByteArray(pem.data(), static_cast<qsizetype>(pem.size())), QSsl::Pem)};
}

ServiceTrust BuiltInServiceTrust() {
    return ServiceTrustFromPem(kServiceCaPinned, {reinterpret_cast<const char*>(kServiceCaPem), kServiceCaPemSize});
}

} // namespace suporte
