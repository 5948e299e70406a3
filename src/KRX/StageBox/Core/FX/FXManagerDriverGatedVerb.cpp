// The driver's words of the gated reverb ("GatedVerb") and the gated
// resonator ("GatedRes"), which share one image: 128 reflection taps whose two
// weight sets are shaped by an attack, hold and release envelope over 500 ms.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/StageBox/Core/FX/FXManager.h"

namespace FXManagerDriverGatedVerb {

// The lookups in GatedVerbPreDelay and the other slot readers below all pass kNone, so these
// programs find a slot by its type alone.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamType kPredelay = eIFXDSPParamType(52);
constexpr eIFXDSPParamType kPattern = eIFXDSPParamType(53);
constexpr eIFXDSPParamType kAttack = eIFXDSPParamType(54);
constexpr eIFXDSPParamType kHold = eIFXDSPParamType(55);
constexpr eIFXDSPParamType kRelease = eIFXDSPParamType(56);
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(57);
constexpr eIFXDSPParamType kDiffusion = eIFXDSPParamType(58);
constexpr eIFXDSPParamType kResonatorFreq = eIFXDSPParamType(61);

// Step 10 makes x = 1.0 in GatedVerbDiffusion, the point where its fractions reach their full
// factors such as 0.5 and -0.5.
constexpr int kLastDiffusionStep = 10;
constexpr int kTaps = 128;
// The taps are shared between two delay lines: indexes 0-41 belong to the first and 42-127, the
// other 86, to the second. Code that fills the tap words has to start its positions again at index
// 42.
constexpr int kFirstLineTaps = 42;
// The envelope spans 500 ms over the 128 taps.
constexpr ULONG kEnvelopeMs = 500;
constexpr ULONG kFirstLineEnd = 8100;
constexpr ULONG kSecondLineEnd = 16300;

// Positions rise within each line, so the sequence restarts after 8149 at index 41 with 1 at index
// 42. GatedVerbConstIni copies the table by index, so moving an entry across that border would
// move the tap to the other line.
const UWORD kReflectionTaps[kTaps] = {
    98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,  2725,
    2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,  6720,  6940,
    7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,   882,   1088,  1197,
    1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,  2590,  2896,  2923,  2979,
    3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,  4999,  5530,  5824,  5919,  6012,
    6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,  6826,  6915,  7045,  7267,  7404,  7531,
    7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,  9979,  10387, 10508, 10635, 10828, 10852, 10982,
    11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439, 14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383};

// The entries land in time words + 0 to + 13. GatedVerbPreDelay later replaces + 0, so the
// constants must be written before the predelay or they would undo it.
const ULONG kVerbConstants[14] = {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617};
const ULONG kResonatorConstants[14] = {16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599};

// Pattern 0, irregular: set A (taps 0-127) then set B.
const SLONG kWeightsIrregular[2 * kTaps] = {
    815199, 0, 811940, 810070, -749971, 0, -766018, -744360,
    721759, -528117, -890101, 0, -848330, 922438, 799797, 650767,
    -561946, -759126, -515164, 568368, -620000, 833600, 675434, 544743,
    595598, 0, -629060, 752402, -925474, 880449, 0, -851828,
    852385, 792027, -911291, -785414, -873631, -619315, -846496, 0,
    -545547, -669690, -687699, -610887, -683797, -859862, -784383, -899040,
    0, 735304, 0, 572354, 844155, -612638, -647651, -822635,
    -894562, 696357, -909977, 0, -843790, 0, 883127, 0,
    798295, 601386, -719061, 568935, 922704, 0, -783301, -919078,
    723966, 0, 718583, 0, 829873, 0, -871872, 710733,
    -701433, 793194, 0, -683002, 0, -834473, -832689, 581487,
    -545169, 0, 649260, -826013, 862051, 0, -862334, 0,
    867771, 0, 891931, 913587, 748989, 0, 791485, 0,
    -846564, 0, 556192, -794687, -866975, -640772, 602030, -737882,
    -563394, -728317, 660621, 549282, 924728, 782553, -782923, 596078,
    758764, 797130, 625162, -782816, -815346, 0, -605215, 600091,
    815199, 813367, 0, 810070, -749971, -798062, -766018, 0,
    721759, -528117, 0, -515907, -848330, 0, 799797, 650767,
    0, -762247, -515164, 0, -620000, 0, 675434, 0,
    595598, -832891, -629060, 752402, 0, 883570, -690068, -851828,
    852385, 792027, -911291, -785414, -873631, -619315, -846496, -800159,
    0, 0, -687699, -610887, -683797, -859862, -784383, -899040,
    -559184, 0, -789774, 572354, 844155, 0, -647651, -822635,
    -894562, 696357, -909977, 750083, -843790, -856001, 0, 618688,
    0, 601386, 0, 568935, 922704, -803137, -783301, -919078,
    723966, 584098, 718583, -751232, 0, 922211, 0, 710733,
    -701433, 793194, 562701, 0, 555433, -834473, -832689, 0,
    -545169, 593156, 649260, -826013, 0, -541325, 0, -699968,
    0, -542946, 891931, 0, 748989, 713912, 791485, 740082,
    -846564, -517744, 556192, 0, -866975, 0, 602030, -737882,
    -563394, 0, 0, 0, 924728, 782553, -782923, 596078,
    758764, 0, 625162, -782816, -815346, 788347, -605215, 600091,
};

// Weight w of tap k, set B when `setB`, for patterns 1 (blocks) and 2 (regular).
SLONG BlockWeight(int k, bool setB)
{
    static const SLONG kCell[8] = {835199, 662734, -811940, 860070, -749971, 799971, -766018, -824360};
    // Set A plays over taps 0-31 and 64-95, set B over the other two quarters.
    const bool aQuarter = ((k / 32) % 2) == 0;
    // The two sets are complementary: where one has a weight the other has 0. Tap 35 lies in the
    // second quarter, so set A gets 0 and set B gets kCell[3] = 860070.
    return aQuarter != setB ? kCell[k % 8] : 0;
}

SLONG RegularWeight(int k, bool setB)
{
    constexpr SLONG kWeight = 912347;
    // Set B drops one tap in four and set A drops the odd ones. Tap 1 is therefore silent in both
    // sets, tap 2 sounds in both and tap 3 in set B alone.
    if (setB)
        return k % 4 == 1 ? 0 : kWeight;
    return k % 2 == 0 ? kWeight : 0;
}

SLONG PatternWeight(UWORD pattern, int k, bool setB)
{
    switch (pattern) {
    case 1:
        return BlockWeight(k, setB);
    case 2:
    // Pattern 3 shares the regular weights of pattern 2. Values above 3, including a negative step
    // that became a large UWORD, fall to the irregular table, so the lookup stays within its 256
    // entries.
    case 3:
        return RegularWeight(k, setB);
    default:
        return kWeightsIrregular[setB ? kTaps + k : k];
    }
}

// One weight through the envelope at tap position o (1/1024 tap units).
SLONG Envelope(SLONG w, ULONG o, ULONG la, ULONG lh, ULONG lr, ULONG v, ULONG sr)
{
    // During the attack v runs from 0 towards 1024 and scales the weight linearly. It stays below
    // 1024 here and the weights stay below 2^20 in size, so the product fits a signed 32-bit word.
    // With an attack of 0, la is 0 and this branch is never entered.
    if (o < la)
        return SLONG(w * SLONG(v)) / 1024;
    if (o < la + lh)
        return w;
    if (o < la + lh + lr) {
        // The shift counts whole taps since the release began, and each takes sr off a full gain
        // of 1024. With attack 100, hold 100 and release 200, sr is 20 and tap 60 lies 8 whole
        // taps into the release, so t = 1024 - 160 = 864.
        const SLONG t = 1024 - SLONG(sr * UWORD((o - la - lh) >> 10));
        return SLONG(w * t) / 1024;
    }
    return 0;
}

} // namespace FXManagerDriverGatedVerb

void cFXManagerDriver::GatedVerbPreDelay()
{
    using namespace FXManagerDriverGatedVerb;
    const int n = cFXManagerNetObject::OffsetStep(mNetObject->GetParameterValue(kPredelay, kNone));
    mNetObject->ClearParameterChanged(kPredelay, kNone);
    // Each step adds 48 samples, so step 20 gives 960. The conversion goes through SLONG because
    // turning a negative float straight into an unsigned type is undefined.
    WriteY(mTimeBase + 0, ULONG(SLONG(float(n) * 48.0f)));
}

void cFXManagerDriver::GatedVerbEnvelopeTimes(UWORD& attack, UWORD& hold, UWORD& release)
{
    // An envelope longer than the taps is shortened from its end.
    ULONG excess = ULONG(attack) + hold + release;
    if (excess <= FXManagerDriverGatedVerb::kEnvelopeMs)
        return;
    excess -= FXManagerDriverGatedVerb::kEnvelopeMs;
    // The release gives way first, then the hold and last the attack. Attack 300, hold 250 and
    // release 100 exceed the limit by 150: the release drops to 0, the hold to 200 and the attack
    // stays at 300.
    UWORD* times[3] = {&release, &hold, &attack};
    for (UWORD* time : times) {
        // The cut is never larger than the time itself, so the unsigned subtraction cannot wrap
        // below zero.
        const ULONG cut = excess < *time ? excess : *time;
        *time = UWORD(*time - cut);
        excess -= cut;
    }
}

// Pattern, attack, hold and release are read together because each of the 256 weights depends on
// all four. A change to one of them rewrites both sets.
void cFXManagerDriver::GatedVerbReflectionWeights()
{
    using namespace FXManagerDriverGatedVerb;
    const eIFXDSPParamType types[4] = {kPattern, kAttack, kHold, kRelease};
    UWORD n[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = UWORD(cFXManagerNetObject::OffsetStep(mNetObject->GetParameterValue(types[i], kNone)));
        mNetObject->ClearParameterChanged(types[i], kNone);
    }
    UWORD attack = n[1];
    UWORD hold = n[2];
    UWORD release = n[3];
    // This must come before the conversion below. With the sum held to 500, a product reaches at
    // most 134217500, while an unshortened UWORD time times 268435 could exceed 32 bits.
    GatedVerbEnvelopeTimes(attack, hold, release);
    // The factor turns milliseconds into 1/1024 tap units, about 262.14 per ms: 500 ms gives
    // 131071, just under the 131072 units of 128 taps. An attack of 100 gives 26214.
    const ULONG la = (ULONG(attack) * 268435u) >> 10;
    const ULONG lh = (ULONG(hold) * 268435u) >> 10;
    const ULONG lr = (ULONG(release) * 268435u) >> 10;
    // The slopes are gain per tap, with 1024 as full gain. For la = 26214 the slope is 40, so tap
    // 10 gets 400/1024 of its weight. The test for 0 prevents a division by zero, and Envelope
    // does not use the slope of an empty stage.
    const ULONG sa = la ? 0x100000u / la : 0;
    const ULONG sr = lr ? 0x100000u / lr : 0;
    for (int k = 0; k < kTaps; ++k) {
        const ULONG o = 1024u * ULONG(k);
        const ULONG v = ULONG(k) * sa;
        // Set A fills ramp words + 5 to + 132, between the diffusion words at + 0 to + 4 and the
        // width pair at + 133 and + 134. Set B goes to coefficient words + 15 to + 142.
        WriteY(mRampBase + 5 + ULONG(k), ULONG(Envelope(PatternWeight(n[0], k, false), o, la, lh, lr, v, sr)));
        WriteY(mCoeffBase + 15 + ULONG(k), ULONG(Envelope(PatternWeight(n[0], k, true), o, la, lh, lr, v, sr)));
    }
}

void cFXManagerDriver::GatedVerbWidth()
{
    using namespace FXManagerDriverGatedVerb;
    const int n = cFXManagerNetObject::OffsetStep(mNetObject->GetParameterValue(kWidth, kNone));
    mNetObject->ClearParameterChanged(kWidth, kNone);
    static const ULONG kPairs[3][2] = {{0x4C3EA8, 0x4C3EA8}, {0x7FFFFF, 0}, {0x7A0000, 0xD80000}};
    // The changed flag is already cleared here, so an unknown step leaves the previous pair in
    // force and is not tried again through that flag.
    if (n < 0 || n > 2)
        return;
    WriteY(mRampBase + 133, kPairs[n][0]);
    WriteY(mRampBase + 134, kPairs[n][1]);
}

void cFXManagerDriver::GatedVerbDiffusion()
{
    using namespace FXManagerDriverGatedVerb;
    const int n = cFXManagerNetObject::OffsetStep(mNetObject->GetParameterValue(kDiffusion, kNone));
    mNetObject->ClearParameterChanged(kDiffusion, kNone);
    // A stored slot is not ranged on its way in: a step below 0 or above the
    // last would take the fractions past a signed word.
    if (n < 0 || n > kLastDiffusionStep)
        return;
    // Step 5 gives x = 0.5 and fractions of 0.25, 0.25, 0.1365, -0.1015 and -0.25. Step 0 passes 0
    // for all five.
    const float x = float(n * 0.1);
    WriteY(mRampBase + 0, LoweredFraction(0.5 * x));
    WriteY(mRampBase + 1, LoweredFraction(0.5 * x));
    WriteY(mRampBase + 2, LoweredFraction(0.273 * x));
    WriteY(mRampBase + 3, LoweredFraction(-0.203 * x));
    WriteY(mRampBase + 4, LoweredFraction(-0.5 * x));
}

void cFXManagerDriver::GatedResonatorFreq()
{
    using namespace FXManagerDriverGatedVerb;
    const ULONG n = UWORD(cFXManagerNetObject::OffsetStep(mNetObject->GetParameterValue(kResonatorFreq, kNone)));
    mNetObject->ClearParameterChanged(kResonatorFreq, kNone);
    // The spacing grows by 1, then 2, then 3 samples a step, and the pieces join without a jump:
    // steps 34 and 35 give 54 and 56, steps 68 and 69 give 122 and 125.
    const ULONG spacing = n <= 34 ? n + 20 : n <= 68 ? 2 * n - 14 : 3 * n - 82;
    // The first tap sits half a spacing in. Step 100 gives a spacing of 218, so positions run 109,
    // 327, 545 and so on; the 37th is 7957 and the next, 8175, is held at 8100 in the first line.
    const ULONG first = spacing / 2;
    // Each line's taps run at equal spacing up to its end and then stay there.
    ULONG position = first;
    for (int i = 0; i < kFirstLineTaps - 1; ++i, position += spacing)
        WriteY(mTimeBase + 14 + ULONG(i), position <= kFirstLineEnd ? position : kFirstLineEnd);
    // The second line starts again from the same half spacing, so both lines carry the same series
    // until the shorter one reaches its end.
    position = first;
    for (int i = kFirstLineTaps; i < kTaps; ++i, position += spacing)
        WriteY(mTimeBase + 14 + ULONG(i), position <= kSecondLineEnd ? position : kSecondLineEnd);
}

// The caller's array must hold 14 entries. They end at time word + 13, directly below the tap
// positions that start at + 14.
void cFXManagerDriver::GatedConstIni(const ULONG* constants)
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    for (ULONG i = 0; i < 14; ++i)
        WriteY(mTimeBase + i, constants[i]);
}

void cFXManagerDriver::GatedVerbConstIni()
{
    using namespace FXManagerDriverGatedVerb;
    GatedConstIni(kVerbConstants);
    for (ULONG i = 0; i < ULONG(kTaps); ++i)
        WriteY(mTimeBase + 14 + i, kReflectionTaps[i]);
}

// GatedResonatorFreq has to follow this call, as it is what fills tap words from + 14 on.
void cFXManagerDriver::GatedResonatorConstIni()
{
    // The resonator's tap delays come from its frequency.
    GatedConstIni(FXManagerDriverGatedVerb::kResonatorConstants);
}
