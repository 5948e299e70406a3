#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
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
    // The point owners go before the points.
    delete mPAFLManager;
    if (mAudioSendReceivePointManager) {
        cSyscallPollLocker lock;
        delete mAudioSendReceivePointManager;
    }
    delete mUINameColourManager;
    if (mQuickNameManagerClient) {
        cSyscallPollLocker lock;
        delete mQuickNameManagerClient;
    }
    if (mUISetupSwitchManager) {
        cSyscallPollLocker lock;
        delete mUISetupSwitchManager;
    }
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
    {
        cSyscallPollLocker lock;
        mQuickNameManagerClient = new cQuickNameManagerClient();
        mUISetupSwitchManager = new cUISetupSwitchManager(cUISetupSwitchManager::kObjectName);
    }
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
    mPAFLManager = new cPAFLManager(mAudioSendReceivePointManager);
}
