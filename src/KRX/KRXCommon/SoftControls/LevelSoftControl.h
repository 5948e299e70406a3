#pragma once
// Level up and down keys (functions 7, 8) and send level up and down keys
// (9, 10): each press steps the channel's gain or send gain by 1.5 dB within
// the setting's range, jumping between off and -40 dB at the bottom; held, the
// key repeats from the 12th tick on, once a tick. The engine's reports replace
// the level, so steps go on from its value. Its LED stays dark.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSoftControlAssignmentHelpers;

class cLevelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kStep = 0x180;
    static constexpr UWORD kFloor = 0x5800;
    static constexpr UWORD kFirstRepeatTicks = 12;

    cLevelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                      cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void SwitchStateChangedAction(bool pressed) override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    // The level one step on from `level` within [minimum, maximum].
    static UWORD StepGain(UWORD level, bool up, UWORD minimum, UWORD maximum);

    UWORD GetCurrentLevel() const { return mCurrentLevel; }
    bool IsLinked() const { return mLinked; }

private:
    void Step();

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mChannel;
    sChannelStripKey mDestination;
    bool mSend;
    bool mUp;
    UWORD mMinimumLevel;
    UWORD mMaximumLevel;
    UWORD mCurrentLevel;
    UWORD mRepeatCountdown;
    bool mLinked;
};
