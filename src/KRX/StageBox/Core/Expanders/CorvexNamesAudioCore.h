#pragma once
// What the rack's expander link needs of the audio core to send the personal
// monitor mixers their channel names: the channel mapper (whose monitor table
// says what each monitor channel carries) and the names of the strips. The
// audio core implements it.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

class cChannelMapper;

class cCorvexNamesAudioCore
{
public:
    virtual ~cCorvexNamesAudioCore() = default;
    // Null while the engine has none.
    virtual cChannelMapper* GetChannelMapper() const = 0;
    // The strip's stored name, or null when it has none.
    virtual const char* GetChannelName(eChannelStripType type, UBYTE number) = 0;
};
