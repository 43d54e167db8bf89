#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QDeadlineTimer>

namespace suporte {

// Everything the peer sends until it closes the connection, or until the time is up: the stand-ins
// answer HTTP/1.0 style and close when their answer is complete.
inline QByteArray ReadUntilClosed(QAbstractSocket& socket, int limitMs = 10000) {
    QByteArray response;
    const QDeadlineTimer deadline(limitMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.waitForReadyRead(200))
            response += socket.readAll();
    }
    return response + socket.readAll();
}

} // namespace suporte
