#pragma once
// A userspace proxy between the editor and a peer of the object network on
// 127.0.0.1, for tests of a link that is not clean: it delays and jitters
// both channels, drops datagrams at a rate, stalls the stream and partitions
// the two sides for a time.
//
// It listens on an ephemeral port and forwards each connection to the peer's
// port. The datagram channel is agreed inside the stream (HELLO from the
// connecting side, HELLO ACK from the serving side, each carrying its UDP
// port): the proxy rewrites both ports to relay sockets of its own, so that
// the datagrams pass through it as well. Every side still sees datagrams from
// the address its stream goes to and from the port it was told.
//
// One thread of its own polls every socket; the settings may be changed from
// any thread at any time and apply to what is read from then on. The random
// choices come from a seeded generator: the same seed, the same drops.
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class cFaultProxy
{
public:
    struct sSettings {
        // Added to everything in each direction, and a uniform jitter of up
        // to +/- jitterMs (the stream keeps its order; datagrams may pass
        // each other, as on a network).
        int delayMs = 0;
        int jitterMs = 0;
        // The share of datagrams lost, 0 to 1, in each direction.
        double datagramLoss = 0.0;
    };

    // Forwards to 127.0.0.1:peerPort; Port() is 0 when it could not listen.
    explicit cFaultProxy(quint16 peerPort, std::uint32_t seed = 1);
    ~cFaultProxy();

    quint16 Port() const { return mPort; }
    void SetSettings(const sSettings& settings);
    // Nothing passes either way for `ms` from now: datagrams are lost, the
    // stream is held and goes on afterwards, as after a cable is put back.
    void Partition(int ms);
    // The stream alone is held for `ms` (datagrams pass).
    void StallStream(int ms);
    // Connections accepted so far, datagrams relayed and dropped.
    int Connections() const { return mConnections.load(); }
    long DatagramsRelayed() const { return mRelayed.load(); }
    long DatagramsDropped() const { return mDropped.load(); }

private:
    struct sState;
    void Run();

    std::unique_ptr<sState> mState;
    quint16 mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mConnections{0};
    std::atomic<long> mRelayed{0};
    std::atomic<long> mDropped{0};
    std::thread mThread;
};
