#pragma once
// The fixture of the tests that run the connection table on loopback, and a
// deframer that keeps what a raw peer read.
#include "NetworkTestSupport.h"

#include "support/ProbeNetObject.h"

#include "QZNet/Core/ConnectionBase.h"
#include "QZNet/QT/ConnectionThread.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/QZNetTCPServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>
#include <vector>

class NetworkConnectionTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        AllowError("Unable to set LostCommsSender priority");
        cNetworkConnection::AllowInstanceOf(true);
        mTable = cNetworkConnection::Instance();
        ASSERT_NE(mTable, nullptr);
        mProbe = new cProbeNetObject("Network Probe", 4, false);
    }

    void DestroyObjects() override
    {
        delete mServer;
        mServer = nullptr;
        cNetworkConnection::DeleteInstance();
        delete mProbe;
        mProbe = nullptr;
    }

    // A server of this process on an ephemeral loopback port, and outgoing
    // connections aimed at it.
    void StartServer()
    {
        mServer = new cQZNetTCPServer(nullptr, 0, QHostAddress::LocalHost);
        ASSERT_TRUE(mServer->isListening());
        mTable->SetOutgoingPort(mServer->serverPort());
    }

    cConnectionThreadBase* Thread(UWORD id) { return mTable->GetConnectionThreadFromConnectionID(id); }

    // A raw client of the server that says HELLO with udp's port, as
    // connection 1; returns the server's HELLO ACK (empty when none came).
    QByteArray HelloFromRawClient(QTcpSocket& raw, const QUdpSocket& udp)
    {
        raw.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
        if (!WaitUntil([&] { return raw.state() == QAbstractSocket::ConnectedState && Thread(1); }))
            return QByteArray();
        const quint16 port = udp.localPort();
        raw.write(UtilFrame(QByteArray("\x01\x03", 2) + char(port >> 8) + char(port & 0xFF)));
        if (!WaitUntil([&] { return raw.bytesAvailable() >= 8; }))
            return QByteArray();
        return raw.read(8);
    }

    // Waits for a message at the probe and returns the received ones.
    bool WaitForProbe(size_t count, int timeoutMs = 5000)
    {
        return WaitUntil([&] {
            Pump();
            return mProbe->Received().size() >= count;
        }, timeoutMs);
    }

    cNetworkConnection* mTable = nullptr;
    cQZNetTCPServer* mServer = nullptr;
    cProbeNetObject* mProbe = nullptr;
};

// Deframes what a raw peer read and keeps the messages.
class cFrameCollector : public cConnectionBase
{
public:
    void SendMessage(const cQZNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void QZNetMessageReceived(cQZNetMessage& m) override { mMessages.push_back(m); }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE*, UWORD) override {}
    std::vector<cQZNetMessage> mMessages;
};


// A connected pair of loopback sockets on this thread with small buffers: what
// the client sends stays unread at the peer until the test reads it.
class cSocketPairTest : public cTraceTest
{
protected:
    void ConnectPair(int bufferSize)
    {
        ASSERT_TRUE(mServer.listen(QHostAddress::LocalHost, 0));
        mClient.connectToHost(QHostAddress::LocalHost, mServer.serverPort());
        ASSERT_TRUE(WaitUntil(
            [&] { return mClient.state() == QAbstractSocket::ConnectedState && mServer.hasPendingConnections(); }));
        mPeer.reset(mServer.nextPendingConnection());
        mClient.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        mClient.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, bufferSize);
        mPeer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, bufferSize);
    }

    QTcpServer mServer;
    QTcpSocket mClient;
    std::unique_ptr<QTcpSocket> mPeer;
};
