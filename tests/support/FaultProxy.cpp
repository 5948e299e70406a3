/*
 * Runs a loopback proxy that passes stream bytes and datagrams between a connecting client and one
 * peer port, holding or losing them by the current settings. The constructor opens the listener
 * and starts one thread, whose loop accepts connections, reads sockets into queues with due times,
 * and writes out what has come due. While a stream is young its bytes go through a frame scan that
 * swaps the announced UDP port for that of a relay socket, which brings the datagrams into the
 * same loop. Callers on other threads share the settings, the two hold deadlines and the random
 * generator with the loop under one lock. The links and their descriptors belong to the loop until
 * the destructor has joined it.
 */
#include "support/FaultProxy.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using tFaultProxyClock = std::chrono::steady_clock;

// Monotonic time, so a change of the system clock can't stretch or cut a delay. The values mean
// something only when compared with each other.
qint64 FaultProxyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(tFaultProxyClock::now().time_since_epoch()).count();
}

// Reads the present flags first, so that setting O_NONBLOCK leaves the others as they are.
void FaultProxyNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Takes the port in host order. Port 0 in a bind asks the kernel to pick a free one, which
// FaultProxyLocalPort then reads back.
sockaddr_in FaultProxyLoopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

quint16 FaultProxyLocalPort(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    return ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? ntohs(address.sin_port) : 0;
}

// A UDP socket on 127.0.0.1 and a free port; -1 on failure.
int FaultProxyUdpSocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    const sockaddr_in any = FaultProxyLoopback(0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0) {
        ::close(fd);
        return -1;
    }
    FaultProxyNonBlocking(fd);
    return fd;
}

// Bytes in the order they were read, with the clock time before which they must not be written.
struct sFaultProxyChunk {
    qint64 mDue = 0;
    std::string mBytes;
};

// One direction of a stream: what was read from `mFrom`, waiting to be
// written to `mTo` in order.
struct sFaultProxyStream {
    // Copies of the link's descriptors, which the link owns and closes. They are stale once the
    // link is closed.
    int mFrom = -1;
    int mTo = -1;
    // Until the HELLO or HELLO ACK whose UDP port is rewritten has passed:
    // the bytes of a frame not yet whole. Whole frames before it pass on.
    bool mHunting = true;
    std::string mHead;
    // Due times don't decrease from front to back, because mLastDue is the floor for the next one.
    // The writer can therefore stop at the first chunk that isn't due.
    std::deque<sFaultProxyChunk> mQueue;
    qint64 mLastDue = 0;
    // Reading has finished, by end of stream or by an error. Queued bytes still go out, and then
    // mShutDown records that the end was passed on to the other side.
    bool mEnded = false;
    bool mShutDown = false;
};

struct sFaultProxyDatagram {
    qint64 mDue = 0;
    std::string mBytes;
};

// One accepted connection with its two directions and its datagram relays. It owns its four
// descriptors but has no destructor to release them, so Close must run before a link is dropped.
struct sFaultProxyLink {
    int mClient = -1;
    int mServer = -1;
    sFaultProxyStream mUp;   // client to server
    sFaultProxyStream mDown; // server to client
    // Relay sockets: one the server sends to (and the client's datagrams
    // leave from), one the client sends to (the server's leave from).
    int mFacingServer = -1;
    int mFacingClient = -1;
    // The ports the two sides announced, 0 until the frame has been seen. Each is used both to
    // check a datagram's sender and as the address to deliver to.
    quint16 mClientUdpPort = 0;
    quint16 mServerUdpPort = 0;
    std::vector<sFaultProxyDatagram> mToServer;
    std::vector<sFaultProxyDatagram> mToClient;
    bool mClosed = false;

    // Resets the descriptors to -1, so a second call does nothing. The link stays in the list,
    // marked, until the loop's sweep removes it.
    void Close()
    {
        for (int* fd : {&mClient, &mServer, &mFacingServer, &mFacingClient}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        mClosed = true;
    }
};

} // namespace

// mLock guards the settings, the two deadlines and the generator. The listener and the links need
// no lock, since the destructor touches them only after the thread has ended.
struct cFaultProxy::sState {
    quint16 mPeerPort = 0;
    int mListener = -1;
    std::mutex mLock;
    sSettings mSettings;
    qint64 mPartitionUntil = 0;
    qint64 mStallUntil = 0;
    std::mt19937 mRandom;
    std::vector<std::unique_ptr<sFaultProxyLink>> mLinks;

    // When something read at `now` may leave, but not before `after`. With a delay of 20 and
    // jitter of 5, a read at 1000 is due between 1015 and 1025; if `after` is 1024 and the draw
    // gives 1018, the result is 1024. A negative sum counts as no delay. Without jitter nothing is
    // drawn, so the settings also shape the random sequence.
    qint64 Due(qint64 now, qint64 after)
    {
        std::lock_guard<std::mutex> lock(mLock);
        int jitter = 0;
        if (mSettings.jitterMs > 0)
            jitter = std::uniform_int_distribution<int>(-mSettings.jitterMs, mSettings.jitterMs)(mRandom);
        return std::max(after, now + std::max(0, mSettings.delayMs + jitter));
    }
    // Decides the fate of one datagram. A partition loses it without using up a random number;
    // otherwise a draw from 0 up to 1 is compared with the rate, so 0.25 loses about one in four.
    bool Dropped()
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mPartitionUntil > FaultProxyNowMs())
            return true;
        return mSettings.datagramLoss > 0 && std::uniform_real_distribution<double>(0, 1)(mRandom) < mSettings.datagramLoss;
    }
    // Holds back stream writing only. Reading goes on meanwhile, so the bytes gather in the queues
    // and leave in order when the later deadline has passed.
    bool StreamHeld(qint64 now)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return now < mPartitionUntil || now < mStallUntil;
    }
};

// On failure the port stays 0 and no thread is started, which the destructor allows for.
cFaultProxy::cFaultProxy(quint16 peerPort, std::uint32_t seed) : mState(std::make_unique<sState>())
{
    mState->mPeerPort = peerPort;
    mState->mRandom.seed(seed);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in any = FaultProxyLoopback(0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 ||
        ::listen(listener, 16) != 0) {
        if (listener >= 0)
            ::close(listener);
        return;
    }
    // The accept loop in Run ends when no connection is waiting, which needs a listener that
    // doesn't block.
    FaultProxyNonBlocking(listener);
    mState->mListener = listener;
    mPort = FaultProxyLocalPort(listener);
    // Started last, because Run uses the listener and the seeded generator from its first round.
    mThread = std::thread([this] { Run(); });
}

// The thread must be joined before any descriptor is closed, as it may be using them. It needs no
// wake-up, since its poll times out by itself and the flag is then read.
cFaultProxy::~cFaultProxy()
{
    mStop.store(true);
    if (mThread.joinable())
        mThread.join();
    for (auto& link : mState->mLinks)
        link->Close();
    if (mState->mListener >= 0)
        ::close(mState->mListener);
}

void cFaultProxy::SetSettings(const sSettings& settings)
{
    std::lock_guard<std::mutex> lock(mState->mLock);
    mState->mSettings = settings;
}

// Replaces an earlier deadline instead of adding to it, so a shorter call cuts a longer partition
// and 0 ends it.
void cFaultProxy::Partition(int ms)
{
    std::lock_guard<std::mutex> lock(mState->mLock);
    mState->mPartitionUntil = FaultProxyNowMs() + ms;
}

void cFaultProxy::StallStream(int ms)
{
    std::lock_guard<std::mutex> lock(mState->mLock);
    mState->mStallUntil = FaultProxyNowMs() + ms;
}

void cFaultProxy::Run()
{
    sState& state = *mState;
    // Shared by stream and datagram reads, which copy out what they keep before the next read. It
    // is larger than any UDP payload, so no datagram is cut short.
    std::vector<char> buffer(65536);

    // HELLO (1) and HELLO ACK (2) carry a UDP port: E0 00 04 <kind> <version> <port> E7.
    auto rewriteHello = [](std::string& head, int kind, quint16& peerPort, int relay) {
        // Leaves the frame and the port alone if the layout differs or no relay socket could be
        // made.
        if (head.size() < 8 || static_cast<unsigned char>(head[0]) != 0xE0 || head[1] != 0 || head[2] != 4 || head[3] != char(kind) ||
            static_cast<unsigned char>(head[7]) != 0xE7 || relay < 0)
            return;
        // The port is sent high byte first: 9C 40 gives 0x9C40, which is 40000. The sender's port
        // must be saved here, before the relay's overwrites it.
        peerPort = quint16((static_cast<unsigned char>(head[5]) << 8) | static_cast<unsigned char>(head[6]));
        const quint16 own = FaultProxyLocalPort(relay);
        head[5] = char(own >> 8);
        head[6] = char(own & 0xFF);
    };

    // The side that connects may send message frames before its HELLO: the
    // connection is usable as soon as it is made, and the other side may
    // answer them before its HELLO ACK. So the stream is read frame by frame
    // (F0 conn dest src method len(2) data F7, E0 len(2) payload E7) up to
    // the first util frame of `kind`, whose port is rewritten; the relay
    // socket the other side is told of is made then. Returns what may pass
    // on now: every whole frame read so far (all of it once the HELLO has
    // passed, or once the stream is plainly not framed).
    auto huntHello = [&](sFaultProxyStream& stream, int kind, quint16& peerPort, int& relay) -> std::string {
        std::string& head = stream.mHead;
        // Plain char may be signed, and then a byte such as F0 would not compare equal to 0xF0.
        auto byteAt = [&head](size_t i) { return static_cast<unsigned char>(head[i]); };
        size_t whole = 0;
        while (stream.mHunting && head.size() - whole >= 3) {
            const size_t left = head.size() - whole;
            size_t frame = 0;
            if (byteAt(whole) == 0xF0) {
                if (left < 11)
                    break;
                // Twelve bytes surround the data, whose length sits at offsets 9 and 10, hence the
                // wait for 11 bytes above. A length of 01 02 is 258, making a frame of 270 bytes.
                frame = 12 + ((size_t(byteAt(whole + 9)) << 8) | byteAt(whole + 10));
            } else if (byteAt(whole) == 0xE0) {
                frame = 4 + ((size_t(byteAt(whole + 1)) << 8) | byteAt(whole + 2));
            } else {
                stream.mHunting = false;
                break;
            }
            if (left < frame)
                break;
            if (frame == 8 && byteAt(whole) == 0xE0 && byteAt(whole + 3) == kind) {
                relay = FaultProxyUdpSocket();
                std::string hello = head.substr(whole, 8);
                rewriteHello(hello, kind, peerPort, relay);
                head.replace(whole, 8, hello);
                stream.mHunting = false;
            }
            whole += frame;
        }
        std::string ready;
        // With the hunt over, everything collected goes out, including bytes after the rewritten
        // frame. Otherwise only whole frames leave and the partial one waits in mHead for the next
        // read.
        if (!stream.mHunting) {
            ready.swap(head);
        } else {
            ready = head.substr(0, whole);
            head.erase(0, whole);
        }
        return ready;
    };

    // Reads until the socket has nothing more, stamping the chunks with the settings in force now.
    // An error other than an empty socket is treated as the end of the stream, so what is already
    // queued can still be delivered.
    auto readStream = [&](sFaultProxyLink& link, sFaultProxyStream& stream, bool up, qint64 now) {
        while (true) {
            const ssize_t n = ::recv(stream.mFrom, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n == 0) {
                stream.mEnded = true;
                return;
            }
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    stream.mEnded = true;
                return;
            }
            std::string bytes(buffer.data(), size_t(n));
            if (stream.mHunting) {
                stream.mHead += bytes;
                bytes = up ? huntHello(stream, 1, link.mClientUdpPort, link.mFacingServer)
                           : huntHello(stream, 2, link.mServerUdpPort, link.mFacingClient);
                if (bytes.empty())
                    continue;
            }
            stream.mLastDue = state.Due(now, stream.mLastDue);
            stream.mQueue.push_back({stream.mLastDue, std::move(bytes)});
        }
    };

    // Sends the chunks that are due. False means the connection is broken and the link should be
    // closed; a full send buffer is no error and is tried again next round.
    auto writeStream = [&](sFaultProxyStream& stream, qint64 now, bool held) -> bool {
        while (!held && !stream.mQueue.empty() && stream.mQueue.front().mDue <= now) {
            std::string& bytes = stream.mQueue.front().mBytes;
            const ssize_t n = ::send(stream.mTo, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno == EAGAIN || errno == EWOULDBLOCK;
            }
            if (size_t(n) < bytes.size()) {
                // The unsent rest stays at the front, already due, so nothing can overtake it.
                bytes.erase(0, size_t(n));
                return true;
            }
            stream.mQueue.pop_front();
        }
        // The end of the stream is passed on only after the last queued byte, and only for this
        // direction, so the other side can still answer.
        if (stream.mEnded && stream.mQueue.empty() && !stream.mShutDown) {
            ::shutdown(stream.mTo, SHUT_WR);
            stream.mShutDown = true;
        }
        return true;
    };

    auto readDatagrams = [&](int from, quint16 expectedPort, std::vector<sFaultProxyDatagram>& to, qint64 now) {
        while (true) {
            sockaddr_in sender{};
            socklen_t length = sizeof(sender);
            const ssize_t n = ::recvfrom(from, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&sender), &length);
            if (n < 0)
                return;
            // Discards what doesn't come from the announced port, and everything until that port
            // is known. These don't count as dropped.
            if (expectedPort == 0 || ntohs(sender.sin_port) != expectedPort)
                continue;
            if (state.Dropped()) {
                ++mDropped;
                continue;
            }
            // A floor of 0 gives each datagram its own due time, so with jitter a later one may
            // leave first.
            to.push_back({state.Due(now, 0), std::string(buffer.data(), size_t(n))});
        }
    };

    auto writeDatagrams = [&](int via, quint16 port, std::vector<sFaultProxyDatagram>& queue, qint64 now) {
        const sockaddr_in to = FaultProxyLoopback(port);
        // Due times are in no order here, so the whole queue is searched instead of stopping at
        // the first that must wait.
        for (auto it = queue.begin(); it != queue.end();) {
            if (it->mDue > now) {
                ++it;
                continue;
            }
            if (via >= 0 && port != 0) {
                ::sendto(via, it->mBytes.data(), it->mBytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr*>(&to), sizeof(to));
                ++mRelayed;
            }
            it = queue.erase(it);
        }
    };

    while (!mStop.load()) {
        std::vector<pollfd> fds;
        fds.push_back({state.mListener, POLLIN, 0});
        // Poll can't see due times, so queued data shortens its wait to 1 ms; otherwise 20 ms
        // bounds the wait before a stop is noticed. Its result isn't needed, since the sockets are
        // all tried without blocking.
        bool pending = false;
        for (auto& link : state.mLinks) {
            for (int fd : {link->mClient, link->mServer, link->mFacingServer, link->mFacingClient})
                if (fd >= 0)
                    fds.push_back({fd, POLLIN, 0});
            pending = pending || !link->mUp.mQueue.empty() || !link->mDown.mQueue.empty() ||
                      !link->mToServer.empty() || !link->mToClient.empty();
        }
        ::poll(fds.data(), nfds_t(fds.size()), pending ? 1 : 20);
        const qint64 now = FaultProxyNowMs();

        // New connections, each forwarded to the peer at once.
        while (true) {
            const int client = ::accept(state.mListener, nullptr, nullptr);
            if (client < 0)
                break;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in peer = FaultProxyLoopback(state.mPeerPort);
            // Connects while the socket still blocks, so the outcome is known at once. If the peer
            // refuses, the client is closed and the connection isn't counted.
            if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) != 0) {
                ::close(client);
                if (server >= 0)
                    ::close(server);
                continue;
            }
            // Turns off Nagle's algorithm, so small chunks aren't held back beyond the delay that
            // was set.
            const int one = 1;
            for (int fd : {client, server}) {
                FaultProxyNonBlocking(fd);
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            }
            auto link = std::make_unique<sFaultProxyLink>();
            link->mClient = client;
            link->mServer = server;
            link->mUp.mFrom = client;
            link->mUp.mTo = server;
            link->mDown.mFrom = server;
            link->mDown.mTo = client;
            state.mLinks.push_back(std::move(link));
            ++mConnections;
        }

        const bool held = state.StreamHeld(now);
        for (auto& owned : state.mLinks) {
            sFaultProxyLink& link = *owned;
            if (link.mClosed)
                continue;
            if (!link.mUp.mEnded)
                readStream(link, link.mUp, true, now);
            if (!link.mDown.mEnded)
                readStream(link, link.mDown, false, now);
            if (link.mFacingServer >= 0)
                readDatagrams(link.mFacingServer, link.mServerUdpPort, link.mToClient, now);
            if (link.mFacingClient >= 0)
                readDatagrams(link.mFacingClient, link.mClientUdpPort, link.mToServer, now);
            // Datagrams the server sent reach the client from the relay it
            // was told of, and the other way round.
            writeDatagrams(link.mFacingClient, link.mClientUdpPort, link.mToClient, now);
            writeDatagrams(link.mFacingServer, link.mServerUdpPort, link.mToServer, now);
            // Both directions are written before either result is tested, so a failure in one
            // doesn't keep the other from its turn. The link closes on a failure, or once both
            // directions have passed on their end.
            const bool upOk = writeStream(link.mUp, now, held);
            const bool downOk = writeStream(link.mDown, now, held);
            if (!upOk || !downOk || (link.mUp.mShutDown && link.mDown.mShutDown))
                link.Close();
        }
        // Removal waits until the loop over the links is done, because erasing inside it would
        // invalidate the iteration.
        state.mLinks.erase(std::remove_if(state.mLinks.begin(), state.mLinks.end(),
                                          [](const std::unique_ptr<sFaultProxyLink>& link) { return link->mClosed; }),
                           state.mLinks.end());
    }
}
