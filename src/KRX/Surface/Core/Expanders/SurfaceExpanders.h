#pragma once
// The surface's own expander and option-card objects, built by the surface
// root in its order: the option-card slots (the surface's two, I/O ports 4
// and 5), the status manager of its own expander link, the link itself
// ("Surface Corvex NetObject", which reads the offline settings of ports 2
// and 3), and the status manager that follows the mix rack's expanders.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"

#include <memory>

class cCorvexDeviceManager;
class cCorvexDriver;
class cCorvexStatusApplication;
class cCorvexStatusManager;
class cNonVolatileStorageManager;
class cPortBPlusManager;
class cUSBManager;

namespace SurfaceExpanders {

constexpr const char* kOptionCardDiscoveryName = "Surface Option Card Discovery";
constexpr const char* kCorvexStatusManagerName = "Surface Corvex Status Manager";
constexpr const char* kStageboxCorvexStatusManagerName = "Surface Stagebox Corvex Status Manager";
constexpr const char* kCorvexNetObjectName = "Surface Corvex NetObject";
constexpr const char* kRackCorvexNetObjectName = "Stagebox Corvex NetObject";
constexpr UBYTE kCorvexDriverId = 12;

std::unique_ptr<cPortBPlusManager> CreateOptionCardManager(cUSBManager* digitalAudio);
std::unique_ptr<cCorvexStatusManager> CreateCorvexStatusManager(cCorvexStatusApplication* application);
std::unique_ptr<cCorvexStatusManager> CreateStageboxCorvexStatusManager(cCorvexStatusApplication* application);
// Links the stage-box status manager to the rack's link net object, once the
// rack's path prefix is known (empty for a rack in this process).
void LinkStageboxCorvexStatusManager(cCorvexStatusManager& manager, const char* rackPathPrefix);

} // namespace SurfaceExpanders

// The surface's expander link: its driver and device manager.
class cSurfaceCorvexLink
{
public:
    cSurfaceCorvexLink(cUSBManager* digitalAudio, cNonVolatileStorageManager& storage, cMacAddress macAddress);
    ~cSurfaceCorvexLink();

    // Once the link's input and output drivers exist: registers the driver
    // and links the surface's status manager to the link's device records.
    void Initialised(cCorvexStatusManager& statusManager);

    cCorvexDriver* GetDriver() const { return mDriver.get(); }
    cCorvexDeviceManager* GetDeviceManager() const { return mDeviceManager.get(); }

private:
    std::unique_ptr<cCorvexDriver> mDriver;
    std::unique_ptr<cCorvexDeviceManager> mDeviceManager;
};
