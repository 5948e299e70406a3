// The loopback mix rack the connection tests use: it reports its port, answers
// the object network's TCP handshake and bye frame, and ends cleanly when its
// stdin closes or it is asked to terminate.
#include "KRXEditor/RackPeerProcess.h"

#include "QZNet/QT/TCPConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Waits for `done` while the socket's events run, at most `limitMs`.
template <class tDone>
bool WaitSocket(QTcpSocket& socket, tDone done, int limitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > limitMs)
            return false;
        socket.waitForReadyRead(20);
        QCoreApplication::processEvents();
    }
    return true;
}

TEST(RackPeerTest, AnswersAByeProbeAndEndsWithItsInput)
{
    cRackPeerProcess peer;
    ASSERT_TRUE(peer.Start()) << peer.StandardError().toStdString();
    ASSERT_NE(peer.Port(), 0);

    // The editor's probe of a typed address: connect, say bye, be let go.
    QTcpSocket probe;
    probe.connectToHost("127.0.0.1", peer.Port());
    ASSERT_TRUE(probe.waitForConnected(10000));
    probe.write(cTCPConnection::GetByeMessage());
    ASSERT_TRUE(probe.waitForBytesWritten(10000));
    EXPECT_TRUE(WaitSocket(probe, [&] { return probe.state() == QAbstractSocket::UnconnectedState; }, 10000))
        << "the peer kept the connection after the bye frame";
    EXPECT_TRUE(peer.IsRunning());

    EXPECT_EQ(peer.Stop(), 0);
}

TEST(RackPeerTest, EndsCleanlyOnTerminationAndRefusesBadArguments)
{
    cRackPeerProcess peer;
    ASSERT_TRUE(peer.Start({"--omit", "Input Mixer"}));
    EXPECT_EQ(peer.Terminate(), 0);

    cRackPeerProcess bad;
    EXPECT_FALSE(bad.Start({"--bogus"}, 10000));
    EXPECT_EQ(bad.Process().exitCode(), 1);
    for (const char* address : {"127.0.0.256", "::1", "rack"}) {
        cRackPeerProcess badAddress;
        EXPECT_FALSE(badAddress.Start({"--address", address}, 10000)) << address;
        EXPECT_EQ(badAddress.Process().exitCode(), 1) << address;
    }
    // An address that is not this machine's cannot be served on.
    cRackPeerProcess elsewhere;
    EXPECT_FALSE(elsewhere.Start({"--address", "192.0.2.1"}, 30000));
    EXPECT_EQ(elsewhere.Process().exitCode(), 2);
}

} // namespace
