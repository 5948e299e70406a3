#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <mutex>

namespace SurfaceDiscoveryLocal {
std::atomic<cSurfaceDiscovery*> gInstance{nullptr};
std::mutex gMutex;
} // namespace SurfaceDiscoveryLocal

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    std::lock_guard<std::mutex> lock(SurfaceDiscoveryLocal::gMutex);
    cSurfaceDiscovery* instance = SurfaceDiscoveryLocal::gInstance.load();
    if (!instance) {
        instance = new cSurfaceDiscovery();
        SurfaceDiscoveryLocal::gInstance.store(instance);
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

void cSurfaceDiscovery::Connect(const char* host, cApplicationSurfaceInterface* application)
{
    // No message may reach the old object while it goes.
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject =
        new cSurfaceDiscoveryObjectBase(kSurfaceDiscoveryObjectName, host, application, kFindAttempts);
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = nullptr;
}
