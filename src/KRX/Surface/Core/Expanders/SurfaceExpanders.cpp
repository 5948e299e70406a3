/*
 * Builds the expander and option-card objects and links status managers to the net objects they
 * follow. The Create functions only construct and hand over ownership through a unique_ptr;
 * linking is a later step by net object name. The surface's own manager is linked in Initialised,
 * under a fixed name, while the stage-box manager is linked under a path made of a rack prefix and
 * a fixed name.
 */
#include "KRX/Surface/Core/Expanders/SurfaceExpanders.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"

#include <cstdio>

namespace SurfaceExpanders {

std::unique_ptr<cPortBPlusManager> CreateOptionCardManager(cUSBManager* digitalAudio)
{
    // Two slots from unit slot 3, their programming and enable pins and the
    // board addresses of each slot.
    return std::make_unique<cPortBPlusManager>(digitalAudio, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                                               kOptionCardDiscoveryName);
}

std::unique_ptr<cCorvexStatusManager> CreateCorvexStatusManager(cCorvexStatusApplication* application)
{
    return std::make_unique<cCorvexStatusManager>(application, kCorvexStatusManagerName);
}

std::unique_ptr<cCorvexStatusManager> CreateStageboxCorvexStatusManager(cCorvexStatusApplication* application)
{
    return std::make_unique<cCorvexStatusManager>(application, kStageboxCorvexStatusManagerName);
}

void LinkStageboxCorvexStatusManager(cCorvexStatusManager& manager, const char* rackPathPrefix)
{
    // The buffer holds 127 characters and a terminator. The fixed name takes 25, so a prefix of
    // 102 characters still fits.
    char path[128];
    const int length = snprintf(path, sizeof(path), "%s%s", rackPathPrefix ? rackPathPrefix : "",
                                kRackCorvexNetObjectName);
    // snprintf returns the length the whole path needed, so a 103-character prefix gives 128 and
    // is refused. Linking with a cut path would name a different object.
    if (length < 0 || size_t(length) >= sizeof(path)) {
        QZ_ERROR("Rack path too long for the expander links: %s", rackPathPrefix);
        return;
    }
    manager.CreateAssignments(path);
}

} // namespace SurfaceExpanders

cSurfaceCorvexLink::cSurfaceCorvexLink(cUSBManager* digitalAudio, cNonVolatileStorageManager& storage,
                                       cMacAddress macAddress)
    : mDriver(std::make_unique<cCorvexDriver>(digitalAudio, SurfaceExpanders::kCorvexNetObjectName, storage,
                                              macAddress, SurfaceExpanders::kCorvexDriverId, true, false)),
      mDeviceManager(std::make_unique<cCorvexDeviceManager>(mDriver.get()))
{
    // The device manager takes the driver in its constructor, so the driver can only be given its
    // manager once both exist.
    mDriver->SetDeviceManager(mDeviceManager.get());
}

cSurfaceCorvexLink::~cSurfaceCorvexLink()
{
    // The driver unregisters before the manager it calls goes.
    mDriver.reset();
    mDeviceManager.reset();
}

void cSurfaceCorvexLink::Initialised(cCorvexStatusManager& statusManager)
{
    // The driver is initialised before the status manager makes its assignments to the link's
    // object name.
    mDriver->Initialised();
    statusManager.CreateAssignments(SurfaceExpanders::kCorvexNetObjectName);
}
