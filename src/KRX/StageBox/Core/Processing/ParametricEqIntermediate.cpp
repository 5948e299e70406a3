/*
 * Turns the user values of an EQ into biquad words and keeps front ends and bank object in step.
 * An edit arrives as a band parameter or as 0x1003 and is stored; RefreshBand then designs the
 * band and EqBandSet sends values and words together as M_EQ_BAND_SET. In the other direction, the
 * three M_EQ_ methods bring the bank's state back, which is stored and passed on without a new
 * design. Those edits are ignored until a first M_EQ_BYPASS sets mSynchronised, so the
 * constructor's zeros do not overwrite the bank through them.
 */
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <cmath>

namespace ParametricEqIntermediateRanges {

// 1/sqrt(2), the Q at which a second-order pass filter has a Butterworth response, with no peak at
// the corner.
constexpr double kPassFilterQ = 0.707106781187;
// Q of the zero-gain bell that stands in for a flat band; cParametricEQ::LoadDefaults designs with
// the same figure.
constexpr double kFlatQ = 2.41;
// Advertised Q ranges (codes): shelves, pass filters and bells by Q; the notch; bells by width index.
constexpr UWORD kQLower = 128, kQUpper = 1536, kNotchQUpper = 896, kWidthQUpper = 3968;
// Designs stay this far below half the sample rate, where the bilinear maps break down.
constexpr double kNyquistMargin = 0.49;

// Limits are frequency codes, not hertz, and both ends belong to the range. DesignFrequency takes
// an upper limit of 0 to mean that there is no range.
struct sRange
{
    UWORD mLower, mUpper;
};

// The normal range of band b of a bank of `count`; {0, 0} when none.
sRange Normal(UBYTE count, UBYTE b, bool log)
{
    static const sRange kOne[1] = {{10699, 41314}};
    static const sRange kTwo[2] = {{10699, 47406}, {22611, 56622}};
    static const sRange kFour[4] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    static const sRange kEight[8] = {{10699, 30615}, {10699, 30615}, {19915, 39831}, {19915, 39831},
                                     {36707, 56622}, {36707, 56622}, {36707, 56622}, {36707, 56622}};
    // Keeps the table reads below in bounds.
    if (b >= count)
        return {0, 0};
    // A bank of 3 uses the first three of the four-band ranges, and a bank of 6 the first six of
    // the eight-band ranges.
    switch (count) {
    case 1: return kOne[b];
    case 2: return kTwo[b];
    case 3:
    case 4: return kFour[b];
    case 6:
    case 8: return kEight[b];
    default:
        if (log)
            QZ_ERROR("Unknown number of bands");
        return {0, 0};
    }
}

} // namespace ParametricEqIntermediateRanges

// The parameter count is six fixed methods from 0x1000 plus eight per band, so four bands give 38
// and the band parameters begin at 4096 + 6 = 4102. The user values start at zero and
// mSynchronised at false; the bank's own values arrive later through the links made here.
cParametricEqIntermediate::cParametricEqIntermediate(const char* name, UBYTE bandCount, const char* netObject,
                                                     const char* partner, double divisor, bool fullRangeAtStart,
                                                     bool bellWidthMode, const char* attributes, double sampleRate,
                                                     double samplePeriod, ULONG fullScale)
    : cNetObject(name, UWORD(8 * bandCount + 6), false, false), mBandCount(bandCount), mDivisor(divisor),
      mFullRange(fullRangeAtStart), mBellWidthMode(bellWidthMode), mGains(bandCount, 0), mFrequencies(bandCount, 0),
      mQs(bandCount, 0), mTypes(bandCount, 0), mConstantQ(bandCount, 0), mBandBypass(bandCount, 0), mEQBypass(0),
      mSampleRate(sampleRate), mSamplePeriod(samplePeriod), mFullScale(fullScale), mSynchronised(false)
{
    // Without an attributes name no link is made, and mFullRange starts as the constructor
    // argument gave it.
    if (attributes)
        CreateSharedAttributeAssignments(attributes);
    CreateAssignments(netObject, partner);
}

cParametricEqIntermediate::~cParametricEqIntermediate()
{
    Unregister();
}

void cParametricEqIntermediate::CreateSharedAttributeAssignments(const char* attributes)
{
    CreateAssignmentsUtility(attributes, 0x1000, mObjectName, kAllowFullRange, false, 0, 1);
}

// Links the bank object to this one under the same three method numbers. With a partner, those
// methods are also linked from this object to it, so the messages that the handlers pass on reach
// the partner too.
void cParametricEqIntermediate::CreateAssignments(const char* netObject, const char* partner)
{
    CreateAssignmentsUtility(netObject, M_EQ_BAND_SET, mObjectName, M_EQ_BAND_SET, true, 0, 0);
    CreateAssignmentsUtility(netObject, M_EQ_PARAMETRIC_SET, mObjectName, M_EQ_PARAMETRIC_SET, false, 0, 1);
    CreateAssignmentsUtility(netObject, M_EQ_BYPASS, mObjectName, M_EQ_BYPASS, true, 0, 1);
    if (!partner)
        return;
    for (UWORD m : {UWORD(M_EQ_BAND_SET), UWORD(M_EQ_PARAMETRIC_SET), UWORD(M_EQ_BYPASS)})
        CreateAssignmentsUtility(mObjectName, m, partner, m, false, 0, 0);
}

// Splits a method number into group and band, the reverse of the sum in SendBandValue. With four
// bands, 4108 has index 6, which gives group 6 / 4 = 1 and band 6 % 4 = 2. The outputs are set
// only when it returns true, and a bank of zero bands is refused before the division.
bool cParametricEqIntermediate::BandParameter(UWORD method, eGroup& group, UBYTE& band) const
{
    if (method < 4102 || mBandCount == 0)
        return false;
    const int index = method - 4102;
    if (index >= kGroups * mBandCount)
        return false;
    group = eGroup(index / mBandCount);
    band = UBYTE(index % mBandCount);
    return true;
}

void cParametricEqIntermediate::Send(UWORD method, const UBYTE* data, UWORD length)
{
    InformOtherObjects(OwnMessage::Value(mSystemMessage, method, data, length));
}

// Sends one stored value to the linked objects under its own method number. Gain, frequency and Q
// go as two bytes, the rest as one; a group that holds no stored value sends nothing.
void cParametricEqIntermediate::SendBandValue(eGroup group, UBYTE b)
{
    UWORD word = 0;
    UBYTE byte = 0;
    bool isWord = true;
    switch (group) {
    case eGain: word = GainToUWORD(mGains[b]); break;
    case eFrequency: word = mFrequencies[b]; break;
    case eQ: word = mQs[b]; break;
    case eType: byte = mTypes[b], isWord = false; break;
    case eConstantQ: byte = mConstantQ[b], isWord = false; break;
    case eBandBypass: byte = mBandBypass[b], isWord = false; break;
    default: return;
    }
    const UWORD method = UWORD(4102 + group * mBandCount + b);
    // High byte first, so 0x1234 goes out as 0x12, 0x34.
    const UBYTE bytes[2] = {UBYTE(word >> 8), UBYTE(word)};
    if (isWord)
        Send(method, bytes, 2);
    else
        Send(method, &byte, 1);
}

// Stores one edited value and sends nothing; the caller follows with RefreshBand, which reads the
// members set here.
void cParametricEqIntermediate::StoreBandValue(eGroup group, UBYTE b, const cQZNetMessage& message, int offset)
{
    switch (group) {
    case eGain:
        // The gain is the one value limited on entry. Frequency and Q are stored as received and
        // limited later, when the band is designed.
        mGains[b] = GAIN(std::clamp<int>(UWORDToGain(message.GetDataBufferUWORD(offset)), -kGainLimit, kGainLimit));
        break;
    case eFrequency: mFrequencies[b] = message.GetDataBufferUWORD(offset); break;
    case eQ: mQs[b] = message.GetDataBufferUWORD(offset); break;
    case eType: mTypes[b] = message.GetDataBufferUBYTE(offset); break;
    case eConstantQ: mConstantQ[b] = message.GetDataBufferUBYTE(offset); break;
    case eBandBypass: mBandBypass[b] = message.GetDataBufferUBYTE(offset); break;
    default: break;
    }
}

void cParametricEqIntermediate::StoreUserValues(UBYTE b, const cParametricEQ::sBand& band)
{
    mGains[b] = band.mGain;
    mFrequencies[b] = band.mFrequency;
    mQs[b] = band.mQ;
    mTypes[b] = band.mType;
    mConstantQ[b] = band.mConstantQ;
    mBandBypass[b] = band.mBypass;
}

// Sends the six user values of every band, changed or not. The EQ bypass is not among them; it
// goes out as 0x1003 when an M_EQ_BYPASS arrives.
void cParametricEqIntermediate::UpdateFrontEnd()
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        for (eGroup g : {eType, eGain, eFrequency, eQ, eConstantQ, eBandBypass})
            SendBandValue(g, b);
}

void cParametricEqIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    eGroup group;
    UBYTE b;
    switch (method) {
    case M_EQ_BAND_SET: {
        if (!message.RequireLength(1 + cParametricEQ::kBandRecordLength, mObjectName))
            return;
        b = message.GetDataBufferUBYTE(0);
        if (b >= mBandCount)
            return;
        const cParametricEQ::sBand band = cParametricEQ::ReadRecord(message, 1);
        // The comparisons must be made before StoreUserValues overwrites the old values. Front
        // ends then hear only of what differs, so a record that repeats the stored values sends no
        // band parameters.
        const struct {
            eGroup mGroup;
            bool mChanged;
        } values[] = {{eGain, band.mGain != mGains[b]},       {eFrequency, band.mFrequency != mFrequencies[b]},
                      {eQ, band.mQ != mQs[b]},                {eType, band.mType != mTypes[b]},
                      {eConstantQ, band.mConstantQ != mConstantQ[b]}, {eBandBypass, band.mBypass != mBandBypass[b]}};
        StoreUserValues(b, band);
        for (const auto& v : values)
            if (v.mChanged)
                SendBandValue(v.mGroup, b);
        // There is no RefreshBand here: the record already carries designed words, and a new
        // design would send another M_EQ_BAND_SET.
        InformOtherObjects(message);
        return;
    }
    case M_EQ_PARAMETRIC_SET: {
        const UWORD length = UWORD(cParametricEQ::kBandRecordLength * mBandCount + 1);
        if (!message.RequireLength(length, mObjectName))
            return;
        InformOtherObjects(message);
        for (UBYTE i = 0; i < mBandCount; ++i) {
            StoreUserValues(i, cParametricEQ::ReadRecord(message, cParametricEQ::kBandRecordLength * i));
        }
        // The bypass is the last byte, behind the band records; with four bands that is byte 116.
        mEQBypass = message.GetDataBufferUBYTE(length - 1);
        UpdateFrontEnd();
        return;
    }
    case M_EQ_BYPASS:
        if (!message.RequireLength(1, mObjectName))
            return;
        // The bank reports its bypass: front ends get it as 0x1003, and from now on their edits
        // are accepted. The bands need no new design, since their words already belong to the
        // bank's state.
        mEQBypass = message.GetDataBufferUBYTE(0);
        Send(0x1003, &mEQBypass, 1);
        InformOtherObjects(message);
        mSynchronised = true;
        return;
    case 0x1003:
        if (!mSynchronised)
            return;
        if (!message.RequireLength(1, mObjectName))
            return;
        // A front end changes the bypass. It must be stored before the loop because RefreshBand
        // reads it, and every band is redesigned because a bypass is carried out by flat
        // coefficients. A four-band bank therefore sends one M_EQ_BYPASS and four M_EQ_BAND_SET
        // messages.
        mEQBypass = message.GetDataBufferUBYTE(0);
        Send(M_EQ_BYPASS, &mEQBypass, 1);
        for (UBYTE i = 0; i < mBandCount; ++i)
            RefreshBand(i);
        InformOtherObjects(message);
        return;
    case kAllowFullRange:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetAllowFullFreqRange(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    // BandParameter fills group and b here. A message for the Q range is left to the base class
    // below.
    if (BandParameter(method, group, b) && group != eQRange) {
        if (!mSynchronised)
            return;
        // A frequency range is passed on but not stored; the limits in use follow from mFullRange
        // and the tables.
        if (group == eFrequencyRange) {
            InformOtherObjects(message);
            return;
        }
        const bool word = group == eGain || group == eFrequency || group == eQ;
        if (!message.RequireLength(word ? 2 : 1, mObjectName))
            return;
        InformOtherObjects(message);
        // Store first, then refresh: the design and the record sent to the bank are both read from
        // the members.
        StoreBandValue(group, b, message, 0);
        RefreshBand(b);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Limits the stored code for the design without changing it. Outside full range, a one-band bank
// holding code 60000 is designed at code 41314, while 60000 stays stored. A count without a normal
// range falls back to the full one.
double cParametricEqIntermediate::DesignFrequency(UBYTE b) const
{
    using namespace ParametricEqIntermediateRanges;
    UWORD lower = kFullRangeLower, upper = kFullRangeUpper;
    if (!mFullRange) {
        const sRange normal = Normal(mBandCount, b, false);
        if (normal.mUpper != 0)
            lower = normal.mLower, upper = normal.mUpper;
    }
    const UWORD code = std::clamp(mFrequencies[b], lower, upper);
    // The cap follows the sample rate: 0.49 * 48000 gives 23520 Hz.
    return std::min(UWORDToFreq(code), kNyquistMargin * mSampleRate);
}

// Codes count in steps of 1/256, so the limits are 0.5 and 6.0. The bank's default code 2688
// stands for 10.5 and is therefore designed as 6.0.
double cParametricEqIntermediate::DesignQ(UBYTE b) const
{
    using namespace ParametricEqIntermediateRanges;
    // A Q code of 0 would divide by zero in the bell; hold the Q in its advertised range.
    return std::clamp(mQs[b] / 256.0, kQLower / 256.0, kQUpper / 256.0);
}

// Writes five coefficients for the stored type. Shelves ignore the Q code, and pass filters ignore
// both gain and Q code.
void cParametricEqIntermediate::CalculateCoeffs(UBYTE b, double* c) const
{
    using namespace ParametricEqIntermediateRanges;
    // Gain codes also count in steps of 1/256, so 1536 gives 6.0.
    const double gain = mGains[b] / 256.0;
    const double f = DesignFrequency(b);
    switch (mTypes[b]) {
    case 0:
        // Constant Q takes precedence over the width mode. In width mode the whole part of the
        // code is an index, not a Q: 2688 / 256 gives 10, and anything above 15 is held at 3968 /
        // 256 = 15.
        if (mConstantQ[b])
            cBiquadFunctions::ConstantQBell(gain, f, DesignQ(b), mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        else if (mBellWidthMode)
            cBiquadFunctions::Bell(gain, f, std::min(int(mQs[b] / 256), int(kWidthQUpper / 256)), mDivisor,
                                   mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        else
            cBiquadFunctions::Bell(gain, f, DesignQ(b), mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return;
    case 1: cBiquadFunctions::LFShelf(gain, f, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]); return;
    case 2: cBiquadFunctions::HFShelf(gain, f, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]); return;
    case 3:
        // The floor is applied after the range limits, so it can raise the frequency above what
        // DesignFrequency returned.
        cBiquadFunctions::LPF(kPassFilterQ, std::max(f, ProcessingMaths::kLowPassFloor), mDivisor, mSamplePeriod, mSampleRate, c[0], c[1],
                              c[2], c[3], c[4]);
        return;
    case 4:
        cBiquadFunctions::HPF(kPassFilterQ, f, mDivisor, mSamplePeriod, mSampleRate, c[0], c[1], c[2], c[3], c[4]);
        return;
    case 5:
        QZ_ERROR("NYI - Notch... Freq = %f, Q = %d", f, int(mQs[b] / 256));
        break;
    default:
        QZ_ERROR("Unknown filter type!!");
        break;
    }
    // No design of its own: the band passes the signal unchanged rather than
    // leaving the processor with whatever the words held.
    cBiquadFunctions::Bell(0.0, f, kFlatQ, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
}

// Designs a band that leaves the signal unchanged, for either kind of bypass. Bells and shelves
// keep their own design with a gain of zero; the constant Q flag is not consulted.
void cParametricEqIntermediate::CalculateFlatResponseCoeffs(UBYTE b, double* c) const
{
    using namespace ParametricEqIntermediateRanges;
    const double f = DesignFrequency(b);
    switch (mTypes[b]) {
    case 0:
        if (mBellWidthMode)
            cBiquadFunctions::Bell(0.0, f, std::min(int(mQs[b] / 256), int(kWidthQUpper / 256)), mDivisor,
                                   mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        else
            cBiquadFunctions::Bell(0.0, f, DesignQ(b), mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
        return;
    case 1: cBiquadFunctions::LFShelf(0.0, f, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]); return;
    case 2: cBiquadFunctions::HFShelf(0.0, f, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]); return;
    case 3:
    // Pass filters have no gain that could be set to zero, so they are replaced by the flat bell
    // below, as is type 5.
    case 4:
    case 5: break;
    default: QZ_ERROR("Unknown filter type!!"); break;
    }
    cBiquadFunctions::Bell(0.0, f, kFlatQ, mDivisor, mSamplePeriod, c[0], c[1], c[2], c[3], c[4]);
}

// Designs one band from the stored values and sends the result. Call it after a change to a value,
// to a bypass or to mFullRange, since it takes no arguments but the band number.
void cParametricEqIntermediate::RefreshBand(UBYTE b)
{
    if (b >= mBandCount)
        return;
    double c[5];
    // Either bypass is enough to flatten the band. The user values are still sent unchanged by
    // EqBandSet, so switching the bypass off brings the old response back.
    if (mEQBypass || mBandBypass[b])
        CalculateFlatResponseCoeffs(b, c);
    else
        CalculateCoeffs(b, c);
    // The FPGA banks round with +8; the DSP banks (full scale 0x7FFFFF) take the truncation.
    const SLONG offset = mFullScale == 0x7FFFFF ? 0 : 8;
    SLONG words[5];
    for (int i = 0; i < 5; ++i)
        words[i] = ProcessingMaths::ToCoefficientWord(c[i], double(mFullScale), offset);
    EqBandSet(b, words);
}

// Sends words and user values in one record, so the bank stores coefficients together with the
// settings they were designed from. Byte 0 is the band number, bytes 1 to 29 hold the record and
// byte 30 is zero.
void cParametricEqIntermediate::EqBandSet(UBYTE b, const SLONG* words)
{
    cParametricEQ::sBand band;
    for (int i = 0; i < 5; ++i)
        band.mWords[i] = words[i];
    band.mGain = mGains[b];
    band.mFrequency = mFrequencies[b];
    band.mQ = mQs[b];
    band.mType = mTypes[b];
    band.mConstantQ = mConstantQ[b];
    band.mBypass = mBandBypass[b];
    // The message is shared with UpdateNewObject, which leaves a receiver's address in it, so the
    // address is cleared before the message goes to the linked objects.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_EQ_BAND_SET;
    mSystemMessage.SetLength(cParametricEQ::kBandSetLength);
    mSystemMessage.SetDataBufferUBYTE(b, 0);
    cParametricEQ::WriteRecord(band, mSystemMessage, 1);
    mSystemMessage.SetDataBufferUBYTE(0, 30);
    InformOtherObjects(mSystemMessage);
}

UWORD cParametricEqIntermediate::GetFrequencyRangesLower(UBYTE b) const
{
    return ParametricEqIntermediateRanges::Normal(mBandCount, b, true).mLower;
}

UWORD cParametricEqIntermediate::GetFrequencyRangesUpper(UBYTE b) const
{
    return ParametricEqIntermediateRanges::Normal(mBandCount, b, true).mUpper;
}

// Two codes, high byte first, and a zero byte. A lower limit of 10699 is 0x29CB and goes out as
// 0x29, 0xCB. The replyRange helper in UpdateNewObject must keep the same layout.
void cParametricEqIntermediate::SendRange(UWORD method, UWORD lower, UWORD upper)
{
    const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0};
    Send(method, bytes, 5);
}

void cParametricEqIntermediate::SetFrequencyToFullRange(UBYTE b)
{
    SendRange(FrequencyRangeParameter(b), kFullRangeLower, kFullRangeUpper);
}

// Announces the normal range, then moves a stored code that lies outside it. In band 0 of four,
// 30000 becomes 26007, which is stored, sent to front ends and designed, while 20000 stays as it
// is. The count needs a normal range: with {0, 0} any code would end up as 0.
void cParametricEqIntermediate::SetNormalFrequencyRange(UBYTE b)
{
    const UWORD lower = GetFrequencyRangesLower(b), upper = GetFrequencyRangesUpper(b);
    SendRange(FrequencyRangeParameter(b), lower, upper);
    UWORD code = mFrequencies[b];
    if (code < lower)
        code = lower;
    if (code > upper)
        code = upper;
    // A code already inside the range needs neither a message nor a new design.
    if (code == mFrequencies[b])
        return;
    mFrequencies[b] = code;
    SendBandValue(eFrequency, b);
    RefreshBand(b);
}

void cParametricEqIntermediate::SetAllowFullFreqRange(bool allow)
{
    // Any count other than four is refused, eight included, and mFullRange then keeps its value.
    if (mBandCount != 4) {
        QZ_ERROR("Setting Full Freq Range for < 4 band PEQ");
        return;
    }
    // Set before the loop because a band moved by SetNormalFrequencyRange is redesigned at once,
    // and DesignFrequency reads this flag.
    mFullRange = allow;
    for (UBYTE b = 0; b < mBandCount; ++b) {
        if (allow)
            SetFrequencyToFullRange(b);
        else
            SetNormalFrequencyRange(b);
    }
}

// Answers a new listener with the current value of the parameter it asks for, in the same encoding
// as later changes. The address is filled in once here, and the reply helpers add length and data.
void cParametricEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    using namespace ParametricEqIntermediateRanges;
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    auto replyByte = [this](UBYTE value) {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(value, 0);
        SendSystemMessage();
    };
    auto replyWord = [this](UWORD value) {
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(value, 0);
        SendSystemMessage();
    };
    auto replyRange = [this](UWORD lower, UWORD upper) {
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(lower, 0);
        mSystemMessage.SetDataBufferUWORD(upper, 2);
        mSystemMessage.SetDataBufferUBYTE(0, 4);
        SendSystemMessage();
    };
    eGroup group;
    UBYTE b;
    if (sourceMethod == M_EQ_BAND_SET) {
        // One method covers all the bands, so a request for it does not say which band is meant.
        QZ_ERROR("M_EQ_BAND_SET - Do not sysnc to this (illogical)");
    } else if (sourceMethod == kAllowFullRange) {
        QZ_ERROR("Don't sync to individual channel Full Range PEQ Settings.  Sync to the PEQAttr object");
    } else if (sourceMethod == 0x1003) {
        replyByte(mEQBypass);
    } else if (BandParameter(sourceMethod, group, b)) {
        switch (group) {
        case eGain: replyWord(GainToUWORD(mGains[b])); break;
        case eFrequency: replyWord(mFrequencies[b]); break;
        case eQ: replyWord(mQs[b]); break;
        case eType: replyByte(mTypes[b]); break;
        case eConstantQ: replyByte(mConstantQ[b]); break;
        case eBandBypass: replyByte(mBandBypass[b]); break;
        // Ranges are worked out on request from the flag and the tables, so they match the mode in
        // force at that moment.
        case eFrequencyRange:
            if (mFullRange)
                replyRange(kFullRangeLower, kFullRangeUpper);
            else
                replyRange(GetFrequencyRangesLower(b), GetFrequencyRangesUpper(b));
            break;
        default:
            // The Q range depends on the band's current type. Types 1 to 4 give codes 128 to 1536,
            // type 5 gives 0 to 896, and a bell gives 0 to 3968 in width mode or 128 to 1536
            // otherwise. An unknown type is logged and gets no reply.
            if (mTypes[b] >= 1 && mTypes[b] <= 4)
                replyRange(kQLower, kQUpper);
            else if (mTypes[b] == 5)
                replyRange(0, kNotchQUpper);
            else if (mTypes[b] == 0)
                replyRange(mBellWidthMode ? 0 : kQLower, mBellWidthMode ? kWidthQUpper : kQUpper);
            else
                QZ_ERROR("Unknown filter type!!");
            break;
        }
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
