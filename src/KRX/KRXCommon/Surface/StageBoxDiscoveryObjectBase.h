#pragma once
// The mix-rack discovery object: finds the rack's identity, runs the initial
// enquiry (unit type and firmware check, version, name, network settings, DSP
// version, boot status), then follows the rack's configurations through links
// and reports to the application.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"

class cApplicationStageboxInterface;

class cStageBoxDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr const char* kIdentityName = "Nolba Box Identification";
    static constexpr UWORD kNumberOfParameters = 133;
    static constexpr UWORD kRetryTicks = 125;
    static constexpr int kMixChannels = 64;
    static constexpr int kDSPVersionLength = 12;

    enum eState : ULONG {
        eFindingIdentity = 0,
        eIdentityNotFound = 1,
        eAskingUnitType = 2,
        eAskingVersion = 3,
        eAskingUnitName = 4,
        eAskingNetworkSettings = 5,
        eAskingDSPVersion = 6,
        eAskingBootStatus = 7,
        eDone = 8,
        eNumberOfStates = 9,
    };
    enum eRackRequest : UWORD {
        M_REQUEST_DSP_VERSION = 263,
        M_SET_MIXER_CONFIGURATION = 264,
        M_SET_INPUT_CONFIGURATION = 265,
        M_SYNC_FILE_SYSTEMS = 272,
        M_LOAD_VIRTUAL_CORVEX_DEVICE = 273,
    };
    enum eParameter : UWORD {
        M_MIXER_CONFIGURATION = 4097,
        M_INPUT_CONFIGURATION = 4098,
        M_AUDIO_CORE_CREATED = 4099,
        M_TALKBACK_ASSIGN = 4100,
        M_SIGGEN_ASSIGN = 4164,
        M_CHANNEL_SELECTOR_INSTANCE = 4228,
    };

    cStageBoxDiscoveryObjectBase(const char* name, const char* host, cApplicationStageboxInterface* application,
                                 bool createChannelSelector, ULONG retryLimit);
    ~cStageBoxDiscoveryObjectBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void SendChangeBusyMessageMessage(char* text) override { (void)text; }

    void ConnectionCanceled() { mConnectionCancelled = true; }
    void CheckFirmwareVersion();
    void FindDSPVersion();
    bool StoreDSPVersion(cQZNetMessage* message);
    bool StoreMixerConfiguration(cQZNetMessage* message);
    bool StoreInputStereoConfiguration(cQZNetMessage* message);
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings, bool skipSceneCheck);
    void SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings);
    void NewMixerConfiguration(bool changed);
    void SendNewMixerConfigurationMessage(bool changed) { NewMixerConfiguration(changed); }
    void NewInputConfiguration();
    void SendNewInputConfigurationMessage() { NewInputConfiguration(); }
    void InitialEnquiryComplete();
    void SetTalkBackAssign(UBYTE index, bool on);
    void SetSigGenAssign(UBYTE index, bool on);
    void StoreTalkBackAssignSettings(cQZNetMessage& message);
    // Forgets every talkback and signal generator assignment, telling no one.
    void ClearMixAssignments();
    void StoreSigGenAssignSettings(cQZNetMessage& message);
    UBYTE GetChannelSelectorInstanceNumber() const;
    void SendSyncFSMessage();
    void LoadVirtualCorvexDevice(UBYTE type);
    UBYTE GetNumberOfInputSockets() const;
    UBYTE GetNumberOfOutputSockets() const;
    void CreateAssignmentsAfterStoreBootStatus();
    void CreateAssignmentsAfterAudioCoreCreated();
    void CreateAssignmentsAfterInitialEnquiryComplete() {}

    ULONG GetState() const { return mState; }
    UBYTE GetRetryCount() const { return mRetryCount; }
    const char* GetDSPVersion() const { return mDSPVersion; }
    bool IsFirmwareVersionOk() const { return mFirmwareVersionOk; }
    bool IsInitialEnquiryPending() const { return mInitialEnquiryPending; }
    bool GetTalkBackAssign(int index) const { return index >= 0 && index < kMixChannels && mTalkBackAssign[index]; }
    bool GetSigGenAssign(int index) const { return index >= 0 && index < kMixChannels && mSigGenAssign[index]; }
    bool GetSkipSceneCheck() const { return mSkipSceneCheck; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

protected:
    void StateMachine(eEvent event, cQZNetMessage* message);
    // False when the reply was too short for its answer.
    bool DoAction(UBYTE action, cQZNetMessage* message);
    // Ends the enquiry as a time-out: state 8 and the application told.
    void GiveUp();
    void LinkFromRack(const char* objectName, UWORD sourceParameter, UWORD destinationParameter, bool bidirectional);

    ULONG mState;
    cApplicationStageboxInterface* mApplication;
    UWORD mRetryCountdown;
    UBYTE mRetryCount;
    bool mConnectionCancelled;
    char mDSPVersion[kDSPVersionLength + 1];
    bool mFirmwareVersionOk;
    bool mTalkBackAssign[kMixChannels];
    bool mSigGenAssign[kMixChannels];
    bool mInitialEnquiryPending;
    bool mCreateChannelSelector;
    UBYTE mChannelSelectorInstance;
    bool mSkipSceneCheck;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    ULONG mRetryLimit;
    // Ticks spent waiting for one reply of the enquiry (states 0 and 2 to 7).
    UWORD mReplyWaitTicks;
};
