/*
 * Queues command and data pairs for the cores of one DSP device, a ring per core, and sends them
 * in frames that carry one pair per core. CheckDSPCommandBuffers copies the oldest pair of each
 * ring into a frame but leaves it queued; ExtractDSPCommandBuffer takes it off after the transfer
 * returns and keeps the value of a read. A full ring gives up its oldest pair rather than refuse a
 * new one. The rings and their flags are shared between callers, so the public methods work on
 * them under mLock.
 */
#include "KRX/StageBox/Core/USBDriverDSP.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"


#include <cerrno>
#include <cstring>

namespace {
// Writes the same byte order on any host: 0x12345678 is stored as 78 56 34 12.
void PutLittleEndian(UBYTE* at, ULONG value)
{
    at[0] = UBYTE(value);
    at[1] = UBYTE(value >> 8);
    at[2] = UBYTE(value >> 16);
    at[3] = UBYTE(value >> 24);
}

ULONG GetLittleEndian(const UBYTE* at)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would run
    // into the sign bit.
    return ULONG(at[0]) | ULONG(at[1]) << 8 | ULONG(at[2]) << 16 | ULONG(at[3]) << 24;
}

UWORD Next(UWORD index)
{
    return UWORD((index + 1) % cUSBDriverDSP::kRingEntries);
}
} // namespace

cUSBDriverDSP::cUSBDriverDSP(cUSBManager* manager, UBYTE device)
    : cUSBDriverBase(manager), mDeviceNumber(device), mReplyExpected(false)
{
    for (int core = 0; core < kCores; ++core) {
        mRing[core] = new sDSPCommand[kRingEntries]();
        mWriteIndex[core] = 0;
        mReadIndex[core] = 0;
        mInFlight[core] = false;
        mReadPending[core] = false;
        mHold[core] = false;
        mLastData[core] = 0;
        mDropped[core] = 0;
    }
    std::memset(mFrame, 0, sizeof(mFrame));
    std::memset(mReply, 0, sizeof(mReply));
    // Added last, when the rings and flags are ready for use; the destructor removes the driver
    // before it frees the rings.
    AddDriver(kDriverId, 0);
}

cUSBDriverDSP::~cUSBDriverDSP()
{
    RemoveDriver();
    for (sDSPCommand* ring : mRing)
        delete[] ring;
}

void cUSBDriverDSP::SetDSPCommand(ULONG command, ULONG data, UBYTE core)
{
    if (core >= kCores) {
        QZ_ERROR("DSP device %d - core %d out of range", mDeviceNumber, core);
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(mLock);
    QueueCommand(command, data, core, Recorder());
}

void cUSBDriverDSP::SetDSPCommands(const sDSPCommand* commands, int count, UBYTE core)
{
    if (core >= kCores) {
        QZ_ERROR("DSP device %d - core %d out of range", mDeviceNumber, core);
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(mLock);
    cUSBWriteRecorder* recorder = Recorder();
    // A recorder has to hear of each pair, so the block copy is used only without one.
    if (recorder) {
        for (int i = 0; i < count; ++i)
            QueueCommand(commands[i].mCommand, commands[i].mData, core, recorder);
        return;
    }
    // With nothing to tell pair by pair, the burst is copied in at most
    // ring-sized pieces: the ring ends exactly as if each pair had been queued
    // on its own, the oldest pairs given up as a full ring gives them up.
    while (count > 0) {
        const int piece = count < kRingEntries ? count : kRingEntries;
        QueueCommands(commands, piece, core);
        commands += piece;
        count -= piece;
    }
}

// The caller holds mLock and passes at most kRingEntries pairs, since a longer burst would run
// past the ring in the second copy. Were the ring 8 entries long, with write at 6, read at 3 and 5
// new pairs, 2 would go to the end and 3 to the start; 3 + 5 - 7 = 1 pair is dropped, read moves
// to 4 and write to 3.
void cUSBDriverDSP::QueueCommands(const sDSPCommand* commands, int count, UBYTE core)
{
    const int write = mWriteIndex[core];
    const int first = count < kRingEntries - write ? count : kRingEntries - write;
    std::memcpy(mRing[core] + write, commands, sizeof(sDSPCommand) * size_t(first));
    std::memcpy(mRing[core], commands + first, sizeof(sDSPCommand) * size_t(count - first));
    // Worked out before the write index moves, because afterwards an overrun could not be told
    // from a short queue.
    const int queued = (write + kRingEntries - mReadIndex[core]) % kRingEntries;
    mWriteIndex[core] = UWORD((write + count) % kRingEntries);
    // A ring holds one pair less than its entries; each pair beyond gives up the oldest.
    const int dropped = queued + count - (kRingEntries - 1);
    if (dropped > 0) {
        mReadIndex[core] = UWORD((mReadIndex[core] + dropped) % kRingEntries);
        // The dropped pair may be the one already sent. Without clearing these flags, its return
        // would take off the new oldest pair, which has not been sent yet.
        mInFlight[core] = false;
        mReadPending[core] = false;
        mDropped[core] += ULONG(dropped);
    }
}

void cUSBDriverDSP::QueueCommand(ULONG command, ULONG data, UBYTE core, cUSBWriteRecorder* recorder)
{
    if (recorder)
        recorder->DSPCommandQueued(mDeviceNumber, core, command, data);
    mRing[core][mWriteIndex[core]] = {command, data};
    mWriteIndex[core] = Next(mWriteIndex[core]);
    // Equal indices mean an empty ring, so one entry must stay free.
    if (mWriteIndex[core] == mReadIndex[core]) {
        // The ring would read as empty and lose every queued pair: give up the
        // oldest one instead. In the editor this is the normal state, so it is
        // counted rather than logged.
        mReadIndex[core] = Next(mReadIndex[core]);
        mInFlight[core] = false;
        mReadPending[core] = false;
        ++mDropped[core];
    }
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE core) const
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return core < kCores ? mLastData[core] : 0;
}

bool cUSBDriverDSP::USBSetup()
{
    return false;
}

void cUSBDriverDSP::USBReturn()
{
    ExtractDSPCommandBuffer();
}

// Only looks at the head of the ring; ExtractDSP moves the read index. Core 2 has its slot at byte
// 26, the command first and the data at byte 30. The caller holds mLock.
void cUSBDriverDSP::SetDSPCommand(UBYTE core, UBYTE* frame)
{
    UBYTE* slot = frame + 10 + 8 * core;
    if (mReadIndex[core] == mWriteIndex[core]) {
        mInFlight[core] = false;
        // The frame buffer is reused, so an idle core's slot is cleared or its previous pair would
        // go out again.
        std::memset(slot, 0, 8);
        return;
    }
    mInFlight[core] = true;
    const sDSPCommand& entry = mRing[core][mReadIndex[core]];
    PutLittleEndian(slot, entry.mCommand);
    PutLittleEndian(slot + 4, entry.mData);
    if (entry.mCommand & kReadBit)
        mReadPending[core] = true;
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    bool any = false;
    for (int core = 0; core < kCores; ++core)
        any = any || mReadIndex[core] != mWriteIndex[core];
    if (!any)
        return false;

    const UBYTE header[10] = {0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, kDriverId, mDeviceNumber, 0x40, 0x00};
    std::memcpy(mFrame, header, sizeof(header));
    mReplyExpected = false;
    for (UBYTE core = 0; core < kCores; ++core) {
        SetDSPCommand(core, mFrame);
        // One read on any core is enough to make the whole frame expect a reply.
        if (mInFlight[core] && mReadPending[core])
            mReplyExpected = true;
    }
    if (!mReplyExpected)
        mFrame[8] |= 0x01;
    // A failed write is only logged; true means that there was something to send.
    if (!WriteFrame(kDriverId, mFrame, kFrameLength))
        QZ_ERROR("Error Tx File - %s", strerror(errno));
    return true;
}

void cUSBDriverDSP::ExtractDSP(UBYTE core, const UBYTE* reply)
{
    if (!mInFlight[core] || mReadIndex[core] == mWriteIndex[core])
        return;
    // A read is finished by its reply whatever mHold says. A held write stays at the head and goes
    // out again with the next frame.
    if (mReadPending[core]) {
        mLastData[core] = GetLittleEndian(reply + 4 * core);
        mReadPending[core] = false;
        mReadIndex[core] = Next(mReadIndex[core]);
    } else if (!mHold[core]) {
        mReadIndex[core] = Next(mReadIndex[core]);
    }
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    // Goes by the frame that was sent, not by mReadPending: a read dropped from its ring meanwhile
    // still has its reply waiting in the file.
    if (mReplyExpected && mDeviceFile) {
        // A short reply is zeroed as a whole, so pending reads give 0 rather than a mix of new and
        // old bytes.
        if (fread(mReply, 1, kReplyLength, mDeviceFile) != size_t(kReplyLength))
            std::memset(mReply, 0, sizeof(mReply));
    }
    for (UBYTE core = 0; core < kCores; ++core)
        ExtractDSP(core, mReply);
}

// Takes the reply from the caller instead of the device file; when a read was sent it must hold
// kReplyLength bytes.
void cUSBDriverDSP::ExtractDSPCommandBuffer(const UBYTE* reply)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mReplyExpected)
        std::memcpy(mReply, reply, kReplyLength);
    for (UBYTE core = 0; core < kCores; ++core)
        ExtractDSP(core, mReply);
}

int cUSBDriverDSP::GetQueuedCount(UBYTE core) const
{
    if (core >= kCores)
        return 0;
    std::lock_guard<std::recursive_mutex> guard(mLock);
    // Adding the ring size keeps the difference positive once write has wrapped: with 8 entries,
    // write 1 and read 6 give 3.
    return (mWriteIndex[core] + kRingEntries - mReadIndex[core]) % kRingEntries;
}

std::vector<cUSBDriverDSP::sDSPCommand> cUSBDriverDSP::GetQueued(UBYTE core) const
{
    std::vector<sDSPCommand> out;
    if (core >= kCores)
        return out;
    std::lock_guard<std::recursive_mutex> guard(mLock);
    // Oldest first, including a pair that is in flight, since that leaves the ring only on its
    // return.
    for (UWORD i = mReadIndex[core]; i != mWriteIndex[core]; i = Next(i))
        out.push_back(mRing[core][i]);
    return out;
}

ULONG cUSBDriverDSP::GetDroppedCount(UBYTE core) const
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return core < kCores ? mDropped[core] : 0;
}
