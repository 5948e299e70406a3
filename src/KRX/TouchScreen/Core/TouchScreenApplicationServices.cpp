/*
 * Keeps the registered application object in one atomic pointer, which it does not own; the
 * release store and acquire load let a reader that finds the object also see everything written
 * before its registration.
 */
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"

#include <atomic>

namespace {
std::atomic<cTouchScreenApplicationServices*> gTouchScreenApplicationServices{nullptr};
}

void cTouchScreenApplicationServices::Register(cTouchScreenApplicationServices* services)
{
    gTouchScreenApplicationServices.store(services, std::memory_order_release);
}

cTouchScreenApplicationServices* cTouchScreenApplicationServices::Instance()
{
    return gTouchScreenApplicationServices.load(std::memory_order_acquire);
}

cUserInterfaceDialog* cTouchScreenApplicationServices::Dialog()
{
    // Read once into a local, so the object tested is the one called even if the registration is
    // cleared in between.
    cTouchScreenApplicationServices* services = Instance();
    return services ? services->GetTouchScreenDialog() : nullptr;
}
