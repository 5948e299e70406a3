#pragma once
// The surface's soft controls as the root sees them. The soft rotaries, the
// Home key manager and the user keys live in the layer above the root, so the
// root makes them through this factory, which whoever starts a surface gives
// it, and keeps them through these small interfaces.
#include "Common/Qt/QZTypes.h"

#include <memory>

class cNetObject;
class cNonVolatileStorageManager;
class cStripRackContext;

// "Soft Rotaries Control Manager" as the root uses it.
class cSurfaceSoftRotaries
{
public:
    virtual ~cSurfaceSoftRotaries() = default;
    // The soft rotaries' flag of a scene's recall filter: a recall leaves the pages as they are.
    virtual void SetRecallFilter(bool filtered) = 0;
};

// The user keys' manager ("Surface Soft Controls") as the root uses it.
class cSurfaceUserKeys
{
public:
    virtual ~cSurfaceUserKeys() = default;
    virtual void MixerConfigurationChanged(bool showRecall) = 0;
    virtual void InputConfigurationChanged() = 0;
    // Key `key`'s flag of a scene's recall filter.
    virtual void SetRecallFilter(UWORD key, bool filtered) = 0;
};

class cSurfaceSoftControlsFactory
{
public:
    virtual ~cSurfaceSoftControlsFactory() = default;
    // Takes its blocks of the image as it is made: the root calls it in its place in the image layout.
    virtual std::unique_ptr<cSurfaceSoftRotaries> CreateSoftRotaryControlManager(cNonVolatileStorageManager& storage) = 0;
    // "Home Key Manager", with its links queued.
    virtual std::unique_ptr<cNetObject> CreateHomeKeyManager() = 0;
    // The user keys' manager with `switches` keys and `leds` LEDs, linked to the
    // panel's user keys, reading the mix rack's names and configurations from `rack`
    // (which outlives it).
    virtual std::unique_ptr<cSurfaceUserKeys> CreateSoftControlManager(UWORD switches, UWORD leds,
                                                                       cNonVolatileStorageManager& storage,
                                                                       const cStripRackContext& rack) = 0;
};
