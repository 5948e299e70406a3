#pragma once
// The pieces a MIDI match pattern is made of: a pattern is a list of nibbles,
// two per byte with the high nibble first, any of which may be left open.
#include "Common/Qt/QZTypes.h"

#include <vector>

struct sMIDIMatchNibble {
    UBYTE mNibble;   // 0 to 15; means nothing when mAnyNibble is set
    bool mAnyNibble; // fits every nibble

    bool Fits(UBYTE nibble) const { return mAnyNibble || mNibble == nibble; }
    // Whether a pattern nibble may share a node with this one: both open, or both fixed to one value.
    bool SameAs(const sMIDIMatchNibble& other) const
    {
        return mAnyNibble ? other.mAnyNibble : (!other.mAnyNibble && other.mNibble == mNibble);
    }
};

struct sMIDIMatchByteListIdentifier {
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mNibbles;
};
