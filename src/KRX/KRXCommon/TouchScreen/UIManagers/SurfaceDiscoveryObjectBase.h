#pragma once
// "Surface Discovery Object": finds the surface's "Surface Identification"
// (in this process or behind the surface's prefix), asks it step by step
// through a table of states (unit type and firmware check, version, unit
// name, network settings, five board versions, boot status) and reports the
// outcome to the application once. Afterwards it stays linked to the
// identification and follows the surface's application state, the mix rack's
// host name, the PAFL number and the surface lock.
//
// Messages and ticks run on the message thread; the GUI thread reads the
// flags and names, so those are atomics or copied under a lock.
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>

class cApplicationSurfaceInterface;
class cRemoteSurfaceHardwareDiscovery;

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr const char* kIdentityName = "Surface Identification";
    static constexpr const char* kBankSwitcherManagerName = "Bank Switcher Manager";
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kFindPeriodTicks = 5;
    static constexpr int kBoardVersionLength = 12;
    static constexpr int kStageBoxHostNameLength = 16;
    static constexpr const char* kDefaultIPAddress = "192.168.1.71";
    static constexpr const char* kDefaultSubnetMask = "255.255.255.0";
    static constexpr const char* kDefaultGateway = "192.168.1.254";

    enum eSurfaceRequest : UWORD {
        M_REQUEST_PROCESSING_BOARD_VERSION = 263,
        M_REQUEST_DIGITAL_AUDIO_BOARD_VERSION = 264,
        M_REQUEST_MOTOR_FADER_LEFT_VERSION = 265,
        M_REQUEST_MOTOR_FADER_MID_VERSION = 266,
        M_REQUEST_MOTOR_FADER_RIGHT_VERSION = 267,
        M_SAFE_SHUTDOWN = 268,
        M_CANCEL_CONNECTION = 4100,
        M_LOAD_VIRTUAL_CORVEX_DEVICE = 4102,
    };
    // Own parameters.
    enum eParameter : UWORD {
        M_APPLICATION_STATE = 0x1002,
        M_STAGEBOX_HOST_NAME = 0x1003,
        M_PAFL_NUMBER = 0x1005,
        M_SURFACE_LOCK = 0x1006,
    };
    // Parameters of the identification and the bank switcher manager linked here.
    static constexpr UWORD M_IDENTITY_APPLICATION_STATE = 0x1002;
    static constexpr UWORD M_IDENTITY_STAGEBOX_HOST_NAME = 0x1003;
    static constexpr UWORD M_IDENTITY_SURFACE_LOCK = 0x1005;
    static constexpr UWORD M_MANAGER_PAFL_NUMBER = 0x1015;

    enum eBoard { eProcessingBoard, eDigitalAudioBoard, eMotorFaderLeft, eMotorFaderMid, eMotorFaderRight, eBoardCount };

    // The rows of the state machine: what each state waits for.
    enum eState : ULONG {
        eFindingIdentity = 0,
        eFindRetry = 1,
        eAskingUnitType = 2,
        eAskingVersion = 3,
        eAskingUnitName = 4,
        eAskingNetworkSettings = 5,
        eAskingProcessingBoardVersion = 6,
        eAskingDigitalAudioBoardVersion = 7,
        eAskingMotorFaderLeftVersion = 8,
        eAskingMotorFaderMidVersion = 9,
        eAskingMotorFaderRightVersion = 10,
        eAskingBootStatus = 11,
        eFinished = 12,
        eNumberOfStates = 13,
    };
    static constexpr int kNumberOfEvents = 3;
    static constexpr ULONG kNumberOfActions = 24;
    struct sTransition {
        ULONG mNextState;
        ULONG mAction;
    };
    static const sTransition FSM[eNumberOfStates][kNumberOfEvents];

    cSurfaceDiscoveryObjectBase(const char* name, const char* unitName, cApplicationSurfaceInterface* application,
                                unsigned maximumRetries);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void SendChangeBusyMessageMessage(char* text) override { (void)text; }

    void ProcessEvent(eEvent event, cQZNetMessage* message);
    void CheckFirmwareVersion();

    void FindProcessingBoardVersion() { SendIdentityRequest(M_REQUEST_PROCESSING_BOARD_VERSION); }
    void FindDigitalAudioBoardVersion() { SendIdentityRequest(M_REQUEST_DIGITAL_AUDIO_BOARD_VERSION); }
    void FindMotorFaderLeftVersion() { SendIdentityRequest(M_REQUEST_MOTOR_FADER_LEFT_VERSION); }
    void FindMotorFaderMidVersion() { SendIdentityRequest(M_REQUEST_MOTOR_FADER_MID_VERSION); }
    void FindMotorFaderRightVersion() { SendIdentityRequest(M_REQUEST_MOTOR_FADER_RIGHT_VERSION); }
    // Each false (logged) for a reply too short to hold a version.
    bool StoreBoardVersion(eBoard board, cQZNetMessage* message);

    void SurfacesConnectionState(cQZNetMessage& message);
    void SetStageboxHostName(cQZNetMessage& message);
    void StorePAFLNumber(cQZNetMessage& message);

    // GUI thread; take the poll lock to inform.
    void SetPAFLNumber(UBYTE number);
    void SetSurfaceLock(bool locked);
    void SetTargetStageBoxHostName(const char* name, bool flag);

    void LoadVirtualCorvexDevice(UBYTE device);
    void StartSurfaceSafeShutdown(bool powerOff);
    void RequestCanceledConnection();

    const char* GetReportedSurfaceApplicationStateDescription() const;
    static const char* GetSurfaceApplicationStateDescription(eSurfaceApplicationState state);

    void CreateAssignments();
    void InitialEnquiryComplete();
    void SurfaceIEQCreateAssignemnts();

    eState GetState() const { return eState(mDiscoveryState.load(std::memory_order_relaxed)); }
    eSurfaceApplicationState GetReportedApplicationState() const
    {
        return mReportedState.load(std::memory_order_relaxed);
    }
    eSurfaceConnectionFailedSubTypes GetReportedFailureSubType() const
    {
        return mReportedSubType.load(std::memory_order_relaxed);
    }
    bool IsVersionAccepted() const { return mVersionAccepted.load(std::memory_order_relaxed); }
    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(std::memory_order_relaxed); }
    bool GetSurfaceLock() const { return mSurfaceLock.load(std::memory_order_relaxed); }
    bool IsStageBoxHostNameReceived() const { return mStageBoxHostNameReceived.load(std::memory_order_relaxed); }
    // Copies: the message thread may write them while another thread reads.
    QByteArray GetStageBoxHostName() const;
    QByteArray GetTargetStageBoxHostName() const;
    QByteArray GetBoardVersion(eBoard board) const;
    unsigned GetRetryCount() const { return mRetryCount; }
    cRemoteSurfaceHardwareDiscovery* GetRemoteSurfaceHardwareDiscovery() const { return mHardwareDiscovery; }

private:
    void RunAction(ULONG action, cQZNetMessage* message, eState previous);
    void InformByte(UWORD method, UBYTE value);

    std::atomic<ULONG> mDiscoveryState{eFindingIdentity};
    cApplicationSurfaceInterface* mApplication;
    std::atomic<eSurfaceApplicationState> mReportedState{SAS_INITIALISING};
    std::atomic<eSurfaceConnectionFailedSubTypes> mReportedSubType{eSurfaceConnectionFailedSubTypes(0)};
    UWORD mTickCountdown = kFindPeriodTicks;
    unsigned mRetryCount = 1;
    std::atomic<bool> mVersionAccepted{false};
    std::atomic<UBYTE> mPAFLNumber{0};
    std::atomic<bool> mSurfaceLock{false};
    std::atomic<bool> mStageBoxHostNameReceived{false};
    mutable QMutex mTextLock;
    char mStageBoxHostName[kStageBoxHostNameLength + 1];
    char mTargetStageBoxHostName[kStageBoxHostNameLength + 1];
    char mBoardVersions[eBoardCount][kBoardVersionLength + 1];
    cRemoteSurfaceHardwareDiscovery* mHardwareDiscovery;
    unsigned mMaximumRetries;
};
