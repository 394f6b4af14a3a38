// SingleInstance: one running window per folder of the user's files. How the two
// starts speak is each system's own (single_instance_posix.cpp, _win32.cpp).
#include "mainwindow/single_instance.h"

#include "os/local_socket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
