/*
 * Queues address and data entries for six FPGA processors, one ring buffer per processor, and
 * drains them in transactions of limited size. Entries arrive through SetDSPCommand, which queues
 * directly inside the thread's own batch and otherwise goes through SetDSPCommandLocking.
 * CheckDSPCommandBuffers hands non-empty buffers to SendAtomicTransaction, where sending amounts
 * to advancing the read index and telling the write recorder, if there is one. mLock guards the
 * buffers and the batch state; it has to be recursive because batches nest and the drain takes it
 * twice.
 */
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#if defined(__unix__)
#include <sys/mman.h>
#endif


namespace {
// Indexed by eFPGAProcessors. A ring keeps one slot free to tell full from empty, so 512 entries
// hold at most 511 queued ones.
const UWORD kBufferEntries[cUSBDriverFDSP::kProcessors] = {32768, 32768, 16384, 512, 512, 512};
const UWORD kProgramLengths[cUSBDriverFDSP::kProcessors] = {1024, 512, 512, 512, 1536, 64};

// The three large buffers (2.6 MB together) are mostly never written: the
// editor fills them only as far as its engine writes. Fresh zeroed pages from
// the system cost no resident memory until an entry lands on them, where
// zeroing the entries here, or a zeroed block the heap reuses, would bring
// every page in at start.
void* AllocateZeroedEntries(size_t bytes)
{
#if defined(__unix__)
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure as MAP_FAILED, not null; the conversion lets the constructor use one
    // null test on every platform.
    return block == MAP_FAILED ? nullptr : block;
#else
    return std::calloc(bytes, 1);
#endif
}

// munmap needs the size, so `bytes` must be the same product the block was allocated with.
void FreeZeroedEntries(void* block, size_t bytes)
{
#if defined(__unix__)
    munmap(block, bytes);
#else
    (void)bytes;
    std::free(block);
#endif
}
} // namespace

UWORD cUSBDriverFDSP::BufferEntries(eFPGAProcessors processor)
{
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both ends of the range.
    return unsigned(processor) < unsigned(kProcessors) ? kBufferEntries[processor] : 0;
}

UWORD cUSBDriverFDSP::ProgramLength(eFPGAProcessors processor)
{
    return unsigned(processor) < unsigned(kProcessors) ? kProgramLengths[processor] : 0;
}


// A size of 0 becomes 1, which keeps the index modulo and the allocation valid. mNumberOfEntries
// is declared before mEntries and so is already set when the allocation uses it.
cUSBDriverFDSP::cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD entries)
    : mProcessor(processor), mNumberOfEntries(entries ? entries : 1),
      mEntries(static_cast<sEntry*>(AllocateZeroedEntries(mNumberOfEntries * sizeof(sEntry)))), mWriteIndex(0),
      mReadIndex(0), mDropped(0)
{
    static_assert(std::is_trivial_v<sEntry>, "entries are made by zeroed allocation");
    if (!mEntries)
        throw std::bad_alloc();
}

cUSBDriverFDSP::cFDSPCommandBuffer::~cFDSPCommandBuffer()
{
    FreeZeroedEntries(mEntries, mNumberOfEntries * sizeof(sEntry));
}

// Runs when SetFDSPCommand's write index has just caught up with the read index; moving the read
// index on by one makes the ring read as full again.
void cUSBDriverFDSP::cFDSPCommandBuffer::GiveUpOldest()
{
    // A full buffer would read as empty and lose every entry: give up the
    // oldest instead. The editor never drains, so this is counted, not logged.
    if (++mReadIndex == mNumberOfEntries)
        mReadIndex = 0;
    ++mDropped;
}

void cUSBDriverFDSP::cFDSPCommandBuffer::OutFDSPCommandSent()
{
    // On an empty ring the read index must stay put: one step past the write index would make
    // stale slots look queued.
    if (BufferNotEmpty())
        mReadIndex = UWORD((mReadIndex + 1) % mNumberOfEntries);
}

UWORD cUSBDriverFDSP::cFDSPCommandBuffer::GetQueuedCount() const
{
    // The size is added first so that a wrapped write index gives no negative value: with 512
    // entries, write 3 and read 510, (3 + 512 - 510) % 512 = 5.
    return UWORD((mWriteIndex + mNumberOfEntries - mReadIndex) % mNumberOfEntries);
}

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager* manager) : cUSBDriverBase(manager)
{
    for (int p = 0; p < kProcessors; ++p)
        mBuffers[p] = new cFDSPCommandBuffer(eFPGAProcessors(p), kBufferEntries[p]);
    AddDriver(kDriverId, 0);
}

cUSBDriverFDSP::~cUSBDriverFDSP()
{
    // The driver is taken off before its buffers are deleted, the reverse of the constructor's
    // order.
    RemoveDriver();
    for (cFDSPCommandBuffer* buffer : mBuffers)
        delete buffer;
}

// The path for entries outside the thread's own batch. SetDSPCommand also sends bad arguments here
// from within a batch, so they are logged in one place and nothing is queued.
void cUSBDriverFDSP::SetDSPCommandLocking(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count)
{
    if (unsigned(processor) >= unsigned(kProcessors)) {
        QZ_ERROR("Unhandled FPGAProcessor = %d", int(processor));
        return;
    }
    if (count < 1 || count > kMaxSequentialWrites || !data) {
        QZ_ERROR("FPGAProcessor = %d, sequential write count %d out of range", int(processor), count);
        return;
    }
    std::lock_guard<cRecursiveLock> guard(mLock);
    if (cUSBWriteRecorder* recorder = Recorder())
        recorder->FDSPCommandQueued(UBYTE(processor), address, data, count);
    mBuffers[processor]->SetFDSPCommand(address, data, count);
}

void cUSBDriverFDSP::RecordQueued(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count)
{
    // SetDSPCommand has already checked that the recorder is not null.
    mBatchRecorder->FDSPCommandQueued(UBYTE(processor), address, data, count);
}

void cUSBDriverFDSP::BeginBatch()
{
    mLock.lock();
    // Only the outermost batch looks up the recorder and stores the owner, so a recorder changed
    // during a batch is not picked up until the next one.
    if (mBatchDepth++ == 0) {
        mBatchRecorder = Recorder();
        mBatchOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
}

void cUSBDriverFDSP::EndBatch()
{
    // The owner must be cleared while the lock is still held; otherwise this thread would later
    // pass InOwnBatch and queue without locking. An inner batch leaves it set and just gives back
    // its own hold.
    if (--mBatchDepth == 0)
        mBatchOwner.store(std::thread::id(), std::memory_order_relaxed);
    mLock.unlock();
}

cUSBDriverFDSP::cCommandBatch::cCommandBatch(cUSBDriverFDSP* transport) : mTransport(transport)
{
    if (mTransport)
        mTransport->BeginBatch();
}

cUSBDriverFDSP::cCommandBatch::~cCommandBatch()
{
    if (mTransport)
        mTransport->EndBatch();
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* program)
{
    if (!program) {
        QZ_ERROR("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return;
    }
    if (unsigned(processor) >= unsigned(kProcessors)) {
        QZ_ERROR("Unhandled FPGAProcessor = %d", int(processor));
        return;
    }
    QRecursiveMutex* lock = mUSBManager ? &mUSBManager->GetLock() : nullptr;
    if (lock)
        lock->lock();
    const UWORD length = kProgramLengths[processor];
    UWORD transactions = 0;
    // The last transaction takes the remainder: 1024 words make 12 transactions of 84 and one of
    // 16, so 13 are reported.
    for (UWORD done = 0; done < length;) {
        const UWORD words = UWORD(length - done < kProgramWordsPerTransaction ? length - done
                                                                              : kProgramWordsPerTransaction);
        // The words of a transaction would go out here; no device is open.
        done = UWORD(done + words);
        ++transactions;
    }
    if (cUSBWriteRecorder* recorder = Recorder())
        recorder->FDSPProgramLoaded(UBYTE(processor), program, length, transactions);
    if (lock)
        lock->unlock();
}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    if (processor < eFPGAInputProcessor || processor > eFPGADynamicsProcessor)
        QZ_ERROR("Unhandled Audio FPGAProcessor = %d", int(processor));
}

void cUSBDriverFDSP::WriteMixerMicroCode()
{
}

void cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    // Processor 5 has a buffer but is refused here, so its entries are not drained by this path.
    if (unsigned(processor) > unsigned(eFPGADelayUnit)) {
        QZ_ERROR("Unhandled command buffer, FPGAProcessor =  %d", int(processor));
        return;
    }
    std::lock_guard<cRecursiveLock> guard(mLock);
    cFDSPCommandBuffer* buffer = mBuffers[processor];
    int bytes = 0;
    UWORD entries = 0;
    // The size is tested before an entry is added, so the last one may pass the limit. With
    // six-word entries of 36 bytes, 13 make 468 and a 14th is still taken, ending at 504.
    while (buffer->BufferNotEmpty() && bytes <= kTransactionFill) {
        bytes += kBytesPerWord * buffer->GetOutFDSPCommandNumSequentialDataWrites();
        // The entry's address and words would be packed into the transaction here.
        buffer->OutFDSPCommandSent();
        ++entries;
    }
    if (entries)
        if (cUSBWriteRecorder* recorder = Recorder())
            recorder->FDSPTransaction(UBYTE(processor), entries, UWORD(bytes));
}

// A long queue needs repeated calls, since each buffer gives up one transaction per call. True
// means something was waiting at the start, not that entries remain.
bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    std::lock_guard<cRecursiveLock> guard(mLock);
    bool any = false;
    for (int p = eFPGAMixer; p <= eFPGADelayUnit; ++p) {
        if (mBuffers[p]->BufferNotEmpty()) {
            any = true;
            SendAtomicTransaction(eFPGAProcessors(p));
        }
    }
    return any;
}

bool cUSBDriverFDSP::USBSetup()
{
    return false;
}

void cUSBDriverFDSP::USBReturn()
{
}

cUSBDriverFDSP::cFDSPCommandBuffer* cUSBDriverFDSP::GetCommandBuffer(eFPGAProcessors processor) const
{
    return unsigned(processor) < unsigned(kProcessors) ? mBuffers[processor] : nullptr;
}
