/*
 * Receives whole patch tables from the mix rack, stores them and reports what changed.
 * EntrypointMessage picks a handler by parameter number, the handler hands its table and size to
 * UpdateTable, and UpdateTable compares entry by entry and calls the two hooks around each
 * difference. An accepted message then goes on to the other linked objects. The queries read the
 * same stored tables, and SetInputChannelSource sends an edited input table the other way. The
 * constructor allocates the tables before it makes the links, and the destructor unregisters
 * before they are freed.
 */
#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"
#include "KRX/Surface/Core/Strips/StripMessaging.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <vector>

namespace ChannelMapperDiscoveryFile {
// The position k in the array below is also the offset into the parameter numbers and the patch
// tables, so all must keep one order. For k = 4, the main strips with 6 entries, insert returns
// arrive as 0x100F and external inputs as 0x1016.
struct sMixKind {
    eChannelStripType mType;
    int mEntries;
};
// The mix tables in parameter order.
const sMixKind kMixKinds[cChannelMapperDiscovery::kMixKinds] = {
    {eMonoGroupChannelStrip, 64}, {eStereoGroupChannelStrip, 32}, {eMonoAuxChannelStrip, 64},
    {eStereoAuxChannelStrip, 32}, {eMainChannelStrip, 6},         {eMonoMatrixChannelStrip, 64},
    {eStereoMatrixChannelStrip, 32},
};
// One link, rack parameter first. Rack 0x1012 is tied to 0x100B here, so the rack's mono group
// insert returns arrive as M_MIX_INSERT_RETURNS.
struct sLink {
    UWORD mRack;
    UWORD mSurface;
};
// The rack numbers external inputs 0x100B-0x1011 and insert returns
// 0x1012-0x1018, the other way round from this object.
const sLink kLinks[cChannelMapperDiscovery::kLinks] = {
    {0x1000, 0x1000}, {0x1002, 0x1002}, {0x1003, 0x1003}, {0x1001, 0x1001}, {0x1007, 0x1007}, {0x1008, 0x1008},
    {0x1009, 0x1009}, {0x100A, 0x100A}, {0x1012, 0x100B}, {0x1013, 0x100C}, {0x1014, 0x100D}, {0x1015, 0x100E},
    {0x1016, 0x100F}, {0x1017, 0x1010}, {0x1018, 0x1011}, {0x100B, 0x1012}, {0x100C, 0x1013}, {0x100D, 0x1014},
    {0x100E, 0x1015}, {0x100F, 0x1016}, {0x1010, 0x1017}, {0x1011, 0x1018},
};
// Socket numbers start at 0. On the surface 0-7 are its own analogue sockets and 12-43 are 32
// expander sockets, four cards of eight; 8-11 have no preamp.
constexpr UBYTE kSurfaceAnalogueSockets = 8;
constexpr UBYTE kSurfaceExpanderFirst = 12;
constexpr UBYTE kSurfaceExpanderLast = 43;
constexpr UBYTE kRackLocalMicPres = 64;
constexpr UBYTE kRackExpanderLast = 31;
constexpr UBYTE kSocketsPerCard = 8;
} // namespace ChannelMapperDiscoveryFile

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, cStripRackContext* rack,
                                                 const cPatchExpanderStatus* surfaceExpanders,
                                                 const cPatchExpanderStatus* rackExpanders)
    : cChannelMapperBase(name, kNumberOfParameters, false),
      mRack(rack),
      mSurfaceExpanders(surfaceExpanders),
      mRackExpanders(rackExpanders)
{
    // The configurations are copied, so later changes in the rack context do not show up here by
    // themselves. Without a rack both keep their default values.
    if (mRack) {
        mMixerConfiguration = mRack->GetMixerConfiguration();
        mInputConfiguration = mRack->GetInputConfiguration();
    }
    for (int t = 0; t < kNumberOfPatchTables; ++t)
        mTables[t].reset(new sAudioSource[TableSize(ePatchTable(t))]); // every entry: no source
    // The base class gets plain pointers into the tables owned by mTables, so both sides see one
    // set of entries. The tables must never be reallocated without setting these pointers again.
    mSourceTables[eInputChannelSources] = Table(eInputSourcesTable);
    for (int k = 0; k < kMixKinds; ++k)
        mSourceTables[eMonoGroupSources + k] = Table(ePatchTable(eMixExternalInputTables + k));
    // Comes last because the links ask for sync, and the tables must exist before a patch message
    // is handled.
    CreateAssignments();
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    // Unregister first, while the tables that the message handlers write to still exist.
    Unregister();
    // mTables is freed before the base destructor runs, so the base must not be left with pointers
    // into it.
    for (sAudioSource*& table : mSourceTables)
        table = nullptr;
}

// Gives the number of entries, not bytes. The constructor allocates by it and GetEntry checks
// against it, so the two cannot disagree.
int cChannelMapperDiscovery::TableSize(ePatchTable table)
{
    switch (table) {
    case eInputSourcesTable:
    case eInsertReturn1Table:
    case eInsertReturn2Table: return kInputChannels;
    case eLocalOutputTable: return kLocalOutputs;
    case eGVekOutputTable: return kGVekOutputs;
    case eCorvex1OutputTable:
    case eCorvex2OutputTable: return kCorvexOutputs;
    case eXqOutputTable: return kXqOutputs;
    default: break;
    }
    // The offset from the first mix table selects the kind: eMixInsertReturnTables + 4 is the main
    // strips' table and has 6 entries.
    if (table >= eMixInsertReturnTables && table < eMixExternalInputTables)
        return ChannelMapperDiscoveryFile::kMixKinds[table - eMixInsertReturnTables].mEntries;
    if (table >= eMixExternalInputTables && table < eIOModuleOutputTables)
        return ChannelMapperDiscoveryFile::kMixKinds[table - eMixExternalInputTables].mEntries;
    if (table >= eIOModuleOutputTables && table < kNumberOfPatchTables)
        return kIOModuleOutputs;
    return 0;
}

sAudioSource cChannelMapperDiscovery::GetEntry(ePatchTable table, int index) const
{
    // The table is checked before TableSize is asked, and the index before the array is read, so a
    // bad value of either gives an empty source.
    if (table < 0 || table >= kNumberOfPatchTables || index < 0 || index >= TableSize(table))
        return sAudioSource();
    return mTables[table][index];
}

sAudioSource cChannelMapperDiscovery::GetExternalAudioSource(eChannelStripType type, UBYTE number) const
{
    // Finds the table by strip type alone; GetEntry then rejects a number past its end, such as 6
    // for the main strips.
    for (int k = 0; k < kMixKinds; ++k)
        if (ChannelMapperDiscoveryFile::kMixKinds[k].mType == type)
            return GetEntry(ePatchTable(eMixExternalInputTables + k), number);
    return sAudioSource();
}

void cChannelMapperDiscovery::CreateAssignments()
{
    // The rack's prefix goes in front of the object name; without a rack the path is the bare
    // name. snprintf cuts a path that is too long instead of writing past the buffer.
    char rackPath[sParameterLinkingCommand::kPathSize];
    std::snprintf(rackPath, sizeof rackPath, "%s%s", mRack ? mRack->GetMixRackPrefix() : "", kRackObjectName);
    for (const auto& link : ChannelMapperDiscoveryFile::kLinks)
        CreateAssignmentsUtility(rackPath, link.mRack, mObjectName, link.mSurface, true, 0, 1);
}

void cChannelMapperDiscovery::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    bool handled = true;
    switch (method) {
    case M_INPUT_CHANNEL_SOURCES: NewIPChannelPatch(message); break;
    case M_LOCAL_OUTPUT_PATCH: NewLocalOutputPatch(message); break;
    case M_INSERT_RETURN_1: NewIPChannelInsertReturn1Patch(message); break;
    case M_INSERT_RETURN_2: NewIPChannelInsertReturn2Patch(message); break;
    case M_GVEK_OUTPUT_PATCH: NewGVekOutputPatch(message); break;
    case M_CORVEX_1_OUTPUT_PATCH: NewCorvex1OutputPatch(message); break;
    case M_CORVEX_2_OUTPUT_PATCH: NewCorvex2OutputPatch(message); break;
    case M_XQ_OUTPUT_PATCH: NewXqOutputPatch(message); break;
    default:
        // The seven parameters of each mix group are consecutive, so one range check and an offset
        // replace seven cases. Method 0x100D gives k = 2, the mono aux table with 64 entries.
        if (method >= M_MIX_INSERT_RETURNS && method < M_MIX_INSERT_RETURNS + kMixKinds) {
            const int k = method - M_MIX_INSERT_RETURNS;
            const auto& kind = ChannelMapperDiscoveryFile::kMixKinds[k];
            NewMixChannelInsertReturnPatch(message, kind.mType, UBYTE(kind.mEntries),
                                           Table(ePatchTable(eMixInsertReturnTables + k)));
        } else if (method >= M_MIX_EXTERNAL_INPUTS && method < M_MIX_EXTERNAL_INPUTS + kMixKinds) {
            const int k = method - M_MIX_EXTERNAL_INPUTS;
            const auto& kind = ChannelMapperDiscoveryFile::kMixKinds[k];
            NewMixChannelExternalInputPatch(message, kind.mType, UBYTE(kind.mEntries),
                                            Table(ePatchTable(eMixExternalInputTables + k)));
        } else {
            handled = false;
        }
        break;
    }
    if (!handled) {
        // Anything that is not a patch table, including the gap 0x1004-0x1006, goes to cNetObject
        // and is not passed on from here.
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The other linked objects see every table the rack sends, changed or not;
    // a refused table was never read and goes no further.
    if (message.GetLength() >= kEntryBytes * TableSizeOfMethod(method))
        InformOtherObjects(message);
}

int cChannelMapperDiscovery::TableOfMethod(UWORD method)
{
    switch (method) {
    case M_INPUT_CHANNEL_SOURCES: return eInputSourcesTable;
    case M_LOCAL_OUTPUT_PATCH: return eLocalOutputTable;
    case M_INSERT_RETURN_1: return eInsertReturn1Table;
    case M_INSERT_RETURN_2: return eInsertReturn2Table;
    case M_GVEK_OUTPUT_PATCH: return eGVekOutputTable;
    case M_CORVEX_1_OUTPUT_PATCH: return eCorvex1OutputTable;
    case M_CORVEX_2_OUTPUT_PATCH: return eCorvex2OutputTable;
    case M_XQ_OUTPUT_PATCH: return eXqOutputTable;
    default: break;
    }
    // The mix tables follow each other in the same order as their parameters.
    if (method >= M_MIX_INSERT_RETURNS && method < M_MIX_EXTERNAL_INPUTS + kMixKinds)
        return eMixInsertReturnTables + (method - M_MIX_INSERT_RETURNS);
    return -1;
}

int cChannelMapperDiscovery::TableSizeOfMethod(UWORD method)
{
    const int table = TableOfMethod(method);
    // The -1 must be caught before the cast, since it is not a table. A size of 0 marks a method
    // without one.
    return table < 0 ? 0 : TableSize(ePatchTable(table));
}

bool cChannelMapperDiscovery::UpdateTable(cQZNetMessage& message, ePatchEvent event, eChannelStripType type,
                                          sAudioSource* table, int count)
{
    // The whole length is checked before the first entry is read, so a short message changes
    // nothing. 512 outputs need 1536 bytes; bytes beyond the table are ignored.
    const int needed = kEntryBytes * count;
    if (message.GetLength() < needed) {
        QZ_ERROR("%s: patch message 0x%04X of %d bytes is shorter than its table of %d bytes, refused",
                 mObjectName, unsigned(message.mMethod), int(message.GetLength()), needed);
        return false;
    }
    for (int index = 0, offset = 0; index < count; ++index, offset += kEntryBytes) {
        // Each entry takes three bytes, the source type and then the 16-bit number, so entry 5
        // starts at offset 15.
        const sAudioSource received(eAudioSourceType(message.GetDataBufferUBYTE(offset)),
                                    message.GetDataBufferUWORD(offset + 1));
        // An unchanged entry raises no hook, so receiving the same table twice has no effect on
        // derived classes.
        if (received == table[index])
            continue;
        // The hooks run inside the loop. While they handle one index, lower entries are already
        // new and higher ones still old, so a hook should rely only on the entry it is given.
        AboutToChangeSource(event, table, UWORD(index), type);
        table[index] = received;
        HaveChangedSource(event, table, UWORD(index), type);
    }
    return true;
}

void cChannelMapperDiscovery::NewIPChannelPatch(cQZNetMessage& message)
{
    // Tables that do not belong to a mix kind pass eNoChannelStrip; their event alone identifies
    // them to the hooks.
    UpdateTable(message, eInputChannelSourceEvent, eNoChannelStrip, Table(eInputSourcesTable), kInputChannels);
}

void cChannelMapperDiscovery::NewLocalOutputPatch(cQZNetMessage& message)
{
    UpdateTable(message, eLocalOutputEvent, eNoChannelStrip, Table(eLocalOutputTable), kLocalOutputs);
}

void cChannelMapperDiscovery::NewGVekOutputPatch(cQZNetMessage& message)
{
    UpdateTable(message, eGVekOutputEvent, eNoChannelStrip, Table(eGVekOutputTable), kGVekOutputs);
}

void cChannelMapperDiscovery::NewCorvex1OutputPatch(cQZNetMessage& message)
{
    UpdateTable(message, eCorvex1OutputEvent, eNoChannelStrip, Table(eCorvex1OutputTable), kCorvexOutputs);
}

void cChannelMapperDiscovery::NewCorvex2OutputPatch(cQZNetMessage& message)
{
    UpdateTable(message, eCorvex2OutputEvent, eNoChannelStrip, Table(eCorvex2OutputTable), kCorvexOutputs);
}

void cChannelMapperDiscovery::NewXqOutputPatch(cQZNetMessage& message)
{
    UpdateTable(message, eXqOutputEvent, eNoChannelStrip, Table(eXqOutputTable), kXqOutputs);
}

void cChannelMapperDiscovery::NewIPChannelInsertReturn1Patch(cQZNetMessage& message)
{
    UpdateTable(message, eInputInsertReturn1Event, eNoChannelStrip, Table(eInsertReturn1Table), kInputChannels);
}

void cChannelMapperDiscovery::NewIPChannelInsertReturn2Patch(cQZNetMessage& message)
{
    UpdateTable(message, eInputInsertReturn2Event, eNoChannelStrip, Table(eInsertReturn2Table), kInputChannels);
}

void cChannelMapperDiscovery::NewMixChannelInsertReturnPatch(cQZNetMessage& message, eChannelStripType type,
                                                             UBYTE count, sAudioSource* table)
{
    // One event serves all seven mix kinds, so the hooks need the strip type as well as the index
    // to know which mix changed.
    UpdateTable(message, eMixInsertReturnEvent, type, table, count);
}

void cChannelMapperDiscovery::NewMixChannelExternalInputPatch(cQZNetMessage& message, eChannelStripType type,
                                                              UBYTE count, sAudioSource* table)
{
    UpdateTable(message, eMixExternalInputEvent, type, table, count);
}

// A plain mirror only stores the tables, so the hooks are empty until a derived class overrides
// them.
void cChannelMapperDiscovery::AboutToChangeSource(ePatchEvent, sAudioSource*, UWORD, eChannelStripType) {}

void cChannelMapperDiscovery::HaveChangedSource(ePatchEvent, sAudioSource*, UWORD, eChannelStripType) {}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource& source) const
{
    using namespace ChannelMapperDiscoveryFile;
    // Widened to int so that the subtraction and division below work on plain signed values.
    const int n = source.mNumber;
    switch (static_cast<int>(source.meType)) {
    case eAudioSourceLocalSocket: return n < kRackLocalMicPres;
    case eAudioSourceNetworkPort: // the surface's own sockets
        if (n < kSurfaceAnalogueSockets)
            return true;
        // A missing status object counts as no preamp, as does a number outside the expander
        // range.
        if (n < kSurfaceExpanderFirst || n > kSurfaceExpanderLast || !mSurfaceExpanders)
            return false;
        // Surface expander sockets all belong to device 0. Number 20 is (20 - 12) / 8 = card 1,
        // and the last, 43, is card 3.
        return mSurfaceExpanders->IsDeviceConnected(0) &&
               mSurfaceExpanders->IsAnalogueInputCard(0, UBYTE((n - kSurfaceExpanderFirst) / kSocketsPerCard));
    case eAudioSourceExpander1:
    case eAudioSourceExpander2: {
        const UBYTE device = source.meType == eAudioSourceExpander1 ? 0 : 1;
        // Rack expander numbers start at 0 for each device, so there is no offset: socket 17 is on
        // card 2. The device must be connected before its card is asked about.
        return mRackExpanders && n <= kRackExpanderLast && mRackExpanders->IsDeviceConnected(device) &&
               mRackExpanders->IsAnalogueInputCard(device, UBYTE(n / kSocketsPerCard));
    }
    default: return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const
{
    if (type == eAudioChannelInput)
        return number < kInputChannels && HasAudioSourceGotMicPre(mTables[eInputSourcesTable][number]);
    if (type == eAudioChannelMix)
        return HasAudioSourceGotMicPre(GetExternalAudioSourceFromMixNumber(number));
    return false;
}

bool cChannelMapperDiscovery::HasChannelGotTrim(eAudioChannelType type, UBYTE number) const
{
    // The number is checked first because the table is read directly, without GetEntry. Trim needs
    // only a patched source, whatever its kind, where a preamp depends on the socket.
    if (type == eAudioChannelInput)
        return number < kInputChannels && HasAudioSourceGotTrim(mTables[eInputSourcesTable][number]);
    if (type == eAudioChannelMix)
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(number));
    return false;
}

void cChannelMapperDiscovery::SetInputChannelSource(UBYTE channel, const sAudioSource& source)
{
    if (channel >= kInputChannels) {
        QZ_ERROR("%s: input channel %d out of range, source not set", mObjectName, int(channel));
        return;
    }
    sAudioSource* table = Table(eInputSourcesTable);
    // Stored before sending, so if the same table comes back UpdateTable finds no difference in
    // this entry and calls no hook for it.
    table[channel] = source;
    // The parameter carries the whole table, so one changed channel still sends every entry, in
    // the three-byte layout UpdateTable reads. Number 0x0123 is sent as 0x01, then 0x23.
    UBYTE bytes[kEntryBytes * kInputChannels];
    for (int i = 0; i < kInputChannels; ++i) {
        bytes[kEntryBytes * i] = UBYTE(table[i].meType);
        bytes[kEntryBytes * i + 1] = UBYTE(table[i].mNumber >> 8);
        bytes[kEntryBytes * i + 2] = UBYTE(table[i].mNumber & 0xFF);
    }
    StripMessaging::Inform(*this, mInformMessage, M_INPUT_CHANNEL_SOURCES, bytes, sizeof bytes);
}
