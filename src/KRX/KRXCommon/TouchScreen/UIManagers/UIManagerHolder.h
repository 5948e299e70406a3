#pragma once
// The single object through which the touch screen reaches its shared
// managers, image caches, channel and patch models and engine clients.
// It is made in two stages that follow the start of the system: Instance()
// builds what needs no unit; InitialEnquiryComplete(), once the mix rack has
// answered, builds the managers, models and clients in a fixed order, since
// each may use those before it. It also republishes selection, configuration
// and talkback changes as signals for the forms, and filters the keys of the
// whole application (Alt+F toggles the frame-rate overlay).
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
// Channels travel in the holder's signals.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"

#include <QObject>

#include <atomic>

class cAudioSendReceivePointManager;
class cChannelManager;
class cCustomMeteringManagerClient;
class cCorvexStatusManager;
class cDateTimeNTPClient;
class cExternalControllerManagerBase;
class cFPSWidget;
class cFXRack;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cLibraryManagerClient;
class cMultiChannelDCADriverHolder;
class cNetworkConnectionCounter;
class cNotificationPopupProxy;
class cNotificationWidgetState;
class cPAFLManager;
class cLibraryFormIntermediate;
class cCompImages;
class cPreampModelImages;
class cFXImagesInterface;
class cHolderQMLImageSource;
class cPreferencesManagerClient;
class cQuickNameManagerClient;
class cRotaryImages;
class cRoutingManager;
class cSceneManagerIntermediateClient;
class cShowManagerClient;
class cSocketManager;
class cUIBankSwitcherManager;
class cUIChannelMapperListener;
class cUIChannelSelectListener;
class cUICopyPasteResetManager;
class cUICustomRotaryManager;
class cUIHighlightChannelSource;
class cUIListenManager;
class cUINameColourManager;
class cUINetworkSettingsManager;
class cUIOptionCardManager;
class cUISetupSwitchManager;
class cUISoftControlManager;
class cUIUserPermissionSource;
class cUIUserProfileManager;
class cUserPermissionSource;
class QWidget;


// The bank value of a strip selection that is on none of the three banks.
constexpr eBank eBankNone = eBank(3);

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UIManagerHolder";
    static constexpr const char* kDateTimeClientName = "Touch ScreenDate Time NTP Client";
    static constexpr const char* kSurfaceCorvexName = "Surface Corvex NetObject";
    static constexpr const char* kStageBoxCorvexName = "Stagebox Corvex NetObject";
    static constexpr const char* kSurfaceStatusManagerName = "TouchScreen Surface Status Manager";
    static constexpr const char* kStageBoxStatusManagerName = "TouchScreen StageBox Status Manager";
    static constexpr const char* kBankSwitcherManagerName = "UI Bank Switcher Manager";
    static constexpr const char* kFPSWidgetName = "Global FPS Widget";
    static constexpr int kNameLength = 128;

    // Made by the touch-screen shell, which lies above this layer; set by the
    // program before the holder is first made. None: no external controller.
    using tExternalControllerManagerFactory = cExternalControllerManagerBase* (*)();
    static void SetExternalControllerManagerFactory(tExternalControllerManagerFactory factory);
    // The FX image set lies above this layer: the program gives the means to
    // make it before the holder is first made. None: no FX images.
    using tFXImagesFactory = cFXImagesInterface* (*)();
    static void SetFXImagesFactory(tFXImagesFactory factory);

    // The holder, made (and its first stage run) on the first call. Published
    // only once that stage has finished, so another thread never sees it half built.
    static cUIManagerHolder* Instance();
    static bool HasInstance();
    static void DeleteInstance();

    // The point manager (linked to the mix rack's channel mapper) and the
    // PAFL manager. The second stage makes them in its places; alone, it
    // gives the patch model without the rest (tests, benchmarks).
    void CreatePatchModel();

    void NewMixerConfiguration(bool ShowRestore);
    void NewInputConfiguration();

    // Called by the channel select and channel mapper listeners, on the
    // message thread: the signals go out on the caller's thread.
    void SetCurrentlySelectedChannel(cChannel* channel);
    void SetCurrentMixChannel(cChannel* channel);
    // The mix the surface names: kept by its key as well, since the mix
    // rack's new configuration may reach the discovery object, and so the
    // key's channel, before the channel objects stand for its mixes.
    void SetCurrentMixChannel(sChannelStripKey key);
    void SetCurrentlySelectedStrip(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void SetTalkbackState(bool state);

    // The interface's channel of a strip key in the current configuration;
    // null when there is no such channel.
    cChannel* GetChannel(sChannelStripKey key) const;
    // The key a stereo pair is chosen and shown by, its left-hand side's,
    // for either side; any other key is its own.
    sChannelStripKey SelectableKey(sChannelStripKey key) const;

    void ToggleFPSAnalysis();
    void RemoveFPS();

    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }

    cChannel* GetCurrentlySelectedChannel() const { return mCurrentlySelectedChannel.load(); }
    cChannel* GetCurrentMixChannel() const { return mCurrentMixChannel.load(); }
    UBYTE GetSelectedStripNumber() const { return mSelectedStrip.load(std::memory_order_relaxed); }
    eBank GetSelectedStripBank() const { return mSelectedBank.load(std::memory_order_relaxed); }
    UBYTE GetSelectedStripLayer() const { return mSelectedLayer.load(std::memory_order_relaxed); }

    cRotaryImages* GetRotaryImages() const { return mRotaryImages; }
    cLibraryFormIntermediate* GetLibraryFormIntermediate() const { return mLibraryFormIntermediate; }
    cPreampModelImages* GetPreampModelImages() const { return mPreampModelImages; }
    cFXImagesInterface* GetFXImages() const { return mFXImages; }
    cCompImages* GetCompImages() const { return mCompImages; }
    cExternalControllerManagerBase* GetExternalControllerManager() const { return mExternalControllerManager; }
    cDateTimeNTPClient* GetDateTimeClient() const { return mDateTimeClient; }
    cUINameColourManager* GetUINameColourManager() const { return mUINameColourManager; }
    cUIBankSwitcherManager* GetUIBankSwitcherManager() const { return mUIBankSwitcherManager; }
    // Null until the mix rack has answered its first enquiry.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mAudioSendReceivePointManager; }
    cPAFLManager* GetPAFLManager() const { return mPAFLManager; }
    cCorvexStatusManager* GetSurfaceCorvexStatusManager() const { return mSurfaceCorvexStatusManager; }
    cCorvexStatusManager* GetStageBoxCorvexStatusManager() const { return mStageBoxCorvexStatusManager; }
    cNotificationWidgetState* GetNotificationWidgetState() const { return mNotificationWidgetState; }
    // Null until the mix rack has answered its first enquiry.
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameManagerClient; }
    cUIUserProfileManager* GetUIUserProfileManager() const { return mUIUserProfileManager; }
    cUserPermissionSource* GetUIUserPermissionSource() const;
    cPreferencesManagerClient* GetPreferencesManagerClient() const { return mPreferencesManagerClient; }
    cNotificationPopupProxy* GetNotificationPopupProxy() const { return mNotificationPopupProxy; }
    // The engine clients of scenes, shows and libraries; null until then too.
    cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const { return mSceneClient; }
    cShowManagerClient* GetShowManagerClient() const { return mShowManagerClient; }
    cLibraryManagerClient* GetLibraryManagerClient() const { return mLibraryManagerClient; }
    // The point owners of the patch model (null until it is made) and the
    // routing manager (made with the holder).
    cFXRack* GetFXRack() const { return mFXRack; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    cSocketManager* GetSocketManager() const { return mSocketManager; }
    cRoutingManager* GetRoutingManager() const { return mRoutingManager; }
    // Whether the current user may: a source given by the application or
    // test, else the user profile manager; nobody may before either is there.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    void SetUserPermissionSource(cUserPermissionSource* source) { mUserPermissionSource = source; }
    cUISetupSwitchManager* GetUISetupSwitchManager() const { return mUISetupSwitchManager; }
    cUICustomRotaryManager* GetUICustomRotaryManager() const { return mUICustomRotaryManager; }
    cUISoftControlManager* GetUISoftControlManager() const { return mUISoftControlManager; }
    cCustomMeteringManagerClient* GetCustomMeteringManagerClient() const { return mCustomMeteringManagerClient; }
    // The remote controllers' copies and status, [0] the surface's, [1] the mix rack's.
    cIPCtlrStatusManager* GetIPCtlrStatusManager(bool StageBox) const { return mIPCtlrStatusManagers[StageBox]; }
    cIPCtlrUIManager* GetIPCtlrUIManager(bool StageBox) const { return mIPCtlrUIManagers[StageBox]; }
    cUIChannelSelectListener* GetUIChannelSelectListener() const { return mUIChannelSelectListener; }
    cUIChannelMapperListener* GetUIChannelMapperListener() const { return mUIChannelMapperListener; }
    cFPSWidget* GetFPSWidget() const { return mFPSWidget; }
    cUICopyPasteResetManager* GetUICopyPasteResetManager() const { return mUICopyPasteResetManager; }
    cUIListenManager* GetUIListenManager() const { return mUIListenManager; }
    cUIOptionCardManager* GetUIOptionCardManager() const { return mUIOptionCardManager; }
    cMultiChannelDCADriverHolder* GetMultiChannelDCADriverHolder() const { return mMultiChannelDCADriverHolder; }

    // Each unit's current network objects, kept for the network pages; null
    // when there is none. A setter deletes the object it replaces (under the
    // poll lock), takes ownership of the new one and then signals the change.
    // GUI thread.
    cNetworkConnectionCounter* GetMixRackNetworkConnectionCounter() const { return mMixRackNetworkConnectionCounter; }
    cNetworkConnectionCounter* GetSurfaceNetworkConnectionCounter() const { return mSurfaceNetworkConnectionCounter; }
    cUINetworkSettingsManager* GetMixRackNetworkSettingsManager() const { return mMixRackNetworkSettingsManager; }
    cUINetworkSettingsManager* GetSurfaceNetworkSettingsManager() const { return mSurfaceNetworkSettingsManager; }
    void SetMixRackNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    void SetSurfaceNetworkConnectionCounter(cNetworkConnectionCounter* counter);
    void SetMixRackNetworkSettingsManager(cUINetworkSettingsManager* manager);
    void SetSurfaceNetworkSettingsManager(cUINetworkSettingsManager* manager);

    // The type of the application's touch-screen dialog. The editor's one
    // dialog serves every screen (unified); a settings screen builds no DCA members.
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType.load(std::memory_order_relaxed); }
    void SetTouchScreenType(eTouchScreenType type) { mTouchScreenType.store(type, std::memory_order_relaxed); }

    // Remembered, not owned.
    QWidget* GetNorthWestCornerForm() const { return mNorthWestCornerForm; }
    void SetNorthWestCornerForm(QWidget* form) { mNorthWestCornerForm = form; }
    QWidget* GetHomeScreen() const { return mHomeScreen; }
    void SetHomeScreen(QWidget* screen) { mHomeScreen = screen; }

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    // The second stage; runs once.
    void InitialEnquiryComplete();
    void NotifyRecallingShow();
    // The editor's remote connection: a unit that has connected gets a new
    // counter and network settings manager for its discovery object; one that
    // has gone (or is about to lose its discovery object) leaves both null.
    void EditorRemoteMixRackConnected();
    void EditorRemoteMixRackDisconnected();
    void EditorRemoteSurfaceConnected();
    void EditorRemoteSurfaceDisconnected();

signals:
    void ChannelChanged(cChannel* Channel);
    void MixChannelChanged(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void TalkbackStateChanged(bool State);
    void RecallingShow();
    void UserInterfaceDialogCreated();
    // Raised by the touch-screen dialog's TFT switch; the holder only carries it.
    void TFTSwitchChanged(int State, bool Pressed);
    // The second stage has made every manager, model and client.
    void ModelsCreated();
    void MixRackNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();
    void MixRackNetworkSettingsManagerChanged();
    void SurfaceNetworkSettingsManagerChanged();

private:
    cUIManagerHolder();
    ~cUIManagerHolder() override;
    // The first stage: only what needs no unit.
    void Init();
    // Takes the network objects of the units the editor is connected to, and
    // follows the remote connection from then on.
    void FollowRemoteConnection();
    // A new counter and settings manager for that unit's discovery object,
    // or none when it has none.
    void RemoteUnitConnected(bool mixRack);
    void CreateAudioSendReceivePointManager();
    void CreatePointOwners();
    // The left member of a stereo pair stands for the pair.
    static cChannel* SelectableChannel(cChannel* channel);
    // A channel's key as kept in mCurrentMixKey.
    static UWORD PackedMixKey(const cChannel* channel);
    static UWORD PackedKey(sChannelStripKey key);

    bool mInitialEnquiryComplete = false;

    // Set by the listeners on the message thread, read by the forms on the GUI thread.
    std::atomic<cChannel*> mCurrentlySelectedChannel{nullptr};
    std::atomic<cChannel*> mCurrentMixChannel{nullptr};
    // The mix's key when it was last announced (type << 8 | number; kNoMixKey
    // for none): a new mixer configuration gives mixes to other channel
    // objects, so the same object may stand for another mix afterwards.
    static constexpr UWORD kNoMixKey = 0xFFFF;
    std::atomic<UWORD> mCurrentMixKey{kNoMixKey};
    // The mix's key as it was named, which a new configuration keeps.
    std::atomic<UWORD> mNamedMixKey{kNoMixKey};
    std::atomic<UBYTE> mSelectedStrip{0};
    std::atomic<eBank> mSelectedBank{eBankNone};
    std::atomic<UBYTE> mSelectedLayer{0};

    cRotaryImages* mRotaryImages = nullptr;
    cLibraryFormIntermediate* mLibraryFormIntermediate = nullptr;
    cPreampModelImages* mPreampModelImages = nullptr;
    cFXImagesInterface* mFXImages = nullptr;
    // Registered for the QML image providers while the caches exist.
    cHolderQMLImageSource* mQMLImageSource = nullptr;
    cCompImages* mCompImages = nullptr;
    cExternalControllerManagerBase* mExternalControllerManager = nullptr;
    cDateTimeNTPClient* mDateTimeClient = nullptr;
    cUINameColourManager* mUINameColourManager = nullptr;
    cUIBankSwitcherManager* mUIBankSwitcherManager = nullptr;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager = nullptr;
    cCorvexStatusManager* mSurfaceCorvexStatusManager = nullptr;
    cCorvexStatusManager* mStageBoxCorvexStatusManager = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
    cUIChannelSelectListener* mUIChannelSelectListener = nullptr;
    cUIChannelMapperListener* mUIChannelMapperListener = nullptr;
    cFPSWidget* mFPSWidget = nullptr;
    cNotificationWidgetState* mNotificationWidgetState = nullptr;
    cQuickNameManagerClient* mQuickNameManagerClient = nullptr;
    cUIUserProfileManager* mUIUserProfileManager = nullptr;
    // The widgets' permission source over it, registered unless another was.
    cUIUserPermissionSource* mUIUserPermissionSource = nullptr;
    cPreferencesManagerClient* mPreferencesManagerClient = nullptr;
    cNotificationPopupProxy* mNotificationPopupProxy = nullptr;
    cSceneManagerIntermediateClient* mSceneClient = nullptr;
    cShowManagerClient* mShowManagerClient = nullptr;
    cLibraryManagerClient* mLibraryManagerClient = nullptr;
    cFXRack* mFXRack = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cSocketManager* mSocketManager = nullptr;
    cRoutingManager* mRoutingManager = nullptr;
    cUserPermissionSource* mUserPermissionSource = nullptr;
    cUISetupSwitchManager* mUISetupSwitchManager = nullptr;
    cUICustomRotaryManager* mUICustomRotaryManager = nullptr;
    cUISoftControlManager* mUISoftControlManager = nullptr;
    cCustomMeteringManagerClient* mCustomMeteringManagerClient = nullptr;
    cIPCtlrStatusManager* mIPCtlrStatusManagers[2] = {};
    cIPCtlrUIManager* mIPCtlrUIManagers[2] = {};
    cUICopyPasteResetManager* mUICopyPasteResetManager = nullptr;
    cUIListenManager* mUIListenManager = nullptr;
    cUIOptionCardManager* mUIOptionCardManager = nullptr;
    cMultiChannelDCADriverHolder* mMultiChannelDCADriverHolder = nullptr;
    cNetworkConnectionCounter* mMixRackNetworkConnectionCounter = nullptr;
    cNetworkConnectionCounter* mSurfaceNetworkConnectionCounter = nullptr;
    cUINetworkSettingsManager* mMixRackNetworkSettingsManager = nullptr;
    cUINetworkSettingsManager* mSurfaceNetworkSettingsManager = nullptr;
    // What the highlight overlays know of channels: the channel model's answers.
    cUIHighlightChannelSource* mHighlightChannelSource = nullptr;
    std::atomic<eTouchScreenType> mTouchScreenType{eTouchScreenUnified};

    QWidget* mNorthWestCornerForm = nullptr;
    QWidget* mHomeScreen = nullptr;
};
