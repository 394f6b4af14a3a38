// A second start speaks to the first through a Unix socket that only the user may
// open: "raise", answered "raised" once the window is in front. Written on the
// system's sockets, watched by the event loop, so that a clock at rest carries no
// network library for one line a day.
#include "mainwindow/single_instance.h"

#include "os/foreground.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kDone = "raised\n";

// A caller that says nothing is let go after this long, so that it holds nothing.
constexpr int kQuietCallerMs = 5000;

bool addressFor(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// Waits at most until `deadline` for `fd` to be ready for `events`.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd one{fd, events, 0};
        const int ready = ::poll(&one, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// One exchange with the first run; false when nobody listens yet.
bool askOnce(const sockaddr_un &address, const QDeadlineTimer &deadline, bool &answered)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    foreground::letAnotherProcessComeForward();
    std::string answer;
    if (::send(fd, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) == ssize_t(kRaise.size())) {
        char buffer[64];
        while (answer.find('\n') == std::string::npos && waitFor(fd, POLLIN, deadline)) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            answer.append(buffer, std::size_t(got));
        }
    }
    ::close(fd);
    answered = answer == kDone;
    return true;
}

// One caller: its request, read as it comes, then the answer and the end.
class Caller : public QObject {
public:
    Caller(int fd, const std::function<void()> &raise, QObject *parent)
        : QObject(parent), m_fd(fd), m_raise(raise), m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(kQuietCallerMs, this, [this] { deleteLater(); });
    }
    ~Caller() override { ::close(m_fd); }

private:
    void read()
    {
        char buffer[16];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got > 0)
            m_request.append(buffer, std::size_t(got));
        if (got > 0 && m_request.size() < kRaise.size())
            return;
        m_notifier.setEnabled(false);
        // Only the one request is understood; anything else closes the line.
        if (m_request.substr(0, kRaise.size()) == kRaise) {
            if (m_raise)
                m_raise();
            ::send(m_fd, kDone.data(), kDone.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        deleteLater();
    }

    int m_fd;
    const std::function<void()> &m_raise;
    QSocketNotifier m_notifier;
    std::string m_request;
};

// The listening socket; its callers are its children.
class Listener : public QObject {
public:
    Listener(int fd, QString path, const std::function<void()> &raise, QObject *parent)
        : QObject(parent), m_fd(fd), m_path(std::move(path)), m_raise(raise),
          m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            for (;;) {
                const int caller = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (caller < 0)
                    return;
                new Caller(caller, m_raise, this);
            }
        });
    }
    ~Listener() override
    {
        ::close(m_fd);
        ::unlink(QFile::encodeName(m_path).constData());
    }

private:
    int m_fd;
    QString m_path;
    const std::function<void()> &m_raise;
    QSocketNotifier m_notifier;
};

} // namespace

SingleInstance::~SingleInstance()
{
    delete m_server;
}

bool SingleInstance::askFirstToRaise(int timeoutMs) const
{
    sockaddr_un address{};
    if (!addressFor(m_socketPath, address))
        return false;
    // The first run takes the lock before it listens: keep trying while it starts.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool answered = false;
        if (askOnce(address, deadline, answered))
            return answered;
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::listen(std::function<void()> raise)
{
    m_raise = std::move(raise);
    sockaddr_un address{};
    if (!addressFor(m_socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left by a killed run: the lock is ours, so nobody else listens on it.
    ::unlink(address.sun_path);
    // Made for the user alone from the start: no moment in which another may open it.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_server = new Listener(fd, m_socketPath, m_raise, this);
    return true;
}
