/*
 * Holds one cDiscovery for the process, which in turn owns one discovery object at a time. The
 * mutex covers only the instance pointer; the discovery object is replaced and deleted under the
 * syscall poll lock instead.
 */
#include "KRX/KRXCommon/Surface/Discovery.h"

#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/Syscall.h"

#include <mutex>

namespace DiscoveryLocal {
cDiscovery* gDiscoveryInstance = nullptr;
std::mutex gDiscoveryMutex;
} // namespace DiscoveryLocal

cDiscovery* cDiscovery::Instance()
{
    std::lock_guard<std::mutex> lock(DiscoveryLocal::gDiscoveryMutex);
    if (!DiscoveryLocal::gDiscoveryInstance)
        DiscoveryLocal::gDiscoveryInstance = new cDiscovery();
    return DiscoveryLocal::gDiscoveryInstance;
}

void cDiscovery::DeleteInstance()
{
    cDiscovery* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(DiscoveryLocal::gDiscoveryMutex);
        instance = DiscoveryLocal::gDiscoveryInstance;
        DiscoveryLocal::gDiscoveryInstance = nullptr;
    }
    // Deleted after the mutex is released, so that the destructor doesn't wait for the syscall
    // poll lock while holding it.
    delete instance;
}

void cDiscovery::Connect(const char* host, cApplicationStageboxInterface* application, bool createChannelSelector)
{
    // No message may reach the old object while it goes.
    cSyscallPollLocker lock;
    // A pointer got earlier from GetStageBoxDiscoveryObject is dead after this.
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = new cStageBoxDiscoveryObjectBase(kStageBoxDiscoveryObjectName, host, application,
                                                                createChannelSelector, kRetryLimit);
}

cDiscovery::~cDiscovery()
{
    cSyscallPollLocker lock;
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = nullptr;
}
