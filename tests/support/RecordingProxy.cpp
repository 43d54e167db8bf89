#include "RecordingProxy.h"

#include "ReadUntilClosed.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

namespace suporte {

RecordingProxy::RecordingProxy() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", {QStringLiteral(SUPPORT_SOURCE_DIR "/tests/support/recording_proxy.py"), "--port", "0"});
    const QDeadlineTimer deadline(10000);
    QByteArray line;
    while (!deadline.hasExpired() && !line.contains('\n')) {
        if (!process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        line += process_.readLine();
    }
    // "proxy listening on 127.0.0.1:P"
    if (line.startsWith("proxy listening on 127.0.0.1:"))
        port_ = line.mid(line.lastIndexOf(':') + 1).trimmed().toInt();
}

RecordingProxy::~RecordingProxy() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QStringList RecordingProxy::Requests() {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", static_cast<quint16>(port_));
    if (!socket.waitForConnected(3000))
        return {};
    socket.write("GET /registro.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const QByteArray response = ReadUntilClosed(socket);
    QStringList requests;
    for (const QJsonValue& entry : QJsonDocument::fromJson(response.mid(response.indexOf("\r\n\r\n") + 4)).array())
        requests << entry.toString();
    return requests;
}

} // namespace suporte
