#pragma once
// "PreAmp Option Discovery": the surface's copy of the mix rack's per-input
// flag telling whether an input's preamp is operated as trim from the surface.
// The channel selector and the processing-section visibility ask it per input.
#include "QZNet/Core/NetObject.h"

class cSurfaceRootServices;

class cPreAmpOptionDiscovery : public cNetObject
{
public:
    static constexpr const char* kObjectName = "PreAmp Option Discovery";
    static constexpr const char* kRackManagerName = "PreAmp Option Manager";
    static constexpr int kNumberOfInputs = 128;

    cPreAmpOptionDiscovery(const char* rackPrefix, cSurfaceRootServices* surface);
    ~cPreAmpOptionDiscovery() override;

    void CreateAssignments(const char* rackPrefix);
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;
    void EntrypointMessage(cQZNetMessage& message) override;

private:
    cSurfaceRootServices* mSurface;
    bool mTrimOnSurface[kNumberOfInputs];
};
