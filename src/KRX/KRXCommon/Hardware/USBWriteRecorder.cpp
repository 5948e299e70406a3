#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

#include <QMutexLocker>

#include <algorithm>

void cUSBRecordingSink::DSPCommandQueued(UBYTE device, UBYTE core, ULONG command, ULONG data)
{
    QMutexLocker guard(&mLock);
    mDSPWrites.push_back({device, core, command, data});
}

void cUSBRecordingSink::FDSPCommandQueued(UBYTE processor, UWORD address, const ULONG* data, UBYTE count)
{
    QMutexLocker guard(&mLock);
    mFDSPWrites.push_back({processor, address, std::vector<ULONG>(data, data + count)});
}

void cUSBRecordingSink::FDSPProgramLoaded(UBYTE processor, const unsigned long long* program, UWORD words,
                                          UWORD transactions)
{
    QMutexLocker guard(&mLock);
    mProgramLoads.push_back({processor, std::vector<unsigned long long>(program, program + words), transactions});
}

void cUSBRecordingSink::FDSPTransaction(UBYTE processor, UWORD entries, UWORD bytes)
{
    QMutexLocker guard(&mLock);
    mTransactions.push_back({processor, entries, bytes});
}

void cUSBRecordingSink::DeviceFrame(UBYTE driverId, const UBYTE* bytes, UWORD length)
{
    QMutexLocker guard(&mLock);
    mFrames.push_back({driverId, std::vector<UBYTE>(bytes, bytes + length)});
}

bool cUSBRecordingSink::DeviceRead(UBYTE driverId, UBYTE* bytes, UWORD length)
{
    QMutexLocker guard(&mLock);
    for (auto it = mReads.begin(); it != mReads.end(); ++it) {
        if (it->mDriverId != driverId)
            continue;
        const bool fits = it->mBytes.size() == length;
        if (fits)
            std::copy(it->mBytes.begin(), it->mBytes.end(), bytes);
        mReads.erase(it);
        return fits;
    }
    return false;
}

void cUSBRecordingSink::InjectRead(UBYTE driverId, const std::vector<UBYTE>& bytes)
{
    QMutexLocker guard(&mLock);
    mReads.push_back({driverId, bytes});
}

int cUSBRecordingSink::PendingReads() const
{
    QMutexLocker guard(&mLock);
    return int(mReads.size());
}

std::vector<cUSBRecordingSink::sDSPWrite> cUSBRecordingSink::DSPWrites() const
{
    QMutexLocker guard(&mLock);
    return mDSPWrites;
}

std::vector<cUSBRecordingSink::sDSPWrite> cUSBRecordingSink::DSPWrites(UBYTE device, UBYTE core) const
{
    QMutexLocker guard(&mLock);
    std::vector<sDSPWrite> out;
    for (const sDSPWrite& w : mDSPWrites)
        if (w.mDevice == device && w.mCore == core)
            out.push_back(w);
    return out;
}

std::vector<cUSBRecordingSink::sFDSPWrite> cUSBRecordingSink::FDSPWrites() const
{
    QMutexLocker guard(&mLock);
    return mFDSPWrites;
}

std::vector<cUSBRecordingSink::sFDSPWrite> cUSBRecordingSink::FDSPWrites(UBYTE processor) const
{
    QMutexLocker guard(&mLock);
    std::vector<sFDSPWrite> out;
    for (const sFDSPWrite& w : mFDSPWrites)
        if (w.mProcessor == processor)
            out.push_back(w);
    return out;
}

std::vector<cUSBRecordingSink::sProgramLoad> cUSBRecordingSink::ProgramLoads() const
{
    QMutexLocker guard(&mLock);
    return mProgramLoads;
}

std::vector<cUSBRecordingSink::sTransaction> cUSBRecordingSink::Transactions() const
{
    QMutexLocker guard(&mLock);
    return mTransactions;
}

std::vector<cUSBRecordingSink::sFrame> cUSBRecordingSink::Frames() const
{
    QMutexLocker guard(&mLock);
    return mFrames;
}

void cUSBRecordingSink::Clear()
{
    QMutexLocker guard(&mLock);
    mDSPWrites.clear();
    mFDSPWrites.clear();
    mProgramLoads.clear();
    mTransactions.clear();
    mFrames.clear();
    mReads.clear();
}
