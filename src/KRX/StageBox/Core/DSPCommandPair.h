#pragma once
// One entry of a DSP core's command queue: the command word (an address ORed
// with the memory operation) and its data word. Writers that gather their
// words keep them in this form, so a burst reaches the transport's ring
// without being copied pair by pair.
#include "Common/Qt/QZTypes.h"

struct sDSPCommandPair {
    ULONG mCommand;
    ULONG mData;
    bool operator==(const sDSPCommandPair& o) const { return mCommand == o.mCommand && mData == o.mData; }
};
