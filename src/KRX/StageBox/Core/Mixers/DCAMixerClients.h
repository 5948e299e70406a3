#pragma once
// What the DCA object ("DCA Levels and Mutes") drives in the mixers that carry
// DCA members, and what it asks of the monitor mixer. The channel mixers
// (cMixer), the FX send mixer and the mix mixer implement these; the DCA object
// holds null for any of them that does not exist yet and skips it.
#include "Common/Qt/QZTypes.h"

// Every mixer with DCA members.
class cDCAControlledMixer
{
public:
    virtual ~cDCAControlledMixer() = default;

    virtual void SetDCAGroupGain(UBYTE dca, GAIN gain) = 0;
    virtual void SetDCAGroupMute(UBYTE dca, bool mute) = 0;
    virtual void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) = 0;
    // Clears every selection of the PAFL bus in this mixer.
    virtual void CancelPAFLs(UBYTE paflBus) = 0;
    // True when something of this mixer is listened to on the PAFL bus.
    virtual bool GetGlobalPAFLActive(UBYTE paflBus) = 0;
};

// The output side of PAFL (mixes and FX sends): selections set aside while
// channels are listened to, and brought back when they stop.
class cDCAOutputMixer : public cDCAControlledMixer
{
public:
    virtual void StashAndClearMixPAFLS(UBYTE paflBus) = 0;
    virtual void RestoreMixPAFLS(UBYTE paflBus) = 0;
};

// The FX send mixer.
class cDCAFXSendMixer : public cDCAOutputMixer
{
public:
    virtual void SetAFLMode(bool afl, UBYTE paflBus) = 0;
};

// The mix mixer: groups are DCA members and channels' PAFL reaches the mains.
class cDCAMixMixer : public cDCAOutputMixer
{
public:
    virtual void SetInputAFLMode(bool afl, UBYTE paflBus) = 0;
    virtual void SetOutputAFLMode(bool afl, UBYTE paflBus) = 0;
    virtual bool GetGroupPAFLActive(UBYTE paflBus) = 0;
    virtual void SetDefaultMainPAFL(UBYTE paflBus, bool on) = 0;
    virtual bool AreAnyGroupsInDCAGroup(UBYTE dca) = 0;
};

// The monitor mixer.
class cDCAMonitorMixer
{
public:
    virtual ~cDCAMonitorMixer() = default;

    virtual void SetPFLTrim(UBYTE paflBus) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
};
