#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"


namespace {
const UWORD kBufferEntries[cUSBDriverFDSP::kProcessors] = {32768, 32768, 16384, 512, 512, 512};
const UWORD kProgramLengths[cUSBDriverFDSP::kProcessors] = {1024, 512, 512, 512, 1536, 64};
} // namespace

UWORD cUSBDriverFDSP::BufferEntries(eFPGAProcessors processor)
{
    return unsigned(processor) < unsigned(kProcessors) ? kBufferEntries[processor] : 0;
}

UWORD cUSBDriverFDSP::ProgramLength(eFPGAProcessors processor)
{
    return unsigned(processor) < unsigned(kProcessors) ? kProgramLengths[processor] : 0;
}

cUSBDriverFDSP::cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD entries)
    : mProcessor(processor), mNumberOfEntries(entries ? entries : 1), mEntries(new sEntry[mNumberOfEntries]()),
      mWriteIndex(0), mReadIndex(0), mDropped(0)
{
}

cUSBDriverFDSP::cFDSPCommandBuffer::~cFDSPCommandBuffer()
{
    delete[] mEntries;
}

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
    if (BufferNotEmpty())
        mReadIndex = UWORD((mReadIndex + 1) % mNumberOfEntries);
}

UWORD cUSBDriverFDSP::cFDSPCommandBuffer::GetQueuedCount() const
{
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
    RemoveDriver();
    for (cFDSPCommandBuffer* buffer : mBuffers)
        delete buffer;
}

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
    const sGuard guard(*this);
    QueueHeld(processor, address, data, count);
}

void cUSBDriverFDSP::RecordQueued(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count)
{
    mHeldRecorder->FDSPCommandQueued(UBYTE(processor), address, data, count);
}

void cUSBDriverFDSP::Lock()
{
    const std::thread::id me = std::this_thread::get_id();
    if (mOwner.load(std::memory_order_relaxed) == me) {
        ++mDepth;
        return;
    }
    mLock.lock();
    mOwner.store(me, std::memory_order_relaxed);
    mDepth = 1;
    mHeldRecorder = Recorder();
}

void cUSBDriverFDSP::Unlock()
{
    if (--mDepth > 0)
        return;
    mOwner.store(std::thread::id(), std::memory_order_relaxed);
    mLock.unlock();
}

cUSBDriverFDSP::cCommandBatch::cCommandBatch(cUSBDriverFDSP* transport) : mTransport(transport)
{
    if (mTransport)
        mTransport->Lock();
}

cUSBDriverFDSP::cCommandBatch::~cCommandBatch()
{
    if (mTransport)
        mTransport->Unlock();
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
    if (unsigned(processor) > unsigned(eFPGADelayUnit)) {
        QZ_ERROR("Unhandled command buffer, FPGAProcessor =  %d", int(processor));
        return;
    }
    const sGuard guard(*this);
    cFDSPCommandBuffer* buffer = mBuffers[processor];
    int bytes = 0;
    UWORD entries = 0;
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

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    const sGuard guard(*this);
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
