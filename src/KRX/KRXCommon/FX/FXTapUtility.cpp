/*
 * Answers tap delay questions from one small table, kTapPrograms, which names for each tap program
 * the types of its time, link, lock and BPM-mode parameters. The parameter getters find the
 * program's row, then ask cFXProgramDefine for the slot or the limits of the type it names; a
 * program without a row gives 0, false or the raw format. The second half is plain arithmetic
 * between milliseconds, samples, tempo and note values, and shares no state with the first.
 */
#include "KRX/KRXCommon/FX/FXTapUtility.h"

#include "Common/Qt/DebugTrace.h"

#include <climits>
#include <cmath>

namespace {
// Names a parameter by type and sub-type instead of by slot, so the slot is looked up in the
// program table on each use.
struct sTypeRef {
    SLONG mType; // -1: none
    SLONG mSubType;
};

struct sTapProgram {
    eIFXDSPProgType mProgram;
    sTypeRef mLeft;
    sTypeRef mRight;
    sTypeRef mLink;
    sTypeRef mLock;
    sTypeRef mBPMMode;
};

// The first three programs keep left and right times in two different types and have neither lock
// nor BPM mode. The last two use one type for both sides and tell them apart by sub-type, as 202
// with 87 for left and 88 for right. Every row has a link type, and the link limit getters rely on
// that.
const sTapProgram kTapPrograms[] = {
    {IFX_PROG_TWO_TAP_DELAY, {23, 0}, {24, 0}, {32, 0}, {-1, 0}, {-1, 0}},
    {IFX_PROG_TWO_TAP_DELAY_SUB_TS, {45, 0}, {46, 0}, {32, 0}, {-1, 0}, {-1, 0}},
    {IFX_PROG_STEREO_DELAY, {91, 0}, {92, 0}, {32, 0}, {-1, 0}, {-1, 0}},
    {IFX_PROG_BUCKET_BRIGADE, {202, 87}, {202, 88}, {205, 0}, {180, 0}, {211, 0}},
    {IFX_PROG_STEREO_BEAT_DELAY, {215, 89}, {215, 90}, {223, 0}, {180, 0}, {225, 0}},
};

const sTapProgram* FindTapProgram(eIFXDSPProgType program)
{
    for (const sTapProgram& p : kTapPrograms)
        if (p.mProgram == program)
            return &p;
    return nullptr;
}

// Accepts units 0 to 15. The getters use the unit for this check alone: the parameter number they
// return is the same for each valid unit.
bool CheckUnit(UBYTE unit)
{
    if (unit < cFXTapUtility::kNumberOfFXUnits)
        return true;
    QZ_ERROR("FXUnit %d is not valid", unit);
    return false;
}

UWORD SlotParameter(eIFXDSPProgType program, const sTypeRef& ref)
{
    // 0 stands for no parameter. Leaving here also keeps -1 from being looked up as a type, which
    // happens for the lock of a two tap delay.
    if (ref.mType < 0)
        return 0;
    return static_cast<UWORD>(cFXProgramDefine::kFirstSlotParameter +
                              cFXProgramDefine::GetParameterIndex(program, static_cast<eIFXDSPParamType>(ref.mType),
                                                                  static_cast<eIFXDSPParamSubType>(ref.mSubType)));
}

bool SwitchIsOn(const sTypeRef& ref, UWORD raw)
{
    // A program without this switch counts as off, whatever raw value is passed.
    if (ref.mType < 0)
        return false;
    // Off is the type's minimum and any other value is on, so the test does not depend on the
    // minimum being 0.
    return raw != cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(ref.mType)).mMin;
}

// The pointer leads into the constant table, so it stays valid; null means the program is not a
// tap delay.
const sTypeRef* TapTime(eIFXDSPProgType program, bool left)
{
    const sTapProgram* p = FindTapProgram(program);
    if (!p)
        return nullptr;
    return left ? &p->mLeft : &p->mRight;
}

// Both programs named here must keep a row in kTapPrograms, because the global index getters use
// the result of TapTime without a null check.
bool IsGlobalTapProgram(eIFXDSPProgType program)
{
    return program == IFX_PROG_BUCKET_BRIGADE || program == IFX_PROG_STEREO_BEAT_DELAY;
}

// A double narrowed to an unsigned count: negatives and NaN give 0, excess gives the largest count.
unsigned ToUnsigned(double value)
{
    // Written as a negated comparison because NaN fails every comparison and so ends up here too.
    if (!(value > 0.0))
        return 0;
    // Converting a double beyond the range of unsigned is undefined in C++, so large values stop
    // here. What remains is truncated: 479.9 gives 479.
    if (value >= static_cast<double>(UINT_MAX))
        return UINT_MAX;
    return static_cast<unsigned>(value);
}
} // namespace

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    return CheckUnit(unit) ? kProgramTypeParameter : 0;
}

bool cFXTapUtility::HasTapDelayParameter(eIFXDSPProgType program) { return FindTapProgram(program) != nullptr; }

bool cFXTapUtility::HasTapDelayMeterParameter(eIFXDSPProgType program) { return FindTapProgram(program) != nullptr; }

UWORD cFXTapUtility::GetTapDelayParameter(eIFXDSPProgType program, UBYTE unit, bool left)
{
    if (!CheckUnit(unit))
        return 0;
    const sTypeRef* ref = TapTime(program, left);
    return ref ? SlotParameter(program, *ref) : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(eIFXDSPProgType program, UBYTE unit)
{
    if (!CheckUnit(unit))
        return 0;
    const sTapProgram* p = FindTapProgram(program);
    return p ? SlotParameter(program, p->mLink) : 0;
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(eIFXDSPProgType program, UBYTE unit)
{
    if (!CheckUnit(unit))
        return 0;
    const sTapProgram* p = FindTapProgram(program);
    return p ? SlotParameter(program, p->mLock) : 0;
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(eIFXDSPProgType program, UBYTE unit)
{
    if (!CheckUnit(unit))
        return 0;
    const sTapProgram* p = FindTapProgram(program);
    return p ? SlotParameter(program, p->mBPMMode) : 0;
}

// raw is the current value of the program's link parameter, which the caller reads beforehand.
bool cFXTapUtility::IsTapDelayLinked(eIFXDSPProgType program, UWORD raw)
{
    const sTapProgram* p = FindTapProgram(program);
    return p && SwitchIsOn(p->mLink, raw);
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(eIFXDSPProgType program, UWORD raw)
{
    const sTapProgram* p = FindTapProgram(program);
    return p && SwitchIsOn(p->mLock, raw);
}

bool cFXTapUtility::IsTapDelayInBPMMode(eIFXDSPProgType program, UWORD raw)
{
    const sTapProgram* p = FindTapProgram(program);
    return p && SwitchIsOn(p->mBPMMode, raw);
}

UWORD cFXTapUtility::GetTapDelayParameterMin(eIFXDSPProgType program, bool left)
{
    const sTypeRef* ref = TapTime(program, left);
    return ref ? cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(ref->mType)).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(eIFXDSPProgType program, bool left)
{
    const sTypeRef* ref = TapTime(program, left);
    return ref ? cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(ref->mType)).mMax : 0;
}

eIFXDSPParamFormat cFXTapUtility::GetTapDelayParameterFormat(eIFXDSPProgType program, bool left)
{
    const sTypeRef* ref = TapTime(program, left);
    return ref ? cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(ref->mType)).meFormat
               : IFX_FORMAT_RAW;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(eIFXDSPProgType program)
{
    const sTapProgram* p = FindTapProgram(program);
    return p ? cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(p->mLink.mType)).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(eIFXDSPProgType program)
{
    const sTapProgram* p = FindTapProgram(program);
    return p ? cFXProgramDefine::GetParameterType(static_cast<eIFXDSPParamType>(p->mLink.mType)).mMax : 0;
}

// One threshold serves all programs, so the argument has no effect on the result.
SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(eIFXDSPProgType program) { return kTapMeterOnThreshold; }

SWORD cFXTapUtility::GetGlobalTapMeterOnThreshold() { return kTapMeterOnThreshold; }

bool cFXTapUtility::HasGlobalLockParameter(eIFXDSPProgType program) { return IsGlobalTapProgram(program); }
bool cFXTapUtility::HasGlobalMsLeftParameter(eIFXDSPProgType program) { return IsGlobalTapProgram(program); }
bool cFXTapUtility::HasGlobalMsRightParameter(eIFXDSPProgType program) { return IsGlobalTapProgram(program); }

// The result is a bare slot index, without kFirstSlotParameter added. The 0 for other programs
// looks the same as slot 0, so ask HasGlobalMsLeftParameter first.
UBYTE cFXTapUtility::GetGlobalMsLeftParameterIndex(eIFXDSPProgType program)
{
    if (!IsGlobalTapProgram(program))
        return 0;
    const sTypeRef* ref = TapTime(program, true);
    return cFXProgramDefine::GetParameterIndex(program, static_cast<eIFXDSPParamType>(ref->mType),
                                               static_cast<eIFXDSPParamSubType>(ref->mSubType));
}

UBYTE cFXTapUtility::GetGlobalMsRightParameterIndex(eIFXDSPProgType program)
{
    if (!IsGlobalTapProgram(program))
        return 0;
    const sTypeRef* ref = TapTime(program, false);
    return cFXProgramDefine::GetParameterIndex(program, static_cast<eIFXDSPParamType>(ref->mType),
                                               static_cast<eIFXDSPParamSubType>(ref->mSubType));
}

// The left side's limits stand for both, which holds because left and right share one type in each
// of these two programs.
UWORD cFXTapUtility::GetGlobalMsParameterMin(eIFXDSPProgType program)
{
    return IsGlobalTapProgram(program) ? GetTapDelayParameterMin(program, true) : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(eIFXDSPProgType program)
{
    return IsGlobalTapProgram(program) ? GetTapDelayParameterMax(program, true) : 0;
}

// At 48 samples per millisecond, 10 ms gives 480 samples; a negative time gives 0.
unsigned cFXTapUtility::MsToSamples(double ms) { return ToUnsigned(ms * kSamplesPerMs); }

double cFXTapUtility::SamplesToMs(unsigned samples) { return samples / kSamplesPerMs; }

bool cFXTapUtility::GetNoteFactors(eFXTapNote note, double& length, double& modifier)
{
    // Both tables are indexed by the note, so their order must follow eFXTapNote. A dotted eighth
    // is 0.5 times 1.5, or 0.75 of a quarter; an eighth triplet is 0.5 times the triplet factor,
    // about a third.
    static const double kLength[eNumberOfNotes] = {0.25, 0.25, 0.5, 0.25, 0.5, 1.0, 0.5, 1.0,
                                                   2.0,  1.0,  2.0, 4.0,  2.0, 4.0, 4.0};
    static const double kModifier[eNumberOfNotes] = {
        kTripletModifier, 1.0, kTripletModifier, 1.5, 1.0, kTripletModifier, 1.5, 1.0,
        kTripletModifier, 1.5, 1.0,              kTripletModifier, 1.5, 1.0, 1.5};
    // As unsigned, a negative note becomes a very large number, so one comparison covers both
    // ends.
    if (static_cast<unsigned>(note) >= eNumberOfNotes) {
        length = 1.0;
        modifier = 1.0;
        return false;
    }
    length = kLength[note];
    modifier = kModifier[note];
    return true;
}

double cFXTapUtility::BPMToMs(UWORD tempo, eFXTapNote note)
{
    double length = 1.0;
    double modifier = 1.0;
    // An unknown note is logged but does not stop the conversion: the factors are then 1 and 1,
    // which amounts to a quarter note.
    if (!GetNoteFactors(note, length, modifier))
        QZ_ERROR("Unhandled Note: %d", static_cast<int>(note));
    if (tempo == 0) {
        QZ_ERROR("Tempo of 0 BPM has no delay");
        return 0.0;
    }
    // A minute is 60000 ms, so 120 BPM makes a quarter 500 ms and a dotted eighth 500 * 0.5 * 1.5
    // = 375 ms.
    return 60000.0 / tempo * length * modifier;
}

unsigned cFXTapUtility::BPMToSamples(UWORD tempo, eFXTapNote note)
{
    double length = 1.0;
    double modifier = 1.0;
    if (!GetNoteFactors(note, length, modifier))
        QZ_ERROR("Unhandled Note: %d", static_cast<int>(note));
    if (tempo == 0) {
        QZ_ERROR("Tempo of 0 BPM has no delay");
        return 0;
    }
    // Rounds down once, at the very end: 375 ms at 48 samples each gives 18000.
    return ToUnsigned(60000.0 / tempo * length * modifier * kSamplesPerMs);
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    // NaN has to be caught before the comparisons below, where it would pass for a tempo above the
    // maximum.
    if (std::isnan(ms)) {
        QZ_ERROR("Tap time is not a number");
        return GetGlobalBPMMin();
    }
    // 500 ms gives 120 BPM. A time of 0 gives infinity, which the next test turns into the
    // maximum; a negative time gives a negative tempo and ends at the minimum.
    const double bpm = 60000.0 / ms;
    // Clamp before narrowing: a tempo beyond 16 bits is simply beyond the maximum,
    // and wrapping it would give an arbitrary slow tempo for a very short tap.
    if (!(bpm < 65536.0))
        return GetGlobalBPMMax();
    if (!(bpm > 0.0))
        return GetGlobalBPMMin();
    return cFXProgramDefine::RangeLimitValue(static_cast<int>(bpm), GetGlobalBPMMin(), GetGlobalBPMMax());
}

UWORD cFXTapUtility::SamplesToBPMQuaterNote(unsigned samples) { return MsToBPMQuaterNote(SamplesToMs(samples)); }

// Each limit is the lowest whole tempo at which the next longer note still fits in the 2700 ms of
// GetGlobalMsMax. A half triplet lasts about 2667 ms at 30 BPM but 2759 ms at 29, so below 30 the
// answer stays a quarter. The tests must run in rising order since the first match wins, and a
// change to the maximum time means working out all the limits again.
cFXTapUtility::eFXTapNote cFXTapUtility::GetMaximumNoteForBPM(UWORD tempo)
{
    if (tempo < 30)
        return eQuarter;
    if (tempo < 34)
        return eHalfTriplet;
    if (tempo < 45)
        return eDottedQuarter;
    if (tempo < 60)
        return eHalf;
    if (tempo < 67)
        return eWholeTriplet;
    if (tempo < 89)
        return eDottedHalf;
    if (tempo < 134)
        return eWhole;
    // From 134 BPM even the longest note fits: 6 quarters of about 448 ms make 2687 ms.
    return eDottedWhole;
}
