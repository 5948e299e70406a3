/*
 * Turns compressor settings into fixed-point coefficient words and writes them into the
 * coefficient memory of an FPGA audio processor. The driver creates the cCompressor object, hands
 * it a pointer to itself and destroys it again; settings come in through the Change methods, are
 * converted by the static functions or the coefficient lookup, and mostly leave through Write at a
 * fixed offset from the compressor base. The wet/dry pair and the side-chain filters go to the
 * processor directly because they have base addresses of their own. The ratio tables share one
 * index range, so the same index can mean another ratio when the type changes.
 */
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

#include <cmath>

namespace {

// mValue goes into the arithmetic and mLabel is text. They differ where the label is rounded, as
// in "2.3 : 1" with 2.25, so neither can be derived from the other.
struct sRatio {
    const char* mLabel;
    double mValue;
};

// "Infinity" is held as 60, which keeps 1 / r finite and needs no special case: RatioWord gives
// (1/60 - 1) * 2^27 = -131980765, just short of the full -2^27.
const sRatio kManualRatios[cCompressorDriver::kRatioCount] = {
    {"1  : 1", 1},        {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05}, {"1.07 : 1", 1.075}, {"1.1 : 1", 1.1},
    {"1.15 : 1", 1.15},   {"1.2 : 1", 1.2},    {"1.25 : 1", 1.25}, {"1.3 : 1", 1.3},    {"1.35 : 1", 1.35},
    {"1.4 : 1", 1.4},     {"1.5 : 1", 1.5},    {"1.6 : 1", 1.6},   {"1.7 : 1", 1.7},    {"1.8 : 1", 1.8},
    {"1.9 : 1", 1.9},     {"2 : 1", 2},        {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},    {"2.7 : 1", 2.75},
    {"3 : 1", 3},         {"3.3 : 1", 3.25},   {"3.5 : 1", 3.5},   {"3.7 : 1", 3.75},   {"4 : 1", 4},
    {"4.3 : 1", 4.25},    {"4.5 : 1", 4.5},    {"4.7 : 1", 4.75},  {"5 : 1", 5},        {"5.3 : 1", 5.25},
    {"5.5 : 1", 5.5},     {"5.7 : 1", 5.75},   {"6 : 1", 6},       {"7 : 1", 7},        {"8 : 1", 8},
    {"10 : 1", 10},       {"12 : 1", 12},      {"16 : 1", 16},     {"20 : 1", 20},      {"40 : 1", 40},
    {"Infinity", 60},
};

// Entries repeat so that all 41 index positions stay valid while only seven ratios exist. The runs
// end at 6, 13, 19, 26, 33, 39 and 40, and OptoFloor depends on those positions.
const sRatio kOptoRatios[cCompressorDriver::kRatioCount] = {
    {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2},
    {"1.2 : 1", 1.2}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5},
    {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"2 : 1", 2},     {"2 : 1", 2},     {"2 : 1", 2},     {"2 : 1", 2},
    {"2 : 1", 2},     {"2 : 1", 2},     {"3 : 1", 3},     {"3 : 1", 3},     {"3 : 1", 3},     {"3 : 1", 3},
    {"3 : 1", 3},     {"3 : 1", 3},     {"3 : 1", 3},     {"4 : 1", 4},     {"4 : 1", 4},     {"4 : 1", 4},
    {"4 : 1", 4},     {"4 : 1", 4},     {"4 : 1", 4},     {"4 : 1", 4},     {"6 : 1", 6},     {"6 : 1", 6},
    {"6 : 1", 6},     {"6 : 1", 6},     {"6 : 1", 6},     {"6 : 1", 6},     {"10 : 1", 10},
};

// The jump from 60 to -5 is no jump in the result: RatioWord uses 1 / r, which falls steadily from
// 1 through 1/60 to -0.2 and on to -1. A negative ratio gives a slope beyond limiting, where the
// output drops as the input rises.
const sRatio k16TRatios[cCompressorDriver::kRatioCount] = {
    {"1  : 1", 1},       {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05},  {"1.1 : 1", 1.1},     {"1.2 : 1", 1.2},
    {"1.3 : 1", 1.3},    {"1.5 : 1", 1.5},    {"1.7 : 1", 1.7},    {"2 : 1", 2},         {"2.1 : 1", 2.1},
    {"2.3 : 1", 2.25},   {"2.5 : 1", 2.5},    {"2.6 : 1", 2.6},    {"2.7 : 1", 2.75},    {"2.85 : 1", 2.85},
    {"3 : 1", 3},        {"3.1 : 1", 3.1},    {"3.3 : 1", 3.25},   {"3.5 : 1", 3.5},     {"3.7 : 1", 3.75},
    {"4 : 1", 4},        {"4.3 : 1", 4.25},   {"4.5 : 1", 4.5},    {"5 : 1", 5},         {"5.5 : 1", 5.5},
    {"6 : 1", 6},        {"7 : 1", 7},        {"8 : 1", 8},        {"10 : 1", 10},       {"12 : 1", 12},
    {"16 : 1", 16},      {"20 : 1", 20},      {"Infinity", 60},    {"Infinity", 60},     {"-5 : 1", -5},
    {"-3.2 : 1", -3.2},  {"-2 : 1", -2},      {"-1.7 : 1", -1.7},  {"-1.5 : 1", -1.5},   {"-1.2 : 1", -1.2},
    {"-1 : 1", -1},
};

const sRatio k16VURatios[cCompressorDriver::kRatioCount] = {
    {"1  : 1", 1},     {"1.1 : 1", 1.1},   {"1.25 : 1", 1.25}, {"1.5 : 1", 1.5},   {"1.6 : 1", 1.6},
    {"1.75 : 1", 1.75}, {"2 : 1", 2},      {"2.1 : 1", 2.1},   {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},
    {"2.6 : 1", 2.6},  {"2.7 : 1", 2.75},  {"2.85 : 1", 2.85}, {"3 : 1", 3},       {"3.1 : 1", 3.1},
    {"3.3 : 1", 3.25}, {"3.5 : 1", 3.5},   {"3.6 : 1", 3.6},   {"3.7 : 1", 3.75},  {"3.85 : 1", 3.85},
    {"4 : 1", 4},      {"4.3 : 1", 4.25},  {"4.5 : 1", 4.5},   {"4.7 : 1", 4.75},  {"5 : 1", 5},
    {"5.3 : 1", 5.25}, {"5.5 : 1", 5.5},   {"5.7 : 1", 5.75},  {"6 : 1", 6},       {"6.5 : 1", 6.5},
    {"7 : 1", 7},      {"7.5 : 1", 7.5},   {"8 : 1", 8},       {"9 : 1", 9},       {"10 : 1", 10},
    {"12 : 1", 12},    {"16 : 1", 16},     {"20 : 1", 20},     {"30 : 1", 30},     {"40 : 1", 40},
    {"Infinity", 60},
};

// Type 2's ratio floor: -6, -7.5, -9, -12, -15 and -20 dB in the threshold's domain.
SLONG OptoFloor(UWORD index)
{
    // The limits are the ends of the runs in kOptoRatios, so both must be edited together. Index
    // 16, for example, is 2 : 1 there and gets -14486613 here; 1.2 : 1 and 1.5 : 1 share the first
    // floor.
    if (index <= 13)
        return -11589290;
    if (index <= 19)
        return -14486613;
    if (index <= 26)
        return -17383935;
    if (index <= 33)
        return -23178580;
    if (index <= 39)
        return -28973226;
    return -38630967;
}

const sRatio* Table(ULONG type)
{
    switch (type) {
    case cCompressor::eOpto: return kOptoRatios;
    case cCompressor::e16T: return k16TRatios;
    case cCompressor::e16VU: return k16VURatios;
    default: return kManualRatios;
    }
}

// An index above 40 becomes 20 instead of reading past the table. That fallback is 3 : 1 in the
// manual and opto tables but 4 : 1 in the other two.
UWORD CheckedIndex(UWORD index)
{
    return index > cCompressorDriver::kMaxRatioIndex ? cCompressorDriver::kDefaultRatioIndex : index;
}

} // namespace

cCompressorDriver::cCompressorDriver(const char* name, cNonVolatileStorageManager& storage,
                                     cFPGAAudioProc* processor, ULONG compressorBase, ULONG wetDryAddress,
                                     ULONG sideChainBase, bool loadDefaults)
    : mProcessor(processor), mCompressorBase(compressorBase), mWetDryAddress(wetDryAddress),
      mSideChainBase(sideChainBase)
{
    // The member initialisers have already run, so the processor and the base addresses are set
    // before the compressor receives this pointer.
    mAudioObject = new cCompressor(name, this, storage, loadDefaults);
}

cCompressorDriver::~cCompressorDriver()
{
    // Done here, while this driver's own members still exist, because the compressor holds a
    // pointer to the driver.
    DestroyAudioObject();
}

// The cast is unchecked and relies on the constructor having stored a cCompressor. The result can
// be null, which is why Reset and SetRecallFilter test it.
cCompressor* cCompressorDriver::GetCompressor() const
{
    return static_cast<cCompressor*>(mAudioObject);
}

void cCompressorDriver::Reset()
{
    if (GetCompressor())
        GetCompressor()->Reset();
}

void cCompressorDriver::SetRecallFilter(bool filter)
{
    if (GetCompressor())
        GetCompressor()->SetRecallFilter(filter);
}

const char* cCompressorDriver::GetRatioLabel(ULONG type, UWORD index)
{
    return Table(type)[CheckedIndex(index)].mLabel;
}

double cCompressorDriver::GetRatioValue(ULONG type, UWORD index)
{
    return Table(type)[CheckedIndex(index)].mValue;
}

SLONG cCompressorDriver::ThresholdWord(GAIN threshold)
{
    // The gain scale has 5120 steps per factor of ten, or 256 per dB, and 4608 is the zero point.
    // The word is the natural logarithm times 2^24: 4608 gives 0, and 3072, which is 6 dB lower,
    // gives about -11589290, the same value as the first opto floor.
    const double level = std::log(std::pow(10.0, (int(threshold) - 4608) / 5120.0));
    return SLONG(level * 0.0625 * 268435456.0);
}

SLONG cCompressorDriver::RatioWord(UWORD index, ULONG type)
{
    // The word is the slope change 1 / r - 1 in units of 2^27. A ratio of 1 gives 0, 2 gives
    // -67108864, and -1 gives -268435456. No table may hold a ratio of 0, as it would divide by
    // zero here.
    const double r = GetRatioValue(type, index);
    return SLONG((1.0 / r - 1.0) * 0.5 * 268435456.0);
}

SLONG cCompressorDriver::RatioFloorWord(UWORD index, ULONG type)
{
    // The index matters for the opto type alone; it is checked first so that the floor and the
    // ratio fall back to the same entry.
    return type == cCompressor::eOpto ? OptoFloor(CheckedIndex(index)) : kRatioFloor;
}

void cCompressorDriver::Write(UWORD offset, ULONG word)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(UWORD(mCompressorBase + offset), word);
}

void cCompressorDriver::ChangeWetDry(SWORD dryGain, SWORD wetGain)
{
    // Both gains are looked up before the processor test, so the conversion runs with or without
    // hardware. Dry takes the first address and wet the one after it.
    const ULONG dry = ULONG(gCoeffLookup.GetCoeff(dryGain, 0, 0));
    const ULONG wet = ULONG(gCoeffLookup.GetCoeff(wetGain, 0, 0));
    if (!mProcessor)
        return;
    mProcessor->WriteCoefficientMemory(UWORD(mWetDryAddress), dry);
    mProcessor->WriteCoefficientMemory(UWORD(mWetDryAddress + 1), wet);
}

void cCompressorDriver::ChangeHold(ULONG word)
{
    Write(eHold, word);
}

void cCompressorDriver::ChangeThreshold(GAIN threshold)
{
    Write(eThreshold, ULONG(ThresholdWord(threshold)));
}

void cCompressorDriver::ChangeKnee(bool on)
{
    // With the knee off, the three words reduce to one unity and two zeros. They belong together
    // as one set, so a change to the knee has to write all of them.
    Write(eKnee6, on ? 14123936 : 0);
    Write(eKnee4, on ? 155372256 : ULONG(ProcessingMaths::kUnity));
    Write(eKnee5, on ? 141328896 : 0);
}

void cCompressorDriver::ChangeRatio(UWORD index, ULONG type)
{
    // A bad index is reported but not dropped: both words are still written, using the default
    // entry that CheckedIndex supplies. The ratio and its floor must be updated together, since
    // the opto floor follows the index.
    if (index > kMaxRatioIndex)
        QZ_ERROR("Compressor ratio index out of range = %d", index);
    Write(eRatio, ULONG(RatioWord(index, type)));
    Write(eRatioFloor, ULONG(RatioFloorWord(index, type)));
}

void cCompressorDriver::ChangeReleaseBurn(ULONG word)
{
    Write(eReleaseBurn, word);
}

void cCompressorDriver::ChangeExpAttack(ULONG word)
{
    Write(eExpAttack, word);
}

void cCompressorDriver::ChangeExpRelease(ULONG word)
{
    Write(eExpRelease, word);
}

void cCompressorDriver::ChangeLinRelease(ULONG word)
{
    Write(eLinRelease, word);
}

void cCompressorDriver::ChangeTransientRelease(ULONG word)
{
    Write(eTransientRelease, word);
}

void cCompressorDriver::ChangeMakeupGain(GAIN gain)
{
    // The subtraction is done in int and the result is saturated before the lookup, so a very low
    // gain cannot wrap round to a high one.
    Write(eMakeupGain, ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(int(gain) - 4623), 0, 0)));
}

void cCompressorDriver::ChangeRMSPk(ULONG first, ULONG second)
{
    Write(eRMSPk1, first);
    Write(eRMSPk2, second);
}

void cCompressorDriver::ChangeDuckDepth(GAIN gain)
{
    Write(eDuckDepth, ULONG(gCoeffLookup.GetCoeff(gain, 0, 0)));
}

void cCompressorDriver::ChangePKHoldDecay(ULONG word)
{
    Write(ePKHoldDecay, word);
}

void cCompressorDriver::UpdateSideChainCoefficients(UBYTE band, UBYTE wordsPerBand, ULONG b0, ULONG b1, ULONG b2,
                                                    ULONG a1, ULONG a2)
{
    // Bands lie wordsPerBand apart: with a stride of 5, band 1 starts at mSideChainBase + 5. The
    // biquad call takes its coefficients in the order b2, b1, b0, a2, a1, the reverse of this
    // method's order within each group.
    if (mProcessor)
        mProcessor->WriteOneBiquad(UWORD(band * wordsPerBand + mSideChainBase), b2, b1, b0, a2, a1);
}
