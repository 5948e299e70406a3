#pragma once
// The editor's application object, one per pass of the launcher. It builds
// the console inside the desktop process (mix-rack root, surface root, the
// in-process discovery between them, the event-log server, the syscall and
// tick threads, the USB watcher, the interface managers, the touch-screen
// dialog and the QML view), completes the window once the rack has answered,
// and keeps the two connection-state machines of the surface and of the touch
// screen. The rest of the program reaches the running system through
// Instance().
#include "KRX/KRXCommon/Application/ApplicationBase.h"
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXEditor/RepaintHold.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "QZNet/QT/NetworkMetaTypes.h"

#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QRgb>

#include <atomic>
#include <mutex>
#include <string>

class QWidget;
class cEditorMeteringRepeater;
class cHistogramManager;
class cMainScreenAfterFirstFrame;
class cMixRackHost;
class cNolbaBox;
class cQQuickWidgetWithOwnContext;
class cQmlSourcePreparation;
class cRemoteConnectionManager;
class cSurfaceQmlBackEnd;
class cSurfaceQmlModel;
class cUSBHotPlugFileManager;
class cUserInterfaceDialog;

class cApplication : public cApplicationBase,
                     public cApplicationStageboxInterface,
                     public cApplicationSurfaceInterface,
                     public cSurfaceApplicationServices,
                     public cShowApplicationInterface,
                     public cTouchScreenApplicationServices
{
    Q_OBJECT
    Q_PROPERTY(cSurfaceQmlBackEnd* surfaceQmlBackEnd READ GetSurfaceQmlBackEnd NOTIFY surfaceQmlBackEndChanged)
    Q_PROPERTY(float widthScalingFactor READ GetWidthScalingFactor WRITE SetWidthScalingFactor NOTIFY
                   widthScalingFactorChanged)
    Q_PROPERTY(float heightScalingFactor READ GetHeightScalingFactor WRITE SetHeightScalingFactor NOTIFY
                   heightScalingFactorChanged)
    Q_PROPERTY(float maxButtonSizeMM READ GetMaxButtonSizeMM CONSTANT)
public:
    static constexpr const char* kVersionText = "V1.30 - Rev. 27648";
    static constexpr const char* kProductName = "Vorda Pellanor";
    static constexpr const char* kMainQml = "qrc:///qml/main.qml";
    // The modules with plugins that main.qml and the files it uses import.
    static constexpr const char* kMainQmlImports = "import QtQml 2.0\n"
                                                   "import QtQml.StateMachine 1.0\n"
                                                   "import QtQuick 2.3\n"
                                                   "import QtQuick.Window 2.2\n"
                                                   "import QtQuick.Controls 1.3\n"
                                                   "import QtQuick.Layouts 1.1\n"
                                                   "import QtQuick.Dialogs 1.2\n"
                                                   "import QtQuick.PrivateWidgets 1.0\n";
    static constexpr const char* kApplicationProperty = "_application";
    static constexpr const char* kMeteringRepeaterName = "Metering Repeater";
    static constexpr int kHostNameLength = 16;
    static constexpr int kTouchScreenWidth = 1024;
    static constexpr int kTouchScreenHeight = 768;
    // The window's background, as main.qml paints it once loaded.
    static constexpr QRgb kWindowBackground = qRgb(19, 22, 28);
    static constexpr UWORD kInvalidConnection = 0xFFFF;
    // The longest a window already on the screen waits for main.qml's load
    // before it is repainted (a restart).
    static constexpr int kMaxRepaintHoldBeforeLoadMs = 250;

    static cApplication* Instance();
    static void CreateInstance();
    static void DeleteInstance();

    explicit cApplication(eAppType type);
    ~cApplication() override;

    void StartApplication(QWidget* mainWindow, cRemoteConnectionManager* manager);
    void StopApplication();
    void InitialEnquiryComplete();
    void CheckFirmwareVersionCompatibility();
    void CreateTouchScreen();
    // The pass's QML view, in the main window where there is one, empty until
    // main.qml loads into it.
    void CreateQmlView();
    // main.qml's compile started on the engine's loader thread; it is loaded
    // at the initial enquiry's completion.
    void PrepareMainQml();
    const cQmlSourcePreparation* GetMainQmlPreparation() const { return mMainQmlPreparation; }
    // How many repaints of a window already on the screen waited for
    // main.qml's load in this pass; -1 when the window was not on the screen
    // as the pass began, so nothing was held.
    int GetRepaintsHeldBeforeLoad() const { return mRepaintsHeldBeforeLoad; }

    // cApplicationBase
    void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE device) override;
    void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE device) override;
    cSurface* GetSurface() override { return mSurface; }
    void StageboxConnectionCancelRequested() override {}
    void TickEvent() override {}

    // cApplicationStageboxInterface
    void NewMixerConfiguration(bool skipSceneCheck, bool changed) override;
    void NewInputConfiguration() override;
    void StageBoxConnectionTimeout() override;
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxVersionMissmatch() override;
    void StageBoxUnitTypeInvalid() override;

    // cApplicationSurfaceInterface
    void SurfaceConnectionTimeout() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subtype) override;

    // cSurfaceApplicationServices
    void ShutDownRequested(bool quit) override;
    cSurfaceRootServices* GetSurfaceRootServices() override;
    bool GetCurrentUserPermission(eUserPermissions permission) override;
    void PermissionBlocked() override {}

    // cShowApplicationInterface
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() override { return mUSBHotPlugFileManager; }

    // cTouchScreenApplicationServices
    cUserInterfaceDialog* GetTouchScreenDialog() const override { return mUserInterfaceDialog; }
    cUSBHotPlugFileManager* GetTouchScreenUSBHotPlugFileManager() const override { return mUSBHotPlugFileManager; }
    QString GetTouchScreenApplicationStateDescription() const override
    {
        return GetCurrentApplicationStateDescription();
    }
    QByteArray GetTouchScreenTargetSurfaceHostName() const override { return QByteArray(mTargetSurfaceHostName); }
    void SetTouchScreenTargetSurfaceHostName(const char* hostName) override { SetTargetSurfaceHostName(hostName); }
    QStringList GetTouchScreenRemoteConnectedHostAddresses() const override;

    QWidget* GetProcessingUserInterfaceDialog();
    QWidget* GetSettingsUserInterfaceDialog() { return GetProcessingUserInterfaceDialog(); }
    cUserInterfaceDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    cNolbaBox* GetStageBox() const { return mStageBox; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    ULONG GetSpareValue() const { return mSpareValue; }
    cSurfaceQmlBackEnd* GetSurfaceQmlBackEnd() const { return mSurfaceQmlBackEnd; }
    cQQuickWidgetWithOwnContext* GetQmlView() const { return mQmlView; }
    cHistogramManager* GetHistogramManager() const { return mHistogramManager; }
    cEditorMeteringRepeater* GetMeteringRepeater() const { return mMeteringRepeater; }
    eAppType GetAppType() const { return mAppType; }
    void DisableScreenTransition(bool disable);
    QString GetCurrentApplicationStateDescription() const { return QStringLiteral("NYI"); }

    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceApplicationState; }
    eTouchScreenApplicationState GetTouchScreenApplicationState() const { return mTouchScreenApplicationState; }
    eTouchScreenConnectionFailedSubTypes GetLastConnectionFailure() const { return mLastTouchScreenFailure; }
    bool GetQuitOnSafeShutdown() const { return mQuitOnSafeShutdown; }
    const char* GetTargetSurfaceHostName() const { return mTargetSurfaceHostName; }
    bool IsMainQmlLoaded() const { return mMainQmlLoaded; }

    float GetWidthScalingFactor() const { return mWidthScalingFactor; }
    void SetWidthScalingFactor(float factor);
    float GetHeightScalingFactor() const { return mHeightScalingFactor; }
    void SetHeightScalingFactor(float factor);
    float GetMaxButtonSizeMM() const { return 15.0f; }

    // The surface the user chose to connect to; the application shuts down
    // safely to reach it.
    void SetTargetSurfaceHostName(const char* hostName);
    void WriteSurfaceHostNameToFile();
    static void SafeShutDown(bool quit);

    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();

    // The full height of the primary screen, and the touch-screen height the
    // editor needs of it; the scaling factor and cell size follow from it.
    static int GetPrimaryScreenAvailableHeight();
    static float GetRequiredTouchScreenHeight();
    static float RequiredTouchScreenHeightFor(int screenHeight);
    // The factor in fiftieths (so the cell size) for a touch-screen height.
    static int ScalingStepsFor(float touchScreenHeight);
    // Test seam: the connection ids the discovery objects would report.
    void SetUnitConnectionIds(UWORD surface, UWORD stageBox)
    {
        mSurfaceConnectionId.store(surface);
        mStageBoxConnectionId.store(stageBox);
    }
    // The tables of the two machines: whether `to` may follow `from`.
    static bool IsSurfaceTransitionAllowed(int from, int to);
    static bool IsTouchScreenTransitionAllowed(int from, int to);
    // Copies at most 16 bytes of a host name, never cutting a character.
    static void CopyHostName(char* destination, const char* hostName);

signals:
    void SetSurfaceApplicationState(eSurfaceApplicationState ApplicationState,
                                    eSurfaceConnectionFailedSubTypes ConnectionFailedSubType = SCFST_INVALID_STATE);
    void SetTouchscreenApplicationState(
        eTouchScreenApplicationState ApplicationState,
        eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType = TSCFST_INVALID_STATE);
    void surfaceQmlBackEndChanged();
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void CorvexDeviceStatusChangingSignal(cCorvexStatusManager* manager, UBYTE device);
    void CorvexDeviceStatusChangedSignal(cCorvexStatusManager* manager, UBYTE device);

public slots:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                     eSurfaceConnectionFailedSubTypes ConnectionFailedSubType = SCFST_INVALID_STATE);
    void TouchscreenApplicationStateSlot(
        eTouchScreenApplicationState ApplicationState,
        eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType = TSCFST_INVALID_STATE);
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CloseApplication();
    void SetTopLevelFocus();

private:
    void DeleteSurfaceQmlModel();
    void HoldRepaintsUntilLoad(QWidget* window);
    void EndRepaintHoldBeforeLoad();
    struct sDisconnection {
        bool mReported = false;
        bool mErrorOccurred = false;
        QAbstractSocket::SocketError mError = QAbstractSocket::UnknownSocketError;
    };

    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subtype);
    // A failure before main.qml has loaded: the touch screen, with its
    // failure page, is shown over the window's empty view.
    void ShowTouchScreenOverEmptyView();
    void CreateMeteringRepeater();
    // A failure of the rack is shown on the surface's screens: one that
    // arrives before the surface has answered waits for that answer.
    void ReportStageBoxFailure(eSurfaceConnectionFailedSubTypes surface, eTouchScreenConnectionFailedSubTypes touch);
    void SurfaceReported();
    UWORD SurfaceDiscoveryConnection() const;
    UWORD StageBoxDiscoveryConnection() const;

    cHistogramManager* mHistogramManager = nullptr;
    eSurfaceApplicationState mSurfaceApplicationState = SAS_INITIALISING;
    eTouchScreenApplicationState mTouchScreenApplicationState = TSAS_INITIALISING;
    bool mQuitOnSafeShutdown = false;
    char mTargetSurfaceHostName[kHostNameLength + 1] = {};
    eTouchScreenConnectionFailedSubTypes mLastTouchScreenFailure = TSCFST_INVALID_STATE;
    bool mSurfaceReportsLostComms = false;
    bool mSurfaceConnectionLost = false;
    bool mStageBoxConnectionLost = false;
    cEditorMeteringRepeater* mMeteringRepeater = nullptr;
    eAppType mAppType;
    std::atomic<UWORD> mSurfaceConnectionId{kInvalidConnection};
    std::string mSurfaceLostCommsHost;
    sDisconnection mSurfaceDisconnection;
    std::atomic<UWORD> mStageBoxConnectionId{kInvalidConnection};
    std::string mStageBoxLostCommsHost;
    sDisconnection mStageBoxDisconnection;
    std::mutex mReportLock;
    bool mSurfaceReported = false;
    bool mStageBoxFailurePending = false;
    eSurfaceConnectionFailedSubTypes mPendingSurfaceSubType = SCFST_INVALID_STATE;
    eTouchScreenConnectionFailedSubTypes mPendingTouchSubType = TSCFST_INVALID_STATE;
    // The loss records are written from the network threads.
    std::mutex mLossLock;
    // What the rack root asks of its host: the defaults, with the rack's own
    // remote-controller managers.
    cMixRackHost* mRackHost;
    cSurfaceSoftControlsCreator mSoftControlsCreator;
    cNolbaBox* mStageBox = nullptr;
    cSurface* mSurface = nullptr;
    ULONG mSpareValue = 0;
    QWidget* mMainWindow = nullptr;
    cQQuickWidgetWithOwnContext* mQmlView = nullptr;
    // Kept until main.qml's load, or the pass's end without it.
    cQmlSourcePreparation* mMainQmlPreparation = nullptr;
    // The touch screen's main screen held until the window's first frame.
    QPointer<cMainScreenAfterFirstFrame> mMainScreenHold;
    // A window already on the screen is not repainted until main.qml's load.
    QPointer<cRepaintHold> mPassRepaintHold;
    int mRepaintsHeldBeforeLoad = -1;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager = nullptr;
    cSurfaceQmlBackEnd* mSurfaceQmlBackEnd = nullptr;
    // What the surface picture reads of the interface's managers; made with the back end.
    cSurfaceQmlModel* mSurfaceQmlModel = nullptr;
    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mMainQmlLoaded = false;
};
