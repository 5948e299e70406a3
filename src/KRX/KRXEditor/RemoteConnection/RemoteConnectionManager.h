#pragma once
// The editor's link to real consoles: finds what answers at the chosen
// address (a mix rack alone, or a surface with its mix rack), brings the
// offline system into line with it, and keeps the local objects linked to the
// unit's until the user disconnects or the unit is lost. One manager lives for
// the whole process (made by the launcher) and survives application restarts,
// so a reconfiguration restart carries on where it left off.
//
// Discovery objects and the network connection report from other threads:
// those reports only store a reason and emit a signal, and the state machine
// acts on them in the GUI thread.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RemoteUnitDiscoverySource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QZNet/Core/ConnectionTerminatedBehaviourDelegate.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class QState;
class QStateMachine;
class QTcpSocket;
class QTimer;
class cInputConfigurationRemoteConnection;
class cMixerConfigurationRemoteConnection;
class cOfflineSystemManager;
class cRemoteConnectionSystem;
class cShowManagerClient;
class cRemoteOptionCardManager;
class cRemoteParameterLinkManager;
class cRemoteUserLoginManager;
class cStageBoxDiscoveryObjectBase;
class cSurfaceDiscoveryObjectBase;

class cRemoteConnectionManager : public QObject,
                                 public cApplicationSurfaceInterface,
                                 public cApplicationStageboxInterface,
                                 public cConnectionTerminatedBehaviourDelegate,
                                 public cRemoteUnitDiscoverySource,
                                 public cRemoteSurfaceTargeting
{
    Q_OBJECT
public:
    enum eConnectionType : int32_t { StageBoxOnly = 0, SurfaceAndStageBox = 1, Unknown = 2 };

    static constexpr quint16 kProbePort = 51321;
    static constexpr int kProbeTimeoutMs = 4000;
    static constexpr int kRetryPeriodMs = 200;
    static constexpr int kStageBoxHostNameRetries = 50;
    static constexpr int kSurfaceFindAttempts = 5;
    static constexpr int kStageBoxFindAttempts = 2;
    static constexpr int kHostNameLength = 16;
    static constexpr int kLinkProgressPeriodMs = 200;
    static constexpr int kSceneProgressPeriodMs = 25;
    // 35 s without a new link.
    static constexpr int kLinkNoProgressLimit = 175;
    // The clean-up waits for the builder to let go of the unit's objects, in
    // steps of the retry period, up to this long; a local link whose object
    // never comes would otherwise hold it, and the connection page, for ever.
    static constexpr int kCleanupBuilderWaitLimitMs = 30000;
    static constexpr const char* kSurfaceDiscoveryName = "Remote Surface Discovery Object";
    static constexpr const char* kStageBoxDiscoveryName = "Remote Stagebox Discovery Object";
    // The internal show that carries the local settings over a reconfiguration restart.
    static constexpr const char* kReconfigurationShowName = "Pellanor Reconf";
    static constexpr const char* kProductName = "Vorda Pellanor";
    static constexpr const char* kBusyManagerName = "System Busy Status Manager";
    static constexpr UWORD kBusyStateParameter = 0x1001;
    static constexpr UWORD kBusyHoldParameter = 0x1002;
    // The touch screen's own busy period is waited out in 100 ms steps, 30 s at most.
    static constexpr int kBusyClientRetryMs = 100;
    static constexpr int kBusyClientRetries = 300;
    // A scene manager still storing or recalling (the reconfiguration show's
    // current settings, waiting for the links just made) is asked again in
    // 100 ms steps, 15 s at most, before the scenes are synchronised.
    static constexpr int kSceneManagerIdleRetryMs = 100;
    static constexpr int kSceneManagerIdleRetries = 150;

    explicit cRemoteConnectionManager(QObject* parent = nullptr);
    ~cRemoteConnectionManager() override;

    // Starts an attempt (from the connection page).
    void ConnectToUnit(const std::string& UnitName, const std::string& HostAddress, bool LocalIsMaster,
                       eConnectionType ConnectionType);
    std::string GetUnitName() const { return mUnitName; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

    // Follows the lost and dropped connections of the pass's network connection.
    void ConnectNetworkConnectionSignals();

    // Which queued links the builder drops when a connection ends.
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD ConnectionId) override;

    // The unit's discovery objects report here (dispatch thread).
    void SurfaceConnectionTimeout() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxConnectionTimeout() override;
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxVersionMissmatch() override;
    void StageBoxUnitTypeInvalid() override;

    // The unit's configuration changed while connected: the links that depend
    // on it are taken down (from the old configuration) and made again. A
    // change reported before any linking is ignored.
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    // The administrator password the user typed (true when none is asked for).
    bool CheckPassword(const QString& Password);

    int GetConnectionPhase() const { return mConnectionPhase.load(); }
    QString GetConnectionFailureReason() const;
    eConnectionType GetConnectionType() const { return mConnectionType.load(); }
    std::string GetSurfaceHostName() const { return mSurfaceHostName; }
    std::string GetStageBoxHostName() const { return mStageBoxHostName; }
    bool IsConnected() const { return GetConnectionPhase() == 2; }
    // The object names of the active states, innermost last ("" when stopped).
    QStringList GetActiveStateNames() const;
    QStateMachine* GetStateMachine() const { return mStateMachine; }
    cSurfaceDiscoveryObjectBase* GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }
    cStageBoxDiscoveryObjectBase* GetStageBoxDiscoveryObject() const { return mStageBoxDiscoveryObject; }
    // For the network pages: the discovery objects of the connected units,
    // and the mix rack's new address or name given to the remote surface.
    cDiscoveryObjectBase* GetRemoteMixRackDiscoveryObject() const override;
    cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override;
    bool IsRemoteConnectionComplete() const override { return IsConnected(); }
    QObject* GetConnectionSignalSource() override { return this; }
    bool SetTargetStageBoxHostName(const char* HostName, bool Connect) override;
    cRemoteOptionCardManager* GetOptionCardManager() const { return mOptionCardManager; }
    cRemoteUserLoginManager* GetUserLoginManager() const { return mUserLoginManager; }
    cMixerConfigurationRemoteConnection* GetMixerConfigurationRemoteConnection() const
    {
        return mMixerConfigurationRemoteConnection;
    }
    cInputConfigurationRemoteConnection* GetInputConfigurationRemoteConnection() const
    {
        return mInputConfigurationRemoteConnection;
    }
    bool IsLinkProgressTimerActive() const;
    int GetLinkNoProgressCount() const { return mLinkNoProgressCount; }
    cRemoteParameterLinkManager* GetParameterLinkManager() const { return mParameterLinkManager.get(); }
    cOfflineSystemManager* GetOfflineSystemManager() const { return mOfflineSystemManager; }
    eUnitType GetPendingMixRackType() const { return mPendingMixRackType; }
    eUnitType GetPendingSurfaceType() const { return mPendingSurfaceType; }
    QList<UBYTE> GetPendingOptionCards() const { return mPendingOptionCards; }
    bool IsSceneSyncTimerActive() const;
    int GetStageBoxHostNameRetries() const { return mStageBoxHostNameRetries; }
    QTcpSocket* GetTcpPing() const { return mTcpPing; }

    // Test seams: the delayed calls of the probe time-out and the 200 ms
    // retries go through `singleShot` (Qt's single-shot timer by default); a
    // GUI-thread wait for the idle builder gives up after `limitMs`.
    using tSingleShot = std::function<void(int Milliseconds, std::function<void()> Call)>;
    void SetSingleShotSeam(tSingleShot singleShot) { mSingleShot = std::move(singleShot); }
    void SetIdleWaitLimit(int limitMs) { mIdleWaitLimitMs = limitMs; }
    // The periods of the linking and scene progress checks; tests that fire
    // those slots by hand set them out of reach so real time never adds a call.
    void SetProgressPeriods(int linkMs, int sceneMs)
    {
        mLinkProgressPeriodMs = linkMs;
        mSceneProgressPeriodMs = sceneMs;
    }
    // Makes the link manager of each linking step (the areas of a full system by default).
    using tLinkManagerFactory = std::function<std::unique_ptr<cRemoteParameterLinkManager>()>;
    void SetLinkManagerFactory(tLinkManagerFactory factory) { mLinkManagerFactory = std::move(factory); }
    // What the synchronisation steps use of the running editor (the application's by default).
    void SetSystem(cRemoteConnectionSystem* system);

public slots:
    // The password step is over: a correct password goes on to the busy step.
    void UserLoginResult(bool Result);
    // Linking progress, every 200 ms while linking.
    void ConnectionTimerFired();
    // Deletes the remote objects of the connection; also at the end of the program's last pass.
    void ClearupConnectionObjects();
    void HostLostComms(UWORD ConnectionId, std::string HostName);
    void HostDisconnected(UWORD ConnectionId, std::string HostName);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    // Scene progress, every 25 ms while scenes synchronise.
    void SyncScenesTimerFiredSlot();
    // The touch screen's busy client, until it no longer reports busy.
    void SystemBusyStatusClientSyncd();
    // The reconfiguration show's store, recall and delete.
    void ShowStoredSlot(UBYTE Result);
    void ShowRecalledSlot(UBYTE Result);
    void ShowDeletedSlot(UBYTE Result);
    void ShowStoreRequestResultSlot(UBYTE Result);
    void ShowRecallRequestResultSlot(UBYTE Result);

signals:
    // Triggers of the state machine.
    void StartConnectToUnitSignal();
    void ConnectionAttemptFailedSignal();
    void UserCancelledConnectionAttemptSignal();
    void UserDisconnectedSignal();
    void SurfaceLostCommsSignal();
    void StageBoxLostCommsSignal();
    void SurfaceDisconnected();
    void StageBoxDisconnected();
    void SurpressedLocalLinksReEnabled();
    void UnitConnectedSignal();
    void StageBoxOnlyConnectionSignal();
    void SurfaceAndStageBoxConnectionSignal();
    void UnknownConnectionSignal();
    void SurfaceConnectionCompleteSignal();
    void SurfaceConnectionTimeoutSignal();
    void SurfaceVersionMismatchSignal();
    void SurfaceUnitTypeInvalidSignal();
    void StageBoxConnectionCompleteSignal();
    void StageBoxConnectionTimeoutSignal();
    void StageBoxVersionMismatchSignal();
    void StageBoxUnitTypeInvalidSignal();
    void OptionCardsReceivedSignal();
    void SystemSetupCorrectSignal();
    void RequestingPermissionToReconfigureSignal();
    void PermissionGranted();
    void PermissionRefused();
    void ShowStoredSignal();
    void ApplicationRestartedSignal();
    void RecallShowNowSignal();
    void ShowRecalledSignal();
    void ShowDeletedSignal();
    void AdminUserProfileReceivedSignal();
    void PasswordOkSignal();
    void SystemBusySyncCompleteSignal();
    void SceneSyncCompleteSignal();
    void MixerConfigSyncCompleteSignal();
    void InputConfigSyncCompleteSignal();
    void VirtualToRemoteParameterLinksCompleteSignal();

    // For the rest of the editor.
    void RemoteConnectionStateChanging();
    void ConnectedStateEnteredSignal();
    void UnconnectedStateEnteredSignal();
    void ConnectionFailureReasonChanged(QString Reason);
    void UnitNameChanged(QString UnitName);
    void PasswordRequested();
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSyncSignal(int NumberOfScenesRemaining);
    void SurfaceLowTTLWarning(bool Low);
    void StageBoxLowTTLWarning(bool Low);
    void AllDisconnected();
    void ReleaseThreadForSystemBusyStatus();
    void DisconnectedConnectionIdSignal(UWORD ConnectionId, std::string HostName);

private slots:
    void UnconnectedStateEntered();
    void ConnectedStateEntered();
    void CleanupStateEntered();
    void ConnectToHost();
    void ConnectToSurface();
    void ConnectToStageBox();
    void ConnectToStageBoxAfterSurface();
    void SwitchSurfaceAddressToStageBox();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void AbortTcpPing();
    void ReEnableSurpressedLocalLinks();
    void Connecting_GettingIOPortCardsStateEntered();
    void Connecting_CheckingSystemSetupStateEntered();
    void Connecting_StoringShowStateEntered();
    void Connecting_ApplicationRestartingStateEntered();
    void Connecting_ApplicationRestartedStateEntered();
    void Connecting_RecallingShowStateEntered();
    void Connecting_DeletingShowStateEntered();
    void Connecting_SyncingSystemBusyStateEntered();
    void Connecting_SyncingScenesStateEntered();
    // Hands the local scene managers their remote partners once they are idle.
    void GiveSceneManagersTheirPartners();
    void Connecting_GettingAdminUserProfileStateEntered();
    void Connecting_CheckingPasswordStateEntered();
    void Connecting_SyncingMixerConfigStateEntered();
    void Connecting_SyncingInputConfigStateEntered();
    void Connecting_CreatingVirtualToRemoteParameterLinksStateEntered();
    void InitialMixerConfigsSynchronised();
    void InitialInputConfigsSynchronised();

private:
    void SetupStateMachine();
    void SetConnectionFailureReason(const QString& reason);
    bool DisconnectFromHosts();
    // Whether the builder went idle within the wait limit (GUI thread, 1 ms steps).
    bool WaitForIdleBuilder(const char* what);
    bool IsBuilderBusy() const;
    void RelinkLocalBusyState(UBYTE remove, const std::string& hostPrefix = std::string());
    void Later(int milliseconds, std::function<void()> call);
    // Later, but only while the attempt that asked is still the current one.
    void LaterInThisAttempt(int milliseconds, std::function<void()> call);
    void TryStageBoxHostName(int attempt);
    void ParameterLinksFinished();
    // A configuration step completes once the builder is idle, retrying every 200 ms.
    void CompleteWhenBuilderIdle(void (cRemoteConnectionManager::*complete)());
    std::string StageBoxPrefix() const;
    std::string SurfacePrefix() const;
    std::string RemotePath(const std::string& host, const char* name) const;
    // Ends the attempt because the reconfiguration show could not be handled.
    void ReconfigurationShowFailed(const char* what, UBYTE result);
    void DisconnectShowClient();
    template <class tComplete, class tRequest>
    cShowManagerClient* WatchShowClient(const char* what, tComplete complete,
                                        void (cRemoteConnectionManager::*completeSlot)(UBYTE), tRequest request,
                                        void (cRemoteConnectionManager::*requestSlot)(UBYTE));
    void ShowStepResult(const char* what, UBYTE Result, void (cRemoteConnectionManager::*done)());
    void ReleaseOfflineSystemManager();
    // The network pages' objects of a unit go before its discovery object does.
    void ReleaseNetworkPageObjects(bool mixRack, bool surface);

    QStateMachine* mStateMachine = nullptr;
    cSurfaceDiscoveryObjectBase* mSurfaceDiscoveryObject = nullptr;
    cStageBoxDiscoveryObjectBase* mStageBoxDiscoveryObject = nullptr;
    std::string mUnitName;
    std::string mSurfaceHostName;
    std::string mStageBoxHostName;
    // Connections of ours reported lost whose closing is still to be reported
    // (the network closes each lost connection, and says so, queued, later).
    QSet<UWORD> mLostConnectionIds;
    bool mLocalIsMaster = false;
    std::atomic<eConnectionType> mConnectionType{Unknown};
    cRemoteOptionCardManager* mOptionCardManager = nullptr;
    cRemoteUserLoginManager* mUserLoginManager = nullptr;
    cMixerConfigurationRemoteConnection* mMixerConfigurationRemoteConnection = nullptr;
    cInputConfigurationRemoteConnection* mInputConfigurationRemoteConnection = nullptr;
    cOfflineSystemManager* mOfflineSystemManager = nullptr;
    eUnitType mPendingMixRackType = eUnitType(0);
    eUnitType mPendingSurfaceType = eUnitType(0);
    QList<UBYTE> mPendingOptionCards;
    int mBusyClientRetries = 0;
    int mSceneManagerIdleRetries = 0;
    QList<QMetaObject::Connection> mShowClientConnections;
    cRemoteConnectionSystem* mSystem = nullptr;
    std::unique_ptr<QTimer> mLinkProgressTimer;
    std::unique_ptr<QTimer> mSceneSyncTimer;
    std::unique_ptr<cRemoteParameterLinkManager> mParameterLinkManager;
    ULONG mLinksMadeAtStart = 0;
    ULONG mLinksToBeMade = 0;
    ULONG mLinksMade = 0;
    ULONG mLastLinksMade = 0;
    int mLinkNoProgressCount = 0;
    int mStageBoxHostNameRetries = kStageBoxHostNameRetries;
    QTcpSocket* mTcpPing = nullptr;
    // Bumped by each probe, so the time-out of an earlier one is recognised.
    int mProbeGeneration = 0;
    // Bumped by each attempt and each clean-up, so a pending retry of an
    // attempt that has ended does nothing.
    int mAttempt = 0;
    // How long the clean-up of the attempt that ended has waited for the builder.
    int mCleanupWaitedMs = 0;
    std::atomic<int> mConnectionPhase{0};
    mutable std::mutex mReasonLock;
    QString mConnectionFailureReason;
    tSingleShot mSingleShot;
    tLinkManagerFactory mLinkManagerFactory;
    int mIdleWaitLimitMs = 10000;
    int mLinkProgressPeriodMs = kLinkProgressPeriodMs;
    int mSceneProgressPeriodMs = kSceneProgressPeriodMs;
};
