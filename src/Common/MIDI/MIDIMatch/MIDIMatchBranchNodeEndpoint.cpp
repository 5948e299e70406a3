#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"

#include <cstdio>

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble>& nibbles)
    : mListener(listener), mIdentifier(identifier), mNibbles(nibbles)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE>& receivedNibbles)
{
    mMessage.clear();
    const size_t count = receivedNibbles.size();
    for (size_t i = 0; i + 1 < count; i += 2)
        mMessage.push_back(UBYTE((receivedNibbles[i] << 4) | (receivedNibbles[i + 1] & 0x0F)));
    // A pattern of whole bytes always ends on a low nibble; a lone high nibble
    // from a caller's odd-length list still gives a byte of its own.
    if (count % 2)
        mMessage.push_back(UBYTE(receivedNibbles[count - 1] << 4));
    if (mListener)
        mListener->MIDIMatchTriggered(mIdentifier, mMessage);
}

std::string cMIDIMatchBranchNodeEndpoint::GetStringToMatch() const
{
    std::string text;
    text.reserve(mNibbles.size());
    for (const sMIDIMatchNibble& nibble : mNibbles) {
        if (nibble.mAnyNibble) {
            text += '*';
        } else {
            char digit[4];
            std::snprintf(digit, sizeof digit, "%01X", unsigned(nibble.mNibble));
            text += digit;
        }
    }
    return text;
}
