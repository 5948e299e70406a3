#pragma once
// What the rack's MIDI control needs of the audio core: channel names and
// colours for the SysEx commands, the current mixer configuration to resolve
// strip bytes of buses, and the global tap tempo that MIDI clock feeds. The
// audio core implements it; the MIDI manager holds a pointer that may be null
// (then names, colours and tempos are not served).
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

struct sMixerConfigurationSettings;

class cMIDIAudioCoreServices
{
public:
    virtual ~cMIDIAudioCoreServices() = default;

    // The channel's stored name (8 characters and a terminator), or null when
    // the strip type has no names.
    virtual const char* GetChannelName(eChannelStripType type, UBYTE number) = 0;
    virtual void SetChannelName(eChannelStripType type, UBYTE number, const char* name) = 0;
    virtual UBYTE GetChannelColour(eChannelStripType type, UBYTE number) = 0;
    virtual void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) = 0;
    virtual const sMixerConfigurationSettings& GetMixerConfiguration() const = 0;
    // Hands a tempo measured from MIDI clock to the global tap tempo.
    virtual void SetGlobalBPMFromMIDI(UWORD bpm) = 0;
};
