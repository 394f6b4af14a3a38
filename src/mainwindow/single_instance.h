#pragma once
// One window per folder of the user's files: the first start holds a lock on the
// folder and answers on a local socket; a second start with the same folder asks it
// to bring its window to the front, and leaves.

#include "os/folder_lock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Takes the lock on `userFolder`. The system drops the lock with the process,
    // however it ends, so that a killed run never blocks the next start; a folder
    // that cannot be locked at all (a file system without locks) lets every start run.
    explicit SingleInstance(const std::string &userFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // False when another run holds the folder.
    bool isFirst() const { return m_lock->state() != FolderLock::State::HeldElsewhere; }
    // A second start: asks the first to bring its window to the front, waiting at
    // most timeoutMs for it to listen and answer; true when it did.
    bool askFirstToRaise(int timeoutMs) const;
    // The first start: answers later starts by calling raise.
    bool listen(std::function<void()> raise);

    // The socket's path: in the user's runtime folder (only the user may enter it),
    // named from the folder's canonical path; in /tmp/horizel-<uid>/, made private
    // to the user, when the runtime folder is too deep for a socket's path.
    const QString &socketPath() const { return m_socketPath; }

private:
    std::unique_ptr<FolderLock> m_lock;
    QString m_socketPath;
    QObject *m_server = nullptr; // what listens, each system's own
    std::function<void()> m_raise;
};
