// The driver's words of the two-voice pitch shifters "VocalShift" and
// "PitchDoubler": pitch factors, delays, levels, output width and the pitch
// LFOs of voice A (sub-type 55) and voice B (sub-type 56).
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>

namespace FXManagerDriverPitch {

constexpr eIFXDSPParamType kCents = eIFXDSPParamType(80);
constexpr eIFXDSPParamType kSemitones = eIFXDSPParamType(81);
constexpr eIFXDSPParamType kOctave = eIFXDSPParamType(82);
constexpr eIFXDSPParamType kDelay = eIFXDSPParamType(83);
constexpr eIFXDSPParamType kLevel = eIFXDSPParamType(84);
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(85);
constexpr eIFXDSPParamType kLFOSpeed = eIFXDSPParamType(86);
constexpr eIFXDSPParamType kLFODepth = eIFXDSPParamType(87);
constexpr eIFXDSPParamType kLink = eIFXDSPParamType(88);
constexpr eIFXDSPParamType kModOn = eIFXDSPParamType(89);
constexpr eIFXDSPParamSubType kVoiceA = eIFXDSPParamSubType(55);
constexpr eIFXDSPParamSubType kVoiceB = eIFXDSPParamSubType(56);

const float kLFOSpeedLaw[20] = {0.1f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f,
                             1.2f, 1.5f,  1.8f,  2.0f, 3.5f,  4.0f, 5.0f, 6.0f, 8.0f, 10.0f};

// One voice's slots as stored.
struct sVoice {
    UWORD mCents, mSemitones, mOctave, mDepth, mModOn;
};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

inline int Cents(UWORD value)
{
    return int(value) - 0x8000;
}

// (ratio - 1) x 8192 of a shift in cents, truncated toward zero.
inline SLONG FactorWord(double cents)
{
    return SLONG((std::pow(2.0, cents / 1200.0) - 1.0) * 8192.0);
}

// Each part of a shift held to its range, so no stored value can take the
// factor beyond +-2500 cents.
inline int VoiceCents(const sVoice& v)
{
    return FXEffectLaws::HoldToRange(Cents(v.mCents), -100, 100, "Pitch cents");
}

inline SLONG ShiftWord(const sVoice& v)
{
    const int semitones = FXEffectLaws::HoldToRange(Step(v.mSemitones), -12, 12, "Pitch semitones");
    const int octave = FXEffectLaws::HoldToRange(Step(v.mOctave), -1, 1, "Pitch octave");
    return FactorWord(SWORD(VoiceCents(v) + 100 * semitones + 1200 * octave));
}

// The pitch LFO swings by a share (the depth in per cent) of the cents shift.
inline SLONG DepthWord(const sVoice& v)
{
    if (!cFXManagerNetObject::IsSwitchOn(v.mModOn))
        return 0;
    const int depth = FXEffectLaws::HoldToRange(Step(v.mDepth), 0, 100, "Pitch LFO depth");
    return FactorWord(double(VoiceCents(v)) * depth / 100.0);
}

// The word of a per-voice operation: `a` for voice A, `b` for voice B, 0 when
// the sub-type is neither (logged).
inline ULONG VoiceWord(eIFXDSPParamSubType subType, ULONG a, ULONG b)
{
    if (subType == kVoiceA)
        return a;
    if (subType == kVoiceB)
        return b;
    QZ_ERROR("unhandled ParameterSubType: %d", int(subType));
    return 0;
}

} // namespace FXManagerDriverPitch

void cFXManagerDriver::PitchShiftFactorChange()
{
    using namespace FXManagerDriverPitch;
    sVoice voices[2];
    const eIFXDSPParamSubType subTypes[2] = {kVoiceA, kVoiceB};
    for (int i = 0; i < 2; ++i) {
        voices[i].mCents = TakeParameter(kCents, subTypes[i]);
        voices[i].mSemitones = TakeParameter(kSemitones, subTypes[i]);
        voices[i].mOctave = TakeParameter(kOctave, subTypes[i]);
        voices[i].mDepth = TakeParameter(kLFODepth, subTypes[i]);
        voices[i].mModOn = TakeParameter(kModOn, subTypes[i]);
    }
    const bool link = cFXManagerNetObject::IsSwitchOn(TakeParameter(kLink, IFX_SUBTYPE_NONE));

    const SLONG a = ShiftWord(voices[0]);
    const SLONG b = link ? a : ShiftWord(voices[1]);
    WriteY(mTimeBase + 50, ULONG(a));
    WriteY(mTimeBase + 51, ULONG(b));
    WriteY(mRampBase + 70, ULONG(DepthWord(voices[0])));
    WriteY(mRampBase + 73, ULONG(DepthWord(voices[1])));
}

void cFXManagerDriver::PitchShiftDelayChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverPitch;
    const UWORD value = TakeParameter(kDelay, subType);
    if (const ULONG address = VoiceWord(subType, mTimeBase + 2, mTimeBase + 26))
        WriteY(address, value);
}

void cFXManagerDriver::PitchShiftLevelChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverPitch;
    const GAIN g = UWORDToGain(TakeParameter(kLevel, subType));
    if (const ULONG address = VoiceWord(subType, mRampBase + 64, mRampBase + 65))
        WriteY(address, g == MINUS_INFINITY ? 0 : GainWord(g));
}

void cFXManagerDriver::PitchShiftOutputWidth()
{
    using namespace FXManagerDriverPitch;
    const UWORD value = TakeParameter(kWidth, IFX_SUBTYPE_NONE);
    const GAIN* pair = FXEffectLaws::kWidthLaw[FXEffectLaws::StepIndex(Step(value), 1, 20)];
    WriteY(mRampBase + 66, GainWord(pair[0]));
    WriteY(mRampBase + 67, GainWord(pair[1]));
}

void cFXManagerDriver::PitchShiftLFOSpeedChange(eIFXDSPParamSubType subType)
{
    using namespace FXManagerDriverPitch;
    const UWORD value = TakeParameter(kLFOSpeed, subType);
    const float hz = kLFOSpeedLaw[FXEffectLaws::StepIndex(Step(value), 1, 20)];
    if (const ULONG address = VoiceWord(subType, mRampBase + 69, mRampBase + 72))
        WriteY(address, ULONG(FXEffectLaws::LFOIncrement(hz)));
}

void cFXManagerDriver::PitchShiftConstIni()
{
    WriteLayoutHead(mCoeffBase);
    const ULONG layout[8] = {mLayoutValues[5], mLayoutValues[1], mLayoutValues[3],        mLayoutValues[4],
                             mLayoutValues[2], mLayoutValues[2] + 8192, mLayoutValues[6], mLayoutValues[6] + 2048};
    for (ULONG i = 0; i < 8; ++i)
        WriteX(mLayoutBase + 2 + i, layout[i]);
    // Each voice: delay, read pointer reset and length, then full level.
    const ULONG voiceTime[2] = {2, 26};
    for (int v = 0; v < 2; ++v) {
        WriteY(mTimeBase + voiceTime[v], 0);
        WriteY(mTimeBase + voiceTime[v] + 1, 0xFFFFFFFF);
        WriteY(mTimeBase + voiceTime[v] + 2, 256);
        WriteY(mRampBase + 64 + ULONG(v), kUnity);
    }
    const ULONG cleared[6] = {11, 35, 12, 13, 36, 37};
    for (ULONG offset : cleared)
        WriteY(mTimeBase + offset, 0);
    WriteY(mRampBase + 66, kUnity);
    WriteY(mRampBase + 67, 0);
    // Each voice's pitch LFO: phase, amplitude and its rate pair.
    const ULONG lfoTime[2] = {48, 52};
    const ULONG lfoRamp[2] = {68, 71};
    for (int v = 0; v < 2; ++v) {
        WriteY(mTimeBase + lfoTime[v], 0);
        WriteY(mTimeBase + lfoTime[v] + 1, kUnity);
        WriteRampPair(lfoRamp[v], 2048);
    }
    // A raised-cosine window rising over 64 words.
    double angle = 3.141592654;
    for (ULONG i = 0; i < 64; ++i) {
        const ULONG w = ULONG(SLONG((std::cos(angle) + 1.0) * 0.5 * 8388608.0));
        WriteY(mRampBase + i, w);
        WriteX(mRampBase + i, w);
        angle += 0.048332194676923075;
    }
}
