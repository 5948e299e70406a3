#pragma once
// The network side of a meter: takes level messages, applies attack and decay
// ballistics and the optional held peak, and has the driver show the result.
#include "QZNet/Core/NetObject.h"

class cMeterDisplayDriverBase;

enum eMeterMethod : UWORD {
    M_METER_VALUE = 0x1000,
    M_METER_VALUE_NO_BALLISTICS = 0x1001,
    M_METER_ATTACK_STEP = 0x1002,
    M_METER_DECAY_STEP = 0x1003,
    M_METER_PEAK_HOLD_TIME = 0x1004,
    M_METER_PEAK_HOLD = 0x1005,
    M_METER_DISPLAY_STATE_TOGGLE = 0x1006,
};

class cMeterNet : public cNetObject
{
public:
    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE holdTime);
    ~cMeterNet() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Stage 0: the ballistics' fields, past the base's lines, and the
    // driver's first two lines; stage 1: what the driver reads for a level.
    void FetchForDelivery(int stage) const override;

    // Set the steps directly, telling nobody.
    void SetAttackStep(SWORD step) { mAttackStep = step; }
    void SetDecayStep(SWORD step) { mDecayStep = step; }
    // The next level is shown directly and the ballistics restart from it.
    void SetResetBallistics() { mFirstLevelPending = true; }
    bool IsResetBallisticsPending() const { return mFirstLevelPending; }

    void MeterDisplayValueLog(cQZNetMessage& message);
    void MeterValueNoBallistics(cQZNetMessage& message);
    // Rise or fall of the shown level and the peak for one level, without the driver.
    void CalculateNewMeterValues(SWORD level);

    SWORD GetShownLevel() const { return mShownLevel; }
    SWORD GetPeak() const { return mPeak; }
    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    bool GetPeakHold() const { return mPeakHold; }
    UBYTE GetHoldTime() const { return mHoldTime; }

private:
    cMeterDisplayDriverBase* mDriver;
    SWORD mShownLevel;
    SWORD mAttackStep;
    SWORD mDecayStep;
    SWORD mPeak;
    bool mPeakHold;
    UBYTE mHoldTime;
    UBYTE mHoldCounter;
    bool mFirstLevelPending;
};
