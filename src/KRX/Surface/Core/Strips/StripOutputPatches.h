#pragma once
// What a strip asks of the surface's mirror of the output patch tables: the
// source patched to one output of a table. The channel mapper discovery
// implements it; an output it does not know reads unpatched.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"

class cStripOutputPatches
{
public:
    enum eOutputTable { eLocalOutputs, eCorvex1Outputs, eCorvex2Outputs, eGVekOutputs, eXqOutputs };

    virtual ~cStripOutputPatches() = default;
    virtual sAudioSource GetOutputSource(eOutputTable table, UBYTE output) const = 0;
};
