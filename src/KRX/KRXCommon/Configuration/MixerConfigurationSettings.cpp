/*
 * Answers questions about a mixer layout from eleven small settings and moves those settings in
 * and out of three byte forms. The layout is a run of blocks, and BlockStart and BlockOfMix are
 * the two directions over it: one adds up block sizes to find where a block begins, the other
 * subtracts them to find the block and offset of a mix number. The type, number, name and stereo
 * side queries build on that pair, so both must agree on block order and sizes. The codecs copy
 * fields one by one because the storage, message and file forms order them differently. None of
 * them judges the layout; that is left to IsValid.
 */
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include <cstdio>

namespace {

// Layout blocks in mix-number order.
enum eBlock {
    // The order of these names is the layout. BlockStart follows it through its loop, but
    // kBlockType and the sizes array in BlockOfMix are lists by position, so moving or adding a
    // block here means doing the same in both.
    eBlockMonoGroups,
    eBlockStereoGroups,
    eBlockMonoFX,
    eBlockMonoAuxes,
    eBlockStereoFX,
    eBlockStereoAuxes,
    eBlockMains,
    // PAFL legs take up mix numbers but have no strip type, so the blocks behind them are shifted
    // while the type queries answer eNoChannelStrip.
    eBlockPAFL,
    eBlockMonoMatrices,
    eBlockStereoMatrices,
    // Sizes the per-block tables, and passed to BlockStart as the block index it gives the sum of
    // all blocks.
    eBlockCount
};

// Indexed by eBlock. The eNoChannelStrip entry is the PAFL block.
const eChannelStripType kBlockType[eBlockCount] = {
    eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoFXSendChannelStrip, eMonoAuxChannelStrip,
    eStereoFXSendChannelStrip, eStereoAuxChannelStrip, eMainChannelStrip, eNoChannelStrip,
    eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};

// The reverse of kBlockType, giving -1 for a type without a block in the layout, such as wedges
// and IEMs.
int BlockOfType(eChannelStripType type)
{
    for (int block = 0; block < eBlockCount; ++block) {
        // Excluding eNoChannelStrip keeps a request for "no strip" from matching the PAFL block's
        // table entry.
        if (kBlockType[block] == type && type != eNoChannelStrip)
            return block;
    }
    return -1;
}

// A type listed here uses two mix numbers for one strip, which is why strip numbers are halved or
// doubled wherever this is asked. Mains are in neither this list nor the mono one: whether they
// pair up depends on mMainLRStereo, so callers handle them apart.
bool IsStereoType(int type)
{
    return type == eStereoGroupChannelStrip || type == eStereoAuxChannelStrip || type == eStereoFXSendChannelStrip ||
           type == eStereoMatrixChannelStrip || type == eStereoIEMChannelStrip;
}

bool IsMonoType(int type)
{
    return type == eMonoGroupChannelStrip || type == eMonoAuxChannelStrip || type == eMonoFXSendChannelStrip ||
           type == eMonoMatrixChannelStrip || type == eMonoWedgeChannelStrip;
}

// The legs of a stereo block alternate from the block's start: its left legs
// sit at even offsets. With even mono counts (every configuration the mixer
// configuration form makes) those are the even mix numbers; with an odd mono
// count before it, a stereo block starts on an odd mix number, as the engine
// lays its buses out, and its left legs are the odd ones.
bool IsLeftLegOffset(UBYTE offset) { return offset % 2 == 0; }

// Mix numbers set aside for the mains, indexed by eMainMixMode. The modes 2 to 4 reserve four
// positions although three are in use, so this table, not the active one, must be used to find
// where later blocks start.
const UBYTE kMainChannels[6] = {0, 2, 4, 4, 4, 6};
// Main channels in use, by the same index. In mode 3 offsets 0 to 2 are active and offset 3 is a
// reserved position with no active main.
const UBYTE kActiveMainChannels[6] = {0, 2, 3, 3, 3, 6};

} // namespace

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode mode)
{
    // The unsigned cast turns a negative mode into a very large number, so one comparison keeps
    // both ends of the table index in range.
    if (static_cast<unsigned>(mode) > eMainMix51Surround) {
        QZ_ERROR("Unknown Main Mix Mode");
        return 0;
    }
    return kMainChannels[mode];
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const { return MainCount(); }

// The number of positions the mains occupy in the layout, 0 for an unknown mode. Block arithmetic
// relies on this count rather than on ActiveMainCount.
UBYTE sMixerConfigurationSettings::MainCount() const
{
    return GetNumberOfMainMixChannels(static_cast<eMainMixMode>(mMainMixMode));
}

UBYTE sMixerConfigurationSettings::ActiveMainCount() const
{
    // mMainMixMode is an unsigned byte that the readers fill without a range check, so it has to
    // be tested before it indexes the table.
    if (mMainMixMode > eMainMix51Surround) {
        QZ_ERROR("Unknown Main Mix Mode");
        return 0;
    }
    return kActiveMainChannels[mMainMixMode];
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const { return ActiveMainCount(); }

// Tells whether a main number stands for a strip of its own. With mMainLRStereo set, 1 and 5 are
// the right legs of strips 0 and 4, so in mode 5 the accepted numbers are 0, 2, 3 and 4; with it
// clear, 0 to 5 are accepted.
bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= ActiveMainCount())
        return false;
    return !(mMainLRStereo && (number == 1 || number == 5));
}

// Adds the sizes of the blocks before the given one. With 4 mono groups, 2 stereo groups, main
// mode 3 and nothing else, the mains start at 4 + 2 * 2 = 8 and the PAFL block at 8 + 4 = 12.
UBYTE sMixerConfigurationSettings::BlockStart(int block) const
{
    UBYTE start = 0;
    for (int b = 0; b < block; ++b) {
        switch (b) {
        case eBlockMonoGroups: start += mNumberOfMonoGroups; break;
        // Stereo counts are numbers of pairs, so each contributes two mix numbers.
        case eBlockStereoGroups: start += 2 * mNumberOfStereoGroups; break;
        case eBlockMonoFX: start += mNumberOfMonoFXSends; break;
        case eBlockMonoAuxes: start += mNumberOfMonoAuxes; break;
        case eBlockStereoFX: start += 2 * mNumberOfStereoFXSends; break;
        case eBlockStereoAuxes: start += 2 * mNumberOfStereoAuxes; break;
        case eBlockMains: start += MainCount(); break;
        case eBlockPAFL: start += 2 * mNumberOfPAFLs; break;
        case eBlockMonoMatrices: start += mNumberOfMonoMatrices; break;
        case eBlockStereoMatrices: start += 2 * mNumberOfStereoMatrices; break;
        default: break;
        }
    }
    return start;
}

// Finds the block holding a mix number and leaves in offset the position inside that block. After
// -1 the offset is just what remained past the last block and has no meaning.
int sMixerConfigurationSettings::BlockOfMix(UBYTE mix, UBYTE& offset) const
{
    // Sizes in mix numbers, not strips, listed in eBlock order; they must match what BlockStart
    // adds for the same blocks.
    const UBYTE sizes[eBlockCount] = {
        mNumberOfMonoGroups,
        static_cast<UBYTE>(2 * mNumberOfStereoGroups),
        mNumberOfMonoFXSends,
        mNumberOfMonoAuxes,
        static_cast<UBYTE>(2 * mNumberOfStereoFXSends),
        static_cast<UBYTE>(2 * mNumberOfStereoAuxes),
        MainCount(),
        static_cast<UBYTE>(2 * mNumberOfPAFLs),
        mNumberOfMonoMatrices,
        static_cast<UBYTE>(2 * mNumberOfStereoMatrices)};
    offset = mix;
    for (int block = 0; block < eBlockCount; ++block) {
        // With 4 mono groups and 2 stereo groups, mix 6 fails 6 < 4, becomes offset 2, and passes
        // 2 < 4 in the stereo groups: the left leg of stereo group 1. An empty block has size 0
        // and is passed over.
        if (offset < sizes[block])
            return block;
        offset = static_cast<UBYTE>(offset - sizes[block]);
    }
    return -1;
}

// Gives eNoChannelStrip both for PAFL legs and for numbers past the end of the layout. The
// reserved fourth main position in modes 2 to 4 still reports eMainChannelStrip.
eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    UBYTE offset = 0;
    const int block = BlockOfMix(mix, offset);
    return block < 0 ? eNoChannelStrip : kBlockType[block];
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const
{
    UBYTE offset = 0;
    const int block = BlockOfMix(mix, offset);
    // The 0 returned here is also the number of a real first strip, so a caller has to look at the
    // type before using the number.
    if (block < 0 || kBlockType[block] == eNoChannelStrip)
        return 0;
    const eChannelStripType type = kBlockType[block];
    if (type == eMainChannelStrip) {
        // Linked mains share the number of their left leg: offset 1 becomes 0 and offset 5 becomes
        // 4, which are numbers IsMainChannelStripNumberValid accepts.
        if (mMainLRStereo && (offset == 1 || offset == 5))
            return static_cast<UBYTE>(offset - 1);
        return offset;
    }
    // Both legs of a pair give the same strip number, as offsets 2 and 3 both divide to 1.
    return IsStereoType(type) ? static_cast<UBYTE>(offset / 2) : offset;
}

// Both legs of a stereo pair yield equal type and number, so turning a key back into a mix number
// through GetNumberOfMixChannel gives the left leg.
sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    return sChannelStripKey(GetChannelStripTypeFromMixNumber(mix), GetChannelStripTypeNumberFromMixNumber(mix));
}

QString sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    switch (GetChannelStripTypeFromMixNumber(mix)) {
    case eMonoGroupChannelStrip: return QStringLiteral("Mono Group");
    case eStereoGroupChannelStrip: return QStringLiteral("Stereo Group");
    case eMonoAuxChannelStrip: return QStringLiteral("Mono Aux");
    case eStereoAuxChannelStrip: return QStringLiteral("Stereo Aux");
    case eMonoFXSendChannelStrip: return QStringLiteral("Mono FX");
    case eStereoFXSendChannelStrip: return QStringLiteral("Stereo FX");
    case eMainChannelStrip: return QStringLiteral("Main");
    case eMonoMatrixChannelStrip: return QStringLiteral("Mono Matrix");
    case eStereoMatrixChannelStrip: return QStringLiteral("Stereo Matrix");
    // PAFL legs arrive here as well as numbers past the layout, so asking for their names is
    // logged.
    default:
        QZ_ERROR("MixChannel = %d Not found!", mix);
        return QString();
    }
}

QString sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    UBYTE offset = 0;
    const int block = BlockOfMix(mix, offset);
    // The block must be tested first, since -1 cannot index kBlockType.
    const int type = block < 0 ? eNoChannelStrip : kBlockType[block];
    if (IsMonoType(type))
        return QLatin1String("");
    if (IsStereoType(type))
        return IsLeftLegOffset(offset) ? QStringLiteral("Left") : QStringLiteral("Right");
    if (type == eMainChannelStrip) {
        if (!mMainLRStereo)
            return QLatin1String("");
        // Offsets 2 and 3 have no side even when the mains are linked; offsets 4 and 5 occur in
        // mode 5 alone.
        if (offset == 0 || offset == 4)
            return QStringLiteral("Left");
        if (offset == 1 || offset == 5)
            return QStringLiteral("Right");
        return QLatin1String("");
    }
    // Reached by PAFL legs and by numbers outside the layout.
    return QString();
}

// True for both legs of a pair. Linked mains count at offsets 0, 1, 4 and 5, the same offsets that
// have a side name.
bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    UBYTE offset = 0;
    const int block = BlockOfMix(mix, offset);
    const int type = block < 0 ? eNoChannelStrip : kBlockType[block];
    if (IsStereoType(type))
        return true;
    return type == eMainChannelStrip && mMainLRStereo && (offset == 0 || offset == 1 || offset == 4 || offset == 5);
}

// True for the left leg alone, so for a mix that IsMixChannelStereo accepts, false here means the
// right leg.
bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    UBYTE offset = 0;
    const int block = BlockOfMix(mix, offset);
    const int type = block < 0 ? eNoChannelStrip : kBlockType[block];
    if (IsStereoType(type))
        return IsLeftLegOffset(offset);
    return type == eMainChannelStrip && mMainLRStereo && (offset == 0 || offset == 4);
}

// The way back from a strip to its mix number, giving the left leg for a stereo strip. Stereo
// group 1 behind 4 mono groups is at 4 + 2 * 1 = 6. A number beyond the configured count gives
// kNoMix.
UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    // Wedges and IEMs have no block either, but they are answered before BlockOfType so that
    // asking for them is not logged as an error.
    if (type == eMonoWedgeChannelStrip || type == eStereoIEMChannelStrip)
        return kNoMix;
    const int block = BlockOfType(type);
    if (block < 0) {
        QZ_ERROR("Not Valid Function for this type of channel");
        return kNoMix;
    }
    UBYTE count = 0;
    if (type == eMainChannelStrip) {
        if (mMainMixMode > eMainMix51Surround) {
            QZ_ERROR("Unknown Main Mix Mode");
            return kNoMix;
        }
        // Uses the reserved count, so main number 3 in mode 3 still has a mix number here although
        // DoesMixChannelExist denies it.
        count = kMainChannels[mMainMixMode];
    } else {
        count = GetNumberOfChannels(type);
    }
    if (number >= count)
        return kNoMix;
    return static_cast<UBYTE>(BlockStart(block) + (IsStereoType(type) ? 2 * number : number));
}

// Uses the same arithmetic as GetNumberOfMixChannel but does not compare number with the
// configured count, so the caller must pass a number that exists. The 0 given for a refused type
// is also the bus of the first mix, which leaves the log as the sign of refusal.
UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    if (type < eMonoGroupChannelStrip || type > eMainChannelStrip) {
        QZ_ERROR("Asked for a bus for an invalid channel strip type: %d", static_cast<int>(type));
        return 0;
    }
    const int block = BlockOfType(type);
    return static_cast<UBYTE>(BlockStart(block) + (IsStereoType(type) ? 2 * number : number));
}

// Counts strips rather than mix numbers, so 2 stereo auxes give 2 and not 4. For mains it is the
// active count, in which linked left and right legs are still counted separately.
UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type) {
    case eMonoGroupChannelStrip: return mNumberOfMonoGroups;
    case eStereoGroupChannelStrip: return mNumberOfStereoGroups;
    case eMonoAuxChannelStrip: return mNumberOfMonoAuxes;
    case eStereoAuxChannelStrip: return mNumberOfStereoAuxes;
    case eMonoFXSendChannelStrip: return mNumberOfMonoFXSends;
    case eStereoFXSendChannelStrip: return mNumberOfStereoFXSends;
    case eMonoMatrixChannelStrip: return mNumberOfMonoMatrices;
    case eStereoMatrixChannelStrip: return mNumberOfStereoMatrices;
    case eMainChannelStrip: return ActiveMainCount();
    case eMonoWedgeChannelStrip:
    // kNoMix is 255 and not a count; code that compares a number with this result must rule these
    // types out beforehand.
    case eStereoIEMChannelStrip: return kNoMix;
    default:
        QZ_ERROR("Not Valid Function for this type of channel: %d", static_cast<int>(type));
        return kNoMix;
    }
}

// Includes PAFL legs and reserved main positions, so it can exceed the number of legs that belong
// to usable strips.
UBYTE sMixerConfigurationSettings::GetNumberOfMixes() const { return BlockStart(eBlockCount); }

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    switch (type) {
    // These types are answered here because GetNumberOfChannels gives 255 for wedges and IEMs, and
    // nearly every number would pass the comparison below.
    case eNoChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return false;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
    // For mains this tests the active count alone. Number 1 exists in mode 1 even with linked
    // mains, where IsMainChannelStripNumberValid rejects it.
    case eMainChannelStrip: return number < GetNumberOfChannels(type);
    default:
        QZ_ERROR("Checking Mix exists for unhandled type %d", static_cast<int>(type));
        return false;
    }
}

bool sMixerConfigurationSettings::IsValid() const
{
    // Judges the FX units and the bus total only. An unknown main mode counts
    // as no mains here (logged), as in every other query: the places that use
    // the mode handle it there.
    if (mNumberOfMonoFXSends + mNumberOfStereoFXSends > kMaxFXSends)
        return false;
    // The sum is made in int, so large counts read from bytes cannot wrap round to a small total.
    // FX sends are limited by strips but weigh here by legs: 8 mono and 8 stereo sends meet the
    // limit of 16 and take 8 + 16 = 24 mixes.
    const int total = mNumberOfMonoGroups + 2 * mNumberOfStereoGroups + mNumberOfMonoFXSends +
                      2 * mNumberOfStereoFXSends + mNumberOfMonoAuxes + 2 * mNumberOfStereoAuxes + MainCount() +
                      2 * mNumberOfPAFLs + mNumberOfMonoMatrices + 2 * mNumberOfStereoMatrices;
    // A layout that fills exactly 64 mixes is accepted.
    return total <= kMaxMixes;
}

// Compares stored fields, not the layouts they lead to: two settings without mains still differ if
// mMainLRStereo differs. A new field has to be added here as well as in the codecs.
bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings& other) const
{
    return mNumberOfMonoGroups == other.mNumberOfMonoGroups && mNumberOfStereoGroups == other.mNumberOfStereoGroups &&
           mNumberOfMonoFXSends == other.mNumberOfMonoFXSends &&
           mNumberOfStereoFXSends == other.mNumberOfStereoFXSends &&
           mNumberOfMonoAuxes == other.mNumberOfMonoAuxes && mNumberOfStereoAuxes == other.mNumberOfStereoAuxes &&
           mMainMixMode == other.mMainMixMode && mMainLRStereo == other.mMainLRStereo &&
           mNumberOfStereoMatrices == other.mNumberOfStereoMatrices &&
           mNumberOfMonoMatrices == other.mNumberOfMonoMatrices && mNumberOfPAFLs == other.mNumberOfPAFLs;
}

UWORD sMixerConfigurationSettings::PackQZNetMessage(cQZNetMessage& message, UWORD offset) const
{
    return MixerConfigurationCodec::ToMessage(*this, message, offset);
}

// Returns the offset behind the block even when the message was too short and the settings kept
// their old values, so the result does not show whether anything was read.
UWORD sMixerConfigurationSettings::UnpackQZNetMessage(const cQZNetMessage& message, UWORD offset)
{
    return MixerConfigurationCodec::FromMessage(message, offset, *this);
}

QString sMixerConfigurationSettings::SummaryText() const
{
    char buffer[256];
    // The byte fields are promoted to int, which suits the %d format. With at most three digits
    // per value the line fits the buffer, and snprintf would cut it rather than run past the end.
    snprintf(buffer, sizeof(buffer),
             "New Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, MSt = %s, "
             "P = %dMM = %d, SM = %d",
             mNumberOfMonoGroups, mNumberOfStereoGroups, mNumberOfMonoFXSends, mNumberOfStereoFXSends,
             mNumberOfMonoAuxes, mNumberOfStereoAuxes, mMainMixMode, mMainLRStereo ? "true" : "false",
             mNumberOfPAFLs, mNumberOfMonoMatrices, mNumberOfStereoMatrices);
    return QString::fromLatin1(buffer);
}

namespace MixerConfigurationCodec {

// The array reference fixes the size at compile time, so no length check is needed. Here the main
// mode comes before the stereo flag and stereo matrices before mono ones; the message and file
// forms each depart from this order.
void ToStorage(const sMixerConfigurationSettings& s, UBYTE (&bytes)[kStorageSize])
{
    bytes[0] = s.mNumberOfMonoGroups;
    bytes[1] = s.mNumberOfStereoGroups;
    bytes[2] = s.mNumberOfMonoFXSends;
    bytes[3] = s.mNumberOfStereoFXSends;
    bytes[4] = s.mNumberOfMonoAuxes;
    bytes[5] = s.mNumberOfStereoAuxes;
    bytes[6] = s.mMainMixMode;
    bytes[7] = BoolToUBYTE(s.mMainLRStereo);
    bytes[8] = s.mNumberOfStereoMatrices;
    bytes[9] = s.mNumberOfMonoMatrices;
    bytes[10] = s.mNumberOfPAFLs;
}

// There is no version or length to refuse, so any eleven bytes are taken over, including an
// unknown main mode or a layout too large for the mixer. Call IsValid afterwards where that
// matters.
void FromStorage(const UBYTE (&bytes)[kStorageSize], sMixerConfigurationSettings& s)
{
    s.mNumberOfMonoGroups = bytes[0];
    s.mNumberOfStereoGroups = bytes[1];
    s.mNumberOfMonoFXSends = bytes[2];
    s.mNumberOfStereoFXSends = bytes[3];
    s.mNumberOfMonoAuxes = bytes[4];
    s.mNumberOfStereoAuxes = bytes[5];
    s.mMainMixMode = bytes[6];
    s.mMainLRStereo = UBYTEToBool(bytes[7]);
    s.mNumberOfStereoMatrices = bytes[8];
    s.mNumberOfMonoMatrices = bytes[9];
    s.mNumberOfPAFLs = bytes[10];
}

UWORD ToMessage(const sMixerConfigurationSettings& s, cQZNetMessage& message, UWORD offset)
{
    const UWORD end = static_cast<UWORD>(offset + kMessageSize);
    // The length is tested before the first write, so a message that is too short is left
    // untouched instead of partly filled.
    if (message.GetLength() < end) {
        QZ_ERROR("Mixer configuration does not fit the message: length %d, needed %d", message.GetLength(), end);
        return end;
    }
    message.SetDataBufferUBYTE(s.mNumberOfMonoGroups, offset + 0);
    message.SetDataBufferUBYTE(s.mNumberOfStereoGroups, offset + 1);
    message.SetDataBufferUBYTE(s.mNumberOfMonoFXSends, offset + 2);
    message.SetDataBufferUBYTE(s.mNumberOfStereoFXSends, offset + 3);
    message.SetDataBufferUBYTE(s.mNumberOfMonoAuxes, offset + 4);
    message.SetDataBufferUBYTE(s.mNumberOfStereoAuxes, offset + 5);
    // From here the order differs from storage: mono matrices, stereo matrices, main mode, stereo
    // flag, at offsets 6 to 9. FromMessage must use the same order, since swapped byte fields
    // would be read without any error.
    message.SetDataBufferUBYTE(s.mNumberOfMonoMatrices, offset + 6);
    message.SetDataBufferUBYTE(s.mNumberOfStereoMatrices, offset + 7);
    message.SetDataBufferUBYTE(s.mMainMixMode, offset + 8);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mMainLRStereo), offset + 9);
    message.SetDataBufferUBYTE(s.mNumberOfPAFLs, offset + 10);
    return end;
}

UWORD FromMessage(const cQZNetMessage& message, UWORD offset, sMixerConfigurationSettings& s)
{
    const UWORD end = static_cast<UWORD>(offset + kMessageSize);
    // Leaving before the first assignment keeps the settings whole when the message is too short.
    if (!message.RequireLength(end, "sMixerConfigurationSettings"))
        return end;
    s.mNumberOfMonoGroups = message.GetDataBufferUBYTE(offset + 0);
    s.mNumberOfStereoGroups = message.GetDataBufferUBYTE(offset + 1);
    s.mNumberOfMonoFXSends = message.GetDataBufferUBYTE(offset + 2);
    s.mNumberOfStereoFXSends = message.GetDataBufferUBYTE(offset + 3);
    s.mNumberOfMonoAuxes = message.GetDataBufferUBYTE(offset + 4);
    s.mNumberOfStereoAuxes = message.GetDataBufferUBYTE(offset + 5);
    s.mNumberOfMonoMatrices = message.GetDataBufferUBYTE(offset + 6);
    s.mNumberOfStereoMatrices = message.GetDataBufferUBYTE(offset + 7);
    s.mMainMixMode = message.GetDataBufferUBYTE(offset + 8);
    s.mMainLRStereo = UBYTEToBool(message.GetDataBufferUBYTE(offset + 9));
    s.mNumberOfPAFLs = message.GetDataBufferUBYTE(offset + 10);
    return end;
}

// Builds version, eleven fields and sentinel, 13 bytes in all. The casts store raw byte values, so
// a count of 12 is one byte and not two digits.
QByteArray ToFile(const sMixerConfigurationSettings& s)
{
    QByteArray data;
    data.append(static_cast<char>(s.mNumberOfMonoGroups));
    data.append(static_cast<char>(s.mNumberOfStereoGroups));
    data.append(static_cast<char>(s.mNumberOfMonoFXSends));
    data.append(static_cast<char>(s.mNumberOfStereoFXSends));
    data.append(static_cast<char>(s.mNumberOfMonoAuxes));
    data.append(static_cast<char>(s.mNumberOfStereoAuxes));
    // In the file the stereo flag comes before the main mode, the reverse of the storage and
    // message forms.
    data.append(static_cast<char>(BoolToUBYTE(s.mMainLRStereo)));
    data.append(static_cast<char>(s.mMainMixMode));
    data.append(static_cast<char>(s.mNumberOfStereoMatrices));
    data.append(static_cast<char>(s.mNumberOfMonoMatrices));
    data.append(static_cast<char>(s.mNumberOfPAFLs));

    QByteArray file;
    file.append(static_cast<char>(kFileVersion));
    // The 2 stands for the version and sentinel bytes, leaving 11 for the fields. Adding a field
    // above without raising kFileSize leads into this branch, which returns the data without a
    // sentinel.
    if (data.size() != kFileSize - 2) {
        QZ_ERROR("Unexpected Mixer Configuration Data lenght: %d", data.size() - (kFileSize - 2));
        file.append(data);
        return file;
    }
    data.append(static_cast<char>(kFileSentinel));
    file.append(data);
    return file;
}

bool FromFile(const QByteArray& bytes, sMixerConfigurationSettings& s)
{
    // Empty input counts as version 0 and is therefore refused by the version test, without
    // reading a byte that is not there.
    const UBYTE version = bytes.isEmpty() ? 0 : static_cast<UBYTE>(bytes.at(0));
    if (version != kFileVersion) {
        QZ_ERROR("Invalid Mixer Configuration Settings Version: %d", version);
        return false;
    }
    // Both refusals come before the first assignment, so the settings stay as they were. Bytes
    // after the thirteenth are ignored.
    if (bytes.size() < kFileSize) {
        QZ_ERROR("Mixer Configuration Data too short: %d bytes", bytes.size());
        return false;
    }
    // Skips the version byte, so d[0] to d[10] are the fields and d[11] is the sentinel. The
    // unsigned view keeps values above 127 from turning negative.
    const UBYTE* d = reinterpret_cast<const UBYTE*>(bytes.constData()) + 1;
    s.mNumberOfMonoGroups = d[0];
    s.mNumberOfStereoGroups = d[1];
    s.mNumberOfMonoFXSends = d[2];
    s.mNumberOfStereoFXSends = d[3];
    s.mNumberOfMonoAuxes = d[4];
    s.mNumberOfStereoAuxes = d[5];
    s.mMainLRStereo = UBYTEToBool(d[6]);
    s.mMainMixMode = d[7];
    s.mNumberOfStereoMatrices = d[8];
    s.mNumberOfMonoMatrices = d[9];
    s.mNumberOfPAFLs = d[10];
    // Shows saved with another last byte still open with their configuration:
    // the byte is reported, the eleven fields stay. Whether the configuration
    // can be used is for its holder to judge (IsValid).
    if (d[11] != kFileSentinel)
        QZ_ERROR("Unexpected Mixer Configuration Data sentinel: %d", d[11]);
    return true;
}

// QIODevice::write returns the number of bytes taken or -1, so a partial write counts as failure
// too.
bool Write(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    const QByteArray bytes = ToFile(settings);
    return device.write(bytes) == bytes.size();
}

bool Read(QIODevice& device, sMixerConfigurationSettings& settings)
{
    // The version is read alone and the other 12 bytes follow only if it matches. On a sequential
    // stream another version thus uses up one byte, not thirteen. A short read needs no handling
    // here, because FromFile refuses it by length.
    QByteArray bytes = device.read(1);
    if (bytes.size() == 1 && static_cast<UBYTE>(bytes.at(0)) == kFileVersion)
        bytes += device.read(kFileSize - 1);
    return FromFile(bytes, settings);
}

std::optional<sMixerConfigurationSettings> Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open mixer configuration file: %s", qPrintable(path));
        return std::nullopt;
    }
    sMixerConfigurationSettings settings;
    // Read has already logged the reason for a refusal. An unexpected sentinel is no refusal, so
    // such a file still gives settings.
    if (!Read(file, settings))
        return std::nullopt;
    return settings;
}

bool Save(const QString& path, const sMixerConfigurationSettings& settings)
{
    QSaveFile file(path);
    // The order matters: a failed open or write skips the commit, and QSaveFile then discards its
    // temporary file, leaving an existing configuration file as it was.
    if (!file.open(QIODevice::WriteOnly) || !Write(file, settings) || !cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write mixer configuration file: %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace MixerConfigurationCodec

// The result of Write is not passed on; a caller that must know whether all bytes were taken
// should call Write itself.
QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    MixerConfigurationCodec::Write(device, settings);
    return device;
}

// After a refused read the settings keep their earlier values and the device is returned as usual,
// so code that has to tell the two cases apart needs the result of Read.
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings)
{
    MixerConfigurationCodec::Read(device, settings);
    return device;
}
