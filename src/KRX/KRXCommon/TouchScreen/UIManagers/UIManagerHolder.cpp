#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <cstdio>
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
    for (int stageBox = 0; stageBox < 2; ++stageBox) {
        delete mIPCtlrUIManagers[stageBox];
        delete mIPCtlrStatusManagers[stageBox];
    }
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
        mQuickNameManagerClient = new cQuickNameManagerClient();
        // The proxy first: the managers' notices go through it.
        mNotificationPopupProxy = new cNotificationPopupProxy();
        const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        mUIUserProfileManager = new cUIUserProfileManager(rack ? rack->GetHostPrefix() : "", mNotificationPopupProxy);
        mPreferencesManagerClient = new cPreferencesManagerClient(mNotificationPopupProxy);
        const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        char path[128];
        std::snprintf(path, sizeof(path), "%sStageBox IP Ctlr Manager Holder", rack ? rack->GetHostPrefix() : "");
        mIPCtlrStatusManagers[1] = new cIPCtlrStatusManager("IPCtlr StageBox Status Manager", path);
        std::snprintf(path, sizeof(path), "%sSurface IP Ctlr Manager Holder", surface ? surface->GetHostPrefix() : "");
        mIPCtlrStatusManagers[0] = new cIPCtlrStatusManager("IPCtlr Surface Status Manager", path);
        mIPCtlrUIManagers[0] = new cIPCtlrUIManager(cIPCtlrUIManager::kSurfaceName, false);
        mIPCtlrUIManagers[1] = new cIPCtlrUIManager(cIPCtlrUIManager::kStageBoxName, true);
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
