#pragma once
// What the benchmarks that start a whole mix rack share: the application
// around the rack (a MIDI server on any free port, the rack's files in a
// folder of its own) and a loop that delivers and ticks until the system
// builder is idle; and what every benchmark that plays the dispatch thread
// uses: the registry's tick and a delivery pump.
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

class cMixRackBenchHost : public cMixRackHost
{
public:
    cMixRackBenchHost() : mOldHome(qgetenv("HOME")), mOldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", mDir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (mDir.path() + "/share").toLocal8Bit());
    }
    ~cMixRackBenchHost() override
    {
        qputenv("HOME", mOldHome);
        if (mOldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", mOldData);
    }
    UWORD GetMIDIServerPort() const override { return 0; }

private:
    QTemporaryDir mDir;
    QByteArray mOldHome;
    QByteArray mOldData;
};

// Posts the registry's tick, as the dispatch thread's timer does.
inline void MixRackBenchSendTick()
{
    cQZNetMessage tick;
    tick.mConnectionId = LOCAL_CONNECTION;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
}

// One tick and everything it queues delivered.
inline void MixRackBenchTick()
{
    MixRackBenchSendTick();
    gRegistryRouter->SyscallPoll();
}

// Delivers in rounds of at most 100000 until nothing is queued; returns the
// messages delivered.
inline long MixRackBenchPump()
{
    long delivered = 0;
    for (long n = 1; n > 0;) {
        n = gRegistryRouter->SyscallPollSome(100000);
        delivered += n;
    }
    return delivered;
}

// Delivers and ticks until nothing is queued and the builder is idle, with
// Qt's events between deliveries when asked; returns the messages delivered,
// or -1 when the builder does not finish.
inline long MixRackBenchRunUntilIdle(bool withQtEvents = false)
{
    long delivered = 0;
    for (int tick = 0; tick < 5000; ++tick) {
        int n;
        while ((n = gRegistryRouter->SyscallPollSome(100000)) > 0) {
            delivered += n;
            if (withQtEvents)
                QCoreApplication::processEvents();
        }
        if (withQtEvents)
            QCoreApplication::processEvents();
        if (!gSystemBuilder->IsBusy())
            return delivered;
        MixRackBenchSendTick();
    }
    return -1;
}
