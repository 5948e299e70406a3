#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace FXManagerDriverMap {

struct sParityMap {
    ULONG mTimeBase;
    ULONG mRampBase;
    ULONG mLayoutBase;
    ULONG mCoeffBase;
    ULONG mReturnMute;
    ULONG mDryGain;
    ULONG mWetGain;
    ULONG mReady;
    ULONG mBandBase;
    ULONG mSDRAMStartAddress;
    ULONG mProgramAddress;
    ULONG mLayoutValues[cFXManagerDriver::kLayoutValues];
};

const sParityMap kMaps[2] = {
    {512, 2048, 576, 2336, 1540, 1550, 1551, 2, 1280, 87, cFXManagerDriver::kEvenProgramAddress,
     {0x2000, 0x4000, 0x4000, 3200, 3456, 4096, 4096}},
    {656, 2192, 624, 2480, 1541, 1552, 1553, 3, 1408, 88, cFXManagerDriver::kOddProgramAddress,
     {0x2000, 0x6000, 0x8000, 3328, 3520, 6144, 0x8000}},
};

constexpr ULONG kCodeUpdateStatusAddress = 512;
constexpr ULONG kRampedLength = 144;
constexpr ULONG kRegionStarts[4] = {0x40000, 0x80000, 0xC0000, 0x100000};
constexpr ULONG kRegionLength = 0x20000;

} // namespace FXManagerDriverMap

ULONG ConvertTimeToExpCoeff(UWORD time)
{
    const double t = UWORDToTime(time);
    const double x = t > 0.0 ? 1.0 - std::exp(-8.333333333333333e-05 / t) : 1.0;
    if (x >= 1.0)
        return cFXManagerDriver::kUnity;
    return ULONG(x * 8388608.0);
}

ULONG ConvertTimeToLinReleaseCoeff(UWORD time)
{
    const double t = UWORDToTime(time);
    const double x = t > 0.0 ? 5.996315346338659e-06 / t : 1.0;
    if (x >= 1.0)
        return cFXManagerDriver::kUnity;
    return ULONG(x * 8388608.0);
}

cFXManagerDriver::cFXManagerDriver(cDSPM5637x* core, UBYTE fxNum, cFXGlobalTapTempo* tapTempo,
                                   cNonVolatileStorageManager& storage, cFXMonitorListenControl* monitor,
                                   const cFXClock* clock)
    : mCore(core), mFXNum(fxNum), mClock(clock ? clock : &cFXClock::Steady()), mNetObject(nullptr),
      mWetDryBypassed(true), mRampState(0), mWaitStart(0), mSubTsSwitching(false), mSubTsDecimation(255),
      mBatchDepth(0), mBatchCount(0), mGroupStart(0), mBatchLimit(core ? kBatchWords : 0)
{
    const FXManagerDriverMap::sParityMap& map = FXManagerDriverMap::kMaps[fxNum & 1];
    mTimeBase = map.mTimeBase;
    mRampBase = map.mRampBase;
    mLayoutBase = map.mLayoutBase;
    mCoeffBase = map.mCoeffBase;
    mReturnMuteAddress = map.mReturnMute;
    mDryGainAddress = map.mDryGain;
    mWetGainAddress = map.mWetGain;
    mCodeUpdateStatusAddress = FXManagerDriverMap::kCodeUpdateStatusAddress;
    mReadyAddress = map.mReady;
    mBandBase = map.mBandBase;
    for (int i = 0; i < kLayoutValues; ++i)
        mLayoutValues[i] = map.mLayoutValues[i];
    mSDRAMStart = FXManagerDriverMap::kRegionStarts[fxNum % 4];
    mSDRAMEnd = mSDRAMStart + FXManagerDriverMap::kRegionLength;
    mSDRAMStartAddress = map.mSDRAMStartAddress;
    mRampedLength = FXManagerDriverMap::kRampedLength;
    mProgramAddress = map.mProgramAddress;

    static_assert(kBatchWriteX == cDSPM5637x::kWriteX && kBatchWriteY == cDSPM5637x::kWriteY &&
                      kBatchAddressLimit == cDSPM5637x::kAddressLimit,
                  "the batch gathers the core's own commands");
    BypassWetDry(true);

    char name[32];
    std::snprintf(name, sizeof(name), "FX Manager %02d", fxNum + 1);
    mNetObject = new cFXManagerNetObject(name, this, core, fxNum, tapTempo, storage, monitor);
    mAudioObject = mNetObject;
}

cFXManagerDriver::~cFXManagerDriver()
{
    DestroyAudioObject();
    mNetObject = nullptr;
}

void cFXManagerDriver::WriteXNow(ULONG address, ULONG word)
{
    if (mCore)
        mCore->WriteULONGXMem(address, word);
}

void cFXManagerDriver::WriteYNow(ULONG address, ULONG word)
{
    if (mCore)
        mCore->WriteULONGYMem(address, word);
}

void cFXManagerDriver::WriteXWords(const ULONG* addresses, const ULONG* words, UWORD count)
{
    if (mBatchDepth) {
        // A burst of its own outside a batch, so a group within one.
        mGroupStart = mBatchCount;
        bool fits = count <= mBatchLimit - mBatchCount;
        for (UWORD i = 0; fits && i < count; ++i)
            fits = addresses[i] < kBatchAddressLimit;
        if (!fits) {
            for (UWORD i = 0; i < count; ++i)
                Batch(addresses[i], kBatchWriteX, words[i]);
            return;
        }
        sDSPCommandPair* pairs = mBatch + mBatchCount;
        for (UWORD i = 0; i < count; ++i)
            pairs[i] = {addresses[i] | kBatchWriteX, words[i]};
        mBatchCount = UWORD(mBatchCount + count);
    } else if (mCore) {
        mCore->WriteXMemWords(addresses, words, count);
    }
}

void cFXManagerDriver::WriteRun(const sWordRun& run)
{
    const int count = run.mCount;
    // An address at or beyond the limit has a bit at or above the limit's.
    if (mBatchDepth && count <= mBatchLimit - mBatchCount && run.mAddressBits < kBatchAddressLimit) {
        std::memcpy(mBatch + mBatchCount, run.mPair, sizeof(sDSPCommandPair) * size_t(count));
        mBatchCount = UWORD(mBatchCount + count);
        return;
    }
    // No batch, no room or a refused address: word by word, as written.
    for (int i = 0; i < count; ++i) {
        if (run.mY[i])
            WriteY(run.mAddress[i], run.mPair[i].mData);
        else
            WriteX(run.mAddress[i], run.mPair[i].mData);
    }
}

void cFXManagerDriver::WriteXPairs(const sDSPCommandPair* pairs, UWORD count)
{
    if (!mBatchDepth) {
        if (mCore)
            mCore->WriteCommands(pairs, count);
        return;
    }
    // A group of its own, as WriteXWords makes it.
    mGroupStart = mBatchCount;
    if (count <= mBatchLimit - mBatchCount) {
        std::memcpy(mBatch + mBatchCount, pairs, sizeof(sDSPCommandPair) * count);
        mBatchCount = UWORD(mBatchCount + count);
        return;
    }
    for (UWORD i = 0; i < count; ++i)
        Batch(pairs[i].mCommand & ~kBatchWriteX, kBatchWriteX, pairs[i].mData);
}

ULONG cFXManagerDriver::ReadX(ULONG address)
{
    // A read must see every write queued before it.
    FlushBatch();
    return mCore ? mCore->ReadULONGXMem(address) : 0;
}

void cFXManagerDriver::BatchFullOrRefused(ULONG address, ULONG memory, ULONG word)
{
    if (!mCore)
        return;
    if (address >= cDSPM5637x::kAddressLimit) {
        // The core logs and skips it, after what was gathered before it.
        FlushBatch();
        if (memory == cDSPM5637x::kWriteX)
            mCore->WriteULONGXMem(address, word);
        else
            mCore->WriteULONGYMem(address, word);
        return;
    }
    if (mBatchCount == kBatchWords) {
        if (mGroupStart > 0 && mGroupStart < mBatchCount) {
            // The open group moves to the front of the next burst.
            mCore->WriteCommands(mBatch, mGroupStart);
            const UWORD kept = UWORD(mBatchCount - mGroupStart);
            std::memmove(mBatch, mBatch + mGroupStart, sizeof(sDSPCommandPair) * kept);
            mBatchCount = kept;
            mGroupStart = 0;
        } else {
            FlushBatch();
        }
    }
    mBatch[mBatchCount] = {address | memory, word};
    ++mBatchCount;
}

void cFXManagerDriver::FlushBatch()
{
    if (mBatchCount && mCore)
        mCore->WriteCommands(mBatch, mBatchCount);
    mBatchCount = 0;
    mGroupStart = 0;
}

ULONG cFXManagerDriver::GainWord(GAIN gain)
{
    return ULONG(gCoeffLookup.GetCoeffSd23(gain, 0, 0));
}

void cFXManagerDriver::LoadDSPCode(const ULONG* image, ULONG address, ULONG count)
{
    // The image goes straight to the core: what was gathered goes first.
    FlushBatch();
    if (mCore && image)
        mCore->LoadPMemConst(image, address, UWORD(count));
}

ULONG cFXManagerDriver::GetDSPFXCodeUpdateStatus()
{
    return ReadX(mCodeUpdateStatusAddress);
}

void cFXManagerDriver::SetDSPFXCodeUpdateStatus(ULONG status)
{
    WriteX(mCodeUpdateStatusAddress, status);
}

void cFXManagerDriver::BeginDSPFXCodeUpdate(UBYTE fxNum)
{
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(ULONG(1) << (fxNum & 1)));
    WriteX(mSDRAMStartAddress, mSDRAMStart);
}

void cFXManagerDriver::EndDSPFXCodeUpdate(UBYTE fxNum)
{
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | (ULONG(1) << (fxNum & 1)));
}

void cFXManagerDriver::MuteDSPFXReturn()
{
    WriteY(mReturnMuteAddress, 0);
}

void cFXManagerDriver::UnMuteDSPFXReturn()
{
    WriteY(mReturnMuteAddress, kUnity);
}

void cFXManagerDriver::WetDry(GAIN dry, GAIN wet)
{
    if (mWetDryBypassed)
        return;
    WriteY(mDryGainAddress, GainWord(dry));
    WriteY(mWetGainAddress, GainWord(wet));
}

void cFXManagerDriver::BypassWetDry(bool bypass)
{
    mWetDryBypassed = bypass;
    if (bypass) {
        // A send-and-return unit outputs only its effect.
        WriteY(mDryGainAddress, 0);
        WriteY(mWetGainAddress, kUnity);
    } else if (mNetObject) {
        mNetObject->RestoreWetDry();
    }
}

void cFXManagerDriver::CleanRampedMemory()
{
    for (ULONG i = 0; i < mRampedLength; ++i) {
        WriteY(mRampBase + i, 0);
        WriteX(mRampBase + i, 0);
        WriteY(mCoeffBase + i, 0);
        WriteX(mCoeffBase + i, 0);
    }
}

void cFXManagerDriver::SetRecallFilter(bool filter)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filter);
}

cFXManagerDriver::eRampState cFXManagerDriver::NewOffsetRampState()
{
    switch (mNetObject->GetIFXProgramState()) {
    case cFXManagerNetObject::PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        mRampState = eRampStart;
        return eRampStart;
    case cFXManagerNetObject::PARAMETER_LOADING:
        switch (mRampState) {
        case eRampStart:
        case eRampWait1:
        case eRampSecondHalf:
            ++mRampState;
            return eRampState(mRampState);
        case eRampWait2:
            return eRampDone;
        default:
            QZ_ERROR("Invalid RampState %d", mRampState);
            return eRampImmediate;
        }
    case cFXManagerNetObject::PROGRAM_LOADING:
        return eRampImmediate;
    default:
        QZ_ERROR("Unknown State");
        return eRampImmediate;
    }
}

void cFXManagerDriver::InvalidateSubTsMode()
{
    mSubTsSwitching = false;
    mSubTsDecimation = 255;
}

void cFXManagerDriver::SizeLimitedLoad(ULONG addressA, ULONG addressB, ULONG a, ULONG b)
{
    if (a < 8190) {
        WriteY(addressA, a);
        WriteY(addressB, b);
    } else {
        WriteY(addressA, 0);
        WriteY(addressB, 0);
    }
}

void cFXManagerDriver::SetSendUnassigned()
{
    WriteX(513 + 2 * ULONG(mFXNum), 26);
    WriteX(514 + 2 * ULONG(mFXNum), 26);
}

void cFXManagerDriver::SetSendAssignment(UBYTE left, UBYTE right)
{
    WriteX(513 + 2 * ULONG(mFXNum), 352 + ULONG(left));
    WriteX(514 + 2 * ULONG(mFXNum), 352 + ULONG(right));
}

bool cFXManagerDriver::ParameterStateMachineIsWaiting()
{
    switch (mNetObject->GetIFXProgramState()) {
    case cFXManagerNetObject::PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        mWaitStart = mClock->NowMs();
        MuteDSPFXReturn();
        return true;
    case cFXManagerNetObject::PARAMETER_LOADING:
        return mClock->NowMs() - mWaitStart < kParameterWaitMs;
    case cFXManagerNetObject::PROGRAM_LOADING:
        return false;
    default:
        QZ_ERROR("Unknown State");
        return false;
    }
}

void cFXManagerDriver::WriteLayoutHead(ULONG second)
{
    WriteX(mReadyAddress, 0);
    WriteX(mLayoutBase + 0, GetParity());
    WriteX(mLayoutBase + 1, second);
}

void cFXManagerDriver::WriteDefaultLayout()
{
    for (int i = 0; i < kLayoutValues; ++i)
        WriteX(mLayoutBase + 2 + i, mLayoutValues[i]);
    for (ULONG i = 9; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
}

void cFXManagerDriver::NullConstIni()
{
    WriteX(mReadyAddress, 0);
}

void cFXManagerDriver::BypassConstIni()
{
    WriteX(mReadyAddress, 0);
}

void cFXManagerDriver::SDRAMTestWords(ULONG lastZeroLayout, ULONG lastTime)
{
    WriteLayoutHead(0);
    WriteX(mLayoutBase + 2, 0x40000);
    WriteX(mLayoutBase + 3, kUnity);
    for (ULONG i = 4; i <= lastZeroLayout; ++i)
        WriteX(mLayoutBase + i, 0);
    WriteY(mTimeBase + 0, 1);
    for (ULONG i = 1; i <= lastTime; ++i)
        WriteY(mTimeBase + i, 0);
}

void cFXManagerDriver::SDRAMTestConstIni()
{
    SDRAMTestWords(8, 1);
}

void cFXManagerDriver::SDRAMTestV2ConstIni()
{
    SDRAMTestWords(7, 1);
}

void cFXManagerDriver::SDRAMTestV3ConstIni()
{
    SDRAMTestWords(13, 2);
}

void cFXManagerDriver::SDRAMTestV4ConstIni()
{
    WriteLayoutHead(0);
    ULONG start = mSDRAMStart;
    ULONG end = start + 0x3FFFF;
    if (mFXNum >= 8) {
        QZ_ERROR("invalid fx num, %d", mFXNum);
        start = 0x40000;
        end = 0x7FFFF;
    }
    WriteX(mLayoutBase + 2, start);
    WriteX(mLayoutBase + 3, kUnity);
    for (ULONG i = 4; i <= 11; ++i)
        WriteX(mLayoutBase + i, 0);
    WriteX(mLayoutBase + 12, start);
    WriteX(mLayoutBase + 13, end);
    WriteX(mLayoutBase + 14, 0);
    WriteY(mTimeBase + 0, 1);
    for (ULONG i = 1; i <= 3; ++i)
        WriteY(mTimeBase + i, 0);
}
