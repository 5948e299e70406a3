#pragma once
// The surface's copy of the mix rack's patch bays. It links itself to the
// rack's "Channel Mapper" two ways with sync, keeps one table per patch bay and
// calls a hook just before and just after every entry that really changes, so
// a derived class can react to patch events. It also answers whether a
// channel's source has a microphone preamp or a trim.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"

#include <memory>

class cPatchExpanderStatus;
class cStripRackContext;

class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr UWORD kNumberOfParameters = 25;
    static constexpr const char* kRackObjectName = "Channel Mapper";
    static constexpr int kEntryBytes = 3;
    static constexpr int kLinks = 22;

    enum ePatchEvent : SLONG {
        eInputChannelSourceEvent = 0,
        eInputInsertReturn1Event = 1,
        eInputInsertReturn2Event = 2,
        eLocalOutputEvent = 3,
        eMixInsertReturnEvent = 4,
        eMixExternalInputEvent = 5,
        eGVekOutputEvent = 6,
        eCorvex1OutputEvent = 7,
        eCorvex2OutputEvent = 8,
        eXqOutputEvent = 9,
        kLastPatchEvent = 9,
    };

    enum eParameter : UWORD {
        M_INPUT_CHANNEL_SOURCES = 0x1000,
        M_LOCAL_OUTPUT_PATCH = 0x1001,
        M_INSERT_RETURN_1 = 0x1002,
        M_INSERT_RETURN_2 = 0x1003,
        M_GVEK_OUTPUT_PATCH = 0x1007,
        M_CORVEX_1_OUTPUT_PATCH = 0x1008,
        M_CORVEX_2_OUTPUT_PATCH = 0x1009,
        M_XQ_OUTPUT_PATCH = 0x100A,
        M_MIX_INSERT_RETURNS = 0x100B,  // to 0x1011, one per mix kind
        M_MIX_EXTERNAL_INPUTS = 0x1012, // to 0x1018, one per mix kind
    };

    // The tables this object keeps; the mix tables follow the mix kinds in
    // the order mono group, stereo group, mono aux, stereo aux, main, mono
    // matrix, stereo matrix.
    enum ePatchTable {
        eInputSourcesTable = 0,
        eLocalOutputTable,
        eInsertReturn1Table,
        eInsertReturn2Table,
        eGVekOutputTable,
        eCorvex1OutputTable,
        eCorvex2OutputTable,
        eXqOutputTable,
        eMixInsertReturnTables,
        eMixExternalInputTables = eMixInsertReturnTables + 7,
        eIOModuleOutputTables = eMixExternalInputTables + 7,
        kNumberOfPatchTables = eIOModuleOutputTables + 3,
    };
    static constexpr int kMixKinds = 7;
    static constexpr int kLocalOutputs = 32;
    static constexpr int kGVekOutputs = 512;
    static constexpr int kCorvexOutputs = 32;
    static constexpr int kXqOutputs = 40;
    static constexpr int kIOModuleOutputs = 128;

    cChannelMapperDiscovery(const char* name, cStripRackContext* rack, const cPatchExpanderStatus* surfaceExpanders,
                            const cPatchExpanderStatus* rackExpanders);
    ~cChannelMapperDiscovery() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    virtual void NewIPChannelPatch(cQZNetMessage& message);
    virtual void NewLocalOutputPatch(cQZNetMessage& message);
    virtual void NewGVekOutputPatch(cQZNetMessage& message);
    virtual void NewCorvex1OutputPatch(cQZNetMessage& message);
    virtual void NewCorvex2OutputPatch(cQZNetMessage& message);
    virtual void NewXqOutputPatch(cQZNetMessage& message);
    // Called while the entry still holds the old source, then after it holds the new one.
    virtual void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type);
    virtual void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type);

    void NewIPChannelInsertReturn1Patch(cQZNetMessage& message);
    void NewIPChannelInsertReturn2Patch(cQZNetMessage& message);
    void NewMixChannelInsertReturnPatch(cQZNetMessage& message, eChannelStripType type, UBYTE count,
                                        sAudioSource* table);
    void NewMixChannelExternalInputPatch(cQZNetMessage& message, eChannelStripType type, UBYTE count,
                                         sAudioSource* table);

    bool HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const;
    bool HasAudioSourceGotMicPre(const sAudioSource& source) const;
    bool HasChannelGotTrim(eAudioChannelType type, UBYTE number) const;
    static bool HasAudioSourceGotTrim(const sAudioSource& source) { return source.meType != eAudioSourceNone; }

    // Re-patches an input channel on the rack: the whole input-source table
    // goes to the linked objects; no patch event is raised here.
    void SetInputChannelSource(UBYTE channel, const sAudioSource& source);

    // The external input of a mix channel by strip type and number, whatever
    // mixer configuration this object holds; no source for other channels.
    sAudioSource GetExternalAudioSource(eChannelStripType type, UBYTE number) const;
    static int TableSize(ePatchTable table);
    // The table a patch method carries (-1 for other methods) and its entries (0).
    static int TableOfMethod(UWORD method);
    static int TableSizeOfMethod(UWORD method);
    // The stored entry; no source for an index outside the table.
    sAudioSource GetEntry(ePatchTable table, int index) const;
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

protected:
    void CreateAssignments();
    // Reads a whole table from the message, raising the two hooks around each
    // changed entry. A message shorter than the table is refused unread.
    bool UpdateTable(cQZNetMessage& message, ePatchEvent event, eChannelStripType type, sAudioSource* table,
                     int count);
    sAudioSource* Table(ePatchTable table) { return mTables[table].get(); }

    cStripRackContext* mRack;
    const cPatchExpanderStatus* mSurfaceExpanders;
    const cPatchExpanderStatus* mRackExpanders;
    sInputConfigurationSettings mInputConfiguration;
    std::unique_ptr<sAudioSource[]> mTables[kNumberOfPatchTables];
};
