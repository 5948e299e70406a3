#pragma once
// The root of the mix-rack engine: owns the rack's storage image, its USB
// manager and hardware drivers, the identity, the scene machinery, the audio
// core and the rack services, builds them in a fixed order and reports how far
// it got as its boot status (0 when everything was built).
#include "KRX/KRXCommon/Expanders/CorvexStatusApplication.h"
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"

#include <QHostAddress>

#include <memory>

class cAudioCoreSeld;
class cClockSourceSelectorDriver;
class cDSPManager;
class cDateTimeManager;
class cEmbeddedPatchRecall;
class cFindMe;
class cKRXSceneStorageManager;
class cKRXStageBoxSceneManager;
class cLastShowRecalledManager;
class cMIDIMMCMediatorNetObj;
class cMixFPGASensorsDriver;
class cMixRackHardwareDiscovery;
class cNolbaIdentification;
class cStageBoxMacAddressManager;
class cNonVolatileStorageManager;
class cStageBoxMIDIManager;
class cTCPMidiServerThread;
class cUSBManager;
class cUserProfileManager;
class cWordClockBNCController;
class cWordClockOutSelectorDriver;

// The root is also the application of its expander status manager: in one
// process the changes of connection and cards go straight to the audio core.
class cNolbaBox : public cNolbaIdentificationRoot, public cStageBoxSceneHost, public cCorvexStatusApplication
{
public:
    static constexpr const char* kVersionText = "V1.30 - Rev. 27648";
    static constexpr const char* kUSBDeviceName = "/dev/qz_mix_rack";
    static constexpr ULONG kBootUSBFailure = 1;

    // The host may be absent or supply only some objects: the rack then builds
    // its own expander status manager and expander and option-card side, and
    // no remote-controller manager holder.
    explicit cNolbaBox(cMixRackHost* host = nullptr);
    ~cNolbaBox() override;

    // Stops the MIDI-over-TCP thread and deletes it; safe to call twice.
    void DestroyTCPMIDIServerThread();
    // Queues the two links between the MIDI manager and the MMC mediator.
    void CreateAssignments();
    void TickEvent();
    // The discovery responder answering "KRX Find" with the unit name, on
    // the discovery port of `address`; the in-process engine does not answer
    // discovery, a rack serving the network does.
    void CreateFindMe(const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    cFindMe* GetFindMe() const { return mFindMe.get(); }

    ULONG GetBootStatusCode() const { return mBootStatus; }

    // The identity's questions.
    UBYTE GetBootStatus() const override { return UBYTE(mBootStatus); }
    void NewMixerConfiguration(bool skipSceneCheck) override;

    // The scene manager's questions, answered through the audio core.
    sMixerConfigurationSettings GetMixerConfiguration() const override;
    sInputConfigurationSettings GetInputConfiguration() const override;
    std::vector<std::string> GetOptionCardObjectNames() const override;
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter& sceneFilter) override;

    // The expander status manager's calls around a change of connection or cards.
    void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE port) override;
    void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE port) override;

    cNonVolatileStorageManager* GetStorage() const { return mStorage.get(); }
    cUSBManager* GetUSBManager() const { return mUSB.get(); }
    cNolbaIdentification* GetIdentification() const { return mIdentification.get(); }
    cDSPManager* GetDSPManager() const { return mDSPManager.get(); }
    cAudioCoreSeld* GetAudioCore() const { return mAudioCore.get(); }
    cKRXStageBoxSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cLastShowRecalledManager* GetLastShowRecalledManager() const { return mLastShowManager.get(); }
    cStageBoxMIDIManager* GetMIDIManager() const { return mMIDIManager.get(); }
    cTCPMidiServerThread* GetTCPMIDIServerThread() const { return mTCPMidiServerThread.get(); }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager.get(); }
    cDateTimeManager* GetDateTimeManager() const { return mDateTimeManager.get(); }
    cMixRackExpanderStatus* GetExpanderStatus() const { return mExpanderStatus.get(); }
    cStageBoxMacAddressManager* GetMacAddressManager() const { return mMacAddresses.get(); }
    const ciMX6GPIO& GetBoardPins() const { return *mBoardPins; }

private:
    void Build();

    cMixRackHost* mHost;
    ULONG mBootStatus = 0;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cMixRackHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cStageBoxMacAddressManager> mMacAddresses;
    std::unique_ptr<cStageBoxMIDIManager> mMIDIManager;
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMMCMediator;
    std::unique_ptr<cAudioCoreSeld> mAudioCore;
    std::unique_ptr<cMixRackExpanderStatus> mExpanderStatus;
    std::unique_ptr<cClockSourceSelectorDriver> mClockSourceSelector;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClockOutSelector;
    std::unique_ptr<cWordClockBNCController> mWordClockBNC;
    std::unique_ptr<cTCPMidiServerThread> mTCPMidiServerThread;
    std::unique_ptr<cUserProfileManager> mUserProfileManager;
    std::unique_ptr<cFindMe> mFindMe;
    std::unique_ptr<cEmbeddedPatchRecall> mEmbeddedRecall;
    std::unique_ptr<cKRXSceneStorageManager> mSceneStorage;
    std::unique_ptr<cKRXStageBoxSceneManager> mSceneManager;
    std::unique_ptr<cDateTimeManager> mDateTimeManager;
    std::unique_ptr<ciMX6GPIO> mBoardPins;
    std::unique_ptr<cMixFPGASensorsDriver> mSensors;
    std::unique_ptr<cLastShowRecalledManager> mLastShowManager;
    std::unique_ptr<cNolbaIdentification> mIdentification;

    cNolbaBox(const cNolbaBox&) = delete;
    cNolbaBox& operator=(const cNolbaBox&) = delete;
};
