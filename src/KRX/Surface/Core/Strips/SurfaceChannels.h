#pragma once
// The container of every strip control of the surface: one per input (or
// stereo input pair), FX send, FX return, group, aux, main, matrix, DCA and
// monitor mix of the mix rack's configuration, the 32 MIDI strips and the
// strip shown where a bank assigns no channel. Builds them from the rack's
// configurations, finds them by type and number and passes surface-wide
// events on to all of them.
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"

#include <memory>
#include <vector>

class cChannelStripControl;
class cStripChannelSources;
class cStripInputChannel;
class cStripRackContext;

// Builds the strip controls whose classes live outside this container (mix,
// FX return, DCA, monitor and MIDI strips). None leaves the slot empty.
class cSurfaceStripBuilder
{
public:
    virtual ~cSurfaceStripBuilder() = default;
    // `fxSend` tells an FX send's strip from an aux's.
    virtual std::unique_ptr<cChannelStripControl> CreateStrip(const char* name, sStripConfig config, bool fxSend,
                                                              cBankSwitcherManager* manager,
                                                              cNonVolatileStorageManager& storage) = 0;
    // A MIDI strip's settings protected from the next scene recall.
    virtual void SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered) = 0;
};

class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr int kNumberOfTypes = eMIDIChannelStrip + 1;
    static constexpr int kNumberOfMIDIStrips = 32;
    static constexpr int kNumberOfInputs = 128;
    static constexpr int kNumberOfMixNumbers = 64;
    // How many strips each type holds.
    static int SlotCount(eChannelStripType type);

    // `sources` and `builder` may be none.
    cSurfaceChannels(cBankSwitcherManager* manager, cStripRackContext* rack, cNonVolatileStorageManager& storage,
                     UBYTE paflNumber, const cStripChannelSources* sources, cSurfaceStripBuilder* builder);
    ~cSurfaceChannels() override;

    void InitialEnquiryComplete(cMarraChannelMapperDiscovery* discovery) override;
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override;
    cChannelStripControl* GetChannel(const sChannelStripKey& key) { return GetChannel(key.mType, key.mNumber); }
    cChannelStripControl* GetFXSendChannelForFXReturn(UBYTE fxReturn);
    cStripInputChannel* GetInputChannel(UBYTE channel) const;

    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void ViewChanged() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void SceneSafeAssignChanged() override;
    void TalkbackAssignChanged() override;
    void FreezeAssignOff() override;
    void ChannelColoursChanged() override;
    void NewOutputPatch() override;
    void NewIPChannelPatch() override;
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override;
    void LinkExternalInput(UBYTE mix, UBYTE remove) override;

    void NewInputConfiguration() override;
    void NewMixerConfiguration(bool fromShowRecall) override;
    void ShowRecalling() override;
    // A show recall ended or was given up: a change deferred during it is
    // applied now, so no strip stays built for the old configuration.
    void ShowRecallEnded() override;
    bool IsRebuildPending() const override { return mRebuildPending; }
    void PAFLNumberChanged(UBYTE paflNumber) override;
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;

    void CorvexDeviceStatusChanging(bool surface) { CreateCorvexAssignments(surface, 255); }
    void CorvexDeviceStatusChanged(bool surface) { CreateCorvexAssignments(surface, 0); }
    void CreateCorvexAssignments(bool surface, UBYTE remove);

    const std::vector<cChannelStripControl*>& GetAllStrips() const { return mAllStrips; }
    const std::vector<cChannelStripControl*>& GetMixStrips() const { return mMixStrips; }
    bool IsShowRecalling() const { return mShowRecalling; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    void CreateChannels();
    void DeleteChannels();
    void RePopulateAllChannelStripsVector();
    void AddStrip(eChannelStripType type, int number, const char* name, bool fxSend, bool mixStrip);
    void ForEachStrip(void (cChannelStripControl::*call)());
    template <typename F> void ForMIDIStrips(F call);

    cBankSwitcherManager* mManager;
    cStripRackContext* mRack;
    cNonVolatileStorageManager& mStorage;
    const cStripChannelSources* mSources;
    cSurfaceStripBuilder* mBuilder;
    cMarraChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    std::vector<std::unique_ptr<cChannelStripControl>> mSlots[kNumberOfTypes];
    std::vector<cChannelStripControl*> mAllStrips;
    std::vector<cChannelStripControl*> mMixStrips;
    eChannelStripType mCurrentMixType = eNoChannelStrip;
    UBYTE mCurrentMixNumber = 0;
    UBYTE mCurrentMixDSPChannel = 0;
    UBYTE mPAFLNumber;
    bool mShowRecalling = false;
    bool mRebuildPending = false;
    bool mBuilt = false;
};
