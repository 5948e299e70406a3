#pragma once
// One embedded recall on its way: finds the target unit's scene or patch
// manager by name, waits out the record's delay and sends it one recall
// message. The seek and the delay run together; a seek that never answers is
// given up after kSeekTimeoutTicks so the worker is freed.
#include "QZNet/Core/SeekObject.h"

#include <QHostAddress>

enum eBoxType {
    eBoxLocalUnit = 0,
    eBoxZembla = 1,
    eBoxUlvaneStagebox = 2,
    eBoxWexo = 3,
    eBoxKRX = 4,
    eBoxNotFound = 5,
};

class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    // 30 s of ticks: far beyond any answer on a working network.
    static constexpr int kSeekTimeoutTicks = 1500;

    cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType type, UWORD number,
                               UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    void ActionTick() override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    bool IsFinished() const { return mFinished; }
    UWORD GetDelayTicks() const { return mDelayTicks; }

private:
    void FindPatchManager();
    void SendRecall();

    QHostAddress mAddress;
    eBoxType mBoxType;
    UWORD mNumber;
    UWORD mDelayTicks;
    bool mFinished = false;
    UWORD mFoundConnection = 0xFFFF;
    UWORD mFoundHandle = 0xFFFF;
    int mSeekTicks = 0;
};
