// Keeping a unit's slots inside what its program allows: each type's own
// limits, the 500 ms total of the gated reverb's envelope, the spacing of the
// multiband compressors' crossovers and the longest note a tempo-locked delay
// can hold.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

namespace FXManagerRanging {

// ForceParameterIntoRangeByRule clamps one slot to its type's limits and then, for five programs,
// passes it to a rule that weighs it against related slots of the same unit. The rules work
// directly on the shared mSlots, so the clamped value has to be stored before a rule runs. The
// slot being ranged is corrected in place and reported through `changed`. Any other slot a rule
// moves goes through WriteRangedNeighbour, which marks and announces it at once.
constexpr int kGatedVerbTotalMs = 500;
constexpr double kCrossoverRatio = 2.414;
// The reciprocal of kCrossoverRatio rounded down: 2.414 * 0.414 is about 0.9994, so going up by
// one and back by the other lands just below the start.
constexpr double kCrossoverInverse = 0.414;
constexpr eIFXDSPParamType kAttack = eIFXDSPParamType(54);
constexpr eIFXDSPParamType kHold = eIFXDSPParamType(55);
constexpr eIFXDSPParamType kRelease = eIFXDSPParamType(56);
constexpr eIFXDSPParamType kFreq0 = eIFXDSPParamType(126);
constexpr eIFXDSPParamType kFreq1 = eIFXDSPParamType(127);
constexpr eIFXDSPParamType kFreq2 = eIFXDSPParamType(128);

// The parameter types and left/right sub-types of one tempo-locked delay, so that RangeTempoNotes
// can serve both programs with the same code.
struct sTempoTypes {
    eIFXDSPParamType mDelay;
    eIFXDSPParamType mNote;
    eIFXDSPParamType mMode;
    eIFXDSPParamSubType mLeft;
    eIFXDSPParamSubType mRight;
};
constexpr sTempoTypes kBucketBrigade = {eIFXDSPParamType(202), eIFXDSPParamType(210), eIFXDSPParamType(211),
                                        eIFXDSPParamSubType(87), eIFXDSPParamSubType(88)};
constexpr sTempoTypes kBeatDelay = {eIFXDSPParamType(215), eIFXDSPParamType(224), eIFXDSPParamType(225),
                                    eIFXDSPParamSubType(89), eIFXDSPParamSubType(90)};

} // namespace FXManagerRanging

// Returns true when the slot's own value was altered, by the clamp or by a rule. Moved neighbours
// do not show in the result. A slot number of kSlots or more changes nothing and returns false.
bool cFXManagerNetObject::ForceParameterIntoRangeByRule(UBYTE slot)
{
    if (slot >= kSlots)
        return false;
    const eIFXDSPProgType program = GetStoredProgType();
    const cFXProgramSlotIndex& index = SlotIndex(program);
    UWORD minimum = 0;
    UWORD maximum = 0;
    // The limits straight from the slot's type record; the slot's parameter
    // is read only where the record is missing or the program ranges
    // further (those programs are all in the table, so reading it logs nothing).
    if (const sIFXDSPParameterType* known = index.KnownTypeOf(slot)) {
        minimum = known->mMin;
        maximum = known->mMax;
    } else {
        // The table answers, and logs what it does not know.
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(index.Parameter(slot));
        minimum = type.mMin;
        maximum = type.mMax;
    }
    const UWORD value = mSlots[slot];
    const UWORD ranged = cFXProgramDefine::RangeLimitValue(value, minimum, maximum);
    bool changed = ranged != value;
    if (changed)
        mSlots[slot] = ranged;

    // The rules read the slot back from mSlots, so they start from the clamped value. They only
    // ever set `changed` to true, which keeps an earlier clamp reported.
    switch (program) {
    case IFX_PROG_GATED_VERB:
        RangeGatedVerb(slot, index.Parameter(slot).meType, changed);
        break;
    case IFX_PROG_MULTI_BC_FOUR:
    case IFX_PROG_MULTI_BC_THREE:
        RangeMultiBandCrossovers(slot, index.Parameter(slot).meType, changed);
        break;
    case IFX_PROG_BUCKET_BRIGADE:
    case IFX_PROG_STEREO_BEAT_DELAY:
        RangeTempoNotes(slot, index.Parameter(slot), changed);
        break;
    default:
        break;
    }
    return changed;
}

// For slots other than the one being ranged, whose changes the return value does not carry. An
// equal value ends here, so an unmoved neighbour is neither marked nor announced. The value is
// stored first because the announcement reads it from mSlots.
void cFXManagerNetObject::WriteRangedNeighbour(UBYTE slot, UWORD value)
{
    if (mSlots[slot] == value)
        return;
    mSlots[slot] = value;
    SetChanged(slot, true);
    InformOtherObjectsOfNewFXParameterSetting(slot);
}

// Sends two messages for the slot, first its range and then its value, each with a method number
// offset by the slot. Both reuse mOutMessage, so the second sets its own length: 2 bytes for one
// UWORD.
void cFXManagerNetObject::InformOtherObjectsOfNewFXParameterSetting(UBYTE slot)
{
    WriteRange(mOutMessage, slot);
    mOutMessage.mConnectionId = INVALID_CONNECTION;
    mOutMessage.mDestination = INVALID_HANDLE;
    mOutMessage.mSource = mHandle;
    mOutMessage.mMethod = UWORD(M_FX_FIRST_RANGE + slot);
    InformOtherObjects(mOutMessage);
    mOutMessage.mMethod = UWORD(M_FX_FIRST_SLOT + slot);
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(mSlots[slot], 0);
    InformOtherObjects(mOutMessage);
}

// Only the slot being ranged gives way; the other two envelope times stay as they are. With attack
// 100, hold 250 and release 200 the excess is 50, so a changed attack becomes 50.
void cFXManagerNetObject::RangeGatedVerb(UBYTE slot, eIFXDSPParamType type, bool& changed)
{
    using namespace FXManagerRanging;
    if (type != kAttack && type != kHold && type != kRelease)
        return;
    const cFXProgramSlotIndex& index = SlotIndex(GetStoredProgType());
    // Reads mSlots on each call, so the values logged further down are those after the correction.
    auto valueOf = [&](eIFXDSPParamType t) { return OffsetStep(mSlots[index.Index(t, IFX_SUBTYPE_NONE)]); };
    const int excess = valueOf(kAttack) + valueOf(kHold) + valueOf(kRelease) - kGatedVerbTotalMs;
    const int own = OffsetStep(mSlots[slot]);
    // The slot is smaller than the excess, so the other two alone are over the total and zero is
    // the most it can give. With attack 20, hold 300 and release 250 the excess is 70: attack goes
    // to 0 and the sum is then 550.
    if (own < excess) {
        mSlots[slot] = OffsetStepValue(0);
        changed = true;
        QZ_ERROR("%s exceeding Gated Verb Total", cFXProgramDefine::GetParameterType(type).mName);
        QZ_ERROR("(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated", valueOf(kAttack),
                 valueOf(kHold), valueOf(kRelease));
    } else if (excess > 0) {
        mSlots[slot] = OffsetStepValue(own - excess);
        changed = true;
    }
}

void cFXManagerNetObject::RangeMultiBandCrossovers(UBYTE slot, eIFXDSPParamType type, bool& changed)
{
    using namespace FXManagerRanging;
    if (type != kFreq0 && type != kFreq1 && type != kFreq2)
        return;
    const cFXProgramSlotIndex& table = SlotIndex(GetStoredProgType());
    const bool has[3] = {table.Has(kFreq0, IFX_SUBTYPE_NONE), table.Has(kFreq1, IFX_SUBTYPE_NONE),
                         table.Has(kFreq2, IFX_SUBTYPE_NONE)};
    const eIFXDSPParamType types[3] = {kFreq0, kFreq1, kFreq2};
    // A band the program lacks keeps index 0, which is also a real slot number, so `has` must be
    // tested before a neighbour is read or written.
    UBYTE index[3] = {0, 0, 0};
    double f[3] = {0, 0, 0};
    double lo[3] = {0, 0, 0};
    double hi[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!has[i])
            continue;
        index[i] = table.Index(types[i], IFX_SUBTYPE_NONE);
        f[i] = UWORDToFreq(mSlots[index[i]]);
        const sIFXDSPParameterType limits = cFXProgramDefine::GetParameterType(types[i]);
        lo[i] = UWORDToFreq(limits.mMin);
        hi[i] = UWORDToFreq(limits.mMax);
    }
    const int changedBand = type == kFreq0 ? 0 : type == kFreq1 ? 1 : 2;
    double own = f[changedBand];
    // A neighbour gets a new code only when its code differs.
    auto writeNeighbour = [&](int band, double hz) { WriteRangedNeighbour(index[band], FreqToUWORD(hz)); };
    auto writeOwn = [&](double hz) {
        const UWORD code = FreqToUWORD(hz);
        // Compares codes, not hertz, so a frequency that converts back to the same code does not
        // count as a change.
        if (code != mSlots[slot]) {
            mSlots[slot] = code;
            changed = true;
        }
    };

    // The lowest crossover pushes the others up. With 1000, 2000 and 5000 Hz and no limit reached,
    // the middle one first becomes 2414 and the top one 5827; the way back then settles the middle
    // at about 2412.5 and the lowest at 998.8.
    if (changedBand == 0) {
        if (!has[1] || !(f[1] < kCrossoverRatio * own))
            return;
        double f1 = std::min(hi[1], kCrossoverRatio * own);
        if (has[2] && f[2] < kCrossoverRatio * f1) {
            const double f2 = std::min(hi[2], kCrossoverRatio * f1);
            f1 = std::min(kCrossoverInverse * f2, f1);
            writeNeighbour(2, f2);
        }
        // If the middle crossover stopped at its upper limit, the changed one has to come down.
        // With a limit of 10000 Hz and 5000 Hz set, 12070 would be needed, so the middle gets
        // 10000 and this slot 4140.
        own = std::min(kCrossoverInverse * f1, own);
        writeNeighbour(1, f1);
        // The mirror case: the highest crossover pushes the others down, and a lower limit pushes
        // it back up. With 1000 Hz set and the middle limited to 500 Hz or more, the middle stops
        // at 500 and this slot rises to 1207.
        writeOwn(own);
    } else if (changedBand == 2) {
        if (!has[1] || !(f[1] > kCrossoverInverse * own))
            return;
        double f1 = std::max(lo[1], kCrossoverInverse * own);
        if (has[0] && f[0] > kCrossoverInverse * f1) {
            const double f0 = std::max(lo[0], kCrossoverInverse * f1);
            f1 = std::max(kCrossoverRatio * f0, f1);
            writeNeighbour(0, f0);
        }
        own = std::max(kCrossoverRatio * f1, own);
        writeNeighbour(1, f1);
        writeOwn(own);
    } else {
        // The middle crossover moves a neighbour that is too close and yields itself only where
        // that neighbour meets its limit. With 1000 Hz set, a lower crossover at 600 moves to 414.
        if (has[0] && f[0] > kCrossoverInverse * own) {
            const double f0 = std::max(lo[0], kCrossoverInverse * own);
            own = std::max(kCrossoverRatio * f0, own);
            writeNeighbour(0, f0);
            writeOwn(own);
        } else if (has[2] && f[2] < kCrossoverRatio * own) {
            const double f2 = std::min(hi[2], kCrossoverRatio * own);
            own = std::min(kCrossoverInverse * f2, own);
            writeNeighbour(2, f2);
            writeOwn(own);
        }
    }
}

void cFXManagerNetObject::RangeTempoNotes(UBYTE slot, const sIFXCCParameter& parameter, bool& changed)
{
    using namespace FXManagerRanging;
    const eIFXDSPProgType program = GetStoredProgType();
    // The caller's switch lets only the two delay programs through, so anything but the bucket
    // brigade is the beat delay.
    const sTempoTypes& t = program == IFX_PROG_BUCKET_BRIGADE ? kBucketBrigade : kBeatDelay;
    const cFXProgramSlotIndex& index = SlotIndex(program);
    const UBYTE leftDelay = index.Index(t.mDelay, t.mLeft);
    const UBYTE notes[2] = {index.Index(t.mNote, t.mLeft), index.Index(t.mNote, t.mRight)};
    // The left delay time alone sets the tempo, and with it the longest note for both sides.
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(mSlots[leftDelay]);
    const int longest = cFXTapUtility::GetMaximumNoteForBPM(bpm);

    // A new left delay time can make either note too long. If the longest step is 5, notes at
    // steps 7 and 3 become 5 and 3.
    if (parameter.meType == t.mDelay && parameter.meSubType == t.mLeft) {
        for (UBYTE note : notes)
            if (OffsetStep(mSlots[note]) > longest)
                WriteRangedNeighbour(note, OffsetStepValue(longest));
    } else if (parameter.meType == t.mNote) {
        if (OffsetStep(mSlots[slot]) > longest) {
            mSlots[slot] = OffsetStepValue(longest);
            changed = true;
        }
    } else if (parameter.meType == t.mMode) {
        // Switching the mode off puts both notes back to a quarter; switching it on leaves them
        // alone.
        if (!IsSwitchOn(mSlots[slot]))
            for (UBYTE note : notes)
                WriteRangedNeighbour(note, OffsetStepValue(cFXTapUtility::eQuarter));
    }
}
