#pragma once
// Makes the surface root's soft controls: "Soft Rotaries Control Manager",
// "Home Key Manager" and the user keys' "Surface Soft Controls". Whoever starts
// a surface gives the root one of these.
#include "KRX/Surface/Core/Root/SurfaceSoftControlsFactory.h"

class cSurfaceSoftControlsCreator : public cSurfaceSoftControlsFactory
{
public:
    std::unique_ptr<cSurfaceSoftRotaries> CreateSoftRotaryControlManager(cNonVolatileStorageManager& storage) override;
    std::unique_ptr<cNetObject> CreateHomeKeyManager() override;
    std::unique_ptr<cSurfaceUserKeys> CreateSoftControlManager(UWORD switches, UWORD leds,
                                                               cNonVolatileStorageManager& storage,
                                                               const cStripRackContext& rack) override;
};
