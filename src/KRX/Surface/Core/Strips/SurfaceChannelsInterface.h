#pragma once
// The container of every strip control of the surface and the keeper of the
// channel colours, as the bank switcher manager and the fader banks use them.
// The surface channels implement them; the surface root's factory builds them
// for the manager.
#include "KRX/Surface/Core/Strips/StripTypes.h"

#include <memory>

class cBankSwitcherManager;
class cChannelStripControl;
class cMarraChannelMapperDiscovery;
class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

class cSurfaceChannelsInterface
{
public:
    virtual ~cSurfaceChannelsInterface() = default;

    // Creates the strip controls of the current configurations.
    virtual void InitialEnquiryComplete(cMarraChannelMapperDiscovery* discovery) = 0;
    // The control of (type, number); type 0 gives the unassigned strip; a
    // number out of range for its type gives none.
    virtual cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) = 0;

    // Forwarders to every strip control.
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) = 0;
    virtual void RotaryFunctionChange() = 0;
    virtual void ViewChanged() = 0;
    virtual void NewRotaryMode(eCustomRotaryId id) = 0;
    virtual void NoSendsOnFadersChanged() = 0;
    virtual void SceneSafeAssignChanged() = 0;
    virtual void TalkbackAssignChanged() = 0;
    virtual void FreezeAssignOff() = 0;
    virtual void ChannelColoursChanged() = 0;
    virtual void NewOutputPatch() = 0;
    virtual void NewIPChannelPatch() = 0;
    virtual void LinkInputPreAmp(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, UBYTE remove) = 0;

    virtual void NewInputConfiguration() = 0;
    virtual void NewMixerConfiguration(bool fromShowRecall) = 0;
    virtual void ShowRecalling() = 0;
    // A configuration change put off by a show recall is still to be applied.
    virtual bool IsRebuildPending() const { return false; }
    // The show recall is over; nothing is put off any more.
    virtual void ShowRecallEnded() {}
    virtual void PAFLNumberChanged(UBYTE paflNumber) = 0;
    virtual void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) = 0;
};

class cSurfaceChannelColoursInterface
{
public:
    virtual ~cSurfaceChannelColoursInterface() = default;
    virtual UBYTE GetChannelColour(eChannelStripType type, UBYTE number) = 0;
};

// Builds the two for the bank switcher manager: the surface channels while the
// manager is built (their storage blocks follow the manager's), the colours
// once the mix rack has answered the first enquiry.
class cSurfaceStripsFactory
{
public:
    virtual ~cSurfaceStripsFactory() = default;
    virtual std::unique_ptr<cSurfaceChannelsInterface>
    CreateSurfaceChannels(cBankSwitcherManager* manager, cNonVolatileStorageManager& storage, UBYTE paflNumber) = 0;
    virtual std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager* manager) = 0;
};
