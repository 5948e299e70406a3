// The driver's words of the tape delay ("Tape Delay"): three voices per side
// set in milliseconds or as notes of the first voice's tempo, the tap mode,
// feedback and width, the glide of a changed time, wow, the input level and
// the input filters and damping on the unit EQ.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>

namespace FXManagerDriverTapeDelay {

// Rebuilds the tape delay's adjustable words as a whole on each parameter change.
// TapeDelayParamChanged takes all slots, sets four EQ bands, works out gains, glide and delay
// lengths, and then writes them in one pass. In tempo mode the left first voice's time gives the
// tempo and the notes give the lengths; otherwise the times do. TapeDelayConstIni writes the
// layout and starting words with the input level at zero, so a parameter pass has to follow it.
// TakeSlot, defined here, also serves the speaker processor and the transient designer.
constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
constexpr eIFXDSPParamSubType kLeft = eIFXDSPParamSubType(85);
constexpr eIFXDSPParamSubType kRight = eIFXDSPParamSubType(86);
// Voices 1-3: time types 182-184, note types 198-200.
constexpr int kFirstTimeType = 182;
constexpr int kFirstNoteType = 198;
// The other slots, types 181 and 185-197 and 201.
enum eTapeType {
    eInput = 181,
    eRampSpeed = 185,
    eTapMode = 186,
    eRegen = 187,
    eDelayMode = 188,
    eWidth = 189,
    eLink = 190,
    eInHPF = 191,
    eInLPF = 192,
    eHFDampFreq = 193,
    eHFDampSlope = 194,
    eLFDampFreq = 195,
    eLFDampSlope = 196,
    eWow = 197,
    eBPMMode = 201
};
// Longest delay the voices' memory holds, 2.7 s.
constexpr unsigned kMaxSamples = 129600;

// The row is the mode minus 1 and the column the voice: mode 4 opens voices 2 and 3, mode 6 voices
// 1 and 3.
const ULONG kTapModes[7][3] = {{0x7FFFFF, 0, 0},        {0, 0x7FFFFF, 0},        {0, 0, 0x7FFFFF},
                               {0, 0x7FFFFF, 0x7FFFFF}, {0x7FFFFF, 0x7FFFFF, 0}, {0x7FFFFF, 0, 0x7FFFFF},
                               {0x7FFFFF, 0x7FFFFF, 0x7FFFFF}};

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

// A damping slope step as a cut of n dB: -16 times the raw value, kept to 16 bits.
inline UWORD SlopeGainCode(UWORD raw)
{
    // -16 times 0x8000 is a multiple of 65536, so keeping only 16 bits drops such an offset from
    // the raw value: 0x8003 and 0x0003 both give -48.
    return GainToUWORD(GAIN(SWORD(UWORD(-16 * int(raw)))));
}

} // namespace FXManagerDriverTapeDelay

// Returns the value whether or not it has changed, which lets callers rebuild everything from any
// single change. The flag is cleared afterwards, so the caller has to act on the value: the flag
// no longer tells of it.
UWORD cFXManagerDriver::TakeSlot(int type, int subType)
{
    const UWORD value = mNetObject->GetParameterValue(eIFXDSPParamType(type), eIFXDSPParamSubType(subType));
    mNetObject->ClearParameterChanged(eIFXDSPParamType(type), eIFXDSPParamSubType(subType));
    return value;
}

void cFXManagerDriver::TapeDelayParamChanged()
{
    using namespace FXManagerDriverTapeDelay;
    UWORD times[2][3];
    UWORD notes[2][3];
    for (int voice = 0; voice < 3; ++voice) {
        for (int side = 0; side < 2; ++side) {
            const int sub = side ? kRight : kLeft;
            times[side][voice] = TakeSlot(kFirstTimeType + voice, sub);
            notes[side][voice] = TakeSlot(kFirstNoteType + voice, sub);
        }
    }
    const UWORD input = TakeSlot(eInput, kNone);
    const int rampSpeed = Step(TakeSlot(eRampSpeed, kNone));
    const int tapMode = Step(TakeSlot(eTapMode, kNone));
    const UWORD regen = TakeSlot(eRegen, kNone);
    const bool delayMode = Step(TakeSlot(eDelayMode, kNone)) != 0;
    const UWORD width = TakeSlot(eWidth, kNone);
    const bool link = Step(TakeSlot(eLink, kNone)) != 0;
    const UWORD inHPF = TakeSlot(eInHPF, kNone);
    const UWORD inLPF = TakeSlot(eInLPF, kNone);
    const UWORD hfFreq = TakeSlot(eHFDampFreq, kNone);
    const UWORD hfSlope = TakeSlot(eHFDampSlope, kNone);
    const UWORD lfFreq = TakeSlot(eLFDampFreq, kNone);
    const UWORD lfSlope = TakeSlot(eLFDampSlope, kNone);
    const int wow = Step(TakeSlot(eWow, kNone));
    const bool tempo = Step(TakeSlot(eBPMMode, kNone)) != 0;

    mNetObject->SetPEQFreq(0, inHPF);
    mNetObject->SetPEQFreq(1, inLPF);
    mNetObject->SetPEQFreq(2, hfFreq);
    mNetObject->SetPEQGain(2, SlopeGainCode(hfSlope));
    mNetObject->SetPEQFreq(3, lfFreq);
    mNetObject->SetPEQGain(3, SlopeGainCode(lfSlope));

    const GAIN* widthGains = DelayWidthGains(width);
    const ULONG direct = GainWord(widthGains[0]);
    const ULONG cross = GainWord(widthGains[1]);
    // Coefficient of a one-pole glide, with rampSpeed as its time constant in milliseconds at
    // 48000 samples per second. A value of 100 means 4800 samples, so 1 - k is about 0.000208 and
    // the word is 1747.
    const double k = std::exp(-1.0 / (double(float(rampSpeed * 0.001)) * 48000.0));
    const ULONG glide = ULONG(SLONG(float(1.0 - k) * 8388608.0f));
    const ULONG feedback = GainWord(DelayRegenGain(regen));
    static const ULONG kSilent[3] = {0, 0, 0};
    // A mode outside 1 to 7 silences all voices instead of indexing past the table.
    const ULONG* voices = tapMode >= 1 && tapMode <= 7 ? kTapModes[tapMode - 1] : kSilent;

    unsigned samples[2][3];
    // The tempo comes from the left first voice for both sides, even without link; an unlinked
    // right side differs only in its notes.
    const UWORD bpm = tempo ? cFXTapUtility::MsToBPMQuaterNote(double(times[0][0])) : 0;
    for (int side = 0; side < 2; ++side) {
        for (int voice = 0; voice < 3; ++voice) {
            // With link on the right side uses the left side's times and notes. Its own slots were
            // still taken above, so their changed flags are cleared as well.
            const int source = link ? 0 : side;
            samples[side][voice] =
                tempo ? cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(Step(notes[source][voice])))
                      : cFXTapUtility::MsToSamples(double(times[source][voice]));
        }
    }
    for (ULONG side = 0; side < 2; ++side) {
        for (ULONG voice = 0; voice < 3; ++voice) {
            // A time beyond the delay memory is refused: the word keeps its value.
            if (samples[side][voice] <= kMaxSamples)
                WriteY(mTimeBase + 9 * side + 3 * voice, samples[side][voice]);
        }
    }
    // Each voice owns three words: delay, glide and a memory address set by TapeDelayConstIni.
    // This loop fills words 1, 4, 7 and so on up to 16.
    for (ULONG i = 0; i < 6; ++i)
        WriteY(mTimeBase + 1 + 3 * i, glide);
    for (ULONG i = 0; i < 6; ++i)
        WriteY(mRampBase + i, voices[i % 3]);
    // Both words are cleared before one is set, so this pass never leaves the two at unity
    // together. Word 7 is chosen in delay mode or when the right first voice is at least as long
    // as the left one; with link on the two are equal, so it is word 7 again.
    WriteY(mRampBase + 6, 0);
    WriteY(mRampBase + 7, 0);
    if (delayMode || samples[1][0] >= samples[0][0])
        WriteY(mRampBase + 7, kUnity);
    else
        WriteY(mRampBase + 6, kUnity);
    WriteY(mRampBase + 8, feedback);
    WriteY(mRampBase + 9, direct);
    WriteY(mRampBase + 10, cross);
    WriteY(mRampBase + 11, ULONG(int64_t(LevelStep(SWORD(Step(input))) * 8388608.0f)));
    // Scaled by 2^23 - 1 so that step 10, a factor of 1.0, gives 0x7FFFFF, the largest positive
    // 24-bit value.
    WriteY(mRampBase + 19, ULONG(SLONG(float(wow * 0.1) * 8388607.0f)));
}

void cFXManagerDriver::TapeDelayConstIni()
{
    WriteLayoutHead(mCoeffBase);
    WriteX(mLayoutBase + 2, mLayoutValues[1]);
    WriteX(mLayoutBase + 3, mLayoutValues[2]);
    WriteX(mLayoutBase + 4, 0);
    WriteX(mLayoutBase + 5, mLayoutValues[3]);
    WriteX(mLayoutBase + 6, mLayoutValues[4]);
    for (ULONG i = 7; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    const ULONG d = mSDRAMStart;
    const ULONG e = mSDRAMEnd;
    // Words 0 to 17 are six triples, one per voice. The left side's three end in mSDRAMStart and
    // the right side's three in mSDRAMEnd; TapeDelayParamChanged does not touch these addresses.
    const ULONG times[25] = {16385, 17458, d,     16385, 17458, d, 16385,  17458, d, 16385, 17458, e,       16385,
                             17458, e,     16385, 17458, e,     d, e,      112440, 896, 112440, 0,     kUnity};
    for (ULONG i = 0; i < 25; ++i)
        WriteY(mTimeBase + i, times[i]);
    // Starts with tap mode 1 on both sides and with feedback, width gains and input level (words 8
    // to 11) at zero. The array is signed because one entry is negative.
    const SLONG ramps[17] = {0x7FFFFF, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 629145, 52428, -471859, 0};
    for (ULONG i = 0; i < 17; ++i)
        WriteY(mRampBase + i, ULONG(ramps[i]));
    WriteY(mRampBase + 17, 0x200000);
    WriteY(mRampBase + 18, 112440);
    WriteX(mRampBase + 17, 0x200000);
    WriteX(mRampBase + 18, 112440);
    WriteY(mRampBase + 19, 0);
}
