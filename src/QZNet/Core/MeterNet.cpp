/*
 * Turns level messages into a shown level and a peak and hands both to the driver. The first level
 * after construction or a reset is taken as it is; later ones move the shown level by at most one
 * step per message, so its speed depends on how often levels arrive. Values without ballistics set
 * both directly. Settings arrive as messages too, and what is handled here is then passed on to
 * the subscribers.
 */
#include "QZNet/Core/MeterNet.h"

#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/MeterDisplayDriverBase.h"

#include <algorithm>

namespace {
// Shown level plus a step, formed in int so a step near the ends of the range cannot wrap.
int AddStep(SWORD level, SWORD step)
{
    return int(level) + int(step);
}

SWORD ClampToSWORD(int value)
{
    return SWORD(std::clamp(value, -0x8000, 0x7FFF));
}
} // namespace

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep,
                     bool peakHold, UBYTE holdTime)
    : cNetObject(name, 7, false, false), mDriver(driver), mShownLevel(MINUS_INFINITY), mAttackStep(attackStep),
      mDecayStep(decayStep), mPeak(MINUS_INFINITY), mPeakHold(peakHold), mHoldTime(holdTime), mHoldCounter(0),
      mFirstLevelPending(true)
{
    // Without a driver, a level reads nothing that the sender's fetch of the
    // first lines leaves out but the ballistics' few bytes.
    mFetchesForDelivery = driver != nullptr;
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

void cMeterNet::CalculateNewMeterValues(SWORD level)
{
    // From a shown level of -2560 with an attack step of 512, a level of 0 gives -2048, while a
    // level of -2400 is reached at once because the minimum prevents overshoot. The decay step is
    // also added, so it must be negative to make the level fall. An infinite step means a jump
    // straight to the level.
    if (level > mShownLevel) {
        if (mAttackStep == PLUS_INFINITY)
            mShownLevel = level;
        else
            mShownLevel = ClampToSWORD(std::min(int(level), AddStep(mShownLevel, mAttackStep)));
    } else {
        if (mDecayStep == MINUS_INFINITY)
            mShownLevel = level;
        else
            mShownLevel = ClampToSWORD(std::max(int(level), AddStep(mShownLevel, mDecayStep)));
    }

    // Without hold the peak follows the shown level, ballistics included, not the incoming level.
    if (!mPeakHold) {
        mPeak = mShownLevel;
        return;
    }
    // With a hold time of 3, a peak survives two further levels that do not exceed it, and the
    // third replaces it with the level just received. A level equal to the peak counts down rather
    // than restarting the hold. With a hold time of 0 the counter stays at 0, so no countdown
    // lowers the peak.
    if (level > mPeak) {
        mPeak = level;
        mHoldCounter = mHoldTime;
    } else if (mHoldCounter != 0) {
        --mHoldCounter;
        if (mHoldCounter == 0) {
            mPeak = level;
            mHoldCounter = mHoldTime;
        }
    }
}

void cMeterNet::FetchForDelivery(int stage) const
{
    // Stage 1 makes a virtual call on the driver and so reads the driver itself, which is why its
    // lines are asked for in stage 0.
    if (stage == 0) {
        FetchCacheLine(&mShownLevel);
        FetchCacheLine(&mFirstLevelPending);
        if (mDriver) {
            const char* driver = reinterpret_cast<const char*>(mDriver);
            FetchCacheLine(driver);
            FetchCacheLine(driver + 64);
        }
    } else if (stage == 1 && mDriver) {
        mDriver->FetchWhatALevelReads();
    }
}

void cMeterNet::MeterDisplayValueLog(cQZNetMessage& message)
{
    const SWORD level = message.GetDataBufferSWORD(0);
    const UBYTE reset = message.GetDataBufferUBYTE(2);
    // The shown level starts at MINUS_INFINITY, from where a finite attack step could need many
    // messages to climb to the real level; the pending flag skips that climb.
    if (reset != 0 || mFirstLevelPending) {
        mShownLevel = level;
        mPeak = level;
        mFirstLevelPending = false;
    } else {
        CalculateNewMeterValues(level);
    }
    if (mDriver)
        mDriver->NewMeterValueLog(mShownLevel, mPeak);
}

void cMeterNet::MeterValueNoBallistics(cQZNetMessage& message)
{
    mShownLevel = message.GetDataBufferSWORD(0);
    mPeak = message.GetDataBufferSWORD(2);
    if (mDriver)
        mDriver->NewMeterValueLog(mShownLevel, mPeak);
}

void cMeterNet::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_METER_VALUE:
        if (!message.RequireLength(3, mObjectName))
            return;
        MeterDisplayValueLog(message);
        break;
    case M_METER_VALUE_NO_BALLISTICS:
        if (!message.RequireLength(4, mObjectName))
            return;
        MeterValueNoBallistics(message);
        break;
    case M_METER_ATTACK_STEP:
        if (!message.RequireLength(2, mObjectName))
            return;
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->AttackStepSet(mAttackStep);
        break;
    case M_METER_DECAY_STEP:
        if (!message.RequireLength(2, mObjectName))
            return;
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->DecayStepSet(mDecayStep);
        break;
    case M_METER_PEAK_HOLD_TIME:
        if (!message.RequireLength(1, mObjectName))
            return;
        // A countdown already running keeps its count; the new time applies when the counter is
        // next loaded.
        mHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case M_METER_PEAK_HOLD:
        if (!message.RequireLength(1, mObjectName))
            return;
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case M_METER_DISPLAY_STATE_TOGGLE:
        if (!message.RequireLength(1, mObjectName))
            return;
        if (mDriver)
            mDriver->SetDisplayStateToggle(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        // The base handles these methods entirely, so the return keeps them from being passed on
        // below.
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}
