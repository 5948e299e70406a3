/*
 * Holds the scale values, move flags and stored calibration records of a bank's motor faders.
 * Setting a value raises a move flag, and USBSetup copies the flags of the current mode into the
 * sent flags when a transfer is due. Calibration has its own values and flags, so the normal
 * values outlast it: Enter starts it, Calibrate records point by point, Cancel restores the old
 * records and Exit ends it. These methods call setters that take the same lock again, so the lock
 * must be recursive.
 */
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

// A single position stands at each end, with three pairs of position and scale value between. In
// these defaults both bytes of a pair are equal, as with 0xC4, which is 196.
const UBYTE cMotorFaderUSBDriver::kDefaultRecord[kRecordSize] = {0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00};

namespace MotorFaderUSBDriverLocal {
// Where each point's position lies in a record, and its scale value (0: none).
constexpr int kPositionByte[5] = {0, 1, 3, 5, 7};
constexpr UBYTE kScaleValue[5] = {0, 196, 124, 62, 0};
// After recording point p the faders move to the old position of point p + 1.
constexpr int kNextPositionByte[4] = {1, 3, 5, 7};
} // namespace MotorFaderUSBDriverLocal

// ---- One fader --------------------------------------------------------------

cMotorFaderDriver::cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* board, UBYTE fader)
    : cContinuousControllerDriver(name, 0, 255, true, true), mBoard(board), mFader(fader)
{
    // Its value is the board's scale value, and the board tells each change.
    if (mAudioObject)
        mAudioObject->TickOnlyWhenMarked();
}

cMotorFaderDriver::~cMotorFaderDriver() { DestroyAudioObject(); }

UWORD cMotorFaderDriver::ReadControllerValue() { return mBoard ? mBoard->GetMotorFaderScaleValue(mFader) : 0; }

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    // Only the low byte is kept, which loses nothing within the controller's range of 0 to 255.
    if (mBoard)
        mBoard->SetMotorFaderScaleValue(mFader, static_cast<UBYTE>(value & 0xFF));
}

// ---- The board --------------------------------------------------------------

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                           cNonVolatileStorageManager& storage, eBank bank)
    : cUSBDriverBase(manager),
      mFaderCount(hardware.GetNumberOfStripsForBank(bank)),
      mCalibrationMode(false),
      mD128Numerator(220),
      mKp(4),
      mKi(30),
      mKd(2),
      mSurfaceLock(false)
{
    // The per-fader arrays and the stored block are sized by kMaxFaders, so the count must not
    // pass it.
    if (mFaderCount > kMaxFaders)
        mFaderCount = kMaxFaders;
    std::memset(mScaleValues, 0, sizeof(mScaleValues));
    std::memset(mCalibrationScaleValues, 0, sizeof(mCalibrationScaleValues));
    // Calibrate and Cancel read the saved copies, so these hold complete records even before the
    // first Enter.
    for (auto& record : mSavedCalibration)
        std::memcpy(record, kDefaultRecord, kRecordSize);

    // The sentinels enclose the records, so the three allocations must keep this order. Space is
    // taken for kMaxFaders whatever the bank's size, which keeps the layout the same for each
    // bank.
    mStartSentinel = storage.Allocate<UWORD>();
    mCalibration = static_cast<tCalibrationRecord*>(storage.AllocateBBSRAM(kMaxFaders * kRecordSize));
    mEndSentinel = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mStartSentinel, mEndSentinel, StorageGuards::kMotorFaderUSBDriver)) {
        for (UBYTE f = 0; f < mFaderCount; ++f)
            std::memcpy(mCalibration[f], kDefaultRecord, kRecordSize);
        // Written after the defaults: if the start is cut short between the two, the sentinels
        // still fail and the defaults are written again next time.
        cNonVolatileStorageManager::WriteSentinels(mStartSentinel, mEndSentinel, StorageGuards::kMotorFaderUSBDriver);
    }

    const UBYTE offset = hardware.GetStripOffsetForBank(bank);
    for (UBYTE f = 0; f < mFaderCount; ++f) {
        // Names count from 1 across the surface: with an offset of 8, fader 0 becomes "Control
        // Surface Motor Fader 09".
        const QByteArray name =
            "Control Surface Motor Fader " + QByteArray::number(offset + f + 1).rightJustified(2, '0');
        mFaders.emplace_back(new cMotorFaderDriver(name.constData(), this, f));
    }
    // Added last, when the records and faders that the driver works with exist.
    AddDriver(kUSBOrderKey, 1);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    // Taken out before the faders go, the reverse of the constructor's order.
    RemoveDriver();
    mFaders.clear();
}

cMotorFaderDriver* cMotorFaderUSBDriver::GetFader(UBYTE fader) const
{
    return fader < mFaders.size() ? mFaders[fader].get() : nullptr;
}

void cMotorFaderUSBDriver::SetFlag(sMoveFlags& flags, UBYTE fader, bool on)
{
    // Eight faders share a byte: fader 10 is bit 2 of byte 1, mask 4.
    const UBYTE bit = static_cast<UBYTE>(1 << (fader % 8));
    if (on)
        flags.mBits[fader / 8] |= bit;
    else
        flags.mBits[fader / 8] &= static_cast<UBYTE>(~bit);
}

bool cMotorFaderUSBDriver::GetFlag(const sMoveFlags& flags, UBYTE fader)
{
    return (flags.mBits[fader / 8] & (1 << (fader % 8))) != 0;
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mLock);
    return fader < mFaderCount ? mScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE value)
{
    if (fader >= mFaderCount)
        return;
    {
        QMutexLocker lock(&mLock);
        mScaleValues[fader] = value;
        // The move flag is raised even when the value is unchanged, which ExitFaderCalibration
        // relies on. Clearing the sent flag shows that the last snapshot does not cover this
        // value.
        SetFlag(mMoveFlags, fader, true);
        SetFlag(mMoveSentFlags, fader, false);
    }
    // Told outside the block above, so this method does not hold its own lock during the call.
    if (fader < mFaders.size())
        mFaders[fader]->ScaleValueChanged();
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mLock);
    return fader < mFaderCount ? mCalibrationScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value)
{
    if (fader >= mFaderCount)
        return;
    QMutexLocker lock(&mLock);
    mCalibrationScaleValues[fader] = value;
    SetFlag(mCalibrationMoveFlags, fader, true);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool on)
{
    if (fader >= mFaderCount)
        return;
    QMutexLocker lock(&mLock);
    SetFlag(mMoveFlags, fader, on);
    if (on)
        SetFlag(mMoveSentFlags, fader, false);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool on)
{
    if (fader >= mFaderCount)
        return;
    QMutexLocker lock(&mLock);
    SetFlag(mCalibrationMoveFlags, fader, on);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool on)
{
    if (fader >= mFaderCount)
        return;
    QMutexLocker lock(&mLock);
    SetFlag(mMoveSentFlags, fader, on);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    return GetMotorFaderMotionFlag(fader, &mMoveFlags);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    return GetMotorFaderMotionFlag(fader, &mCalibrationMoveFlags);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    return GetMotorFaderMotionFlag(fader, &mMoveSentFlags);
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const
{
    if (fader >= mFaderCount || !flags)
        return false;
    QMutexLocker lock(&mLock);
    return GetFlag(*flags, fader);
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    QMutexLocker lock(&mLock);
    mSurfaceLock = locked;
    // Nothing is set up for sending while locked, so unlocking marks every fader to move to its
    // current value.
    if (!locked)
        std::memset(mMoveFlags.mBits, 0xFF, sizeof(mMoveFlags.mBits));
}

bool cMotorFaderUSBDriver::USBSetup()
{
    QMutexLocker lock(&mLock);
    // A refusal under the surface lock leaves mKick set, so the request is still there after
    // unlocking.
    if (!mKick || mSurfaceLock)
        return false;
    mKick = false;
    // The snapshot records which moves this transfer covers; flags raised later are not in it.
    mMoveSentFlags = mCalibrationMode ? mCalibrationMoveFlags : mMoveFlags;
    return true;
}

// ---- Calibration --------------------------------------------------------------

void cMotorFaderUSBDriver::WritePoint(tCalibrationRecord& record, eFaderCalibrationPoint point, UBYTE position)
{
    // Point 2, for example, puts its position in byte 3 and 124 in byte 4. The end points have no
    // scale value; for the last one, in byte 7, a second byte would fall outside the record.
    record[MotorFaderUSBDriverLocal::kPositionByte[point]] = position;
    if (MotorFaderUSBDriverLocal::kScaleValue[point] != 0)
        record[MotorFaderUSBDriverLocal::kPositionByte[point] + 1] = MotorFaderUSBDriverLocal::kScaleValue[point];
}

std::vector<UBYTE> cMotorFaderUSBDriver::GetCalibrationRecord(UBYTE fader) const
{
    if (fader >= mFaderCount)
        return {};
    QMutexLocker lock(&mLock);
    return std::vector<UBYTE>(mCalibration[fader], mCalibration[fader] + kRecordSize);
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    QMutexLocker lock(&mLock);
    mCalibrationMode = true;
    for (UBYTE f = 0; f < mFaderCount; ++f) {
        // The old record is saved before the defaults replace it, since it serves both to undo and
        // to supply the positions the faders are sent to. The first is that of point 0.
        std::memcpy(mSavedCalibration[f], mCalibration[f], kRecordSize);
        std::memcpy(mCalibration[f], kDefaultRecord, kRecordSize);
        SetMotorFaderCalibrationScaleValue(f, mSavedCalibration[f][0]);
    }
}

void cMotorFaderUSBDriver::Calibrate(eFaderCalibrationPoint point)
{
    if (point > eFaderCalibrationMinusInf)
        return;
    QMutexLocker lock(&mLock);
    // Recording comes before the loop below, which overwrites the same calibration values with the
    // next targets.
    for (UBYTE f = 0; f < mFaderCount; ++f)
        WritePoint(mCalibration[f], point, mCalibrationScaleValues[f]);
    // The last point has no successor, and kNextPositionByte has no entry for it.
    if (point == eFaderCalibrationMinusInf)
        return;
    // After point 1 the target is byte 3 of the saved record, which is 124 if that record was the
    // default.
    for (UBYTE f = 0; f < mFaderCount; ++f)
        SetMotorFaderCalibrationScaleValue(f, mSavedCalibration[f][MotorFaderUSBDriverLocal::kNextPositionByte[point]]);
}

void cMotorFaderUSBDriver::CancelFaderCalibration()
{
    QMutexLocker lock(&mLock);
    // Only the records are restored; calibration mode stays on until ExitFaderCalibration.
    for (UBYTE f = 0; f < mFaderCount; ++f)
        std::memcpy(mCalibration[f], mSavedCalibration[f], kRecordSize);
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    QMutexLocker lock(&mLock);
    mCalibrationMode = false;
    // Setting each value to itself raises its move flag, which brings the faders back from their
    // calibration positions. The mode is cleared first so that USBSetup picks the normal flags.
    for (UBYTE f = 0; f < mFaderCount; ++f)
        SetMotorFaderScaleValue(f, mScaleValues[f]);
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE position)
{
    if (point > eFaderCalibrationMinusInf || fader >= mFaderCount)
        return;
    QMutexLocker lock(&mLock);
    // Changes one fader's record directly, in or out of calibration mode, and moves nothing.
    WritePoint(mCalibration[fader], point, position);
}
