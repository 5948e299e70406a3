#pragma once
// What the channel mapper tells the channel selector manager around a patch
// change, so that the selectors drop their links to a preamp or an external
// input before its source changes (remove 1) and make them again after it
// (remove 0). The channel selector manager implements it and registers itself
// with the mapper while it exists.
#include "Common/Qt/QZTypes.h"

class cChannelSelectorPatchLinks
{
public:
    virtual ~cChannelSelectorPatchLinks() = default;

    virtual void LinkInputMicPre(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, UBYTE remove) = 0;
};
