// The driver's words of the two-channel de-esser ("Deesser"): each channel's
// threshold from its reduction, its response and its low-pass band on the unit
// EQ; Link makes channel 2 follow channel 1.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManager.h"

namespace FXManagerDriverDeEsser {

// Turns the de-esser's stored parameter steps into DSP words and filter settings.
// DeesserParameterChange reads both channels, converts them through the two word functions, lets
// Link overwrite channel 2, and then writes the results. DeesserConstIni lays out the unit and
// zeroes its working words, the two threshold words among them.
constexpr eIFXDSPParamType kReduction = eIFXDSPParamType(93);
constexpr eIFXDSPParamType kLPFFreq = eIFXDSPParamType(94);
constexpr eIFXDSPParamType kResponse = eIFXDSPParamType(95);
constexpr eIFXDSPParamType kLink = eIFXDSPParamType(96);
constexpr int kLastReduction = 40;
constexpr int kResponses = 20;

const float kResponseSteps[kResponses] = {0.00390625f, 0.0055f, 0.0063f, 0.0072f, 0.0081f, 0.009f,  0.0095f,
                                     0.01f,       0.015625f, 0.03125f, 0.041f, 0.05f, 0.0625f, 0.075f,
                                     0.0875f,     0.1f,    0.125f,  0.25f,   0.375f, 0.5f};

// One channel's finished values, gathered before anything is written so that Link can replace
// channel 2 with a single copy.
struct sChannel {
    ULONG mThreshold;
    ULONG mResponse;
    UWORD mFrequency;
};

} // namespace FXManagerDriverDeEsser

// Steps below 2 get a fixed word that lies off the line used for the rest. Step 40 gives entry
// -6144, which is -24 dB, and so 720896 - 419424 = 301472.
ULONG cFXManagerDriver::DeesserThresholdWord(int reduction)
{
    using namespace FXManagerDriverDeEsser;
    if (reduction < 2)
        return 0x150000;
    if (reduction > kLastReduction) {
        QZ_ERROR("De-esser reduction %d beyond the table, %d used", reduction, kLastReduction);
        reduction = kLastReduction;
    }
    // 720896 at 0 dB, 17476 per dB of reduction (0.6 dB per step).
    const SWORD entry = SWORD(-153.6 * reduction);
    return ULONG(SLONG(entry * 0.00390625 * 17476 + 720896));
}

// Steps count from 1. The table value is scaled by 2^23 and then by 0.11, so step 1 gives 32768 *
// 0.11 = 3604 and step 20 gives 461373.
ULONG cFXManagerDriver::DeesserResponseWord(int response)
{
    using namespace FXManagerDriverDeEsser;
    if (response < 1 || response > kResponses) {
        const int held = response < 1 ? 1 : kResponses;
        QZ_ERROR("De-esser response %d beyond the table, %d used", response, held);
        response = held;
    }
    const float x = kResponseSteps[response - 1] * 8388608.0f;
    return ULONG(SLONG(double(x) * 0.11));
}

void cFXManagerDriver::DeesserParameterChange()
{
    using namespace FXManagerDriverDeEsser;
    sChannel channel[2];
    for (int c = 0; c < 2; ++c) {
        const int sub = 57 + c;
        const int reduction = UWORD(cFXManagerNetObject::OffsetStep(TakeSlot(kReduction, sub)));
        channel[c].mFrequency = TakeSlot(kLPFFreq, sub);
        const int response = cFXManagerNetObject::OffsetStep(TakeSlot(kResponse, sub));
        channel[c].mThreshold = DeesserThresholdWord(reduction);
        channel[c].mResponse = DeesserResponseWord(response);
    }
    // The copy covers threshold, response and filter frequency alike, and must come after the loop
    // and before the writes.
    if (cFXManagerNetObject::IsSwitchOn(TakeSlot(kLink, IFX_SUBTYPE_NONE)))
        channel[1] = channel[0];
    WriteY(mTimeBase + 39, channel[0].mThreshold);
    WriteY(mTimeBase + 49, channel[1].mThreshold);
    mNetObject->SetPEQFreq(0, channel[0].mFrequency);
    // Channel 2 uses EQ band 2, not band 1.
    mNetObject->SetPEQFreq(2, channel[1].mFrequency);
    WriteY(mRampBase + 0, channel[0].mResponse);
    WriteY(mRampBase + 1, channel[1].mResponse);
}

void cFXManagerDriver::DeesserConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, mTimeBase + 32);
    WriteX(mLayoutBase + 3, mTimeBase + 41);
    WriteX(mLayoutBase + 4, mTimeBase);
    WriteX(mLayoutBase + 5, mLayoutValues[3]);
    WriteX(mLayoutBase + 6, mLayoutValues[4]);
    WriteX(mLayoutBase + 7, mTimeBase + 16);
    WriteX(mLayoutBase + 8, 0);
    WriteX(mLayoutBase + 9, 0);
    static const ULONG kZeros[6] = {0, 1, 2, 3, 16, 17};
    for (ULONG i : kZeros)
        WriteY(mTimeBase + i, 0);
    for (ULONG i = 32; i <= 51; ++i)
        WriteY(mTimeBase + i, 0);
}
