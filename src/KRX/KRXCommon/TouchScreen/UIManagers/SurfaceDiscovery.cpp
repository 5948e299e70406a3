/*
 * Creates the one cSurfaceDiscovery on first use and swaps the discovery object it owns. Connect
 * and the destructor hold the poll lock while an object is deleted, and readers on other threads
 * get the current pointer through atomics. Creating the instance also hands cSurfacePrefix a
 * function that reads the prefix.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <mutex>

namespace SurfaceDiscoveryLocal {
std::atomic<cSurfaceDiscovery*> gInstance{nullptr};
std::mutex gMutex;

// Widgets below this layer read the prefix through cSurfacePrefix.
const char* ReadSurfacePrefix()
{
    // Looked up afresh at each call, so the prefix follows a Connect, and is "" while there is no
    // instance or no object.
    cSurfaceDiscovery* instance = gInstance.load(std::memory_order_acquire);
    cSurfaceDiscoveryObjectBase* surface = instance ? instance->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetHostPrefix() : "";
}
} // namespace SurfaceDiscoveryLocal

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    cSurfaceDiscovery* instance = SurfaceDiscoveryLocal::gInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::lock_guard<std::mutex> lock(SurfaceDiscoveryLocal::gMutex);
    // Another thread may have created the instance while this one waited for the lock.
    instance = SurfaceDiscoveryLocal::gInstance.load(std::memory_order_acquire);
    if (!instance) {
        instance = new cSurfaceDiscovery();
        SurfaceDiscoveryLocal::gInstance.store(instance, std::memory_order_release);
        cSurfacePrefix::SetReader(&SurfaceDiscoveryLocal::ReadSurfacePrefix);
    }
    return instance;
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(SurfaceDiscoveryLocal::gMutex);
        instance = SurfaceDiscoveryLocal::gInstance.exchange(nullptr);
    }
    delete instance;
}

void cSurfaceDiscovery::Connect(const char* unitName, cApplicationSurfaceInterface* application)
{
    // No message may reach the old object while it goes.
    cSyscallPollLocker lock;
    // Emptied before the delete, so a later reader gets null and not the old pointer.
    delete mSurfaceDiscoveryObject.exchange(nullptr);
    mSurfaceDiscoveryObject.store(
        new cSurfaceDiscoveryObjectBase(kSurfaceDiscoveryObjectName, unitName, application, kMaximumRetries),
        std::memory_order_release);
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject.exchange(nullptr);
}
