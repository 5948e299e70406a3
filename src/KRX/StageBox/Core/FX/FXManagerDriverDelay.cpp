// The driver's words of the four plain delay programs: "TwoTapDelay" (6),
// "TwoTapDelaySubTs" (10), "StereoDelay" (20) and the stereo beat delay
// "Delay" (35). A time change writes one copy of the lengths, fades to it,
// writes the other copy and fades back, one step per tick.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

namespace FXManagerDriverDelay {

// Regen steps 1-20 (1/256 dB): off, -30 dB ... -1 dB.
const GAIN kRegenLaw[20] = {-32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792, -1536,
                            -1280,  -1152, -1024, -896,  -768,  -640,  -512,  -448,  -384,  -256};
// Width steps 1-20: gains of the first and second width word.
const GAIN kWidthLaw[20][2] = {{-1536, -1536}, {-1459, -1638}, {-1356, -1740}, {-1280, -1843}, {-1203, -1920},
                               {-1100, -2048}, {-1024, -2304}, {-947, -2560},  {-844, -2816},  {-768, -3072},
                               {-691, -3584},  {-588, -4096},  {-512, -4608},  {-435, -5120},  {-332, -6400},
                               {-256, -7680},  {-179, -8960},  {-76, -10240},  {-25, -12800},  {0, -32767}};

// Mode, regen, width and link (25, 26, 27, 32) serve the two-tap, the SubTs and the stereo delay
// alike; those three differ in the types of their lengths. The beat delay has its own set, 215 to
// 225.
constexpr eIFXDSPParamType kDelayLeft = eIFXDSPParamType(23);
constexpr eIFXDSPParamType kDelayRight = eIFXDSPParamType(24);
constexpr eIFXDSPParamType kDelayMode = eIFXDSPParamType(25);
constexpr eIFXDSPParamType kDelayRegen = eIFXDSPParamType(26);
constexpr eIFXDSPParamType kDelayWidth = eIFXDSPParamType(27);
constexpr eIFXDSPParamType kDelayLink = eIFXDSPParamType(32);
constexpr eIFXDSPParamType kSubTsLeft = eIFXDSPParamType(45);
constexpr eIFXDSPParamType kSubTsRight = eIFXDSPParamType(46);
constexpr eIFXDSPParamType kStereoLeft = eIFXDSPParamType(91);
constexpr eIFXDSPParamType kStereoRight = eIFXDSPParamType(92);
constexpr eIFXDSPParamType kBeatDelay = eIFXDSPParamType(215);
constexpr eIFXDSPParamType kBeatMode = eIFXDSPParamType(216);
constexpr eIFXDSPParamType kBeatRegen = eIFXDSPParamType(217);
constexpr eIFXDSPParamType kBeatWidth = eIFXDSPParamType(218);
constexpr eIFXDSPParamType kBeatInHPF = eIFXDSPParamType(219);
constexpr eIFXDSPParamType kBeatInLPF = eIFXDSPParamType(220);
constexpr eIFXDSPParamType kBeatDampFreq = eIFXDSPParamType(221);
constexpr eIFXDSPParamType kBeatDampSlope = eIFXDSPParamType(222);
constexpr eIFXDSPParamType kBeatLink = eIFXDSPParamType(223);
constexpr eIFXDSPParamType kBeatNote = eIFXDSPParamType(224);
constexpr eIFXDSPParamType kBeatBPMMode = eIFXDSPParamType(225);
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamSubType kLeftSide = eIFXDSPParamSubType(89);
constexpr eIFXDSPParamSubType kRightSide = eIFXDSPParamSubType(90);
// Longest beat delay side, 2700 ms.
constexpr ULONG kBeatMaxSamples = 129600;
// Up to 32640 samples, 680 ms at 48 per ms, the SubTs delay stores its lengths undivided. Above
// that both sides are halved, so the bound of 65280 again comes to 32640 in the DSP words.
constexpr ULONG kSubTsFullRateLimit = 32640;
constexpr ULONG kSubTsOutOfBounds = 65280;

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

// A law entry for step n (1-20); steps outside are held to the ends.
inline int LawIndex(UWORD value)
{
    const int n = Step(value);
    return n < 1 ? 0 : n > 20 ? 19 : n - 1;
}

inline bool SwitchOn(UWORD value)
{
    return Step(value) != 0;
}

// 48 samples per millisecond with the fraction cut off; a decoded time of 0.5 gives 24000.
inline ULONG TimeCodeSamples(UWORD code)
{
    return ULONG(UWORDToTime(code) * 1000.0 * 48.0);
}

} // namespace FXManagerDriverDelay

// Tells TwoCopyDelayTime where a program keeps its lengths and which parameters they came from.
// Copy A is heard while the fade words are at kUnity, copy B while they are at 0, which is the
// state at rest.
struct cFXManagerDriver::sDelayWordMap {
    ULONG mLeftA, mLeftB, mRightA, mRightB;
    eIFXDSPParamType mLeftType, mRightType;
    // The stereo delay's tail also writes its two further lengths per side.
    bool mFurtherLengths;
};

// Shared by the three programs that use the common regen type; the caller names the target word.
// The beat delay writes the same law itself. Steps 0 and 1 both give the off entry, and step 20
// gives -256, which is -1 dB.
void cFXManagerDriver::DelayRegen(eIFXDSPParamType regenType, ULONG regenWord)
{
    const UWORD value = mNetObject->GetParameterValue(regenType, FXManagerDriverDelay::kNone);
    mNetObject->ClearParameterChanged(regenType, FXManagerDriverDelay::kNone);
    WriteY(regenWord, GainWord(FXManagerDriverDelay::kRegenLaw[FXManagerDriverDelay::LawIndex(value)]));
}

// Fills two neighbouring words, so firstWord + 1 must belong to the width as well. Step 1 puts
// both at -1536 (-6 dB); step 20 leaves the first at 0 dB and turns the second off.
void cFXManagerDriver::DelayOutputWidth(eIFXDSPParamType widthType, ULONG firstWord)
{
    const UWORD value = mNetObject->GetParameterValue(widthType, FXManagerDriverDelay::kNone);
    mNetObject->ClearParameterChanged(widthType, FXManagerDriverDelay::kNone);
    const GAIN* pair = FXManagerDriverDelay::kWidthLaw[FXManagerDriverDelay::LawIndex(value)];
    WriteY(firstWord, GainWord(pair[0]));
    WriteY(firstWord + 1, GainWord(pair[1]));
}

// Sets one of two neighbouring words to kUnity and the other to 0 by comparing the lengths. In
// mode 0 the first word wins when left is longer, in the other mode when left is shorter. With
// left 4800 and right 9600, mode 0 picks the second word and the other mode the first. Equal
// lengths, as Link produces, pick the second word in both modes.
void cFXManagerDriver::FeedbackSelect(ULONG firstWord, ULONG left, ULONG right)
{
    const eIFXDSPParamType modeType =
        mNetObject->GetProgType() == IFX_PROG_STEREO_BEAT_DELAY ? FXManagerDriverDelay::kBeatMode
                                                                : FXManagerDriverDelay::kDelayMode;
    const bool mode1 = FXManagerDriverDelay::Step(mNetObject->GetParameterValue(modeType, FXManagerDriverDelay::kNone)) != 0;
    const bool first = mode1 ? right > left : left > right;
    WriteY(firstWord, first ? kUnity : 0);
    WriteY(firstWord + 1, first ? 0 : kUnity);
}

// Does one step of a length change per call; NewOffsetRampState says which. The first two steps
// return early, so the changed marks stay set and the tail is not written while the fade is under
// way. The lengths are passed in afresh on each call.
void cFXManagerDriver::TwoCopyDelayTime(const sDelayWordMap& map, ULONG left, ULONG right)
{
    const eRampState step = NewOffsetRampState();
    switch (step) {
    case eRampStart:
        // Copy B is the one heard at rest, so copy A can take the new lengths before the fade
        // moves to it.
        WriteY(map.mLeftA, left);
        WriteY(map.mRightA, right);
        WriteY(mRampBase + 0, kUnity);
        WriteY(mRampBase + 1, kUnity);
        return;
    case eRampSecondHalf:
        // With the fade now on copy A, copy B can be brought to the same lengths before fading
        // back. Afterwards both copies agree and the fade words are at 0 again, ready for the next
        // change.
        WriteY(map.mLeftB, left);
        WriteY(map.mRightB, right);
        WriteY(mRampBase + 0, 0);
        WriteY(mRampBase + 1, 0);
        return;
    case eRampDone:
        mNetObject->ConditionalIdle();
        break;
    // No fade here: both copies are written at once and the fade words go straight to their rest
    // value.
    case eRampImmediate:
        WriteY(map.mLeftA, left);
        WriteY(map.mRightA, right);
        WriteY(map.mLeftB, left);
        WriteY(map.mRightB, right);
        WriteY(mRampBase + 0, 0);
        WriteY(mRampBase + 1, 0);
        break;
    default:
        break;
    }
    if (map.mFurtherLengths) {
        WriteY(mTimeBase + 8, left);
        WriteY(mTimeBase + 9, left);
        WriteY(mTimeBase + 10, right);
        WriteY(mTimeBase + 11, right);
    }
    FeedbackSelect(mRampBase + 4, left, right);
    mNetObject->ClearParameterChanged(map.mLeftType, FXManagerDriverDelay::kNone);
    mNetObject->ClearParameterChanged(map.mRightType, FXManagerDriverDelay::kNone);
    // Mode and Link have no handler of their own here. Link has already shaped the lengths and
    // mode has just been read by FeedbackSelect, so both marks can go with those of the lengths.
    mNetObject->ClearParameterChanged(FXManagerDriverDelay::kDelayMode, FXManagerDriverDelay::kNone);
    mNetObject->ClearParameterChanged(FXManagerDriverDelay::kDelayLink, FXManagerDriverDelay::kNone);
}

// The stored steps are whole milliseconds, so step 100 gives 4800 samples. Link replaces the right
// length before the map is used, so the right parameter keeps its stored value but has no effect.
void cFXManagerDriver::StdDelayTime()
{
    using namespace FXManagerDriverDelay;
    const ULONG left = ULONG(float(Step(mNetObject->GetParameterValue(kDelayLeft, kNone))) * 48.0f);
    ULONG right = ULONG(float(Step(mNetObject->GetParameterValue(kDelayRight, kNone))) * 48.0f);
    if (SwitchOn(mNetObject->GetParameterValue(kDelayLink, kNone)))
        right = left;
    const sDelayWordMap map = {mTimeBase + 0, mTimeBase + 1, mTimeBase + 2, mTimeBase + 3, kDelayLeft, kDelayRight, false};
    TwoCopyDelayTime(map, left, right);
}

// The ramp words of this program are 0 and 1 for the fades, 2 and 3 for the width, 4 and 5 for the
// feedback choice and 6 for the regen.
void cFXManagerDriver::StdDelayRegen()
{
    DelayRegen(FXManagerDriverDelay::kDelayRegen, mRampBase + 6);
}

void cFXManagerDriver::StdDelayOutputWidth()
{
    DelayOutputWidth(FXManagerDriverDelay::kDelayWidth, mRampBase + 2);
}

// Differs from StdDelayTime in reading encoded times instead of millisecond steps, and in its word
// map.
void cFXManagerDriver::StereoDelayTime()
{
    using namespace FXManagerDriverDelay;
    const ULONG left = TimeCodeSamples(mNetObject->GetParameterValue(kStereoLeft, kNone));
    ULONG right = TimeCodeSamples(mNetObject->GetParameterValue(kStereoRight, kNone));
    if (SwitchOn(mNetObject->GetParameterValue(kDelayLink, kNone)))
        right = left;
    // Words 0 and 3 are left out because StereoDelayConstants puts the bounds of the delay memory
    // there. The last field asks for words 8 to 11 to be written in the tail.
    const sDelayWordMap map = {mTimeBase + 1, mTimeBase + 2, mTimeBase + 4, mTimeBase + 5, kStereoLeft, kStereoRight, true};
    TwoCopyDelayTime(map, left, right);
}

void cFXManagerDriver::StereoDelayRegen()
{
    DelayRegen(FXManagerDriverDelay::kDelayRegen, mRampBase + 6);
}

void cFXManagerDriver::StereoDelayOutputWidth()
{
    DelayOutputWidth(FXManagerDriverDelay::kDelayWidth, mRampBase + 2);
}

// Has its own step sequence because a long delay also changes the decimation. While the decimation
// stays the same, the lengths fade between copies as in TwoCopyDelayTime; when it changes, the
// return is muted and everything is rewritten during the mute. mSubTsDecimation and
// mSubTsSwitching carry that decision from one call to the next.
void cFXManagerDriver::StdDelaySubTsTime()
{
    using namespace FXManagerDriverDelay;
    const ULONG left = TimeCodeSamples(mNetObject->GetParameterValue(kSubTsLeft, kNone));
    ULONG right = TimeCodeSamples(mNetObject->GetParameterValue(kSubTsRight, kNone));
    if (SwitchOn(mNetObject->GetParameterValue(kDelayLink, kNone)))
        right = left;
    // The longer side decides for both, since they share one decimation. Left 40000 and right
    // 10000 give decimation 2 and stored lengths of 20000 and 5000.
    const ULONG offset = left > right ? left : right;
    // Two units share the status word, and the low bit of the unit number picks this unit's bit.
    const ULONG statusBit = ULONG(1) << (mFXNum & 1);

    switch (NewOffsetRampState()) {
    case eRampStart: {
        if (offset > kSubTsOutOfBounds)
            QZ_ERROR("Out of bounds Delay Offset %d", int(offset));
        const UBYTE h = offset < kSubTsFullRateLimit + 1 ? 1 : 2;
        if (h == mSubTsDecimation) {
            mSubTsSwitching = false;
            WriteY(mTimeBase + 0, left / h);
            WriteY(mTimeBase + 2, right / h);
            WriteY(mRampBase + 3, kUnity);
            WriteY(mRampBase + 4, kUnity);
        } else {
            // Nothing but the mute is done in this step. The lengths wait for the second half,
            // because new ones divided by the new decimation would not fit the old setting still
            // in use.
            mSubTsSwitching = true;
            MuteDSPFXReturn();
            mSubTsDecimation = h;
        }
        return;
    }
    case eRampSecondHalf: {
        const ULONG d = mSubTsDecimation;
        // The return was muted in the step before. The status bit is cleared first, then the
        // decimation, its pair of select words and copy A are set.
        if (mSubTsSwitching) {
            SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~statusBit);
            WriteY(mTimeBase + 5, d);
            WriteY(mRampBase + 0, d == 1 ? kUnity : 0);
            WriteY(mRampBase + 1, d == 2 ? kUnity : 0);
            WriteY(mTimeBase + 0, left / d);
            WriteY(mTimeBase + 2, right / d);
            WriteY(mRampBase + 3, kUnity);
            WriteY(mRampBase + 4, kUnity);
            WriteX(mRampBase + 3, kUnity);
            WriteX(mRampBase + 4, kUnity);
        }
        // Reached with and without a switch. Copy B gets the lengths in the units of the
        // decimation now in force, then the fade words return to rest.
        WriteY(mTimeBase + 1, left / d);
        WriteY(mTimeBase + 3, right / d);
        WriteY(mRampBase + 3, 0);
        WriteY(mRampBase + 4, 0);
        return;
    }
    case eRampDone:
        // After a switch the unit is unmuted and its status bit, cleared in the second half, is
        // set again. A plain fade never muted the unit and skips this.
        if (mSubTsSwitching) {
            mNetObject->ConditionalUnmuteAndIdle();
            SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | statusBit);
        }
        mNetObject->ConditionalIdle();
        break;
    // Takes the new decimation over at once, without the mute and the status bit, and sets both
    // copies and the fade words to their rest state.
    case eRampImmediate: {
        if (offset > kSubTsOutOfBounds)
            QZ_ERROR("Out of bounds Delay Offset %d", int(offset));
        const UBYTE d = offset <= kSubTsFullRateLimit ? 1 : 2;
        mSubTsDecimation = d;
        WriteY(mTimeBase + 5, d);
        WriteY(mRampBase + 0, d == 1 ? kUnity : 0);
        WriteY(mRampBase + 1, d == 2 ? kUnity : 0);
        WriteY(mTimeBase + 0, left / d);
        WriteY(mTimeBase + 2, right / d);
        WriteY(mTimeBase + 1, left / d);
        WriteY(mTimeBase + 3, right / d);
        WriteY(mRampBase + 3, 0);
        WriteY(mRampBase + 4, 0);
        break;
    }
    default:
        break;
    }
    // The decimation is 1 or 2 once a length has been written; guard the
    // division should a tail run before that.
    const ULONG d = mSubTsDecimation == 1 || mSubTsDecimation == 2 ? mSubTsDecimation : 1;
    WriteY(mTimeBase + 6, left / d);
    WriteY(mTimeBase + 7, left / d);
    WriteY(mTimeBase + 8, right / d);
    WriteY(mTimeBase + 9, right / d);
    // The undivided lengths are compared on purpose: 40001 and 40000 both become 20000 at
    // decimation 2, which would look like a tie.
    FeedbackSelect(mRampBase + 7, left, right);
    mNetObject->ClearParameterChanged(kSubTsLeft, kNone);
    mNetObject->ClearParameterChanged(kSubTsRight, kNone);
    mNetObject->ClearParameterChanged(kDelayMode, kNone);
    mNetObject->ClearParameterChanged(kDelayLink, kNone);
}

// Regen, width and feedback words sit three places higher than in the plain delay, because words 0
// to 2 come before the fades at 3 and 4.
void cFXManagerDriver::StdDelaySubTsRegen()
{
    DelayRegen(FXManagerDriverDelay::kDelayRegen, mRampBase + 9);
}

void cFXManagerDriver::StdDelaySubTsOutputWidth()
{
    DelayOutputWidth(FXManagerDriverDelay::kDelayWidth, mRampBase + 5);
}

// Handles every parameter of the beat delay in one pass and runs again for each step of a length
// change. Filters, width and regen are therefore written on each call, while the lengths follow
// the fade steps.
void cFXManagerDriver::StereoBeatDelayParamChanged()
{
    using namespace FXManagerDriverDelay;
    cFXManagerNetObject& unit = *mNetObject;
    unit.SetPEQFreq(0, unit.GetParameterValue(kBeatInHPF, kNone));
    unit.SetPEQFreq(1, unit.GetParameterValue(kBeatInLPF, kNone));
    unit.SetPEQFreq(2, unit.GetParameterValue(kBeatDampFreq, kNone));
    // One step is -256, or -1 dB, so step 6 gives a gain of -1536.
    unit.SetPEQGain(2, GainToUWORD(GAIN(-256 * Step(unit.GetParameterValue(kBeatDampSlope, kNone)))));

    const GAIN* pair = kWidthLaw[LawIndex(unit.GetParameterValue(kBeatWidth, kNone))];
    WriteY(mRampBase + 2, GainWord(pair[0]));
    WriteY(mRampBase + 3, GainWord(pair[1]));
    WriteY(mRampBase + 6, GainWord(kRegenLaw[LawIndex(unit.GetParameterValue(kBeatRegen, kNone))]));

    const UWORD leftMs = unit.GetParameterValue(kBeatDelay, kLeftSide);
    ULONG left;
    ULONG right;
    if (!cFXManagerNetObject::IsSwitchOn(unit.GetParameterValue(kBeatBPMMode, kNone))) {
        left = cFXTapUtility::MsToSamples(leftMs);
        right = cFXTapUtility::MsToSamples(unit.GetParameterValue(kBeatDelay, kRightSide));
    } else {
        // In BPM mode the left time is taken as the length of a quarter note, so 500 ms means 120
        // BPM. Both sides then follow from that tempo and their own note values, and the right
        // time is not read.
        const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(leftMs);
        left = cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(Step(unit.GetParameterValue(kBeatNote, kLeftSide))));
        right = cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(Step(unit.GetParameterValue(kBeatNote, kRightSide))));
    }
    // Applied to the finished sample counts, so Link overrides the right side's time and its note
    // value alike.
    if (SwitchOn(unit.GetParameterValue(kBeatLink, kNone)))
        right = left;
    // A side longer than the delay memory keeps its previous lengths.
    const bool writeLeft = left <= kBeatMaxSamples;
    const bool writeRight = right <= kBeatMaxSamples;

    switch (NewOffsetRampState()) {
    case eRampStart:
        // Length and fade word go together. If the length is held back, the fade must stay where
        // it is, or it would move to a copy that was not updated.
        if (writeLeft) {
            WriteY(mTimeBase + 1, left);
            WriteY(mRampBase + 0, kUnity);
        }
        if (writeRight) {
            WriteY(mTimeBase + 4, right);
            WriteY(mRampBase + 1, kUnity);
        }
        return;
    case eRampSecondHalf:
        if (writeLeft) {
            WriteY(mTimeBase + 2, left);
            WriteY(mRampBase + 0, 0);
        }
        if (writeRight) {
            WriteY(mTimeBase + 5, right);
            WriteY(mRampBase + 1, 0);
        }
        return;
    // The waiting steps return before the tail, so the further lengths and the changed marks are
    // left until the fade is done.
    case eRampWait1:
    case eRampWait2:
        return;
    case eRampDone:
        unit.ConditionalIdle();
        break;
    // Takes the immediate step and any state not named above: both copies are set and the fade
    // rests at 0.
    default:
        if (writeLeft) {
            WriteY(mTimeBase + 1, left);
            WriteY(mTimeBase + 2, left);
            WriteY(mRampBase + 0, 0);
        }
        if (writeRight) {
            WriteY(mTimeBase + 4, right);
            WriteY(mTimeBase + 5, right);
            WriteY(mRampBase + 1, 0);
        }
        break;
    }
    if (writeLeft) {
        WriteY(mTimeBase + 8, left);
        WriteY(mTimeBase + 9, left);
    }
    if (writeRight) {
        WriteY(mTimeBase + 10, right);
        WriteY(mTimeBase + 11, right);
    }
    FeedbackSelect(mRampBase + 4, left, right);
    // The marks are cleared here and not where the values are read, because the fade steps above
    // return early and later calls need the parameters again.
    unit.ClearParameterChanged(kBeatDelay, kLeftSide);
    unit.ClearParameterChanged(kBeatDelay, kRightSide);
    unit.ClearParameterChanged(kBeatMode, kNone);
    unit.ClearParameterChanged(kBeatLink, kNone);
    unit.ClearParameterChanged(kBeatWidth, kNone);
    unit.ClearParameterChanged(kBeatRegen, kNone);
    unit.ClearParameterChanged(kBeatInLPF, kNone);
    unit.ClearParameterChanged(kBeatInHPF, kNone);
    unit.ClearParameterChanged(kBeatDampFreq, kNone);
    unit.ClearParameterChanged(kBeatDampSlope, kNone);
    unit.ClearParameterChanged(kBeatBPMMode, kNone);
    unit.ClearParameterChanged(kBeatNote, kLeftSide);
    unit.ClearParameterChanged(kBeatNote, kRightSide);
}

// Start values that stand until the parameter handlers run. Regen is 0, so nothing is fed back
// before StdDelayRegen has written its word.
void cFXManagerDriver::StdDelayConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    WriteY(mTimeBase + 0, 768);
    WriteY(mTimeBase + 1, 4096);
    WriteY(mTimeBase + 2, 2816);
    WriteY(mTimeBase + 3, 0x6000);
    const ULONG ramp[7] = {0, 0, kUnity, 0, kUnity, 0, 0};
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + i, ramp[i]);
}

void cFXManagerDriver::StdDelaySubTsConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    const ULONG time[6] = {768, 4096, 2816, 0x6000, 1, 1};
    for (ULONG i = 0; i < 6; ++i)
        WriteY(mTimeBase + i, time[i]);
    // The two decimation select words, 0 and 1, both start at 0; StdDelaySubTsTime turns one of
    // them on in its immediate step or during a decimation switch.
    const ULONG ramp[10] = {0, 0, 0, 0, 0, kUnity, 0, kUnity, 0, 0};
    for (ULONG i = 0; i < 10; ++i)
        WriteY(mRampBase + i, ramp[i]);
}

// Common to the stereo and the beat delay, whose time handlers use the same word positions.
void cFXManagerDriver::StereoDelayConstants()
{
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, 0);
    WriteX(mLayoutBase + 3, 0);
    WriteX(mLayoutBase + 4, 0);
    WriteX(mLayoutBase + 5, mLayoutValues[3]);
    WriteX(mLayoutBase + 6, mLayoutValues[4]);
    for (ULONG i = 7; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    // Words 0, 3, 6 and 7 hold the bounds of the unit's delay memory and are not touched by the
    // time handlers. Words 8 to 11 start equal to copy B of their side, 4096 on the left and
    // 0x6000 on the right.
    const ULONG time[12] = {mSDRAMStart, 768,        4096, mSDRAMEnd, 2816,   0x6000,
                            mSDRAMStart, mSDRAMEnd, 4096, 4096,      0x6000, 0x6000};
    for (ULONG i = 0; i < 12; ++i)
        WriteY(mTimeBase + i, time[i]);
    const ULONG ramp[7] = {0, 0, kUnity, 0, 0, 0, 0};
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + i, ramp[i]);
}

void cFXManagerDriver::StereoDelayConstIni()
{
    StereoDelayConstants();
}

void cFXManagerDriver::StereoBeatDelayConstIni()
{
    StereoDelayConstants();
}

// Gives the law's gain in 1/256 dB without writing a word, held to the table ends in the same way
// as DelayRegen.
GAIN cFXManagerDriver::DelayRegenGain(UWORD value)
{
    return FXManagerDriverDelay::kRegenLaw[FXManagerDriverDelay::LawIndex(value)];
}

// The pointer leads to two gains in a constant table. It stays valid for the whole run and must
// not be freed.
const GAIN* cFXManagerDriver::DelayWidthGains(UWORD value)
{
    return FXManagerDriverDelay::kWidthLaw[FXManagerDriverDelay::LawIndex(value)];
}
