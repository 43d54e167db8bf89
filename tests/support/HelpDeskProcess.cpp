#include "HelpDeskProcess.h"

#include "ReadUntilClosed.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QThread>
#include <QUrl>

namespace suporte {

HelpDeskProcess::HelpDeskProcess(int port, int refreshSeconds, const QString& viewer, const HelpDeskTls& tls)
    : tls_(!tls.certificateFile.isEmpty()) {
    QStringList arguments = {QStringLiteral(SUPPORT_SOURCE_DIR "/tools/helpdesk/helpdesk.py"),
                             "--port",
                             QString::number(port),
                             "--refresh",
                             QString::number(refreshSeconds),
                             "--quiet"};
    if (!viewer.isEmpty())
        arguments << "--viewer" << viewer;
    if (tls_)
        arguments << "--tls-cert" << tls.certificateFile << "--tls-key" << tls.keyFile;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", arguments);
    const QDeadlineTimer deadline(10000);
    QByteArray line;
    while (!deadline.hasExpired() && !line.contains('\n')) {
        if (!process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        line += process_.readLine();
    }
    // "helpdesk listening on http://127.0.0.1:P/suporte/"
    const int colon = line.lastIndexOf(':');
    const int slash = line.indexOf('/', colon);
    if (colon > 0 && slash > colon)
        port_ = line.mid(colon + 1, slash - colon - 1).toInt();
}

HelpDeskProcess::~HelpDeskProcess() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

std::string HelpDeskProcess::BaseUrl() const {
    return (tls_ ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port_) + "/suporte/";
}

int HelpDeskProcess::Request(const std::string& method, const std::string& pathAndQuery, QByteArray* body) {
    QSslSocket socket;
    if (tls_) {
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port_));
        if (!socket.waitForEncrypted(3000))
            return 0;
    } else {
        socket.connectToHost("127.0.0.1", static_cast<quint16>(port_));
        if (!socket.waitForConnected(3000))
            return 0;
    }
    const QByteArray request = QByteArray::fromStdString(method + " " + pathAndQuery +
                                                         " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    socket.write(request);
    socket.waitForBytesWritten(3000);
    const QByteArray response = ReadUntilClosed(socket);
    const int headerEnd = response.indexOf("\r\n\r\n");
    if (body != nullptr)
        *body = headerEnd < 0 ? QByteArray() : response.mid(headerEnd + 4);
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    return statusLine.size() > 1 ? statusLine[1].toInt() : 0;
}

void HelpDeskProcess::SetFault(const std::string& target, const std::string& mode, const std::string& destination) {
    const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(destination));
    Request("POST", "/controle/falha?alvo=" + target + "&modo=" + mode + "&destino=" + encoded.toStdString());
}

QList<QByteArray> HelpDeskProcess::RawRequests() {
    QByteArray body;
    Request("GET", "/tecnico/registro.json", &body);
    QList<QByteArray> raw;
    for (const QJsonValue& entry : QJsonDocument::fromJson(body).array())
        raw.append(QByteArray::fromBase64(entry.toObject().value("raw_base64").toString().toLatin1()));
    return raw;
}

QJsonArray HelpDeskProcess::Tickets() {
    QByteArray body;
    Request("GET", "/tecnico/chamados.json", &body);
    return QJsonDocument::fromJson(body).array();
}

} // namespace suporte
