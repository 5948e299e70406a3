#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RemoteUnitDiscoverySource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneClientListSource.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImagesInterface.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HolderQMLImageSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneUpdateKeyServices.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXQtGUIComponents/SelectedChannelSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIHighlightChannelSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserPermissionSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/FPSWidget.h"
#include "QZNet/Core/Syscall.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace UIManagerHolderLocal {
std::atomic<cUIManagerHolder*> gInstance{nullptr};
std::mutex gMutex;
std::atomic<cUIManagerHolder::tExternalControllerManagerFactory> gExternalControllerFactory{nullptr};
std::atomic<cUIManagerHolder::tFXImagesFactory> gFXImagesFactory{nullptr};

const char* MixRackPrefix()
{
    const cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object ? object->GetHostPrefix() : "";
}

const char* SurfacePrefix()
{
    const cSurfaceDiscoveryObjectBase* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object ? object->GetHostPrefix() : "";
}

template <typename T> void DeleteAndClear(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}
} // namespace UIManagerHolderLocal

void cUIManagerHolder::SetExternalControllerManagerFactory(tExternalControllerManagerFactory factory)
{
    UIManagerHolderLocal::gExternalControllerFactory.store(factory);
}

void cUIManagerHolder::SetFXImagesFactory(tFXImagesFactory factory)
{
    UIManagerHolderLocal::gFXImagesFactory.store(factory);
}

cUIManagerHolder::cUIManagerHolder()
{
    setObjectName(kObjectName);
    // The graphs below the managers follow the selected channel through us.
    cSelectedChannelSource::SetSource(this);
    // A net object: the syscall thread reaches it as soon as it registers.
    cSyscallPollLocker lock;
    mUINameColourManager = new cUINameColourManager();
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    cUIManagerHolder* instance = UIManagerHolderLocal::gInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::lock_guard<std::mutex> lock(UIManagerHolderLocal::gMutex);
    instance = UIManagerHolderLocal::gInstance.load(std::memory_order_acquire);
    if (instance) {
        QZ_ERROR("UIManagerHolder creation contested. access may NULL");
        return instance;
    }
    // Published only once its first stage is done: a caller on another thread
    // waits on the mutex rather than seeing a half-built holder.
    instance = new cUIManagerHolder();
    instance->Init();
    UIManagerHolderLocal::gInstance.store(instance, std::memory_order_release);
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

void cUIManagerHolder::Init()
{
    cProjectUIUtility::Init();
    cFXGUIIdentity::Init();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    cImageManager::Instance();
    if (tFXImagesFactory factory = UIManagerHolderLocal::gFXImagesFactory.load())
        mFXImages = factory();
    mRotaryImages = new cRotaryImages();
    mCompImages = new cCompImages();
    mPreampModelImages = new cPreampModelImages();
    mQMLImageSource = new cHolderQMLImageSource(mFXImages, mPreampModelImages);
    cQMLImageSource::Register(mQMLImageSource);
    if (tExternalControllerManagerFactory factory = UIManagerHolderLocal::gExternalControllerFactory.load())
        mExternalControllerManager = factory();
    // The forms lie below this layer and reach the rotary's manager only
    // through this: a form that hides, and a blocking popup or keyboard, take
    // the rotary off the control beneath, which would otherwise still turn and
    // still glow under the popup.
    cFormBase::SetExternalControllerManager(mExternalControllerManager);
    mRoutingManager = new cRoutingManager();
    mNotificationWidgetState = new cNotificationWidgetState();
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    if (mInitialEnquiryComplete) {
        QZ_ERROR("The user interface managers were already completed");
        return;
    }
    mInitialEnquiryComplete = true;

    // Every other unit's object is named prefix + base name; both prefixes
    // are empty for the units in this process.
    const char* rackPrefix = UIManagerHolderLocal::MixRackPrefix();
    const char* surfacePrefix = UIManagerHolderLocal::SurfacePrefix();
    char name[kNameLength];

    // The channel lists follow the mix rack's configurations; with no rack
    // known there is nothing to follow yet.
    if (cDiscovery::Instance()->GetStageBoxDiscoveryObject()) {
        cProjectUIUtility::InputConfigurationChanged();
        cProjectUIUtility::MixerConfigurationChanged();
    }

    {
        cSyscallPollLocker lock;
        mDateTimeClient = new cDateTimeNTPClient(kDateTimeClientName, rackPrefix, false, this);
    }
    QZ_EVENT("Switching to Stagebox Clock");
    cBaseEventLogger::SetClock(mDateTimeClient);

    {
        // The syscall thread reaches each net object as soon as it registers.
        cSyscallPollLocker lock;
        mRoutingManager->RefreshMixConfig();
        // The name and colour manager was made with the holder: the point
        // texts read it.
        mUIBankSwitcherManager = new cUIBankSwitcherManager(kBankSwitcherManagerName);
        mUICustomRotaryManager = new cUICustomRotaryManager(cUICustomRotaryManager::kObjectName);
        const UWORD softKeys = cSurfaceHardwareDiscoveryBase::kNumberOfSoftKeys;
        mUISoftControlManager = new cUISoftControlManager(cUISoftControlManager::kObjectName,
                                                          cUISoftControlManager::kSurfaceBaseName, softKeys, softKeys);
        // The remote controllers of the surface and of the mix rack, then
        // the status managers that find their holders.
        mIPCtlrUIManagers[0] = new cIPCtlrUIManager(cIPCtlrUIManager::kSurfaceName, false);
        mIPCtlrUIManagers[1] = new cIPCtlrUIManager(cIPCtlrUIManager::kStageBoxName, true);
        snprintf(name, sizeof(name), "%sStageBox IP Ctlr Manager Holder", rackPrefix);
        mIPCtlrStatusManagers[1] = new cIPCtlrStatusManager("IPCtlr StageBox Status Manager", name);
        snprintf(name, sizeof(name), "%sSurface IP Ctlr Manager Holder", surfacePrefix);
        mIPCtlrStatusManagers[0] = new cIPCtlrStatusManager("IPCtlr Surface Status Manager", name);
        // The notices of the copy/paste/reset, user, preference and listen
        // managers go through the proxy, so it is made before them.
        mNotificationPopupProxy = new cNotificationPopupProxy();
        mUICopyPasteResetManager =
            new cUICopyPasteResetManager(cUICopyPasteResetManager::kObjectName, mNotificationPopupProxy);
        mUIUserProfileManager = new cUIUserProfileManager(rackPrefix, mNotificationPopupProxy);
        // Every cover, greyed control and refused key asks the logged-in
        // user's rights through it; a source given before (a test's) stays.
        mUIUserPermissionSource = new cUIUserPermissionSource(mUIUserProfileManager);
        if (!cUserPermissionSource::Get())
            cUserPermissionSource::Register(mUIUserPermissionSource);
        CreateAudioSendReceivePointManager();
        mPreferencesManagerClient = new cPreferencesManagerClient(mNotificationPopupProxy);
        mLibraryManagerClient = new cLibraryManagerClient();
        mShowManagerClient = new cShowManagerClient();
        mSceneClient = new cSceneManagerIntermediateClient(new cHolderSceneUpdateKeyServices(this));
        connect(mSceneClient, &cSceneManagerIntermediateClient::TimedNotification, mNotificationPopupProxy,
                &cNotificationPopupProxy::NewTimedPopup);
        // The scene lists of every screen read names and status through it.
        cSceneListSource::Publish(new cSceneClientListSource(mSceneClient, mPreferencesManagerClient, this));
        mUISetupSwitchManager = new cUISetupSwitchManager(cUISetupSwitchManager::kObjectName);
        mUIListenManager = new cUIListenManager(cUIListenManager::kObjectName, mNotificationPopupProxy);
        // The listen overlays follow the selected channel through it.
        connect(this, &cUIManagerHolder::ChannelChanged, mUIListenManager, &cUIListenManager::ChannelChanged);
        mQuickNameManagerClient = new cQuickNameManagerClient();
        mCustomMeteringManagerClient = new cCustomMeteringManagerClient();

        // The touch screen's own view of the expanders: the editor's application
        // already hears every expander change through the surface's and the mix
        // rack's own managers, so these tell no application.
        mSurfaceCorvexStatusManager = new cCorvexStatusManager(nullptr, kSurfaceStatusManagerName);
        snprintf(name, sizeof(name), "%s%s", surfacePrefix, kSurfaceCorvexName);
        mSurfaceCorvexStatusManager->CreateAssignments(name);
        mStageBoxCorvexStatusManager = new cCorvexStatusManager(nullptr, kStageBoxStatusManagerName);
        snprintf(name, sizeof(name), "%s%s", rackPrefix, kStageBoxCorvexName);
        mStageBoxCorvexStatusManager->CreateAssignments(name);
    }

    CreatePointOwners();
    // Each unit follows its engine FX manager from now on.
    if (mFXRack)
        mFXRack->CreateAssignments(rackPrefix);
    {
        cSyscallPollLocker lock;
        mLibraryFormIntermediate = new cLibraryFormIntermediate(this, GetTouchScreenType());
    }
    {
        cSyscallPollLocker lock;
        mUIChannelSelectListener = new cUIChannelSelectListener(this);
        mUIChannelMapperListener = new cUIChannelMapperListener(this);
    }
    if (!mSocketManager) {
        // Its 728 switch drivers each register a net object. Taken for each
        // of them, the lock was given up to the syscall thread, still
        // delivering the links queued before, between drivers, and this
        // thread waited for it again and again; held once, it waits once.
        cSyscallPollLocker lock;
        mSocketManager = new cSocketManager();
    }
    {
        cSyscallPollLocker lock;
        // Its first card report sizes the I/O ports' sockets.
        mUIOptionCardManager = new cUIOptionCardManager();
        mUIOptionCardManager->SetIOPortSizeSink(mSocketManager);
        mMultiChannelDCADriverHolder = new cMultiChannelDCADriverHolder();
    }
    // The overlays describe channels from the model from now on.
    mHighlightChannelSource = new cUIHighlightChannelSource(this);
    cHighlightChannelSource::SetInstance(mHighlightChannelSource);
    FollowRemoteConnection();
    emit ModelsCreated();
}

void cUIManagerHolder::FollowRemoteConnection()
{
    cRemoteUnitDiscoverySource* remote = cRemoteUnitDiscoverySource::Instance();
    if (!remote)
        return;
    // The units' objects are made once the connection is whole: on the way a
    // connection may restart the application, and a counter of the earlier
    // pass would leave its subscription on the unit behind it, to a handle
    // that the next pass gives another object. A connection made before this
    // pass gets them at once.
    if (remote->IsRemoteConnectionComplete()) {
        EditorRemoteMixRackConnected();
        EditorRemoteSurfaceConnected();
    }
    QObject* source = remote->GetConnectionSignalSource();
    if (!source)
        return;
    connect(source, SIGNAL(ConnectedStateEnteredSignal()), this, SLOT(EditorRemoteMixRackConnected()));
    connect(source, SIGNAL(ConnectedStateEnteredSignal()), this, SLOT(EditorRemoteSurfaceConnected()));
    connect(source, SIGNAL(StageBoxDisconnected()), this, SLOT(EditorRemoteMixRackDisconnected()));
    connect(source, SIGNAL(SurfaceDisconnected()), this, SLOT(EditorRemoteSurfaceDisconnected()));
}

namespace UIManagerHolderLocal {
cDiscoveryObjectBase* RemoteDiscoveryObject(bool mixRack)
{
    cRemoteUnitDiscoverySource* remote = cRemoteUnitDiscoverySource::Instance();
    if (!remote)
        return nullptr;
    return mixRack ? remote->GetRemoteMixRackDiscoveryObject() : remote->GetRemoteSurfaceDiscoveryObject();
}
} // namespace UIManagerHolderLocal

// The discovery object is read now: a signal that came queued may find it
// gone already.
void cUIManagerHolder::RemoteUnitConnected(bool mixRack)
{
    cDiscoveryObjectBase* discovery = UIManagerHolderLocal::RemoteDiscoveryObject(mixRack);
    auto setCounter = mixRack ? &cUIManagerHolder::SetMixRackNetworkConnectionCounter
                              : &cUIManagerHolder::SetSurfaceNetworkConnectionCounter;
    auto setManager = mixRack ? &cUIManagerHolder::SetMixRackNetworkSettingsManager
                              : &cUIManagerHolder::SetSurfaceNetworkSettingsManager;
    {
        cSyscallPollLocker lock;
        (this->*setCounter)(nullptr);
        if (discovery)
            (this->*setCounter)(new cNetworkConnectionCounter(
                discovery, mixRack ? cNetworkConnectionCounter::kMixRackName : cNetworkConnectionCounter::kSurfaceName,
                nullptr));
    }
    (this->*setManager)(discovery ? new cUINetworkSettingsManager(discovery, mixRack, nullptr) : nullptr);
}

void cUIManagerHolder::EditorRemoteMixRackConnected() { RemoteUnitConnected(true); }

void cUIManagerHolder::EditorRemoteSurfaceConnected() { RemoteUnitConnected(false); }

void cUIManagerHolder::EditorRemoteMixRackDisconnected()
{
    cSyscallPollLocker lock;
    SetMixRackNetworkConnectionCounter(nullptr);
    SetMixRackNetworkSettingsManager(nullptr);
}

void cUIManagerHolder::EditorRemoteSurfaceDisconnected()
{
    cSyscallPollLocker lock;
    SetSurfaceNetworkConnectionCounter(nullptr);
    SetSurfaceNetworkSettingsManager(nullptr);
}

void cUIManagerHolder::CreatePatchModel()
{
    if (mAudioSendReceivePointManager) {
        QZ_ERROR("The patch model was already created");
        return;
    }
    if (mRoutingManager)
        mRoutingManager->RefreshMixConfig();
    CreateAudioSendReceivePointManager();
    CreatePointOwners();
    if (!mSocketManager)
        mSocketManager = new cSocketManager();
}

void cUIManagerHolder::CreateAudioSendReceivePointManager()
{
    if (mAudioSendReceivePointManager)
        return;
    cSyscallPollLocker lock;
    mAudioSendReceivePointManager = new cAudioSendReceivePointManager(cAudioSendReceivePointManager::kObjectName);
}

void cUIManagerHolder::CreatePointOwners()
{
    if (!mAudioSendReceivePointManager)
        return;
    // The effects rack and the channels own points the PAFL buses patch to.
    if (!mFXRack)
        mFXRack = new cFXRack(mAudioSendReceivePointManager);
    if (!mChannelManager)
        mChannelManager = new cChannelManager(mAudioSendReceivePointManager);
    if (!mPAFLManager)
        mPAFLManager = new cPAFLManager(mAudioSendReceivePointManager);
}

cUserPermissionSource* cUIManagerHolder::GetUIUserPermissionSource() const { return mUIUserPermissionSource; }

bool cUIManagerHolder::GetCurrentUserPermission(eUserPermissions permission) const
{
    if (mUserPermissionSource)
        return mUserPermissionSource->GetCurrentUserPermission(permission);
    // Nobody may before the user profiles are known.
    return mUIUserProfileManager && mUIUserProfileManager->GetCurrentUserPermission(permission);
}

cUIManagerHolder::~cUIManagerHolder()
{
    using UIManagerHolderLocal::DeleteAndClear;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    if (cSelectedChannelSource::Source() == this)
        cSelectedChannelSource::SetSource(nullptr);
    if (mHighlightChannelSource && cHighlightChannelSource::Instance() == mHighlightChannelSource)
        cHighlightChannelSource::SetInstance(nullptr);
    DeleteAndClear(mHighlightChannelSource);
    {
        // The listeners are net objects: no message may reach them as they go.
        cSyscallPollLocker lock;
        DeleteAndClear(mUIChannelMapperListener);
        DeleteAndClear(mUIChannelSelectListener);
        // No card report may reach the sockets once they start to go.
        if (mUIOptionCardManager)
            mUIOptionCardManager->SetIOPortSizeSink(nullptr);
    }
    if (cFormBase::GetExternalControllerManager() == mExternalControllerManager)
        cFormBase::SetExternalControllerManager(nullptr);
    DeleteAndClear(mExternalControllerManager);
    DeleteAndClear(mChannelManager);
    DeleteAndClear(mFXRack);
    // The point owners go before the points.
    DeleteAndClear(mPAFLManager);
    DeleteAndClear(mSocketManager);
    {
        cSyscallPollLocker lock;
        // Custom metering, quick-name, scene, show, preferences, library.
        DeleteAndClear(mCustomMeteringManagerClient);
        DeleteAndClear(mQuickNameManagerClient);
        if (auto* source = findChild<cSceneClientListSource*>()) {
            if (cSceneListSource::Instance() == source)
                cSceneListSource::Publish(nullptr);
            delete source;
        }
        DeleteAndClear(mSceneClient);
        DeleteAndClear(mShowManagerClient);
        DeleteAndClear(mPreferencesManagerClient);
        DeleteAndClear(mLibraryManagerClient);
        DeleteAndClear(mLibraryFormIntermediate);
        DeleteAndClear(mUISetupSwitchManager);
        DeleteAndClear(mAudioSendReceivePointManager);
        DeleteAndClear(mUINameColourManager);
        DeleteAndClear(mUIBankSwitcherManager);
        DeleteAndClear(mUICustomRotaryManager);
        DeleteAndClear(mUISoftControlManager);
        for (int stageBox = 0; stageBox < 2; ++stageBox) {
            DeleteAndClear(mIPCtlrUIManagers[stageBox]);
            DeleteAndClear(mIPCtlrStatusManagers[stageBox]);
        }
        DeleteAndClear(mUICopyPasteResetManager);
        DeleteAndClear(mUIListenManager);
        DeleteAndClear(mUIUserPermissionSource);
        DeleteAndClear(mUIUserProfileManager);
        DeleteAndClear(mUIOptionCardManager);
        DeleteAndClear(mSurfaceCorvexStatusManager);
        DeleteAndClear(mStageBoxCorvexStatusManager);
        DeleteAndClear(mMultiChannelDCADriverHolder);
        DeleteAndClear(mMixRackNetworkConnectionCounter);
        DeleteAndClear(mSurfaceNetworkConnectionCounter);
        DeleteAndClear(mMixRackNetworkSettingsManager);
        DeleteAndClear(mSurfaceNetworkSettingsManager);
    }
    cQMLImageSource::Unregister(mQMLImageSource);
    DeleteAndClear(mQMLImageSource);
    DeleteAndClear(mRotaryImages);
    DeleteAndClear(mPreampModelImages);
    DeleteAndClear(mFXImages);
    DeleteAndClear(mCompImages);
    DeleteAndClear(mRoutingManager);
    DeleteAndClear(mNotificationWidgetState);
    DeleteAndClear(mNotificationPopupProxy);
    cProjectUIUtility::CleanUp();
    cFXGUIIdentity::CleanUp();
    // Events take the local clock again before the rack's clock goes.
    if (cBaseEventLogger::Clock() == mDateTimeClient)
        cBaseEventLogger::SetClock(nullptr);
    {
        cSyscallPollLocker lock;
        DeleteAndClear(mDateTimeClient);
    }
    // The overlay's net object must not outlive the system it measures.
    DeleteAndClear(mFPSWidget);
}

// The pages showing the old object hear of the change only once it is gone:
// they rebuild for the new one at once.
template <class tObject> void UIManagerHolderReplaceNetworkObject(tObject*& held, tObject* replacement)
{
    if (held == replacement)
        return;
    cSyscallPollLocker lock;
    delete held;
    held = replacement;
}

void cUIManagerHolder::SetMixRackNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    UIManagerHolderReplaceNetworkObject(mMixRackNetworkConnectionCounter, counter);
    emit MixRackNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter)
{
    UIManagerHolderReplaceNetworkObject(mSurfaceNetworkConnectionCounter, counter);
    emit SurfaceNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetMixRackNetworkSettingsManager(cUINetworkSettingsManager* manager)
{
    UIManagerHolderReplaceNetworkObject(mMixRackNetworkSettingsManager, manager);
    emit MixRackNetworkSettingsManagerChanged();
}

void cUIManagerHolder::SetSurfaceNetworkSettingsManager(cUINetworkSettingsManager* manager)
{
    UIManagerHolderReplaceNetworkObject(mSurfaceNetworkSettingsManager, manager);
    emit SurfaceNetworkSettingsManagerChanged();
}

void cUIManagerHolder::NewMixerConfiguration(bool ShowRestore)
{
    emit ChannelManagerAboutToChange();
    // The selected channel may not exist in the new configuration; the mix
    // channel is left for the forms to change.
    if (mCurrentlySelectedChannel.exchange(nullptr))
        emit ChannelChanged(nullptr);
    cProjectUIUtility::MixerConfigurationChanged();
    if (mRoutingManager)
        mRoutingManager->RefreshMixConfig();
    if (mAudioSendReceivePointManager)
        mAudioSendReceivePointManager->NewMixerConfiguration();
    if (mChannelManager)
        mChannelManager->NewMixerConfiguration(ShowRestore);
    // The channel objects now stand for the new configuration's mixes. If the
    // mix's object now stands for another, or the mix was named while the
    // objects still stood for the old configuration's, the mix is the one
    // named, by its key (none if that mix has gone), until the surface names
    // the new one.
    const UWORD announced = mCurrentMixKey.load();
    const UWORD named = mNamedMixKey.load();
    if (cChannel* mix = mCurrentMixChannel.load(); mix && (PackedMixKey(mix) != announced || named != announced))
        SetCurrentMixChannel(GetChannel(sChannelStripKey(eChannelStripType(named >> 8), UBYTE(named & 0xFF))));
    if (mPAFLManager)
        mPAFLManager->NewMixerConfiguration();
    if (mFXRack)
        mFXRack->ReCheckIfDualMonoInsert();
    emit MixerConfigurationChanged(ShowRestore);
}

void cUIManagerHolder::NewInputConfiguration()
{
    cProjectUIUtility::InputConfigurationChanged();
    if (mAudioSendReceivePointManager)
        mAudioSendReceivePointManager->NewInputConfiguration();
    if (mChannelManager)
        mChannelManager->NewInputConfiguration();
    if (mFXRack)
        mFXRack->ReCheckIfDualMonoInsert();
    emit InputConfigurationChanged();
}

cChannel* cUIManagerHolder::SelectableChannel(cChannel* channel)
{
    // The right-hand side of a stereo pair is selected as its left.
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        return channel->GetPairedChannel();
    return channel;
}

cChannel* cUIManagerHolder::GetChannel(sChannelStripKey key) const
{
    return mChannelManager ? mChannelManager->GetChannel(key.mType, key.mNumber) : nullptr;
}

sChannelStripKey cUIManagerHolder::SelectableKey(sChannelStripKey key) const
{
    const cChannel* channel = SelectableChannel(GetChannel(key));
    return channel ? channel->GetChannelStripKey() : key;
}

void cUIManagerHolder::SetCurrentlySelectedChannel(cChannel* channel)
{
    channel = SelectableChannel(channel);
    if (mCurrentlySelectedChannel.exchange(channel) != channel)
        emit ChannelChanged(channel);
}

UWORD cUIManagerHolder::PackedMixKey(const cChannel* channel)
{
    if (!channel)
        return kNoMixKey;
    return PackedKey(channel->GetChannelStripKey());
}

UWORD cUIManagerHolder::PackedKey(sChannelStripKey key) { return UWORD((UWORD(key.mType) << 8) | key.mNumber); }

void cUIManagerHolder::SetCurrentMixChannel(sChannelStripKey key)
{
    cChannel* channel = GetChannel(key);
    SetCurrentMixChannel(channel);
    if (channel)
        mNamedMixKey.store(PackedKey(key));
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel* channel)
{
    channel = SelectableChannel(channel);
    const UWORD packed = PackedMixKey(channel);
    mNamedMixKey.store(packed);
    cChannel* previous = mCurrentMixChannel.exchange(channel);
    const UWORD previousKey = mCurrentMixKey.exchange(packed);
    if (previous != channel) {
        emit MixChannelChanged(channel);
        return;
    }
    if (channel && previousKey != packed) {
        // The same object now stands for another mix. The forms tell mixes
        // apart by their object, so it is announced as a new one.
        emit MixChannelChanged(nullptr);
        emit MixChannelChanged(channel);
    }
}

void cUIManagerHolder::SetCurrentlySelectedStrip(UBYTE StripNumber, eBank Bank, UBYTE Layer)
{
    mSelectedStrip.store(StripNumber, std::memory_order_relaxed);
    mSelectedBank.store(Bank, std::memory_order_relaxed);
    mSelectedLayer.store(Layer, std::memory_order_relaxed);
    emit StripSelected(StripNumber, Bank, Layer);
}

void cUIManagerHolder::SetTalkbackState(bool state) { emit TalkbackStateChanged(state); }

void cUIManagerHolder::NotifyRecallingShow() { emit RecallingShow(); }

void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (mFPSWidget)
        RemoveFPS();
    else
        mFPSWidget = new cFPSWidget(kFPSWidgetName, true);
}

void cUIManagerHolder::RemoveFPS() { UIManagerHolderLocal::DeleteAndClear(mFPSWidget); }

bool cUIManagerHolder::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
        return true;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::AltModifier) {
            ToggleFPSAnalysis();
            return true;
        }
    }
    return QObject::eventFilter(object, event);
}
