// The CA certificates a build is given, embedded by the build's own CMake function.
#include "ServiceCaEmbedded.h" // generated from data/two-cas.pem for this test
#include "browser/ServiceTrust.h"

#include <QSslCertificate>
#include <gtest/gtest.h>

namespace suporte {

namespace {

TEST(ServiceTrust, EmbedsEveryCertificateOfTheFileItWasGiven) {
    const ServiceTrust trust =
        ServiceTrustFromPem(kServiceCaPinned, {reinterpret_cast<const char*>(kServiceCaPem), kServiceCaPemSize});
    const QList<QSslCertificate> expected =
        QSslCertificate::fromPath(SUPPORT_SOURCE_DIR "/tests/browser/data/two-cas.pem", QSsl::Pem);
    ASSERT_EQ(expected.size(), 2);
    EXPECT_TRUE(trust.pinned);
    EXPECT_EQ(trust.certificates, expected);
}

TEST(ServiceTrust, WithoutAFileTheSystemStoreAndWithAnEmptyOneNothingIsTrusted) {
    EXPECT_FALSE(ServiceTrustFromPem(false, "").pinned);
    const ServiceTrust nothing = ServiceTrustFromPem(true, "no certificate here");
    EXPECT_TRUE(nothing.pinned);
    EXPECT_TRUE(nothing.certificates.isEmpty());
}

} // namespace

} // namespace suporte
