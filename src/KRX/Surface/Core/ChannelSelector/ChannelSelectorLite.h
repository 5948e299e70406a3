#pragma once
// "Control Surface Channel Selector Lite": the surface's local relay of the
// rack's selector for this surface. It mirrors the rack selector's 122
// parameters both ways and answers new local links from its copy, follows the
// selected channel to set up the processing section, and links the surface's
// own sockets (preamps and digital inputs) to the rack selector's per-channel
// preamp parameters as the patch and the configurations change.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/Surface/Core/Patch/SurfacePreAmpLinks.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <vector>

class cChannelMapperDiscovery;
class cPatchExpanderStatus;
class cProcessingSurfaceVisibility;
class cStripRackContext;

class cChannelSelectorLite : public cNetObject, public cSurfacePreAmpLinks
{
public:
    static constexpr const char* kObjectName = "Control Surface Channel Selector Lite";
    static constexpr UWORD kNumberOfParameters = 122;
    static constexpr UWORD kFirstParameter = 0x1000;

    enum eParameter : UWORD {
        M_LOW_EQ_BAND_TYPE = 0x103C,
        M_HIGH_EQ_BAND_TYPE = 0x103D,
        M_GEQ_BAND_GAINS = 0x1052, // 28 bands
        M_CHANNEL_SELECT = 0x1073,
        M_RELEASE_SELECT_KEYS = 0x1074,
    };
    // The rack selector's per-channel preamp parameters: input channel n, mix number n.
    enum ePreAmpParameterBase : UWORD {
        kInputGain = 0x13FA,
        kInputPhantom = 0x147A,
        kInputPad = 0x15FA,
        kInputSRCBypass = 0x167A,
        kMixGain = 0x4D6A,
        kMixPhantom = 0x4DAA,
        kMixPad = 0x4E6A,
        kMixSRCBypass = 0x4EAA,
    };

    cChannelSelectorLite(const char* name, cStripRackContext* rack, cChannelMapperDiscovery* discovery,
                         cProcessingSurfaceVisibility* visibility, const cPatchExpanderStatus* surfaceExpanders);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateChannelSelectorAssignments();
    static eAudioChannelType AudioChannelTypeOfStrip(eChannelStripType type);

    // Refreshes of the processing section.
    void UpdateMarraControlSurfaceControls() { Refresh(); }
    void NewUserPermissions() { Refresh(); }
    void NewInputPreAmpOption(UBYTE channel) { UpdateInputPreAmp(channel); }
    void UpdateInputPreAmp(UBYTE channel);
    void UpdateMixPreAmp(UBYTE mix);

    // Socket links; remove 0 makes them, any other value removes them.
    void LinkInputPreAmp(UBYTE channel, UBYTE remove) override;
    void LinkMixPreAmp(UBYTE mix, UBYTE remove) override;
    void CreateInputAssignments(UBYTE remove);
    void CreateExternalInAssignments(UBYTE remove);
    void CreateCorvexAssignments(UBYTE remove);
    void CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE number, bool stereo, bool second,
                                         UBYTE remove);
    void LinkAnalogueMicPre(UBYTE remove, const char* input, bool stereo, bool second, UWORD gainParameter,
                            UWORD phantomParameter, UWORD padParameter);
    void LinkDigitalInput(UBYTE remove, const char* input, UWORD parameter);

    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void CorvexDeviceStatusChanging(bool ownExpander);
    void CorvexDeviceStatusChanged(bool ownExpander);

    eChannelStripType GetSelectedStripType() const { return mSelectedStripType; }
    eAudioChannelType GetSelectedAudioChannelType() const { return mSelectedAudioChannelType; }
    UBYTE GetSelectedChannelNumber() const { return mSelectedChannelNumber; }
    const char* GetRemoteSelectorPath() const { return mRemotePath; }

private:
    void Refresh();
    void MarraChannelSelectSwitchPressed(const cQZNetMessage& message);
    bool IsInputSelected(UBYTE channel) const
    {
        return mSelectedAudioChannelType == eAudioChannelInput && mSelectedChannelNumber == channel;
    }
    bool IsInputStereo(UBYTE channel) const { return mInputConfiguration.IsPairStereo(channel / 2); }
    static bool IsSurfaceExpanderSocket(const sAudioSource& source);
    sAudioSource ExternalInputOfMix(UBYTE mix) const;

    cStripRackContext* mRack;
    cChannelMapperDiscovery* mDiscovery;
    cProcessingSurfaceVisibility* mVisibility;
    const cPatchExpanderStatus* mSurfaceExpanders;
    std::vector<cQZNetMessage> mMirrored;
    char mRemotePath[sParameterLinkingCommand::kPathSize];
    sInputConfigurationSettings mInputConfiguration;
    sMixerConfigurationSettings mMixerConfiguration;
    eChannelStripType mSelectedStripType = eNoChannelStrip;
    eAudioChannelType mSelectedAudioChannelType = eAudioChannelNone;
    UBYTE mSelectedChannelNumber = 0;
    SLONG mLowEQBandType = 0;
    SLONG mHighEQBandType = 0;
};
