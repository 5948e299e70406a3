#pragma once
// The composition root of the control surface. Built in two phases: the
// constructor makes what depends only on the surface (storage image, boards,
// identity, scene storage and managers); InitialEnquiryComplete, once the mix
// rack's first mixer configuration has arrived, makes the banks, one strip
// control per configured channel, the user identification, the surface
// managers and the links to the rack. Owns everything it creates; the storage
// image goes last, so every owner has written its state before it is flushed.
//
// The soft controls and the remote-controller holder come from the layers
// above and are made through the factories the surface is given; without
// them the surface runs without those objects.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusApplication.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "KRX/Surface/Core/Root/SurfaceFactories.h"
#include "KRX/Surface/Core/Root/SurfaceRootServices.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneHost.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"

#include <memory>
#include <vector>

class cBankSwitcherManager;
class cChannelSelectorLite;
class cCopyPasteResetManager;
class cCopyPasteResetRackContext;
class cCopyPasteResetSwitchInterpreter;
class cCorvexPatchExpanderStatus;
class cCorvexStatusManager;
class cMarraChannelMapperDiscovery;
class cMixAssignmentsCopyPasteResetManager;
class cPatchChannelSources;
class cPatchOutputPatches;
class cProcessingSurfaceVisibilityActuator;
class cProcessingSurfaceVisibilityManager;
class cProcessingVisibilityRelay;
class cSurfaceAESSampleRateSelectorDriver;
class cSurfaceChannelMapper;
class cSurfaceCorvexAnalogueInputDriver;
class cSurfaceCorvexDigitalInputDriver;
class cSurfaceCorvexDigitalOutputDriver;
class cSurfaceCorvexLink;
class cPortBPlusManager;
class cFindMe;
class cSurfaceClockSourceSelectorDriver;
class cSurfaceWordClockOutSelectorDriver;
class cSurfaceChannelMapperUSBDriver;
class cSurfaceDigitalInputDriver;
class cSurfaceHSLinkStatusDriver;
class cSurfaceMicPreDriver;
class cSurfaceUSBAudioDriver;
class cSurfaceMacAddressManager;
class cSurfaceMIDIManager;
class cSurfaceStripCreator;
class cSurfaceSwitchManager;
class cTalkbackSettings;
class cCustomMeteringManager;
class cDisplayADriver;
class cKRXSceneStorageManager;
class cKRXSurfaceSceneManager;
class cLibraryFileManager;
class cSceneManagerIntermediate;
class cSurfaceSceneIntermediateHost;
class cLEDBrightnessUSBDriver;
class cMotorFaderUSBDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cPreAmpOptionDiscovery;
class cPreferencesManager;
class cQuickNameManager;
class cRotaryUSBDriver;
class cSceneSelectNetObject;
class cShowApplicationInterface;
class cShowFileManager;
class cSouthConfigManager;
class cStageBoxDiscoveryObjectBase;
class cExternalScreenNetObject;
class cStageBoxStripRackContext;
class cStripDisplayDriver;
class cSurfaceApplicationServices;
class cSurfaceChannels;
class cSurfaceHardwareDiscovery;
class cSurfaceIdentification;
class cSurfaceSceneSafeManager;
class cSurfaceStripBuilder;
class cSurfaceUserIdentification;
class cSwitchLEDUSBDriver;
class cUSBManager;
class cNetObject;
class cSurfaceSoftRotaries;
class cSurfaceUserKeys;
class cWordClockBNCController;

class cSurface : public cSurfaceRootServices,
                 public cSurfaceSceneHost,
                 public cShowSurfaceInterface,
                 public cSurfaceStripsFactory,
                 public cStripPermissions,
                 public cFaderCalibrationHost,
                 public cCorvexStatusApplication
{
public:
    // Why the boards could not all be opened; 0 when they were.
    enum eBootFailure : UBYTE {
        eBootOK = 0,
        eBootMotorFaderLeft = 2,
        eBootMotorFaderMid = 3,
        eBootMotorFaderRight = 4,
        eBootProcessingBoard = 5,
        eBootDigitalAudioBoard = 6,
    };
    static constexpr UBYTE kDigitalAudioBuildPin = 21;
    static constexpr int kDisplayReinitialiseTicks = 50;

    static constexpr UBYTE kWordClockBNCPin = 3;
    static constexpr UWORD kUserKeys = 26;
    // The application state the surface shows once it is connected to the rack.
    static constexpr UBYTE kConnectedOK = 3;

    explicit cSurface(cSurfaceApplicationServices* application, cShowApplicationInterface* showApplication = nullptr,
                      sSurfaceFactories factories = {});
    ~cSurface() override;

    // Phase 2, with the rack found by discovery.
    void InitialEnquiryComplete();
    // Phase 2 with a given view of the rack, which must outlive the surface.
    void InitialEnquiryComplete(cStripRackContext& rack);
    void NewMixerConfiguration(bool fromShowRecall, bool changed);
    void NewInputConfiguration();
    void NewInputPreAmpOption(UBYTE input) override;
    void UserChanged() override;
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;
    std::vector<std::string> GetOptionCardObjectNames() const override;
    void SetSurfaceLock(bool locked) override;
    // A simulated expander device on the surface's own link, read from the settings.
    void LoadOfflineCorvexDevice(UBYTE device) override;
    // What a show stores and recalls through the surface: none until the
    // rack has answered.
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override;
    cSceneArchiveIntermediateInterface* GetSceneArchiveIntermediate() override;
    cCueListShowInterface* GetCueLists() override;
    cLibraryFileManager* GetLibraryFileManager() override { return mLibraryFileManager.get(); }
    cCustomMeteringShowLoader* GetCustomMeteringManager() override;
    cQuickNameShowLoader* GetQuickNameManager() override;
    cPreferencesShowLoader* GetPreferencesManager() override;
    void ShowRecallEnded() override;
    // Around every change of an expander link's devices; `manager` tells the
    // surface's own link from the mix rack's.
    void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE port) override;
    void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE port) override;
    void CreateShowFileManager();
    // The surface's answer to discovery ("KRX Surface Find", with its unit
    // name); the editor never creates it. The port is for tests.
    void CreateFindMe();
    void CreateFindMe(UWORD port);
    cFindMe* GetFindMe() const { return mFindMe.get(); }
    void CreateAssignments();
    void TickEvent();
    void SpawnTouchScreen() {}
    void SpawnExternalTouchScreenApp(bool) {}

    // Strip factory and permissions for the bank switcher manager.
    std::unique_ptr<cSurfaceChannelsInterface>
    CreateSurfaceChannels(cBankSwitcherManager* manager, cNonVolatileStorageManager& storage, UBYTE paflNumber) override;
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager* manager) override;
    bool GetCurrentUserPermission(eUserPermissions permission) override;
    void PermissionBlocked() override;
    // Replaces the surface's own builder of the strips made outside the
    // container (before the second phase); none restores it.
    void SetStripBuilder(cSurfaceStripBuilder* builder) { mStripBuilder = builder; }

    cNonVolatileStorageManager* GetStorageManager() const { return mStorage.get(); }
    cSurfaceIdentification* GetSurfaceIdentification() const { return mIdentification.get(); }
    cSurfaceUserIdentification* GetSurfaceUserIdentification() const { return mUserIdentification.get(); }
    const cSurfaceHardwareDiscovery* GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    cBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager.get(); }
    cSurfaceChannels* GetSurfaceChannels() const { return mSurfaceChannels; }
    cShowFileManager* GetShowFileManager() const { return mShowFileManager.get(); }
    cSceneManagerIntermediate* GetSceneIntermediate() const { return mSceneManagerIntermediate.get(); }
    cKRXSurfaceSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cSceneSelectNetObject* GetSceneSelect() const { return mSceneSelect.get(); }
    cPreferencesManager* GetPreferences() const { return mPreferences.get(); }
    cSurfaceSceneSafeManager* GetSurfaceSceneSafeManager() const { return mSceneSafeManager.get(); }
    eBootFailure GetBootFailure() const { return mBootFailure; }
    eUnitType GetUnitType() const;
    std::vector<cUSBManager*> GetMotorFaderUSBManagers() const;
    // Left, middle (not on the smallest model), right: the calibration order.
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() override;
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver.get(); }
    cRotaryUSBDriver* GetRotaryDriver() const { return mRotaryDriver.get(); }
    const std::vector<std::unique_ptr<cDisplayADriver>>& GetDisplayDrivers() const { return mDisplayDrivers; }
    cFaderCalibrationManager* GetFaderCalibrationManager() const { return mFaderCalibration.get(); }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    bool IsPhaseTwoBuilt() const { return mBankSwitcherManager != nullptr; }
    cSurfaceSoftRotaries* GetSoftRotaries() const { return mSoftRotaries.get(); }
    cNetObject* GetHomeKeyManager() const { return mHomeKeyManager.get(); }
    cSurfaceUserKeys* GetUserKeys() const { return mUserKeys.get(); }
    cWordClockBNCController* GetWordClockBNCController() const { return mWordClockBNC.get(); }
    cIPCtlrManagerHolder* GetIPCtlrManagerHolder() const { return mIPCtlrHolder.get(); }
    cCorvexStatusManager* GetSurfaceCorvexStatusManager() const { return mSurfaceCorvexStatus.get(); }
    cCorvexStatusManager* GetStageBoxCorvexStatusManager() const { return mStageBoxCorvexStatus.get(); }
    cTalkbackSettings* GetTalkbackSettings() const { return mTalkbackSettings.get(); }
    cSurfaceMIDIManager* GetSurfaceMIDIManager() const { return mSurfaceMIDIManager.get(); }
    cSurfaceMicPreDriver* GetMicPreDriver() const { return mMicPreDriver.get(); }
    cSurfaceChannelMapper* GetSurfaceChannelMapper() const;
    cMarraChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery.get(); }
    cChannelSelectorLite* GetChannelSelector() const { return mChannelSelector.get(); }
    cSurfaceSwitchManager* GetSurfaceSwitchManager() const { return mSwitchManager.get(); }
    cCopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteResetManager.get(); }
    cMixAssignmentsCopyPasteResetManager* GetMixAssignmentsCopyPasteResetManager() const
    {
        return mMixAssignmentsCopyPasteResetManager.get();
    }
    const cPatchChannelSources* GetChannelSources() const { return mChannelSources.get(); }
    cPortBPlusManager* GetOptionCardManager() const { return mOptionCardManager.get(); }
    cSurfaceHSLinkStatusDriver* GetHSLinkStatusDriver() const { return mHSLinkStatusDriver.get(); }
    cSurfaceCorvexLink* GetCorvexLink() const { return mCorvexLink.get(); }
    cSurfaceCorvexAnalogueInputDriver* GetCorvexAnalogueInputDriver() const { return mCorvexAnalogueInputs.get(); }
    cSurfaceCorvexDigitalInputDriver* GetCorvexDigitalInputDriver() const { return mCorvexDigitalInputs.get(); }
    cSurfaceCorvexDigitalOutputDriver* GetCorvexDigitalOutputDriver() const { return mCorvexDigitalOutputs.get(); }

    // Link groups of phase 2.
    void CreateBankSwitcherAssignments();
    void CreateMeteringAssignments();
    void CreateStageBoxAssignments();
    void CreatePreAmpAssignments();
    void CreatePEQAssignments();
    void CreateParametricEQBandAssignemnts(const char* freqRotary, const char* widthRotary, const char* gainRotary,
                                          UBYTE band);
    // Links the mono main meter and its peak LED for the held configuration;
    // a nonzero `remove` takes those links away again.
    void LinkMonoMeter(UBYTE remove);
    UWORD GetMonoMeterParamPoint() const;
    UWORD GetMonoMeterPeakParamPoint() const;

private:
    bool OpenBoard(std::unique_ptr<cUSBManager>& manager, const char* device, eBootFailure failure);
    void BuildPhaseOne();
    const char* RackPrefix() const;

    cSurfaceApplicationServices* mApplication;
    cShowApplicationInterface* mShowApplication;
    sSurfaceFactories mFactories;
    cStripRackContext* mRack = nullptr;
    cStageBoxDiscoveryObjectBase* mStageBox = nullptr;
    std::unique_ptr<cStageBoxStripRackContext> mOwnRack;
    cSurfaceStripBuilder* mStripBuilder = nullptr;
    eBootFailure mBootFailure = eBootOK;
    UBYTE mTickCounter = 0;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;

    // Phase 1, in construction order.
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mProcessingBoard;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cUSBManager> mDigitalAudioBoard;
    std::unique_ptr<cSurfaceMacAddressManager> mMacAddressManager;
    std::unique_ptr<cSurfaceHSLinkStatusDriver> mHSLinkStatusDriver;
    std::unique_ptr<cPortBPlusManager> mOptionCardManager;
    std::unique_ptr<cCorvexStatusManager> mSurfaceCorvexStatus;
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mChannelMapperDriver;
    std::unique_ptr<cSurfaceAESSampleRateSelectorDriver> mAESSampleRateDriver;
    std::unique_ptr<cSurfaceMicPreDriver> mMicPreDriver;
    std::unique_ptr<cSurfaceDigitalInputDriver> mDigitalInputDriver;
    std::unique_ptr<cSurfaceCorvexLink> mCorvexLink;
    std::unique_ptr<cSurfaceCorvexAnalogueInputDriver> mCorvexAnalogueInputs;
    std::unique_ptr<cSurfaceCorvexDigitalInputDriver> mCorvexDigitalInputs;
    std::unique_ptr<cSurfaceCorvexDigitalOutputDriver> mCorvexDigitalOutputs;
    std::unique_ptr<cCorvexStatusManager> mStageBoxCorvexStatus;
    // What the patch mirror, the strips and the selector read of the two
    // expander links and of the patch; the mirror joins in phase 2.
    std::unique_ptr<cCorvexPatchExpanderStatus> mSurfaceExpanderStatus;
    std::unique_ptr<cCorvexPatchExpanderStatus> mStageBoxExpanderStatus;
    std::unique_ptr<cPatchChannelSources> mChannelSources;
    std::unique_ptr<cPatchOutputPatches> mOutputPatches;
    std::unique_ptr<cUSBManager> mMotorFaderLeft;
    std::unique_ptr<cUSBManager> mMotorFaderMid;
    std::unique_ptr<cUSBManager> mMotorFaderRight;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorFaderDriverLeft;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorFaderDriverMid;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorFaderDriverRight;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDDriver;
    std::unique_ptr<cTalkbackSettings> mTalkbackSettings;
    std::unique_ptr<cRotaryUSBDriver> mRotaryDriver;
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplayDrivers;
    // The same displays as the banks see them.
    std::vector<cStripDisplayDriver*> mStripDisplays;
    std::unique_ptr<cLEDBrightnessUSBDriver> mLEDBrightness;
    std::unique_ptr<cNameColourManager> mMIDIStripNameColourManager;
    std::unique_ptr<cSurfaceSoftRotaries> mSoftRotaries;
    std::unique_ptr<cKRXSceneStorageManager> mSceneStorage;
    std::unique_ptr<cKRXSurfaceSceneManager> mSceneManager;
    std::unique_ptr<cSurfaceSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cSurfaceMIDIManager> mSurfaceMIDIManager;
    std::unique_ptr<cSurfaceUSBAudioDriver> mUSBAudioDriver;
    std::unique_ptr<cNetObject> mHomeKeyManager;

    // Phase 2, in construction order.
    std::unique_ptr<cSurfaceUserIdentification> mUserIdentification;
    std::unique_ptr<cBankSwitcherManager> mBankSwitcherManager;
    std::unique_ptr<cSurfaceStripCreator> mOwnStripBuilder;
    cSurfaceChannels* mSurfaceChannels = nullptr; // owned by the bank switcher manager
    std::unique_ptr<cMarraChannelMapperDiscovery> mChannelMapperDiscovery;
    std::unique_ptr<cPreAmpOptionDiscovery> mPreAmpOptionDiscovery;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    std::unique_ptr<cProcessingSurfaceVisibilityActuator> mVisibilityActuator;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mVisibilityManager;
    std::unique_ptr<cProcessingVisibilityRelay> mVisibilityRelay;
    std::unique_ptr<cChannelSelectorLite> mChannelSelector;
    std::unique_ptr<cSurfaceClockSourceSelectorDriver> mClockSourceDriver;
    std::unique_ptr<cSurfaceWordClockOutSelectorDriver> mWordClockOutDriver;
    std::unique_ptr<cWordClockBNCController> mWordClockBNC;
    std::unique_ptr<cSceneSelectNetObject> mSceneSelect;
    std::unique_ptr<cSurfaceUserKeys> mUserKeys;
    std::unique_ptr<cCopyPasteResetRackContext> mCopyPasteContext;
    std::unique_ptr<cCopyPasteResetManager> mCopyPasteResetManager;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mMixAssignmentsCopyPasteResetManager;
    std::unique_ptr<cCopyPasteResetSwitchInterpreter> mCopyPasteSwitchInterpreter;
    std::unique_ptr<cFaderCalibrationManager> mFaderCalibration;
    std::unique_ptr<cCustomMeteringManager> mCustomMetering;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cLibraryFileManager> mLibraryFileManager;
    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<cSouthConfigManager> mSouthProcessingConfig;
    std::unique_ptr<cSouthConfigManager> mSouthSettingsConfig;
    // The external (VGA) screen's viewport offset, for the touch screen's page.
    std::unique_ptr<cExternalScreenNetObject> mExternalScreenSettings;
    // The scene intermediary's view of the user identification and the
    // preferences; outlives the intermediary.
    std::unique_ptr<cSurfaceSceneIntermediateHost> mSceneIntermediateHost;
    std::unique_ptr<cSceneManagerIntermediate> mSceneManagerIntermediate;
    std::unique_ptr<cIPCtlrManagerHolder> mIPCtlrHolder;
    std::unique_ptr<cShowFileManager> mShowFileManager;
    std::unique_ptr<cFindMe> mFindMe;
};
