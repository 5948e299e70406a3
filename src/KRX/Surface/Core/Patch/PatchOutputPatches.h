#pragma once
// The output patch tables the strips ask about, answered from the surface's
// patch mirror. The mirror is built after the strip container, so it is handed
// over once it exists; until then every output reads unpatched.
#include "KRX/Surface/Core/Strips/StripOutputPatches.h"

class cChannelMapperDiscovery;

class cPatchOutputPatches : public cStripOutputPatches
{
public:
    explicit cPatchOutputPatches(const cChannelMapperDiscovery* discovery = nullptr) : mDiscovery(discovery) {}

    void SetChannelMapperDiscovery(const cChannelMapperDiscovery* discovery) { mDiscovery = discovery; }
    sAudioSource GetOutputSource(eOutputTable table, UBYTE output) const override;

private:
    const cChannelMapperDiscovery* mDiscovery;
};
