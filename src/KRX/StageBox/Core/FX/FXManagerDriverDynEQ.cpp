// The driver's words of the four-band dynamic EQ ("Dynamic EQ 4"): per band a
// threshold, a cut or boost applied above or below it, two release settings
// and the band's filter on the unit EQ; band in, bypass, trim and side chain.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManager.h"

#include <cmath>

namespace FXManagerDriverDynEQ {

// Builds the words of four dynamic EQ bands, each a block of 21 words reached through
// MultiBCompBandWord, together with the matching bands of the unit EQ. DynEQ4ConstIni fills the
// blocks with start values; the setters then replace single words as parameters change. Band
// setters take a sub type from 59 to 62, which DynEQGetBand turns into band 0 to 3.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(110);
constexpr eIFXDSPParamType kFrequency = eIFXDSPParamType(111);
constexpr eIFXDSPParamType kCutBoost = eIFXDSPParamType(112);
constexpr eIFXDSPParamType kThreshold = eIFXDSPParamType(113);
constexpr eIFXDSPParamType kAboveBelow = eIFXDSPParamType(114);
constexpr eIFXDSPParamType kRelease = eIFXDSPParamType(115);
constexpr eIFXDSPParamType kBandIn = eIFXDSPParamType(116);
constexpr eIFXDSPParamType kBypass = eIFXDSPParamType(117);
constexpr eIFXDSPParamType kTrim = eIFXDSPParamType(119);
constexpr eIFXDSPParamType kSideChain = eIFXDSPParamType(120);
// Cut/boost runs from 0, the deepest cut, through 24, no change, to 48, the deepest boost.
constexpr int kNoChange = 24;
constexpr int kLastCutBoost = 48;
constexpr int kLastWidth = 32;

// Ratios of cut/boost steps 1-24 away from no change.
const double kCutBoostRatios[24] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5,  1.6,  1.7,  1.8,
                                    2.0,  2.3,  2.6,  3.0,  3.5, 4.0,  5.0,  6.0, 8.0, 12.0, 18.0, 25.0};
const UWORD kWidthQ[kLastWidth + 1] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345,
                                       358, 371, 384, 396, 409, 422, 455, 473, 493, 512, 549,
                                       588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
const ULONG kBandInitial[21] = {0, 0, 60, 14362781, 15687099, 0, 0, 0x900000, 0, 0xC00000, 20480,
                                0, 128, 0xC00000, 0xC00000, 0, 0x100000, 2, 0, 0, 0};
// Words 8, 10, 11 and 17 by release, S and band.
const ULONG kTimes[2][2][4][4] = {
    {{{0x400000, 0x6000, 512, 1}, {0x300000, 0x8000, 576, 1}, {0x200000, 0x7400, 1536, 1}, {0x200000, 0x11000, 1536, 1}},
     {{0, 512, 0x5000, 32}, {0, 2048, 0x3000, 32}, {0, 1536, 0x3000, 1}, {0, 1280, 0x3000, 1}}},
    {{{0x400000, 0x6000, 3328, 1}, {0x300000, 0x8000, 3328, 1}, {0x200000, 0x7400, 3584, 1}, {0x200000, 0x11000, 3840, 1}},
     {{0, 2304, 0x2800, 1}, {0, 2304, 0x4000, 1}, {0, 2304, 0x6800, 1}, {0, 2048, 0x6000, 1}}}};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

} // namespace FXManagerDriverDynEQ

// The index must lie within 0 to 48, as the ratio table has 24 entries for the distance from 24.
// The word is 1 - 1/ratio in units of 2^23, negative for a cut. Index 37 is 13 steps up with ratio
// 2.0 and gives 4194304; index 11 gives -4194304.
SLONG cFXManagerDriver::DynEQCutBoostWord(int index)
{
    using namespace FXManagerDriverDynEQ;
    if (index == kNoChange)
        return 0;
    const int k = index > kNoChange ? index - kNoChange : kNoChange - index;
    const SLONG word = SLONG((1.0 - 1.0 / kCutBoostRatios[k - 1]) * 8388608.0);
    return index > kNoChange ? word : -word;
}

// For a sub type outside 59 to 62 the error is logged and band 0 returned, so the caller goes on
// with band 0.
UBYTE cFXManagerDriver::DynEQGetBand(eIFXDSPParamSubType subType)
{
    const int sub = int(subType);
    if (sub >= 59 && sub <= 62)
        return UBYTE(sub - 59);
    QZ_ERROR("DynEQGetBand called for unhandled ParameterSubType: 0x%X", subType);
    return 0;
}

void cFXManagerDriver::DynEQ4ConstIni()
{
    using namespace FXManagerDriverDynEQ;
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, mBandBase + 20);
    WriteX(mLayoutBase + 3, mTimeBase + 16);
    WriteX(mLayoutBase + 4, mBandBase);
    WriteX(mLayoutBase + 5, mLayoutValues[3]);
    WriteX(mLayoutBase + 6, mLayoutValues[4]);
    for (ULONG i = 7; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    for (ULONG i = 0; i < 4; ++i)
        WriteY(mTimeBase + i, 0);
    // Alternating 16 and 17 is the same routing that DynEQSetSideChain writes for side chain off.
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mTimeBase + 4 + i, 16 + (i & 1));
    for (ULONG i = 12; i < 20; ++i)
        WriteY(mTimeBase + i, 0);
    WriteY(mRampBase + 8, 0);
    // Word 18 is the one start value that differs between bands: each gets its own 64-word
    // stretch, from a base chosen by the unit's parity. Band 2 on odd parity gets 0x6000 + 128 =
    // 0x6080.
    const ULONG bandStart = GetParity() ? 0x6000 : 0x4000;
    for (UBYTE band = 0; band < 4; ++band)
        for (ULONG j = 0; j < 21; ++j)
            WriteY(MultiBCompBandWord(band, j), j == 18 ? bandStart + 64u * band : kBandInitial[j]);
}

void cFXManagerDriver::DynEQSetThreshold(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverDynEQ;
    const int n = Step(TakeSlot(kThreshold, subType));
    WriteY(MultiBCompBandWord(DynEQGetBand(subType), 3), ULONG(ThresholdWord(n)));
}

// Step n stands for n - 18 dB, since 4608 is 18 * 256 and 5120 is 20 * 256. The natural logarithm
// of that level is divided by 16 and scaled by 2^23. Step 18 gives 0, and step 0, at -18 dB, about
// -1086496.
SLONG cFXManagerDriver::ThresholdWord(int n)
{
    const double level = std::pow(10.0, (256.0 * n - 4608.0) / 5120.0);
    return SLONG(std::log(level) * 0.0625 * 8388608.0);
}

// Cut/boost, direction, release and filter are set together because the time words depend on the
// first three at once and the filter type on the width and the band.
void cFXManagerDriver::DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverDynEQ;
    const UBYTE band = DynEQGetBand(subType);
    const UWORD cutBoost = TakeSlot(kCutBoost, subType);
    const bool above = cFXManagerNetObject::IsSwitchOn(TakeSlot(kAboveBelow, subType));
    const UWORD release = TakeSlot(kRelease, subType);
    const UWORD width = TakeSlot(kWidth, subType);
    const UWORD frequency = TakeSlot(kFrequency, subType);

    int index = UWORD(Step(cutBoost));
    if (index > kLastCutBoost) {
        // Held at the deepest boost: wrapping to index 0 would turn it into the deepest cut.
        QZ_ERROR("Dynamic EQ cut/boost %d beyond the table, %d used", index, kLastCutBoost);
        index = kLastCutBoost;
    }
    auto word = [&](ULONG j, ULONG value) { WriteY(MultiBCompBandWord(band, j), value); };
    // Words 5 and 6 are a pair: one is on and the other 0, depending on whether the band acts
    // above or below its threshold.
    word(5, above ? 0x800000 : 0);
    word(6, above ? 0 : kUnity);
    word(7, ULONG(DynEQCutBoostWord(index)));
    const UBYTE r = UBYTE(Step(release));
    // An unknown release leaves the band's time words as they were; the filter settings below are
    // still applied.
    if (r > 1) {
        QZ_ERROR("unhandled release option: %d", r);
    } else {
        word(15, 0);
        word(12, 0);
        // True for a cut above the threshold or a boost below it. Index 24, no change, counts as a
        // boost here.
        const bool s = above != (index >= kNoChange);
        const ULONG* times = kTimes[r][s ? 1 : 0][band];
        word(8, times[0]);
        word(10, times[1]);
        word(11, times[2]);
        word(17, times[3]);
    }
    int w = UWORD(Step(width));
    if (w > kLastWidth) {
        QZ_ERROR("Dynamic EQ width %d beyond the table, %d used", w, kLastWidth);
        w = kLastWidth;
    }
    mNetObject->SetPEQFreq(band, frequency);
    mNetObject->SetPEQQ(band, kWidthQ[w]);
    eFXBiquadType type = eFXAllpassBPF;
    // Width 0 turns the outer bands into low-pass and high-pass types. The two middle bands stay
    // band-pass and use the first Q of the table.
    if (w == 0 && band == 0)
        type = eFXAllpassLPF;
    else if (w == 0 && band == 3)
        type = eFXAllpassHPF;
    mNetObject->SetPEQType(band, type);
}

void cFXManagerDriver::DynEQSetEQInBypassTrim()
{
    using namespace FXManagerDriverDynEQ;
    bool bandIn[4];
    for (int k = 0; k < 4; ++k)
        bandIn[k] = cFXManagerNetObject::IsSwitchOn(TakeSlot(kBandIn, eIFXDSPParamSubType(59 + k)));
    const bool bypass = cFXManagerNetObject::IsSwitchOn(TakeSlot(kBypass, kNone));
    const UWORD trim = TakeSlot(kTrim, kNone);
    // Word 16 is 0x100000 for a band that is out and 0 for one that is in, and bypass forces all
    // four out. DynEQ4ConstIni starts the bands as out.
    for (UBYTE k = 0; k < 4; ++k)
        WriteY(MultiBCompBandWord(k, 16), !bandIn[k] || bypass ? 0x100000 : 0);
    // A fixed -3082, about -12 dB, is part of the level in both cases, so bypass sounds at the
    // level of trim 0. A trim of 6 gives 1536 - 3082 = -1546.
    const GAIN g = bypass ? GAIN(-3082) : GAIN(SLONG(256.0 * cFXProgramDefine::GetFromOffsetHalved(trim)) - 3082);
    WriteY(mRampBase + 8, GainWord(g));
}

// Rewrites the eight routing words at mTimeBase + 4. The first pair is 16 and 17 either way; the
// other six change to 27 through 32 when the side chain is on.
void cFXManagerDriver::DynEQSetSideChain()
{
    using namespace FXManagerDriverDynEQ;
    const bool on = cFXManagerNetObject::IsSwitchOn(TakeSlot(kSideChain, kNone));
    static const ULONG kOff[8] = {16, 17, 16, 17, 16, 17, 16, 17};
    static const ULONG kOn[8] = {16, 17, 27, 28, 29, 30, 31, 32};
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mTimeBase + 4 + i, on ? kOn[i] : kOff[i]);
}
