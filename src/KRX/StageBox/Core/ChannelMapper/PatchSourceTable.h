#pragma once
// Where every kind of audio source lives in the router: the one table that
// turns a patch entry (source type, number, channel offset) into the port,
// address, coefficient entry and mute of the slot it feeds.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"

class cChannelMapperBase;

struct sPatchTarget
{
    UBYTE mPort = 16;
    UWORD mAddress = 0;
    UWORD mCoefficientIndex = 0;
    bool mMute = true;
};

namespace PatchSourceTable {

// Resolves `source` for the right leg when offset is 1. Mix-kind sources are
// checked against the mapper's mixer configuration and read as silence when the
// configuration lacks them; unsupported types read as silence (logged). False,
// logged, when the number lies beyond its source block: the slot must be left
// as it is.
bool Resolve(const cChannelMapperBase& mapper, const sAudioSource& source, UBYTE offset, bool polarity,
             sPatchTarget& target);

} // namespace PatchSourceTable
