/*
 * Builds and maintains the table that tells each router destination which port and address it
 * reads. Patch tables in the storage image hold the user's sources; the patch-bay methods resolve
 * each entry and pass the result to SetChannelMap, while the fixed routing between the processing
 * blocks goes through WriteFixed to the same place. SetChannelMap marks only records that differ,
 * under a lock, and the Take methods clear those marks under the same locks. The constructor must
 * lay out the slots, allocate the tables, create the polarity object and adopt the configurations
 * before it fills the map. A mixer configuration change re-runs the parts that depend on the mix
 * layout.
 */
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "KRX/StageBox/Core/ChannelMapper/PatchSourceTable.h"

#include <cstring>

namespace ChannelMapperLayout {

// The router's destinations, port by port, in the order of the sequence RAM.
constexpr sSequenceRAMRow kSequenceRAMDefinition[cChannelMapper::kSequenceRows] = {
    {5, 0, 0, 34, 1, 0},    {4, 0, 0, 4, 1, 0},     {1, 0, 0, 1024, 1, 0},  {0, 0, 0, 512, 1, 0},
    {0, 0, 512, 4, 4, 0},   {0, 0, 528, 32, 4, 0},  {0, 0, 656, 4, 4, 0},   {0, 0, 672, 256, 1, 0},
    {0, 0, 928, 4, 4, 0},   {0, 0, 944, 4, 4, 0},   {2, 0, 0, 384, 1, 0},   {3, 0, 0, 256, 1, 0},
    {6, 0, 0, 128, 1, 0},   {7, 0, 0, 128, 1, 0},   {8, 0, 0, 128, 1, 0},   {9, 0, 0, 306, 1, 0},
    {12, 0, 0, 4, 1, 0},    {13, 0, 0, 32, 1, 0},   {14, 0, 0, 192, 1, 0},  {15, 0, 0, 9, 1, 0},
};
// Row 17 reaches only the two inputs of each FX unit; row 19 these monitor-DSP inputs.
constexpr int kFXRow = 17;
constexpr int kMonitorRow = 19;
// Indexed by position in the row, so position 4 is element 24. The patching methods below address
// monitor inputs by position (0 to 8); these element numbers appear only in the sequence words.
constexpr UWORD kMonitorElements[9] = {16, 17, 18, 19, 24, 25, 26, 27, 28};

// Monitor-DSP inputs of the PAFL legs 0 to 8.
constexpr UBYTE kPAFLLegMonitorIndex[9] = {0, 1, 4, 5, 2, 3, 6, 7, 8};

// Indexed by ePatchTable, so the order must follow that enum. The sizes set both the storage
// allocated and the number of entries the loops visit. The two runs of seven are indexed by mix
// kind and must stay equal, because MixKindCount limits both by the external-input sizes.
constexpr UWORD kTableSizes[cChannelMapper::kPatchTables] = {
    128, 128, 128,                 // input sources, insert returns A and B
    64, 32, 64, 32, 6, 64, 32,     // mix external inputs
    64, 32, 64, 32, 6, 64, 32,     // mix insert returns
    32, 1, 32, 10, 128, 128, 128, 512, 32, 32, 40};

// Indexed by eMixKind, in the same order as the seven mix tables, so that kind, table and strip
// type always agree.
constexpr eChannelStripType kMixKindStripType[cChannelMapper::kMixKinds] = {
    eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip, eStereoAuxChannelStrip,
    eMainChannelStrip, eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};

} // namespace ChannelMapperLayout

cChannelMapper::cChannelMapper(cNonVolatileStorageManager& storage, cAudioCoreRouting* audioCore,
                               cExpanderCardStatus* expanderStatus)
    : cChannelMapperBase("Channel Mapper", kNumberOfParameters, true), mChannelMapChanged(false),
      mCoefficientsChanged(true), mAudioCore(audioCore), mExpanderStatus(expanderStatus),
      mSelectorManager(nullptr), mRecallSafe(0), mShortReturn{}, mShortSend{}, mInserted{}, mTalkFlag1(0),
      mTalkFlag2(0), mTalkActive(0), mSwitchPending(1)
{
    // Comes first because it sets the first slot of each port, on which all later patching is
    // based.
    BuildSequenceWords();
    // Every entry starts at +1.0 (0x08000000 in 4.27 format) and marked changed, matching
    // mCoefficientsChanged, which starts true. Entry 1 is then made -1.0, the value the channel
    // map's index convention gives it.
    for (sChannelMapCoefficient& entry : mCoefficients)
        entry = {1, kUnityCoefficient};
    mCoefficients[1].mCoefficient = -kUnityCoefficient;

    // The two guards are allocated around the tables and the assign bytes, so the order of these
    // allocations is the layout of the stored block. Inserting, removing or resizing a table
    // changes what an existing image means.
    mHeadGuard = storage.Allocate<UWORD>();
    for (int table = 0; table < kPatchTables; ++table)
        mTables[table] = static_cast<sAudioSource*>(
            storage.AllocateBBSRAM(ULONG(sizeof(sAudioSource) * ChannelMapperLayout::kTableSizes[table])));
    mTalkbackAssign = static_cast<UBYTE*>(storage.AllocateBBSRAM(kMixBuses));
    mSignalGeneratorAssign = static_cast<UBYTE*>(storage.AllocateBBSRAM(kMixBuses));
    mTailGuard = storage.Allocate<UWORD>();

    // These are second pointers to the same storage, not copies: a change made through mTables is
    // seen through mSourceTables as well.
    mSourceTables[eInputChannelSources] = mTables[eTableInputSources];
    for (int kind = 0; kind < kMixKinds; ++kind)
        mSourceTables[eMonoGroupSources + kind] = mTables[eTableMixExternalInputs + kind];

    // Needed before ConfigureEverything, which reads the output polarity flags through this
    // pointer.
    mPolarity = std::make_unique<cOutputPolarity>("Output Socket Polarity", storage, this);
    // The configuration has to be in place before the default patch is made, since the default
    // local outputs are derived from the mix layout.
    if (mAudioCore) {
        mMixerConfiguration = mAudioCore->GetMixerConfiguration();
        mInputStereoConfiguration = mAudioCore->GetInputStereoConfiguration();
    }
    // Every external input is muted, given its proper source and unmuted over the first ticks.
    for (int mix = 0; mix < kMixBuses; ++mix) {
        mSwitchState[mix] = 1;
        mSwitchCounter[mix] = kSwitchTicks;
    }

    const sStorageGuardPair& guards = StorageGuards::kChannelMapper;
    // A guard mismatch means the stored block can't be used, so patch and assignments are set to
    // defaults. The guards are written last: if this is interrupted, the next start finds them
    // wrong and begins again.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaultPatch();
        std::memset(mTalkbackAssign, 0, kMixBuses);
        std::memset(mSignalGeneratorAssign, 0, kMixBuses);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    ConfigureEverything();
}

cChannelMapper::~cChannelMapper()
{
    // The polarity object was given a pointer to this mapper, so it is destroyed here, while the
    // mapper's other members still exist.
    Unregister();
    mPolarity.reset();
}

UWORD cChannelMapper::GetTableSize(ePatchTable table)
{
    return ChannelMapperLayout::kTableSizes[table];
}

// Expands the rows into one word per slot and notes where each port begins. A slot number is
// therefore the running count of destinations over the rows before it, and reordering the rows
// moves every port.
void cChannelMapper::BuildSequenceWords()
{
    using namespace ChannelMapperLayout;
    int slot = 0;
    bool exceeded = false;
    // 0xFFFF marks a port not met yet. The mixer has several rows, and the mark makes sure that
    // only the first of them sets its first slot.
    for (UWORD& first : mPortFirstSlot)
        first = 0xFFFF;
    for (int row = 0; row < kSequenceRows; ++row) {
        const sSequenceRAMRow& r = kSequenceRAMDefinition[row];
        if (mPortFirstSlot[r.mPort] == 0xFFFF)
            mPortFirstSlot[r.mPort] = UWORD(slot);
        for (int e = 0; e < r.mCount; ++e) {
            int element = e;
            // Two inputs per FX unit, units eight elements apart: e = 3 is the second input of
            // unit 1, giving 8 * 1 + 1 = 9.
            if (row == kFXRow)
                element = 8 * (e / 2) + (e % 2);
            else if (row == kMonitorRow)
                element = kMonitorElements[e];
            // Once the map is full the remaining destinations are dropped; the flag keeps the
            // error to a single message.
            if (slot >= kChannelMapSize) {
                if (!exceeded)
                    QZ_ERROR("ChannelMap size exceeded!");
                exceeded = true;
                continue;
            }
            // Bit 15 is set in every used word, the port sits above the low 11 bits, and the
            // destination address fills those. FX element 9 gives 0x8000 + 13 * 2048 + 9 = 0xE809.
            mSequenceWords[slot++] = UWORD(0x8000 + r.mPort * 2048 + r.mBase + r.mStride * element);
        }
    }
    // A port without a row, such as the signal generator, gets the first slot after the used ones
    // instead of the 0xFFFF mark.
    for (UWORD& first : mPortFirstSlot)
        if (first == 0xFFFF)
            first = UWORD(slot);
    // Unused slots get 0, which differs from every used word because bit 15 is clear.
    for (; slot < kChannelMapSize; ++slot)
        mSequenceWords[slot] = 0;
}

// Adds up the row counts until the port's first row: the mixer starts at 34 + 4 + 1024 = 1062. For
// a port without a row it logs an error and returns the total, which is not a slot of that port.
UWORD cChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    using namespace ChannelMapperLayout;
    int index = 0;
    for (const sSequenceRAMRow& row : kSequenceRAMDefinition) {
        if (row.mPort == port)
            return UWORD(index);
        index += row.mCount;
    }
    QZ_ERROR("ChannelMapperPort- %d, Not found!", int(port));
    return UWORD(index);
}

void cChannelMapper::SetChannelMap(UWORD slot, const sChannelMap& record)
{
    if (slot >= kChannelMapSize) {
        QZ_ERROR("Channel map slot out of range = %d", int(slot));
        return;
    }
    sChannelMap& current = mChannelMap[slot];
    // Only this thread writes records, so the unlocked compare sees its own last values.
    if (current.SameRouting(record))
        return;
    // The fields, the record's mark and the summary flag change under one lock, so
    // TakeChangedChannelMap can't see a half-written record or clear a mark between the two.
    std::lock_guard<std::recursive_mutex> lock(mChannelMapLock);
    current.mCoefficientIndex = record.mCoefficientIndex;
    current.mMute = record.mMute;
    current.mPolarity = record.mPolarity;
    current.mPortNumber = record.mPortNumber;
    current.mAddress = record.mAddress;
    current.mChanged = 1;
    mChannelMapChanged = true;
}

// The offset selects the leg of a stereo source, 0 for left and 1 for right. If the source can't
// be resolved the slot keeps its former record and the result is false; true means resolved, not
// that the record changed.
bool cChannelMapper::ConfigurePatchBay(const sAudioSource& source, UWORD slot, UBYTE offset, bool polarity)
{
    sPatchTarget target;
    if (!PatchSourceTable::Resolve(*this, source, offset, polarity, target))
        return false;
    sChannelMap record;
    record.mCoefficientIndex = target.mCoefficientIndex;
    record.mMute = target.mMute ? 1 : 0;
    record.mPolarity = polarity ? 1 : 0;
    record.mPortNumber = target.mPort;
    record.mAddress = target.mAddress;
    SetChannelMap(slot, record);
    return true;
}

void cChannelMapper::ConfigurePatchBay(const sAudioSource* sources, UWORD firstSlot, UWORD count,
                                       const UBYTE* polarities)
{
    // Unresolved entries are passed over and leave their slots as they were. A null polarity array
    // means normal polarity throughout; otherwise it needs at least `count` flags.
    for (UWORD i = 0; i < count; ++i)
        ConfigurePatchBay(sources[i], UWORD(firstSlot + i), 0, polarities && polarities[i] != 0);
}

void cChannelMapper::WriteFixed(UWORD slot, UBYTE port, UWORD address)
{
    sChannelMap record;
    record.mCoefficientIndex = 0;
    // Fixed routes run at +1.0 with normal polarity, and only a route from the silent port is
    // muted.
    record.mMute = port == eMapperPortSilent ? 1 : 0;
    record.mPolarity = 0;
    record.mPortNumber = port;
    record.mAddress = address;
    SetChannelMap(slot, record);
}

// ---- Patch bays of the tables ----

void cChannelMapper::ConfigureInputPatchBay()
{
    // Input processor destinations come in blocks of 128, one per channel: sources from 0, delay
    // returns from 128, insert returns A from 768 and B from 896.
    ConfigurePatchBay(mTables[eTableInputSources], Slot(eMapperPortInputProcessor, 0), 128);
}

void cChannelMapper::ConfigureInputInsertReturn1PatchBay()
{
    ConfigurePatchBay(mTables[eTableInsertReturnA], Slot(eMapperPortInputProcessor, 768), 128);
}

void cChannelMapper::ConfigureInputInsertReturn2PatchBay()
{
    ConfigurePatchBay(mTables[eTableInsertReturnB], Slot(eMapperPortInputProcessor, 896), 128);
}

void cChannelMapper::ConfigureOutputTable(ePatchTable table, eChannelMapperPorts port, UWORD firstIndex,
                                          const UBYTE* polarities)
{
    // Apart from the network port, the whole table is written, so firstIndex plus the table size
    // must stay within the port's slots or the next port is overwritten.
    UWORD count = GetTableSize(table);
    // The network port has 306 destinations; the table's further entries are
    // kept and reported but feed nothing, so they never reach the ports after it.
    if (table == eTableNetworkOutputs)
        count = 306;
    ConfigurePatchBay(mTables[table], Slot(port, firstIndex), count, polarities);
}

void cChannelMapper::ConfigureStageBoxOutputPatchBay()
{
    // The flags are read afresh on each call, so a polarity change reaches the map when the
    // matching output patch bay is configured again.
    ConfigureOutputTable(eTableLocalOutputs, eMapperPortLocalSockets, 0, mPolarity->GetLocalFlags());
}

void cChannelMapper::ConfigureIOModule1OutputPatchBay()
{
    ConfigureOutputTable(eTableIOModule1, eMapperPortIOModule1, 0, nullptr);
}

void cChannelMapper::ConfigureIOModule2OutputPatchBay()
{
    ConfigureOutputTable(eTableIOModule2, eMapperPortIOModule2, 0, nullptr);
}

void cChannelMapper::ConfigureIOModule3OutputPatchBay()
{
    ConfigureOutputTable(eTableIOModule3, eMapperPortIOModule3, 0, nullptr);
}

void cChannelMapper::ConfigureGVekOutputPatchBay()
{
    ConfigureOutputTable(eTableNetworkOutputs, eMapperPortNetwork, 0, nullptr);
}

void cChannelMapper::ConfigureCorvex1OutputPatchBay()
{
    ConfigureOutputTable(eTableExpander1Outputs, eMapperPortExpander, 0, mPolarity->GetExpander1Flags());
}

void cChannelMapper::ConfigureCorvex2OutputPatchBay()
{
    // The expander port is shared by three tables: expander 1 from index 0, expander 2 from 32 and
    // the personal monitor outputs from 148. None may grow into the next.
    ConfigureOutputTable(eTableExpander2Outputs, eMapperPortExpander, 32, mPolarity->GetExpander2Flags());
}

void cChannelMapper::ConfigureXqOutputPatchBay()
{
    ConfigureOutputTable(eTablePersonalMonitorOutputs, eMapperPortExpander, 148, nullptr);
}

bool cChannelMapper::MixKindStereo(eMixKind kind)
{
    // Main is not included although a main mix can have two legs: its count is in channels, so
    // each leg has an entry of its own.
    return kind == eMixStereoGroup || kind == eMixStereoAux || kind == eMixStereoMatrix;
}

UBYTE cChannelMapper::MixKindCount(eMixKind kind) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int count = 0;
    switch (kind) {
    case eMixMonoGroup: count = c.mNumberOfMonoGroups; break;
    case eMixStereoGroup: count = c.mNumberOfStereoGroups; break;
    case eMixMonoAux: count = c.mNumberOfMonoAuxes; break;
    case eMixStereoAux: count = c.mNumberOfStereoAuxes; break;
    case eMixMain: count = c.GetNumberOfMainMixChannels(); break;
    case eMixMonoMatrix: count = c.mNumberOfMonoMatrices; break;
    case eMixStereoMatrix: count = c.mNumberOfStereoMatrices; break;
    }
    // Limiting the count to the table size keeps callers that loop up to it inside the table,
    // whatever the configuration says.
    const int tableSize = GetTableSize(ePatchTable(eTableMixExternalInputs + kind));
    return UBYTE(count < tableSize ? count : tableSize);
}

UBYTE cChannelMapper::MixKindBus(eMixKind kind, int entry) const
{
    return mMixerConfiguration.GetNumberOfMixChannel(ChannelMapperLayout::kMixKindStripType[kind], UBYTE(entry));
}

// Returns 255 when the entry has no usable bus. A stereo kind also needs the following bus for its
// right leg, so one that starts on the last bus is refused.
UBYTE cChannelMapper::RoutedMixBus(eMixKind kind, int entry) const
{
    if (entry >= MixKindCount(kind))
        return 255;
    const UBYTE mix = MixKindBus(kind, entry);
    if (mix >= kMixBuses || (MixKindStereo(kind) && mix + 1 >= kMixBuses))
        return 255;
    return mix;
}

void cChannelMapper::ConfigureMixTable(ePatchTable table, eMixKind kind, UWORD slotBase)
{
    const UBYTE count = MixKindCount(kind);
    for (int i = 0; i < count; ++i) {
        const UBYTE mix = RoutedMixBus(kind, i);
        if (mix >= kMixBuses)
            continue;
        // One stereo entry feeds two neighbouring destinations. With slotBase 320, a stereo aux on
        // bus 10 writes index 330 with the left leg and 331 with the right.
        ConfigurePatchBay(mTables[table][i], Slot(eMapperPortMixProcessor, UWORD(slotBase + mix)), 0, false);
        if (MixKindStereo(kind))
            ConfigurePatchBay(mTables[table][i], Slot(eMapperPortMixProcessor, UWORD(slotBase + mix + 1)), 1,
                              false);
    }
}

void cChannelMapper::ConfigureMixExternalInputPatchBay()
{
    for (int kind = 0; kind < kMixKinds; ++kind)
        ConfigureMixTable(ePatchTable(eTableMixExternalInputs + kind), eMixKind(kind), 320);
}

void cChannelMapper::ConfigureMixInsertReturnPatchBay()
{
    for (int kind = 0; kind < kMixKinds; ++kind)
        ConfigureMixTable(ePatchTable(eTableMixInsertReturns + kind), eMixKind(kind), 256);
}

void cChannelMapper::ConfigureRackInputPatchBay()
{
    const int mono = mMixerConfiguration.mNumberOfMonoFXSends;
    const int stereo = mMixerConfiguration.mNumberOfStereoFXSends;
    // Two inputs per FX unit, so j / 2 is the unit. With 4 mono and 2 stereo sends, inputs 0 to 7
    // take a mono send on both sides, 8 to 11 take left and right legs, and from 12 on an FX send
    // is replaced by an empty source. The stored entry is kept, so it returns when a later
    // configuration has enough sends.
    for (int j = 0; j < 32; ++j) {
        const sAudioSource& source = mTables[eTableRackInputs][j];
        const UWORD slot = Slot(eMapperPortFX, UWORD(j));
        if (source.meType != eAudioSourceFXSend) {
            ConfigurePatchBay(source, slot, 0, false);
        } else if (j / 2 < mono) {
            ConfigurePatchBay(source, slot, 0, false);
        } else if (j / 2 < mono + stereo) {
            ConfigurePatchBay(source, slot, UBYTE(j % 2), false);
        } else {
            ConfigurePatchBay(sAudioSource(), slot, 0, false);
        }
    }
}

void cChannelMapper::ConfigureExternalTalkToPAFLPatchBay()
{
    const sAudioSource* table = mTables[eTableExternalTalkToPAFL];
    // Each entry feeds a pair of inputs with the same signal. Positions 2, 3, 6 and 7 are also
    // written by ConfigureMonitorDSPInputs, so this must run after it.
    ConfigurePatchBay(table[0], Slot(eMapperPortMonitorDSP, 2), 0, false);
    ConfigurePatchBay(table[0], Slot(eMapperPortMonitorDSP, 3), 0, false);
    ConfigurePatchBay(table[1], Slot(eMapperPortMonitorDSP, 6), 0, false);
    ConfigurePatchBay(table[1], Slot(eMapperPortMonitorDSP, 7), 0, false);
}

void cChannelMapper::ConfigureTalkbackInputPatchBay()
{
    // Position 8 is also the destination of PAFL leg 8, so this too must follow
    // ConfigureMonitorDSPInputs.
    ConfigurePatchBay(mTables[eTableTalkbackInput][0], Slot(eMapperPortMonitorDSP, 8), 0, false);
}

// ---- Fixed routing ----

void cChannelMapper::ConfigureMixerInputs()
{
    const UWORD first = Slot(eMapperPortMixer, 0);
    // Four consecutive slots per channel read the same channel in four output blocks 256 apart:
    // channel 5 fills slots 20 to 23 from addresses 5, 261, 517 and 773.
    for (int ch = 0; ch < 128; ++ch)
        for (int k = 0; k < 4; ++k)
            WriteFixed(UWORD(first + 4 * ch + k), eMapperPortInputProcessor, UWORD(256 * k + ch));
    for (int k = 0; k < 4; ++k)
        WriteFixed(UWORD(first + 512 + k), eMapperPortInputProcessor, UWORD(128 + 256 * k));
    // Uses the same spacing of eight per FX unit as the sequence words: i = 5 reads address 17.
    for (int i = 0; i < 32; ++i)
        WriteFixed(UWORD(first + 516 + i), eMapperPortFX, UWORD(8 * (i / 2) + (i % 2)));
    for (int i = 0; i < 4; ++i)
        WriteFixed(UWORD(first + 548 + i), eMapperPortFX, UWORD(128 + i));
    // Mix outputs are in blocks of 128 starting at 128: mix 3 fills slots 564 to 567 from
    // addresses 131, 259, 387 and 515.
    for (int m = 0; m < 64; ++m)
        for (int k = 0; k < 4; ++k)
            WriteFixed(UWORD(first + 552 + 4 * m + k), eMapperPortMixProcessor, UWORD(128 * (k + 1) + m));
    for (int k = 0; k < 4; ++k)
        WriteFixed(UWORD(first + 808 + k), eMapperPortMixProcessor, UWORD(64 + 128 * k));
}

void cChannelMapper::ConfigureMixChannelInputs()
{
    const UWORD first = Slot(eMapperPortMixProcessor, 0);
    for (int m = 0; m < 64; ++m)
        WriteFixed(UWORD(first + m), eMapperPortMixer, UWORD(m));
    // Delayed mixes lie in two groups of 32 in the delay unit, at 128 and at 192, so the second
    // half skips 32 addresses: i = 32 reads 192. ConfigureDelays must fill the same places.
    for (int i = 0; i < 64; ++i)
        WriteFixed(UWORD(first + 64 + i), eMapperPortDelayUnit, UWORD(i < 32 ? 128 + i : 160 + i));
}

void cChannelMapper::ConfigureHeadphoneOutput()
{
    // The last two of the 34 local destinations are fixed to the monitor DSP and lie behind the
    // patchable outputs.
    WriteFixed(Slot(eMapperPortLocalSockets, 32), eMapperPortMonitorDSP, 2);
    WriteFixed(Slot(eMapperPortLocalSockets, 33), eMapperPortMonitorDSP, 3);
}

void cChannelMapper::ConfigureDelays()
{
    // Each input channel makes a loop: processor output 1792 + ch goes into delay ch, whose output
    // returns at processor input 128 + ch.
    for (int ch = 0; ch < 128; ++ch) {
        WriteFixed(Slot(eMapperPortInputProcessor, UWORD(128 + ch)), eMapperPortDelayUnit, UWORD(ch));
        WriteFixed(Slot(eMapperPortDelayUnit, UWORD(ch)), eMapperPortInputProcessor, UWORD(1792 + ch));
    }
    // Mix 40 shows the second group: output 808 enters the delay at 200, which
    // ConfigureMixChannelInputs reads back at index 104.
    for (int i = 0; i < 32; ++i) {
        WriteFixed(Slot(eMapperPortDelayUnit, UWORD(128 + i)), eMapperPortMixProcessor, UWORD(768 + i));
        WriteFixed(Slot(eMapperPortDelayUnit, UWORD(192 + i)), eMapperPortMixProcessor, UWORD(800 + i));
    }
}

void cChannelMapper::ConfigureMonitorDSPInputs()
{
    for (int j = 0; j < 9; ++j) {
        const sAudioSource leg(eAudioSourcePAFL, UWORD(j));
        const UWORD slot = Slot(eMapperPortMonitorDSP, ChannelMapperLayout::kPAFLLegMonitorIndex[j]);
        // Which PAFL legs exist depends on the mixer configuration, so this runs again when it
        // changes. A missing leg is written as silent and muted, which also removes a route left
        // from the previous configuration.
        if (ValidateMixTypeAndNumber(leg))
            WriteFixed(slot, eMapperPortMixer, GetNumberOfMixChannel(leg));
        else
            WriteFixed(slot, eMapperPortSilent, 0);
    }
}

void cChannelMapper::ConfigureFixedRouting()
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureHeadphoneOutput();
    ConfigureDelays();
    ConfigureMonitorDSPInputs();
}

// ---- Construction and configuration changes ----

void cChannelMapper::LoadDefaultPatch()
{
    // Only the tables are changed here; the caller has to configure the patch bays before the
    // defaults reach the channel map.
    for (int table = 0; table < kPatchTables; ++table)
        for (int i = 0; i < GetTableSize(ePatchTable(table)); ++i)
            mTables[table][i] = sAudioSource();
    // Channels beyond 64 start again at the first socket: channel 70 gets socket 6.
    for (int ch = 0; ch < 128; ++ch)
        mTables[eTableInputSources][ch] = sAudioSource(eAudioSourceLocalSocket, UWORD(ch % 64));
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    for (int s = 0; s < 32; ++s) {
        if (s >= c.GetNumberOfMixes())
            continue;
        const UBYTE mix = UBYTE(s);
        const eAudioSourceType type = TranslateChannelStripTypeToAudioSourceType(c.GetChannelStripTypeFromMixNumber(mix));
        if (type == eAudioSourceNone)
            continue;
        const int strip = c.GetChannelStripTypeNumberFromMixNumber(mix);
        // Stereo sources are numbered by leg, so the right leg of stereo aux 2 is number 5. Main
        // adds the leg to the strip number without doubling it.
        const int rightLeg = c.IsMixChannelStereo(mix) && !c.IsMixChannelStereoLHS(mix) ? 1 : 0;
        int number = strip;
        if (type == eAudioSourceStereoGroup || type == eAudioSourceStereoAux || type == eAudioSourceStereoMatrix)
            number = 2 * strip + rightLeg;
        else if (type == eAudioSourceMain)
            number = strip + rightLeg;
        mTables[eTableLocalOutputs][s] = sAudioSource(type, UWORD(number));
    }
    mTables[eTableNetworkOutputs][14] = sAudioSource(eAudioSourcePAFL, 0);
    mTables[eTableNetworkOutputs][15] = sAudioSource(eAudioSourcePAFL, 1);
    for (int j = 0; j < 32; ++j)
        mTables[eTableRackInputs][j] = sAudioSource(eAudioSourceFXSend, UWORD(j / 2));
}

void cChannelMapper::ConfigureOutputAndMixPatchBays()
{
    ConfigureStageBoxOutputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureGVekOutputPatchBay();
    ConfigureCorvex1OutputPatchBay();
    ConfigureCorvex2OutputPatchBay();
    ConfigureXqOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
}

void cChannelMapper::ConfigureEverything()
{
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureOutputAndMixPatchBays();
    ConfigureRackInputPatchBay();
    // Must come before the talkback and talk-to-PAFL patches below, which replace some of the
    // monitor inputs it writes.
    ConfigureFixedRouting();
    ConfigureTalkbackInputPatchBay();
    CheckForLongReturnsSendsAndInsertedFX();
    ConfigureExternalTalkToPAFLPatchBay();
}

void cChannelMapper::AdoptMixerConfiguration()
{
    // Without an audio core the configuration held so far stays in force.
    if (mAudioCore)
        mMixerConfiguration = mAudioCore->GetMixerConfiguration();
}

void cChannelMapper::NewMixerConfiguration()
{
    // Everything below works from the mapper's own copy, so it has to be renewed first.
    AdoptMixerConfiguration();
    ConfigureInputPatchBay();
    ConfigureOutputAndMixPatchBays();
    ConfigureMonitorDSPInputs();
    // The PAFL legs just rebuilt cover the talkback and talk-to-PAFL inputs of
    // the monitor DSP; put the user's patch back on them.
    ConfigureExternalTalkToPAFLPatchBay();
    ConfigureTalkbackInputPatchBay();
    // Talkback and signal generator assignments are kept per bus number, and a number may belong
    // to another mix under the new configuration, so they are cleared rather than carried over.
    TalkbackAssignClear();
    for (int mix = 0; mix < kMixBuses; ++mix)
        SetSignalGeneratorAssignState(UBYTE(mix), false);
    ConfigureRackInputPatchBay();
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}

void cChannelMapper::TakeChangedCoefficients()
{
    std::lock_guard<std::recursive_mutex> lock(mCoefficientLock);
    // The summary flag saves a scan of the table when nothing has changed.
    if (!mCoefficientsChanged)
        return;
    for (sChannelMapCoefficient& entry : mCoefficients)
        entry.mChanged = 0;
    mCoefficientsChanged = false;
}

void cChannelMapper::TakeChangedChannelMap()
{
    std::lock_guard<std::recursive_mutex> lock(mChannelMapLock);
    if (!mChannelMapChanged)
        return;
    // Clearing the marks leaves the routing as it is, and SameRouting ignores them, so a later
    // write of the same record does not mark it again.
    for (sChannelMap& record : mChannelMap)
        record.mChanged = 0;
    mChannelMapChanged = false;
}
