// The driver's words of the two-channel transient designer ("Transient"):
// attack and sustain shaping between an input and an output gain, per channel
// two nine-word constant sets; Stereo Link makes channel 2 follow channel 1.
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

#include "KRX/StageBox/Core/FX/FXManager.h"

namespace FXManagerDriverTransientDesigner {

// Computes and writes the words of both transient designer channels together.
// TransientDesignerParamChanged takes all slots, fills one sChannel per channel through the step
// helpers and only then writes, with channel 2 lying 22 ramp words and 16 time words after channel
// 1. With link on, channel 2 is a copy and is not calculated. The helpers use no driver members
// and return their results through references or a pointer to nine words.
// TransientDesignerConstIni gives both channels the same starting words.
constexpr int kFirstType = 136; // Pre Gain, Attack, Sustain, Output Gain, In, Tran/Cont
constexpr eIFXDSPParamType kLink = eIFXDSPParamType(142);
constexpr int kSetWords = 9;
constexpr int kRampWords = 22;

// Words 0-6 of both sets: normal and strong columns.
const float kNormal[7] = {0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.06708804f, 0.003466201f};
// The sign of the step picks the column, in opposite ways: attack uses the strong one below 0,
// sustain above 0.
const float kStrong[7] = {0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.010362601f, 0.00041657986f};

const SLONG kTimeInitial[16] = {0,     215633, 8733,  1577592, 8733, 42370, -176160, 17456,
                                -176160, 17456, 172954, 2912,  29076, 291,   -132934, 0x7FFFFF};
const SLONG kRampInitial[kRampWords] = {1140850, 245953, 8329887, 172973, 419430, 86927,   5823,    7012876,
                                        0x100000, 1140850, 245953, 8329887, 172973, 419430, 86927, 5823,
                                        7012876, 0x100000, 1870659, 529285, 0x100000, 0x100000};

inline ULONG Fraction(float x)
{
    // One unit is 2^23, so 0.125 becomes 0x100000; x has to stay below 1 to fit a signed 24-bit
    // word. Going through SLONG keeps negative values defined.
    return ULONG(SLONG(x * 8388608.0f));
}

// One channel's words.
struct sChannel {
    // Words 0 to 8 are the attack set, 9 to 17 the sustain set, 18 and 19 the sustain gain and
    // offset, 20 the pre gain and 21 the output gain.
    float mRamp[kRampWords];
    float mInA, mInB;
    bool mTranCont;
};

} // namespace FXManagerDriverTransientDesigner

void cFXManagerDriver::TransientDesignerPrePostGain(short& step, float& gain)
{
    const int i = step >= 0 ? 1 : 0;
    const float x = step >= 0 ? 0.0f : -1.0f;
    static const float kTop[2] = {0.022387212f, 0.7f};
    static const float kBase[2] = {0.112201184f, 0.125f};
    static const float kSpan[2] = {-14.0f, 15.0f};
    // Two straight lines that do not meet: steps 0 to 15 run from 0.125 to 0.7, steps -1 to -15
    // from 0.1122 down to 0.0224. Against 0.125 the ends are about +15 and -15 dB, but the steps
    // between are even in gain, not in dB.
    gain = ((kTop[i] - kBase[i]) / kSpan[i]) * (float(step) - x) + kBase[i];
}

void cFXManagerDriver::TransientDesignerAttackGain(short& step, float* set)
{
    using namespace FXManagerDriverTransientDesigner;
    const bool strong = step < 0;
    for (int i = 0; i < 7; ++i)
        set[i] = strong ? kStrong[i] : kNormal[i];
    const float a = float(step);
    // The slopes equal those of TransientDesignerPrePostGain with the base taken off again, so
    // steps 0 and -1 both give 0 and step 15 gives 0.575 / 0.043 * 0.03125 = 0.418. Adding and
    // subtracting the base also rounds the float, so simplifying it can change the lowest bits.
    set[7] = strong ? ((((a + 1.0f) * 0.006415284f) + 0.112201184f) + (-0.112201184f)) / 0.043f * 0.0625f
                    : (((a * 0.038333334f) + 0.125f) + (-0.125f)) / 0.043f * 0.03125f;
    set[8] = strong ? 0.112201184f : 0.125f;
}

void cFXManagerDriver::TransientDesignerHandleSustainAttackSignal(short& step, float* set)
{
    using namespace FXManagerDriverTransientDesigner;
    const bool strong = step > 0;
    for (int i = 0; i < 7; ++i)
        set[i] = strong ? kStrong[i] : kNormal[i];
    // Depends on the sign alone. How far the step goes is carried by TransientDesignerSustainGain,
    // so both have to be given the same step.
    set[7] = strong ? -0.083921f : step < 0 ? 0.083576f : 0.0f;
    set[8] = strong ? 0.112201f : 0.125f;
}

void cFXManagerDriver::TransientDesignerSustainGain(short& step, float& gain, float& offset)
{
    const float s = float(step);
    // Step 15 gives v = 0.586 and a gain of 0.140; step -15 gives v = -0.0315 and a gain of
    // -0.0075. Step -1 yields 0 just like step 0, and only the offset tells them apart.
    const float v = step < 0 ? (((s + 1.0f) * 0.0022504216f) + 0.05570318f) + (-0.05570318f)
                             : ((s * 0.0390625f) + 0.0625f) + (-0.0625f);
    gain = v / 0.131f * 0.03125f;
    offset = step < 0 ? 0.05570318f : 0.0625f;
}

void cFXManagerDriver::TransientDesignerTranConst(bool& on, float& wordA, float& wordB)
{
    wordA = on ? 0.003466201f : 0.0020811646f;
    wordB = on ? 3.472162e-5f : 1.736096e-5f;
}

void cFXManagerDriver::TransientDesignerParamChanged()
{
    using namespace FXManagerDriverTransientDesigner;
    // Both channels' slots are taken even with link on. That clears channel 2's changed flags but
    // not its values, so the next call with link off builds channel 2 from its own settings again.
    UWORD raw[6][2];
    for (int type = 0; type < 6; ++type)
        for (int c = 0; c < 2; ++c)
            raw[type][c] = TakeSlot(kFirstType + type, 67 + c);
    const bool link = cFXManagerNetObject::IsSwitchOn(TakeSlot(kLink, IFX_SUBTYPE_NONE));

    sChannel channel[2];
    // With link on only channel[0] is filled, and channel[1] has no values until the copy below;
    // the writes have to stay after that copy.
    for (int c = 0; c < (link ? 1 : 2); ++c) {
        sChannel& ch = channel[c];
        // The helpers take non-const references, which cannot bind to a temporary, so each step
        // needs a variable of its own.
        short pre = short(cFXManagerNetObject::OffsetStep(raw[0][c]));
        short attack = short(cFXManagerNetObject::OffsetStep(raw[1][c]));
        short sustain = short(cFXManagerNetObject::OffsetStep(raw[2][c]));
        short post = short(cFXManagerNetObject::OffsetStep(raw[3][c]));
        bool in = cFXManagerNetObject::IsSwitchOn(raw[4][c]);
        TransientDesignerAttackGain(attack, ch.mRamp);
        TransientDesignerHandleSustainAttackSignal(sustain, ch.mRamp + kSetWords);
        TransientDesignerSustainGain(sustain, ch.mRamp[18], ch.mRamp[19]);
        TransientDesignerPrePostGain(pre, ch.mRamp[20]);
        TransientDesignerPrePostGain(post, ch.mRamp[21]);
        TransientDesignerTranConst(in, ch.mInA, ch.mInB);
        ch.mTranCont = cFXManagerNetObject::IsSwitchOn(raw[5][c]);
    }
    if (link)
        channel[1] = channel[0];
    const ULONG linkWord = link ? kUnity : 0;
    for (ULONG i = 0; i < ULONG(kRampWords); ++i)
        WriteY(mRampBase + i, Fraction(channel[0].mRamp[i]));
    WriteY(mTimeBase + 10, Fraction(channel[0].mInA));
    WriteY(mTimeBase + 13, Fraction(channel[0].mInB));
    WriteY(mTimeBase + 0, linkWord);
    WriteY(mTimeBase + 15, channel[0].mTranCont ? kUnity : 0);
    for (ULONG i = 0; i < ULONG(kRampWords); ++i)
        WriteY(mRampBase + kRampWords + i, Fraction(channel[1].mRamp[i]));
    // Channel 2 uses channel 1's time word numbers plus 16: 0, 10, 13 and 15 become 16, 26, 29 and
    // 31.
    WriteY(mTimeBase + 16, linkWord);
    WriteY(mTimeBase + 31, channel[1].mTranCont ? kUnity : 0);
    WriteY(mTimeBase + 26, Fraction(channel[1].mInA));
    WriteY(mTimeBase + 29, Fraction(channel[1].mInB));
}

void cFXManagerDriver::TransientDesignerConstIni()
{
    using namespace FXManagerDriverTransientDesigner;
    WriteLayoutHead(mCoeffBase);
    // Value 2 goes to word 2 and value 1 to word 3, the reverse of the tape delay's order.
    WriteX(mLayoutBase + 2, mLayoutValues[2]);
    WriteX(mLayoutBase + 3, mLayoutValues[1]);
    for (ULONG i = 4; i <= 12; ++i)
        WriteX(mLayoutBase + i, 0);
    // Of each channel's 16 words TransientDesignerParamChanged replaces only 0, 10, 13 and 15; the
    // others keep these constants.
    for (ULONG c = 0; c < 2; ++c)
        for (ULONG i = 0; i < 16; ++i)
            WriteY(mTimeBase + 16 * c + i, ULONG(kTimeInitial[i]));
    // A parameter pass replaces all of these. Words 20 and 21 start at 0x100000, the 0.125 that a
    // gain step of 0 produces.
    for (ULONG c = 0; c < 2; ++c)
        for (ULONG i = 0; i < ULONG(kRampWords); ++i)
            WriteY(mRampBase + ULONG(kRampWords) * c + i, ULONG(kRampInitial[i]));
}
