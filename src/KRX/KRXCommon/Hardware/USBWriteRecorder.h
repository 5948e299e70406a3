#pragma once
// The seam through which the words meant for the unit's USB device can be read.
// In the editor no device is opened, so everything the drivers compute would
// otherwise vanish; a recorder installed on the USB manager sees every command
// as it is queued and every frame as it is built, whether or not a device is
// open. Drivers look the recorder up at each write, so an absent recorder costs
// one pointer test.
#include "Common/Qt/QZTypes.h"

#include <QMutex>

#include <deque>
#include <vector>

class cUSBWriteRecorder
{
public:
    virtual ~cUSBWriteRecorder() = default;

    // One (command, data) pair queued for a core of a DSP device.
    virtual void DSPCommandQueued(UBYTE device, UBYTE core, ULONG command, ULONG data) {}
    // One entry queued on an FPGA processor's command buffer.
    virtual void FDSPCommandQueued(UBYTE processor, UWORD address, const ULONG* data, UBYTE count) {}
    // A program walked into an FPGA processor in `transactions` transactions.
    virtual void FDSPProgramLoaded(UBYTE processor, const unsigned long long* program, UWORD words,
                                   UWORD transactions) {}
    // Entries taken from an FPGA processor's command buffer as one transaction.
    virtual void FDSPTransaction(UBYTE processor, UWORD entries, UWORD bytes) {}
    // A frame a driver built for the device (written only when a device is open).
    virtual void DeviceFrame(UBYTE driverId, const UBYTE* bytes, UWORD length) {}
    // Asked before a driver reads an answer of the device: a recorder that
    // stands in for the device fills exactly `length` bytes and answers true.
    virtual bool DeviceRead(UBYTE driverId, UBYTE* bytes, UWORD length) { return false; }
};

// A recorder that keeps everything it is told, for diagnostics and tests.
class cUSBRecordingSink : public cUSBWriteRecorder
{
public:
    struct sDSPWrite {
        UBYTE mDevice;
        UBYTE mCore;
        ULONG mCommand;
        ULONG mData;
        bool operator==(const sDSPWrite& o) const
        {
            return mDevice == o.mDevice && mCore == o.mCore && mCommand == o.mCommand && mData == o.mData;
        }
    };
    struct sFDSPWrite {
        UBYTE mProcessor;
        UWORD mAddress;
        std::vector<ULONG> mData;
        bool operator==(const sFDSPWrite& o) const
        {
            return mProcessor == o.mProcessor && mAddress == o.mAddress && mData == o.mData;
        }
    };
    struct sProgramLoad {
        UBYTE mProcessor;
        std::vector<unsigned long long> mWords;
        UWORD mTransactions;
    };
    struct sTransaction {
        UBYTE mProcessor;
        UWORD mEntries;
        UWORD mBytes;
    };
    struct sFrame {
        UBYTE mDriverId;
        std::vector<UBYTE> mBytes;
    };

    void DSPCommandQueued(UBYTE device, UBYTE core, ULONG command, ULONG data) override;
    void FDSPCommandQueued(UBYTE processor, UWORD address, const ULONG* data, UBYTE count) override;
    void FDSPProgramLoaded(UBYTE processor, const unsigned long long* program, UWORD words,
                           UWORD transactions) override;
    void FDSPTransaction(UBYTE processor, UWORD entries, UWORD bytes) override;
    void DeviceFrame(UBYTE driverId, const UBYTE* bytes, UWORD length) override;
    // Answers the next reads of a driver with the injected blocks, in order; a
    // read whose length differs from the next block takes it and fails.
    bool DeviceRead(UBYTE driverId, UBYTE* bytes, UWORD length) override;
    void InjectRead(UBYTE driverId, const std::vector<UBYTE>& bytes);
    // Injected blocks not read yet.
    int PendingReads() const;

    std::vector<sDSPWrite> DSPWrites() const;
    // The DSP pairs of one device and core, in queue order.
    std::vector<sDSPWrite> DSPWrites(UBYTE device, UBYTE core) const;
    std::vector<sFDSPWrite> FDSPWrites() const;
    // The FPGA entries of one processor, in queue order.
    std::vector<sFDSPWrite> FDSPWrites(UBYTE processor) const;
    std::vector<sProgramLoad> ProgramLoads() const;
    std::vector<sTransaction> Transactions() const;
    std::vector<sFrame> Frames() const;
    void Clear();

private:
    mutable QMutex mLock;
    std::vector<sDSPWrite> mDSPWrites;
    std::vector<sFDSPWrite> mFDSPWrites;
    std::vector<sProgramLoad> mProgramLoads;
    std::vector<sTransaction> mTransactions;
    std::vector<sFrame> mFrames;
    std::deque<sFrame> mReads;
};
