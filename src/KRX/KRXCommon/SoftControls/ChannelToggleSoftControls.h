#pragma once
// The keys that toggle one on/off state of a channel on an engine object:
// mute (also on, mute group, mute group on), PAFL and talkback assignment. Each
// links the channel's parameter both ways with its own 0x1000 (the engine's
// value arriving at once), toggles and sends the stored state on a press, and
// stores what the engine reports. A channel the configuration does not have
// gets no link, and the key does nothing.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSoftControlAssignmentHelpers;

class cChannelToggleSoftControl : public cSoftControl
{
public:
    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    bool GetState() const { return mState; }
    bool IsLinked() const { return mLinked; }
    const sChannelStripKey& GetChannel() const { return mChannel; }

protected:
    cChannelToggleSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                              cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    // Links the engine's parameter both ways with 0x1000; none for an empty name or parameter 0.
    void LinkTo(const char* objectName, UWORD parameter);
    // Whether the LED is lit for a state.
    virtual bool LitFor(bool state) const { return state; }

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mChannel;
    bool mState;
    bool mLinked;
};

// Functions 1 (on), 2 (mute), 21 (mute group) and 22 (mute group on): lit when
// muted, or for on and mute group on when not muted. The mixers pass a change
// on to every subscriber but its sender, so a press lights the key at once
// rather than waiting for an answer that never comes.
class cMuteSoftControl : public cChannelToggleSoftControl
{
public:
    cMuteSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

protected:
    bool LitFor(bool state) const override;
};

// Function 5: one of the channel's ten PAFL states.
class cPAFLSoftControl : public cChannelToggleSoftControl
{
public:
    cPAFLSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// Function 11: the channel's talkback assignment on the Channel Mapper.
class cTalkbackAssignSoftControl : public cChannelToggleSoftControl
{
public:
    cTalkbackAssignSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                               cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
};
