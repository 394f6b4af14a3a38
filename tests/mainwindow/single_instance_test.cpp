// The line between a second start and the first: the one request raises the window
// and is answered; a caller that says anything else, or nothing, is let go and
// raises nothing, and the line still answers the next start.
#include "mainwindow/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

namespace {

TEST(SingleInstance, OnlyTheOneRequestRaisesAndTheLineOutlastsOtherCallers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstance first(folder.path().toStdString());
    ASSERT_TRUE(first.isFirst());
    int raised = 0;
    ASSERT_TRUE(first.listen([&raised] { ++raised; }));

    // Asked from another thread: this one runs the event loop that answers.
    const auto ask = [&first] { return std::async(std::launch::async, [&first] { return first.askFirstToRaise(10'000); }); };
    auto answered = ask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10'000));
    EXPECT_TRUE(answered.get());
    EXPECT_EQ(raised, 1);

    // A caller with another request: answered with nothing, nothing raised.
    auto wrong = std::async(std::launch::async, [path = first.socketPath()] {
        QByteArray reply;
        const QByteArray encoded = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            ::send(fd, "rise!!\n", 7, MSG_NOSIGNAL);
            char buffer[16];
            ssize_t got;
            while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
                reply.append(buffer, int(got));
        } else {
            reply = "no connection";
        }
        ::close(fd);
        return reply;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return wrong.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10'000));
    EXPECT_EQ(wrong.get(), QByteArray()) << "the line is closed without an answer";
    EXPECT_EQ(raised, 1);

    answered = ask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10'000));
    EXPECT_TRUE(answered.get());
    EXPECT_EQ(raised, 2);
}

} // namespace
