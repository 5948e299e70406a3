#pragma once
// "Nolba Box Identification": the mix rack's identity. Answers the unit-type,
// network and DSP-version requests for the rack and holds the two
// configurations that shape the engine (mixer configuration and input stereo
// pairs) in the storage image. A change of either is passed on to every linked
// object and then to the audio core and the scene manager.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/OfflineSetupKeys.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Identity/NetworkSettingsRecord.h"
#include "KRX/KRXCommon/Identity/NolbaBoxIdentificationBase.h"

class cNonVolatileStorageManager;
class cNolbaIdentificationRoot;
class cNolbaIdentificationAudioCore;

class cNolbaIdentification : public cNolbaBoxIdentificationBase
{
public:
    static constexpr const char* kObjectName = "Nolba Box Identification";
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr const char* kUnitTypeSettingKey = OfflineSetupKeys::kMixRackID;
    static constexpr int kDefaultUnitType = 3;
    static constexpr int kNetworkSettingsLength = sNetworkSettingsRecord::kMessageSize;
    static constexpr int kDSPVersionLength = 12;

    enum {
        eGetDSPVersion = 263,
        eSetMixerConfigurationRequest = 264,
        eSetInputConfigurationRequest = 265,
        eSyncFileSystems = 272,
        eLoadOfflineCorvexDevice = 273,
        eMixerConfiguration = 4098,
        eInputConfiguration = 4099,
        eAudioCorePresent = 4100,
    };

    cNolbaIdentification(cNolbaIdentificationRoot* root, cNonVolatileStorageManager& storage);
    ~cNolbaIdentification() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetBoxType(const cQZNetMessage& request) override;
    UBYTE GetBootStatus() override;
    void SetNetworkSettingsFromMessage(cQZNetMessage&) override {}
    void GetNetworkSettings(cQZNetMessage& request) override;

    void SetDSPVersion(const char* version);
    void GetDSPVersion(const cQZNetMessage& request);
    void SetUnitType(int unitType) { mUnitType = unitType; }
    int GetUnitType() const { return mUnitType; }
    void SetACDM(cNolbaIdentificationAudioCore* audioCore);
    cNolbaIdentificationAudioCore* GetACDM() const { return mAudioCore; }
    void InitialiseToDefaultNetworkSettings();
    // The rack's network settings are fixed and not stored.
    void LoadNetworkSettings() {}
    void ReadNetworkSettingsFromFile() {}
    void WriteNetworkSettingsToFile() {}

    // The message forms (parameter or request); the configuration is read from
    // data offset 0, the mixer's followed by the skip-scene-check byte.
    void SetMixerConfiguration(cQZNetMessage& message, bool fromParameter);
    // Stores a valid configuration that differs from the stored one; true when it did.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& settings);
    void SetInputConfiguration(cQZNetMessage& message, bool fromParameter);

    sMixerConfigurationSettings GetMixerConfiguration() const;
    const sInputConfigurationSettings& GetInputConfiguration() const { return *mInputConfiguration; }

private:
    int mUnitType;
    cNolbaIdentificationRoot* mRoot;
    cNolbaIdentificationAudioCore* mAudioCore = nullptr;
    UWORD* mStartSentinel;
    UBYTE (*mMixerConfiguration)[MixerConfigurationCodec::kStorageSize];
    sInputConfigurationSettings* mInputConfiguration;
    UWORD* mEndSentinel;
    char mDSPVersion[kDSPVersionLength + 1];
    sNetworkSettingsRecord mNetworkSettings;
};

// The rack's identity, through which engine objects read the stored
// configurations; null until the root builds it.
extern cNolbaIdentification* gNolbaIdentification;
