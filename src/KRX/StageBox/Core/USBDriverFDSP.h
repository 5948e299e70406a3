#pragma once
// Command transport of the six FPGA audio processors: one command buffer per
// processor, drained in size-limited transactions. In the editor the buffers
// fill and are never drained, and no program or microcode is loaded.
#include "Common/Qt/RecursiveLock.h"
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <atomic>
#include <cstring>
#include <thread>

enum eFPGAProcessors {
    eFPGAMixer = 0,
    eFPGAInputProcessor = 1,
    eFPGAMixProcessor = 2,
    eFPGADynamicsProcessor = 3,
    eFPGADelayUnit = 4,
    eFPGADelayUnitInit = 5,
};

class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 16;
    static constexpr int kProcessors = 6;
    static constexpr int kMaxSequentialWrites = 6;
    static constexpr UWORD kConstantsBase = 0xE000;
    // A transaction takes entries while its size has not passed this.
    static constexpr int kTransactionFill = 482;
    static constexpr int kBytesPerWord = 6;
    static constexpr int kProgramWordsPerTransaction = 84;

    // Entries of each processor's buffer and its program length in 64-bit words.
    static UWORD BufferEntries(eFPGAProcessors processor);
    static UWORD ProgramLength(eFPGAProcessors processor);

    class cFDSPCommandBuffer
    {
    public:
        struct sEntry {
            UWORD mAddress;
            ULONG mData[kMaxSequentialWrites];
            UBYTE mCount;
        };

        cFDSPCommandBuffer(eFPGAProcessors processor, UWORD entries);
        ~cFDSPCommandBuffer();

        // Appends one entry (count 1 to 6); a full buffer gives up its oldest entry.
        void SetFDSPCommand(UWORD address, const ULONG* data, UBYTE count)
        {
            sEntry& entry = mEntries[mWriteIndex];
            entry.mAddress = address;
            entry.mCount = count;
            // The unused words are zero: all six are cleared at once and the used
            // ones written over them, where two loops of a variable count cost
            // more than the entry's own words.
            static_assert(kMaxSequentialWrites == 6, "the copy below writes at most six words");
            ULONG* words = entry.mData;
            std::memset(words, 0, sizeof entry.mData);
            switch (count) {
            case 6: words[5] = data[5]; [[fallthrough]];
            case 5: words[4] = data[4]; [[fallthrough]];
            case 4: words[3] = data[3]; [[fallthrough]];
            case 3: words[2] = data[2]; [[fallthrough]];
            case 2: words[1] = data[1]; [[fallthrough]];
            case 1: words[0] = data[0]; break;
            default: break;
            }
            // Indices wrap by comparison: this runs for every word an engine object writes.
            if (++mWriteIndex == mNumberOfEntries)
                mWriteIndex = 0;
            if (mWriteIndex == mReadIndex)
                GiveUpOldest();
        }

        bool BufferNotEmpty() const { return mReadIndex != mWriteIndex; }
        UWORD GetOutFDSPCommandAddress() const { return mEntries[mReadIndex].mAddress; }
        ULONG GetOutFDSPCommandData(UBYTE i) const
        {
            return i < kMaxSequentialWrites ? mEntries[mReadIndex].mData[i] : 0;
        }
        UBYTE GetOutFDSPCommandNumSequentialDataWrites() const { return mEntries[mReadIndex].mCount; }
        void OutFDSPCommandSent();

        eFPGAProcessors GetProcessor() const { return mProcessor; }
        UWORD GetNumberOfEntries() const { return mNumberOfEntries; }
        // Entries queued and not yet sent.
        UWORD GetQueuedCount() const;
        // The queued entry `i` places after the read index.
        const sEntry& GetQueued(UWORD i) const { return mEntries[(mReadIndex + i) % mNumberOfEntries]; }
        ULONG GetDroppedCount() const { return mDropped; }

    private:
        void GiveUpOldest();

        eFPGAProcessors mProcessor;
        UWORD mNumberOfEntries;
        sEntry* mEntries;
        UWORD mWriteIndex;
        UWORD mReadIndex;
        ULONG mDropped;

        cFDSPCommandBuffer(const cFDSPCommandBuffer&) = delete;
        cFDSPCommandBuffer& operator=(const cFDSPCommandBuffer&) = delete;
    };

    explicit cUSBDriverFDSP(cUSBManager* manager);
    ~cUSBDriverFDSP() override;

    // Appends one entry (count 1 to 6) to the processor's buffer.
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count)
    {
        // Inside this thread's own batch the lock is held already: queued straight away.
        if (InOwnBatch() && unsigned(processor) < unsigned(kProcessors) && data && count >= 1 &&
            count <= kMaxSequentialWrites) {
            if (mBatchRecorder)
                RecordQueued(processor, address, data, count);
            mBuffers[processor]->SetFDSPCommand(address, data, count);
            return;
        }
        SetDSPCommandLocking(processor, address, data, count);
    }

    // Holds the command buffers' lock from construction to destruction, so that
    // the entries one change queues (a DCA move writes thousands) pay for the
    // lock once instead of once each. Batches nest; the thread that opened one
    // queues without locking again, any other thread waits for the batch to end.
    class cCommandBatch
    {
    public:
        explicit cCommandBatch(cUSBDriverFDSP* transport);
        ~cCommandBatch();

    private:
        cUSBDriverFDSP* mTransport;

        cCommandBatch(const cCommandBatch&) = delete;
        cCommandBatch& operator=(const cCommandBatch&) = delete;
    };

    // Walks a program into a processor in transactions of at most 84 words.
    // Nothing is sent; the walk is reported to the recorder.
    void LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* program);
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    void WriteMixerMicroCode();

    // Drains processors 0 to 4 one transaction each; true when any buffer was not empty.
    bool CheckDSPCommandBuffers();
    void SendAtomicTransaction(eFPGAProcessors processor);

    bool USBSetup() override;
    void USBReturn() override;

    // The command buffer of a processor (null above 5).
    cFDSPCommandBuffer* GetCommandBuffer(eFPGAProcessors processor) const;

private:
    void BeginBatch();
    void EndBatch();
    // True on the thread that holds an open batch (and so the lock).
    bool InOwnBatch() const
    {
        return mBatchOwner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }
    void SetDSPCommandLocking(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count);
    void RecordQueued(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count);

    // Taken for every queued entry outside a batch, by the dispatch thread one
    // hold after another: inline, where a standard recursive mutex costs two
    // calls a hold (it costs about half of Qt's).
    mutable cRecursiveLock mLock;
    // The thread holding an open batch: only that thread ever finds its own id
    // here, since it is stored after the lock is taken and cleared before release.
    std::atomic<std::thread::id> mBatchOwner{};
    int mBatchDepth = 0; // under mLock
    // The write recorder as the outermost batch began: looked up once per batch.
    cUSBWriteRecorder* mBatchRecorder = nullptr;
    cFDSPCommandBuffer* mBuffers[kProcessors];
};
