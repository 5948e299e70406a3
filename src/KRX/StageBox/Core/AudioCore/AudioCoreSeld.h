#pragma once
// The mix rack's audio core: creates every channel, mixer, effect, metering and
// I/O object of the engine in a fixed order (which is also the layout of the
// storage image), names them by the bus layout of the mixer configuration,
// queues the links between them, owns them and destroys them in a fixed order.
// It rebuilds the mix side when the mixer configuration changes, the input
// intermediates when the input stereo pairs change, and hands scene recall
// filters merged with the scene safes to every engine object.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/Expanders/CorvexNamesAudioCore.h"
#include "KRX/StageBox/Core/MIDI/MIDIAudioCoreServices.h"

#include <array>
#include <functional>
#include <memory>

class cAudioCoreRackIO;
class cChannelGangingMaster;
class cChannelMapper;
class cChannelMapperUSBDriver;
class cChannelSelectorManager;
class cCorvexDeviceStatus;
class cDCALevelsAndMutes;
class cDSPManager;
class cDelaySettings;
class cDigitalAttenuatorDriver;
class cDirectOutputGlobal;
class cFPGADelayUnit;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cInputChannel;
class cInputMixerDriver;
class cMainPAFLGains;
class cMeterLevelTodBConvertLookup;
class cMeteringDriver;
class cMeteringRepeaterBase;
class cMeteringSourcesGlobal;
class cMixChannel;
class cMixFPGAHSLinkStatusDriver;
class cMixMixerDriver;
class cMonitorManagerDriver;
class cMonitorMixerDriver;
class cNameColourManager;
class cNetObject;
class cNonVolatileStorageManager;
class cPEQAttributesNetObject;
class cPFLDelayDriver;
class cParametricEQDriver;
class cPreAmpOptionManager;
class cSceneSafeManager;
class cSendSourceSelectDriver;
class cSignalGeneratorDriver;
class cStageBoxSceneHost;
class cUSBDriverFDSP;
class cUSBManager;
class cZerodBInput;

class cAudioCoreSeld : public cAudioCoreRouting,
                       public cMIDIAudioCoreServices,
                       public cNolbaIdentificationAudioCore,
                       public cCorvexNamesAudioCore
{
public:
    static constexpr int kInputs = 128;
    static constexpr int kBuses = 64;
    static constexpr int kFXUnits = 16;
    static constexpr int kNameManagers = 13;
    static constexpr UWORD kMeteringRepeaterParameters = 2388;

    // The input intermediate kinds, one slot array each.
    enum eInputIntermediate {
        eInStereoImage, eInPreampModel, eInHighPass, eInLowPass, eInSideChainFilter, eInGate, eInGateKey,
        eInParametricEQ, eInCompressor, eInCompressorKey, eInInsert1, eInInsert2, eInDelay, eInputIntermediateKinds
    };
    // The mix intermediate kinds, one slot array each.
    enum eMixIntermediate {
        eMixParametricEQ, eMixGraphicEQ, eMixCompressor, eMixCompressorKey, eMixInsert, eMixDelay,
        eMixIntermediateKinds
    };
    // The name/colour managers in creation order.
    enum eNameManager {
        eInputNames, eMonoGroupNames, eStereoGroupNames, eMonoAuxNames, eStereoAuxNames, eMonoFXSendNames,
        eStereoFXSendNames, eMainNames, eMonoMatrixNames, eStereoMatrixNames, eFXReturnNames, eDCANames,
        eMonitorNames
    };

    // Creates the rack's remote-controller manager holder with its name and the storage image.
    using tIPCtlrHolderFactory = cIPCtlrManagerHolder::tFactory;

    // The DSP manager is required; the expander status, the rack I/O and the
    // holder factory may be absent. The mixer and input configurations are the
    // rack identity's (defaults when there is none).
    cAudioCoreSeld(cUSBManager* usb, cDSPManager* dspManager, cNonVolatileStorageManager& storage,
                   const cStageBoxSceneSafesOrRecallFilter& safes, cCorvexDeviceStatus* expanderStatus,
                   bool expanderFlag, std::unique_ptr<cAudioCoreRackIO> rackIO = nullptr,
                   tIPCtlrHolderFactory ipCtlrHolderFactory = nullptr);
    ~cAudioCoreSeld() override;

    // The option cards' net objects, made once after the engine.
    void CreateNetObjects(cNonVolatileStorageManager& storage);
    // Deletes every object but the 0 dB input, the channel selector manager
    // first; a second call deletes nothing.
    void DestroyAudioCoreObjects();

    // Configuration changes, called by the rack identity after it stored them.
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override;
    void NewInputStereoConfiguration(const sInputConfigurationSettings& previous) override;
    void LoadOfflineCorvexDevice(UBYTE port) override;
    // The first bus whose mix channel starts from defaults after a change from
    // `previous` to `next`; 0 when none of the bus counts differ.
    static UBYTE ComputeResetIndex(const sMixerConfigurationSettings& previous,
                                   const sMixerConfigurationSettings& next);

    // Recall filters: the scene safes ORed with a scene's filter, handed out.
    void SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter& recallFilter);
    void InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& record);
    void FXRecallFilterChanged(UBYTE unit, const sFXSceneSafeRecallFilter& record);
    void FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& record);
    void FXReturnRecallFilterChanged(UBYTE ret, const sFXReturnSceneSafeRecallFilter& record);
    void MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& record);
    void DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& record);
    void OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter& record);
    void IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& record);
    void CorvexIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& record);
    void IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& record);
    const cStageBoxSceneSafesOrRecallFilter& GetCurrentFilter() const { return mCurrentFilter; }

    // Channel routing the channel mapper asks for.
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const override
    {
        return mInputConfiguration.mIPStereoConfiguration;
    }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    void AssignInputInsert1(UBYTE input, bool assign) override;
    void AssignInputInsert2(UBYTE input, bool assign) override;
    void AssignMixInsert(UBYTE bus, bool assign) override;
    void MuteExternalInput(UBYTE bus, SWORD gain) override;
    void UnMuteExternalInput(UBYTE bus) override;
    void FXHasShortReturn(UBYTE unit, bool shortReturn) override;
    void FXHasShortSend(UBYTE unit, bool shortSend) override;
    void FXIsInserted(UBYTE unit, bool inserted) override;
    void CorvexDeviceStatusChanging(UBYTE device);
    void CorvexDeviceStatusChanged(UBYTE device);

    // Names and colours by strip type and number within the type.
    const char* GetChannelName(eChannelStripType type, UBYTE number) override;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override;
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override;
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override;
    void SetGlobalBPMFromMIDI(UWORD bpm) override;

    // What the scene manager and the scene safes ask of the rack.
    cStageBoxSceneHost* GetSceneHost() const;

    // Members, for the rack root, the MIDI manager and the tests.
    cNameColourManager* GetNameColourManager(eNameManager manager) const { return mNames[manager].get(); }
    cInputChannel* GetInputChannel(int input) const;
    cMixChannel* GetMixChannel(int bus) const;
    cSendSourceSelectDriver* GetSendSourceSelectDriver(int index) const;
    cNetObject* GetInputIntermediate(eInputIntermediate kind, int input) const;
    cNetObject* GetMixIntermediate(eMixIntermediate kind, int bus) const;
    cInputMixerDriver* GetInputMixerDriver() const { return mInputMixerDriver.get(); }
    cMixMixerDriver* GetMixMixerDriver() const { return mMixMixerDriver.get(); }
    cFXMixerDriver* GetFXMixerDriver() const { return mFXMixerDriver.get(); }
    cFXSendMixerDriver* GetFXSendMixerDriver() const { return mFXSendMixerDriver.get(); }
    cDCALevelsAndMutes* GetDCALevelsAndMutes() const { return mDCA.get(); }
    cChannelGangingMaster* GetChannelGanging() const { return mGanging.get(); }
    cChannelMapperUSBDriver* GetChannelMapperDriver() const { return mChannelMapperDriver.get(); }
    cChannelMapper* GetChannelMapper() const override;
    cChannelSelectorManager* GetChannelSelectorManager() const { return mChannelSelectorManager.get(); }
    cSceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager.get(); }
    cFPGAMixer* GetFPGAMixer() const { return mFPGAMixer.get(); }
    cFXManagerDriver* GetFXManagerDriver(int unit) const;
    cParametricEQDriver* GetFXReturnPEQDriver(int ret, int side) const;
    cParametricEQDriver* GetTalkbackHPFDriver() const { return mTalkbackHPF.get(); }
    cFXGlobalTapTempo* GetFXGlobalTapTempo() const { return mTapTempo.get(); }
    cDirectOutputGlobal* GetDirectOutputGlobal() const { return mDirectOutputGlobal.get(); }
    cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptionManager.get(); }
    cMeteringRepeaterBase* GetMeteringRepeater() const { return mMeteringRepeater.get(); }
    cIPCtlrManagerHolder* GetIPCtlrManagerHolder() const { return mIPCtlrHolder.get(); }
    cAudioCoreRackIO* GetRackIO() const { return mRackIO.get(); }
    // The allocation position the mix side is rebuilt at.
    UBYTE* GetMixSidePosition() const { return mMixSidePosition; }

private:
    class cSceneHost;

    void CreateAudioCoreObjects();
    void CreateInputIntermediates();
    void DestroyInputIntermediates();
    void LinkInputPair(int leftInput, UBYTE remove);
    void CreateFXReturnPEQ();
    void CreateMixChannels(UBYTE resetIndex);
    void CreateMixChannelsOfKind(UBYTE count, cNameColourManager* names, const char* typeName, int& bus,
                                 int& selector, bool stereo, bool withSelectors, UBYTE resetIndex);
    void CreateMixChannel(int bus, cNameColourManager* names, UBYTE number, const char* typeName, UBYTE resetIndex,
                          const char* side);
    void CreateSelector(int selector, const char* typeName, int number, const char* side, bool unused);
    void CreateMainMixChannels(int& bus, int& selector, UBYTE resetIndex);
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(int bus, bool stereo, int number, const char* typeName);
    void LinkMixDattens(int number, const char* typeName);
    void DestroyMixIntermediates();
    void DestroyMixChannels();
    void ResetSendSourceSelectorsFrom(UBYTE resetIndex);
    cNameColourManager* NameManagerFor(eChannelStripType type, UBYTE number) const;

    cNonVolatileStorageManager& mStorage;
    const cStageBoxSceneSafesOrRecallFilter& mSafes;
    cStageBoxSceneSafesOrRecallFilter mCurrentFilter;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    cUSBManager* mUSB;
    cDSPManager* mDSPManager;
    cCorvexDeviceStatus* mExpanderStatus;
    bool mExpanderFlag;
    tIPCtlrHolderFactory mIPCtlrHolderFactory;
    UBYTE* mMixSidePosition = nullptr;

    std::unique_ptr<cMeterLevelTodBConvertLookup> mMeterLookup;
    std::unique_ptr<cZerodBInput> mZerodBInput;
    std::unique_ptr<cMixFPGAHSLinkStatusDriver> mHSLinkStatus;
    std::unique_ptr<cAudioCoreRackIO> mRackIO;
    std::array<std::unique_ptr<cNameColourManager>, kNameManagers> mNames;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cFPGAMixProc> mFPGAMixProc;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixerDriver;
    std::array<std::unique_ptr<cDigitalAttenuatorDriver>, 2> mExternalTalkToPAFL;
    std::unique_ptr<cSignalGeneratorDriver> mSignalGenerator;
    std::unique_ptr<cFXGlobalTapTempo> mTapTempo;
    std::unique_ptr<cFPGAInputProc> mFPGAInputProc;
    std::unique_ptr<cFPGADelayUnit> mFPGADelayUnit;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManagerDriver;
    std::unique_ptr<cParametricEQDriver> mTalkbackHPF;
    std::unique_ptr<cNetObject> mTalkbackHPFIntermediate;
    std::array<std::unique_ptr<cFXManagerDriver>, kFXUnits> mFXManagers;
    std::unique_ptr<cChannelMapperUSBDriver> mChannelMapperDriver;
    std::unique_ptr<cMeteringDriver> mMeteringDriver;
    std::unique_ptr<cDelaySettings> mDelaySettings;
    // PFL 1 left, PFL 1 right, PFL 2 left, PFL 2 right.
    std::array<std::unique_ptr<cPFLDelayDriver>, 4> mPFLDelays;
    std::unique_ptr<cPEQAttributesNetObject> mInputPEQAttributes;
    std::unique_ptr<cPEQAttributesNetObject> mMixPEQAttributes;
    std::array<std::unique_ptr<cInputChannel>, kInputs> mInputChannels;
    std::array<std::array<std::unique_ptr<cNetObject>, kInputs>, eInputIntermediateKinds> mInputIntermediates;
    std::array<std::unique_ptr<cParametricEQDriver>, kFXUnits> mFXReturnPEQLeft;
    std::array<std::unique_ptr<cParametricEQDriver>, kFXUnits> mFXReturnPEQRight;
    std::array<std::unique_ptr<cNetObject>, kFXUnits> mFXReturnPEQIntermediates;
    std::array<std::unique_ptr<cMixChannel>, kBuses> mMixChannels;
    std::array<std::unique_ptr<cSendSourceSelectDriver>, kBuses> mSelectors;
    std::array<std::array<std::unique_ptr<cNetObject>, kBuses>, eMixIntermediateKinds> mMixIntermediates;
    std::unique_ptr<cDirectOutputGlobal> mDirectOutputGlobal;
    std::unique_ptr<cMeteringSourcesGlobal> mMeteringSourcesGlobal;
    std::unique_ptr<cPreAmpOptionManager> mPreAmpOptionManager;
    std::unique_ptr<cSceneHost> mSceneHost;
    std::unique_ptr<cSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cDigitalAttenuatorDriver> mTalkbackAttenuator;
    std::unique_ptr<cMeteringRepeaterBase> mMeteringRepeater;
    std::unique_ptr<cIPCtlrManagerHolder> mIPCtlrHolder;
    std::unique_ptr<cChannelSelectorManager> mChannelSelectorManager;

    cAudioCoreSeld(const cAudioCoreSeld&) = delete;
    cAudioCoreSeld& operator=(const cAudioCoreSeld&) = delete;
};
