// Network: one small message frame to a peer process and back, and a stream
// of frames, through the connection table and its connection thread, against
// a raw TCP echo of the same bytes between the same two processes.
//
// The peer is a forked child that uses plain sockets only: it echoes the raw
// connection byte for byte, and on the framed connection deframes every
// message and frames it again before sending it back, as a unit would.
#include "QZNet/Core/ConnectionBase.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/UDPConnection.h"

#include <benchmark/benchmark.h>

#include <QHostAddress>
#include <QMutex>
#include <QUdpSocket>
#include <QWaitCondition>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int kStreamFrames = 1000;

// Opens a listening socket on loopback. The zeroed address leaves port 0, so the kernel picks a
// free port; getsockname reads it back, and the caller gets it in host byte order. The caller
// closes the descriptor.
int ListenLoopback(quint16& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ::listen(fd, 4);
    socklen_t len = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// Repeats send until the whole block is out, since a stream socket may take only part of it: of
// 100 bytes with 60 taken, the next turn offers the remaining 40. MSG_NOSIGNAL turns a closed
// connection into a false return instead of a SIGPIPE that would end the process.
bool WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// The peer's framed side: every message goes back the way it came.
class cEchoDeframer : public cConnectionBase
{
public:
    explicit cEchoDeframer(int fd) : mFd(fd) {}
    // Required by the base class but empty, as the child answers only from QZNetMessageReceived.
    void SendMessage(const cQZNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void QZNetMessageReceived(cQZNetMessage& message) override
    {
        // PackageMessage leaves the new frame in the connection's own buffer and returns its
        // length, so it is written out at once, before another message can be packaged.
        const UWORD n = PackageMessage(message);
        WriteAll(mFd, GetFrameBuffer(), n);
    }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE*, UWORD) override {}

private:
    int mFd;
};

// Serves both connections from one poll loop. Each slot starts as a listener and is replaced by
// the one connection accepted on it; the loop ends when both connections have closed, or when poll
// fails or sees nothing for 30000 ms.
[[noreturn]] void RunPeer(int rawListen, int frameListen)
{
    std::vector<pollfd> fds = {{rawListen, POLLIN, 0}, {frameListen, POLLIN, 0}};
    int rawFd = -1, frameFd = -1, closed = 0;
    cEchoDeframer* echo = nullptr;
    char buffer[65536];
    while (closed < 2) {
        if (::poll(fds.data(), fds.size(), 30000) <= 0)
            break; // the parent went away
        for (size_t i = 0; i < fds.size(); ++i) {
            // Hang-ups and errors are let through too, so that the read below returns no data and
            // the connection is counted as closed.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const int fd = fds[i].fd;
            if (fd == rawListen || fd == frameListen) {
                const int c = ::accept(fd, nullptr, nullptr);
                // Without TCP_NODELAY the kernel may hold a small echo back until earlier data is
                // acknowledged, and the round trip would measure that delay.
                const int one = 1;
                ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
                (fd == rawListen ? rawFd : frameFd) = c;
                if (fd == frameListen)
                    echo = new cEchoDeframer(c);
                fds[i].fd = c;
                continue;
            }
            const ssize_t n = ::read(fd, buffer, sizeof(buffer));
            if (n <= 0) {
                ::close(fd);
                // poll ignores negative descriptors, so this slot stays quiet while the other
                // connection goes on.
                fds[i].fd = -1;
                ++closed;
            } else if (fd == rawFd) {
                WriteAll(fd, buffer, size_t(n));
            } else if (fd == frameFd) {
                // TCP keeps no frame boundaries: a read may end inside a frame or hold many. All
                // reads therefore go to the same deframer.
                echo->MessageReceived(reinterpret_cast<UBYTE*>(buffer), ULONG(n));
            }
        }
    }
    // Leaves without running the exit handlers or flushing the stdio buffers the child copied from
    // the parent at the fork.
    _exit(0);
}

// Counts the frames that came back. The count needs no lock because messages are delivered inside
// the benchmark thread's own poll, and DeliverUntil reads it on that same thread.
class cCounter : public cNetObject
{
public:
    cCounter() : cNetObject("Network Bench Sink", 1, false, false) {}
    ~cCounter() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage&) override { ++mCount; }
    long mCount = 0;
};

// One peer process and both connections to it, for one benchmark run.
class cPeerPair
{
public:
    // Both listeners exist before the fork, so the child inherits them and a connect can queue
    // before the child accepts. The fork also comes before this constructor starts a router or the
    // connection table, because a forked child gets only the calling thread.
    cPeerPair()
    {
        quint16 rawPort = 0, framePort = 0;
        const int rawListen = ListenLoopback(rawPort);
        const int frameListen = ListenLoopback(framePort);
        mChild = fork();
        if (mChild == 0)
            RunPeer(rawListen, frameListen);
        ::close(rawListen);
        ::close(frameListen);

        mRaw = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(rawPort);
        ::connect(mRaw, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        const int one = 1;
        ::setsockopt(mRaw, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));

        // A router that is already running is shared and left alone at the end; only one started
        // here is shut down by the destructor.
        if (!gRegistryRouter) {
            InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false);
            mOwnRouter = true;
        }
        // This thread plays the dispatch thread: it sleeps until the router
        // wakes it for a posted message.
        gSyscallWaitCondition.store(&SyscallWaitConditionObject());
        mSink = new cCounter;
        cNetworkConnection::AllowInstanceOf(true);
        cNetworkConnection* table = cNetworkConnection::Instance();
        // The port differs for each pair, so the table must know it before a connection is asked
        // for.
        table->SetOutgoingPort(framePort);
        mId = NetworkFindConnection("127.0.0.1");

        mMessage.mConnectionId = mId;
        // The peer returns the message unchanged, so addressing it to the local sink makes the
        // router deliver the echo there.
        mMessage.mDestination = mSink->GetHandle();
        mMessage.mSource = mSink->GetHandle();
        mMessage.mMethod = PARAMETER_BASE;
        const UBYTE data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        mMessage.SetData(data, sizeof(data));
        // Eight data bytes plus 12 for the framing give 20 bytes. The raw echo sends this same
        // frame, so both sides carry equal traffic.
        mFrame.resize(mMessage.GetLength() + 12u);
        cConnectionBase::WriteMessageFrame(mMessage, mFrame.data());
    }

    // The table goes before the sink its messages are addressed to, and the wait condition is
    // withdrawn before the router is shut down. The child leaves once both connections are closed,
    // and waitpid then collects it so no zombie stays behind between runs.
    ~cPeerPair()
    {
        cNetworkConnection::DeleteInstance();
        ::close(mRaw);
        delete mSink;
        gSyscallWaitCondition.store(nullptr);
        if (mOwnRouter)
            UninitialiseSyscall();
        int status = 0;
        ::waitpid(mChild, &status, 0);
    }

    // 0xFFFF is the value of mId for no connection.
    bool Ok() const { return mId != 0xFFFF && mRaw >= 0; }

    // Sleeps until `count` messages have been delivered to the sink.
    bool DeliverUntil(long count)
    {
        // The count is a running total since the pair was made, not a number per call. With 2000
        // wanted and 1400 delivered, the poll is asked for 600; the thread sleeps only when a poll
        // delivered nothing, and a wait that fails ends the run.
        while (mSink->mCount < count) {
            if (gRegistryRouter->SyscallPollSome(count - mSink->mCount) > 0)
                continue;
            // The same wait as the dispatch thread's.
            if (!SyscallWaitForMessages(5000))
                return false;
        }
        return true;
    }

    bool RawEcho(size_t frames)
    {
        // One send per frame, to match the framed stream, rather than one large write. Nothing is
        // read until all frames are written, so the total has to fit in the socket buffers on the
        // way: 1000 frames are 20,000 bytes.
        for (size_t i = 0; i < frames; ++i) {
            if (!WriteAll(mRaw, mFrame.data(), mFrame.size()))
                return false;
        }
        // The echo is counted in bytes, as the reads need not line up with frames.
        size_t want = frames * mFrame.size();
        char buffer[65536];
        while (want) {
            const ssize_t n = ::read(mRaw, buffer, want < sizeof(buffer) ? want : sizeof(buffer));
            if (n <= 0)
                return false;
            want -= size_t(n);
        }
        return true;
    }

    cQZNetMessage mMessage;
    std::vector<UBYTE> mFrame;
    cCounter* mSink = nullptr;

private:
    pid_t mChild = -1;
    int mRaw = -1;
    UWORD mId = 0xFFFF;
    bool mOwnRouter = false;
};

void BM_NetworkFrameRoundTrip(benchmark::State& state)
{
    cPeerPair pair;
    if (!pair.Ok()) {
        state.SkipWithError("no connection to the peer");
        return;
    }
    // The sink's count is never reset, so the third iteration waits for a total of 3.
    long expected = 0;
    for (auto _ : state) {
        SendNetworkMessage(pair.mMessage);
        if (!pair.DeliverUntil(++expected)) {
            state.SkipWithError("frame did not come back");
            break;
        }
    }
}
// Real time is used because much of a round trip passes asleep or in the peer process, which this
// thread's CPU time leaves out.
BENCHMARK(BM_NetworkFrameRoundTrip)->UseRealTime();

void BM_NetworkRawTcpRoundTrip(benchmark::State& state)
{
    // The framed connection is made here as well, though unused: the peer counts two closed
    // connections before it leaves.
    cPeerPair pair;
    for (auto _ : state) {
        if (!pair.RawEcho(1)) {
            state.SkipWithError("raw echo failed");
            break;
        }
    }
}
BENCHMARK(BM_NetworkRawTcpRoundTrip)->UseRealTime();

void BM_NetworkFrameStream(benchmark::State& state)
{
    cPeerPair pair;
    if (!pair.Ok()) {
        state.SkipWithError("no connection to the peer");
        return;
    }
    long expected = 0;
    for (auto _ : state) {
        for (int i = 0; i < kStreamFrames; ++i)
            SendNetworkMessage(pair.mMessage);
        // The total grows by 1000 each iteration, so a lost frame leaves the wait short and ends
        // the run with an error.
        expected += kStreamFrames;
        if (!pair.DeliverUntil(expected)) {
            state.SkipWithError("stream did not come back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStreamFrames);
    // Counts each frame once, not once per direction: 1000 frames of 20 bytes are 20,000 bytes an
    // iteration.
    state.SetBytesProcessed(state.iterations() * kStreamFrames * int64_t(pair.mFrame.size()));
}
BENCHMARK(BM_NetworkFrameStream)->UseRealTime();

void BM_NetworkRawTcpStream(benchmark::State& state)
{
    cPeerPair pair;
    for (auto _ : state) {
        if (!pair.RawEcho(kStreamFrames)) {
            state.SkipWithError("raw echo failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStreamFrames);
    state.SetBytesProcessed(state.iterations() * kStreamFrames * int64_t(pair.mFrame.size()));
}
BENCHMARK(BM_NetworkRawTcpStream)->UseRealTime();

} // namespace

// A unit's metering cycle as the editor reads it: 23 meter-block datagrams on
// loopback read by the datagram channel (framing taken off, each message
// posted to the router and delivered to a sink), against the bare socket
// reads of the same datagrams into one buffer, in the same run.
namespace {

class cDatagramBenchSink : public cNetObject
{
public:
    cDatagramBenchSink() : cNetObject("Datagram Bench Sink", 23, false, false) {}
    ~cDatagramBenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override { mBytes += message.GetLength(); }
    unsigned long long mBytes = 0;
};

constexpr int kDatagramBenchBlocks = 23;

// Starts a router only if none is running and stops only its own. Declare it before the net
// objects of a benchmark, so that it is destroyed after them.
struct sNetworkBenchRouter {
    sNetworkBenchRouter()
    {
        if (!gRegistryRouter) {
            InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false);
            mOwn = true;
        }
    }
    ~sNetworkBenchRouter()
    {
        if (mOwn)
            UninitialiseSyscall();
    }
    bool mOwn = false;
};

// Builds the frames once, outside the timed loop. Each block has its own method number and 128
// two-byte values, which fill the 256 data bytes; the largest value, -32767 + 97 * 149 = -18314,
// stays within a signed 16-bit word.
std::vector<QByteArray> DatagramBenchCycle(UWORD destination)
{
    std::vector<QByteArray> cycle;
    for (int b = 0; b < kDatagramBenchBlocks; ++b) {
        cQZNetMessage message(256);
        message.mConnectionId = 0;
        message.mDestination = destination;
        message.mMethod = UWORD(PARAMETER_BASE + b);
        for (int i = 0; i < 128; ++i)
            message.SetDataBufferSWORD(SWORD(-32767 + 97 * (b + i)), 2 * i);
        std::vector<UBYTE> frame(message.GetLength() + 12u);
        cConnectionBase::WriteMessageFrame(message, frame.data());
        // QByteArray copies the bytes, so the local frame may go at the end of the turn.
        cycle.emplace_back(reinterpret_cast<const char*>(frame.data()), int(frame.size()));
    }
    return cycle;
}

// Send results are not looked at here; the byte totals checked after each benchmark loop show a
// loss.
void DatagramBenchSend(QUdpSocket& peer, const std::vector<QByteArray>& cycle, quint16 port)
{
    for (const QByteArray& datagram : cycle)
        peer.writeDatagram(datagram, QHostAddress::LocalHost, port);
}

} // namespace

void BM_DatagramCycle_Channel(benchmark::State& state)
{
    sNetworkBenchRouter router;
    auto sink = std::make_unique<cDatagramBenchSink>();
    QUdpSocket peer;
    peer.bind(QHostAddress(QHostAddress::LocalHost), 0);
    cUDPConnection channel(3, QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHost));
    // Each side needs the other's port: the peer is bound first so its port can be given to the
    // channel, and the cycle is sent to the channel's own local port.
    channel.SetRemotePortNumber(peer.localPort(), false);
    const std::vector<QByteArray> cycle = DatagramBenchCycle(sink->GetHandle());
    for (auto _ : state) {
        DatagramBenchSend(peer, cycle, channel.GetLocalPortNumber());
        channel.ReadPendingDatagrams();
        // Reading only posts the messages; this poll delivers them to the sink, so its cost
        // belongs in the timing.
        gRegistryRouter->SyscallPoll();
    }
    // The sink adds up message data without framing: 23 blocks of 256 bytes, or 5888 an iteration.
    if (sink->mBytes != 256ull * kDatagramBenchBlocks * state.iterations())
        state.SkipWithError("a block was lost");
    sink.reset();
    state.SetItemsProcessed(state.iterations() * kDatagramBenchBlocks);
}
BENCHMARK(BM_DatagramCycle_Channel);

void BM_DatagramCycle_BareSocketReadsBaseline(benchmark::State& state)
{
    QUdpSocket peer;
    QUdpSocket reader;
    peer.bind(QHostAddress(QHostAddress::LocalHost), 0);
    reader.bind(QHostAddress(QHostAddress::LocalHost), 0);
    // The destination 1 is only a filler, as these datagrams never reach a router.
    const std::vector<QByteArray> cycle = DatagramBenchCycle(1);
    // 65507 bytes is the largest UDP payload over IPv4, so no datagram is cut short.
    QByteArray buffer(65507, Qt::Uninitialized);
    unsigned long long bytes = 0;
    for (auto _ : state) {
        DatagramBenchSend(peer, cycle, reader.localPort());
        while (reader.hasPendingDatagrams()) {
            // A failed read returns -1, which must not be added to the unsigned total.
            const qint64 n = reader.readDatagram(buffer.data(), buffer.size());
            if (n > 0)
                bytes += quint64(n);
        }
    }
    // Whole datagrams are counted here, framing included: 268 bytes each, 6164 an iteration. They
    // all have the same size, so the first stands for the rest.
    if (bytes != quint64(cycle[0].size()) * kDatagramBenchBlocks * state.iterations())
        state.SkipWithError("a datagram was lost");
    state.SetItemsProcessed(state.iterations() * kDatagramBenchBlocks);
}
BENCHMARK(BM_DatagramCycle_BareSocketReadsBaseline);
