#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDeviceManager.h"

#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/Expanders/CorvexNamesAudioCore.h"

#include <cstdio>
#include <cstring>

cStageBoxCorvexDeviceManager::cStageBoxCorvexDeviceManager(cCorvexDriver* driver, cCorvexNamesAudioCore* audioCore,
                                                           const sMixerConfigurationSettings& mixerConfiguration)
    : cCorvexDeviceManager(driver), mAudioCore(audioCore), mMixerConfiguration(mixerConfiguration), mCallCounter(0)
{
}

UBYTE cStageBoxCorvexDeviceManager::GetXq1AudioSourceType(eAudioSourceType type)
{
    static const UBYTE kCodes[13] = {3, 2, 2, 2, 2, 1, 1, 3, 4, 4, 6, 7, 8};
    if (type > 33)
        return 16;
    if (type >= 13)
        return UBYTE(type - 4);
    return type >= 0 ? kCodes[type] : 16;
}

UBYTE cStageBoxCorvexDeviceManager::GetXq1AudioSourceNumber(eAudioSourceType type, UBYTE number)
{
    return type == eAudioSourceExpander2 ? UBYTE(number + 32) : number;
}

sChannelStripKey cStageBoxCorvexDeviceManager::GetChannelStripKeyForAudioSource(const sAudioSource& source) const
{
    const UBYTE n = UBYTE(source.mNumber);
    switch (source.meType) {
    case eAudioSourceDirectOutput: case eAudioSourceInsertSendA: case eAudioSourceInsertSendB:
        return sChannelStripKey(eInputChannelStrip, n);
    case eAudioSourceMonoGroup: case eAudioSourceMonoGroupAlt:
        return sChannelStripKey(eMonoGroupChannelStrip, n);
    case eAudioSourceStereoGroup: case eAudioSourceStereoGroupAlt:
        return sChannelStripKey(eStereoGroupChannelStrip, UBYTE(n / 2));
    case eAudioSourceMonoAux: case eAudioSourceMonoAuxAlt:
        return sChannelStripKey(eMonoAuxChannelStrip, n);
    case eAudioSourceStereoAux: case eAudioSourceStereoAuxAlt:
        return sChannelStripKey(eStereoAuxChannelStrip, UBYTE(n / 2));
    case eAudioSourceMain: case eAudioSourceMainAlt:
        return sChannelStripKey(eMainChannelStrip, n);
    case eAudioSourceMonoMatrix: case eAudioSourceMonoMatrixAlt:
        return sChannelStripKey(eMonoMatrixChannelStrip, n);
    case eAudioSourceStereoMatrix: case eAudioSourceStereoMatrixAlt:
        return sChannelStripKey(eStereoMatrixChannelStrip, UBYTE(n / 2));
    case eAudioSourceFXSend: {
        const UBYTE mono = mMixerConfiguration.mNumberOfMonoFXSends;
        if (n < mono)
            return sChannelStripKey(eMonoFXSendChannelStrip, n);
        if (n < mono + mMixerConfiguration.mNumberOfStereoFXSends)
            return sChannelStripKey(eStereoFXSendChannelStrip, UBYTE(n - mono));
        return sChannelStripKey();
    }
    case eAudioSourceMonoWedge:
        return sChannelStripKey(eMonoWedgeChannelStrip, 0);
    case eAudioSourceStereoIEM:
        return sChannelStripKey(eStereoIEMChannelStrip, 0);
    default:
        return sChannelStripKey();
    }
}

void cStageBoxCorvexDeviceManager::GetChannelNameForAudioSource(const sAudioSource& source, char* name) const
{
    name[0] = 0;
    switch (source.meType) {
    case eAudioSourceNetworkPort:
        strcpy(name, "Surf");
        return;
    case eAudioSourceExpander1:
        snprintf(name, 16, "Zv1-%d", source.mNumber + 1);
        return;
    case eAudioSourceExpander2:
        snprintf(name, 16, "Zv3-%d", source.mNumber + 1);
        return;
    case eAudioSourceFXOutput:
        snprintf(name, 16, "FX-%d", source.mNumber / 2 + 1);
        return;
    default:
        break;
    }
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    if (key.mType == eNoChannelStrip || !mAudioCore)
        return;
    if (const char* stored = mAudioCore->GetChannelName(key.mType, key.mNumber)) {
        strncpy(name, stored, 15);
        name[15] = 0;
    }
}

void cStageBoxCorvexDeviceManager::AddChannelNameAndStereoMessage(UBYTE channel, const char* name, bool stereo,
                                                                  UBYTE type, UBYTE number)
{
    sCorvexMessage m = MakeMessage(eChannelNames, kEveryDevice, 15, NextMessageID());
    m.mReplyExpected = false;
    m.mTimeout = 250;
    m.mRetriesAllowed = 0;
    m.mBytes[4] = channel;
    for (int i = 0; i < kNameCharacters && name[i]; ++i)
        m.mBytes[5 + i] = UBYTE(name[i]);
    m.mBytes[12] = 0;
    m.mBytes[13] = stereo ? 1 : 0;
    m.mBytes[14] = type;
    m.mBytes[15] = number;
    AddMessageToQueue(m, false);
}

void cStageBoxCorvexDeviceManager::SendXqNames()
{
    if (++mCallCounter < kNameCalls)
        return;
    mCallCounter = 0;
    cChannelMapper* mapper = mAudioCore ? mAudioCore->GetChannelMapper() : nullptr;
    if (!mapper)
        return;
    const UBYTE channel = mMonitorChannel;
    const sAudioSource& source = mapper->GetPatchEntry(cChannelMapper::eTablePersonalMonitorOutputs, channel);
    char name[16];
    GetChannelNameForAudioSource(source, name);
    const bool stereo = mDriver && mDriver->GetStereoLink(UBYTE(channel / 2));
    AddChannelNameAndStereoMessage(channel, name, stereo, GetXq1AudioSourceType(source.meType),
                                   GetXq1AudioSourceNumber(source.meType, UBYTE(source.mNumber)));
    mMonitorChannel = UBYTE((channel + 1) % kMonitorChannels);
}
