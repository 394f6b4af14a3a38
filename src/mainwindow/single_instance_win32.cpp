// A second start speaks to the first through Qt's local socket, a named pipe on
// Windows: "raise", answered "raised" once the window is in front.
#include "mainwindow/single_instance.h"

#include "os/foreground.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {

const QByteArray kRaise = "raise\n";
const QByteArray kDone = "raised\n";

} // namespace

SingleInstance::~SingleInstance()
{
    if (auto *server = qobject_cast<QLocalServer *>(m_server))
        server->close();
}

bool SingleInstance::askFirstToRaise(int timeoutMs) const
{
    // The first run takes the lock before it listens: keep trying while it starts.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(std::min<qint64>(1000, deadline.remainingTime())))) {
            foreground::letAnotherProcessComeForward();
            socket.write(kRaise);
            QByteArray answer;
            while (socket.waitForReadyRead(int(deadline.remainingTime())) || socket.bytesAvailable() > 0) {
                answer += socket.readAll();
                if (answer.contains('\n'))
                    break;
            }
            return answer == kDone;
        }
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::listen(std::function<void()> raise)
{
    m_raise = std::move(raise);
    auto *server = new QLocalServer(this);
    m_server = server;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed run: the lock is ours, so nobody else listens on it.
    QLocalServer::removeServer(m_socketPath);
    if (!server->listen(m_socketPath))
        return false;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() < kRaise.size())
                    return;
                // Only the one request is understood; anything else closes the line.
                const QByteArray request = socket->read(kRaise.size());
                if (request == kRaise) {
                    if (m_raise)
                        m_raise();
                    socket->write(kDone);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}
