// The unit EQ: twelve biquad bands whose coefficients the host designs and
// hands to the DSP program through a five-word mailbox.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KTS-Standards/ValueEncodings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace FXManagerPEQ {

// Turns band settings into biquad coefficients and sends them to the DSP program one band at a
// time. The setters keep gain, frequency, Q and type in mPEQ; RefreshFXPEQBand designs a band
// whose inputs are new, packs the result as command and data pairs in mPEQDesign and hands them to
// the driver. On a program load SetPEQDefaults fills bands from the table of the DSP
// configuration, and ApplyPEQParameter then replaces single inputs with slot values. That order
// matters, because defaults written later would overwrite what the slots had set.
constexpr double kSamplePeriod = 2.0833333333333333e-05;
// Must stay the inverse of kSamplePeriod (1 / 48000 s), because several designs are given both
// values.
constexpr double kSampleRate = 48000.0;
constexpr double kButterworthQ = 0.707106781187;
constexpr double kFloorHz = 40.0;
// In steps of 1/256 dB: 3840 / 256 = 15, so a design gets at most 15 dB of boost or cut.
constexpr GAIN kGainLimit = 3840;
constexpr UWORD k0dB = 0x8000;
constexpr UWORD k1kHz = 36707;
// The input high-pass is off below this code (20 Hz).
constexpr UWORD kLFCutOff = 10699;

// A bell at 0 dB passes the signal unchanged, so this entry fills the bands a configuration does
// not use. Its Q of 256 stands for 1.0.
constexpr sPEQValues Flat = {k0dB, k1kHz, 256, eFXBell};
constexpr sPEQValues B(UWORD gain, UWORD freq, UWORD q, eFXBiquadType type)
{
    return {gain, freq, q, type};
}

// Default bands 0-7 per DSP configuration.
const sPEQValues kReverb[8] = {B(k0dB, k1kHz, 256, eFXLFShelf), B(k0dB, k1kHz, 512, eFXBell),
                               B(k0dB, k1kHz, 256, eFXHFShelf), B(k0dB, k1kHz, 256, eFXLPRC),
                               B(k0dB, k1kHz, 256, eFXHPF),     Flat, Flat, Flat};
// Band positions here must agree with ApplyPEQParameter, which for IFX_PROG_TWO_TAP_DELAY sends
// type 28 to band 1 (high-pass), 29 to band 2 (low-pass) and 30 and 31 to band 3 (shelf). Moving
// an entry means changing those cases too.
const sPEQValues kTwoTapDelay[8] = {B(k0dB, 57255, 256, eFXLPF), B(k0dB, 10699, 256, eFXHPF),
                                    B(k0dB, 57255, 256, eFXLPF), B(k0dB, 53226, 256, eFXHFShelf),
                                    Flat, Flat, Flat, Flat};
const sPEQValues kModulation[8] = {Flat, Flat, Flat, Flat, Flat, Flat, Flat, Flat};
// Type 22 goes to band 2 in the Sub TS program but to band 0 in the others, because here bands 0
// and 1 are taken by the high-pass and low-pass of types 28 and 29.
const sPEQValues kSubTsDelay[8] = {B(k0dB, 10699, 256, eFXHPF),     B(k0dB, 57255, 256, eFXLPF),
                                   B(k0dB, 52647, 212, eFXLPFQ),    B(k0dB, 53226, 256, eFXHFShelf),
                                   B(k0dB, 53758, 212, eFXLPFQ),    Flat, Flat, Flat};
// Type 48 sets the gain of the bell in band 0 and type 49 the frequency of the low-pass in band 6,
// so these two must keep their places.
const sPEQValues kSubHarmonic[8] = {B(33536, 19915, 768, eFXBell), B(k0dB, 15632, 256, eFXHPF),
                                    B(k0dB, 22611, 256, eFXLPF),   B(k0dB, 10699, 256, eFXHPF),
                                    B(k0dB, 15307, 256, eFXLPF),   B(k0dB, 14966, 256, eFXHPF),
                                    B(k0dB, 18327, 256, eFXLPF),   Flat};
// Q codes are divided by 256 in the design: 181 gives about 0.707 and 128 gives 0.5.
const sPEQValues kPhaser[8] = {B(k0dB, 50530, 181, eFXLPFQScale2), B(k0dB, 10699, 181, eFXHPFQScale2),
                               B(k0dB, 41314, 128, eFXLPFQScale2), Flat, Flat, Flat, Flat, Flat};
const sPEQValues kPitch[8] = {B(k0dB, 33310, 181, eFXLPFQScale2), B(k0dB, 33310, 181, eFXLPFQScale2),
                              B(k0dB, 33310, 181, eFXLPFQScale2), B(k0dB, 33310, 181, eFXLPFQScale2),
                              Flat, Flat, Flat, Flat};
// Without the leading low-pass of the two-tap table each filter sits one band lower, which is why
// types 28 to 31 choose their band by program.
const sPEQValues kStereoDelay[8] = {B(k0dB, 10699, 256, eFXHPF), B(k0dB, 57255, 256, eFXLPF),
                                    B(k0dB, 53226, 256, eFXHFShelf), Flat, Flat, Flat, Flat, Flat};
const sPEQValues kDeesser[8] = {B(k0dB, k1kHz, 181, eFXLPFQScale2), B(k0dB, 53226, 181, eFXLPFQScale2),
                                B(k0dB, k1kHz, 181, eFXLPFQScale2), B(k0dB, 53226, 181, eFXLPFQScale2),
                                Flat, Flat, Flat, Flat};
const sPEQValues kRotary[8] = {B(28928, 47406, 256, eFXHFShelf), B(33536, 47406, 340, eFXBell),
                               B(34304, 50530, 340, eFXBell),    B(28928, 49643, 2329, eFXBell),
                               B(34304, 22611, 2329, eFXBell),   B(k0dB, 47406, 256, eFXLPFQScale2),
                               B(k0dB, 35223, 128, eFXHPFQScale2), B(k0dB, 35223, 128, eFXLPFQScale2)};
const sPEQValues kTapeDelay[8] = {B(k0dB, 10699, 256, eFXHPF),     B(k0dB, 57255, 256, eFXLPF),
                                  B(k0dB, 53226, 256, eFXHFShelf), B(k0dB, 10699, 256, eFXLFShelf),
                                  Flat, Flat, Flat, Flat};
const sPEQValues kEcho[8] = {B(k0dB, 47406, 256, eFXHFShelf), B(k0dB, 32098, 256, eFXLFShelf),
                             B(k0dB, 28702, 256, eFXHPRC),    B(k0dB, 10699, 256, eFXLPRC),
                             B(33792, 19915, 97, eFXBell),    B(32000, 41314, 256, eFXBell),
                             B(33792, 26007, 40, eFXBell),    Flat};
// Just two entries, so it may be used with a count of 2 but not with ConfigureEightPEQs. The Q
// code has no effect, since eFXHPF and eFXLPF are designed with kButterworthQ.
const sPEQValues kGated[2] = {B(k0dB, 10699, 12545, eFXHPF), B(k0dB, 57255, 12545, eFXLPF)};

// One step of the slot value is worth 256 gain units, that is 1 dB. With a step of 3 and a sign of
// -1 the gain is -768, or -3 dB; the sign +1 turns the same step into a boost.
inline UWORD SlopeGain(UWORD value, int sign)
{
    return GainToUWORD(GAIN(sign * 256 * cFXManagerNetObject::OffsetStep(value)));
}

// A mailbox pair is stored in one piece: the batch copies it whole straight
// after, and a copy that reads a pair stored as two halves waits for both
// to land.
static_assert(sizeof(sDSPCommandPair) == sizeof(uint64_t) && offsetof(sDSPCommandPair, mData) == 4,
              "a pair is its two words");
// StorePair puts the command in the low 32 bits, which come first in memory just on a
// little-endian host; elsewhere command and data would change places.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the command word is the low half");
// Builds both words in one 64-bit value: command 0x11 and data 0x22 give 0x0000002200000011.
// memcpy stores it without breaking the aliasing rules.
inline void StorePair(sDSPCommandPair& pair, ULONG command, ULONG data)
{
    const uint64_t whole = uint64_t(command) | (uint64_t(data) << 32);
    std::memcpy(&pair, &whole, sizeof whole);
}

} // namespace FXManagerPEQ

// Picks the design function for a type together with the Q, the lowest frequency and the scale it
// is given. Returns false for an unknown type and then leaves c1 to c5 as they were, so the caller
// has to supply its own fallback.
bool cFXManagerNetObject::CalculateFXPEQCoeffs(const eFXBiquadType& type, const double& gainDB, const double& freqHz,
                                               const double& q, double& c1, double& c2, double& c3, double& c4,
                                               double& c5)
{
    using namespace FXManagerPEQ;
    const double T = kSamplePeriod;
    const double fs = kSampleRate;
    // Lifts low frequencies to 40 Hz, so 25 Hz is designed as 40 Hz. Just the cases that pass
    // floored are affected; the high-pass types eFXHPF and eFXHPFQScale2 still go below it.
    const double floored = std::max(kFloorHz, freqHz);
    const double zero = 0.0;
    const double butterworth = kButterworthQ;
    // The type also decides the scale handed to the design, 8 or 2, so two types with the same
    // curve are not interchangeable. The allpass designs take no scale.
    const double eight = 8.0;
    const double two = 2.0;
    switch (type) {
    case eFXBell:
        cBiquadFunctions::Bell(gainDB, freqHz, q, eight, T, c1, c2, c3, c4, c5);
        return true;
    case eFXLFShelf:
        cBiquadFunctions::LFShelf(gainDB, freqHz, eight, T, c1, c2, c3, c4, c5);
        return true;
    case eFXHFShelf:
        cBiquadFunctions::HFShelf(gainDB, freqHz, eight, T, c1, c2, c3, c4, c5);
        return true;
    case eFXLPF:
        cBiquadFunctions::LPF(butterworth, floored, eight, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXHPF:
        cBiquadFunctions::HPF(butterworth, freqHz, eight, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXLPRC:
        cBiquadFunctions::LPRC(floored, eight, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXLPFQ:
        cBiquadFunctions::LPF(q, floored, eight, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXLPFQScale2:
        cBiquadFunctions::LPF(q, floored, two, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXHPFQScale2:
        cBiquadFunctions::HPF(q, freqHz, two, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXFlatScale2:
        // The gain is forced to zero here, so the band stays flat whatever gain mPEQ holds.
        cBiquadFunctions::Bell(zero, freqHz, q, two, T, c1, c2, c3, c4, c5);
        return true;
    case eFXHPRCScale2:
        cBiquadFunctions::HPRC(freqHz, two, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXLPRCScale2:
        cBiquadFunctions::LPRC(freqHz, two, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXLPFQNoFloor:
        cBiquadFunctions::LPF(q, freqHz, two, T, fs, c1, c2, c3, c4, c5);
        return true;
    case eFXAllpassBPF:
        cBiquadFunctions::FXAllpassBPF(q, freqHz, T, c1, c2, c3, c4, c5);
        return true;
    case eFXAllpassLPF:
        cBiquadFunctions::FXAllpassLPF(freqHz, T, c1, c2, c3, c4, c5);
        return true;
    case eFXAllpassHPF:
        cBiquadFunctions::FXAllpassHPF(freqHz, T, c1, c2, c3, c4, c5);
        return true;
    case eFXHPRC:
        cBiquadFunctions::HPRC(floored, eight, T, fs, c1, c2, c3, c4, c5);
        return true;
    default:
        QZ_ERROR("Unknown filter type!!");
        return false;
    }
}

// Sends one band to the DSP program, designing it first if mPEQDesign holds no valid result for
// the present inputs. Code that changes mPEQ or mPEQAddress directly must clear mValid, because
// the finished pairs, band address included, are reused as they are.
void cFXManagerNetObject::RefreshFXPEQBand(UBYTE band)
{
    using namespace FXManagerPEQ;
    if (band >= kBands)
        return;
    const sPEQValues& values = mPEQ[band];
    sPEQDesign& design = mPEQDesign[band];
    // Programs set a band's gain, frequency and design one by one and often
    // to what they were: only new inputs are designed.
    if (!design.mValid) {
        // The gain is limited before the conversion to dB: 5000 becomes 3840 and so 15 dB, and
        // -5000 becomes -15 dB.
        const GAIN gain = std::max<GAIN>(-kGainLimit, std::min<GAIN>(kGainLimit, UWORDToGain(values.mGain)));
        const double gainDB = gain / 256.0;
        const double q = values.mQ / 256.0;
        const double freq = UWORDToFreq(values.mFreq);
        double c[5] = {0, 0, 0, 0, 0};
        const bool known = CalculateFXPEQCoeffs(values.meType, gainDB, freq, q, c[0], c[1], c[2], c[3], c[4]);
        if (!known) {
            // An unknown design passes the signal unchanged rather than leaving
            // whatever the mailbox held.
            const eFXBiquadType flat = eFXBell;
            const double zero = 0.0;
            CalculateFXPEQCoeffs(flat, zero, freq, q, c[0], c[1], c[2], c[3], c[4]);
        }
        static_assert(kPEQMailbox + 5 < cDSPM5637x::kAddressLimit, "the mailbox lies inside the core");
        // The coefficients go out in reverse: c5 lands at kPEQMailbox + 1 and c1 at kPEQMailbox +
        // 5. Multiplying by 2^23 makes each a fixed-point fraction, so 0.5 becomes 4194304; the
        // cast drops what is left after the point.
        for (int i = 0; i < 5; ++i)
            StorePair(design.mMailbox[i], (kPEQMailbox + 1 + ULONG(i)) | cDSPM5637x::kWriteX,
                      ULONG(SLONG(c[4 - i] * 8388608.0)));
        // The band address goes last: it tells the program to take the five words.
        StorePair(design.mMailbox[5], kPEQMailbox | cDSPM5637x::kWriteX, mPEQAddress[band]);
        // An unknown design is not kept, so each refresh reports it again.
        design.mValid = known;
    }
    // The design is kept even when there is nowhere to send it, so a later refresh can send it
    // without calculating again.
    if (!mCore || !mDriver)
        return;
    // Sent on each refresh, even for a design that was reused: a newly loaded program image has to
    // receive its bands although the inputs are the same as before.
    mDriver->WriteXPairs(design.mMailbox);
}

void cFXManagerNetObject::SetPEQGain(UBYTE band, UWORD code)
{
    // The check has to come before the call, since the argument mPEQ[band].mGain already indexes
    // the array. The three setters that follow work the same way.
    if (band >= kBands) {
        QZ_ERROR("PEQ (Gain) Band %d out of range", band);
        return;
    }
    SetPEQInput(band, mPEQ[band].mGain, code);
}

void cFXManagerNetObject::SetPEQFreq(UBYTE band, UWORD code)
{
    if (band >= kBands) {
        QZ_ERROR("PEQ (Freq) Band %d out of range", band);
        return;
    }
    SetPEQInput(band, mPEQ[band].mFreq, code);
}

void cFXManagerNetObject::SetPEQQ(UBYTE band, UWORD code)
{
    if (band >= kBands) {
        QZ_ERROR("PEQ (Q) Band %d out of range", band);
        return;
    }
    SetPEQInput(band, mPEQ[band].mQ, code);
}

void cFXManagerNetObject::SetPEQType(UBYTE band, eFXBiquadType type)
{
    if (band >= kBands) {
        QZ_ERROR("PEQ (Type) Band %d out of range", band);
        return;
    }
    SetPEQInput(band, mPEQ[band].meType, type);
}

// Sets three inputs with a single refresh, so the DSP program does not run through the mixed
// states that separate setters would send. The band's Q stays as it is.
void cFXManagerNetObject::SetPEQBand(UBYTE band, eFXBiquadType type, UWORD gain, UWORD freq)
{
    if (band >= kBands) {
        QZ_ERROR("PEQ Band %d out of range", band);
        return;
    }
    sPEQValues& values = mPEQ[band];
    if (values.meType != type || values.mGain != gain || values.mFreq != freq) {
        values.meType = type;
        values.mGain = gain;
        values.mFreq = freq;
        mPEQDesign[band].mValid = false;
    }
    RefreshFXPEQBand(band);
}

void cFXManagerNetObject::ConfigureOnePEQ(const sPEQValues* table, UBYTE band)
{
    // Past the last band the table is not read; the setters are still called and each of them
    // reports the band.
    if (band >= kBands) {
        SetPEQGain(band, 0);
        SetPEQFreq(band, 0);
        SetPEQQ(band, 0);
        SetPEQType(band, eFXBell);
        return;
    }
    SetPEQGain(band, table[band].mGain);
    SetPEQFreq(band, table[band].mFreq);
    SetPEQQ(band, table[band].mQ);
    SetPEQType(band, table[band].meType);
}

void cFXManagerNetObject::ConfigureEightPEQs(const sPEQValues* table)
{
    for (UBYTE band = 0; band < 8; ++band)
        ConfigureOnePEQ(table, band);
}

void cFXManagerNetObject::ConfigurePEQs(const sPEQValues* table)
{
    // Reads kBands entries, so the table must be that long; tables of eight belong to
    // ConfigureEightPEQs.
    for (UBYTE band = 0; band < kBands; ++band)
        ConfigureOnePEQ(table, band);
}

// Sets count bands beginning with first. The table is indexed by band number and not from the
// start of the range, so with first = 2 the first entry read is table[2].
void cFXManagerNetObject::FXConfigurePEQs(cFXManagerNetObject* unit, const sPEQValues* table, UBYTE first,
                                          UBYTE count)
{
    for (UBYTE band = first; band < first + count; ++band) {
        unit->SetPEQGain(band, table[band].mGain);
        unit->SetPEQFreq(band, table[band].mFreq);
        unit->SetPEQQ(band, table[band].mQ);
        unit->SetPEQType(band, table[band].meType);
    }
}

// Loads the default bands of a DSP configuration. Eight-entry tables leave bands 8 and up alone,
// configurations 8 and 9 set just bands 0 and 1, and a configuration without a table changes
// nothing, so the remaining bands keep their earlier values.
void cFXManagerNetObject::SetPEQDefaults(SLONG configuration)
{
    using namespace FXManagerPEQ;
    const sPEQValues* table = nullptr;
    switch (configuration) {
    case 2:
        table = kReverb;
        break;
    case 3:
        table = kTwoTapDelay;
        break;
    case 4:
        table = kModulation;
        break;
    case 5:
        table = kSubTsDelay;
        break;
    case 7:
        table = kSubHarmonic;
        break;
    case 8:
    case 9:
        FXConfigurePEQs(this, kGated, 0, 2);
        return;
    case 10:
        table = kPhaser;
        break;
    case 12:
    case 13:
        table = kPitch;
        break;
    case 18:
    case 30:
        table = kStereoDelay;
        break;
    case 19:
        table = kDeesser;
        break;
    case 20:
        table = kRotary;
        break;
    case 28:
    case 29:
        table = kTapeDelay;
        break;
    case 31:
        table = kEcho;
        break;
    default:
        return;
    }
    ConfigureEightPEQs(table);
}

// Whether a type is taken depends on the type alone, and a type refused
// changes nothing: ApplyPEQParameterOfSlot remembers the refusals.
bool cFXManagerNetObject::ApplyPEQParameter(eIFXDSPParamType type, UWORD value)
{
    using namespace FXManagerPEQ;
    // Several types mean a different band from one program to the next, so the band is chosen by
    // the active program, which CompleteLoadFXDSPProgram sets before it replays the slots.
    const SLONG program = mActiveProgramTypeIndex;
    switch (int(type)) {
    case 3:
    case 66:
        SetPEQFreq(2, value);
        return true;
    case 4:
        SetPEQFreq(3, value);
        return true;
    case 5:
        // Code 10698 turns the band into a flat bell, while 10699 makes it a high-pass at that
        // frequency. In both branches the type comes last: the gain is already 0 dB when the bell
        // takes over, and the frequency is already right when the high-pass does.
        if (value < kLFCutOff) {
            SetPEQGain(4, k0dB);
            SetPEQType(4, eFXBell);
        } else {
            SetPEQFreq(4, value);
            SetPEQType(4, eFXHPF);
        }
        return true;
    case 15:
    case 60:
        SetPEQFreq(0, value);
        return true;
    case 16:
        // The minus sign makes a larger step cut more; type 48 uses the plus sign and boosts
        // instead.
        SetPEQGain(2, SlopeGain(value, -1));
        return true;
    case 17:
    case 59:
    case 65:
        SetPEQFreq(1, value);
        return true;
    case 22:
        SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY_SUB_TS ? 2 : 0, value);
        return true;
    case 28:
        SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY ? 1 : 0, value);
        return true;
    case 29:
        SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY ? 2 : 1, value);
        return true;
    case 30:
        SetPEQFreq(program == IFX_PROG_STEREO_DELAY ? 2 : 3, value);
        return true;
    case 31:
        SetPEQGain(program == IFX_PROG_STEREO_DELAY ? 2 : 3, SlopeGain(value, -1));
        return true;
    case 48:
        SetPEQGain(0, SlopeGain(value, +1));
        return true;
    case 49:
        SetPEQFreq(6, value);
        return true;
    default:
        // Refused types go on to the handler of the active program, so a type listed above never
        // reaches a handler by way of ProcessFXParameter.
        return false;
    }
}
