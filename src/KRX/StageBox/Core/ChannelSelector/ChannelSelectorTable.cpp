/*
 * Maps surface methods to the copy methods that hold their value per channel, and back again.
 * CopyOf goes forward by arithmetic: a base and a stride for the EQ bands, a row of kSelectorRows
 * plus the channel for the rest. OwnerOf goes back through a table that BuildCopyOwners fills by
 * running CopyOf over the whole surface block, so a change to a base or stride carries over to
 * both directions. WidthOf and PayloadBytes size a value without regard to its channel.
 */
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorTable.h"

#include <cstddef>
#include <vector>

namespace ChannelSelectorTable {
namespace {

// mBase is indexed by eKind and the channel number is added to it. A base of 0 can stand for "not
// served" because copy methods start at 4218.
struct sSelectorRow {
    UWORD mSurface;
    eWidth mWidth;
    UWORD mBase[kKinds]; // first copy method per kind, 0 when not served
};

// Every row with a per-channel copy, except the parametric and graphic EQ
// bands, whose copies are laid out per band.
const sSelectorRow kSelectorRows[] = {
    {4096, eWord, {4218, 0, 0}},     {4097, eByte, {4346, 0, 0}},     {4098, eWord, {4474, 0, 0}},
    {4099, eByte, {4602, 0, 0}},     {4100, eByte, {4730, 0, 0}},     {4101, eWord, {4858, 0, 0}},
    {4102, eByte, {4986, 0, 0}},     {4103, eWord, {5114, 0, 19818}}, {4104, eWord, {5370, 0, 19946}},
    {4105, eByte, {5242, 0, 19882}}, {4106, eByte, {5626, 0, 20074}}, {4107, eByte, {5498, 0, 20010}},
    {4109, eByte, {5754, 0, 20138}}, {4110, eByte, {5882, 0, 0}},     {4111, eByte, {6010, 0, 0}},
    {4112, eByte, {6138, 0, 0}},     {4113, eWord, {6266, 0, 0}},     {4114, eByte, {6394, 0, 0}},
    {4115, eByte, {6522, 0, 0}},     {4116, eWord, {6650, 0, 0}},     {4117, eWord, {6778, 0, 0}},
    {4118, eWord, {6906, 0, 0}},     {4119, eWord, {7034, 0, 0}},     {4120, eWord, {7162, 0, 0}},
    {4121, eWord, {7290, 0, 0}},     {4122, eWord, {7418, 0, 0}},     {4123, eWord, {7546, 0, 0}},
    {4124, eWord, {7674, 0, 0}},     {4125, eWord, {7802, 0, 0}},     {4126, eByte, {7930, 0, 0}},
    {4127, eByte, {8058, 0, 0}},     {4128, eKey, {8186, 0, 0}},      {4129, eByte, {8314, 0, 20202}},
    {4130, eByte, {8442, 0, 20266}}, {4131, eByte, {8570, 0, 20330}}, {4132, eByte, {8698, 0, 20202}},
    {4133, eByte, {8826, 0, 20266}}, {4134, eByte, {8954, 0, 20330}}, {4155, eByte, {11642, 12090, 13386}},
    {4156, eByte, {13450, 13706, 13738}}, {4157, eByte, {13578, 13722, 13802}},
    {4158, eWord, {13866, 0, 16426}}, {4159, eWord, {13994, 0, 16490}}, {4160, eWord, {14122, 0, 16554}},
    {4161, eWord, {14250, 0, 16618}}, {4162, eByte, {14378, 0, 16682}}, {4163, eWord, {14506, 0, 16746}},
    {4164, eByte, {14634, 0, 16810}}, {4165, eWord, {14762, 0, 16874}}, {4166, eRange, {14890, 0, 16938}},
    {4167, eWord, {15018, 0, 17002}}, {4168, eByte, {15146, 0, 17066}}, {4169, eByte, {15274, 0, 17130}},
    {4170, eByte, {15402, 0, 17194}}, {4171, eByte, {15530, 0, 17258}}, {4172, eByte, {15658, 0, 17322}},
    {4173, eByte, {15786, 0, 17386}}, {4174, eByte, {15914, 0, 17450}}, {4175, eWord, {16042, 0, 17514}},
    {4176, eWord, {16170, 0, 17578}}, {4177, eKey, {16298, 0, 17642}}, {4206, eByte, {0, 0, 19498}},
    {4207, eByte, {0, 0, 19562}},    {4208, eByte, {0, 0, 19626}},    {4209, eGraph, {0, 0, 19690}},
    {4210, eNoValue, {0, 0, 19754}},
};

// Value width of the five values of a parametric EQ band: index, frequency, gain, range, last.
const eWidth kSelectorPEQWidths[5] = {eWord, eWord, eWord, eRange, eByte};

// Null for the EQ band methods and for those without copies, such as 4108 and 4211 to 4217, so
// callers test the result.
const sSelectorRow* FindSelectorRow(UWORD surface)
{
    for (const sSelectorRow& row : kSelectorRows)
        if (row.mSurface == surface)
            return &row;
    return nullptr;
}

// Inverts CopyOf into one entry per copy method. CopyOf's nonzero results must stay within
// kCopyFirst to kCopyLast, since they index the vector directly.
std::vector<sCopyOwner> BuildCopyOwners()
{
    std::vector<sCopyOwner> owners(static_cast<size_t>(kCopies));
    // Surface rows ascending, so copies two rows share go to the first of them.
    for (UWORD surface = kSurfaceFirst; surface <= kSurfaceLast; ++surface)
        for (int kind = 0; kind < kKinds; ++kind)
            for (int channel = 0; channel < ChannelCount(kind); ++channel) {
                const UWORD copy = CopyOf(surface, kind, channel);
                if (copy == 0)
                    continue;
                sCopyOwner& owner = owners[size_t(copy - kCopyFirst)];
                // A claimed entry keeps its first owner: copy 20207 is mix 5 of both 4129 and
                // 4132, and 4129 reaches it first.
                if (owner.mSurface != 0)
                    continue;
                owner.mSurface = surface;
                owner.mKind = UBYTE(kind);
                owner.mChannel = UBYTE(channel);
            }
    return owners;
}

} // namespace

// An unknown kind has 0 channels, which makes CopyOf return before it uses the kind as an array
// index.
int ChannelCount(int kind)
{
    switch (kind) {
    case eInput: return kInputs;
    case eFXReturn: return kFXReturns;
    case eMix: return kMixes;
    default: return 0;
    }
}

eWidth WidthOf(UWORD surface)
{
    // A band takes five methods in a row: 4148 is offset 13, remainder 3, hence the range of the
    // third band.
    if (surface >= kPEQFirst && surface <= kPEQLast)
        return kSelectorPEQWidths[(surface - kPEQFirst) % 5];
    if (surface >= kGEQFirst && surface <= kGEQLast)
        return eWord;
    if (surface == kFlag4108 || surface == kPAFLNumber || surface == kPAFLClear)
        return eByte;
    if (surface == kSelect)
        return eKey; // three bytes, read by the select handler itself
    const sSelectorRow* row = FindSelectorRow(surface);
    return row ? row->mWidth : eNoValue;
}

// The other widths equal their byte count; a key carries only type and number here.
int PayloadBytes(eWidth width)
{
    return width == eKey ? 2 : int(width);
}

UWORD CopyOf(UWORD surface, int kind, int channel)
{
    if (channel < 0 || channel >= ChannelCount(kind))
        return 0;
    // Twenty methods per channel, four bands of five: 4137 on input 2 gives 9082 + 40 + 2 = 9124.
    if (surface >= kPEQFirst && surface <= kPEQLast) {
        const int offset = surface - kPEQFirst;
        return UWORD(kPEQBase[kind] + 20 * channel + offset);
    }
    // Only mixes have these copies: 4180 on mix 3 gives 17706 + 84 + 2 = 17792.
    if (surface >= kGEQFirst && surface <= kGEQLast)
        return kind == eMix ? UWORD(kGEQBandBase + kGEQBands * channel + (surface - kGEQFirst)) : 0;
    const sSelectorRow* row = FindSelectorRow(surface);
    if (!row || row->mBase[kind] == 0)
        return 0;
    return UWORD(row->mBase[kind] + channel);
}

// The table is built on the first call and kept, so the returned reference stays valid afterwards.
// A method outside the copy range gets the empty entry.
const sCopyOwner& OwnerOf(UWORD copy)
{
    static const std::vector<sCopyOwner> owners = BuildCopyOwners();
    static const sCopyOwner none;
    if (copy < kCopyFirst || copy > kCopyLast)
        return none;
    return owners[size_t(copy - kCopyFirst)];
}

} // namespace ChannelSelectorTable
