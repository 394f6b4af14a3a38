// SingleInstance: one running window per folder of the user's files.
#include "mainwindow/single_instance.h"

#include "platform/foreground.h"
#include "platform/local_socket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace {

const QByteArray kRaise = "raise\n";
const QByteArray kDone = "raised\n";

} // namespace

SingleInstance::SingleInstance(const std::string &userFolder, QObject *parent) : QObject(parent)
{
    const QString folder = QString::fromStdString(userFolder);
    m_lock = std::make_unique<FolderLock>(userFolder);

    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray digest =
        QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    m_socketPath = runtime + QStringLiteral("/horizel-") + QString::fromLatin1(digest);
    // A runtime folder too deep for a socket's path: a short folder of the user's
    // own instead, which every start with the same folders finds the same way.
    if (std::size_t(QFile::encodeName(m_socketPath).size()) > localsocket::maxPathBytes()) {
        const std::string shortFolder = localsocket::shortPrivateFolder();
        if (!shortFolder.empty())
            m_socketPath = QFile::decodeName(QByteArray::fromStdString(shortFolder)) + QString::fromLatin1(digest);
    }
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed run: the lock is ours, so nobody else listens on it.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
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
