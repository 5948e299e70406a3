/*
 * Steps a gain or send gain from key presses and holds. The constructor takes the engine object
 * and parameter to act on from the helpers and links them to the control's own parameter 0x1000.
 * SwitchStateChangedAction makes the first step and starts the countdown that ActionTick runs down
 * for the repeats. Both step from mCurrentLevel, which the engine's reports overwrite through
 * EntrypointMessage.
 */
#include "KRX/KRXCommon/SoftControls/LevelSoftControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"

cLevelSoftControl::cLevelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, true, setting, index, ledSlot, callback), mHelpers(helpers), mSend(false), mUp(false),
      mMinimumLevel(0), mMaximumLevel(0), mCurrentLevel(0), mRepeatCountdown(0), mLinked(false)
{
    const eSoftFunction function = GetSetting().GetFunction();
    mSend = function == eSoftFunctionSendLevelUp || function == eSoftFunctionSendLevelDown;
    mUp = function == eSoftFunctionLevelUp || function == eSoftFunctionSendLevelUp;
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(&GetSetting());
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&GetSetting());
    if (!level || (mSend && !send) || (!mSend && function != eSoftFunctionLevelUp && function != eSoftFunctionLevelDown)) {
        QZ_ERROR("mFunction = %d", static_cast<int>(function));
        return;
    }
    mMinimumLevel = level->GetMinimumLevel();
    mMaximumLevel = level->GetMaximumLevel();
    if (!helpers)
        return;
    // With inputs 4 and 5 as a stereo pair, a key for input 5 acts on input 4: the helpers treat
    // the right side as absent and would give an empty name for it.
    mChannel = helpers->AdjustChannelStripKey(level->GetChannel());
    if (send)
        mDestination = send->GetDestination();
    // An LED slot shows nothing of a level: it makes no link.
    if (ledSlot)
        return;
    char object[SoftControlLinks::kNameSize];
    UWORD parameter = 0;
    if (mSend) {
        helpers->GetSendGainNetObjectName(object, mChannel, mDestination);
        parameter = helpers->GetSendGainParameter(mChannel, mDestination);
    } else {
        helpers->GetGainNetObjectName(object, mChannel);
        parameter = helpers->GetGainParameter(mChannel);
    }
    mLinked = SoftControlLinks::LinkBothWays(object, parameter, GetObjectName(), kFirstParameter, true);
}

UWORD cLevelSoftControl::StepGain(UWORD level, bool up, UWORD minimum, UWORD maximum)
{
    // Worked in int so that adding a step cannot wrap a UWORD. With a range of 0 to 0x8000, up
    // from 0 gives 0x180 and then the floor 0x5800; up from 0x7F00 gives 0x8080, cut to 0x8000;
    // down from 0x5800 gives 0x5680, which becomes 0.
    int l = level;
    if (up) {
        if (l < maximum) {
            l += kStep;
            if (l > maximum)
                l = maximum;
            else if (l < minimum)
                l = minimum;
        }
        // Off jumps straight to the floor.
        if (l < kFloor)
            l = kFloor;
    } else {
        if (l >= minimum) {
            l = l <= kStep ? 0 : l - kStep;
            if (l > maximum)
                l = maximum;
            else if (l < minimum)
                l = minimum;
        }
        // Below the floor is off.
        if (l < kFloor)
            l = 0;
    }
    return static_cast<UWORD>(l);
}

void cLevelSoftControl::Step()
{
    mCurrentLevel = StepGain(mCurrentLevel, mUp, mMinimumLevel, mMaximumLevel);
    SendUWORD(kFirstParameter, mCurrentLevel);
}

void cLevelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!mLinked)
        return;
    if (!pressed) {
        mRepeatCountdown = 0;
        return;
    }
    mRepeatCountdown = kFirstRepeatTicks;
    Step();
}

void cLevelSoftControl::ActionTick()
{
    if (!mLinked || !GetSwitchState() || mRepeatCountdown == 0)
        return;
    if (--mRepeatCountdown == 0) {
        // Left at 1, the countdown reaches 0 again on the next tick, so from here each tick makes
        // a step until release.
        mRepeatCountdown = 1;
        Step();
    }
}

void cLevelSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(2, GetObjectName()))
        mCurrentLevel = message.GetDataBufferUWORD(0);
}

bool cLevelSoftControl::MixerConfigurationDependent() const
{
    // A send from an input counts here too, since its parameter includes the destination's bus
    // number; such a key answers true to both questions.
    return mSend || mChannel.mType != eInputChannelStrip;
}

bool cLevelSoftControl::InputConfigurationDependent() const { return mChannel.mType == eInputChannelStrip; }
