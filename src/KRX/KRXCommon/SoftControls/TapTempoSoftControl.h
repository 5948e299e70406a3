#pragma once
// The tap tempo key (function 12). On a key it measures the time between two
// presses and sends it as a delay time: to the global tap tempo, or to the left
// or right tap delay of one FX unit in that effect's own units. On an LED slot
// it flashes with the tempo by following a tap meter. What it can do for a unit
// depends on the effect loaded there, so it follows the unit's program type and
// relinks itself whenever the type changes.
//
// Intervals are measured on a monotonic clock: a change of the wall clock
// between two taps must not make a tempo of it.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

#include <cstdint>

class cFXClock;
class cSoftControlAssignmentHelpers;

class cTapTempoSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kNumberOfParameters = 10;
    // Own parameters.
    static constexpr UWORD kProgramTypeParameter = 0x1000; // in
    static constexpr UWORD kLinkedParameter = 0x1001;      // in
    static constexpr UWORD kLeftDelayParameter = 0x1002;   // out
    static constexpr UWORD kRightDelayParameter = 0x1003;  // out
    static constexpr UWORD kLeftMeterParameter = 0x1004;   // in
    static constexpr UWORD kRightMeterParameter = 0x1005;  // in
    static constexpr UWORD kLockedParameter = 0x1006;      // in
    static constexpr UWORD kBPMModeParameter = 0x1007;     // in
    static constexpr UWORD kGlobalTimeParameter = 0x1008;  // out
    static constexpr UWORD kGlobalMeterParameter = 0x1009; // in
    // An interval up to this much above the upper limit is taken as the limit.
    static constexpr double kGrace = 1.2;

    cTapTempoSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                         cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers,
                         const cFXClock* clock = nullptr);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    void SetUnitType(eIFXDSPProgType type);

    eIFXDSPProgType GetProgramType() const { return mProgramType; }
    bool IsArmed() const { return mArmed; }
    bool IsTapLinked() const { return mLinked; }
    bool IsLockedToGlobal() const { return mLockedToGlobal; }
    bool IsBPMMode() const { return mBPMMode; }

private:
    bool IsLeftSideParam() const;
    // Makes, or with remove takes away, the links that follow the program type.
    void TypeLinks(eIFXDSPProgType type, bool remove);
    void TypeLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                  bool sync, bool remove);
    void Tap();

    cSoftControlAssignmentHelpers* mHelpers;
    const cFXClock& mClock;
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
    char mGlobalTapTempoName[128];
    char mFXManagerName[128];
    eIFXDSPProgType mProgramType;
    bool mLinked;
    bool mLockedToGlobal;
    bool mBPMMode;
    bool mArmed;
    int64_t mLastTap;
};
