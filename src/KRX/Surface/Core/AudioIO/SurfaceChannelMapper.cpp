/*
 * Models the board's routing in memory as three tables: sequence words and map entries share one
 * index per output, and each map entry points into the coefficient table. Construction fills the
 * sequence, creates the polarity object and routes the outputs; later calls only alter trims,
 * polarities and their change marks. Each change marks its own entry and raises a table-wide flag,
 * which the Clear methods use to skip an untouched table.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/Surface/Core/AudioIO/SurfaceOutputPolarity.h"

// Row order and counts fix every output's index: the ports start at 0, 8, 14, 16, 320, 448, 576
// and 578, and 610 entries are used. The first two rows must stay in front with 14 outputs
// together, because the local outputs are addressed by socket number without a lookup.
const cSurfaceChannelMapper::sSequenceRow cSurfaceChannelMapper::mSequenceRAMDefinition[kPortRows] = {
    {eLocalAnalogueOutputs, 8}, {eLocalAESOutputs, 6},       {eHeadphoneOutputs, 2}, {eGVekOutputs, 304},
    {eIOModulePort4Outputs, 128}, {eIOModulePort5Outputs, 128}, {eUSBRecordOutputs, 2}, {eCorvexOutputs, 32},
};

namespace SurfaceChannelMapperLayout {
constexpr UWORD kSequenceBase = 0x8000;
constexpr UWORD kSequencePortStep = 0x800;
constexpr UWORD kGVekSources = 306;
constexpr UWORD kIOModuleChannels = 128;
constexpr UBYTE kCorvexSlots = 4;
constexpr UBYTE kInputsPerSlot = 8;
} // namespace SurfaceChannelMapperLayout

cSurfaceChannelMapper::cSurfaceChannelMapper(cNonVolatileStorageManager& storage, cCorvexStatusManager* status)
    : mNumberOfPorts(kPortRows), mSequence{}, mMapChanged(false), mCoefficientsChanged(true), mPolarity(nullptr),
      mStatus(status)
{
    // Every entry starts inactive; only Route makes one active.
    for (sChannelMapEntry& entry : mMap)
        entry = {0, 1, 0, 0, 0, false};
    for (sCoefficient& coefficient : mCoefficients)
        coefficient = {true, kPlusOne};
    // Coefficients 0 and 1 are the fixed factors +1 and -1. A polarity flag of 0 or 1 can
    // therefore serve directly as a coefficient index.
    mCoefficients[1].mValue = kMinusOne;
    BuildSequenceTable();
    // Must exist before the routing is configured, since the local and expander outputs read their
    // stored flags from it.
    mPolarity = new cSurfaceOutputPolarity("Surface Output Socket Polarity", storage, this);
    ConfigureFixedRouting();
}

cSurfaceChannelMapper::~cSurfaceChannelMapper()
{
    delete mPolarity;
}

// Adds up the counts of the rows ahead of the port: eUSBRecordOutputs gives 8 + 6 + 2 + 304 + 128
// + 128 = 576. An unknown port is logged and gives the total, 610.
UWORD cSurfaceChannelMapper::GetChannelMapIndex(UWORD port)
{
    UWORD index = 0;
    for (const sSequenceRow& row : mSequenceRAMDefinition) {
        if (row.mPort == port)
            return index;
        index = UWORD(index + row.mCount);
    }
    QZ_ERROR("ChannelMapperPort- %d, Not found!", int(port));
    return index;
}

void cSurfaceChannelMapper::BuildSequenceTable()
{
    int index = 0;
    for (const sSequenceRow& row : mSequenceRAMDefinition)
        for (UWORD k = 0; k < row.mCount; ++k, ++index) {
            if (index >= kMapSize) {
                QZ_ERROR("ChannelMap size exceeded!");
                return;
            }
            // Port 3 with k = 5 gives 0x8000 + 0x1800 + 5 = 0x9805. A port's count must stay
            // within the step of 0x800, or its words would run into the next port's.
            mSequence[index] = UWORD(SurfaceChannelMapperLayout::kSequenceBase +
                                     row.mPort * SurfaceChannelMapperLayout::kSequencePortStep + k);
        }
}

// The arguments come in a different order from the entry's fields, so check both when changing
// either. An index beyond the map is ignored.
void cSurfaceChannelMapper::Route(UWORD index, UBYTE kind, UWORD source, UWORD coefficient, UBYTE polarity)
{
    if (index >= kMapSize)
        return;
    mMap[index] = {coefficient, 0, polarity, kind, source, true};
    mMapChanged = true;
}

// The eSourceGVek sources are dealt out without overlap: 0 to 13 local, 14 and 15 headphones, 16
// to 47 expander, 48 to 303 IO modules, 304 and 305 USB record. Each step writes its own index
// range, so their order is free.
void cSurfaceChannelMapper::ConfigureFixedRouting()
{
    ConfigureLocalOutputs();
    ConfigureHeadphoneOutputs();
    ConfigureCorvexOutputs();
    ConfigureIOModuleOutputs();
    ConfigureUSBRecordOutputs();
    ConfigureGVekOutputs();
}

void cSurfaceChannelMapper::ConfigureLocalOutputs()
{
    // The stored polarities apply from the start, as the expander outputs'
    // do: a restart must not play an inverted socket upright.
    for (UWORD i = 0; i < kLocalOutputs; ++i) {
        const UBYTE inverted = mPolarity->GetLocalFlag(UBYTE(i)) ? 1 : 0;
        Route(i, eSourceGVek, i, inverted, inverted);
    }
}

void cSurfaceChannelMapper::ConfigureHeadphoneOutputs()
{
    const UWORD first = GetChannelMapIndex(eHeadphoneOutputs);
    for (UWORD k = 0; k < 2; ++k)
        Route(UWORD(first + k), eSourceGVek, UWORD(14 + k), 0, 0);
}

void cSurfaceChannelMapper::ConfigureCorvexOutputs()
{
    const UWORD first = GetChannelMapIndex(eCorvexOutputs);
    for (UBYTE k = 0; k < kCorvexOutputs; ++k) {
        const UBYTE inverted = mPolarity->GetCorvexFlag(k) ? 1 : 0;
        Route(UWORD(first + k), eSourceGVek, UWORD(16 + k), inverted, inverted);
    }
}

void cSurfaceChannelMapper::ConfigureIOModuleOutputs()
{
    const UWORD port4 = GetChannelMapIndex(eIOModulePort4Outputs);
    const UWORD port5 = GetChannelMapIndex(eIOModulePort5Outputs);
    for (UWORD k = 0; k < SurfaceChannelMapperLayout::kIOModuleChannels; ++k) {
        Route(UWORD(port4 + k), eSourceGVek, UWORD(48 + k), 0, 0);
        Route(UWORD(port5 + k), eSourceGVek, UWORD(176 + k), 0, 0);
    }
}

void cSurfaceChannelMapper::ConfigureUSBRecordOutputs()
{
    const UWORD first = GetChannelMapIndex(eUSBRecordOutputs);
    for (UWORD k = 0; k < 2; ++k)
        Route(UWORD(first + k), eSourceGVek, UWORD(304 + k), 0, 0);
}

void cSurfaceChannelMapper::ConfigureGVekOutputs()
{
    struct sBlock {
        UBYTE mKind;
        UWORD mCount;
        UWORD mFirstCoefficient; // 0: the unity coefficient for every source
    };
    // Block order sets the position within the port: analogue inputs take entries 16 to 23, AES 24
    // to 27, expander 28 to 59, the IO modules 60 to 315 and USB 316 and 317. The port's last two
    // entries get no route and stay inactive.
    static const sBlock kBlocks[] = {
        {eSourceAnalogueInput, kLocalInputs, kFirstLocalTrim},
        {eSourceAESInput, 4, 0},
        {eSourceCorvexInput, kCorvexInputs, kFirstCorvexTrim},
        {eSourceIOModulePort4, SurfaceChannelMapperLayout::kIOModuleChannels, 0},
        {eSourceIOModulePort5, SurfaceChannelMapperLayout::kIOModuleChannels, 0},
        {eSourceUSB, 2, 0},
    };
    UWORD index = GetChannelMapIndex(eGVekOutputs);
    for (const sBlock& block : kBlocks) {
        const UWORD blockStart = index;
        for (UWORD i = 0; i < block.mCount; ++i, ++index) {
            if (index >= kMapSize) {
                QZ_ERROR("ChannelMapIndex out of range: ChannelMapIndex: %d,  i: %d, == %d > %d", int(blockStart),
                         int(i), int(index), kMapSize);
                return;
            }
            // Trimmed inputs own two coefficients each, hence the step of 2: analogue input 3 uses
            // 2 + 6 = 8, expander input 3 uses 18 + 6 = 24.
            const UWORD coefficient = block.mFirstCoefficient ? UWORD(block.mFirstCoefficient + 2 * i) : 0;
            Route(index, block.mKind, i, coefficient, 0);
        }
    }
}

// Overwrites the coefficient index with 0 or 1, so it suits only outputs without a trim; on a
// trimmed entry it would cut the link to the trim. The index isn't checked here, so callers limit
// it.
void cSurfaceChannelMapper::SetPolarity(UWORD index, bool inverted)
{
    sChannelMapEntry& entry = mMap[index];
    entry.mPolarity = inverted ? 1 : 0;
    entry.mCoefficientIndex = inverted ? 1 : 0;
    entry.mChanged = true;
    mMapChanged = true;
}

void cSurfaceChannelMapper::NewSurfaceOutputPolarity(UBYTE socket)
{
    if (socket < kLocalOutputs)
        SetPolarity(socket, mPolarity->GetLocalFlag(socket));
}

void cSurfaceChannelMapper::NewSurfaceCorvexPolarity(UBYTE output)
{
    if (output < kCorvexOutputs)
        SetPolarity(UWORD(GetChannelMapIndex(eCorvexOutputs) + output), mPolarity->GetCorvexFlag(output));
}

void cSurfaceChannelMapper::SetTrimPair(UWORD first, SLONG value)
{
    if (SLONG(mCoefficients[first].mValue) == value)
        return;
    // The trim goes to the first entry and its negative to the one after: 0x08000000 is followed
    // by 0xF8000000.
    mCoefficients[first] = {true, ULONG(value)};
    mCoefficients[first + 1] = {true, ULONG(-value)};
    mCoefficientsChanged = true;
}

void cSurfaceChannelMapper::SetSurfaceInputGain(UBYTE input, SWORD gain)
{
    if (input < kLocalInputs)
        SetTrimPair(UWORD(kFirstLocalTrim + 2 * input), gCoeffLookup.GetCoeffS4d27(gain, 0, 0));
}

// Eight inputs share a slot, so input 10 is applied only if slot 1 holds an analogue input card.
// Without a status manager nothing is applied.
void cSurfaceChannelMapper::SetCorvexInputGain(UBYTE input, SWORD gain)
{
    if (input >= kCorvexInputs || !mStatus ||
        !mStatus->IsAnalogueInputCard(0, UBYTE(input / SurfaceChannelMapperLayout::kInputsPerSlot)))
        return;
    SetTrimPair(UWORD(kFirstCorvexTrim + 2 * input), gCoeffLookup.GetCoeffS4d27(gain, 0, 0));
}

void cSurfaceChannelMapper::SetCorvexInputGains(const GAIN* trims)
{
    if (!mStatus)
        return;
    constexpr UBYTE perSlot = SurfaceChannelMapperLayout::kInputsPerSlot;
    for (UBYTE slot = 0; slot < SurfaceChannelMapperLayout::kCorvexSlots; ++slot) {
        if (!mStatus->IsAnalogueInputCard(0, slot))
            continue;
        // Slot 2 covers inputs 16 to 23, which own coefficients 50 to 65.
        for (UBYTE input = UBYTE(slot * perSlot); input < (slot + 1) * perSlot; ++input)
            SetTrimPair(UWORD(kFirstCorvexTrim + 2 * input), gCoeffLookup.GetCoeffS4d27(trims[input], 0, 0));
    }
}

void cSurfaceChannelMapper::CorvexDeviceStatusChanged()
{
    const SLONG unity = gCoeffLookup.GetCoeffS4d27(0, 0, 0);
    for (UBYTE slot = 0; slot < SurfaceChannelMapperLayout::kCorvexSlots; ++slot) {
        // Slots with an analogue card keep their trims; without a status manager every slot is
        // reset.
        if (mStatus && mStatus->IsAnalogueInputCard(0, slot))
            continue;
        const UWORD first = UWORD(kFirstCorvexTrim + 2 * SurfaceChannelMapperLayout::kInputsPerSlot * slot);
        // Even offsets take the positive value and odd ones the negative, the same pair layout as
        // SetTrimPair. Slot 1 starts at 18 + 16 = 34.
        for (UWORD i = 0; i < 2 * SurfaceChannelMapperLayout::kInputsPerSlot; ++i)
            mCoefficients[first + i] = {true, ULONG(i % 2 ? -unity : unity)};
        mCoefficientsChanged = true;
    }
}

// Relies on the table-wide flag being raised with every entry mark; a mark set without it would
// survive this call.
void cSurfaceChannelMapper::ClearCoefficientChanges()
{
    if (!mCoefficientsChanged)
        return;
    for (sCoefficient& coefficient : mCoefficients)
        coefficient.mChanged = false;
    mCoefficientsChanged = false;
}

void cSurfaceChannelMapper::ClearMapChanges()
{
    if (!mMapChanged)
        return;
    for (sChannelMapEntry& entry : mMap)
        entry.mChanged = false;
    mMapChanged = false;
}

void cSurfaceChannelMapper::SetRecallFilter(bool filtered)
{
    mPolarity->SetRecallFilter(filtered);
}

bool cSurfaceChannelMapper::GetRecallFilter() const
{
    return mPolarity->GetRecallFilter();
}
