// The patch messages of "Channel Mapper", the insert assignments and preamp
// resets that follow them, the FX path flags, the status block and the values
// sent to newly linked objects.
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelSelectorPatchLinks.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

namespace ChannelMapperMessages {

// The tables in the order of the status block.
constexpr cChannelMapper::ePatchTable kStatusOrder[cChannelMapper::kPatchTables] = {
    cChannelMapper::eTableInputSources,
    cChannelMapper::eTableInsertReturnA,
    cChannelMapper::eTableInsertReturnB,
    cChannelMapper::eTableNetworkOutputs,
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 0),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 1),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 2),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 3),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 4),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 5),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixExternalInputs + 6),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 0),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 1),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 2),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 3),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 4),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 5),
    cChannelMapper::ePatchTable(cChannelMapper::eTableMixInsertReturns + 6),
    cChannelMapper::eTableLocalOutputs,
    cChannelMapper::eTableTalkbackInput,
    cChannelMapper::eTableRackInputs,
    cChannelMapper::eTableExternalTalkToPAFL,
    cChannelMapper::eTableIOModule1,
    cChannelMapper::eTableIOModule2,
    cChannelMapper::eTableIOModule3,
    cChannelMapper::eTableExpander1Outputs,
    cChannelMapper::eTableExpander2Outputs,
    cChannelMapper::eTablePersonalMonitorOutputs,
};

// The parameter method that carries a table.
UWORD MethodOfTable(cChannelMapper::ePatchTable table)
{
    using M = cChannelMapper;
    // The mix tables and their methods run in the same kind order, so the method is the base plus
    // the kind: external inputs of kind 3 give 0x100E, insert returns of kind 6 give 0x1018.
    // Reordering eMixKind would change the meaning of messages.
    if (table >= M::eTableMixExternalInputs && table < M::eTableMixInsertReturns)
        return UWORD(M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + (table - M::eTableMixExternalInputs));
    if (table >= M::eTableMixInsertReturns && table < M::eTableLocalOutputs)
        return UWORD(M_CHANNEL_MAPPER_MIX_INSERT_RETURNS + (table - M::eTableMixInsertReturns));
    switch (table) {
    case M::eTableInputSources: return M_CHANNEL_MAPPER_INPUT_SOURCES;
    case M::eTableInsertReturnA: return M_CHANNEL_MAPPER_INSERT_RETURN_A;
    case M::eTableInsertReturnB: return M_CHANNEL_MAPPER_INSERT_RETURN_B;
    case M::eTableLocalOutputs: return M_CHANNEL_MAPPER_LOCAL_OUTPUTS;
    case M::eTableTalkbackInput: return M_CHANNEL_MAPPER_TALKBACK_INPUT;
    case M::eTableRackInputs: return M_CHANNEL_MAPPER_FX_RACK_INPUTS;
    case M::eTableExternalTalkToPAFL: return M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL;
    case M::eTableIOModule1: return M_CHANNEL_MAPPER_IO_MODULE_1_OUTPUTS;
    case M::eTableIOModule2: return M_CHANNEL_MAPPER_IO_MODULE_2_OUTPUTS;
    case M::eTableIOModule3: return M_CHANNEL_MAPPER_IO_MODULE_3_OUTPUTS;
    case M::eTableNetworkOutputs: return M_CHANNEL_MAPPER_NETWORK_OUTPUTS;
    case M::eTableExpander1Outputs: return M_CHANNEL_MAPPER_EXPANDER_1_OUTPUTS;
    case M::eTableExpander2Outputs: return M_CHANNEL_MAPPER_EXPANDER_2_OUTPUTS;
    // Stands for the personal monitor table. A new table without a case of its own would also end
    // here and share this method, and TableOfMethod would then return whichever of the two has the
    // lower number.
    default: return M_CHANNEL_MAPPER_PERSONAL_MONITOR_OUTPUTS;
    }
}

// The table a parameter method carries; false for the other methods.
bool TableOfMethod(UWORD method, cChannelMapper::ePatchTable& table)
{
    // Searches by asking MethodOfTable for each table in turn, so the mapping is written down once
    // and both directions agree. On false the table argument is left untouched.
    for (int t = 0; t < cChannelMapper::kPatchTables; ++t) {
        if (MethodOfTable(cChannelMapper::ePatchTable(t)) == method) {
            table = cChannelMapper::ePatchTable(t);
            return true;
        }
    }
    return false;
}

// The second half is a range test, so it relies on the alternative send types staying together in
// the enumeration, from the mono group to the stereo matrix.
bool IsInsertSend(SLONG type)
{
    return type == eAudioSourceInsertSendA || type == eAudioSourceInsertSendB ||
           (type >= eAudioSourceMonoGroupAlt && type <= eAudioSourceStereoMatrixAlt);
}

// An entry is one type byte followed by a two-byte number, kEntryBytes in all, so entry 10 of a
// table at offset 0 occupies bytes 30 to 32. The type is cast without a range check.
sAudioSource ReadEntry(const cQZNetMessage& message, int offset)
{
    return sAudioSource(eAudioSourceType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUWORD(offset + 1));
}

// Walks the entries of a table payload from `offset`; calls change(i, entry)
// for each that differs from the stored one (the callee stores it). Entries
// from `skipFirst` to `skipLast` are read past. True when any differed.
template <typename tChange>
bool ForEachChange(const sAudioSource* stored, int count, const cQZNetMessage& data, int offset, tChange change,
                   int skipFirst = -1, int skipLast = -1)
{
    bool changed = false;
    // The offset advances in the loop header, so an entry that is skipped or unchanged still moves
    // the reading position and the later entries stay aligned.
    for (int i = 0; i < count; ++i, offset += cChannelMapper::kEntryBytes) {
        if (i >= skipFirst && i <= skipLast)
            continue;
        const sAudioSource entry = ReadEntry(data, offset);
        if (entry == stored[i])
            continue;
        changed = true;
        // The comparison above used the stored table, which the callback then overwrites. Code in
        // the callback that needs the old entry must run before it stores the new one.
        change(i, entry);
    }
    return changed;
}

// The network-port entries that only the surface headphone message sets.
constexpr int kHeadphoneEntry = 14;

} // namespace ChannelMapperMessages

// ---- Messages ----

void cChannelMapper::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    ePatchTable table;
    if (ChannelMapperMessages::TableOfMethod(method, table)) {
        // A message that fails the length check changes nothing and isn't passed on to linked
        // objects.
        if (!message.RequireLength(UWORD(kEntryBytes * GetTableSize(table)), mObjectName))
            return;
        ApplyTable(table, message, 0);
        // The FX path flags are worked out from the input sources, the rack inputs and the mix
        // external inputs. The three tables named here have no part in that, so a change to them
        // can skip the work.
        if (table != eTablePersonalMonitorOutputs && table != eTableTalkbackInput &&
            table != eTableExternalTalkToPAFL)
            CheckForLongReturnsSendsAndInsertedFX();
        InformOtherObjects(message);
        return;
    }
    if (method >= M_CHANNEL_MAPPER_TALKBACK_ASSIGN && method < M_CHANNEL_MAPPER_TALKBACK_ASSIGN + kMixBuses) {
        if (!message.RequireLength(1, mObjectName))
            return;
        // The bus is the distance from the base method, so 0x1020 addresses bus 5. The received
        // message is passed on below and serves as the announcement for this bus; a stereo partner
        // is announced inside the call.
        SetTalkbackAssignState(UBYTE(method - M_CHANNEL_MAPPER_TALKBACK_ASSIGN),
                               UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    // The 64 methods from 0x1060 to 0x109F each stand for one bus, with the value in a single
    // byte.
    if (method >= M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN &&
        method < M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN + kMixBuses) {
        if (!message.RequireLength(1, mObjectName))
            return;
        SetSignalGeneratorAssignState(UBYTE(method - M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN),
                                      UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case M_CHANNEL_MAPPER_TALKBACK_ASSIGN_CLEAR:
        TalkbackAssignClear();
        break;
    case M_CHANNEL_MAPPER_TALK_1:
    case M_CHANNEL_MAPPER_TALK_2:
        if (!message.RequireLength(1, mObjectName))
            return;
        (method == M_CHANNEL_MAPPER_TALK_1 ? mTalkFlag1 : mTalkFlag2) =
            BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        // The flag must be stored first, because this call derives the active state from both
        // flags together.
        TalkbackTalkChanged();
        InformOtherObjects(message);
        break;
    case M_CHANNEL_MAPPER_TALKBACK_RESET:
        TalkbackReset();
        break;
    case M_CHANNEL_MAPPER_HEADPHONE_PAFL:
        if (!message.RequireLength(2, mObjectName))
            return;
        HeadphonePAFL(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        break;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    // Recall safe holds back this conditional store only; the plain set-store method above applies
    // its block whatever the flag says.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
            SetStatus(message);
        break;
    default:
        cChannelMapperBase::EntrypointMessage(message);
        break;
    }
}

// Handles the output tables that need nothing beyond storing and routing. The switch supplies the
// port, the first index within it and the polarity flags, if the table has them; a table that
// isn't listed returns false with nothing read.
bool cChannelMapper::ReadTable(ePatchTable table, const cQZNetMessage& data, int offset, bool skipHeadphoneEntries)
{
    eChannelMapperPorts port = eMapperPortNetwork;
    UWORD firstIndex = 0;
    const UBYTE* polarities = nullptr;
    UWORD routed = GetTableSize(table);
    switch (table) {
    case eTableLocalOutputs: port = eMapperPortLocalSockets; polarities = mPolarity->GetLocalFlags(); break;
    case eTableIOModule1: port = eMapperPortIOModule1; break;
    case eTableIOModule2: port = eMapperPortIOModule2; break;
    case eTableIOModule3: port = eMapperPortIOModule3; break;
    // Entries of the network table from 306 on are stored and sent like the others but get no slot
    // in the channel map here.
    case eTableNetworkOutputs: port = eMapperPortNetwork; routed = 306; break;
    case eTableExpander1Outputs: port = eMapperPortExpander; polarities = mPolarity->GetExpander1Flags(); break;
    case eTableExpander2Outputs:
        // The second expander follows the first on the same port, so its entry 4 goes to index 36.
        port = eMapperPortExpander, firstIndex = 32, polarities = mPolarity->GetExpander2Flags();
        break;
    case eTablePersonalMonitorOutputs: port = eMapperPortExpander; firstIndex = 148; break;
    default: return false;
    }
    sAudioSource* entries = mTables[table];
    const int skip = skipHeadphoneEntries ? ChannelMapperMessages::kHeadphoneEntry : -1;
    // With headphones protected, entries 14 and 15 are read past and keep what HeadphonePAFL put
    // there. Otherwise both limits are -1, which no index matches.
    return ChannelMapperMessages::ForEachChange(
        entries, GetTableSize(table), data, offset,
        [&](int i, const sAudioSource& entry) {
            entries[i] = entry;
            if (i < routed)
                ConfigurePatchBay(entry, Slot(port, UWORD(firstIndex + i)), 0, polarities && polarities[i] != 0);
        },
        skip, skip < 0 ? -1 : skip + 1);
}

// The common way in for a single table message and for each table of a status block, so both
// follow the same rules. It stores and routes but informs nobody; that is left to the caller.
bool cChannelMapper::ApplyTable(ePatchTable table, const cQZNetMessage& data, int offset)
{
    if (table >= eTableMixExternalInputs && table < eTableMixInsertReturns)
        return ApplyMixExternalInputs(eMixKind(table - eTableMixExternalInputs), data, offset);
    if (table >= eTableMixInsertReturns && table < eTableLocalOutputs)
        return ApplyMixInsertReturns(eMixKind(table - eTableMixInsertReturns), data, offset);
    switch (table) {
    case eTableInputSources: return ApplyInputSources(data, offset);
    case eTableInsertReturnA:
    case eTableInsertReturnB: return ApplyInsertReturns(table, data, offset);
    case eTableRackInputs: return ApplyRackInputs(data, offset);
    case eTableTalkbackInput: return ApplyTalkbackInput(data, offset);
    case eTableExternalTalkToPAFL: return ApplyExternalTalkToPAFL(data, offset);
    // The headphone pair is protected on this path, so neither a table message nor a recalled
    // status block replaces it.
    case eTableNetworkOutputs: return ReadTable(table, data, offset, true);
    default: return ReadTable(table, data, offset, false);
    }
}

bool cChannelMapper::ApplyInputSources(const cQZNetMessage& data, int offset)
{
    sAudioSource* entries = mTables[eTableInputSources];
    return ChannelMapperMessages::ForEachChange(entries, 128, data, offset, [&](int input, const sAudioSource& entry) {
        // The call carries only the input number, so the old link is removed while the table still
        // holds the old source, and the new one is made after the new source is stored.
        if (mSelectorManager)
            mSelectorManager->LinkInputMicPre(UBYTE(input), 1);
        entries[input] = entry;
        if (mSelectorManager)
            mSelectorManager->LinkInputMicPre(UBYTE(input), 0);
        ConfigurePatchBay(entry, Slot(eMapperPortInputProcessor, UWORD(input)), 0, false);
    });
}

bool cChannelMapper::ApplyInsertReturns(ePatchTable table, const cQZNetMessage& data, int offset)
{
    const bool returnA = table == eTableInsertReturnA;
    // The two returns occupy neighbouring blocks of 128 on the input processor port, so input 5
    // has return A at 773 and return B at 901.
    const UWORD firstIndex = returnA ? 768 : 896;
    bool changedEntries[128] = {};
    sAudioSource* entries = mTables[table];
    const bool changed =
        ChannelMapperMessages::ForEachChange(entries, 128, data, offset, [&](int input, const sAudioSource& entry) {
            entries[input] = entry;
            changedEntries[input] = true;
            ConfigurePatchBay(entry, Slot(eMapperPortInputProcessor, UWORD(firstIndex + input)), 0, false);
        });
    if (!changed)
        return false;
    // Runs after all entries are stored. The audio core is told the insert state of every input,
    // even if only one return changed.
    for (int input = 0; input < 128; ++input) {
        const bool assigned = entries[input].meType != eAudioSourceNone;
        if (mAudioCore) {
            if (returnA)
                mAudioCore->AssignInputInsert1(UBYTE(input), assigned);
            else
                mAudioCore->AssignInputInsert2(UBYTE(input), assigned);
        }
        // Only a return that was repatched has its preamp reset: the other
        // sockets keep the gains their users set.
        if (assigned && changedEntries[input]) {
            // The first call sets up the link to the fixed values and the second takes it away
            // again, so no lasting link ties the preamp to them.
            LinkMicPreToZerodB(entries[input], 0);
            LinkMicPreToZerodB(entries[input], 1);
        }
    }
    return true;
}

bool cChannelMapper::ApplyMixExternalInputs(eMixKind kind, const cQZNetMessage& data, int offset)
{
    const ePatchTable table = ePatchTable(eTableMixExternalInputs + kind);
    const bool stereo = MixKindStereo(kind);
    sAudioSource* entries = mTables[table];
    return ChannelMapperMessages::ForEachChange(entries, GetTableSize(table), data, offset, [&](int i, const sAudioSource& entry) {
        // An entry without a configured, routed bus yields 255. It is still stored, so the patch
        // isn't lost and can be used once the mixer configuration gives it a bus.
        const UBYTE mix = RoutedMixBus(kind, i);
        if (mix >= kMixBuses) {
            entries[i] = entry;
            return;
        }
        // As with the input sources, the old links are removed before the entry is overwritten. A
        // stereo kind has one entry for two buses, so the right bus needs its own call.
        if (mSelectorManager) {
            mSelectorManager->LinkExternalInput(mix, 1);
            if (stereo)
                mSelectorManager->LinkExternalInput(UBYTE(mix + 1), 1);
        }
        entries[i] = entry;
        if (mSelectorManager) {
            mSelectorManager->LinkExternalInput(mix, 0);
            if (stereo)
                mSelectorManager->LinkExternalInput(UBYTE(mix + 1), 0);
        }
        // A bus held by talkback or the signal generator keeps it; the new
        // patch takes over when the bus switches back.
        if (!ExternalInputOverridden(mix))
            ConfigurePatchBay(entry, Slot(eMapperPortMixProcessor, UWORD(320 + mix)), 0, false);
        // Each leg is tested by itself because the override flags are kept per bus. With the left
        // leg on bus 10, the right one goes to index 331 and offset 1 selects the second half of
        // the source.
        if (stereo && !ExternalInputOverridden(UBYTE(mix + 1)))
            ConfigurePatchBay(entry, Slot(eMapperPortMixProcessor, UWORD(321 + mix)), 1, false);
    });
}

bool cChannelMapper::ApplyMixInsertReturns(eMixKind kind, const cQZNetMessage& data, int offset)
{
    const ePatchTable table = ePatchTable(eTableMixInsertReturns + kind);
    const bool stereo = MixKindStereo(kind);
    sAudioSource* entries = mTables[table];
    return ChannelMapperMessages::ForEachChange(entries, GetTableSize(table), data, offset, [&](int i, const sAudioSource& entry) {
        // Stored before the bus test, so an entry whose bus isn't routed is kept as well.
        entries[i] = entry;
        const UBYTE mix = RoutedMixBus(kind, i);
        if (mix >= kMixBuses)
            return;
        const bool assigned = entry.meType != eAudioSourceNone;
        if (mAudioCore) {
            mAudioCore->AssignMixInsert(mix, assigned);
            if (stereo)
                mAudioCore->AssignMixInsert(UBYTE(mix + 1), assigned);
        }
        if (assigned) {
            LinkMicPreToZerodB(entry, 0);
            LinkMicPreToZerodB(entry, 1);
            if (stereo) {
                // The table names only the left source, so the right preamp is reached through the
                // next number: an entry on socket 6 also resets socket 7.
                const sAudioSource right(entry.meType, UWORD(entry.mNumber + 1));
                LinkMicPreToZerodB(right, 0);
                LinkMicPreToZerodB(right, 1);
            }
        }
        // Insert returns sit at 256 plus the bus, with a stereo partner right behind. Bus 10 uses
        // index 266, and its right leg 267 with offset 1.
        ConfigurePatchBay(entry, Slot(eMapperPortMixProcessor, UWORD(256 + mix)), 0, false);
        if (stereo)
            ConfigurePatchBay(entry, Slot(eMapperPortMixProcessor, UWORD(257 + mix)), 1, false);
    });
}

// Stores every changed entry first and then patches the rack once, so the rebuild sees the
// finished table and not a mixture of old and new entries.
bool cChannelMapper::ApplyRackInputs(const cQZNetMessage& data, int offset)
{
    sAudioSource* entries = mTables[eTableRackInputs];
    const bool changed = ChannelMapperMessages::ForEachChange(
        entries, 32, data, offset, [entries](int j, const sAudioSource& entry) { entries[j] = entry; });
    if (changed)
        ConfigureRackInputPatchBay();
    return changed;
}

bool cChannelMapper::ApplyTalkbackInput(const cQZNetMessage& data, int offset)
{
    const sAudioSource entry = ChannelMapperMessages::ReadEntry(data, offset);
    if (entry == mTables[eTableTalkbackInput][0])
        return false;
    // The patch method takes no argument and works from the table, so the entry has to be stored
    // before the call.
    mTables[eTableTalkbackInput][0] = entry;
    ConfigureTalkbackInputPatchBay();
    return true;
}

bool cChannelMapper::ApplyExternalTalkToPAFL(const cQZNetMessage& data, int offset)
{
    sAudioSource* entries = mTables[eTableExternalTalkToPAFL];
    const bool changed =
        ChannelMapperMessages::ForEachChange(entries, GetTableSize(eTableExternalTalkToPAFL), data, offset,
                                             [entries](int i, const sAudioSource& entry) { entries[i] = entry; });
    // One rebuild after the last entry is enough, and an identical table causes none.
    if (changed)
        ConfigureExternalTalkToPAFLPatchBay();
    return changed;
}

void cChannelMapper::HeadphonePAFL(UBYTE kind, UBYTE pair)
{
    if (kind >= 2 && kind <= 4) {
        QZ_ERROR("NYI - GigaVekConnection %d", int(kind));
        return;
    }
    if (kind != 1)
        return;
    // Sets both legs of the pair directly in the network table, the one place here where these two
    // entries are written. Pair 3 puts numbers 6 and 7 into entries 14 and 15.
    for (int leg = 0; leg < 2; ++leg) {
        const int entry = ChannelMapperMessages::kHeadphoneEntry + leg;
        mTables[eTableNetworkOutputs][entry] = sAudioSource(eAudioSourcePAFL, UWORD(2 * pair + leg));
        ConfigurePatchBay(mTables[eTableNetworkOutputs][entry], Slot(eMapperPortNetwork, UWORD(entry)), 0, false);
    }
}

// ---- Inserts and preamps ----

void cChannelMapper::LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove)
{
    // Builds the name of the object that controls the preamp, with numbers counted from 1. Local
    // socket 0 becomes 01, and the expanders count on from one to the other, so input 0 of the
    // second is 33. A source of another type, or with a higher number, returns without a link.
    char name[64];
    if (source.meType == eAudioSourceLocalSocket && source.mNumber <= 63)
        std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", source.mNumber + 1);
    else if (source.meType == eAudioSourceExpander1 && source.mNumber <= 31)
        std::snprintf(name, sizeof(name), "StageBox Corvex Analogue Input, Number %02d", source.mNumber + 1);
    else if (source.meType == eAudioSourceExpander2 && source.mNumber <= 31)
        std::snprintf(name, sizeof(name), "StageBox Corvex Analogue Input, Number %02d", source.mNumber + 33);
    else
        return;
    // Links three parameters in step: 4096, 4097 and 4098 on the fixed side go to 4097, 4098 and
    // 4099 on the preamp side.
    for (UWORD p = 0; p < 3; ++p)
        CreateAssignmentsUtility("Zero dB Mic-Pre", UWORD(4096 + p), name, UWORD(4097 + p), false, remove, 255);
}

// Sends the insert state of every input and configured mix bus again, taken from the stored
// tables. It changes no table and no route, and does nothing without an audio core.
void cChannelMapper::SetInsertAssignments()
{
    if (!mAudioCore)
        return;
    for (int input = 0; input < 128; ++input) {
        mAudioCore->AssignInputInsert1(UBYTE(input), mTables[eTableInsertReturnA][input].meType != eAudioSourceNone);
        mAudioCore->AssignInputInsert2(UBYTE(input), mTables[eTableInsertReturnB][input].meType != eAudioSourceNone);
    }
    for (int kind = 0; kind < kMixKinds; ++kind) {
        const sAudioSource* entries = mTables[eTableMixInsertReturns + kind];
        for (int i = 0; i < MixKindCount(eMixKind(kind)); ++i) {
            // The entry's position within its kind is turned into a bus by the current mixer
            // configuration, so the result depends on that configuration being in place first.
            // Entries without a bus are passed over.
            const UBYTE mix = MixKindBus(eMixKind(kind), i);
            if (mix >= kMixBuses)
                continue;
            const bool assigned = entries[i].meType != eAudioSourceNone;
            mAudioCore->AssignMixInsert(mix, assigned);
            if (MixKindStereo(eMixKind(kind)))
                mAudioCore->AssignMixInsert(UBYTE(mix + 1), assigned);
        }
    }
}

// ---- FX path flags ----

void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    const sAudioSource* rack = mTables[eTableRackInputs];
    for (int unit = 0; unit < kFXUnits; ++unit) {
        // The first of the unit's two rack inputs decides for the whole unit, so unit 3 is judged
        // by rack entry 6.
        const SLONG type = rack[2 * unit].meType;
        mShortReturn[unit] = 1;
        if (type == eAudioSourceFXSend) {
            mShortSend[unit] = 1;
            mInserted[unit] = 0;
        } else {
            mShortSend[unit] = 0;
            mInserted[unit] = ChannelMapperMessages::IsInsertSend(type) ? 1 : 0;
            // An inserted unit gives its output back to the insert point, so it doesn't count as
            // having a short return.
            if (mInserted[unit])
                mShortReturn[unit] = 0;
        }
    }
    // An FX output patched anywhere but its own return makes the return long.
    auto clearLongReturns = [this](const sAudioSource* entries, int count) {
        // Two outputs belong to one unit, so output 5 clears the flag of unit 2. The bound keeps a
        // number of 32 or more, which can come from a message, from writing past the flags.
        for (int i = 0; i < count; ++i)
            if (entries[i].meType == eAudioSourceFXOutput && entries[i].mNumber / 2 < kFXUnits)
                mShortReturn[entries[i].mNumber / 2] = 0;
    };
    clearLongReturns(mTables[eTableInputSources], 128);
    clearLongReturns(rack, 32);
    for (int kind = 0; kind < kMixKinds; ++kind)
        clearLongReturns(mTables[eTableMixExternalInputs + kind], GetTableSize(ePatchTable(eTableMixExternalInputs + kind)));

    // Every unit is reported on each run, changed or not. The inserted flag goes to the audio core
    // only, while the two short-path flags are also sent to linked objects.
    for (int unit = 0; unit < kFXUnits; ++unit) {
        if (mAudioCore) {
            mAudioCore->FXHasShortReturn(UBYTE(unit), mShortReturn[unit] != 0);
            mAudioCore->FXHasShortSend(UBYTE(unit), mShortSend[unit] != 0);
            mAudioCore->FXIsInserted(UBYTE(unit), mInserted[unit] != 0);
        }
        InformFlag(UWORD(M_CHANNEL_MAPPER_FX_SHORT_RETURN + unit), mShortReturn[unit] != 0);
        InformFlag(UWORD(M_CHANNEL_MAPPER_FX_SHORT_SEND + unit), mShortSend[unit] != 0);
    }
}

// The notice is built in mSystemMessage, so calling this while a reply or table is being assembled
// there would overwrite it.
void cChannelMapper::InformFlag(UWORD method, bool value)
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, method, BoolToUBYTE(value)));
}

// ---- Tables on the wire ----

int cChannelMapper::PackTable(ePatchTable table, cQZNetMessage& message, int offset) const
{
    // Writes the entries in the layout that ReadEntry expects. It doesn't set the length, so
    // callers do that first, and the returned byte count lets GetStatus put tables one behind the
    // other.
    const sAudioSource* entries = mTables[table];
    for (int i = 0; i < GetTableSize(table); ++i, offset += kEntryBytes) {
        message.SetDataBufferUBYTE(UBYTE(entries[i].meType), offset);
        message.SetDataBufferUWORD(entries[i].mNumber, offset + 1);
    }
    return kEntryBytes * GetTableSize(table);
}

void cChannelMapper::InformTable(ePatchTable table)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = ChannelMapperMessages::MethodOfTable(table);
    mSystemMessage.SetLength(UWORD(kEntryBytes * GetTableSize(table)));
    // Sends the whole table even if one entry changed, since linked objects receive a table under
    // a single method.
    PackTable(table, mSystemMessage, 0);
    InformOtherObjects(mSystemMessage);
}

void cChannelMapper::GetStatus(const cQZNetMessage& request)
{
    // The block is one version byte and 6141 bytes of entries, which is room for 2047 of three
    // bytes. A change of any table size alters the sum, and kStatusLength has to follow it.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    int offset = 1;
    // Packing follows kStatusOrder and not the order of the enumeration; SetStatus reads in the
    // same order, so a changed order would assign stored blocks to the wrong tables.
    for (ePatchTable table : ChannelMapperMessages::kStatusOrder)
        offset += PackTable(table, mSystemMessage, offset);
    ReplyWithSystemMessage(request);
}

void cChannelMapper::SetStatus(const cQZNetMessage& message)
{
    // A block that isn't accepted leaves every table as it was.
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Version number mismatch", mObjectName))
        return;
    // The block is read whole before anything is sent: the own message that
    // informs of a changed table is the one the status reply would use.
    bool changed[kPatchTables] = {};
    int offset = 1;
    for (ePatchTable table : ChannelMapperMessages::kStatusOrder) {
        // The result is filed under the table's own number, not its place in the block, so the
        // second loop can look it up directly. The offset moves on by the full table size whether
        // or not anything changed.
        changed[table] = ApplyTable(table, message, offset);
        offset += kEntryBytes * GetTableSize(table);
    }
    for (ePatchTable table : ChannelMapperMessages::kStatusOrder)
        if (changed[table])
            InformTable(table);
    // Run once after all tables are in, as the flags draw on several of them and would pass
    // through false states in between.
    CheckForLongReturnsSendsAndInsertedFX();
}

// Sends one newly linked object the current value of the parameter it is linked to. The source
// method selects the value here, while the message carries the destination method, which is the
// receiver's own number for it.
void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    ePatchTable table;
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    if (ChannelMapperMessages::TableOfMethod(sourceMethod, table)) {
        mSystemMessage.SetLength(UWORD(kEntryBytes * GetTableSize(table)));
        PackTable(table, mSystemMessage, 0);
        SendSystemMessage();
        return;
    }
    bool value;
    // The comparisons rely on the method blocks following each other without gaps: a bus or unit
    // is the distance from its base, so 0x1065 reads the generator assign of bus 5 and 0x10B2 the
    // short send of unit 2.
    if (sourceMethod >= M_CHANNEL_MAPPER_TALKBACK_ASSIGN && sourceMethod < M_CHANNEL_MAPPER_TALKBACK_ASSIGN_CLEAR)
        value = mTalkbackAssign[sourceMethod - M_CHANNEL_MAPPER_TALKBACK_ASSIGN] != 0;
    else if (sourceMethod >= M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN &&
             sourceMethod < M_CHANNEL_MAPPER_FX_SHORT_RETURN)
        value = mSignalGeneratorAssign[sourceMethod - M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN] != 0;
    else if (sourceMethod >= M_CHANNEL_MAPPER_FX_SHORT_RETURN && sourceMethod < M_CHANNEL_MAPPER_FX_SHORT_SEND)
        value = mShortReturn[sourceMethod - M_CHANNEL_MAPPER_FX_SHORT_RETURN] != 0;
    else if (sourceMethod >= M_CHANNEL_MAPPER_FX_SHORT_SEND && sourceMethod < M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL)
        value = mShortSend[sourceMethod - M_CHANNEL_MAPPER_FX_SHORT_SEND] != 0;
    else if (sourceMethod == M_CHANNEL_MAPPER_TALK_1)
        value = mTalkFlag1 != 0;
    else if (sourceMethod == M_CHANNEL_MAPPER_TALK_2)
        value = mTalkFlag2 != 0;
    else if (sourceMethod == M_CHANNEL_MAPPER_TALKBACK_ACTIVE)
        value = GetTalkbackActive();
    else {
        // Methods unknown here, which include those without a stored value such as the talkback
        // reset, are left to the base class.
        cChannelMapperBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    SendSystemMessage();
}

// ---- Input pairing ----

void cChannelMapper::RevertDualFX(ePatchTable insertTable, eAudioSourceType sendType, UBYTE input)
{
    // Undoes one input's use of an FX unit whose two outputs may serve two different inputs. It
    // changes only the tables, including possibly the return of an input outside the pair, so the
    // caller must patch and announce both the insert and rack tables afterwards.
    sAudioSource* returns = mTables[insertTable];
    sAudioSource* rack = mTables[eTableRackInputs];
    const UBYTE left = UBYTE(input & ~1);
    const int e = returns[input].mNumber;
    const int unit = e / 2;
    if (unit >= kFXUnits)
        return;
    // Removes this input's send from the unit's two rack inputs. Return number 5 means unit 2 and
    // rack entries 4 and 5; an entry fed by something else stays.
    for (int r = 2 * unit; r <= 2 * unit + 1; ++r)
        if (rack[r] == sAudioSource(sendType, input))
            rack[r] = sAudioSource();
    // An input on the unit's other output takes the whole unit over.
    for (int i = 0; i < 128; ++i) {
        if (i == left || i == left + 1)
            continue;
        // The exclusive-or with 1 gives the unit's other output. If the reverted input used output
        // 5, an input returning from 4 is looked for, and vice versa.
        if (returns[i] != sAudioSource(eAudioSourceFXOutput, UWORD(e ^ 1)))
            continue;
        rack[2 * unit] = sAudioSource(sendType, UWORD(i));
        rack[2 * unit + 1] = sAudioSource(sendType, UWORD(i));
        // The remaining input now feeds both rack inputs and returns from the even output, so one
        // that used output 5 moves to 4.
        returns[i].mNumber = UWORD(e & ~1);
    }
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (!mAudioCore)
        return;
    // The new pairing is held beside the old one until the end, because the loop needs both to
    // tell which pairs have just become stereo.
    const sIPStereoConfigurationData next = mAudioCore->GetInputStereoConfiguration();
    bool inputsChanged = false, returnAChanged = false, returnBChanged = false, rackChanged = false;
    // A pair fits a stereo input when its sources are the two legs of one
    // stereo source; two unassigned entries have nothing to undo.
    auto matched = [](const sAudioSource& l, const sAudioSource& r) {
        if (l.meType == eAudioSourceNone && r.meType == eAudioSourceNone)
            return true;
        // Numbers 6 and 7 of one type match, but 7 and 8 don't, because a stereo source starts on
        // an even number. One assigned and one empty entry fail on the type.
        return l.mNumber % 2 == 0 && l.meType == r.meType && r.mNumber == l.mNumber + 1;
    };
    for (int pair = 0; pair < sIPStereoConfigurationData::kNumberOfPairs; ++pair) {
        // Only a change from mono to stereo is handled. Pairs that stay as they are or become mono
        // keep their patch.
        if (!next.mStereo[pair] || mInputStereoConfiguration.mStereo[pair])
            continue;
        const UBYTE left = UBYTE(2 * pair), right = UBYTE(2 * pair + 1);
        sAudioSource* inputs = mTables[eTableInputSources];
        if (!matched(inputs[left], inputs[right])) {
            if (mSelectorManager) {
                // The links are removed while the table still holds the sources of both inputs;
                // once cleared, there is nothing to link in their place.
                mSelectorManager->LinkInputMicPre(left, 1);
                mSelectorManager->LinkInputMicPre(right, 1);
            }
            inputs[left] = inputs[right] = sAudioSource();
            inputsChanged = true;
        }
        for (int b = 0; b < 2; ++b) {
            const ePatchTable table = b == 0 ? eTableInsertReturnA : eTableInsertReturnB;
            const eAudioSourceType sendType = b == 0 ? eAudioSourceInsertSendA : eAudioSourceInsertSendB;
            sAudioSource* returns = mTables[table];
            if (matched(returns[left], returns[right]))
                continue;
            // The FX units are released before the returns are cleared, since RevertDualFX reads
            // the output number from the entry. Both legs are checked because they can use
            // different units.
            for (UBYTE input : {left, right}) {
                if (returns[input].meType == eAudioSourceFXOutput) {
                    RevertDualFX(table, sendType, input);
                    rackChanged = true;
                }
            }
            // Both entries are emptied even if only one didn't fit, and the audio core is then
            // told that neither insert is assigned.
            returns[left] = returns[right] = sAudioSource();
            if (mAudioCore) {
                for (UBYTE input : {left, right}) {
                    if (b == 0)
                        mAudioCore->AssignInputInsert1(input, false);
                    else
                        mAudioCore->AssignInputInsert2(input, false);
                }
            }
            (b == 0 ? returnAChanged : returnBChanged) = true;
        }
    }
    // Patching and announcing wait until every pair is done, so several changed pairs cost one
    // rebuild and one message per table. That also covers an input outside the pairs whose return
    // RevertDualFX moved.
    if (inputsChanged) {
        ConfigureInputPatchBay();
        InformTable(eTableInputSources);
    }
    if (returnAChanged) {
        ConfigureInputInsertReturn1PatchBay();
        InformTable(eTableInsertReturnA);
    }
    if (returnBChanged) {
        ConfigureInputInsertReturn2PatchBay();
        InformTable(eTableInsertReturnB);
    }
    if (rackChanged) {
        ConfigureRackInputPatchBay();
        InformTable(eTableRackInputs);
    }
    // Taken over last: an earlier assignment would make the old and new pairing equal, and the
    // loop would find no pair to handle.
    mInputStereoConfiguration = next;
}
