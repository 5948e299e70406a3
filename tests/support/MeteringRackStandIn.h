#pragma once
// The mix rack as the touch-screen and editor metering repeaters see it: the
// current discovery object holding the rack's configurations, and metering
// blocks as "Metering Sources" sends them.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/QZNetMessage.h"

#include <functional>
#include <vector>

// A local discovery object that never enquires (no ticks reach it in tests).
inline void ConnectRackDiscovery() { cDiscovery::Instance()->Connect("", nullptr, false); }

// Stores a configuration in the discovery object as the rack's link would.
inline void StoreRackMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    const UWORD length = sMixerConfigurationSettings::GetQZNetMessageLength();
    cQZNetMessage message(static_cast<UWORD>(length + 1));
    message.SetLength(static_cast<UWORD>(length + 1));
    mixer.PackQZNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, length);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message);
}

inline void StoreRackStereoInputPairs(const std::vector<int>& stereoPairs)
{
    sInputConfigurationSettings inputs;
    for (int pair : stereoPairs)
        inputs.mIPStereoConfiguration.mStereo[pair] = 1;
    cQZNetMessage message(sInputConfigurationSettings::GetQZNetMessageLength());
    message.SetLength(sInputConfigurationSettings::GetQZNetMessageLength());
    inputs.PackQZNetMessage(message, 0);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message);
}

// A block of `count` meter values, value(i) for entry i, big-endian.
inline std::vector<UBYTE> MeterBlock(int count, const std::function<SWORD(int)>& value)
{
    std::vector<UBYTE> data;
    for (int i = 0; i < count; ++i) {
        const UWORD v = static_cast<UWORD>(value(i));
        data.push_back(static_cast<UBYTE>(v >> 8));
        data.push_back(static_cast<UBYTE>(v & 0xFF));
    }
    return data;
}

// A meter value and a flag byte, as the selected-channel meters carry them.
inline std::vector<UBYTE> MeterAndFlag(SWORD value, UBYTE flag)
{
    const UWORD v = static_cast<UWORD>(value);
    return {static_cast<UBYTE>(v >> 8), static_cast<UBYTE>(v & 0xFF), flag};
}
