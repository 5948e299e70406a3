#pragma once
// "Channel Mapper": the patch bay of the mix rack. It keeps the user's patch
// (which source feeds every input channel, insert return, mix external input,
// FX rack input and output) as tables in the storage image, turns each entry
// into a record of the audio router's channel map, and marks changed records
// and coefficients for its USB driver.
//
// The channel map and the coefficient table are also read by the driver's
// transfer cycle, so each is guarded by its own recursive mutex; a write that
// would change nothing is found by a compare and takes no lock.
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapTypes.h"

#include <memory>
#include <mutex>

class cAudioCoreRouting;
class cChannelSelectorPatchLinks;
class cExpanderCardStatus;
class cNonVolatileStorageManager;
class cOutputPolarity;

enum eChannelMapperMethod : UWORD {
    M_CHANNEL_MAPPER_INPUT_SOURCES = 0x1000,
    M_CHANNEL_MAPPER_LOCAL_OUTPUTS = 0x1001,
    M_CHANNEL_MAPPER_INSERT_RETURN_A = 0x1002,
    M_CHANNEL_MAPPER_INSERT_RETURN_B = 0x1003,
    M_CHANNEL_MAPPER_IO_MODULE_1_OUTPUTS = 0x1004,
    M_CHANNEL_MAPPER_IO_MODULE_2_OUTPUTS = 0x1005,
    M_CHANNEL_MAPPER_IO_MODULE_3_OUTPUTS = 0x1006,
    M_CHANNEL_MAPPER_NETWORK_OUTPUTS = 0x1007,
    M_CHANNEL_MAPPER_EXPANDER_1_OUTPUTS = 0x1008,
    M_CHANNEL_MAPPER_EXPANDER_2_OUTPUTS = 0x1009,
    M_CHANNEL_MAPPER_PERSONAL_MONITOR_OUTPUTS = 0x100A,
    M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS = 0x100B,  // + mix kind 0 to 6
    M_CHANNEL_MAPPER_MIX_INSERT_RETURNS = 0x1012,   // + mix kind 0 to 6
    M_CHANNEL_MAPPER_FX_RACK_INPUTS = 0x1019,
    M_CHANNEL_MAPPER_TALKBACK_INPUT = 0x101A,
    M_CHANNEL_MAPPER_TALKBACK_ASSIGN = 0x101B,      // + mix bus 0 to 63
    M_CHANNEL_MAPPER_TALKBACK_ASSIGN_CLEAR = 0x105B,
    M_CHANNEL_MAPPER_TALK_1 = 0x105C,
    M_CHANNEL_MAPPER_TALK_2 = 0x105D,
    M_CHANNEL_MAPPER_TALKBACK_ACTIVE = 0x105E,
    M_CHANNEL_MAPPER_TALKBACK_RESET = 0x105F,
    M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN = 0x1060, // + mix bus 0 to 63
    M_CHANNEL_MAPPER_FX_SHORT_RETURN = 0x10A0,      // + FX unit 0 to 15
    M_CHANNEL_MAPPER_FX_SHORT_SEND = 0x10B0,        // + FX unit 0 to 15
    M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL = 0x10C0,
    M_CHANNEL_MAPPER_HEADPHONE_PAFL = 0x10C1,
};

class cChannelMapper : public cChannelMapperBase
{
public:
    static constexpr UWORD kNumberOfParameters = 193;
    static constexpr int kChannelMapSize = 3456;
    static constexpr int kCoefficientCount = 1024;
    static constexpr int kSequenceRows = 20;
    static constexpr int kMixBuses = 64;
    static constexpr int kFXUnits = 16;
    static constexpr int kMixKinds = 7;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 6142;
    static constexpr int kEntryBytes = 3;
    static constexpr SLONG kUnityCoefficient = 134217728; // 1.0 in signed 4.27
    static constexpr SWORD kExternalInputMuteGain = -16384;
    static constexpr UBYTE kSwitchTicks = 4;

    // The patch tables in the order of the storage image.
    enum ePatchTable {
        eTableInputSources,
        eTableInsertReturnA,
        eTableInsertReturnB,
        eTableMixExternalInputs,                              // + mix kind, 7 tables
        eTableMixInsertReturns = eTableMixExternalInputs + kMixKinds, // + mix kind, 7 tables
        eTableLocalOutputs = eTableMixInsertReturns + kMixKinds,
        eTableTalkbackInput,
        eTableRackInputs,
        eTableExternalTalkToPAFL,
        eTableIOModule1,
        eTableIOModule2,
        eTableIOModule3,
        eTableNetworkOutputs,
        eTableExpander1Outputs,
        eTableExpander2Outputs,
        eTablePersonalMonitorOutputs,
        kPatchTables
    };
    // The mix kinds of the external-input and insert-return tables, in order.
    enum eMixKind { eMixMonoGroup, eMixStereoGroup, eMixMonoAux, eMixStereoAux, eMixMain, eMixMonoMatrix,
                    eMixStereoMatrix };

    // Null audio core and expander status are allowed (nothing is called).
    cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRouting* audioCore,
                   cExpanderCardStatus* expanderStatus);
    ~cChannelMapper() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // ---- Channel map ----
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    // Converts one source into the record of one slot; false when the source
    // was refused and the slot left unchanged.
    bool ConfigurePatchBay(const sAudioSource& source, UWORD slot, UBYTE offset, bool polarity);
    void ConfigurePatchBay(const sAudioSource* sources, UWORD firstSlot, UWORD count,
                           const UBYTE* polarities = nullptr);
    // Writes a whole record under the compare-then-lock rule.
    void SetChannelMap(UWORD slot, const sChannelMap& record);

    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureStageBoxOutputPatchBay();
    void ConfigureIOModule1OutputPatchBay();
    void ConfigureIOModule2OutputPatchBay();
    void ConfigureIOModule3OutputPatchBay();
    void ConfigureGVekOutputPatchBay();
    void ConfigureCorvex1OutputPatchBay();
    void ConfigureCorvex2OutputPatchBay();
    void ConfigureXqOutputPatchBay();
    void ConfigureMixExternalInputPatchBay();
    void ConfigureMixInsertReturnPatchBay();
    void ConfigureRackInputPatchBay();
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigureTalkbackInputPatchBay();

    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureHeadphoneOutput();
    void ConfigureDelays();
    void ConfigureMonitorDSPInputs();
    void ConfigureFixedRouting();

    void NewMixerConfiguration();
    // Takes the audio core's mixer configuration without reconfiguring the
    // patch bays: the mix side built anew ahead of the reconfiguration reads
    // its own strips' keys through the mapper.
    void AdoptMixerConfiguration();
    void NewInputStereoConfiguration();

    // ---- Patch messages, inserts, status ----
    void SetInsertAssignments();
    void CheckForLongReturnsSendsAndInsertedFX();
    // Pushes the fixed 0 dB values into the preamp behind `source`, if it has one.
    static void LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove);
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    // ---- External inputs, talkback, signal generator ----
    void SetTalkbackAssignState(UBYTE mix, bool on);
    void SetSignalGeneratorAssignState(UBYTE mix, bool on);
    void TalkbackTalkChanged();
    void TalkbackAssignClear();
    void TalkbackReset();
    void SlateTalkback(UBYTE mix);
    void ClearTalkback(UBYTE mix);
    void SlateSignalGenerator(UBYTE mix);
    void ClearSignalGenerator(UBYTE mix);
    void ResetExternalInput(UBYTE mix);
    bool GetTalkbackActive() const;
    void SendTalkbackActive();
    void ChangeExternalInputSource(UBYTE mix);

    // ---- Input gains, output polarity, side chains ----
    void SetStageBoxInputGain(UBYTE socket, SWORD gain);
    void SetCorvexInputGain(UBYTE input, SWORD gain);
    void CorvexDeviceStatusChanged(UBYTE device);
    void NewLocalOutputPolarity(UBYTE output);
    void NewCorvex1Polarity(UBYTE output);
    void NewCorvex2Polarity(UBYTE output);
    void SetSideChainSelect(bool compressor, eAudioChannelType channelType, UBYTE channel, bool stereo,
                            eAudioChannelType sourceType, UBYTE sourceNumber);

    // ---- Collaborators and flags ----
    void SetChannelSelectorManager(cChannelSelectorPatchLinks* manager) { mSelectorManager = manager; }
    cChannelSelectorPatchLinks* GetChannelSelectorManager() const { return mSelectorManager; }
    void SetRecallSafe(bool safe) { mRecallSafe = safe ? 1 : 0; }
    bool GetRecallSafe() const { return mRecallSafe != 0; }
    cOutputPolarity* GetOutputPolarity() const { return mPolarity.get(); }

    // ---- Read access (driver, tests, other engine objects) ----
    static UWORD GetTableSize(ePatchTable table);
    const sAudioSource& GetPatchEntry(ePatchTable table, int index) const { return mTables[table][index]; }
    const sChannelMap& GetChannelMap(UWORD slot) const { return mChannelMap[slot]; }
    UWORD GetSequenceWord(UWORD slot) const { return mSequenceWords[slot]; }
    UWORD GetSequenceRowCount() const { return kSequenceRows; }
    SLONG GetCoefficient(UWORD index) const { return mCoefficients[index].mCoefficient; }
    bool IsCoefficientChanged(UWORD index) const { return mCoefficients[index].mChanged != 0; }
    bool IsChannelMapChanged() const { return mChannelMapChanged; }
    bool AreCoefficientsChanged() const { return mCoefficientsChanged; }
    bool GetShortReturn(UBYTE unit) const { return mShortReturn[unit] != 0; }
    bool GetShortSend(UBYTE unit) const { return mShortSend[unit] != 0; }
    bool GetFXInserted(UBYTE unit) const { return mInserted[unit] != 0; }
    bool GetTalkbackAssign(UBYTE mix) const { return mTalkbackAssign[mix] != 0; }
    bool GetSignalGeneratorAssign(UBYTE mix) const { return mSignalGeneratorAssign[mix] != 0; }
    bool GetTalkActive() const { return mTalkActive != 0; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }

    // The driver's side of a transfer cycle: takes every change flag.
    std::recursive_mutex& GetChannelMapLock() { return mChannelMapLock; }
    std::recursive_mutex& GetCoefficientLock() { return mCoefficientLock; }
    void TakeChangedCoefficients();
    void TakeChangedChannelMap();

private:
    // The slot a patch table's entry feeds, by port and index.
    UWORD Slot(eChannelMapperPorts port, UWORD index) const { return UWORD(mPortFirstSlot[port] + index); }
    // A fixed connection: coefficient 0, no polarity, muted only from the silent port.
    void WriteFixed(UWORD slot, UBYTE port, UWORD address);
    void StoreCoefficientPair(UWORD index, SWORD gain);
    void BuildSequenceWords();
    void LoadDefaultPatch();
    void ConfigureEverything();
    // The output tables from the local sockets to the personal-monitor port, then the mix tables.
    void ConfigureOutputAndMixPatchBays();
    void ConfigureOutputTable(ePatchTable table, eChannelMapperPorts port, UWORD firstIndex,
                              const UBYTE* polarities);
    void ConfigureMixTable(ePatchTable table, eMixKind kind, UWORD slotBase);
    UBYTE MixKindCount(eMixKind kind) const;
    UBYTE MixKindBus(eMixKind kind, int entry) const;
    // The bus of a mix table's entry when it is configured and routed (both legs
    // fit for a stereo kind); 255 otherwise.
    UBYTE RoutedMixBus(eMixKind kind, int entry) const;
    static bool MixKindStereo(eMixKind kind);
    // Bus n's external-input leg offset: 1 on the right leg of a stereo group, aux or matrix.
    UBYTE ExternalInputOffset(UBYTE mix) const;
    bool ExternalInputOverridden(UBYTE mix) const;

    // Message and status handlers: each reads `count` entries from `data` at
    // `offset`, true when anything changed.
    bool ReadTable(ePatchTable table, const cQZNetMessage& data, int offset, bool skipHeadphoneEntries);
    bool ApplyInputSources(const cQZNetMessage& data, int offset);
    bool ApplyInsertReturns(ePatchTable table, const cQZNetMessage& data, int offset);
    bool ApplyMixExternalInputs(eMixKind kind, const cQZNetMessage& data, int offset);
    bool ApplyMixInsertReturns(eMixKind kind, const cQZNetMessage& data, int offset);
    bool ApplyRackInputs(const cQZNetMessage& data, int offset);
    bool ApplyTalkbackInput(const cQZNetMessage& data, int offset);
    bool ApplyExternalTalkToPAFL(const cQZNetMessage& data, int offset);
    bool ApplyTable(ePatchTable table, const cQZNetMessage& data, int offset);
    void HeadphonePAFL(UBYTE kind, UBYTE pair);
    // Fills `message` with a whole table from `offset`; returns the bytes written.
    int PackTable(ePatchTable table, cQZNetMessage& message, int offset) const;
    void InformTable(ePatchTable table);
    void InformFlag(UWORD method, bool value);
    void RevertDualFX(ePatchTable insertTable, eAudioSourceType sendType, UBYTE input);

    // External-input switch.
    void RequestSwitch(UBYTE mix);

    UWORD* mHeadGuard;
    sAudioSource* mTables[kPatchTables];
    UBYTE* mTalkbackAssign;
    UBYTE* mSignalGeneratorAssign;
    UWORD* mTailGuard;

    UWORD mPortFirstSlot[17];
    UWORD mSequenceWords[kChannelMapSize];
    sChannelMap mChannelMap[kChannelMapSize];
    bool mChannelMapChanged;
    sChannelMapCoefficient mCoefficients[kCoefficientCount];
    bool mCoefficientsChanged;
    std::recursive_mutex mChannelMapLock;
    std::recursive_mutex mCoefficientLock;

    sIPStereoConfigurationData mInputStereoConfiguration;
    std::unique_ptr<cOutputPolarity> mPolarity;
    cAudioCoreRouting* mAudioCore;
    cExpanderCardStatus* mExpanderStatus;
    cChannelSelectorPatchLinks* mSelectorManager;
    UBYTE mRecallSafe;

    UBYTE mShortReturn[kFXUnits];
    UBYTE mShortSend[kFXUnits];
    UBYTE mInserted[kFXUnits];

    ULONG mSwitchState[kMixBuses];
    UBYTE mSwitchCounter[kMixBuses];
    UBYTE mTalkFlag1;
    UBYTE mTalkFlag2;
    UBYTE mTalkActive;
    UBYTE mSwitchPending;
};
