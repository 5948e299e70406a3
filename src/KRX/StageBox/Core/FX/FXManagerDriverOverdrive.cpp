// The driver's words of the two-stage "Overdrive": drive, bias, asymmetry and
// in/out per stage, emphasis bands split between the unit EQ and the
// program's own opposite-gain bells, and a bank of six bell filters.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

namespace FXManagerDriverOverdrive {

constexpr eIFXDSPParamType kDrive = eIFXDSPParamType(153);
constexpr eIFXDSPParamType kBias = eIFXDSPParamType(154);
constexpr eIFXDSPParamType kAsym = eIFXDSPParamType(155);
constexpr eIFXDSPParamType kBypass = eIFXDSPParamType(156);
constexpr eIFXDSPParamType kEmphasisFreq = eIFXDSPParamType(157);
constexpr eIFXDSPParamType kEmphasisGain = eIFXDSPParamType(158);
constexpr eIFXDSPParamType kFilterFreq = eIFXDSPParamType(159);
constexpr eIFXDSPParamType kFilterGain = eIFXDSPParamType(160);
constexpr int kStage1 = 69;
constexpr int kStage2 = 70;
constexpr ULONG kQuarter = 0x200000;
constexpr double kBellQ = 2.5;
constexpr double kBellScale = 8.0;

// Ramp-block offset of a stage's first word (drive), or -1.
inline int StageBase(eIFXDSPParamSubType subType)
{
    return int(subType) == kStage1 ? 0 : int(subType) == kStage2 ? 5 : -1;
}

inline void LogUnhandled(eIFXDSPParamSubType subType)
{
    QZ_ERROR("Unhandled ParameterSubType: %d", int(subType));
}

// One word of a stage's block; a sub-type of no stage is logged.
inline void WriteStageWord(cFXManagerDriver& driver, eIFXDSPParamSubType subType, ULONG offset, ULONG word)
{
    const int base = StageBase(subType);
    if (base < 0)
        LogUnhandled(subType);
    else
        driver.WriteY(driver.mRampBase + ULONG(base) + offset, word);
}

// A bell of the program's own, in the unit EQ mailbox's word order.
inline void Bell(double gainDB, UWORD freqCode, double* c)
{
    cBiquadFunctions::ConstantQBell(gainDB, UWORDToFreq(freqCode), kBellQ, kBellScale, FXEffectLaws::kSamplePeriod,
                                    c[0], c[1], c[2], c[3], c[4]);
}

inline double CodeGainDB(UWORD code)
{
    return (int(code) - 0x8000) * 0.00390625;
}

} // namespace FXManagerDriverOverdrive

void cFXManagerDriver::OverdriveMultiplierChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverOverdrive;
    const UWORD bypass = TakeParameter(kBypass, subType);
    const GAIN g = UWORDToGain(TakeParameter(kDrive, subType));
    const ULONG level = GainWord(g);
    // Half the drive, truncated to whole 1/256 dB; below -12 dB the stage
    // holds its half-drive word at 0.25.
    const double half = (int(GainToUWORD(g)) - 0x8000) * 0.5;
    const ULONG halfWord = half < -3072.0 ? kQuarter : GainWord(UWORDToGain(UWORD(int(half) ^ 0x8000)));
    const int base = StageBase(subType);
    if (base < 0) {
        LogUnhandled(subType);
        return;
    }
    const bool on = bypass != 0;
    WriteY(mRampBase + ULONG(base), level);
    WriteY(mRampBase + ULONG(base) + 3, on ? kUnity : 0);
    WriteY(mRampBase + ULONG(base) + 4, on ? halfWord : kQuarter);
}

void cFXManagerDriver::OverdriveBiasChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverOverdrive;
    const ULONG word = GainWord(UWORDToGain(TakeParameter(kBias, subType)));
    WriteStageWord(*this, subType, 1, word);
}

void cFXManagerDriver::OverdriveSymmetryChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverOverdrive;
    WriteStageWord(*this, subType, 2, TakeParameter(kAsym, subType));
}

void cFXManagerDriver::OverdriveFiltersChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverOverdrive;
    const UWORD freq = TakeParameter(kFilterFreq, subType);
    const UWORD gain = TakeParameter(kFilterGain, subType);
    double c[5];
    Bell(CodeGainDB(gain), freq, c);
    // Block of bands 71 ... 76; the bank runs 74, 75, 76, 71, 72, 73 from + 32.
    static const ULONG kBlock[6] = {47, 52, 57, 32, 37, 42};
    const int band = int(subType) - 71;
    if (band < 0 || band > 5) {
        LogUnhandled(subType);
        return;
    }
    WriteBiquadWords(mRampBase + kBlock[band], c, false);
}

void cFXManagerDriver::OverdriveEmphasisChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverOverdrive;
    const UWORD freq = TakeParameter(kEmphasisFreq, subType);
    const UWORD gain = TakeParameter(kEmphasisGain, subType);
    const double g = CodeGainDB(gain);
    double c[5];
    Bell(-g, freq, c);
    const UWORD inverse = UWORD(int(g * -256.0) ^ 0x8000);
    // Bands 71 and 74 take the opposite gain in a second unit EQ band, 72 and
    // 75 in the program's own bells; 73 and 76 have no emphasis.
    switch (int(subType)) {
    case 71:
    case 74: {
        const UBYTE band = int(subType) == 71 ? 0 : 2;
        const UBYTE opposite = int(subType) == 71 ? 7 : 5;
        mNetObject->SetPEQFreq(band, freq);
        mNetObject->SetPEQGain(band, gain);
        mNetObject->SetPEQFreq(opposite, freq);
        mNetObject->SetPEQGain(opposite, inverse);
        break;
    }
    case 72:
    case 75: {
        const UBYTE band = int(subType) == 72 ? 1 : 3;
        mNetObject->SetPEQFreq(band, freq);
        mNetObject->SetPEQGain(band, gain);
        WriteBiquadWords(mRampBase + (int(subType) == 72 ? 16 : 21), c, false);
        break;
    }
    case 73:
    case 76:
        break;
    default:
        LogUnhandled(subType);
        break;
    }
}

void cFXManagerDriver::OverdriveConstIni()
{
    WriteLayoutHead(mCoeffBase);
    const ULONG layout[5] = {mRampBase + 16, mRampBase + 32, 0, mLayoutValues[3], mLayoutValues[4]};
    for (ULONG i = 0; i < 5; ++i)
        WriteX(mLayoutBase + 2 + i, layout[i]);
}
