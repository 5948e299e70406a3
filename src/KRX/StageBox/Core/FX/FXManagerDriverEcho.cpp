// The driver's words of the multi-head tape echo ("Echo"): three heads on one
// delay line moved together by the repeat rate, a head selector, feedback,
// tone controls on the unit EQ and the input and echo levels.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <algorithm>
#include <cmath>

namespace FXManagerDriverEcho {

constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr int kFirstType = 227; // "Input Gain" ... "Echo Volume" are 227-233
constexpr int kSlots = 7;
enum { eInput = 0, eRate, eMode, eIntensity, eBass, eTreble, eVolume };

// Heads 1-3 of modes 1-7.
const ULONG kHeadModes[7][3] = {{0x7FFFFF, 0, 0},        {0, 0x7FFFFF, 0},        {0, 0, 0x7FFFFF},
                                {0x666665, 0x666665, 0}, {0, 0x666665, 0x666665}, {0x666665, 0, 0x666665},
                                {0x666665, 0x666665, 0x666665}};
// Feedback (dB) of intensities 1-32.
const float kIntensity[32] = {-90.0f, -30.0f, -25.0f, -20.0f, -15.0f, -12.0f, -10.0f, -8.0f, -7.0f, -6.0f, -5.0f,
                              -4.5f,  -4.0f,  -3.5f,  -3.0f,  -2.5f,  -2.0f,  -1.75f, -1.5f, -1.0f, -0.5f, 0.0f,
                              0.5f,   1.0f,   1.5f,   2.0f,   2.5f,   3.0f,   3.5f,   4.0f,  4.5f,  5.0f};
// Bass and treble 0-10 as gain codes.
const UWORD kTone[11] = {0x7600, 0x7800, 0x7B00, 0x7D00, 0x7F00, 0x8000, 0x8100, 0x8300, 0x8500, 0x8800, 0x8A00};
// The boost of bands 4 and 6 by rate decile.
const UWORD kRateBoost[11] = {0x8000, 0x8000, 0x8000, 0x8100, 0x8100, 0x8100, 0x8100, 0x8200, 0x8200, 0x8300, 0x8300};
const ULONG kTimeConstants[21] = {16385, 116,    0,        16385, 116, 0, 16385, 116, 0, 0, 480000,
                                  17458, 17458,  0x7FFFFF, 11243, 896, 11243, 0, 0x7FFFFF, 0, 0x7FFFFF};
const SLONG kRampConstants[11] = {0x7FFFFF, 0, 0, 0, 0, 0, 0, 629145, 52428, -471859, 0};
constexpr ULONG kSmoothing = 17458;
constexpr ULONG kRampTail = 54901;

// A table row of an unsigned step, held to the table's ends.
inline int Clamp(int n, int first, int last)
{
    return std::min(std::max(n, first), last);
}

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

} // namespace FXManagerDriverEcho

// The input and echo level steps -15..15 shared by the echo and the tape delay.
float cFXManagerDriver::LevelStep(int x)
{
    x = std::min(std::max(x, -15), 15);
    if (x >= 0)
        return (0.7f - 0.125f) / 15.0f * float(x) + 0.125f;
    return (0.022387212f - 0.112201184f) / -14.0f * float(x + 1) + 0.112201184f;
}

void cFXManagerDriver::EchoParamChanged()
{
    using namespace FXManagerDriverEcho;
    UWORD raw[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        raw[i] = mNetObject->GetParameterValue(eIFXDSPParamType(kFirstType + i), kNone);
        mNetObject->ClearParameterChanged(eIFXDSPParamType(kFirstType + i), kNone);
    }
    // Rate, mode, intensity and tone are unsigned steps; the levels signed.
    const unsigned rate = UWORD(Step(raw[eRate]));
    const unsigned mode = UWORD(Step(raw[eMode]));
    const int intensity = Clamp(UWORD(Step(raw[eIntensity])), 1, 32);
    const int bass = Clamp(UWORD(Step(raw[eBass])), 0, 10);
    const int treble = Clamp(UWORD(Step(raw[eTreble])), 0, 10);

    mNetObject->SetPEQFreq(3, FreqToUWORD(1500.0 + 55.0 * rate));
    mNetObject->SetPEQFreq(2, FreqToUWORD(200.0));
    const double m = std::exp(-1.0 / (double(0.01f) * 48000.0));
    const UWORD boost = kRateBoost[std::min(rate / 10u, 10u)];
    mNetObject->SetPEQGain(4, boost);
    mNetObject->SetPEQGain(6, boost);
    mNetObject->SetPEQGain(0, kTone[treble]);
    mNetObject->SetPEQGain(1, kTone[bass]);
    const double r = std::pow(10.0, 0.05 * double(kIntensity[intensity - 1]));
    static const ULONG kSilent[3] = {0, 0, 0};
    const ULONG* heads = mode >= 1 && mode <= 7 ? kHeadModes[mode - 1] : kSilent;

    const float a = float(int(rate) - 100);
    const float slope[3] = {-1.05f, -2.07f, -3.11f};
    const float offset[3] = {60.0f, 117.0f, 176.0f};
    for (ULONG head = 0; head < 3; ++head) {
        const UWORD ms = UWORD(SLONG(slope[head] * a + offset[head]));
        WriteY(mTimeBase + 3 * head, ULONG(SLONG(float(ms) * 48.0f)));
    }
    WriteY(mTimeBase + 10, ULONG(int64_t(float(rate) * 42800872.0f + 15360000.0f)));
    WriteY(mTimeBase + 11, kSmoothing);
    WriteY(mTimeBase + 12, ULONG(SLONG(float(1.0 - m) * 8388607.0f)));
    WriteY(mTimeBase + 13, 0);
    for (ULONG head = 0; head < 3; ++head)
        WriteY(mRampBase + head, heads[head]);
    WriteY(mRampBase + 3, ULONG(SLONG(float(r) / 3.9810717f * 8388607.0f)));
    WriteY(mRampBase + 4, ULONG(int64_t(LevelStep(SWORD(Step(raw[eInput]))) * 8388607.0f)));
    WriteY(mRampBase + 5, ULONG(int64_t(LevelStep(SWORD(Step(raw[eVolume]))) * 8388607.0f)));
    WriteY(mRampBase + 13, ULONG(SLONG((a * -0.003f + 0.5f) * 8388607.0f)));
    WriteY(mRampBase + 15, kRampTail);
}

void cFXManagerDriver::EchoConstIni()
{
    using namespace FXManagerDriverEcho;
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, 0);
    WriteX(mLayoutBase + 3, mLayoutValues[2]);
    WriteX(mLayoutBase + 4, 0);
    for (ULONG i = 3; i < ULONG(kLayoutValues); ++i)
        WriteX(mLayoutBase + 2 + i, mLayoutValues[i]);
    for (ULONG i = 9; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    for (ULONG i = 0; i < 21; ++i) {
        // Words 2, 5, 8 and 9 hold the start of the unit's delay memory.
        const bool start = i == 2 || i == 5 || i == 8 || i == 9;
        WriteY(mTimeBase + i, start ? mSDRAMStart : kTimeConstants[i]);
    }
    for (ULONG i = 0; i < 11; ++i)
        WriteY(mRampBase + i, ULONG(kRampConstants[i]));
    WriteY(mRampBase + 11, 0x200000);
    WriteY(mRampBase + 12, 11243);
    WriteX(mRampBase + 11, 0x200000);
    WriteX(mRampBase + 12, 11243);
    WriteY(mRampBase + 13, kUnity);
    WriteY(mRampBase + 14, 0x200000);
    WriteY(mRampBase + 15, 2048);
    WriteX(mRampBase + 14, 0x200000);
    WriteX(mRampBase + 15, 2048);
}
