// The driver's words of the multiband compressors ("MultiBC Four",
// "MultiBCThree"): four band blocks of compressor words, the output trim and
// bypass, and the crossovers built from the twelve unit EQ bands.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>

namespace FXManagerDriverMultiBComp {

// Threshold, attack, release, gain, ratio and band-in slots are taken with a band's sub-type.
// Slope, type, soft knee, bypass, trim and the crossovers are taken with kNone and hold for the
// whole program.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamType kThreshold = eIFXDSPParamType(121);
constexpr eIFXDSPParamType kAttack = eIFXDSPParamType(122);
constexpr eIFXDSPParamType kRelease = eIFXDSPParamType(123);
constexpr eIFXDSPParamType kGain = eIFXDSPParamType(124);
constexpr eIFXDSPParamType kRatio = eIFXDSPParamType(125);
constexpr eIFXDSPParamType kSlope = eIFXDSPParamType(129);
constexpr eIFXDSPParamType kType = eIFXDSPParamType(131);
constexpr eIFXDSPParamType kSoftKnee = eIFXDSPParamType(132);
constexpr eIFXDSPParamType kBypass = eIFXDSPParamType(133);
constexpr eIFXDSPParamType kBandIn = eIFXDSPParamType(134);
constexpr eIFXDSPParamType kTrim = eIFXDSPParamType(135);
// The stride between band blocks: MultiBCompBandWord multiplies by it, and kBandInitial has one
// entry for each word of a block.
constexpr ULONG kBandWords = 21;
constexpr int kRatios = 53;

// Slots store an index into this list, not a ratio, so inserting or reordering entries would
// change the meaning of stored values. Index 22 is 2.0 and index 52 is 20.0.
const double kRatioList[kRatios] = {1.0, 1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45,
                                    1.5, 1.55,  1.6,  1.65,  1.7, 1.75,  1.8,  1.9,   2.0, 2.1,  2.2, 2.3,  2.4, 2.5,
                                    2.6, 2.8,   3.0,  3.2,   3.4, 3.6,   3.8,  4.0,   4.2, 4.4,  4.6, 4.8,  5.0, 5.2,
                                    5.5, 6.0,   6.5,  7.0,   7.5, 8.0,   9.0,  10.0,  12.0, 16.0, 20.0};

// Initial words of a band block; word 18 depends on the band and parity.
const ULONG kBandInitial[kBandWords] = {0, 0, 60, 14362781, 0x7FFFFF, 0, 0, 0x900000, 0, 0, 20480,
                                        0, 128, 0, 0,        0,        0x100000, 2, 0, 0, 0};

// The fixed time words of types 2-5: j15, j8, j17, j11, j12, j10 per band.
struct sFixedTimes {
    ULONG j15, j8, j17, j11, j12, j10;
};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

} // namespace FXManagerDriverMultiBComp

SLONG cFXManagerDriver::MultiBCompRatioWord(int index)
{
    using namespace FXManagerDriverMultiBComp;
    // The word is the negative slope above the threshold as a fraction of 2^23. Ratio 1.0 gives 0,
    // 2.0 gives -4194304 and 20.0 gives -7969177. The index is not checked here, so callers must
    // keep it within 0 to 52.
    return -SLONG((1.0 - 1.0 / kRatioList[index]) * 8388608.0);
}

UBYTE cFXManagerDriver::MultiBCompGetBand(eIFXDSPParamSubType subType)
{
    const int sub = int(subType);
    // Sub-types 63 to 66 stand for bands 0 to 3. Anything else is logged and answered with band 0,
    // so the caller's write then lands in the first band's block.
    if (sub >= 63 && sub <= 66)
        return UBYTE(sub - 63);
    QZ_ERROR("MultiBCompGetBand called for unhandled ParameterSubType: 0x%X", subType);
    return 0;
}

ULONG cFXManagerDriver::MultiBCompBandWord(UBYTE band, ULONG j) const
{
    // Blocks lie one after another: word 7 of band 2 is at mBandBase + 49.
    return mBandBase + FXManagerDriverMultiBComp::kBandWords * band + j;
}

// This sets the start values that the setters below overwrite, so it has to run before them; run
// later, it would reset thresholds, ratios, gains and times to kBandInitial.
void cFXManagerDriver::MultiBCompConstIni()
{
    using namespace FXManagerDriverMultiBComp;
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, mBandBase + 20);
    WriteX(mLayoutBase + 3, mTimeBase);
    WriteX(mLayoutBase + 4, mBandBase);
    WriteX(mLayoutBase + 5, mLayoutValues[2]);
    WriteX(mLayoutBase + 6, mLayoutValues[5]);
    for (ULONG i = 7; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mTimeBase + i, 0);
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mRampBase + i, 0);
    // MultiBCompSetTrim replaces this word. The next two are the bypass pair, and both stay 0
    // until MultiBCompSetBypassed raises one of them to unity.
    WriteY(mRampBase + 8, 0x200000);
    WriteY(mRampBase + 9, 0);
    WriteY(mRampBase + 10, 0);
    // Word 18 is a start value that parity moves by 0x2000, with the bands 64 apart. Band 3 gets
    // 0x40C0 without parity and 0x60C0 with it.
    const ULONG bandStart = GetParity() ? 0x6000 : 0x4000;
    for (UBYTE band = 0; band < 4; ++band)
        for (ULONG j = 0; j < kBandWords; ++j)
            WriteY(MultiBCompBandWord(band, j), j == 18 ? bandStart + 64u * band : kBandInitial[j]);
}

void cFXManagerDriver::MultiBCompSetThreshold(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverMultiBComp;
    const int n = Step(TakeSlot(kThreshold, subType));
    WriteY(MultiBCompBandWord(MultiBCompGetBand(subType), 3), ULONG(ThresholdWord(n)));
}

void cFXManagerDriver::MultiBCompSetRatio(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverMultiBComp;
    // The UWORD cast turns a negative step into a large index, so one upper test covers both ends.
    // Step -1 becomes 65535 and ends as index 52, ratio 20.0.
    int index = UWORD(Step(TakeSlot(kRatio, subType)));
    if (index >= kRatios) {
        QZ_ERROR("Ratio index %d beyond the ratio list, %d used", index, kRatios - 1);
        index = kRatios - 1;
    }
    WriteY(MultiBCompBandWord(MultiBCompGetBand(subType), 7), ULONG(MultiBCompRatioWord(index)));
}

void cFXManagerDriver::MultiBCompSetGain(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverMultiBComp;
    const UWORD gain = TakeSlot(kGain, subType);
    // Gain and band-in share word 16, so both slots are taken whichever of them changed. A band
    // that is switched out gets 0 instead of a gain, and its gain returns when it is switched in
    // again.
    const bool bandIn = cFXManagerNetObject::IsSwitchOn(TakeSlot(kBandIn, subType));
    // The band's gain is lowered by 18.05859375 dB into the image's headroom.
    const ULONG word =
        bandIn ? GainWord(GAIN(SLONG(256.0 * cFXProgramDefine::GetFromOffsetHalved(gain)) - 4623)) : 0;
    WriteY(MultiBCompBandWord(MultiBCompGetBand(subType), 16), word);
}

void cFXManagerDriver::MultiBCompSetTrim()
{
    using namespace FXManagerDriverMultiBComp;
    const UWORD trim = TakeSlot(kTrim, kNone);
    // The offset of 3082 in 1/256 dB lowers the trim by 12.0390625 dB, so a trim of 0 dB goes to
    // GainWord as -3082.
    WriteY(mRampBase + 8, GainWord(GAIN(SLONG(256.0 * cFXProgramDefine::GetFromOffsetHalved(trim)) - 3082)));
}

void cFXManagerDriver::MultiBCompSetSoftKnee(bool fourBands)
{
    using namespace FXManagerDriverMultiBComp;
    const bool on = cFXManagerNetObject::IsSwitchOn(TakeSlot(kSoftKnee, kNone));
    // These are the values kBandInitial gives words 4 to 6, so a freshly initialised block has a
    // hard knee.
    static const ULONG kOff[3] = {0x7FFFFF, 0, 0};
    static const ULONG kOn[3] = {4855383, 441373, 4416528};
    const ULONG* knee = on ? kOn : kOff;
    for (UBYTE band = 0; band < 4; ++band) {
        // The three-band program leaves out block 2 and uses blocks 0, 1 and 3.
        if (band == 2 && !fourBands)
            continue;
        for (ULONG i = 0; i < 3; ++i)
            WriteY(MultiBCompBandWord(band, 4 + i), knee[i]);
    }
}

void cFXManagerDriver::MultiBCompSetBypassed()
{
    using namespace FXManagerDriverMultiBComp;
    const bool on = cFXManagerNetObject::IsSwitchOn(TakeSlot(kBypass, kNone));
    // The two words are complementary: one is at unity while the other is 0.
    WriteY(mRampBase + 9, on ? kUnity : 0);
    WriteY(mRampBase + 10, on ? 0 : kUnity);
}

// The type is shared but the words are per band, so after a type change this must run once for
// each band's sub-type. All cases write the same seven words (2, 8, 10, 11, 12, 15 and 17), which
// keeps nothing of the previous type behind.
void cFXManagerDriver::MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverMultiBComp;
    const UWORD attack = TakeSlot(kAttack, subType);
    const UWORD release = TakeSlot(kRelease, subType);
    // The slots are taken before the type is checked, so a bad type leaves the band's old words in
    // place. A negative step becomes a large unsigned value and fails the same test.
    const unsigned type = UWORD(Step(TakeSlot(kType, kNone)));
    if (type > 5) {
        QZ_ERROR("Type out of range = %d", type);
        return;
    }
    const UBYTE band = MultiBCompGetBand(subType);
    auto word = [&](ULONG j, ULONG value) { WriteY(MultiBCompBandWord(band, j), value); };
    // Types 0 and 1 use the attack and release slots, while types 2 to 5 have fixed times and
    // ignore them. Each case fills one of words 11 and 12 and sets the other to 0; leaving out
    // that zero would keep the earlier type's value active.
    switch (type) {
    case 0:
        word(15, 0x600000);
        word(8, 0);
        word(17, 4);
        word(11, 0);
        word(2, 9);
        word(12, ConvertTimeToLinReleaseCoeff(release));
        word(10, ConvertTimeToExpCoeff(attack));
        return;
    case 1:
        word(15, 0x100000);
        word(8, 0x100000);
        word(17, 36);
        word(12, 0);
        word(2, 9);
        word(11, ConvertTimeToExpCoeff(release));
        word(10, ConvertTimeToExpCoeff(attack));
        return;
    case 2:
        word(15, 0x200000);
        word(8, 0x100000);
        word(17, 36);
        word(11, 0);
        word(2, 9);
        word(12, 5376);
        word(10, 0x50000);
        return;
    case 3:
        word(15, 0x400000);
        word(8, 0x100000);
        word(17, 1);
        word(11, 2048);
        word(2, 9);
        word(12, 0);
        word(10, 0x18800);
        return;
    default: {
        // Types 4 and 5 differ in their per-band time words.
        static const ULONG kRelease4[4][2] = {{768, 0x8000}, {1280, 0x10000}, {1280, 0x10000}, {2048, 0x18000}};
        static const ULONG kRelease5[4][2] = {{2048, 0x18000}, {4613, 0x28000}, {4613, 0x28000}, {6144, 0x40000}};
        // The first column goes to word 11 and the second to word 10. Type 5 on band 3 gives 6144
        // and 0x40000.
        const ULONG* times = type == 4 ? kRelease4[band] : kRelease5[band];
        word(15, 0x400000);
        word(8, 0x100000);
        word(17, 1);
        word(2, 9);
        word(12, 0);
        word(11, times[0]);
        word(10, times[1]);
        return;
    }
    }
}

void cFXManagerDriver::MultiBCompSetCrossover(eIFXDSPParamType type, const UBYTE (*bands)[4], int count)
{
    // Crossover types start at 126, and count limits them to the rows of the caller's table. With
    // two rows, type 128 is refused before its slot is taken.
    const int index = int(type) - 126;
    if (index < 0 || index >= count) {
        QZ_ERROR("unhandled ParameterType: %d", type);
        return;
    }
    const UWORD code = TakeSlot(type, FXManagerDriverMultiBComp::kNone);
    // One crossover is built from four EQ bands, which must all get the same frequency code.
    for (int i = 0; i < 4; ++i)
        mNetObject->SetPEQFreq(bands[index][i], code);
}

void cFXManagerDriver::MultiBCompFourSetFrequency(eIFXDSPParamType type)
{
    static const UBYTE kBands[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    MultiBCompSetCrossover(type, kBands, 3);
}

void cFXManagerDriver::MultiBCompThreeSetFrequency(eIFXDSPParamType type)
{
    // The second crossover takes bands 4, 5, 10 and 11; bands 6 to 9 get no frequency from the
    // three-band program here.
    static const UBYTE kBands[2][4] = {{0, 1, 2, 3}, {4, 5, 10, 11}};
    MultiBCompSetCrossover(type, kBands, 2);
}

void cFXManagerDriver::MultiBCompSetSlope()
{
    using namespace FXManagerDriverMultiBComp;
    const int slope = Step(TakeSlot(kSlope, kNone));
    if (slope < 0 || slope > 2)
        return;
    // The same four filter types are repeated over EQ bands 0-3, 4-7 and 8-11, so all crossovers
    // share one slope.
    static const int kTypes[3][4] = {{11, 9, 10, 9}, {11, 12, 10, 8}, {12, 12, 8, 8}};
    for (UBYTE group = 0; group < 3; ++group)
        for (UBYTE i = 0; i < 4; ++i)
            mNetObject->SetPEQType(UBYTE(4 * group + i), eFXBiquadType(kTypes[slope][i]));
    // Slope 2 sets the Q of all twelve bands. Slopes 0 and 1 set it on the odd bands only, and
    // slope 0 also sets those bands' gain.
    if (slope == 2) {
        for (UBYTE band = 0; band < 12; ++band)
            mNetObject->SetPEQQ(band, 181);
        return;
    }
    for (UBYTE band = 1; band < 12; band += 2)
        mNetObject->SetPEQQ(band, slope == 0 ? 181 : 256);
    if (slope == 0)
        for (UBYTE band = 1; band < 12; band += 2)
            mNetObject->SetPEQGain(band, 0x8000);
}
