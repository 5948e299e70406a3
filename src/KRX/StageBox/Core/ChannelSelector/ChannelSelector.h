#pragma once
// "Control Surface Channel Selector %02d": the engine side of one control
// surface's selected-channel controls. It keeps a copy of every relevant
// parameter of every input, FX return and mix, each copy a parameter of its own
// linked both ways to the channel's processing object, and shows the surface
// the values of whichever channel the surface selected. It owns no processing
// and keeps nothing in the storage image: its values come back over the links
// after every start.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorTable.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

class cAudioCoreRouting;
class cChannelMapperBase;
class cCorvexDeviceStatus;
class cPreAmpOptionManager;

class cChannelSelector : public cNetObject
{
public:
    static constexpr int kMaxPrefixLength = 16;
    static constexpr UBYTE kPAFLNumbers = 10;
    static constexpr UWORD kDCAPAFLClearBase = 4500;

    // `identity` gives the configurations in force when they change; the
    // preamp option manager and the expander status may be null (no trim on
    // the surface, no expander connected).
    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixer,
                     const sIPStereoConfigurationData& stereo, const cChannelMapperBase& mapper,
                     const cPreAmpOptionManager* preampOptions, const cCorvexDeviceStatus* expanders,
                     const cAudioCoreRouting* identity);
    ~cChannelSelector() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Relinking, called through the manager.
    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    void CorvexDeviceStatusChanging(UBYTE device);
    void CorvexDeviceStatusChanged(UBYTE device);
    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void CreateExternalInAssignments(UBYTE remove);
    void CreateDCALevelsAndMutesAssignments(UBYTE remove);

    sAudioSource GetAudioSource() const;
    bool GetPreampOnSurfaceOption() const;

    // Selection state.
    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    eAudioChannelType GetSelectedType() const { return mSelectedType; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFlag4108() const { return mFlag4108; }
    bool IsPreampRefreshPending() const { return mPreampRefreshPending; }
    // The table value of a surface row for one channel: a byte, a word, a key
    // (type << 8 | number) or a range (lower << 16 | upper). 0 where the row
    // does not serve the kind.
    ULONG GetTableValue(UWORD surface, eAudioChannelType type, UBYTE channel) const;
    const SLONG* GetBandGraph(UBYTE mix, UBYTE band) const { return mGraph[mix][band]; }

    // Link operations (each queues link commands on the system builder).
    void CreateStageBoxAssignments();
    void CreateInputAssignments(UBYTE remove);
    void CreateFXReturnAssignments();
    void CreateMixAssignments();
    void CreateAssignmentsForMixType(UBYTE mix);
    void CreateStageBoxStereoImageAssignments(UBYTE input);
    void CreateStageBoxHPFAssignments(UBYTE input);
    void CreateStageBoxLPFAssignments(UBYTE input);
    void CreateStageBoxDAttenAssignments(UBYTE channel, eAudioChannelType type, UBYTE remove);
    void CreateStageBoxPreampModelAssignments(UBYTE input);
    void CreateStageBoxGateAssignments(UBYTE input);
    void CreateStageBoxInsertAssignments(UBYTE input);
    void CreateStageBoxMixInsertAssignments(UBYTE mix);
    void CreateStageBoxParametricEQAssignments(UBYTE channel, eAudioChannelType type);
    void CreateStageBoxCompressorAssignments(UBYTE channel, eAudioChannelType type);
    void CreateStageBoxGEQAssigments(UBYTE mix);
    void CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE channel, bool stereo, bool rightSide,
                                         UBYTE remove);

private:
    struct sLastSelect {
        eChannelStripType mStripType = eNoChannelStrip;
        UBYTE mChannelNumber = 0;
        UBYTE mMixNumber = 0;
    };

    // Surface side.
    void Select(cQZNetMessage& message);
    void SurfaceChange(cQZNetMessage& message);
    void ProcessingChange(cQZNetMessage& message);
    void PAFLNumberChanged(cQZNetMessage& message);
    void SendChannelToSurface();
    void InformPreAmpControls();
    void InformSurfaceValue(UWORD surface, UBYTE kind, UBYTE channel);
    void ShareSocketValue(UWORD surface, ULONG value);
    void ReplyValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD surface);

    void InformControl(UWORD method, UBYTE value);
    void InformControl(UWORD method, UWORD value);
    void InformControl(UWORD method, UWORD lower, UWORD upper);
    void InformChannelKey(UWORD method, const sChannelStripKey& key);
    void UnlockChannelSelectSwitch();
    void SurfacePAFLClear();
    void InformBandGraph(UBYTE mix, UBYTE band);
    // A band graph record as it travels: band, then the five words.
    void PackBandGraph(UBYTE (&bytes)[ChannelSelectorTable::eGraph], UBYTE mix, UBYTE band) const;
    void Reply(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length);
    void InformBytes(UWORD method, const UBYTE* bytes, UWORD length);

    ULONG& Value(UWORD copy) { return mValues[size_t(copy - ChannelSelectorTable::kCopyFirst)]; }
    ULONG ValueOf(UWORD copy) const { return mValues[size_t(copy - ChannelSelectorTable::kCopyFirst)]; }
    static ULONG ReadValue(const cQZNetMessage& message, ChannelSelectorTable::eWidth width);
    static UWORD WriteValue(UBYTE* bytes, ChannelSelectorTable::eWidth width, ULONG value);
    bool IsSelected(UBYTE kind, UBYTE channel) const;

    // Link side.
    void LinkProcessing(const char* object, UWORD parameter, UWORD copy, bool oneWay = false, bool sync = true);
    void LinkAnalogueMicPre(UBYTE remove, const char* name, bool stereo, bool rightSide, UWORD gainCopy,
                            UWORD phantomCopy, UWORD padCopy);
    void LinkDirectOutput(UBYTE remove, const char* name, UBYTE input);
    void LinkDigitalInput(UBYTE remove, const char* name, UWORD copy);
    void CreateStageBoxParametricEQBandAssignemnts(const char* name, UWORD base, UBYTE channel, UBYTE band,
                                                   UBYTE bands);
    void MixPreAmpAssignments(UBYTE remove);
    void CreateCorvexAssignments(UBYTE device, UBYTE remove);
    bool IsInputStereo(UBYTE input) const;
    // The right leg of a stereo mix bus, as the configuration lays it out.
    bool IsMixRightLeg(UBYTE mix) const;
    void Link(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
              bool bidirectional, UBYTE remove, UBYTE sync);

    char mPrefix[kMaxPrefixLength + 1];
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mStereoConfiguration;
    const cChannelMapperBase& mMapper;
    const cPreAmpOptionManager* mPreampOptions;
    const cCorvexDeviceStatus* mExpanders;
    const cAudioCoreRouting* mIdentity;

    sLastSelect mLastSelect;
    UBYTE mSelectedChannel = 0;
    eAudioChannelType mSelectedType = eAudioChannelNone;
    bool mSelectedStereo = false;
    bool mPreampRefreshPending = false;
    bool mFlag4108 = false;
    UBYTE mPAFLNumber = 0;

    std::vector<ULONG> mValues;
    SLONG mGraph[ChannelSelectorTable::kMixes][ChannelSelectorTable::kGEQBands][ChannelSelectorTable::kGraphWords];
};
