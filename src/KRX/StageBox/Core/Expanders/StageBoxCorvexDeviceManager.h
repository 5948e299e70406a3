#pragma once
// The rack's expander link protocol: the shared one, plus the channel names
// of the personal monitor mixers on the expanders, one monitor channel per
// fifth kick of the link.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"

class cCorvexNamesAudioCore;
struct sMixerConfigurationSettings;

class cStageBoxCorvexDeviceManager : public cCorvexDeviceManager
{
public:
    static constexpr UBYTE kMonitorChannels = 40;
    static constexpr int kNameCalls = 5;
    static constexpr int kNameCharacters = 7;

    cStageBoxCorvexDeviceManager(cCorvexDriver* driver, cCorvexNamesAudioCore* audioCore,
                                 const sMixerConfigurationSettings& mixerConfiguration);

    void SendXqNames() override;

    // `name` takes at least 16 characters.
    void GetChannelNameForAudioSource(const sAudioSource& source, char* name) const;
    static UBYTE GetXq1AudioSourceType(eAudioSourceType type);
    static UBYTE GetXq1AudioSourceNumber(eAudioSourceType type, UBYTE number);
    sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source) const;
    void AddChannelNameAndStereoMessage(UBYTE channel, const char* name, bool stereo, UBYTE type, UBYTE number);

    UBYTE GetMonitorChannelCursor() const { return mMonitorChannel; }

private:
    cCorvexNamesAudioCore* mAudioCore;
    const sMixerConfigurationSettings& mMixerConfiguration;
    SLONG mCallCounter;
};
