// The driver's words of the rotary speaker "Rotator": motor speed and stop,
// mains hum, rotor balance, width, back panel, deflectors, microphones and
// the drive stage.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"

#include <cmath>

namespace FXManagerDriverRotarySpeaker {

// Turns the rotary speaker's parameter steps into DSP words. Each handler takes its own
// parameters, maps the steps through a table, a formula or an on/off choice, and writes the result
// to Y words counted from mTimeBase or mRampBase; the back panel also sets a gain on the unit EQ.
// The handlers do not call each other and share nothing but that word numbering.
// RotarySpeakerConstIni writes starting values over many of the same words, so the handlers have
// to run after it for the user's settings to hold.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamType kSpeed = eIFXDSPParamType(98);
constexpr eIFXDSPParamType kMainsFreq = eIFXDSPParamType(99);
constexpr eIFXDSPParamType kMainsDepth = eIFXDSPParamType(100);
constexpr eIFXDSPParamType kBalance = eIFXDSPParamType(101);
constexpr eIFXDSPParamType kBackPanel = eIFXDSPParamType(102);
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(103);
constexpr eIFXDSPParamType kDeflectors = eIFXDSPParamType(104);
constexpr eIFXDSPParamType kMicrophones = eIFXDSPParamType(105);
constexpr eIFXDSPParamType kMicSeparation = eIFXDSPParamType(106);
constexpr eIFXDSPParamType kMotorStop = eIFXDSPParamType(107);
constexpr eIFXDSPParamType kDrive = eIFXDSPParamType(108);
constexpr eIFXDSPParamType kDriveBy = eIFXDSPParamType(109);

const float kSpeedLaw[20] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                          1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 6.66f};
// The rotor increment is scaled by 2^33 (1024 x 2^23).
constexpr float kRotorScale = 1024.0f * 8388608.0f;
// The increment of 0.1 Hz, where a running motor starts its two slow rotors.
constexpr ULONG kSlowestIncrement = 112440;

// Read against 2^23, entry 0 is 0.01 and entry n from 1 on is n times 0.05, up to 0.95 for entry
// 19. Unity is not in the table, and the quiet end stops at 0.01 instead of zero.
const ULONG kBalanceLaw[20] = {0x147AE,  0x66666,  0xCCCCC,  0x133333, 0x199999, 0x200000, 0x266666,
                            0x2CCCCC, 0x333333, 0x399999, 0x400000, 0x466666, 0x4CCCCC, 0x533333,
                            0x599999, 0x600000, 0x666666, 0x6CCCCC, 0x733333, 0x799999};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

} // namespace FXManagerDriverRotarySpeaker

// The motor stop step is inverted: 0 means run. Both parameters are taken on each call, so a
// change of either rewrites speed and run state together. While the motor runs, words 2 and 5 go
// back to the slowest increment even when only the speed changed; on a stop they are left alone.
void cFXManagerDriver::RotarySpeakerSpeedControl()
{
    using namespace FXManagerDriverRotarySpeaker;
    const int speed = Step(TakeParameter(kSpeed, kNone));
    const bool run = Step(TakeParameter(kMotorStop, kNone)) == 0;
    const float hz = FXManagerDriverRotarySpeaker::kSpeedLaw[FXEffectLaws::StepIndex(speed, 1, 20)];
    WriteY(mTimeBase + 1, ULONG(FXEffectLaws::LFOIncrement(hz, kRotorScale)));
    WriteY(mTimeBase + 0, run ? 1 : 0);
    if (run) {
        WriteY(mTimeBase + 2, kSlowestIncrement);
        WriteY(mTimeBase + 5, kSlowestIncrement);
    }
}

void cFXManagerDriver::RotarySpeakerMainsChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    // Step 0 is 50 Hz mains; anything else is taken as 60 Hz.
    const float hz = Step(TakeParameter(kMainsFreq, kNone)) == 0 ? 50.0f : 60.0f;
    // No kRotorScale is passed here: this word takes the scale LFOIncrement uses by itself, unlike
    // the rotor speed.
    WriteY(mRampBase + 6, ULONG(FXEffectLaws::LFOIncrement(hz)));
}

void cFXManagerDriver::RotarySpeakerMainsWeightChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    const int n = Step(TakeParameter(kMainsDepth, kNone));
    // As fractions of 2^23 these are about 0.0079 and 0.0025, so step 1 is the stronger hum and
    // step 2 the weaker. Every other step gives 0, which is also the starting value from
    // RotarySpeakerConstIni.
    WriteY(mRampBase + 37, n == 1 ? 66270 : n == 2 ? 20971 : 0);
}

// At least one of the two gains stays at unity while the other is lowered: steps 0 to 19 turn down
// word 26, steps 21 to 40 turn down word 27 in mirror order, and step 20 leaves both full.
void cFXManagerDriver::RotarySpeakerBalanceChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    int n = Step(TakeParameter(kBalance, kNone));
    // The clamp has to come first because n and 40 - n index the 20-entry table: step 21 reads
    // entry 19 (0.95) and step 40 reads entry 0 (0.01).
    n = n < 0 ? 0 : n > 40 ? 40 : n;
    if (n <= 19) {
        WriteY(mRampBase + 26, FXManagerDriverRotarySpeaker::kBalanceLaw[n]);
        WriteY(mRampBase + 27, kUnity);
    } else if (n == 20) {
        WriteY(mRampBase + 26, kUnity);
        WriteY(mRampBase + 27, kUnity);
    } else {
        WriteY(mRampBase + 26, kUnity);
        WriteY(mRampBase + 27, FXManagerDriverRotarySpeaker::kBalanceLaw[40 - n]);
    }
}

void cFXManagerDriver::RotarySpeakerBackPanelChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    const bool open = Step(TakeParameter(kBackPanel, kNone)) == 0;
    // 0x8000 is the code the speaker processor names kGain0dB, so an open panel leaves band 3 at 0
    // dB while a closed one gets a higher gain code.
    mNetObject->SetPEQGain(3, open ? 0x8000 : 0x8600);
    WriteY(mTimeBase + 17, open ? 0 : kUnity);
}

void cFXManagerDriver::RotarySpeakerWidthChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    const int n = Step(TakeParameter(kWidth, kNone));
    const GAIN* pair = FXEffectLaws::kWidthLaw[FXEffectLaws::StepIndex(n, 1, 20)];
    WriteY(mRampBase + 28, GainWord(pair[0]));
    WriteY(mRampBase + 29, GainWord(pair[1]));
}

void cFXManagerDriver::RotarySpeakerDiffuserChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    // Step 0 means the deflectors are on. The two words below belong together; the off pair, 0 and
    // 29, is also what RotarySpeakerConstIni writes.
    const bool on = Step(TakeParameter(kDeflectors, kNone)) == 0;
    WriteY(mTimeBase + 18, on ? kUnity : 0);
    WriteY(mRampBase + 17, on ? 19 : 29);
}

void cFXManagerDriver::RotarySpeakerMicrophonesChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    const int n = Step(TakeParameter(kMicrophones, kNone));
    // Step 1 opens word 15 alone, step 2 both words and step 3 word 16 alone. Any other step is
    // refused and both words stay as they were, although the parameter has been taken by then.
    if (n < 1 || n > 3) {
        QZ_ERROR("Rotary microphones step %d not selectable", n);
        return;
    }
    WriteY(mTimeBase + 15, n == 3 ? 0 : kUnity);
    WriteY(mTimeBase + 16, n == 1 ? 0 : kUnity);
}

void cFXManagerDriver::RotarySpeakerMicrophoneSeparationChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    WriteY(mTimeBase + 14, UWORD(Step(TakeParameter(kMicSeparation, kNone))));
}

void cFXManagerDriver::RotarySpeakerDriveChange()
{
    using namespace FXManagerDriverRotarySpeaker;
    const int drive = FXEffectLaws::HoldToRange(Step(TakeParameter(kDrive, kNone)), 850, 1000, "Rotary drive step");
    const int by = Step(TakeParameter(kDriveBy, kNone));
    // Unless kDriveBy is exactly 1 this set goes out unchanged and the drive step has no effect.
    ULONG words[7] = {0xC0000, 0, 0, 0, 0, 0, 0};
    if (by == 1) {
        // The range 850 to 1000 becomes h = 8.5 to 10. At h = 10 the powers are L = M = O = 0.25
        // and R = 0.125, which gives the terms 0.875, -1.5, -1.5, 2, 2, 0 and -0.25.
        const double h = drive / 100.0;
        const double L = std::pow(2.0, 4 * h - 42);
        const double M = std::pow(2.0, 2 * h - 22);
        const double O = std::pow(2.0, 6 * h - 62);
        const double R = std::pow(2.0, 2 * h - 23);
        // An eighth of 2^23, because terms reach 2 and would not fit a signed 24-bit fraction at
        // full scale; 0.875 becomes 917504.
        const double S = 0.125 * 8388608.0;
        const double terms[7] = {5 * R - 3 * M + 1, 2 * L - 8 * O, 4 * M - 20 * R, 8 * O, 16 * R, 0, -O};
        // Some terms are negative, so they pass through SLONG first: converting a negative double
        // straight to an unsigned type is undefined.
        for (int i = 0; i < 7; ++i)
            words[i] = ULONG(SLONG(terms[i] * S));
    }
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + 30 + i, words[i]);
}

void cFXManagerDriver::RotarySpeakerConstIni()
{
    WriteLayoutHead(mCoeffBase);
    // The first entry has to match the place where the filter words are written below, mRampBase +
    // 119, and the last one points just past the 29 time words.
    const ULONG layout[11] = {mRampBase + 119,         mLayoutValues[1],       mLayoutValues[2], mLayoutValues[3],
                              mLayoutValues[4],        mLayoutValues[5],       mLayoutValues[2] + 8192,
                              mLayoutValues[2] + 8256, mLayoutValues[6],       mLayoutValues[6] + 2048,
                              mTimeBase + 29};
    for (ULONG i = 0; i < 11; ++i)
        WriteX(mLayoutBase + 2 + i, layout[i]);
    // Starting state: motor stopped (word 0), microphone step 1 (words 15 and 16), back panel
    // closed (word 17) and deflectors off (word 18).
    const ULONG time[29] = {0, 2048,   2048, 896,    2048, 2048,   128,    2048, 0,   kUnity,
                            0, kUnity, 0,    kUnity, 0,    kUnity, 0,      kUnity, 0, 256,
                            0, 256,    0,    448,    0,    48,     0,      0,      0};
    for (ULONG i = 0; i < 29; ++i)
        WriteY(mTimeBase + i, time[i]);
    WriteRampPair(0, 2048);
    WriteRampPair(2, 2048);
    WriteY(mRampBase + 4, kUnity);
    WriteRampPair(5, 2048);
    // Entry i lands on word 7 + i, so entries 19 and 20 set both balance words, 26 and 27, to
    // unity. Words 30 to 36 are left to RotarySpeakerDriveChange.
    const ULONG ramp[23] = {0x2CCCCC, 0x266666, kUnity, 0, 0, 0, 0, 0, kUnity, 0, 29, 29,
                            0, kUnity, 0, 0, kUnity, 0, 0x5A8240, kUnity, kUnity, kUnity, 0};
    for (ULONG i = 0; i < 23; ++i)
        WriteY(mRampBase + 7 + i, ramp[i]);
    WriteY(mRampBase + 37, 0);

    // Five fixed filters of the cabinet model, each word to Y and to X.
    const double T = FXEffectLaws::kSamplePeriod;
    // Reused for one filter at a time, so each design has to be written out before the next one.
    // With five words per filter the blocks start at 119, 124, 129, 134 and 139.
    double c[5];
    const double allpassHz[3] = {1500.0, 2000.0, 3000.0};
    for (int i = 0; i < 3; ++i) {
        cBiquadFunctions::FXAllpassBPF(9.0, allpassHz[i], T, c[0], c[1], c[2], c[3], c[4]);
        WriteBiquadWords(mRampBase + 119 + ULONG(5 * i), c, true);
    }
    cBiquadFunctions::FXAllpassHPF(3500.0, T, c[0], c[1], c[2], c[3], c[4]);
    WriteBiquadWords(mRampBase + 134, c, true);
    cBiquadFunctions::HFShelf(-15.0, 5500.0, 8.0, T, c[0], c[1], c[2], c[3], c[4]);
    WriteBiquadWords(mRampBase + 139, c, true);
}
