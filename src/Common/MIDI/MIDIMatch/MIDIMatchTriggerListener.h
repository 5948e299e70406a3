#pragma once
// Told when a pattern registered with a MIDI match manager has matched.
#include "Common/Qt/QZTypes.h"

#include <vector>

class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() {}
    // `message` holds every byte of the match, the open ones included. The
    // listener must not add or remove patterns from inside this call.
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& message) = 0;
};
