#pragma once
// Which engine object and which parameter a channel key reaches: whether the
// channel exists in the current mixer and input configuration, the name of the
// object carrying its gain, mute, pan, PAFL, sends or talkback assignment, and
// the parameter number there. Soft controls and remote-controller encoders link
// to what it answers and never work names or numbers out themselves. An empty
// name or parameter 0 means there is nothing to link.
//
// It is a net object so that the Channel Mapper can tell it which FX sends and
// returns are short (parameters 0x1000 + return, 0x1010 + send).
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

class cSCAHShortFXListener;

class cSoftControlAssignmentHelpers : public cNetObject
{
public:
    static constexpr int kNumberOfFX = 16;
    static constexpr UWORD kNumberOfParameters = 32;
    // Size of the buffers the name operations write into: a link path.
    static constexpr int kNameBufferSize = 128;
    static constexpr int kMaxTextLength = 63;

    cSoftControlAssignmentHelpers(const char* name, const char* unitPrefix, const char* meteringRepeaterName,
                                  const char* midiManagerName, const char* sceneManagerName,
                                  const sMixerConfigurationSettings& mixerConfiguration,
                                  const sInputConfigurationSettings& inputConfiguration);
    ~cSoftControlAssignmentHelpers() override;

    // Links the Channel Mapper's short FX flags to this object, current values at once.
    void CreateAssignments();
    void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    void InputConfigurationChanged(const sInputConfigurationSettings& configuration);

    // Names: the unit prefix and the object name, or empty.
    void GetNetObjectName(char* name, const sChannelStripKey& key) const;
    void GetGainNetObjectName(char* name, const sChannelStripKey& key) const;
    void GetMuteNetObjectName(char* name, const sChannelStripKey& key) const;
    void GetPanNetObjectName(char* name, const sChannelStripKey& key) const;
    void GetPAFLNetObjectName(char* name, const sChannelStripKey& key) const;
    void GetSendGainNetObjectName(char* name, const sChannelStripKey& source, const sChannelStripKey& destination) const;
    void GetSendPanNetObjectName(char* name, const sChannelStripKey& source, const sChannelStripKey& destination) const;
    void GetTalkbackAssignNetObjectName(char* name, const sChannelStripKey& key) const;
    // Units 0 to 15 name "FX Manager 01" to "FX Manager 16"; another unit is
    // logged and the buffer left as it was.
    void GetFXUnitNetObjectName(char* name, UBYTE unit) const;
    void GetZerodBNetObjectName(char* name) const;

    // Parameter numbers; 0 for none.
    UWORD GetGainParameter(const sChannelStripKey& key) const;
    UWORD GetMuteParameter(const sChannelStripKey& key) const;
    UWORD GetPanParameter(const sChannelStripKey& key) const;
    UWORD GetPAFLParameter(const sChannelStripKey& key, UBYTE paflNumber) const;
    UWORD GetMeterParameter(const sChannelStripKey& key) const;
    UWORD GetSendGainParameter(const sChannelStripKey& source, const sChannelStripKey& destination) const;
    UWORD GetSendPanParameter(const sChannelStripKey& source, const sChannelStripKey& destination) const;
    UWORD GetTalkbackAssignParameter(const sChannelStripKey& key) const;
    UWORD GetChannelParameterOffset(const sChannelStripKey& key) const;

    bool ChannelExists(const sChannelStripKey& key) const;
    bool ChannelIsNotHidden(const sChannelStripKey& key) const;
    bool IsMixChannel(const sChannelStripKey& key) const;
    bool MixChannelExists(const sChannelStripKey& key) const;
    bool IsValidTalkbackAssignChannel(const sChannelStripKey& key) const;
    bool IsSendGainConfigurationValid(const sChannelStripKey& source, const sChannelStripKey& destination) const;
    // An input's right-hand channel of a linked pair becomes its left one.
    sChannelStripKey AdjustChannelStripKey(const sChannelStripKey& key) const;
    UBYTE AdjustInputNumber(UBYTE input) const;
    UBYTE GetMixChannelNumber(const sChannelStripKey& key) const;
    UBYTE GetChannelNumber2(const sChannelStripKey& key) const;
    bool MixSelectActiveForChannel(const sChannelStripKey& channel, const sChannelStripKey& mix) const;

    void AddShortFXListener(cSCAHShortFXListener* listener);
    void RemoveShortFXListener(cSCAHShortFXListener* listener);
    void OnFXShortReturn(UBYTE fxReturn, bool isShort);
    void OnFXShortSend(UBYTE fxSend, bool isShort);
    bool IsFXReturnShort(UBYTE fxReturn) const { return fxReturn < kNumberOfFX && mShortFXReturn[fxReturn]; }
    bool IsFXSendShort(UBYTE fxSend) const { return fxSend < kNumberOfFX && mShortFXSend[fxSend]; }

    void EntrypointMessage(cQZNetMessage& message) override;

    const char* GetUnitPrefix() const { return mUnitPrefix; }
    const char* GetMeteringRepeaterName() const { return mMeteringRepeaterName; }
    const char* GetMIDIManagerName() const { return mMIDIManagerName; }
    const char* GetSceneManagerName() const { return mSceneManagerName; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    const sChannelStripKey& GetDefaultMixKey() const { return mDefaultMixKey; }

private:
    void AssignDefaultMixChannel();
    bool IsRightOfStereoInput(UBYTE input) const;
    // The prefixed name of the strip type's engine object, or empty.
    void WriteEngineObjectName(char* name, const sChannelStripKey& key) const;
    void WritePrefixed(char* name, const char* objectName) const;
    UWORD SendParameter(const sChannelStripKey& source, const sChannelStripKey& destination, bool pan) const;
    // The mix number of a mix that exists, or kNoMix.
    UBYTE ExistingMixNumber(const sChannelStripKey& key) const;

    char mUnitPrefix[kMaxTextLength + 1];
    char mMeteringRepeaterName[kMaxTextLength + 1];
    char mMIDIManagerName[kMaxTextLength + 1];
    char mSceneManagerName[kMaxTextLength + 1];
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    bool mShortFXReturn[kNumberOfFX];
    bool mShortFXSend[kNumberOfFX];
    std::vector<cSCAHShortFXListener*> mShortFXListeners;
    sChannelStripKey mDefaultMixKey;
};
