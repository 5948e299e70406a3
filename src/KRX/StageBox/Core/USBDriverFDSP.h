#pragma once
// Command transport of the six FPGA audio processors: one command buffer per
// processor, drained in size-limited transactions. In the editor the buffers
// fill and are never drained, and no program or microcode is loaded.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <mutex>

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
        void SetFDSPCommand(UWORD address, const ULONG* data, UBYTE count);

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
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count);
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
    // Taken for every queued entry: a standard recursive mutex costs about half
    // of Qt's on that path.
    mutable std::recursive_mutex mLock;
    cFDSPCommandBuffer* mBuffers[kProcessors];
};
