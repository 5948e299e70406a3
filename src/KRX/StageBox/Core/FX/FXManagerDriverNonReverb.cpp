// The driver's words of the LFO-driven programs: the standard modulation
// family ("Flanger", "Chorus", "Doubler" and the symphonic "Chorus"), the
// "Phaser" and the "Tremolo", and the sub-harmonic synthesiser. Each operation
// takes a whole group of related slots, so one change rewrites its group of
// words in a fixed order.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstdlib>

namespace FXManagerDriverNonReverb {

// Slots that exist once are taken with kNone. Speed, depth, predelay, width and regeneration are
// found by type alone, and the sub-type that comes back selects the table or target word.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamType kLFOSpeed = eIFXDSPParamType(33);
constexpr eIFXDSPParamType kLFOPhase = eIFXDSPParamType(35);
constexpr eIFXDSPParamType kPanSpeed = eIFXDSPParamType(36);
constexpr eIFXDSPParamType kPanDepth = eIFXDSPParamType(37);
constexpr eIFXDSPParamType kMultiVoice = eIFXDSPParamType(38);
constexpr eIFXDSPParamType kDepth = eIFXDSPParamType(39);
constexpr eIFXDSPParamType kPredelay = eIFXDSPParamType(40);
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(41);
constexpr eIFXDSPParamType kRegen = eIFXDSPParamType(42);
constexpr eIFXDSPParamType kMode = eIFXDSPParamType(43);
constexpr eIFXDSPParamType kModType = eIFXDSPParamType(44);
constexpr eIFXDSPParamType kManualLFO = eIFXDSPParamType(47);
constexpr eIFXDSPParamType kSubHarmLevel = eIFXDSPParamType(50);
constexpr eIFXDSPParamType kSubHarmPhase = eIFXDSPParamType(51);
constexpr eIFXDSPParamType kPhaserFilters = eIFXDSPParamType(62);
constexpr eIFXDSPParamType kPhaserDepth = eIFXDSPParamType(63);
constexpr eIFXDSPParamType kPhaserOffset = eIFXDSPParamType(64);
constexpr eIFXDSPParamType kDistortGain = eIFXDSPParamType(67);

// 0x5A8279 is 0.7071 of 0x800000, whose square is one half.
constexpr ULONG kHalfPower = 0x5A8279;
constexpr ULONG kThreeQuarters = 0x600000;

// LFO speed tables (Hz) by the speed slot's sub-type.
const float kFlangerSpeed[20] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                 0.6f,  0.7f,  0.8f,  1.0f,  1.2f,  1.5f, 2.0f,  2.6f, 3.2f, 4.0f};
// Sub-types 20 and 21 both use this table. Like the other speed and depth tables it has 20
// entries, the range that Entry allows.
const float kChorusSpeed[20] = {0.05f, 0.1f, 0.13f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                0.6f,  0.7f, 0.8f,  0.9f,  1.0f,  1.2f, 1.4f,  1.6f, 1.8f, 2.0f};
const float kSymphonicSpeed[20] = {0.1f,  0.13f, 0.15f, 0.17f, 0.19f, 0.21f, 0.24f, 0.27f, 0.3f,  0.33f,
                                   0.37f, 0.4f,  0.45f, 0.5f,  0.55f, 0.6f,  0.65f, 0.7f,  0.75f, 0.8f};
const float kPhaserSpeed[20] = {0.1f,  0.13f, 0.18f, 0.24f, 0.33f, 0.41f, 0.51f, 0.64f, 0.79f, 1.0f,
                                1.27f, 1.62f, 2.06f, 2.62f, 3.33f, 4.15f, 5.17f, 6.44f, 8.03f, 10.0f};
const float kPanSpeedLaw[20] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                             0.7f,  0.8f,  1.0f,  1.2f,  1.5f,  2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
// Used when the speed slot's sub-type has no table, so the LFO still gets a defined rate.
constexpr float kFallbackSpeed = 0.05f;

// Depth tables (samples) by the depth slot's sub-type.
const ULONG kFlangerDepth[20] = {14, 24, 33, 43, 52, 62, 72, 81, 91, 100, 110, 124, 144, 168, 192, 240, 288, 384, 480, 576};
const ULONG kChorusDepth[20] = {72,  96,  120, 144, 168, 192, 215, 240, 288, 336,
                                384, 431, 528, 576, 672, 768, 863, 960, 1104, 1344};
const ULONG kDoublerDepth[20] = {4,   24,  33,  48,  96,  144, 192,  240,  288,  384,
                                 480, 576, 672, 768, 863, 1008, 1152, 1296, 1440, 1584};
const ULONG kSymphonicDepth[20] = {72, 96, 120, 144, 168, 192, 215, 240, 254, 268, 288, 302, 316, 336, 350, 364, 384, 398, 412, 431};
// The counterpart of kFallbackSpeed for a depth sub-type that DepthTable does not know.
constexpr ULONG kFallbackDepth = 14;

const ULONG kDoublerPredelay[20] = {480,  720,  960,  1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                    2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320};

// Regeneration steps 1-20 (1/256 dB): off, -16 dB ... -0.8 dB.
const GAIN kModRegen[20] = {-32767, -4096, -3072, -2304, -1792, -1536, -1280, -1152, -1024, -896,
                            -819,   -742,  -665,  -588,  -512,  -460,  -409,  -358,  -307,  -204};

// Sub-harmonic level steps 1-20 (1/256 dB): off, -50 dB ... 0 dB.
const GAIN kSubHarmLevelLaw[20] = {-32767, -12800, -11520, -10240, -8960, -7680, -6400, -5632, -5120, -4608,
                                -4096,  -3584,  -3072,  -2560,  -2048, -1536, -1024, -512,  -256,  0};

// Mode gains (+ 18 ... + 22 of the ramp block) of modes 0, 1 and 2, in order.
struct sModeWord {
    ULONG mOffset;
    ULONG mWord;
};
constexpr ULONG kU = cFXManagerDriver::kUnity;
// Modes 1 and 2 clear + 20, the word where StdModRegen puts the regeneration of programs other
// than the phaser. Mode 0 leaves + 20 and + 22 as they are.
const sModeWord kModeWords[3][5] = {{{18, kU}, {19, 0}, {21, kHalfPower}},
                                    {{18, 0}, {19, kU}, {20, 0}, {21, kU}},
                                    {{18, 0}, {19, kU}, {20, 0}, {21, kHalfPower}, {22, kHalfPower}}};
// The shorter rows are filled up with zero entries. Without these counts such an entry would write
// 0 to ramp word + 0.
const int kModeWordCount[3] = {3, 4, 5};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

// The tables start at index 0 while steps start at 1. All lookups in the 20-entry tables go
// through here, which keeps them in bounds.
inline int Entry(UWORD value)
{
    return FXEffectLaws::StepIndex(Step(value), 1, 20);
}

// The speed table of a speed slot's sub-type, or null.
const float* SpeedTable(eIFXDSPParamSubType subType)
{
    switch (int(subType)) {
    case 19:
        return kFlangerSpeed;
    case 20:
    case 21:
        return kChorusSpeed;
    case 29:
        return kSymphonicSpeed;
    case 38:
        return kPhaserSpeed;
    default:
        return nullptr;
    }
}

// A null result tells StdModDelayPtrs to use kFallbackDepth.
const ULONG* DepthTable(eIFXDSPParamSubType subType)
{
    switch (int(subType)) {
    case 16:
        return kFlangerDepth;
    case 17:
        return kChorusDepth;
    case 18:
        return kDoublerDepth;
    case 30:
        return kSymphonicDepth;
    default:
        return nullptr;
    }
}

// Predelay and the two tap limits of a predelay sub-type and step.
struct sPredelay {
    ULONG mPredelay;
    ULONG mSecondLimit;
    ULONG mThirdLimit;
};

// The flanger's three defined predelays each set the unit EQ's bands 0 and 1.
struct sFlangerBands {
    ULONG mPredelay;
    UWORD mGain0, mFreq0, mGain1, mFreq1;
};
// Rows belong to predelay steps 1 to 3, so the caller must check the step before it subtracts 1.
const sFlangerBands kFlangerBands[3] = {{12, 0x7600, 0xA72E, 0x8000, 0xB92E},
                                        {8, 0x7600, 0x6597, 0x7600, 0xB92E},
                                        {7, 0x8000, 0x7D62, 0x8000, 0xB92E}};

} // namespace FXManagerDriverNonReverb

void cFXManagerDriver::WriteBiquadWords(ULONG first, const double* c, bool alsoX)
{
    for (int i = 0; i < 5; ++i) {
        // The five coefficients are stored in reverse: c[4] goes to the first word and c[0] to the
        // last. They are scaled by 2^23, so -0.5 becomes -4194304, and pass through SLONG because
        // a negative double cannot be converted directly to an unsigned type.
        const ULONG word = ULONG(SLONG(c[4 - i] * 8388608.0));
        WriteY(first + ULONG(i), word);
        if (alsoX)
            WriteX(first + ULONG(i), word);
    }
}

// Both memories get the same pair at the same offsets. StdModLFOSpeed and StdModPan later replace
// the second word of a pair in Y only.
void cFXManagerDriver::WriteRampPair(ULONG offset, ULONG second)
{
    WriteY(mRampBase + offset, 0x200000);
    WriteY(mRampBase + offset + 1, second);
    WriteX(mRampBase + offset, 0x200000);
    WriteX(mRampBase + offset + 1, second);
}

void cFXManagerDriver::StdModLFOSpeed()
{
    using namespace FXManagerDriverNonReverb;
    eIFXDSPParamSubType subType = IFX_SUBTYPE_NONE;
    // The slot is found by type and reports its sub-type, so one method serves the flanger,
    // chorus, symphonic and phaser speed laws. Step 10 is 0.5 Hz in the flanger table and 1.0 Hz
    // in the phaser table.
    const UWORD value = mNetObject->TakeFirstParameterOfType(kLFOSpeed, subType);
    const float* table = SpeedTable(subType);
    float hz = kFallbackSpeed;
    if (table)
        hz = table[Entry(value)];
    else
        QZ_ERROR("no Speed type selected 0x%X", unsigned(subType));
    WriteY(mRampBase + 1, ULONG(FXEffectLaws::LFOIncrement(hz)));
    // The second word is a distance per sample: twice full scale for each LFO cycle, times the
    // cycles per second, times the sample period. Both words come from the same hz and must change
    // together.
    const float step = float(2.0f * hz * FXEffectLaws::kFullScale);
    WriteY(mTimeBase + 4, ULONG(SLONG(float(double(step) * FXEffectLaws::kSamplePeriod))));
}

void cFXManagerDriver::StdModLFOSelector(eIFXDSPParamType type)
{
    const UWORD value = TakeParameter(type, FXManagerDriverNonReverb::kNone);
    // Words + 5 to + 9 are one switch per LFO shape. All are cleared first so that two shapes are
    // never left on together; shape 3 then sets + 8. An unknown shape leaves all five at 0.
    for (ULONG i = 5; i <= 9; ++i)
        WriteY(mRampBase + i, 0);
    const unsigned shape = UWORD(FXManagerDriverNonReverb::Step(value));
    if (shape > 4) {
        QZ_ERROR("not a LFO selectable type 0x%X", shape);
        return;
    }
    WriteY(mRampBase + 5 + shape, kUnity);
}

void cFXManagerDriver::StdModManualLFO()
{
    const int value = FXEffectLaws::HoldToRange(
        TakeParameter(FXManagerDriverNonReverb::kManualLFO, FXManagerDriverNonReverb::kNone), 0, 256, "Manual LFO");
    // The value runs from 0 to 256 and the result falls along a square: 0 gives 8388607, 128 gives
    // 2097151 and 256 gives 0. Past 256 the square would rise again, which is why the range is
    // held first.
    const float x = 1.0f - float(value) * 0.00390625f;
    WriteY(mRampBase + 10, ULONG(SLONG(x * x * 8388607.0f)));
}

void cFXManagerDriver::StdModLFOPhaseSplit()
{
    const int n = FXManagerDriverNonReverb::Step(
        TakeParameter(FXManagerDriverNonReverb::kLFOPhase, FXManagerDriverNonReverb::kNone));
    // Both words are cleared before one is set, so a change of mode cannot leave both at unity. An
    // unknown mode leaves both at 0.
    WriteY(mRampBase + 11, 0);
    WriteY(mRampBase + 12, 0);
    if (n == 0)
        WriteY(mRampBase + 11, kUnity);
    else if (n == 1)
        WriteY(mRampBase + 12, kUnity);
    else
        QZ_ERROR("LFO phase split mode not selectable type 0x%X", unsigned(UWORD(n)));
}

void cFXManagerDriver::StdModPan()
{
    using namespace FXManagerDriverNonReverb;
    // Speed and depth are taken as a pair, so a change to either rewrites ramp words + 3 and + 4.
    const UWORD speed = TakeParameter(kPanSpeed, kNone);
    const UWORD depth = TakeParameter(kPanDepth, kNone);
    WriteY(mRampBase + 3, ULONG(FXEffectLaws::LFOIncrement(kPanSpeedLaw[Entry(speed)])));
    // A depth of 0 dB or below gives no panning; the negation of the most
    // negative code is held at +128 dB so it cannot wrap.
    const int negated = -int(UWORDToGain(depth));
    const GAIN g = GAIN(negated > 32767 ? 32767 : negated);
    // The depth is turned into an attenuation and its gain word taken from unity, so a deeper
    // setting subtracts less and leaves a larger word.
    WriteY(mRampBase + 4, ULONG(SLONG(kUnity) - SLONG(GainWord(g))));
}

void cFXManagerDriver::StdModMultiVoice()
{
    const int n = FXManagerDriverNonReverb::Step(
        TakeParameter(FXManagerDriverNonReverb::kMultiVoice, FXManagerDriverNonReverb::kNone));
    // Mode 0 sets two of the four words to unity and the others to 0, while mode 1 sets all four
    // to 0.75. The phaser keeps its offset in + 14 and its regeneration in + 17, so running this
    // on a phaser program would overwrite them.
    if (n == 0) {
        WriteY(mRampBase + 14, kUnity);
        WriteY(mRampBase + 15, 0);
        WriteY(mRampBase + 16, kUnity);
        WriteY(mRampBase + 17, 0);
    } else if (n == 1) {
        for (ULONG i = 14; i <= 17; ++i)
            WriteY(mRampBase + i, FXManagerDriverNonReverb::kThreeQuarters);
    } else {
        QZ_ERROR("not a voice mode type 0x%X", unsigned(UWORD(n)));
    }
}

// The delay words are sums of predelay, width and depth, so all three slots are taken and all sums
// rebuilt whichever of them changed.
void cFXManagerDriver::StdModDelayPtrs()
{
    using namespace FXManagerDriverNonReverb;
    eIFXDSPParamSubType depthType = IFX_SUBTYPE_NONE;
    eIFXDSPParamSubType predelayType = IFX_SUBTYPE_NONE;
    eIFXDSPParamSubType widthType = IFX_SUBTYPE_NONE;
    const UWORD depthValue = mNetObject->TakeFirstParameterOfType(kDepth, depthType);
    const UWORD predelayValue = mNetObject->TakeFirstParameterOfType(kPredelay, predelayType);
    const UWORD widthValue = mNetObject->TakeFirstParameterOfType(kWidth, widthType);

    ULONG d = kFallbackDepth;
    if (const ULONG* table = DepthTable(depthType))
        d = table[Entry(depthValue)];
    else
        QZ_ERROR("no depth type selected 0x%X", unsigned(depthType));
    WriteY(mRampBase + 13, d);

    const unsigned h = UWORD(Step(widthValue));
    // The step counts milliseconds, turned into samples at 48 kHz: step 10 gives 480. Steps 0 and
    // 1 are replaced below for sub-types 25 to 27, where they act as an off and on choice; step 1
    // of sub-type 27 gives 480 instead of 48.
    ULONG w = ULONG(SLONG(h * 0.001 * 48000));
    if (h <= 1) {
        switch (int(widthType)) {
        case 27:
            w = h == 1 ? 480 : 144;
            break;
        case 26:
            w = h == 1 ? 480 : 0;
            break;
        case 25:
            w = h == 1 ? 33 : 0;
            break;
        default:
            break;
        }
    }

    const int p = Step(predelayValue);
    // The defaults stand for an unknown sub-type. Sub-types 22 to 24 change the predelay and keep
    // the limits of 480 and 520, while 28 replaces all three.
    sPredelay pre = {480, 480, 520};
    switch (int(predelayType)) {
    case 22:
        // Outside steps 1 to 3 the flanger falls back to 19 samples and the EQ bands keep their
        // earlier settings.
        if (p >= 1 && p <= 3) {
            const sFlangerBands& bands = kFlangerBands[p - 1];
            pre.mPredelay = bands.mPredelay;
            mNetObject->SetPEQBand(0, eFXLFShelf, bands.mGain0, bands.mFreq0);
            mNetObject->SetPEQBand(1, eFXHFShelf, bands.mGain1, bands.mFreq1);
        } else {
            pre.mPredelay = 19;
            QZ_ERROR("no flanger predelay defined for Param = %d", p);
        }
        break;
    case 23:
        pre.mPredelay = 384;
        break;
    case 24:
        pre.mPredelay = kDoublerPredelay[Entry(predelayValue)];
        break;
    case 28:
        pre = {72, 48, 72};
        break;
    default:
        QZ_ERROR("no pre delay type selected 0x%X", unsigned(predelayType));
        break;
    }

    // A doubler with predelay 480, depth 96 and width 480 gets 480 in + 9 and 960 in + 13. Half
    // the depth is added for + 17 and + 18, which become 528 and 1008.
    const ULONG m = pre.mPredelay;
    WriteY(mTimeBase + 9, m);
    WriteY(mTimeBase + 11, pre.mSecondLimit);
    WriteY(mTimeBase + 17, m + d / 2);
    WriteY(mTimeBase + 13, m + w);
    WriteY(mTimeBase + 15, pre.mThirdLimit);
    WriteY(mTimeBase + 18, m + w + d / 2);
}

// StdModModeType writes 0 to + 20 in modes 1 and 2. When both methods run on a program other than
// the phaser, the later call decides that word.
void cFXManagerDriver::StdModRegen()
{
    using namespace FXManagerDriverNonReverb;
    eIFXDSPParamSubType subType = IFX_SUBTYPE_NONE;
    const UWORD value = mNetObject->TakeFirstParameterOfType(kRegen, subType);
    const ULONG word = GainWord(kModRegen[Entry(value)]);
    // The phaser's program keeps its regeneration where the others keep voice words.
    WriteY(mRampBase + (int(subType) == 33 ? 17 : 20), word);
}

void cFXManagerDriver::StdModModeType()
{
    using namespace FXManagerDriverNonReverb;
    const int n = Step(TakeParameter(kMode, kNone));
    // "Mod Type" only says which family the program is of; the tremolo has
    // none, and a lookup of a missing slot would consume slot 0.
    if (mNetObject->HasParameter(kModType, kNone))
        TakeParameter(kModType, kNone);
    // Both slots are taken before this test, so an unknown mode leaves the earlier gains in place.
    if (n < 0 || n > 2) {
        QZ_ERROR("not a mod mode type 0x%X", unsigned(UWORD(n)));
        return;
    }
    for (int i = 0; i < kModeWordCount[n]; ++i)
        WriteY(mRampBase + kModeWords[n][i].mOffset, kModeWords[n][i].mWord);
}

void cFXManagerDriver::PhaserModFiltersAB()
{
    using namespace FXManagerDriverNonReverb;
    const UWORD a = TakeParameter(kPhaserFilters, eIFXDSPParamSubType(34));
    const UWORD b = TakeParameter(kPhaserFilters, eIFXDSPParamSubType(35));
    // The mask clears the lowest bit and the subtraction then makes the word odd. An offset of 100
    // in slot A gives 12, then 11; an offset of 108 gives 13, is cut to 12 and ends as 11 too.
    WriteY(mTimeBase + 11, ULONG((((int(a) - 0x8000) / 8) & 0xFFFE) - 1));
    // Slot B is doubled instead of divided, so step 4 gives 8 and then 7.
    WriteY(mTimeBase + 12, ULONG(((2 * Step(b)) & 0xFFFE) - 1));
}

void cFXManagerDriver::PhaserDepthOffset()
{
    using namespace FXManagerDriverNonReverb;
    float depth = float(Step(TakeParameter(kPhaserDepth, kNone)));
    // The offset slot is turned round its middle of 256: step 56 gives +200 and step 456 gives
    // -200.
    float offset = 256.0f - float(Step(TakeParameter(kPhaserOffset, kNone)));
    // Depth plus twice the offset's distance from the middle stays within
    // 512: half the excess comes off the depth, a quarter off the distance.
    const float total = 2.0f * std::fabs(offset) + depth;
    if (total > 512.0f) {
        // For depth 300 and offset 200 the total is 700 and the excess 188. The depth loses 94 and
        // becomes 206, the offset loses 47 and becomes 153, and 2 * 153 + 206 is 512 again.
        const float excess = total - 512.0f;
        depth -= float(UWORD(SLONG(0.5f * excess)));
        // The sign is tested so that either side moves towards the middle; a plain subtraction
        // would push a negative offset further out.
        offset += offset >= 0.0f ? -excess * 0.25f : excess * 0.25f;
    }
    // Depth and offset limit each other, so both words are written on each call. The depth of 206
    // above becomes 3375104 and the offset of 153 becomes 5013504.
    WriteY(mRampBase + 13, ULONG(SLONG(depth * 16384.0f)));
    WriteY(mRampBase + 14, ULONG(SLONG(offset * 32768.0f)));
}

void cFXManagerDriver::PhaserDistortionGain()
{
    using namespace FXManagerDriverNonReverb;
    const UWORD a = TakeParameter(kDistortGain, eIFXDSPParamSubType(36));
    const UWORD b = TakeParameter(kDistortGain, eIFXDSPParamSubType(37));
    // In the phaser these time words hold gains. StdModDelayPtrs writes a predelay to the same + 9
    // for the modulation programs, so the two must not serve one program.
    WriteY(mTimeBase + 9, GainWord(UWORDToGain(a)));
    WriteY(mTimeBase + 10, GainWord(UWORDToGain(b)));
}

void cFXManagerDriver::SubHarmonicLevelsPhaseType()
{
    using namespace FXManagerDriverNonReverb;
    const UWORD levelA = TakeParameter(kSubHarmLevel, eIFXDSPParamSubType(31));
    const UWORD levelB = TakeParameter(kSubHarmLevel, eIFXDSPParamSubType(32));
    const int phase = Step(TakeParameter(kSubHarmPhase, kNone));
    // Step 1 of level A is a true 0 and bypasses the gain table.
    ULONG a = Step(levelA) == 1 ? 0 : GainWord(kSubHarmLevelLaw[Entry(levelA)]);
    const ULONG b = GainWord(kSubHarmLevelLaw[Entry(levelB)]);
    // Phase type 1 forces level A to 0 whatever its slot says. The level therefore has to be
    // worked out before this and written after it, and going back to type 0 restores it from the
    // slot.
    if (phase == 1) {
        WriteY(mRampBase + 0, kUnity);
        mNetObject->SetPEQFreq(5, 19028);
        a = 0;
    } else if (phase == 0) {
        WriteY(mRampBase + 0, 0x800000);
        mNetObject->SetPEQFreq(5, 14966);
    } else {
        // With an unknown phase type the two levels are still written, while ramp word + 0 and the
        // frequency of EQ band 5 stay as they were.
        QZ_ERROR("phase type not selectable type 0x%X", unsigned(UWORD(phase)));
    }
    WriteY(mRampBase + 2, a);
    WriteY(mRampBase + 3, b);
}

// These start values must be in place before the StdMod setters run, which replace time word + 4,
// the delay words from + 9 on and much of the ramp block.
void cFXManagerDriver::StdModConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    const ULONG time[19] = {0, kUnity, 0, kUnity, 512, 0x400000, 512, 0, 512, 256, 0, 48, 0, 336, 0, 48, 0, 0, 0};
    for (ULONG i = 0; i < 19; ++i)
        WriteY(mTimeBase + i, time[i]);
    WriteRampPair(0, 2048);
    WriteRampPair(2, 512);
    // Entry i goes to ramp word 4 + i, after the two pairs. The defaults match real settings:
    // unity at + 5 is LFO shape 0, + 12 is phase split 1, and + 14 to + 17 are voice mode 0.
    const ULONG ramp[20] = {0x10000, kUnity, 0, 0, 0, 0,      0,       0,       kUnity, 0,
                            kUnity,  0,      kUnity, 0, 0, kUnity, 0, 0x5A8240, 0x5A8240, 0};
    for (ULONG i = 0; i < 20; ++i)
        WriteY(mRampBase + 4 + i, ramp[i]);
}

void cFXManagerDriver::PhaserModConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    // The first nine words equal those of the modulation programs. From + 9 on the phaser differs:
    // + 9 and + 10 are the gains of PhaserDistortionGain, + 11 and + 12 the words of
    // PhaserModFiltersAB.
    const ULONG time[19] = {0, kUnity, 0, kUnity, 512, 0x400000, 512, 0, 512, 0x100000, kUnity, 16, 16, 0, 0, 0, 0, 0, 0};
    for (ULONG i = 0; i < 19; ++i)
        WriteY(mTimeBase + i, time[i]);
    WriteRampPair(0, 2048);
    WriteRampPair(2, 512);
    // Unity at + 8 preselects LFO shape 3, and 0x400000 at + 17 is the start value of the word
    // StdModRegen writes for sub-type 33.
    const ULONG ramp[20] = {0x10000, 0, 0, 0, kUnity, 0, 0, 0, kUnity, 0, 0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0};
    for (ULONG i = 0; i < 20; ++i)
        WriteY(mRampBase + 4 + i, ramp[i]);
}

// The tremolo has no delay taps to set up here, so it stops at time word + 8 and ramp word + 11.
// The values it does write to the time block match the start of the other two programs.
void cFXManagerDriver::StdTremConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    const ULONG time[9] = {0, kUnity, 0, kUnity, 512, 0x400000, 512, 0, 512};
    for (ULONG i = 0; i < 9; ++i)
        WriteY(mTimeBase + i, time[i]);
    WriteRampPair(0, 2048);
    WriteRampPair(2, 512);
    const ULONG ramp[8] = {0x10000, kUnity, 0, 0, 0, 0, kUnity, 0};
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mRampBase + 4 + i, ramp[i]);
}

void cFXManagerDriver::SubHarmonicSynthConstIni()
{
    WriteLayoutHead(mCoeffBase);
    // This program writes its own layout words + 2 to + 7 in place of WriteDefaultLayout; + 4 and
    // + 5 get a layout value and the rest are 0.
    const ULONG layout[6] = {0, 0, mLayoutValues[3], mLayoutValues[4], 0, 0};
    for (ULONG i = 0; i < 6; ++i)
        WriteX(mLayoutBase + 2 + i, layout[i]);
    for (ULONG i = 0; i < 4; ++i)
        WriteY(mTimeBase + i, 0);
    // The value equals that of phase type 0. Both levels below start at 0, so they stay silent
    // until SubHarmonicLevelsPhaseType writes them; that method does not touch + 1, which keeps
    // the value set here.
    WriteY(mRampBase + 0, 0x800000);
    WriteY(mRampBase + 1, 0xC50000);
    WriteY(mRampBase + 2, 0);
    WriteY(mRampBase + 3, 0);
}
