#pragma once
// The preamp-link side of the surface channel selector that the patch mirror
// drives on every input or external-input repatch.
#include "Common/Qt/QZTypes.h"

class cSurfacePreAmpLinks
{
public:
    virtual ~cSurfacePreAmpLinks() = default;

    // remove 0 makes the links, any other value removes them.
    virtual void LinkInputPreAmp(UBYTE channel, UBYTE remove) = 0;
    virtual void LinkMixPreAmp(UBYTE mix, UBYTE remove) = 0;
};
