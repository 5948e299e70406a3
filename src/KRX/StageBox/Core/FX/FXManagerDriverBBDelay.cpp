// The driver's words of the "Bucket Brigade" delay: two taps in milliseconds
// or as notes of the first tap's tempo, regeneration, width, distortion mode,
// and the input filters and damping bands it keeps in the unit EQ. Every
// change recomputes everything from all its slots.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

namespace FXManagerDriverBBDelay {

constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamSubType kFirst = eIFXDSPParamSubType(87);
constexpr eIFXDSPParamSubType kSecond = eIFXDSPParamSubType(88);
constexpr eIFXDSPParamType kDelay = eIFXDSPParamType(202);
constexpr eIFXDSPParamType kRegen = eIFXDSPParamType(203);
constexpr eIFXDSPParamType kWidth = eIFXDSPParamType(204);
constexpr eIFXDSPParamType kLink = eIFXDSPParamType(205);
constexpr eIFXDSPParamType kInHPF = eIFXDSPParamType(206);
constexpr eIFXDSPParamType kInLPF = eIFXDSPParamType(207);
constexpr eIFXDSPParamType kHFDamp = eIFXDSPParamType(208);
constexpr eIFXDSPParamType kLFDamp = eIFXDSPParamType(209);
constexpr eIFXDSPParamType kNote = eIFXDSPParamType(210);
constexpr eIFXDSPParamType kBPMMode = eIFXDSPParamType(211);
constexpr eIFXDSPParamType kDistMode = eIFXDSPParamType(212);
constexpr eIFXDSPParamType kEQMode = eIFXDSPParamType(213);

// Longest tap: 2700 ms at 48 kHz.
constexpr unsigned kMaxTapSamples = 129600;

// Regeneration steps 1-27 (1/256 dB): off, -30 dB ... +2.5 dB.
const GAIN kRegenLaw[27] = {-32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792,
                         -1536,  -1280, -1152, -1024, -896,  -768,  -640,  -512,  -448,
                         -384,   -256,  -128,  0,     128,   256,   384,   512,   640};

// Damping band gains of EQ modes 0, 1 and 2: -0.1875 dB, -0.75 dB, 0 dB.
constexpr UWORD kModeGain[3] = {0x7FD0, 0x7F40, 0x8000};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

} // namespace FXManagerDriverBBDelay

void cFXManagerDriver::BBDelayParamChanged()
{
    using namespace FXManagerDriverBBDelay;
    const UWORD firstMs = TakeParameter(kDelay, kFirst);
    const UWORD secondMs = TakeParameter(kDelay, kSecond);
    const int regen = Step(TakeParameter(kRegen, kNone));
    const int width = Step(TakeParameter(kWidth, kNone));
    const bool link = cFXManagerNetObject::IsSwitchOn(TakeParameter(kLink, kNone));
    const UWORD inHPF = TakeParameter(kInHPF, kNone);
    const UWORD inLPF = TakeParameter(kInLPF, kNone);
    const UWORD hfDamp = TakeParameter(kHFDamp, kNone);
    const UWORD lfDamp = TakeParameter(kLFDamp, kNone);
    const int distMode = Step(TakeParameter(kDistMode, kNone));
    const int firstEQMode = Step(TakeParameter(kEQMode, kFirst));
    const int secondEQMode = Step(TakeParameter(kEQMode, kSecond));
    const bool notes = cFXManagerNetObject::IsSwitchOn(TakeParameter(kBPMMode, kNone));
    const int firstNote = Step(TakeParameter(kNote, kFirst));
    const int secondNote = Step(TakeParameter(kNote, kSecond));

    mNetObject->SetPEQFreq(0, inHPF);
    mNetObject->SetPEQFreq(1, inLPF);
    // The low damping band (3) is a high-pass in mode 2, else a low shelf; the
    // high damping band (2) a low-pass in mode 2, else a high shelf. Other
    // modes leave the band as it is.
    if (firstEQMode >= 0 && firstEQMode <= 2) {
        mNetObject->SetPEQType(3, firstEQMode == 2 ? eFXHPF : eFXLFShelf);
        mNetObject->SetPEQGain(3, kModeGain[firstEQMode]);
    }
    if (secondEQMode >= 0 && secondEQMode <= 2) {
        mNetObject->SetPEQType(2, secondEQMode == 2 ? eFXLPF : eFXHFShelf);
        mNetObject->SetPEQGain(2, kModeGain[secondEQMode]);
    }
    mNetObject->SetPEQFreq(2, hfDamp);
    mNetObject->SetPEQFreq(3, lfDamp);

    const GAIN* pair = FXEffectLaws::kWidthLaw[FXEffectLaws::StepIndex(width, 1, 20)];
    const ULONG u = GainWord(pair[0]);
    const ULONG v = GainWord(pair[1]);
    const ULONG r = GainWord(kRegenLaw[FXEffectLaws::StepIndex(regen, 1, 27)]);

    unsigned a;
    unsigned b;
    if (notes) {
        // Both notes take the first tap's time as their quarter note.
        const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(firstMs);
        a = cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(firstNote));
        b = cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(secondNote));
    } else {
        a = cFXTapUtility::MsToSamples(firstMs);
        b = cFXTapUtility::MsToSamples(secondMs);
    }
    if (link)
        b = a;
    const ULONG d1 = distMode == 0 ? 0x333333 : 0x666666;
    const ULONG d2 = distMode == 0 ? 0x280000 : 0x140000;

    if (a <= kMaxTapSamples)
        WriteY(mTimeBase + 0, a);
    if (b <= kMaxTapSamples)
        WriteY(mTimeBase + 3, b);
    WriteY(mTimeBase + 18, a);
    WriteY(mTimeBase + 19, a);
    WriteY(mTimeBase + 20, b);
    WriteY(mTimeBase + 21, b);
    WriteY(mRampBase + 0, 0);
    WriteY(mRampBase + 1, 0);
    WriteY(mRampBase + (b < a ? 0 : 1), kUnity);
    WriteY(mRampBase + 2, r);
    WriteY(mRampBase + 3, u);
    WriteY(mRampBase + 4, v);
    WriteY(mRampBase + 5, d1);
    WriteY(mRampBase + 6, d2);
}

void cFXManagerDriver::BBDelayConstIni()
{
    WriteLayoutHead(mCoeffBase);
    const ULONG layout[11] = {0, mLayoutValues[2], 0, mLayoutValues[3], mLayoutValues[4], mLayoutValues[5],
                              mLayoutValues[6], 0, 0, 0, 0};
    for (ULONG i = 0; i < 11; ++i)
        WriteX(mLayoutBase + 2 + i, layout[i]);
    const ULONG time[22] = {0x4001,     173,      mSDRAMStart, 0x4001,     173,        mSDRAMEnd, 0x259DB2, ULONG(-8),
                            8,          ULONG(-2674456), 0x100000, 0x71C71, 0x2CE147, ULONG(-8), 8,         0x3D1062,
                            mSDRAMStart, mSDRAMEnd, 0x4001,     0,          0x4001,     0};
    for (ULONG i = 0; i < 22; ++i)
        WriteY(mTimeBase + i, time[i]);
    const ULONG ramp[7] = {0, 0, 0, 0, 0, 0x100000, 0x100000};
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + i, ramp[i]);
}
