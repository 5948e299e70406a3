#pragma once
// One network remote controller slot. The controller itself only publishes
// plain key, LED, encoder, screen and brightness objects; this manager finds it
// by its target host name, checks its model and firmware (sending new firmware
// when the versions differ), reads its unit name and network settings, links
// its own parameters to the controller's objects and then drives everything:
// the keys, LEDs and encoders of up to six layers of soft settings, the LCD
// screen managers and the brightness.
//
// Settings, layer switches and configuration changes never rebuild a control
// on the spot: the control is marked dirty and rebuilt on the next tick on
// which the system builder has no link commands queued.
//
// Parameters: 0x1000..0x100A fixed (see the constants below), then, without
// gaps, key states, LED colours, key settings and LED settings of six layers,
// rotary push switches, encoder values, encoder ranges and encoder settings of
// six layers. A Lumo6 has 379 parameters, a Lumo8 397.
//
// The mix rack's and the surface's managers derive from this class: they
// create the assignment helpers and the two factories, then call SetupLayers,
// InitSoftControls and InitSoftContinuousControllers.
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXCommon/SoftControls/SCAHShortFXListener.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "QZNet/Core/NetObject.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

class QFile;
class cIPCtlrContinuousControllerSetting;
class cIPCtlrLCDScreenManager;
class cIPCtlrLayerData;
class cIPCtlrSoftContinuousController;
class cNonVolatileStorageManager;
class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftControlFactoryBase;
class cSoftSetting;
class cSoftSettingFactoryBase;
class cTestDottedIPAddress;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

enum eIPConnectionState : UBYTE {
    eIPNotConnected = 0,
    eIPConnecting = 1,
    eIPUpdatingFirmware = 2,
    eIPConnected = 3,
};

class cIPCtlrManagerBase : public cNetObject, public cSoftLEDCallback, public cSCAHShortFXListener
{
public:
    // Fixed parameters (method = parameter).
    static constexpr UWORD kLCDViewParameter = 0x1000;
    static constexpr UWORD kBrightnessKeyParameter = 0x1001;
    static constexpr UWORD kBrightnessValueParameter = 0x1002;
    static constexpr UWORD kTargetHostNameParameter = 0x1003;
    static constexpr UWORD kConnectionStateParameter = 0x1004;
    static constexpr UWORD kErrorStateParameter = 0x1005;
    static constexpr UWORD kUnitNameParameter = 0x1006;
    static constexpr UWORD kNetworkSettingsParameter = 0x1007;
    static constexpr UWORD kNumberOfLayersParameter = 0x1008;
    static constexpr UWORD kDefaultMixChannelParameter = 0x1009;
    static constexpr UWORD kCurrentLayerParameter = 0x100A;
    static constexpr UWORD kFirstDynamicParameter = 0x100B;

    // Methods of the controller's identity object.
    static constexpr UWORD kIdentityUnitTypeQuery = 0x1000;
    static constexpr UWORD kIdentityFirmwareVersionQuery = 0x1001;
    static constexpr UWORD kIdentityFirmwareHeader = 0x1002;
    static constexpr UWORD kIdentityFirmwareData = 0x1003;
    static constexpr UWORD kIdentityUnitNameQuery = 0x1004;
    static constexpr UWORD kIdentitySetUnitName = 0x1005;
    static constexpr UWORD kIdentityNetworkSettingsQuery = 0x1006;
    static constexpr UWORD kIdentitySetNetworkSettings = 0x1007;
    static constexpr UWORD kIdentityRestart = 0x1008;

    // The controller's objects, addressed as "<target host>/<name>"; %02d counts from 01.
    static constexpr const char* kIdentityObjectName = "IP Controller Identity";
    static constexpr const char* kSoftSwitchObjectName = "IP Controller Soft Switch %02d";
    static constexpr const char* kSoftLEDObjectName = "IP Controller Soft LED %02d";
    static constexpr const char* kMultiCCSwitchObjectName = "IP Controller Multi CC Switch %02d";
    static constexpr const char* kContinuousCtlrObjectName = "IP Controller Continuous Ctlr %02d";
    static constexpr const char* kLCDScreenObjectName = "IP Controller LCD Screen %02d";
    static constexpr const char* kBrightnessObjectName = "IP Controller Brightness Object";
    static constexpr const char* kBrightnessSwitchObjectName = "IP Controller Brightness Switch";
    static constexpr const char* kLCDScreenManagerName = "%s LCD Screen Manager %02d";

    static constexpr UBYTE kMaxLayers = 6;
    static constexpr int kNameLength = 16;            // target host and unit name, without the NUL
    static constexpr int kFirmwareVersionLength = 12; // without the NUL
    static constexpr int kNamePrefixLength = 63;      // without the NUL
    static constexpr UWORD kNetworkSettingsSize = 13; // UBYTE DHCP, ULONG address, mask, gateway
    static constexpr UWORD kFirmwareChunkSize = 512;
    static constexpr UBYTE kRetryTicks = 250; // an attempt every 251 ticks
    // A controller that stops answering during a firmware update is given up
    // after this many ticks without a reply (the update starts again on the
    // next attempt).
    static constexpr UWORD kFirmwareReplyTimeoutTicks = 251;
    // Attempts (251 ticks apart) an unfinished TCP test of a dotted host is
    // waited for before it is dropped.
    static constexpr UBYTE kMaxTesterAttempts = 2;
    // Longest version file read; the version is a short text.
    static constexpr qint64 kMaxVersionFileSize = 4096;
    static constexpr UWORD kNumberOfBrightnessSteps = 5;
    static constexpr UWORD kDefaultBrightnessIndex = 2;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusHeaderSize = 6;
    static constexpr UBYTE kRemoveAllLinks = 255; // ConfigureFromSetting's remove flag around configuration changes

    // Non-volatile block of the manager (native byte order).
    static constexpr UWORD kNVStartSentinel = 0x362D;
    static constexpr UWORD kNVEndSentinel = 0x7326;
    static constexpr UWORD kNVBlockSize = 24;

    // Handshake states and events.
    enum eHandshakeState : UBYTE {
        eWaitingForHandle = 0,
        eWaitingForUnitType = 1,
        eWaitingForFirmwareVersion = 2,
        eWaitingForUnitName = 3,
        eWaitingForNetworkSettings = 4,
        eHandshakeFinished = 5,
        eSendingFirmware = 6,
        kNumberOfHandshakeStates = 7,
    };
    enum eHandshakeEvent : UBYTE { eEventReplyOK = 0, eEventReplyFail = 1, kNumberOfHandshakeEvents = 2 };
    enum eActionType : UBYTE {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_NONE_2 = 2,
        ACTION_STORE_HANDLE_AND_QUERY_UNIT_TYPE = 3,
        ACTION_FIND_FAILED = 4,
        ACTION_NONE_5 = 5,
        ACTION_STORE_UNIT_TYPE = 6,
        ACTION_NONE_7 = 7,
        ACTION_STORE_VERSION = 8,
        ACTION_NONE_9 = 9,
        ACTION_STORE_UNIT_NAME = 10,
        ACTION_NONE_11 = 11,
        ACTION_STORE_NETWORK_SETTINGS = 12,
        ACTION_SEND_FIRMWARE_DATA = 13,
    };
    struct sFSMEntry {
        UBYTE mNextState;
        UBYTE mAction;
    };
    // Read-only table of states x events: entry = state x 2 + event.
    static const sFSMEntry FSM[kNumberOfHandshakeStates * kNumberOfHandshakeEvents];

    // Counts of one model; all zero for an unknown one.
    struct sModelCounts {
        UWORD mParameters;
        UWORD mEncoders;
        UWORD mLCDScreens;
        UWORD mKeys;
        UWORD mLEDs;
        UWORD mRotarySwitches;
        const char* mModelWord; // "Lumo6 -" / "Lumo8 -"; empty for an unknown model
    };
    static sModelCounts GetModelCounts(eIPControllerManagerType model);
    // 379 / 397; 0 for an unknown model, logged.
    static UWORD GetNumOfParameters(eIPControllerManagerType model);
    // The text of a message from `offset` into `destination` (maxCharacters + 1
    // bytes): at most maxCharacters characters, ending at its NUL or at the
    // end of the data, always terminated.
    static void CopyBoundedText(char* destination, const cQZNetMessage& message, UWORD offset, size_t maxCharacters);
    // True when the text holds exactly three '.' and parses as a host address.
    static bool IsStringADottedIPAddress(const char* text);

    cIPCtlrManagerBase(const char* name, const char* side, eIPControllerManagerType model, UWORD index,
                       cNonVolatileStorageManager& storage);
    ~cIPCtlrManagerBase() override;

    // cNetObject
    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The unit's configuration changed: the derived manager calls UpdateToMixerConfig /
    // UpdateToInputConfigAndOptionalyMixerConfig with the unit's current configurations.
    virtual void MixerConfigurationChanged(bool deferred) = 0;
    virtual void InputConfigurationChanged() = 0;
    // "StageBox Metering Repeater" in the mix rack, "Metering Repeater" in the surface.
    virtual const char* GetMeteringRepeaterName() const = 0;

    // cSoftLEDCallback: every key LED's soft control shows its colour through this.
    void SetLEDState(UWORD led, eRGBLEDColours colour) override;
    // cSCAHShortFXListener
    void ShortFXSendChanged() override;
    void ShortFXReturnChanged() override;

    // ---- Connection side
    void SetTargetHostName(const char* text);
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, ULONG ipAddress, ULONG subnetMask, ULONG gateway);
    void SetLocalDeviceLinking(bool on);
    void Disconnect();
    void RestartUnit();
    void InitialiseValues();
    void SetAndInformUnitName(const char* name);
    void SetAndInformNetworkSettings(bool dhcp, ULONG ipAddress, ULONG subnetMask, ULONG gateway);
    void SetAndInformIPConnectionState(eIPConnectionState state);
    void SetAndInformErrorState(bool error);
    void CreateAssignments(UBYTE remove);
    void AttemptToConnectToUnit();

    // The object that publishes this manager's connection state, error flag,
    // unit name and target host (the holder): marked for its tick whenever
    // one of them is written, so that it reads them only then. None by default.
    void SetStatusWatcher(cNetObject* watcher) { mStatusWatcher = watcher; }

    const char* GetTargetHostName() const;
    const char* GetUnitName() const { return mUnitName; }
    const char* GetFirmwareVersion() const { return mFirmwareVersion; }
    eIPConnectionState GetConnectionState() const { return mConnectionState; }
    bool GetErrorState() const { return mErrorState; }
    bool GetDHCP() const { return mDHCP; }
    ULONG GetIPAddress() const { return mIPAddress; }
    ULONG GetSubnetMask() const { return mSubnetMask; }
    ULONG GetGateway() const { return mGateway; }
    ULONG GetUnitType() const { return mUnitType; }
    UBYTE GetHandshakeState() const { return mHandshakeState; }
    UBYTE GetRetryCountdown() const { return mRetryCountdown; }
    UWORD GetControllerConnectionId() const { return mControllerConnectionId; }
    UWORD GetIdentityHandle() const { return mIdentityHandle; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    const cTestDottedIPAddress* GetDottedIPAddressTester() const { return mDottedIPAddressTester; }
    // The 13 bytes of the network settings, big-endian.
    void PackNetworkSettings(UBYTE* bytes) const;

    // ---- Control side
    void SetupLayers();
    void InitSoftControls();
    void InitSoftContinuousControllers();
    void UpdateSoftSwitchToSetting(UWORD key);
    void UpdateSoftLEDToSetting(UWORD led);
    void UpdateContinuousControllerToSetting(UWORD encoder);
    void UpdateDirtyControls();
    // Raised wherever a control is made dirty; UpdateDirtyControls walks the
    // controls only then.
    bool mControlsMayBeDirty = true;
    // Raises the flag and asks for the tick that updates the controls.
    void ControlsMayBeDirty()
    {
        mControlsMayBeDirty = true;
        MarkForTick();
    }
    void CheckControlsValidity();
    void SetAllControlsDirty();

    // Called by the encoder controllers: informs the range parameter of the encoder.
    void SetContinuousControllerRange(UWORD encoder, UWORD lowLimit, UWORD highLimit, bool levelType);

    void SetNumberOfLayers(UBYTE layers);
    void SetAndInformNumberOfLayers(UBYTE layers);
    void InformCurrentLayer();
    void SetDefaultMixChannel(UBYTE stripType, UBYTE number);
    void SetAndInformDefaultMixChannel(UBYTE stripType, UBYTE number);
    void InformOtherObjectsOfBrightnessValue();

    // Replies M_REPLY_OK with the status block to the requester of `request`.
    void GetStatus(cQZNetMessage& request);
    // Applies a status block (the data of `message`).
    void SetStatus(cQZNetMessage& message);
    // Writes the status block into `message` from position 0 and sets its length.
    void PackStatus(cQZNetMessage& message) const;
    void Reset();
    void ResetSoftSettings();

    void UpdateToMixerConfig(const sMixerConfigurationSettings& mixerConfiguration, bool deferred);
    void UpdateToInputConfigAndOptionalyMixerConfig(const sInputConfigurationSettings& inputConfiguration,
                                                    const sMixerConfigurationSettings& mixerConfiguration);

    void InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD key);
    void InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD led);
    void InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD encoder);
    void NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD key);
    void NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD led);
    void NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting* setting, UBYTE layer, UWORD encoder);

    // ---- Model, slot and parameter layout
    eIPControllerManagerType GetModel() const { return mModel; }
    UWORD GetIndex() const { return mIndex; }
    const char* GetNamePrefix() const { return mNamePrefix; }
    UWORD GetNumberOfKeys() const { return mNumberOfKeys; }
    UWORD GetNumberOfLEDs() const { return mNumberOfLEDs; }
    UWORD GetNumberOfContinuousControllers() const { return mNumberOfEncoders; }
    UWORD GetNumberOfLCDScreens() const { return mNumberOfLCDScreens; }
    UWORD GetNumberOfRotarySwitches() const { return mNumberOfRotarySwitches; }
    UWORD GetLCDViewKeyIndex() const { return mNumberOfKeys ? mNumberOfKeys - 1 : 0; }

    UWORD GetKeyStateBase() const { return mKeyStateBase; }
    UWORD GetLEDStateBase() const { return mLEDStateBase; }
    UWORD GetKeySettingBase() const { return mKeySettingBase; }
    UWORD GetLEDSettingBase() const { return mLEDSettingBase; }
    UWORD GetRotarySwitchBase() const { return mRotarySwitchBase; }
    UWORD GetEncoderValueBase() const { return mEncoderValueBase; }
    UWORD GetEncoderRangeBase() const { return mEncoderRangeBase; }
    UWORD GetEncoderSettingBase() const { return mEncoderSettingBase; }

    // ---- State of the control side
    UBYTE GetNumberOfLayers() const;
    UBYTE GetDefaultMixChannelType() const;
    UBYTE GetDefaultMixChannelNumber() const;
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetPendingLayer() const { return mPendingLayer; }
    UWORD GetBrightnessIndex() const { return mBrightnessIndex; }
    UWORD GetBrightnessValue() const;
    UBYTE GetLCDView() const { return mLCDView; }
    bool GetSceneSafe() const { return mSceneSafe; }
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    bool GetMixerConfigurationChangePending() const { return mMixerConfigurationChangePending; }

    cIPCtlrLayerData* GetLayer(UBYTE layer) const;
    cSoftControl* GetSoftSwitchControl(UWORD key) const;
    cSoftControl* GetSoftLEDControl(UWORD led) const;
    cIPCtlrSoftContinuousController* GetContinuousController(UWORD encoder) const;
    UWORD GetContinuousControllerValue(UWORD encoder) const;
    UBYTE GetSoftSwitchValidity(UWORD key) const;
    UBYTE GetSoftLEDValidity(UWORD led) const;
    UBYTE GetContinuousControllerValidity(UWORD encoder) const;
    cIPCtlrLCDScreenManager* GetLCDScreenManager(UWORD screen) const;
    cSoftControlAssignmentHelpers* GetAssignmentHelpers() const { return mAssignmentHelpers.get(); }
    cSoftControlFactoryBase* GetSoftControlFactory() const { return mSoftControlFactory.get(); }
    cSoftSettingFactoryBase* GetSoftSettingFactory() const { return mSoftSettingFactory.get(); }

    // The setting encoder e uses now: the current layer's when valid, else the invalid one.
    const cIPCtlrContinuousControllerSetting& GetEffectiveContinuousControllerSetting(UWORD encoder) const;

protected:
    // The TCP test of a dotted target host; tests point it at a local port.
    virtual cTestDottedIPAddress* CreateDottedIPAddressTester(const char* address);
    // The version file and the firmware binary for the unit type found
    // (cFileLocations' Lumo6 files for type 3, Lumo8 files for type 4).
    virtual QString FirmwareVersionPath() const;
    virtual QString FirmwareBinaryPath() const;

    // Created by the derived manager before SetupLayers; owned here.
    std::unique_ptr<cSoftControlAssignmentHelpers> mAssignmentHelpers;
    std::unique_ptr<cSoftControlFactoryBase> mSoftControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mSoftSettingFactory;

    // Deletes the controls, encoder controllers, screen managers and layers
    // (again harmless). The base destructor does it before the helpers and
    // factories go; a derived manager that must tear down earlier (before
    // its own members go) calls it itself.
    void DeleteControls();

private:
    // Construction steps
    void InitMemberData();
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    bool AreSentinelsCorrect() const;
    void SetupDynamicParameterPoints();
    void BuildNamePrefix(const char* side);

    // Connection side
    void ConnectionStep(bool& tickEnds);
    // Whether the next tick has work without a new mark: the connection's
    // attempts and a firmware update's wait are counted in ticks, and dirty
    // controls or a layer change wait out a busy system builder.
    bool NeedsNextTick() const;
    void SendFindRequest();
    void SendToController(UWORD method, const void* bytes, UWORD length);
    void ProcessEvent(UBYTE event, cQZNetMessage& message);
    void RunAction(UBYTE action, cQZNetMessage& message);
    void StoreUnitType(cQZNetMessage& message);
    void StoreVersion(cQZNetMessage& message);
    void StoreUnitName(cQZNetMessage& message);
    void StoreNetworkSettings(cQZNetMessage& message);
    bool OpenFirmwareBinaryFile();
    void SendFirmwareHeader();
    void SendFirmwareData();
    void CloseFirmwareFile();
    void DisposeOfTester();
    // Ends an update that cannot go on: logged, file closed, error flag set.
    void FirmwareUpdateFailed(const char* reason);
    // False (logged, handshake back to its start) when a reply is shorter than `needed`.
    bool RequireReplyLength(const cQZNetMessage& reply, UWORD needed);
    void StoreTargetHostName(const char* text);
    // Called after every write of a value the status watcher publishes.
    void StatusChanged()
    {
        if (mStatusWatcher)
            mStatusWatcher->MarkForTick();
    }
    void RestartIfConnectedAndReinitialise();
    bool HandleConnectionMessage(cQZNetMessage& message, bool& forward);
    void UnpackNetworkSettings(const UBYTE* bytes, bool& dhcp, ULONG& ip, ULONG& mask, ULONG& gateway) const;

    // Control side
    void ControlStep();
    bool HandleControlMessage(cQZNetMessage& message, bool& forward);
    // UpdateNewObject for the key, LED and encoder parameters; false when the default answers.
    bool UpdateNewControlObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);
    void LayerChanged(cQZNetMessage& message, bool& forward);
    void ContinuousControllerValueChanged(UWORD encoder, UWORD value, bool fromController);
    void BrightnessKeyPressed(bool pressed);
    void LCDViewChanged(UBYTE view);
    void InformSettingParameter(UWORD parameter, const cSoftSetting& setting);
    void InformCCSettingParameter(UWORD parameter, const cIPCtlrContinuousControllerSetting& setting);
    const cSoftSetting& GetEffectiveSoftSwitchSetting(UWORD key) const;
    const cSoftSetting& GetEffectiveSoftLEDSetting(UWORD led) const;
    bool IsShiftEncoder(UWORD encoder) const;
    // Builds the key's (or LED's) control anew from the current layer.
    void RebuildSoftControl(UWORD index, bool led);
    void TellScreenOfKeyControl(UWORD key);
    void TellScreenOfEncoder(UWORD encoder);
    void SetControlDirty(cSoftControl* control);
    void CheckDefaultMixChannel(const sMixerConfigurationSettings& mixerConfiguration);
    void InformUBYTE(UWORD parameter, UBYTE value);
    void InformUWORD(UWORD parameter, UWORD value);
    void InformString(UWORD parameter, const char* text);
    void SendReply(const cQZNetMessage& request, const void* bytes, UWORD length);

    // Model and slot
    eIPControllerManagerType mModel;
    UWORD mIndex;
    char mNamePrefix[kNamePrefixLength + 1];
    UWORD mNumberOfKeys = 0;
    UWORD mNumberOfLEDs = 0;
    UWORD mNumberOfEncoders = 0;
    UWORD mNumberOfLCDScreens = 0;
    UWORD mNumberOfRotarySwitches = 0;
    cNonVolatileStorageManager& mStorage;

    // Controls
    cSoftControl** mSoftSwitchControls = nullptr;
    UBYTE* mSoftSwitchValid = nullptr;
    cSoftControl** mSoftLEDControls = nullptr;
    UBYTE* mSoftLEDValid = nullptr;
    cIPCtlrSoftContinuousController** mContinuousControllers = nullptr;
    UWORD* mContinuousControllerValues = nullptr;
    UBYTE* mContinuousControllerValid = nullptr;
    cIPCtlrLCDScreenManager** mLCDScreenManagers = nullptr;
    cIPCtlrLayerData* mLayers[kMaxLayers] = {};

    // Non-volatile block
    UWORD* mNVStartSentinel = nullptr;
    UBYTE* mNVNumberOfLayers = nullptr;
    UBYTE* mNVDefaultMixChannelType = nullptr;
    UBYTE* mNVDefaultMixChannelNumber = nullptr;
    char* mNVTargetHostName = nullptr; // kNameLength + 1 bytes
    UWORD* mNVEndSentinel = nullptr;

    // Connection side
    eIPConnectionState mConnectionState = eIPNotConnected;
    UBYTE mRetryCountdown = kRetryTicks;
    UWORD mControllerConnectionId = 0xFFFF;
    UWORD mIdentityHandle = 0xFFFF;
    UBYTE mHandshakeState = eWaitingForHandle;
    ULONG mUnitType = 0;
    char mFirmwareVersion[kFirmwareVersionLength + 1] = {};
    char mUnitName[kNameLength + 1] = {};
    bool mErrorState = false;
    bool mDHCP = false;
    ULONG mIPAddress = 0;
    ULONG mSubnetMask = 0;
    ULONG mGateway = 0;
    QFile* mFirmwareFile = nullptr;
    ULONG mFirmwareFileLength = 0;
    UWORD mFirmwareWaitTicks = 0;
    cTestDottedIPAddress* mDottedIPAddressTester = nullptr;
    UBYTE mTesterAttempts = 0; // attempts that found the test unfinished
    bool mLocalDeviceLinking = true;

    // Control side
    UWORD mKeyStateBase = 0;
    UWORD mLEDStateBase = 0;
    UWORD mKeySettingBase = 0;
    UWORD mLEDSettingBase = 0;
    UWORD mRotarySwitchBase = 0;
    UWORD mEncoderValueBase = 0;
    UWORD mEncoderRangeBase = 0;
    UWORD mEncoderSettingBase = 0;
    UBYTE mLCDView = 0; // an eLCDViewType value
    UWORD mBrightnessTable[kNumberOfBrightnessSteps] = {0, 256, 512, 768, 1024};
    UWORD mBrightnessIndex = kDefaultBrightnessIndex;
    UBYTE mCurrentLayer = 0;
    UBYTE mPendingLayer = 0;
    bool mMixerConfigurationChangePending = false;
    bool mSceneSafe = false;
    cNetObject* mStatusWatcher = nullptr;

    cQZNetMessage mOutgoing;
};
