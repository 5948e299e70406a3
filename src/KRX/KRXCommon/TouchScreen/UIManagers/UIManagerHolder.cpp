#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <mutex>

namespace UIManagerHolderLocal {
std::atomic<cUIManagerHolder*> gInstance{nullptr};
std::mutex gMutex;
} // namespace UIManagerHolderLocal

cUIManagerHolder::cUIManagerHolder() : mNotificationWidgetState(new cNotificationWidgetState())
{
    cSyscallPollLocker lock;
    mUINameColourManager = new cUINameColourManager();
}

cUIManagerHolder::~cUIManagerHolder()
{
    // The point owners go before the points.
    delete mPAFLManager;
    if (mAudioSendReceivePointManager) {
        cSyscallPollLocker lock;
        delete mAudioSendReceivePointManager;
    }
    cSyscallPollLocker lock;
    delete mCustomMeteringManagerClient;
    delete mUICustomRotaryManager;
    delete mUISoftControlManager;
    delete mPreferencesManagerClient;
    delete mUIUserProfileManager;
    delete mNotificationPopupProxy;
    delete mUINameColourManager;
    delete mQuickNameManagerClient;
    delete mNotificationWidgetState;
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
        mUICustomRotaryManager = new cUICustomRotaryManager(cUICustomRotaryManager::kObjectName);
        const UWORD keys = cSurfaceHardwareDiscoveryBase::kNumberOfSoftKeys;
        mUISoftControlManager = new cUISoftControlManager(cUISoftControlManager::kObjectName,
                                                          cUISoftControlManager::kSurfaceBaseName, keys, keys);
        mQuickNameManagerClient = new cQuickNameManagerClient();
        // The proxy first: the managers' notices go through it.
        mNotificationPopupProxy = new cNotificationPopupProxy();
        const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        mUIUserProfileManager = new cUIUserProfileManager(rack ? rack->GetHostPrefix() : "", mNotificationPopupProxy);
        mPreferencesManagerClient = new cPreferencesManagerClient(mNotificationPopupProxy);
        mCustomMeteringManagerClient = new cCustomMeteringManagerClient();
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
