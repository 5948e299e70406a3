#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionSource.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <mutex>

namespace UIManagerHolderLocal {
std::atomic<cUIManagerHolder*> gInstance{nullptr};
std::mutex gMutex;
} // namespace UIManagerHolderLocal

cUIManagerHolder::cUIManagerHolder() : mUINameColourManager(new cUINameColourManager()) {}

cUIManagerHolder::~cUIManagerHolder()
{
    delete mRoutingManager;
    // The point owners go before the points.
    delete mSocketManager;
    delete mPAFLManager;
    delete mChannelManager;
    delete mFXRack;
    if (mAudioSendReceivePointManager) {
        cSyscallPollLocker lock;
        delete mAudioSendReceivePointManager;
    }
    delete mUINameColourManager;
}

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

void cUIManagerHolder::CreatePatchModel()
{
    if (mAudioSendReceivePointManager) {
        QZ_ERROR("The patch model was already created");
        return;
    }
    {
        cSyscallPollLocker lock;
        mAudioSendReceivePointManager = new cAudioSendReceivePointManager(cAudioSendReceivePointManager::kObjectName);
    }
    mRoutingManager->RefreshMixConfig();
    mFXRack = new cFXRack(mAudioSendReceivePointManager);
    mChannelManager = new cChannelManager(mAudioSendReceivePointManager);
    mPAFLManager = new cPAFLManager(mAudioSendReceivePointManager);
    mSocketManager = new cSocketManager();
}

cRoutingManager* cUIManagerHolder::MakeRoutingManager() { return new cRoutingManager(); }

bool cUIManagerHolder::GetCurrentUserPermission(eUserPermissions permission) const
{
    return mUserPermissionSource && mUserPermissionSource->GetCurrentUserPermission(permission);
}
