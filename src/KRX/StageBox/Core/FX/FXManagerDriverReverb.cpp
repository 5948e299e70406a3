// The driver's words of the four reverbs ("Classic", "Hall", "EMT", "Room"),
// which share the generic reverb image: decay, levels, echoes, shape,
// reflection detail, diffusion, modulation, the image's constants and the four
// reflection models that fill the early-reflection block from size and
// predelay.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include <algorithm>
#include <cmath>

namespace FXManagerDriverReverb {

constexpr eIFXDSPParamSubType kNone = IFX_SUBTYPE_NONE;
inline eIFXDSPParamType Type(int type)
{
    return eIFXDSPParamType(type);
}
inline eIFXDSPParamSubType Sub(int subType)
{
    return eIFXDSPParamSubType(subType);
}

// Shape rows 1-20: three gains (1/256 dB), -32767 is off.
const GAIN kShape[20][3] = {
    {0, -2560, -32767},     {-179, -1152, -32767},  {-332, -1024, -5632},  {-512, -947, -4608},
    {-768, -768, -3072},    {-1280, -384, -2560},   {-2048, -512, -1536},  {-2304, -768, -768},
    {-2304, -1024, -512},   {-2048, -1536, -256},   {-1792, -1792, -512},  {-1536, -2304, -512},
    {-1024, -3072, -640},   {-768, -4096, -768},    {-640, -4352, -819},   {-512, -4608, -896},
    {-435, -5120, -972},    {-384, -5632, -1024},   {-307, -6400, -1152},  {-256, -7168, -1280}};
// Modulation speeds (Hz) and depths of steps 1-20.
const float kModSpeed[20] = {0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f,
                             1.2f,  1.4f, 1.6f,  1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.9f, 3.2f};
// Depths are written to the ramp block as these plain integers, while the speeds are turned into a
// sine fraction first.
const UWORD kModDepth[20] = {3, 5, 7, 10, 14, 18, 22, 27, 32, 40, 50, 60, 70, 80, 90, 110, 130, 150, 180, 220};

// RevConstIni copies these words unchanged to time words 40 to 81, directly after the output
// diffuser lengths at 36 to 39, so a longer table must not start any lower.
const ULONG kTimeConstants[42] = {0,    0x7FFFFF, 0x400000, 8046,  0x7FFFFF, 2012, 0,     673,  0,     1801, 0,
                                  909,  0,        86,       183,   252,      324,  528,   638,  672,   1800, 908,
                                  2656, 15552,    4453,     3720,  4217,     3163, 2673,  11664, 1856, 8464, 3266,
                                  15504, 5760,    12389,    2863,  9416,     4296, 6134,  6707, 13157};
// This table fills ramp words 51 to 57 and kAllpassB fills 59 to 65. Word 58 between them belongs
// to Levels, which is why the two can't be merged into one run.
const ULONG kAllpassA[7] = {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000};
const ULONG kAllpassB[7] = {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000};

// Taps must lie below the reflection line's length.
constexpr ULONG kTapLimit = 8190;
// The largest position that still passes the kTapLimit test; the two constants must move together.
constexpr ULONG kAnchorClamp = 8189;
constexpr int kFirstTap = 7;
constexpr int kTaps = 28;

inline int Step(UWORD value)
{
    return cFXManagerNetObject::OffsetStep(value);
}

// A step held to a table of `size` rows counted from 1.
inline int Row(UWORD value, int size)
{
    // Steps outside the table land on its end rows: with 20 rows, step 0 reads row 0 and step 25
    // reads row 19.
    return std::min(std::max(Step(value), 1), size) - 1;
}

// K times a single-precision scale, in single precision, truncated.
inline SLONG T(float k, float x)
{
    // Each product is truncated on its own, so T(a, x) + T(b, x) can be one sample short of T(a +
    // b, x). Merging terms or computing in double can shift a tap.
    return SLONG(k * x);
}

// 48 samples per millisecond, so 20 ms gives 960.
inline SLONG Samples(int ms)
{
    return SLONG(float(ms) * 48.0f);
}

// Gain word of tap 7-34 in the ramp block.
inline ULONG TapGainOffset(int tap)
{
    // Taps 7-18 map to words 3-14, taps 19-28 to 17-26 and taps 29-34 to 29-34. The gaps at 15/16
    // and 27/28 hold words written by Shape, so the mapping can't be made continuous.
    return ULONG(tap < 19 ? tap - 4 : tap < 29 ? tap - 2 : tap);
}

} // namespace FXManagerDriverReverb

// One reflection block as a model computes it.
struct cFXManagerDriver::sReflectionBlock {
    // Four input diffuser lengths in samples; WriteReflections also derives their total from them.
    SLONG mInput[4];
    SLONG mOutput[4];
    // Tap positions in samples with the predelay already added, indexed by tap number minus
    // kFirstTap. Out-of-range values may be stored here, because WriteReflections sorts them out.
    SLONG mPosition[FXManagerDriverReverb::kTaps];
    SLONG mGain[FXManagerDriverReverb::kTaps];
    // Tells whether tap 29 starts a tap group of its own and so gets the anchor treatment when it
    // is too long.
    bool mAnchor29;
    void Tap(int tap, SLONG position, SLONG gain)
    {
        mPosition[tap - FXManagerDriverReverb::kFirstTap] = position;
        mGain[tap - FXManagerDriverReverb::kFirstTap] = gain;
    }
    // Parks the taps first to last, both included, at zero gain. The position only has to be a
    // valid one.
    void Spares(int first, int last, SLONG position)
    {
        for (int tap = first; tap <= last; ++tap)
            Tap(tap, position, 0);
    }
    void ScaledDiffusers(int size);
};

// Scales to 2^23, truncates toward zero and takes one off, so 1.0 becomes 0x7FFFFF instead of
// overflowing the positive range. Zero gives -1, not 0, and x and -x do not give exact opposites:
// 0.5 yields 4194303, -0.5 yields -4194305.
ULONG cFXManagerDriver::LoweredFraction(double x)
{
    const float scaled = float(x) * 8388608.0f;
    return ULONG(SLONG(scaled) - 1);
}

// Turns the decay time into a loop gain k and writes its fourth root d, so each of four equal
// steps carries a quarter of the loss in dB. With t = 2, k is about 0.2035 (13.83 dB) and d about
// 0.672. The two EQ bands then trim the decay by frequency, within a limit set by the same loss.
void cFXManagerDriver::Decay()
{
    using namespace FXManagerDriverReverb;
    // EMT keeps its decay time in a parameter of its own; the other programs share type 2.
    const eIFXDSPParamType decayType = Type(mNetObject->GetProgType() == IFX_PROG_EMT ? 21 : 2);
    const UWORD decay = TakeParameter(decayType, kNone);
    const UWORD lfDecay = TakeParameter(Type(13), kNone);
    const UWORD colour = TakeParameter(Type(14), kNone);

    const double t = UWORDToTime(decay);
    const double k = std::pow(10.0, -1.383 / t);
    const double d = std::pow(k, 0.25);
    const double attenuation = -20.0 * std::log10(k);
    const UWORD codes[2] = {lfDecay, colour};
    for (UBYTE band = 0; band < 2; ++band) {
        // Multiplying by 16 and keeping 16 bits drops the 0x8000 offset, leaving a signed value in
        // 1/256 dB. Code 0x8010 becomes 256, or +1 dB, and 0x7FF0 becomes -1 dB.
        const double e = double(SWORD(UWORD(16 * codes[band]))) / 256.0;
        // A boost may not exceed a quarter of the loop's attenuation; a cut passes.
        const double gain = (e > 0.0 && attenuation <= 4.0 * e) ? attenuation / 4.0 : e;
        // Band 0 takes the LF decay and band 1 the colour. For t = 2 a boost stops at about 3.46
        // dB, a quarter of 13.83 dB.
        mNetObject->SetPEQGain(band, GainToUWORD(GAIN(SWORD(gain * 256.0))));
    }
    const SLONG g = SLONG(d * 8388608.0);
    // The pair are exact opposites, which two LoweredFraction calls would not give. Taking one off
    // also keeps the word within 0x7FFFFF when a very long decay rounds d up to 1.0.
    WriteY(mRampBase + 49, ULONG(g - 1));
    WriteY(mRampBase + 50, ULONG(1 - g));
}

// Sub-types 1 to 4 go to ramp words 40, 1, 2 and 58 in that order; the targets are not contiguous,
// so this can't become a loop over one base.
void cFXManagerDriver::Levels()
{
    using namespace FXManagerDriverReverb;
    UWORD level[4];
    for (int i = 0; i < 4; ++i)
        level[i] = TakeParameter(Type(11), Sub(i + 1));
    WriteY(mRampBase + 40, GainWord(UWORDToGain(level[0])));
    WriteY(mRampBase + 1, GainWord(UWORDToGain(level[1])));
    WriteY(mRampBase + 2, GainWord(UWORDToGain(level[2])));
    WriteY(mRampBase + 58, GainWord(UWORDToGain(level[3])));
}

// The steps count whole milliseconds: step 10 writes 480 samples. These are the words that
// RevConstIni presets to 256 and 512.
void cFXManagerDriver::EchoTimes()
{
    using namespace FXManagerDriverReverb;
    const UWORD echo1 = TakeParameter(Type(12), Sub(5));
    const UWORD echo2 = TakeParameter(Type(12), Sub(6));
    WriteY(mTimeBase + 5, ULONG(Samples(Step(echo1))));
    WriteY(mTimeBase + 6, ULONG(Samples(Step(echo2))));
}

// Each gain of the chosen row goes to two words, 15/16, 27/28 and 35/36, which lie between and
// after the tap gains that WriteReflections fills.
void cFXManagerDriver::Shape()
{
    using namespace FXManagerDriverReverb;
    const UWORD value = TakeParameter(Type(8), kNone);
    const GAIN* row = kShape[Row(value, 20)];
    const ULONG w1 = GainWord(row[0]);
    const ULONG w2 = GainWord(row[1]);
    const ULONG w3 = GainWord(row[2]);
    WriteY(mRampBase + 15, w1);
    WriteY(mRampBase + 27, w2);
    WriteY(mRampBase + 35, w3);
    WriteY(mRampBase + 16, w1);
    WriteY(mRampBase + 28, w2);
    WriteY(mRampBase + 36, w3);
}

void cFXManagerDriver::RefDetail()
{
    using namespace FXManagerDriverReverb;
    const int n = Step(TakeParameter(Type(9), kNone));
    WriteY(mRampBase + 38, LoweredFraction(-n * 0.03));
    WriteY(mRampBase + 39, LoweredFraction(n * 0.02));
}

// Sub-type 7 sets words 44 to 46 and sub-type 8 sets 47 and 48. A step of 20 gives -0.7, 0.7 and
// 0.5 for the first group and -0.6 and 0.6 for the second.
void cFXManagerDriver::DecayDiffusion()
{
    using namespace FXManagerDriverReverb;
    const int b = Step(TakeParameter(Type(10), Sub(7)));
    const int t = Step(TakeParameter(Type(10), Sub(8)));
    WriteY(mRampBase + 44, LoweredFraction(-b * 0.035));
    WriteY(mRampBase + 45, LoweredFraction(b * 0.035));
    WriteY(mRampBase + 46, LoweredFraction(b * 0.025));
    WriteY(mRampBase + 47, LoweredFraction(-t * 0.03));
    WriteY(mRampBase + 48, LoweredFraction(t * 0.03));
}

// Step 25 gives 0.7. The step is not clamped here, and the fraction stays below 1.0 up to step 35.
void cFXManagerDriver::SourceDiffusion()
{
    using namespace FXManagerDriverReverb;
    const int n = Step(TakeParameter(Type(6), kNone));
    WriteY(mRampBase + 0, LoweredFraction(n * 0.028));
}

void cFXManagerDriver::RevModulation()
{
    using namespace FXManagerDriverReverb;
    const UWORD speed = TakeParameter(Type(19), kNone);
    const UWORD depth = TakeParameter(Type(18), kNone);
    const double hz = double(kModSpeed[Row(speed, 20)]);
    // The factor is 2 pi / 48000, so the word is the sine of the phase advance per sample. At 1 Hz
    // that is about 1098 on the 2^23 scale, written as 1097.
    WriteY(mRampBase + 42, LoweredFraction(std::sin(hz * 0.00013089969391666666)));
    WriteY(mRampBase + 43, kModDepth[Row(depth, 20)]);
}

// Sets the image's fixed words and gives starting values to words that the parameter methods also
// write, such as echoes, levels, shape and modulation speed. Running it after those methods would
// overwrite their results.
void cFXManagerDriver::RevConstIni()
{
    using namespace FXManagerDriverReverb;
    WriteLayoutHead(mCoeffBase);
    WriteDefaultLayout();
    WriteY(mTimeBase + 5, 256);
    WriteY(mTimeBase + 6, 512);
    for (ULONG i = 0; i < 42; ++i)
        WriteY(mTimeBase + 40 + i, kTimeConstants[i]);
    WriteY(mRampBase + 0, 0);
    WriteY(mRampBase + 1, 0);
    WriteY(mRampBase + 2, 0);
    WriteY(mRampBase + 15, kUnity);
    WriteY(mRampBase + 16, 0);
    WriteY(mRampBase + 27, kUnity);
    WriteY(mRampBase + 28, kUnity);
    WriteY(mRampBase + 35, kUnity);
    for (ULONG i = 36; i <= 39; ++i)
        WriteY(mRampBase + i, 0);
    WriteY(mRampBase + 41, 0x200000);
    WriteY(mRampBase + 42, 0x800);
    // Words 41 and 42 are set in X as well as Y. RevModulation later replaces only the Y word at
    // 42, so the X word keeps 0x800.
    WriteX(mRampBase + 41, 0x200000);
    WriteX(mRampBase + 42, 0x800);
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + 51 + i, kAllpassA[i]);
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBase + 59 + i, kAllpassB[i]);
}

// Returns true when the state machine is waiting, and the model must then return at once without
// reading its slots or calling ReflectionModelFinish. Otherwise it clears the status bit of the
// current parity and lets the model go on.
bool cFXManagerDriver::ReflectionModelStartServices()
{
    if (ParameterStateMachineIsWaiting())
        return true;
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(ULONG(1) << GetParity()));
    return false;
}

// Closes what ReflectionModelStartServices let through. The models call it last, after
// WriteReflections has queued the new block, so the unmute is not requested ahead of the words.
void cFXManagerDriver::ReflectionModelFinish()
{
    mNetObject->ConditionalUnmuteAndIdle();
    EndDSPFXCodeUpdate(mFXNum);
}

void cFXManagerDriver::WriteReflections(const sReflectionBlock& r)
{
    using namespace FXManagerDriverReverb;
    // About 75 words: noted first, then queued in one step.
    sWordRun run;
    for (ULONG i = 9; i <= 12; ++i)
        run.X(mLayoutBase + i, 0);
    // The first word is the sum of the four lengths less one; four lengths of 1 give 3. The output
    // side at time word 35 follows the same rule.
    run.Y(mTimeBase + 0, ULONG(r.mInput[0] + r.mInput[1] + r.mInput[2] + r.mInput[3] - 1));
    for (ULONG i = 0; i < 4; ++i)
        run.Y(mTimeBase + 1 + i, ULONG(r.mInput[i]));
    for (int i = 0; i < kTaps; ++i) {
        const int tap = kFirstTap + i;
        // A negative position counts as too long.
        const bool inside = ULONG(r.mPosition[i]) < kTapLimit;
        // A tap outside the line loses both position and gain, so it falls silent instead of
        // sounding at a wrong time.
        run.Y(mTimeBase + ULONG(tap), inside ? ULONG(r.mPosition[i]) : 0);
        run.Y(mRampBase + TapGainOffset(tap), inside ? ULONG(r.mGain[i]) : 0);
    }
    // Taps 7, 19 and 29 are the first of their groups. When too long they are parked at 8189
    // rather than 0, with the gain still 0. This must follow the loop, since it replaces the 0
    // noted there. In the plate model at size 20 without predelay, tap 29 falls at 11280 and is
    // moved to 8189.
    const int anchors[3] = {7, 19, 29};
    for (int a = 0; a < (r.mAnchor29 ? 3 : 2); ++a)
        if (ULONG(r.mPosition[anchors[a] - kFirstTap]) >= kTapLimit)
            run.Y(mTimeBase + ULONG(anchors[a]), kAnchorClamp);
    run.Y(mRampBase + 37, 0);
    run.Y(mTimeBase + 35, ULONG(r.mOutput[0] + r.mOutput[1] + r.mOutput[2] + r.mOutput[3] - 1));
    for (ULONG i = 0; i < 4; ++i)
        run.Y(mTimeBase + 36 + i, ULONG(r.mOutput[i]));
    WriteRun(run);
}

// The predelay is type 1 in every model, while its sub-type and the size slot differ. Both results
// are plain steps, not held to any range.
void cFXManagerDriver::ReadReflectionSlots(int sizeType, int sizeSub, int predelaySub, int& size, int& predelay)
{
    using namespace FXManagerDriverReverb;
    size = Step(TakeParameter(Type(sizeType), Sub(sizeSub)));
    predelay = Step(TakeParameter(Type(1), Sub(predelaySub)));
}

// Builds three tap groups, starting from h, b2 and b3, and stretches every distance within them by
// the size factor s. The predelay moves all the groups but leaves the diffusers alone.
void cFXManagerDriver::ReflectionModelPlate()
{
    using namespace FXManagerDriverReverb;
    if (ReflectionModelStartServices())
        return;
    int size = 0;
    int predelay = 0;
    ReadReflectionSlots(7, 10, 9, size, predelay);
    const SLONG h = Samples(predelay);
    // Size 1 leaves the distances as written; size 4 gives 2.0002, about double.
    const float s = float(double(float(size - 1)) * 0.3334 + 1.0);
    sReflectionBlock r{};
    r.mAnchor29 = true;
    const SLONG input[4] = {T(8, s), T(30, s), T(23, s), T(45, s)};
    const SLONG output[4] = {T(416, s), T(308, s), T(105, s), T(132, s)};
    std::copy(input, input + 4, r.mInput);
    std::copy(output, output + 4, r.mOutput);
    // b2 and b3 already contain h, so taps built on them must not add it again. At size 4 they are
    // 1248 + h and 3076 + h.
    const SLONG b2 = T(624, s) + h;
    const SLONG b3 = T(1538, s) + h;
    constexpr SLONG kSpare = 1365;
    r.Tap(7, SLONG(s) + h, 0x220000);
    r.Tap(8, T(121, s) + h, 0x170000);
    r.Tap(9, T(321, s) + h, -0x170000);
    r.Spares(10, 12, kSpare);
    r.Tap(13, T(33, s) + h, 0x190000);
    r.Tap(14, T(160, s) + h, -0x210000);
    r.Tap(15, T(361, s) + h, 0x230000);
    r.Spares(16, 18, kSpare);
    r.Tap(19, b2, 0x190000);
    r.Tap(20, b2 + T(313, s), 0x220000);
    r.Tap(21, b2 + T(672, s), -0x160000);
    r.Spares(22, 23, kSpare);
    r.Tap(24, b2 + T(64, s), -0x180000);
    r.Tap(25, b2 + T(406, s), 0x210000);
    r.Tap(26, b2 + T(628, s), 0x140000);
    r.Spares(27, 28, kSpare);
    r.Tap(29, b3, 0x210000);
    r.Tap(30, b3 + T(359, s), -0x150000);
    r.Tap(31, b3 + T(548, s), 0x160000);
    r.Tap(32, b3 + T(32, s), 0x230000);
    r.Tap(33, b3 + T(313, s), 0x130000);
    r.Tap(34, b3 + T(659, s), -0x140000);
    WriteReflections(r);
    ReflectionModelFinish();
}

// Hall and Room share their diffusers: scaled by the size up to size 6.
void cFXManagerDriver::sReflectionBlock::ScaledDiffusers(int size)
{
    using namespace FXManagerDriverReverb;
    // At size 6 the inputs reach 48, 180, 138 and 270 and the last two outputs 684 and 822; larger
    // sizes keep these. The first two outputs don't depend on size.
    const float d = float(std::min(size, 6));
    const SLONG input[4] = {T(8, d), T(30, d), T(23, d), T(45, d)};
    const SLONG output[4] = {416, 308, T(114, d), T(137, d)};
    std::copy(input, input + 4, mInput);
    std::copy(output, output + 4, mOutput);
    mAnchor29 = true;
}

// The early taps keep fixed spacing and gains and move only with the predelay. Size pushes the
// late group back and also raises its spacing (q) and gain (g), both being 1 at size 1.
void cFXManagerDriver::ReflectionModelHall()
{
    using namespace FXManagerDriverReverb;
    if (ReflectionModelStartServices())
        return;
    int size = 0;
    int predelay = 0;
    ReadReflectionSlots(7, 12, 11, size, predelay);
    const SLONG h = Samples(predelay);
    sReflectionBlock r{};
    r.ScaledDiffusers(size);
    // At size 10 without predelay, base is 5100 and tap 34 lands at 6742. A predelay of 40 ms adds
    // 1920, which takes that tap to 8662, past the limit, so it is silenced.
    const SLONG base = SLONG(230.0 * size + 2800.0) + h;
    const float q = float(0.02 * size + 0.98);
    const float g = float(size * 0.1 + 0.9);
    const SLONG early[12][2] = {{1, 0x0C0000},     {192, 0x0F0000}, {464, -322437}, {1289, 720371},
                                {1936, 655097},    {2569, -0x030000}, {96, 0x0F0000}, {289, 0x0C0000},
                                {505, 0x060000},   {1383, 655097},  {2192, 720371}, {2928, 0x030000}};
    for (int i = 0; i < 12; ++i)
        r.Tap(7 + i, h + early[i][0], early[i][1]);
    // Tap 19 opens the late group ahead of base, at 3500 for size 10 without predelay.
    r.Tap(19, base - SLONG(float(float(size * 80.0) + 800.0f)), SLONG(float(0x080000) * g));
    const SLONG late[15][2] = {{169, 0x1A0000},  {385, 0x1C0000},  {626, 0x1B0000},  {841, 0x1A0000},
                               {32, -0x080000},  {329, 0x1B0000},  {528, 0x1A0000},  {752, 0x1C0000},
                               {921, 0x1B0000},  {1065, 0x1B0000}, {1209, 0x180000}, {1440, 0x0A0000},
                               {1040, 0x1A0000}, {1264, -0x070000}, {1392, 0x090000}};
    for (int i = 0; i < 15; ++i) {
        const SLONG gain = late[i][1];
        // The two negative gains are scaled in double precision.
        const SLONG scaled = gain < 0 ? SLONG(double(gain) * double(g)) : SLONG(float(gain) * g);
        r.Tap(20 + i, base + T(float(late[i][0]), q), scaled);
    }
    WriteReflections(r);
    ReflectionModelFinish();
}

// Early and late parts move in opposite directions: as size grows, the early gain e falls while
// the late gain f rises. Early spacing stretches with size, but the late taps keep fixed offsets
// from base.
void cFXManagerDriver::ReflectionModelRoom()
{
    using namespace FXManagerDriverReverb;
    if (ReflectionModelStartServices())
        return;
    int size = 0;
    int predelay = 0;
    ReadReflectionSlots(7, 15, 14, size, predelay);
    const SLONG h = Samples(predelay);
    sReflectionBlock r{};
    r.ScaledDiffusers(size);
    const float early = float(0.045 * size + 0.7);
    const SLONG e = SLONG(float(double(float(size * -0.03 + 1.0)) * 4194304.0));
    const float w = float(0.14 * size + 0.86);
    // At size 1, w is 1 and base is 800 + h; tap 19 then sits 770 samples earlier, at 30 + h.
    const SLONG base = T(800, w) + h;
    const SLONG f = SLONG(float(double(w) * 393216.0));
    r.Tap(7, SLONG(float(early + early)) + h, e);
    const float earlyTaps[11] = {144, 480, 624, 864, 1104, 16, 240, 480, 768, 912, 1136};
    const double earlyGains[11] = {0.9, -0.8, 0.65, 0.7, -0.5, -1.0, -0.9, 0.8, -0.65, -0.7, 0.5};
    for (int i = 0; i < 11; ++i)
        r.Tap(8 + i, T(earlyTaps[i], early) + h, SLONG(earlyGains[i] * e));
    r.Tap(19, base - SLONG(float(float(size * 70.0) + 700.0f)), f);
    const SLONG lateTaps[15] = {169, 385, 626, 841, 32, 329, 528, 752, 921, 1065, 1209, 1440, 1040, 1264, 1392};
    // These are multiples of f, not fractions of full scale. The largest, 3.5, gives about 5.04
    // million at size 20, still below 8388608.
    const double lateGains[15] = {3.5, 3.2, 3.2, 3.0, -1.0, 3.5, 3.3, -3.1, 3.0, 2.7, 2.5, 1.8, 2.6, -1.9, 1.3};
    for (int i = 0; i < 15; ++i)
        r.Tap(20 + i, base + lateTaps[i], SLONG(lateGains[i] * f));
    WriteReflections(r);
    ReflectionModelFinish();
}

// Here the first slot holds a delay in milliseconds instead of a size. The early pattern is fixed
// and only shifts with the predelay, and there are no audible late taps.
void cFXManagerDriver::ReflectionModelEMT()
{
    using namespace FXManagerDriverReverb;
    if (ReflectionModelStartServices())
        return;
    int decayDelay = 0;
    int predelay = 0;
    ReadReflectionSlots(20, 0, 13, decayDelay, predelay);
    const SLONG h = Samples(predelay);
    // No diffusion: every diffuser is one sample long.
    sReflectionBlock r{};
    std::fill(r.mInput, r.mInput + 4, 1);
    std::fill(r.mOutput, r.mOutput + 4, 1);
    r.mAnchor29 = false;
    const SLONG early[12][2] = {{480, 0x200000}, {1344, -0x180000}, {1872, 0x100000}, {2048, 2097},
                                {3008, 2097},    {3337, 2097},      {16, -2516582},   {782, 1258291},
                                {1152, -0x100000}, {1296, 0x080000}, {3088, 2097},    {3728, 2097}};
    for (int i = 0; i < 12; ++i)
        r.Tap(7 + i, h + early[i][0], early[i][1]);
    // Tap 19 has zero gain, yet its position still matters: it is written as the group's anchor
    // and clamped if too long. A delay of 50 ms without predelay puts it at 2400 + 960 = 3360.
    r.Tap(19, h + Samples(decayDelay) + 960, 0);
    r.Spares(20, 34, 16);
    WriteReflections(r);
    ReflectionModelFinish();
}
