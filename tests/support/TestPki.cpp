#include "TestPki.h"

#include <QFile>
#include <QProcess>

namespace suporte {

namespace {

const QStringList kNewKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc"};

bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

TestPki::TestPki() {
    ok_ = folder_.isValid() &&
          WriteText(Path("pki.cnf"), "[req]\ndistinguished_name = dn\n[dn]\n"
                                     "[ca]\nbasicConstraints = critical, CA:TRUE\n"
                                     "keyUsage = critical, keyCertSign, cRLSign\nsubjectKeyIdentifier = hash\n");
}

TestPki::Files TestPki::MakeCa(const QString& name) {
    const Files ca{Path(name + ".pem"), Path(name + ".key")};
    ok_ = ok_ && Openssl(QStringList{"req", "-x509", "-config", Path("pki.cnf"), "-extensions", "ca"} + kNewKey +
                         QStringList{"-keyout", ca.key, "-out", ca.certificate, "-days", "2", "-subj", "/CN=" + name});
    return ca;
}

TestPki::Files TestPki::MakeServer(const Files& ca, const QString& name, const QStringList& altNames) {
    const Files server{Path(name + ".pem"), Path(name + ".key")};
    const QString extensions = Path(name + ".cnf");
    ok_ = ok_ &&
          WriteText(extensions, "[server]\nbasicConstraints = critical, CA:FALSE\n"
                                "keyUsage = critical, digitalSignature\nextendedKeyUsage = serverAuth\n"
                                "authorityKeyIdentifier = keyid\nsubjectAltName = " +
                                    altNames.join(", ").toUtf8() + "\n") &&
          Openssl(QStringList{"req", "-new", "-config", Path("pki.cnf")} + kNewKey +
                  QStringList{"-keyout", server.key, "-out", Path(name + ".csr"), "-subj", "/CN=" + name}) &&
          Openssl({"x509", "-req", "-in", Path(name + ".csr"), "-CA", ca.certificate, "-CAkey", ca.key, "-set_serial",
                   QString::number(++serial_), "-days", "2", "-extfile", extensions, "-extensions", "server", "-out",
                   server.certificate});
    return server;
}

bool TestPki::Openssl(const QStringList& arguments) {
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", arguments);
    const bool done =
        openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
    if (!done)
        qWarning("openssl %s failed: %s", qPrintable(arguments.join(' ')), openssl.readAll().constData());
    return done;
}

} // namespace suporte
