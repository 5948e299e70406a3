#pragma once
// One registered pattern: where it ends in the tree it reports its matches to
// the listener.
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"

#include <string>
#include <vector>

class cMIDIMatchTriggerListener;

class cMIDIMatchBranchNodeEndpoint
{
public:
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                 const std::vector<sMIDIMatchNibble>& nibbles);

    // Joins the received nibbles into bytes and hands them to the listener.
    void TriggerAction(const std::vector<UBYTE>& receivedNibbles);

    // The pattern, one character a nibble: "*" for an open one, else its hexadecimal digit.
    std::string GetStringToMatch() const;

    int GetIdentifier() const { return mIdentifier; }
    const std::vector<sMIDIMatchNibble>& GetNibbles() const { return mNibbles; }

private:
    cMIDIMatchTriggerListener* mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mNibbles;
    // Reused for every report, so matching allocates nothing once warm.
    std::vector<UBYTE> mMessage;
};
