#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Common/Qt/DebugTrace.h"

#include <atomic>
#include <mutex>

namespace UIManagerHolderLocal {
std::atomic<cUIManagerHolder*> gInstance{nullptr};
std::mutex gMutex;
} // namespace UIManagerHolderLocal

cUIManagerHolder* cUIManagerHolder::Instance()
{
    std::lock_guard<std::mutex> lock(UIManagerHolderLocal::gMutex);
    cUIManagerHolder* instance = UIManagerHolderLocal::gInstance.load();
    if (!instance) {
        instance = new cUIManagerHolder();
        UIManagerHolderLocal::gInstance.store(instance);
    }
    return instance;
}

bool cUIManagerHolder::HasInstance() { return UIManagerHolderLocal::gInstance.load() != nullptr; }

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(UIManagerHolderLocal::gMutex);
        instance = UIManagerHolderLocal::gInstance.exchange(nullptr);
    }
    delete instance;
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    if (mInitialEnquiryComplete) {
        QZ_ERROR("The user interface managers were already completed");
        return;
    }
    mInitialEnquiryComplete = true;
    emit ModelsCreated();
}
