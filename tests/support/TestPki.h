#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace suporte {

// Certificates made with openssl at test time in a temporary folder, trusted by nothing but the
// tests that made them.
class TestPki {
public:
    struct Files {
        QString certificate; // PEM
        QString key;         // PEM, unencrypted
    };

    TestPki();
    bool Ok() const { return ok_; }

    // A self-signed CA named name.
    Files MakeCa(const QString& name);
    // A server certificate of ca for the subject alternative names ("IP:127.0.0.1",
    // "DNS:helpdesk.test").
    Files MakeServer(const Files& ca, const QString& name, const QStringList& altNames);

private:
    bool Openssl(const QStringList& arguments);
    QString Path(const QString& file) const { return folder_.filePath(file); }

    QTemporaryDir folder_;
    bool ok_ = true;
    int serial_ = 1;
};

} // namespace suporte
