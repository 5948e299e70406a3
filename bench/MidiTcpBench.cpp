// MIDI over TCP: a mute sent as MIDI bytes by one TCP client on loopback, from
// the client's write until the input mixer holds the change and a second
// client has the bytes the rack passed on to it (the rack's server thread,
// the client's bridge, "MIDI Manager" on its next tick, the mixer, and out
// again through the server thread). Ticks are posted back to back, so the
// 20 ms tick period is left out and what remains is the path's own cost.
// Baseline in the same run, alternating with it: the same three bytes through
// a raw TCP echo on loopback, served by a plain blocking thread.
#include "MixRackBenchSupport.h"
#include "MixerBenchSupport.h"

#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/StageBox/Core/MIDI/MIDIAudioCoreServices.h"
#include "KRX/StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace MidiTcpBench {

constexpr int kWaitMs = 5000;
// Note on input 1's strip: velocity 127 mutes, 1 unmutes.
constexpr UBYTE kMuteOn[3] = {0x90, 0x20, 0x7F};
constexpr UBYTE kMuteOff[3] = {0x90, 0x20, 0x01};

class cBenchAudioCore : public cMIDIAudioCoreServices
{
public:
    explicit cBenchAudioCore(const sMixerConfigurationSettings& configuration) : mConfiguration(configuration) {}
    const char* GetChannelName(eChannelStripType, UBYTE) override { return nullptr; }
    void SetChannelName(eChannelStripType, UBYTE, const char*) override {}
    UBYTE GetChannelColour(eChannelStripType, UBYTE) override { return 0; }
    void SetChannelColour(eChannelStripType, UBYTE, UBYTE) override {}
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mConfiguration; }
    void SetGlobalBPMFromMIDI(UWORD) override {}

private:
    sMixerConfigurationSettings mConfiguration;
};

// "StageBox Scene Manager", which the MIDI manager links to for scene
// reports: no scene recalled.
class cSceneStandIn : public cNetObject
{
public:
    cSceneStandIn() : cNetObject("StageBox Scene Manager", 1, false, false) {}
    ~cSceneStandIn() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(0xFFFF, 0);
        SendSystemMessage();
    }
};

sMixerConfigurationSettings Configuration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfMonoAuxes = 8;
    c.mMainMixMode = eMainMixLR;
    c.mNumberOfPAFLs = 1;
    return c;
}

// A connected blocking loopback socket with Nagle off; -1 on failure.
int Connect(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}

// The rack's MIDI control behind its TCP server, with two clients connected
// and their bridges linked.
class cRig
{
public:
    cRig()
        : mRig(Configuration()), mAudioCore(Configuration()),
          mManager("MIDI Manager", mRig.mMixer, nullptr, mRig.mDCA.get(), &mAudioCore, nullptr, nullptr,
                   mRig.mStorage),
          mServer(QHostAddress::LocalHost, 0)
    {
        mServer.start();
        const quint16 port = mServer.WaitForListening(kWaitMs);
        mSender = port ? Connect(port) : -1;
        mListener = port ? Connect(port) : -1;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs &&
               (mManager.GetNumberOfInformListItems(0x1001) < 2 || gSystemBuilder->IsBusy()))
            MixRackBenchTick();
        mReady = mSender >= 0 && mListener >= 0 && mManager.GetNumberOfInformListItems(0x1001) >= 2;
    }
    ~cRig()
    {
        if (mSender >= 0)
            ::close(mSender);
        if (mListener >= 0)
            ::close(mListener);
        mServer.quit();
        mServer.wait(kWaitMs);
        gRegistryRouter->SyscallPoll();
    }

    bool Ready() const { return mReady; }

    // One mute change by MIDI; false when it did not arrive in time.
    bool RoundTrip(bool mute)
    {
        if (::send(mSender, mute ? kMuteOn : kMuteOff, 3, MSG_NOSIGNAL) != 3)
            return false;
        QElapsedTimer timer;
        timer.start();
        size_t received = 0;
        UBYTE buffer[64];
        while (timer.elapsed() < kWaitMs) {
            MixRackBenchTick();
            const ssize_t n = ::recv(mListener, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n > 0)
                received += size_t(n);
            if (received >= 3 && mRig.mMixer->GetInputMute(0) == mute)
                return received == 3;
        }
        return false;
    }

private:
    sMixerBenchRig mRig;
    cSceneStandIn mScenes;
    cBenchAudioCore mAudioCore;
    cStageBoxMIDIManager mManager;
    cTCPMidiServerThread mServer;
    int mSender = -1;
    int mListener = -1;
    bool mReady = false;
};

// A plain echo of everything read, on its own thread.
class cRawEcho
{
public:
    cRawEcho()
    {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mListen, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ::listen(mListen, 1);
        socklen_t length = sizeof(a);
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&a), &length);
        mThread = std::thread([this] {
            const int peer = ::accept(mListen, nullptr, nullptr);
            if (peer < 0)
                return;
            const int one = 1;
            ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            char buffer[256];
            ssize_t n;
            while ((n = ::read(peer, buffer, sizeof(buffer))) > 0)
                if (::send(peer, buffer, size_t(n), MSG_NOSIGNAL) != n)
                    break;
            ::close(peer);
        });
        mClient = Connect(ntohs(a.sin_port));
    }
    ~cRawEcho()
    {
        if (mClient >= 0)
            ::close(mClient);
        ::shutdown(mListen, SHUT_RDWR);
        mThread.join();
        ::close(mListen);
    }
    bool Ready() const { return mClient >= 0; }

    bool RoundTrip(bool mute)
    {
        if (::send(mClient, mute ? kMuteOn : kMuteOff, 3, MSG_NOSIGNAL) != 3)
            return false;
        size_t received = 0;
        UBYTE buffer[64];
        while (received < 3) {
            const ssize_t n = ::recv(mClient, buffer, sizeof(buffer), 0);
            if (n <= 0)
                return false;
            received += size_t(n);
        }
        return received == 3;
    }

private:
    int mListen = -1;
    int mClient = -1;
    std::thread mThread;
};

} // namespace MidiTcpBench

// Each iteration makes one mute change through the rack and sends the same
// bytes through the raw echo, timing both; the two alternate so that the
// machine's load falls on both alike. The iteration time is their sum; the
// counters give each side per change and their ratio.
static void BM_MidiTcpToMixer_RoundTrip(benchmark::State& state)
{
    sMixerBenchNetwork network;
    MidiTcpBench::cRig rig;
    MidiTcpBench::cRawEcho echo;
    if (!rig.Ready() || !echo.Ready()) {
        state.SkipWithError("could not connect on loopback");
        return;
    }
    using tClock = std::chrono::steady_clock;
    tClock::duration midi{}, raw{};
    bool mute = true;
    for (auto _ : state) {
        const tClock::time_point t0 = tClock::now();
        const bool midiDone = rig.RoundTrip(mute);
        const tClock::time_point t1 = tClock::now();
        const bool rawDone = echo.RoundTrip(mute);
        const tClock::time_point t2 = tClock::now();
        if (!midiDone || !rawDone) {
            state.SkipWithError("round trip timed out");
            return;
        }
        midi += t1 - t0;
        raw += t2 - t1;
        mute = !mute;
    }
    const double n = double(state.iterations() ? state.iterations() : 1);
    const double midiUs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(midi).count()) / 1000.0;
    const double rawUs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(raw).count()) / 1000.0;
    state.counters["midi_to_mixer_us"] = midiUs / n;
    state.counters["raw_echo_us"] = rawUs / n;
    state.counters["ratio"] = rawUs > 0 ? midiUs / rawUs : 0;
}
BENCHMARK(BM_MidiTcpToMixer_RoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
