/*
 * Builds the concrete soft control managers behind the interfaces the surface root works with. Two
 * small adapters each hold a manager by value and forward the interface's calls to it, while the
 * home key manager is handed out directly as a net object. The caller owns what is returned.
 */
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"

#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/SoftControls/HomeKeyManager.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SoftControlManager.h"
#include "KRX/Surface/SoftControls/SoftRotaryControlManager.h"

namespace SurfaceSoftControlsCreatorFile {

// Adapter that lets the root set the recall filter without knowing the rotary manager's type; the
// manager lives and dies with it.
class cSoftRotaries : public cSurfaceSoftRotaries
{
public:
    explicit cSoftRotaries(cNonVolatileStorageManager& storage) : mManager(storage) {}
    void SetRecallFilter(bool filtered) override { mManager.SetRecallFilter(filtered); }

private:
    cSoftRotaryControlManager mManager;
};

class cUserKeys : public cSurfaceUserKeys
{
public:
    // The manager is given a reference to mSource, so the source must be constructed before it.
    // Member declaration order settles that, not the order written in this list.
    cUserKeys(UWORD switches, UWORD leds, cNonVolatileStorageManager& storage, const cStripRackContext& rack)
        : mSource(rack), mManager(switches, leds, storage, mSource)
    {
    }
    void MixerConfigurationChanged(bool showRecall) override { mManager.MixerConfigurationChanged(showRecall); }
    void InputConfigurationChanged() override { mManager.InputConfigurationChanged(); }
    // The filter is set per key here, unlike the rotaries' single flag.
    void SetRecallFilter(UWORD key, bool filtered) override { mManager.SetRecallFilter(key, filtered); }

private:
    // Declared first: the manager reads it until it is gone.
    // The user keys read the mix rack the surface was started with.
    cRackContextConfigurationSource mSource;
    cSurfaceSoftControlManager mManager;
};

} // namespace SurfaceSoftControlsCreatorFile

std::unique_ptr<cSurfaceSoftRotaries>
cSurfaceSoftControlsCreator::CreateSoftRotaryControlManager(cNonVolatileStorageManager& storage)
{
    return std::make_unique<SurfaceSoftControlsCreatorFile::cSoftRotaries>(storage);
}

// Needs no adapter, because the root receives it as a plain cNetObject.
std::unique_ptr<cNetObject> cSurfaceSoftControlsCreator::CreateHomeKeyManager()
{
    return std::make_unique<cHomeKeyManager>();
}

std::unique_ptr<cSurfaceUserKeys> cSurfaceSoftControlsCreator::CreateSoftControlManager(
    UWORD switches, UWORD leds, cNonVolatileStorageManager& storage, const cStripRackContext& rack)
{
    // The rack context is passed by reference and ends up in the adapter's configuration source,
    // not directly in the manager.
    return std::make_unique<SurfaceSoftControlsCreatorFile::cUserKeys>(switches, leds, storage, rack);
}
