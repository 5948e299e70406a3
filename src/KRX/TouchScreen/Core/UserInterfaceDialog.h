#pragma once
// The touch-screen dialog: the 1024 x 768 screen of the console, drawn at the
// scaling factor inside the editor's window. It lays the screen out into seven
// fixed places, builds the menu handlers of its kind of screen, and shows in
// the main area the form of the screen-select state that the surface's mode
// keys ask for, following the channel selection. Until the mix rack and the
// user profiles have answered it shows the connection screens; a show recall
// and a lost connection take the interface down and build it again.
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerParent.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"
#include "KRX/KRXQtGUIComponents/TFTSwitchStates.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "KRX/TouchScreen/Forms/NorthEastCornerForm.h"
#include "KRX/TouchScreen/Forms/NorthWestCornerForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QtGUIComponents/QZNetDrivers/ActionTickSignalObject.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <map>

class cChannel;
class cEastMenuHandler;
class cEventLogForm;
class cFXMenuHandler;
class cFormBase;
class cFormHolder;
class cGangingMenuHandler;
class cHelpLinkedObject;
class cHelpViewer;
class cHomeMenuHandler;
class cImageWidget;
class cLanguageSetupForm;
class cLoginMenuHandler;
class cMenuHandlerBase;
class cMeteringMenuHandler;
class cMixrackSetupMenuHandler;
class cMouseRedirectingManager;
class cNotificationWidget;
class cNotificationPopupManager;
class cOutputsMenuHandler;
class cProcessingMenuHandler;
class cQtSignalSlotSwitchDriver;
class cRoutingMenuHandler;
class cSceneConfirmationPopupsForm;
class cScenesMenuHandler;
class cShowRecallSplashScreen;
class QTimer;
class cSouthMenuHandler;
class cSurfaceLockMenuHandler;
class cSurfaceSetupMenuHandler;
class cSystemBusyStatusClient;
class cTFTSoftRotaryManager;
class cTFTSwitchRotaryManager;
class cTalkbackAssignmentForm;
class cUITalkbackNetObject;
class cUnconnectedDisplayDriver;
class cUpdateSceneSafesFormPopup;
class cUtilitySetupMenuHandler;
class cWestMenuHandler;

class cUserInterfaceDialog : public QWidget,
                             public cMenuHandlerParent,
                             public cActionTickSignalParent,
                             public cGlobalLayerHost,
                             public cOverrideHelpTagHost
{
    Q_OBJECT
public:
    static constexpr int kBaseWidth = 1024;
    static constexpr int kBaseHeight = 768;
    static constexpr int kNumberOfFormPositions = 7;
    static constexpr const char* kActionTickSignallerName = "User Interface Action Tick Signaler";
    static constexpr const char* kHomeSwitchName = "TouchScreen Home Switch";
    // The longest a show recall waits for the system builder to finish its links.
    static constexpr qint64 kRecallBuilderWaitMs = 2000;
    // The longest the splash waits for the show file manager's end of a recall.
    static constexpr int kRecallCompleteWaitMs = 60000;

    cUserInterfaceDialog(eTouchScreenType type, QWidget* parent);
    ~cUserInterfaceDialog() override;

    // Where each screen position puts a holder, in base points.
    static QPoint FormPositionOrigin(eFormPosition position);

    void ShowForm(cFormHolder* holder, eFormPosition position) override;
    void HideForm(eFormPosition position);
    void ActionTickCall() override;

    void InitialEnquiryComplete();
    // While held, the main screen that the profile enquiry's completion
    // builds waits; the last release builds it if it was due meanwhile.
    void HoldMainScreen();
    void ReleaseMainScreen();
    bool IsMainScreenHeld() const { return mMainScreenHolds > 0; }
    void NewMixerConfiguration(bool ShowRecall, bool ConfigChanged);
    void NewInputConfiguration();
    void ShowCancelConnectionScreen();
    void ShowConnectingToMixRackScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subtype);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceConnectionLost, bool mixRackConnectionLost);

    void SetTFTState(eTFTSwitchStates state);
    void SetScreenState(eScreenState state);
    void DisableScreenTransition(bool Disable);
    void HideProcessing(bool Hide);
    void ShowHomeScreen();
    void PushOverrideHelpTag(const QString& tag) override;
    void PopOverrideHelpTag() override;
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { emit AddToGlobalLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { emit RemoveFromGlobalLayer(widget); }
    cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const override { return mTalkbackAssignmentForm; }
    // Queued, so that the form asking has returned before anything happens.
    // The editor neither stops nor restarts the console's software: the
    // slots they reach do nothing.
    void ShutDown();
    void RestartApplication();
    void RestartSBC();
    // The language page, for the setup menu that offers it: its confirmed
    // change restarts the application through this dialog. No menu offers it
    // while only one language ships.
    cLanguageSetupForm* CreateLanguageSetupForm(QWidget* parent);
    // The tags of a help-linked chain: each object's tag, its sub-tag when
    // set, then its linked child's.
    static QStringList BuildHelpPath(const cHelpLinkedObject* start);

    cMenuHandlerBase* GetMenuHandlerForState(eTFTSwitchStates state) const;
    cFormHolder* GetCurrentSouthForm() const;
    cFormHolder* GetFormAt(eFormPosition position) const;

    eTouchScreenType GetType() const { return mType; }
    // The not-connected screens; none while the interface is up.
    cUnconnectedDisplayDriver* GetUnconnectedDisplayDriver() const { return mUnconnectedDisplayDriver; }
    // Mixer and input configurations handed to the dialog so far.
    int GetMixerConfigurationChanges() const { return mMixerChanges; }
    int GetInputConfigurationChanges() const { return mInputChanges; }
    bool IsScreenTransitionDisabled() const { return mScreenTransitionDisabled; }
    bool IsShowRecallInProgress() const { return mShowRecallInProgress; }
    eTFTSwitchStates GetCurrentTFTState() const { return mCurrentTFTState; }
    bool GetFullscreenFlag(eTFTSwitchStates state) const;
    int GetExternalAppType() const { return mExternalAppType; }
    cImageWidget* GetMainWidget() const { return mMainWidget; }
    cTFTSwitchRotaryManager* GetTFTSwitchRotaryManager() const { return mTFTSwitchRotaryManager; }
    cTFTSoftRotaryManager* GetTFTSoftRotaryManager() const { return mSoftRotaryManager; }
    cUITalkbackNetObject* GetTalkbackNetObject() const { return mTalkbackNetObject; }
    cNorthWestCornerForm* GetNorthWestCornerForm() const { return mNorthWestCornerForm; }
    cNorthEastCornerForm* GetNorthEastCornerForm() const { return mNorthEastCornerForm; }
    cFormHolder* GetNorthWestCornerFormHolder() const { return mNorthWestCornerHolder; }
    cFormHolder* GetNorthEastCornerFormHolder() const { return mNorthEastCornerHolder; }
    cNotificationWidget* GetNotificationWidget() const { return mNotificationWidget; }
    // The scene range update pull-out of a screen with the scenes, made when
    // first asked for (the scene update key, the scenes page's Update key);
    // null on a screen without one.
    cUpdateSceneSafesFormPopup* GetUpdateSceneSafesFormPopup();
    cSceneConfirmationPopupsForm* GetSceneConfirmationPopupsForm() const { return mSceneConfirmationPopupsForm; }
    // How often each of the private shut-down, restart and SBC restart slots ran.
    int GetShutDownRequests() const { return mShutDownRequests; }
    int GetRestartRequests() const { return mRestartRequests; }
    int GetRestartSBCRequests() const { return mRestartSBCRequests; }
    cHelpViewer* GetHelpViewer() const { return mHelpViewer; }
    cQtSignalSlotSwitchDriver* GetHelpSwitchDriver() const { return mHelpSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetHomeSwitchDriver() const { return mHomeSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetSurfaceLockSwitchDriver() const { return mSurfaceLockSwitchDriver; }
    cActionTickSignalObject* GetActionTickSignaller() const { return mActionTickSignaller; }
    cSystemBusyStatusClient* GetSystemBusyStatusClient() const { return mSystemBusyStatusClient; }
    cShowRecallSplashScreen* GetShowRecallSplash() const { return mShowRecallSplash; }
    cNotificationPopupManager* GetNotificationPopupManager() const { return mNotificationPopupManager; }
    cLoginMenuHandler* GetLoginMenuHandler() const { return mLoginMenuHandler; }
    cHomeMenuHandler* GetHomeMenuHandler() const { return mHomeMenuHandler; }
    cProcessingMenuHandler* GetProcessingMenuHandler() const { return mProcessingMenuHandler; }
    cSurfaceSetupMenuHandler* GetSurfaceSetupMenuHandler() const { return mSurfaceSetupMenuHandler; }
    cUtilitySetupMenuHandler* GetUtilitySetupMenuHandler() const { return mUtilitySetupMenuHandler; }
    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }
    // The handlers built, in the order they were made.
    QList<cMenuHandlerBase*> GetMenuHandlers() const { return mBuiltHandlers; }
    bool IsCopyPasteResetPending() const { return mCopyPasteResetPending; }

    // Milliseconds of a steady clock; the show recall's wait reads it.
    using tClock = std::function<qint64()>;
    void SetClock(tClock clock) { mClock = std::move(clock); }

signals:
    void AddToGlobalLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromGlobalLayer(QWidget* Widget);
    void StartShowRecall(bool ConfigChanged);
    void RemoteConnectionStateChanging();
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    // The main screen has just been built (at the first connection, and
    // again after a show recall or a new connection): whatever shows a
    // picture of the dialog has a new one to take.
    void MainWidgetCreated();

public slots:
    void UserProfileInquiryComplete();
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void ShowFullscreen(eTFTSwitchStates state, bool Fullscreen);
    void SetFullscreen(eTFTSwitchStates state, bool Fullscreen);
    void ChangeChannel(cChannel* channel);
    void ChangeProccessingTab(eProcessingState state);
    void InitialLoginComplete();
    void RecallingShow() {}
    void UpdateHelpPath();
    void HideHelp() override;
    void HardwareHelpSwitchPressed(bool Pressed);
    void HardwareHomeSwitchPressed(bool Pressed);
    void SurfaceLockChanged(bool Locked);
    void TurnHelpSwitchOff();
    void RecallShowStarted(bool ConfigChanged);
    void RecallShowComplete();
    void CopyPasteResetPendingChanged(int task);
    void AddingToGlobalLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemovingFromGlobalLayer(QWidget* Widget);

private slots:
    void PrivateShutDown() { ++mShutDownRequests; }
    void PrivateRestart() { ++mRestartRequests; }
    void PrivateRestartSBC() { ++mRestartSBCRequests; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Hides what the position shows; false for a position out of range.
    bool HideFormIn(eFormPosition position);
    void ReadExternalAppType();
    void CreateLayout();
    void CreateMainWidget();
    void CreateUserInterface();
    void CreateMenuHandlers();
    void CreateProcessingHandlers();
    void CreateSettingsHandlers();
    void CreateExternalHandler();
    void CreateCommonSet();
    void CreateCommonNetObjects();
    void ConnectHelpHiding();
    void LinkHelpAndHomeSwitchDriver();
    void CreateLoginUserInterface();
    void DisplayUserInterface();
    void CreateCornerForms();
    void DeleteCornerForms();
    cFormHolder* CreateCornerHolder(cFormBase* form, const char* name, int x);
    void RegisterAsGlobalLayerHost(cGlobalLayerHost* host);
    void DeleteMenuHandlers();
    void ResetFullscreenFlags();
    void ShowHandlerForm(cMenuHandlerBase* handler, bool fullscreen);
    // An FX send or return fed straight by its unit brings that unit up on the FX page.
    void FollowShortFXUnit(cChannel* channel);
    void ContinueRecallShowStarted(bool ConfigChanged);
    // Ends the recall once its end has come and the rebuild it asked for is done.
    void EndRecallWhenReady();
    void RecallCompleteTimedOut();
    void TransitionToUnconnected();
    void ClearUI();
    template <class tHandler, class... tArgs>
    tHandler* Build(tHandler*& member, tArgs&&... args);

    // Made once, kept across rebuilds and lost connections.
    cTFTSoftRotaryManager* mSoftRotaryManager = nullptr;
    eTouchScreenType mType;
    cUnconnectedDisplayDriver* mUnconnectedDisplayDriver = nullptr;
    // The not-connected screens' background, read from the same file as the
    // main widget's: handed on when they go, so that the main widget built
    // next does not read and decode the file again.
    QPixmap mHandedOnBackground;
    int mMixerChanges = 0;
    int mInputChanges = 0;

    bool mProfileInquiryHandled = false;
    int mMainScreenHolds = 0;
    // The profile enquiry completed while the main screen was held.
    bool mMainScreenDue = false;
    cChannel* mCurrentChannel = nullptr;
    cMouseRedirectingManager* mMouseRedirectingManager = nullptr;
    cImageWidget* mMainWidget = nullptr;
    cShowRecallSplashScreen* mShowRecallSplash = nullptr;
    bool mShowRecallInProgress = false;
    // From the recall's start on the GUI thread to its end: the end may come
    // before the start has torn the screens down, and is kept until then.
    bool mShowRecallStarting = false;
    bool mShowRecallCompleteSeen = false;
    // The holder's rebuild for a new configuration, asked for on the next
    // tick and done on the syscall thread.
    bool mShowRecallRebuildAsked = false;
    std::atomic<bool> mShowRecallRebuildDone{false};
    // From a recall's new configuration to the holder's rebuild (both on the
    // syscall thread): the channels still stand for the old configuration,
    // so an input configuration that comes in meanwhile is passed on after
    // the rebuild.
    std::atomic<bool> mHolderRebuildPending{false};
    std::atomic<bool> mInputConfigurationHeld{false};
    QTimer* mShowRecallBound = nullptr;
    cActionTickSignalObject* mActionTickSignaller = nullptr;
    std::array<cFormHolder*, kNumberOfFormPositions> mFormPositions{};
    // Made once and kept across rebuilds.
    cEventLogForm* mEventLogForm = nullptr;

    cFXMenuHandler* mFXMenuHandler = nullptr;
    cProcessingMenuHandler* mProcessingMenuHandler = nullptr;
    cMixrackSetupMenuHandler* mMixrackSetupMenuHandler = nullptr;
    cSurfaceSetupMenuHandler* mSurfaceSetupMenuHandler = nullptr;
    cUtilitySetupMenuHandler* mUtilitySetupMenuHandler = nullptr;
    cOutputsMenuHandler* mOutputsMenuHandler = nullptr;
    cHomeMenuHandler* mHomeMenuHandler = nullptr;
    cMeteringMenuHandler* mMeteringMenuHandler = nullptr;
    cScenesMenuHandler* mScenesMenuHandler = nullptr;
    cGangingMenuHandler* mGangingMenuHandler = nullptr;
    cLoginMenuHandler* mLoginMenuHandler = nullptr;
    cRoutingMenuHandler* mRoutingMenuHandler = nullptr;
    std::map<eTFTSwitchStates, bool> mFullscreenFlags;
    cWestMenuHandler* mWestMenuHandler = nullptr;
    cEastMenuHandler* mEastMenuHandler = nullptr;
    cSouthMenuHandler* mSouthMenuHandler = nullptr;
    cSurfaceLockMenuHandler* mSurfaceLockMenuHandler = nullptr;
    QList<cMenuHandlerBase*> mBuiltHandlers;

    cTFTSwitchRotaryManager* mTFTSwitchRotaryManager = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    cHelpViewer* mHelpViewer = nullptr;
    cUpdateSceneSafesFormPopup* mUpdateSceneSafesFormPopup = nullptr;
    // Set where the screen has the scenes: the pull-out is made on first need.
    bool mHasSceneUpdatePullOut = false;
    cQtSignalSlotSwitchDriver* mHelpSwitchDriver = nullptr;
    bool mHelpAndHomeLinkPending = true;
    cQtSignalSlotSwitchDriver* mHomeSwitchDriver = nullptr;
    // Always empty: the dialog paints its fill colour.
    QPixmap mBackgroundPixmap;
    bool mCopyPasteResetPending = false;
    bool mSwitchPending = false;
    bool mScreenTransitionDisabled = false;
    eTFTSwitchStates mCurrentTFTState = TFT_SWITCH_PROCESSING;
    eTFTSwitchStates mDeferredTFTState = TFT_SWITCH_PROCESSING;
    cQtSignalSlotSwitchDriver* mSurfaceLockSwitchDriver = nullptr;
    cNotificationPopupManager* mNotificationPopupManager = nullptr;
    cSystemBusyStatusClient* mSystemBusyStatusClient = nullptr;
    int mExternalAppType = 0;
    cUITalkbackNetObject* mTalkbackNetObject = nullptr;
    cTalkbackAssignmentForm* mTalkbackAssignmentForm = nullptr;
    cSceneConfirmationPopupsForm* mSceneConfirmationPopupsForm = nullptr;
    // The corner holders are not screen positions: they stay while the main
    // area and the sides switch. The forms go with their holders.
    cFormHolder* mNorthWestCornerHolder = nullptr;
    cFormHolder* mNorthEastCornerHolder = nullptr;
    QPointer<cNorthWestCornerForm> mNorthWestCornerForm;
    QPointer<cNorthEastCornerForm> mNorthEastCornerForm;
    cNotificationWidget* mNotificationWidget = nullptr;
    int mShutDownRequests = 0;
    int mRestartRequests = 0;
    int mRestartSBCRequests = 0;

    tClock mClock;
    QMetaObject::Connection mShowRecallCompleteConnection;
    QMetaObject::Connection mInitialLoginConnection;
};
