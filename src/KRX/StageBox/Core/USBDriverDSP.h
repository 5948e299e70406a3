#pragma once
// Command transport of one DSP device (two cores). Writes and reads of the
// cores' memories are queued as (command, data) pairs on a ring per core; a
// frame carries both cores' next pair to the device. In the editor the ring
// fills and is never drained.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/StageBox/Core/DSPCommandPair.h"

#include <mutex>

#include <vector>

class cUSBWriteRecorder;

class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 16;
    static constexpr int kRingEntries = 8192;
    static constexpr int kCores = 2;
    static constexpr int kFrameLength = 26;
    static constexpr int kReplyLength = 8;
    // Bit of a command word that asks for a data word back.
    static constexpr ULONG kReadBit = 0x200000;

    using sDSPCommand = sDSPCommandPair;

    cUSBDriverDSP(cUSBManager* manager, UBYTE device);
    ~cUSBDriverDSP() override;

    // Queues one pair for a core (0 or 1). A full ring gives up its oldest
    // pair so that the newest state is kept.
    void SetDSPCommand(ULONG command, ULONG data, UBYTE core);
    // Queues `count` pairs in order under one hold of the lock: a burst such
    // as a program image or a filter's coefficient set.
    void SetDSPCommands(const sDSPCommand* commands, int count, UBYTE core);
    // The last data word received for the core (0 for a core above 1).
    ULONG GetDSPData(UBYTE core) const;

    bool USBSetup() override;
    void USBReturn() override;

    // Builds and writes the next frame; false, and nothing built, when both rings are empty.
    bool CheckDSPCommandBuffers();
    // Finishes the frame: reads the device's reply when one is expected.
    void ExtractDSPCommandBuffer();
    // The same with the device's 8-byte reply given (core 0 then core 1 data, little-endian).
    void ExtractDSPCommandBuffer(const UBYTE* reply);

    // Per-core steps of the two operations above.
    void SetDSPCommand(UBYTE core, UBYTE* frame);
    void ExtractDSP(UBYTE core, const UBYTE* reply);

    UBYTE GetDeviceNumber() const { return mDeviceNumber; }
    // The frame built last by CheckDSPCommandBuffers.
    const UBYTE* GetLastFrame() const { return mFrame; }
    bool IsReplyExpected() const { return mReplyExpected; }

    // What the ring of a core still holds, oldest first.
    int GetQueuedCount(UBYTE core) const;
    std::vector<sDSPCommand> GetQueued(UBYTE core) const;
    // Pairs a full ring has given up since construction.
    ULONG GetDroppedCount(UBYTE core) const;

private:
    // The lock is held.
    void QueueCommand(ULONG command, ULONG data, UBYTE core, cUSBWriteRecorder* recorder);
    // `count` pairs (at most the ring's entries) queued as QueueCommand would
    // queue them one by one with no recorder.
    void QueueCommands(const sDSPCommand* commands, int count, UBYTE core);

    mutable std::recursive_mutex mLock;
    UBYTE mDeviceNumber;
    sDSPCommand* mRing[kCores];
    UWORD mWriteIndex[kCores];
    UWORD mReadIndex[kCores];
    bool mInFlight[kCores];
    bool mReadPending[kCores];
    bool mHold[kCores];
    bool mReplyExpected;
    ULONG mLastData[kCores];
    ULONG mDropped[kCores];
    UBYTE mFrame[kFrameLength];
    UBYTE mReply[kReplyLength];
};
