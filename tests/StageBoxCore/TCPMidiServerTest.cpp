// MIDI over TCP with real sockets on loopback: the server on its own thread on
// an ephemeral port, clients on the test thread, every wait bounded.
#include "KRX/StageBox/Core/MIDI/SocketMIDISendReceiver.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "StageBoxMIDITestSupport.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <functional>

namespace {

class TCPMidiServerTest : public cStageBoxMIDITest
{
protected:
    static constexpr int kWaitMs = 5000;

    void SetUp() override
    {
        cStageBoxMIDITest::SetUp();
        mThread = std::make_unique<cTCPMidiServerThread>(QHostAddress::LocalHost, 0);
        mThread->start();
        mPortNumber = mThread->WaitForListening(kWaitMs);
        ASSERT_NE(mPortNumber, 0);
    }

    void DestroyObjects() override
    {
        mClients.clear();
        if (mThread) {
            mThread->quit();
            EXPECT_TRUE(mThread->wait(kWaitMs));
            mThread.reset();
        }
        cStageBoxMIDITest::DestroyObjects();
    }

    // Ticks the engine until the condition holds, at most kWaitMs.
    bool WaitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs) {
            Tick();
            if (condition())
                return true;
            QThread::msleep(1);
        }
        return false;
    }

    // Links on "MIDI Manager" 0x1001 besides the two probe ports.
    int LinkedClients() const { return mManager->GetNumberOfInformListItems(0x1001) - 2; }

    // Links on "MIDI Manager"'s parse-only parameter besides the probes'.
    int ParseLinkedClients() const
    {
        return mManager->GetNumberOfInformListItems(cMIDIManager::M_MIDI_BASE_PARSE_ONLY) - mParseLinksBefore;
    }

    // A client connected and served: its bridge is linked with the MIDI manager
    // both ways it is linked. The server thread queues the two links one after
    // the other, so the builder can be idle between them: both are awaited.
    QTcpSocket* Connect()
    {
        if (mClients.empty())
            mParseLinksBefore = mManager->GetNumberOfInformListItems(cMIDIManager::M_MIDI_BASE_PARSE_ONLY);
        const int before = LinkedClients();
        const int parseBefore = ParseLinkedClients();
        mClients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* client = mClients.back().get();
        client->connectToHost(QHostAddress::LocalHost, mPortNumber);
        EXPECT_TRUE(client->waitForConnected(kWaitMs));
        EXPECT_TRUE(WaitFor([&] {
            return LinkedClients() == before + 1 && ParseLinkedClients() == parseBefore + 1 && !gSystemBuilder->IsBusy();
        }));
        return client;
    }

    static void Write(QTcpSocket* client, const tMIDI& bytes)
    {
        client->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        ASSERT_TRUE(client->waitForBytesWritten(kWaitMs));
    }

    // Reads exactly count bytes, waiting at most kWaitMs.
    static tMIDI Read(QTcpSocket* client, size_t count)
    {
        QElapsedTimer timer;
        timer.start();
        while (static_cast<size_t>(client->bytesAvailable()) < count && timer.elapsed() < kWaitMs)
            client->waitForReadyRead(50);
        const QByteArray bytes = client->read(static_cast<qint64>(count));
        return tMIDI(bytes.begin(), bytes.end());
    }

    std::unique_ptr<cTCPMidiServerThread> mThread;
    quint16 mPortNumber = 0;
    std::vector<std::unique_ptr<QTcpSocket>> mClients;
    int mParseLinksBefore = 0;
};

TEST_F(TCPMidiServerTest, ClientBytesActAndReachTheOtherClientsButNeverTheSender)
{
    QTcpSocket* first = Connect();
    QTcpSocket* second = Connect();
    Write(first, {0x90, 0x20, 0x7F});
    ASSERT_TRUE(WaitFor([&] { return mMixer->GetInputMute(0); }));
    EXPECT_EQ(Read(second, 3), (tMIDI{0x90, 0x20, 0x7F}));
    EXPECT_EQ(MIDIOut(mOther), (tMIDI{0x90, 0x20, 0x7F}));

    // A change on the console reaches both; the first client's first bytes
    // are that change, so nothing of its own came back before.
    Console(cInputMixer::M_MUTE + 1, {1});
    const tMIDI note{0x90, 0x21, 127, 0x21, 0};
    EXPECT_EQ(Read(first, 5), note);
    EXPECT_EQ(Read(second, 5), note);
}

TEST_F(TCPMidiServerTest, RunningStatusSplitAcrossSegmentsStillParses)
{
    QTcpSocket* client = Connect();
    Write(client, {0x90, 0x22});
    // Let the bridge take the first part on its own ticks.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100) {
        Tick();
        QThread::msleep(5);
    }
    EXPECT_FALSE(mMixer->GetInputMute(2));
    Write(client, {0x7F, 0x23, 0x7F});
    EXPECT_TRUE(WaitFor([&] { return mMixer->GetInputMute(2) && mMixer->GetInputMute(3); }));
}

TEST_F(TCPMidiServerTest, MoreBytesThanOneTickTakesAreParsedOverSeveralTicks)
{
    QTcpSocket* client = Connect();
    // Note ons for inputs 1 to 96 under one running status, fifteen times over:
    // 2,881 bytes, waiting on the server side before the first tick.
    tMIDI bytes{0x90};
    for (int round = 0; round < 15; ++round)
        for (UBYTE key = 0x20; key <= 0x7F; ++key)
            bytes.insert(bytes.end(), {key, 0x7F});
    Write(client, bytes);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QThread::msleep(5);
    EXPECT_TRUE(WaitFor([&] { return mMixer->GetInputMute(95); }));
    for (UBYTE input = 0; input < 96; ++input)
        EXPECT_TRUE(mMixer->GetInputMute(input)) << int(input);
}

TEST_F(TCPMidiServerTest, FifthClientIsClosedAndAFreedSlotIsReused)
{
    QTcpSocket* clients[4];
    for (QTcpSocket*& c : clients)
        c = Connect();
    ExpectError("all 4 connections in use");
    mClients.push_back(std::make_unique<QTcpSocket>());
    QTcpSocket* fifth = mClients.back().get();
    fifth->connectToHost(QHostAddress::LocalHost, mPortNumber);
    EXPECT_TRUE(fifth->waitForConnected(kWaitMs));
    EXPECT_TRUE(fifth->state() == QAbstractSocket::UnconnectedState || fifth->waitForDisconnected(kWaitMs));

    clients[1]->disconnectFromHost();
    if (clients[1]->state() != QAbstractSocket::UnconnectedState) {
        EXPECT_TRUE(clients[1]->waitForDisconnected(kWaitMs));
    }
    // The next client reaps the finished slot and is served in it. The server
    // may see the new client before the old one's close: then it is refused,
    // and a later attempt is served.
    const ULONG made = gSystemBuilder->GetMadeCount();
    QTcpSocket* next = nullptr;
    QElapsedTimer timer;
    timer.start();
    while (!next && timer.elapsed() < kWaitMs) {
        mClients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* attempt = mClients.back().get();
        attempt->connectToHost(QHostAddress::LocalHost, mPortNumber);
        if (attempt->waitForConnected(kWaitMs) && !attempt->waitForDisconnected(200))
            next = attempt;
    }
    ASSERT_NE(next, nullptr);
    // Its bridge's two links are made before it speaks.
    ASSERT_TRUE(WaitFor([&] { return gSystemBuilder->GetMadeCount() >= made + 2 && !gSystemBuilder->IsBusy(); }));
    Write(next, {0x90, 0x24, 0x7F});
    EXPECT_TRUE(WaitFor([&] { return mMixer->GetInputMute(4); }));
    EXPECT_EQ(LinkedClients(), 4);
}

TEST_F(TCPMidiServerTest, ClientFloodingPastTheReceiveCapIsDropped)
{
    QTcpSocket* client = Connect();
    ExpectError("receive buffer over 65536 bytes");
    // Nothing ticks meanwhile, so the bytes pile up on the server side.
    const tMIDI flood(cSocketMIDISendReceiver::kMaxBufferedBytes + 4096, 0x7F);
    client->write(reinterpret_cast<const char*>(flood.data()), static_cast<qint64>(flood.size()));
    EXPECT_TRUE(client->waitForDisconnected(kWaitMs));
}

} // namespace
