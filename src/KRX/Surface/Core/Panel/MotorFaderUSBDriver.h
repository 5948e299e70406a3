#pragma once
// The motor-fader board of one fader bank: per fader the position it is to
// move to (255 top, 0 bottom), the flags of the faders to move, a five-point
// calibration record per fader in the storage image, and the servo settings.
// In the editor no board is opened: no fader moves or reports a position.
//
// Every write to the scale values, flags and records is made under the
// board's lock, so a transfer never carries a half-updated set.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Surface/FaderCalibrationPoint.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZNet/Core/ContinuousControllerDriver.h"

#include <QRecursiveMutex>

#include <memory>
#include <vector>

class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;

// One motor fader: its value is the board's scale value.
class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* board, UBYTE fader);
    ~cMotorFaderDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    // Takes the low byte.
    void WriteControllerValue(UWORD value) override;
    // The board's scale value of this fader changed: read on the next tick.
    void ScaleValueChanged() { MarkChanged(); }

private:
    cMotorFaderUSBDriver* mBoard;
    UBYTE mFader;
};

class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int kMaxFaders = 32;
    static constexpr int kRecordSize = 8;
    static constexpr UBYTE kUSBOrderKey = 32;
    static const UBYTE kDefaultRecord[kRecordSize];

    struct sMoveFlags {
        UBYTE mBits[kMaxFaders / 8] = {};
    };
    typedef UBYTE tCalibrationRecord[kRecordSize];

    cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                         cNonVolatileStorageManager& storage, eBank bank);
    ~cMotorFaderUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetNumberOfFaders() const { return mFaderCount; }
    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE value);
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderMoveFlag(UBYTE fader, bool on);
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool on);
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool on);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const;

    void D128Numerator(ULONG value) { mD128Numerator = value; }
    void Kp(int value) { mKp = value; }
    void Ki(int value) { mKi = value; }
    void Kd(int value) { mKd = value; }
    ULONG GetD128Numerator() const { return mD128Numerator; }
    int GetKp() const { return mKp; }
    int GetKi() const { return mKi; }
    int GetKd() const { return mKd; }
    void WritePIDSettings() {}
    void WriteFaderCalibration(UBYTE) {}

    // Unlocking drives every fader to its scale value again.
    void SetSurfaceLock(bool locked);
    bool GetSurfaceLock() const { return mSurfaceLock; }

    void EnterFaderCalibration();
    // Records the faders' positions as that point, then moves them towards the next.
    void Calibrate(eFaderCalibrationPoint point);
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE position);
    bool IsCalibrating() const { return mCalibrationMode; }
    // A copy of a fader's stored record.
    std::vector<UBYTE> GetCalibrationRecord(UBYTE fader) const;

    cMotorFaderDriver* GetFader(UBYTE fader) const;

private:
    static void SetFlag(sMoveFlags& flags, UBYTE fader, bool on);
    static bool GetFlag(const sMoveFlags& flags, UBYTE fader);
    // Writes one point into a record: its position and, for points 1 to 3, its scale value.
    static void WritePoint(tCalibrationRecord& record, eFaderCalibrationPoint point, UBYTE position);

    mutable QRecursiveMutex mLock;
    UBYTE mFaderCount;
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaders;
    UBYTE mScaleValues[kMaxFaders];
    UBYTE mCalibrationScaleValues[kMaxFaders];
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    UWORD* mStartSentinel;
    tCalibrationRecord* mCalibration;
    UWORD* mEndSentinel;
    tCalibrationRecord mSavedCalibration[kMaxFaders];
    bool mCalibrationMode;
    ULONG mD128Numerator;
    int mKp, mKi, mKd;
    bool mSurfaceLock;
};
