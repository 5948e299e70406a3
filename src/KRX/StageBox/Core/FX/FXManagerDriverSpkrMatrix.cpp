// The driver's words of the speaker processor ("SpkrMatrix"): input mode, a
// 15-word mixing matrix from three fixed sets, per-output delays and mutes,
// and three crossovers built from the unit EQ's bands 0-7 (left/right high
// pass on bands 0-3, sub high pass on 4 and 5, sub low pass on 6 and 7).
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManager.h"

#include <algorithm>

namespace FXManagerDriverSpkrMatrix {

// Sets up a speaker processor: input routing, matrix, output delays and mutes, and crossover
// filters. The handlers take slots through TakeSlot, which also clears the changed flag, check the
// step and then write Y words or configure EQ bands. The three crossover handlers differ only in
// the parameter types, band range and direction they hand to SpkrMatrixXover, and
// SpkrMatrixXoverSwitch either runs all three or flattens the eight bands. SpkrMatrixConstIni
// leaves the matrix and mute words at zero, so the coefficient and mute handlers have to run after
// it before an output is opened.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr int kInput = 69;
constexpr int kCoef = 70;
constexpr int kFreqLR = 71;
constexpr int kFreqSubHigh = 72;
constexpr int kFreqSubLow = 73;
constexpr int kDelay = 74;
constexpr int kMutes = 75;
constexpr int kXover = 76;
constexpr int kShapeLR = 77;
constexpr int kShapeSubHigh = 78;
constexpr int kShapeSubLow = 79;
// Sub types 39 to 46 are the eight outputs' delays and 47 to 54 their mutes. The two ranges touch,
// so kOutputs cannot grow without moving one of them.
constexpr int kFirstDelaySub = 39;
constexpr int kFirstMuteSub = 47;
constexpr int kOutputs = 8;
constexpr UWORD kLongestDelay = 4095;
// Frequency codes at which an edge counts as off: a high pass at or below kHighPassOff, a low pass
// at or above kLowPassOff.
constexpr UWORD kHighPassOff = 8787;
constexpr UWORD kLowPassOff = 56622;
constexpr int kLastShape = 5;
constexpr int kCoefWords = 15;
constexpr int kBands = 8;

const ULONG kInputWords[3] = {0, 0x2222222, 0x111111};
// Taken three at a time, set 0 has one full-scale word in each of its first three groups, set 1
// fills four groups and set 2 all five. The filled part of sets 1 and 2 reads the same backwards,
// so a changed word needs its mirror changed too if that symmetry is to stay.
const ULONG kCoefSets[3][kCoefWords] = {
    {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
    {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x06BEE0, 0xEF65FE,
     0x771412, 0, 0, 0},
    {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
     0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F}};
const ULONG kTimeConstants[6] = {7423918, 15812526, 3784101, 3784101, 15812526, 7423918};

// One band's design: FX biquad type and Q code; gain is always 0 dB.
struct sSpkrBand {
    eFXBiquadType meType;
    // In 256ths, 181 is 0.707, 138 is 0.54 and 334 is 1.30, which match the section Qs of second
    // and fourth order Butterworth filters.
    UWORD mQ;
};
constexpr sSpkrBand kFlat = {eFXFlatScale2, 181};
constexpr sSpkrBand HighPass(UWORD q) { return {eFXHPFQScale2, q}; }
constexpr sSpkrBand LowPass(UWORD q) { return {eFXLPFQNoFloor, q}; }
constexpr sSpkrBand kHighPass1st = {eFXHPRCScale2, 256};
constexpr sSpkrBand kLowPass1st = {eFXLPRCScale2, 256};

// Bands 0-7 of slope shapes 0-5.
const sSpkrBand kShapes[kLastShape + 1][kBands] = {
    {kHighPass1st, kFlat, kFlat, kFlat, kHighPass1st, kFlat, kLowPass1st, kFlat},
    {HighPass(181), kFlat, kFlat, kFlat, HighPass(181), kFlat, LowPass(181), kFlat},
    {kHighPass1st, HighPass(256), kFlat, kFlat, kHighPass1st, HighPass(256), kLowPass1st, LowPass(256)},
    {HighPass(138), HighPass(334), kFlat, kFlat, HighPass(138), HighPass(334), LowPass(138), LowPass(334)},
    {kHighPass1st, kHighPass1st, kFlat, kFlat, kHighPass1st, kHighPass1st, kLowPass1st, kLowPass1st},
    {HighPass(181), HighPass(181), kFlat, kFlat, HighPass(181), HighPass(181), LowPass(181), LowPass(181)}};

constexpr UWORD kGain0dB = 0x8000;
constexpr UWORD kFreq1k = 36707;
constexpr UWORD kFreq50 = 16791;
constexpr UWORD kFreq10k = 52014;

// Eight flat bands at one frequency.
struct sFlatTable {
    sPEQValues mBands[kBands];
    explicit sFlatTable(UWORD freq)
    {
        for (sPEQValues& b : mBands)
            b = {kGain0dB, freq, kFlat.mQ, kFlat.meType};
    }
};
// kXoverOff serves the switched-off crossover and the starting state; the other two tables replace
// a single edge whose frequency sits at its off limit.
const sFlatTable kXoverOff(kFreq1k);
const sFlatTable kLimitOffLow(kFreq50);
const sFlatTable kLimitOffHigh(kFreq10k);

inline int UnsignedStep(UWORD value)
{
    // The cast turns a negative step into a large number, -1 into 65535, so callers need just an
    // upper bound check.
    return UWORD(cFXManagerNetObject::OffsetStep(value));
}

} // namespace FXManagerDriverSpkrMatrix

void cFXManagerDriver::SpkrMatrixInputType()
{
    using namespace FXManagerDriverSpkrMatrix;
    const int n = cFXManagerNetObject::OffsetStep(TakeSlot(kInput, kNone));
    // The step stays signed here, hence both bounds. TakeSlot has already cleared the changed
    // flag, so a refused step leaves the old input word in place and is not flagged again.
    if (n < 0 || n > 2) {
        QZ_ERROR("Spkr Input Type not selectable type 0x%X", n);
        return;
    }
    WriteY(mTimeBase + 0, kInputWords[n]);
}

void cFXManagerDriver::SpkrMatrixCoefType()
{
    using namespace FXManagerDriverSpkrMatrix;
    const int n = UnsignedStep(TakeSlot(kCoef, kNone));
    if (n > 2) {
        QZ_ERROR("Spkr Matrix Coef Type not selectable type 0x%X", n);
        return;
    }
    // All fifteen words are rewritten, zeros included, so nothing of a fuller set remains when set
    // 0 follows it.
    for (ULONG i = 0; i < ULONG(kCoefWords); ++i)
        WriteY(mRampBase + i, kCoefSets[n][i]);
}

void cFXManagerDriver::SpkrMatrixDelayOffset(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverSpkrMatrix;
    // The place within the range picks the word: sub type 42 gives k = 3 and time word 10. A sub
    // type outside it is refused before TakeSlot, so no slot is read or cleared.
    const int k = int(subType) - kFirstDelaySub;
    if (k < 0 || k >= kOutputs) {
        QZ_ERROR("DelayChannel Type not selectable type 0x%X", subType);
        return;
    }
    UWORD delay = TakeSlot(kDelay, subType);
    if (delay > kLongestDelay) {
        // A tap beyond the output's delay memory would read outside it.
        QZ_ERROR("Spkr Matrix delay %u beyond the delay memory, %u used", unsigned(delay), unsigned(kLongestDelay));
        delay = kLongestDelay;
    }
    WriteY(mTimeBase + 7 + ULONG(k), delay);
}

void cFXManagerDriver::SpkrMatrixChannelMutes(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverSpkrMatrix;
    const int k = int(subType) - kFirstMuteSub;
    if (k < 0 || k >= kOutputs) {
        QZ_ERROR("MuteChannel Type not selectable type 0x%X", subType);
        return;
    }
    const bool muted = cFXManagerNetObject::IsSwitchOn(TakeSlot(kMutes, subType));
    // Sub type 47 goes to word 15 and 54 to word 22. The zero from SpkrMatrixConstIni equals
    // muted, so an output stays muted until its own call arrives here.
    WriteY(mRampBase + 15 + ULONG(k), muted ? 0 : kUnity);
}

void cFXManagerDriver::SpkrMatrixXover(int shapeType, int freqType, UBYTE first, UBYTE count, bool lowPass)
{
    using namespace FXManagerDriverSpkrMatrix;
    // Both slots are taken before the shape is checked, so a bad shape also uses up a pending
    // frequency change and leaves the bands as they were.
    const int n = UnsignedStep(TakeSlot(shapeType, kNone));
    const UWORD freq = TakeSlot(freqType, kNone);
    if (n > kLastShape) {
        QZ_ERROR("Xover not selectable type 0x%X", n);
        return;
    }
    // An edge at its limit gets flat bands whatever the shape. The crossover switch is not read
    // here; the caller decides that the edge is to be set.
    const bool off = lowPass ? freq >= kLowPassOff : freq <= kHighPassOff;
    // Indexed by the unit EQ's own band number. The filter case fills only first to first + count
    // - 1, so FXConfigurePEQs has to get that same range.
    sPEQValues bands[kBands];
    if (off) {
        const sFlatTable& limit = lowPass ? kLimitOffHigh : kLimitOffLow;
        std::copy(limit.mBands, limit.mBands + kBands, bands);
    } else {
        // Shapes 0 and 1 have one section per edge and the others two; the flat bands after them
        // are parked at kFreq1k. Shape 3 on the sub high pass tunes bands 4 and 5 to freq, while
        // shape 1 on left/right tunes band 0 and parks bands 1 to 3.
        const UBYTE tuned = n < 2 ? 1 : 2;
        for (UBYTE b = first; b < first + count; ++b)
            bands[b] = {kGain0dB, b < first + tuned ? freq : kFreq1k, kShapes[n][b].mQ, kShapes[n][b].meType};
    }
    cFXManagerNetObject::FXConfigurePEQs(mNetObject, bands, first, count);
}

void cFXManagerDriver::SpkrMatrixXoverLeftRight()
{
    using namespace FXManagerDriverSpkrMatrix;
    SpkrMatrixXover(kShapeLR, kFreqLR, 0, 4, false);
}

void cFXManagerDriver::SpkrMatrixXoverSubHighPass()
{
    using namespace FXManagerDriverSpkrMatrix;
    SpkrMatrixXover(kShapeSubHigh, kFreqSubHigh, 4, 2, false);
}

void cFXManagerDriver::SpkrMatrixXoverSubLowPass()
{
    using namespace FXManagerDriverSpkrMatrix;
    SpkrMatrixXover(kShapeSubLow, kFreqSubLow, 6, 2, true);
}

void cFXManagerDriver::SpkrMatrixXoverSwitch()
{
    using namespace FXManagerDriverSpkrMatrix;
    const int n = UnsignedStep(TakeSlot(kXover, kNone));
    if (n == 1) {
        // Switching off overwrites all eight bands, so switching on has to rebuild each edge from
        // its current shape and frequency.
        SpkrMatrixXoverLeftRight();
        SpkrMatrixXoverSubHighPass();
        SpkrMatrixXoverSubLowPass();
    } else if (n == 0) {
        cFXManagerNetObject::FXConfigurePEQs(mNetObject, kXoverOff.mBands, 0, kBands);
    } else {
        QZ_ERROR("Xover not selectable type 0x%X", n);
    }
}

void cFXManagerDriver::SpkrMatrixConstIni()
{
    using namespace FXManagerDriverSpkrMatrix;
    // Unlike the other programs the ready word is left alone.
    const bool odd = GetParity() != 0;
    // Words 0 and 1 are part of this table, so WriteLayoutHead is not called. A non-zero parity
    // selects the higher values of words 3 to 6, and word 8 holds 0 only until the block number is
    // written below.
    const ULONG layout[9] = {GetParity(), mCoeffBase, 0x2000, odd ? 0x6000u : 0x4000u, odd ? 0x8000u : 0x4000u,
                             odd ? 3328u : 3200u, odd ? 3520u : 3456u, 0, 0};
    for (ULONG i = 0; i < 9; ++i)
        WriteX(mLayoutBase + i, layout[i]);
    // 112 is also the fallback for an invalid unit number. Otherwise blocks lie 4 apart and repeat
    // after four units: unit 5 gets 116, the same as unit 1.
    ULONG block = 112;
    if (mFXNum >= 8)
        QZ_ERROR("invalid fx num, %d", mFXNum);
    else
        block = 112 + 4 * ULONG(mFXNum % 4);
    WriteX(mLayoutBase + 8, block);
    WriteY(mTimeBase + 0, 0);
    for (ULONG i = 0; i < 6; ++i)
        WriteY(mTimeBase + 1 + i, kTimeConstants[i]);
    for (ULONG i = 7; i <= 14; ++i)
        WriteY(mTimeBase + i, 0);
    // Covers the 15 matrix words and the eight mute words behind them.
    for (ULONG i = 0; i <= 22; ++i)
        WriteY(mRampBase + i, 0);
    cFXManagerNetObject::FXConfigurePEQs(mNetObject, kXoverOff.mBands, 0, kBands);
}
