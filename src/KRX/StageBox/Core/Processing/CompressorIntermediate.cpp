/*
 * Sits between a front end and one or two compressors, keeping a copy of their parameters and
 * passing changes on as messages. Plain parameters are stored and forwarded; side-chain changes
 * from the front end are also turned into filter coefficients by RefreshSideChainBand and sent as
 * one band set. In the other direction, a band set is split into single-parameter messages for the
 * front end. Front-end side-chain changes are ignored until a bypass message from the compressor
 * side has set mSynchronised. Outgoing messages are built in the shared mSystemMessage, so a
 * received message must be copied, or be finished with, before another is sent.
 */
#include "KRX/StageBox/Core/Processing/CompressorIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

namespace {
// This is 1 / sqrt(2), the Q of a second-order Butterworth filter, which is 3 dB down at its
// corner without a peak. The user's Q value does not enter the pass filter design.
constexpr double kPassQ = 0.707106781187;
constexpr double kCompressorIntermediateFlatQ = 0.7071;
// A low-pass band is never designed below this.
} // namespace

// Before C++17 a static constexpr array that is indexed at run time, as in UpdateNewObject, needs
// these definitions outside the class to link.
constexpr UWORD cCompressorIntermediate::kMinimumFrequency[];
constexpr UWORD cCompressorIntermediate::kMaximumFrequency[];

// The fields hold placeholder values until messages from the compressor replace them. Links are
// made last, so that a message arriving through them finds initialised state.
cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* compressor,
                                                 const char* secondCompressor)
    : cNetObject(name, kNumberOfParameters, false, false), mThreshold(0), mKnee(false), mRatio(256), mAttack(0),
      mRelease(0), mMakeupGain(0), mEnable(false), mType(1), mAttackState(0), mRecoveryState(0), mBurnState(0),
      mTransientState(0), mWetGain(0), mDryGain(0), mParallel(false), mSideChainBypass(0), mSynchronised(false)
{
    for (int band = 0; band < kBands; ++band) {
        mBandGain[band] = 0;
        mBandFrequency[band] = 0;
        mBandQ[band] = 0;
        // Band 0 starts as type 1, the high-pass, and the other band as type 0, the low-pass.
        mBandType[band] = band == 0 ? 1 : 0;
        mBandConstantQ[band] = 0;
        mBandBypass[band] = 0;
    }
    CreateAssignments(compressor, secondCompressor);
}

cCompressorIntermediate::~cCompressorIntermediate()
{
    // Called here while the members that message handling uses still exist.
    Unregister();
}

// Links run from the first compressor to this object, most of them in both directions. The second
// compressor is linked one way, from this object, so it follows what is forwarded or calculated
// here and does not feed its own values back.
void cCompressorIntermediate::CreateAssignments(const char* compressor, const char* secondCompressor)
{
    struct sLink {
        UWORD mMethod;
        bool mBidirectional;
        UBYTE mSync;
    };
    // The makeup range and the all-bands set are one-way because they are only received from the
    // compressor. The band set alone has its sync flag at 0: the all-bands set already brings the
    // state of both bands. The bypass, whose arrival sets mSynchronised, stands last.
    static const sLink kFirst[] = {
        {M_COMPRESSOR_TYPE, true, 1},           {M_COMPRESSOR_THRESHOLD, true, 1},
        {M_COMPRESSOR_KNEE, true, 1},           {M_COMPRESSOR_RATIO, true, 1},
        {M_COMPRESSOR_ATTACK, true, 1},         {M_COMPRESSOR_RELEASE, true, 1},
        {M_COMPRESSOR_MAKEUP_GAIN_RANGE, false, 1},
        {M_COMPRESSOR_MAKEUP_GAIN, true, 1},    {M_COMPRESSOR_ENABLE, true, 1},
        {M_COMPRESSOR_ATTACK_STATE, true, 1},   {M_COMPRESSOR_RECOVERY_STATE, true, 1},
        {M_COMPRESSOR_BURN_STATE, true, 1},     {M_COMPRESSOR_TRANSIENT_STATE, true, 1},
        {M_COMPRESSOR_WET_GAIN, true, 1},       {M_COMPRESSOR_DRY_GAIN, true, 1},
        {M_COMPRESSOR_PARALLEL, true, 1},       {M_COMPRESSOR_SIDE_CHAIN_BAND_SET, true, 0},
        {M_COMPRESSOR_SIDE_CHAIN_ALL_SET, false, 1},
        {M_COMPRESSOR_SIDE_CHAIN_BYPASS, true, 1},
    };
    for (const sLink& link : kFirst)
        CreateAssignmentsUtility(compressor, link.mMethod, mObjectName, link.mMethod, link.mBidirectional, 0,
                                 link.mSync);
    if (!secondCompressor)
        return;
    for (const sLink& link : kFirst) {
        // The range describes the first compressor's limits for display and is not something a
        // compressor can be told.
        if (link.mMethod == M_COMPRESSOR_MAKEUP_GAIN_RANGE)
            continue;
        // The sync argument is 0 here. UpdateNewObject refuses to answer for the side-chain set
        // methods, so the second compressor is filled by forwarded messages instead.
        CreateAssignmentsUtility(mObjectName, link.mMethod, secondCompressor, link.mMethod, false, 0, 0);
    }
}

// Sends one byte to the linked objects. The connection and destination are reset every time
// because Reply leaves the address of a single receiver in the same message object.
void cCompressorIntermediate::InformUBYTE(UWORD method, UBYTE value)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mSystemMessage);
}

// The two-byte counterpart of InformUBYTE; it overwrites mSystemMessage in the same way, which
// matters to a caller still holding a reference to that message.
void cCompressorIntermediate::InformUWORD(UWORD method, UWORD value)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mSystemMessage);
}

// Methods are grouped by payload size, so one length check covers each group before any byte is
// read. A message that fails the check is neither stored nor forwarded.
void cCompressorIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_COMPRESSOR_THRESHOLD:
    case M_COMPRESSOR_RATIO:
    case M_COMPRESSOR_ATTACK:
    case M_COMPRESSOR_RELEASE:
    case M_COMPRESSOR_MAKEUP_GAIN:
    case M_COMPRESSOR_WET_GAIN:
    case M_COMPRESSOR_DRY_GAIN: {
        if (!message.RequireLength(2, mObjectName))
            return;
        const UWORD value = message.GetDataBufferUWORD(0);
        switch (method) {
        case M_COMPRESSOR_THRESHOLD: mThreshold = value; break;
        case M_COMPRESSOR_RATIO: mRatio = value; break;
        case M_COMPRESSOR_ATTACK: mAttack = value; break;
        case M_COMPRESSOR_RELEASE: mRelease = value; break;
        case M_COMPRESSOR_MAKEUP_GAIN: mMakeupGain = value; break;
        case M_COMPRESSOR_WET_GAIN: mWetGain = value; break;
        // The outer case labels leave only the dry gain for this default; a method added to the
        // outer list needs its own case here or it would overwrite mDryGain.
        default: mDryGain = value; break;
        }
        // Forwarded even if the value has not changed.
        InformOtherObjects(message);
        return;
    }
    case M_COMPRESSOR_KNEE:
    case M_COMPRESSOR_ENABLE:
    case M_COMPRESSOR_PARALLEL:
    case M_COMPRESSOR_TYPE:
    case M_COMPRESSOR_ATTACK_STATE:
    case M_COMPRESSOR_RECOVERY_STATE:
    case M_COMPRESSOR_BURN_STATE:
    case M_COMPRESSOR_TRANSIENT_STATE: {
        if (!message.RequireLength(1, mObjectName))
            return;
        const UBYTE value = message.GetDataBufferUBYTE(0);
        switch (method) {
        case M_COMPRESSOR_KNEE: mKnee = UBYTEToBool(value); break;
        case M_COMPRESSOR_ENABLE: mEnable = UBYTEToBool(value); break;
        case M_COMPRESSOR_PARALLEL: mParallel = UBYTEToBool(value); break;
        case M_COMPRESSOR_TYPE: mType = value; break;
        case M_COMPRESSOR_ATTACK_STATE: mAttackState = value; break;
        case M_COMPRESSOR_RECOVERY_STATE: mRecoveryState = value; break;
        case M_COMPRESSOR_BURN_STATE: mBurnState = value; break;
        // As above, the default stands for the one remaining method, the transient state.
        default: mTransientState = value; break;
        }
        InformOtherObjects(message);
        return;
    }
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE:
        // Passed through without being stored. An object that asks for the range later gets it
        // calculated from mType in UpdateNewObject.
        InformOtherObjects(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        NewSideChainBypass(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        NewSideChainAllBandSet(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        NewSideChainBandSet(message);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS:
        NewSideChainBypassFromFrontEnd(message);
        return;
    default:
        break;
    }
    // Side-chain parameters come in pairs of method numbers, one for each band, so the parity of
    // the distance from the first gives the band. M_COMPRESSOR_SIDE_CHAIN_GAIN + 1 yields band 1,
    // and subtracting it leads back to the GAIN case. The pairing must be kept when methods are
    // added. The range methods lie above the upper limit and go to the base class.
    if (method >= M_COMPRESSOR_SIDE_CHAIN_GAIN && method < M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE) {
        const int band = (method - M_COMPRESSOR_SIDE_CHAIN_GAIN) % 2;
        switch (method - band) {
        case M_COMPRESSOR_SIDE_CHAIN_GAIN: NewSideChainGain(message, band); break;
        case M_COMPRESSOR_SIDE_CHAIN_FREQ: NewSideChainFreq(message, band); break;
        case M_COMPRESSOR_SIDE_CHAIN_Q: NewSideChainQualityFactor(message, band); break;
        case M_COMPRESSOR_SIDE_CHAIN_TYPE: NewSideChainBandType(message, band); break;
        case M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q: NewSideChainConstantQ(message, band); break;
        default: NewSideChainBandBypass(message, band); break;
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Takes the bypass from the compressor side. No coefficients are calculated, in contrast to
// NewSideChainBypassFromFrontEnd; the value is just stored and shown to the front end under its
// own method number.
void cCompressorIntermediate::NewSideChainBypass(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    mSideChainBypass = message.GetDataBufferUBYTE(0);
    // Hold the message: the front-end inform below reuses the system message.
    const cQZNetMessage received = message;
    InformUBYTE(M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS, mSideChainBypass);
    InformOtherObjects(received);
    // From here on the front-end handlers accept changes. Without this gate, an early front-end
    // message could make RefreshSideChainBand send the constructor's placeholder values to the
    // compressors.
    mSynchronised = true;
}

// Loads the complete side-chain state: one packed record per band, followed by a single bypass
// byte. The coefficients in the records are not kept, since RefreshSideChainBand works them out
// again from the parameters when needed.
void cCompressorIntermediate::NewSideChainAllBandSet(cQZNetMessage& message)
{
    if (!message.RequireLength(cCompressor::kAllBandsLength, mObjectName))
        return;
    // Forwarding and unpacking both come before UpdateSideChainFrontEnd, whose messages overwrite
    // mSystemMessage.
    InformOtherObjects(message);
    for (int band = 0; band < kBands; ++band) {
        sCompressorSideChainBand value;
        value.Unpack(message, band * sCompressorSideChainBand::kLength);
        mBandGain[band] = value.mGain;
        mBandFrequency[band] = value.mFrequency;
        mBandQ[band] = value.mQ;
        mBandType[band] = value.mType;
        mBandConstantQ[band] = value.mConstantQ;
        mBandBypass[band] = value.mBypass;
    }
    // The bypass byte follows directly after the two band records, hence the offset of twice the
    // record length.
    mSideChainBypass = message.GetDataBufferUBYTE(2 * sCompressorSideChainBand::kLength);
    UpdateSideChainFrontEnd();
}

// Sends six single-parameter messages for each band, whether or not the values changed, because a
// full load gives no cheap way to tell what the front end shows. The band is added to the base
// method number, matching the decoding in EntrypointMessage.
void cCompressorIntermediate::UpdateSideChainFrontEnd()
{
    for (int band = 0; band < kBands; ++band) {
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_TYPE + band), mBandType[band]);
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_GAIN + band), GainToUWORD(mBandGain[band]));
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_FREQ + band), mBandFrequency[band]);
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_Q + band), mBandQ[band]);
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q + band), mBandConstantQ[band]);
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + band), mBandBypass[band]);
    }
}

// Takes one band's state from the compressor side and tells the front end just what differs from
// the stored copy. If only the frequency has changed, one FREQ message goes out; a set equal to
// the stored values causes none, which keeps an echoed set quiet.
void cCompressorIntermediate::NewSideChainBandSet(cQZNetMessage& message)
{
    if (!message.RequireLength(cCompressor::kBandSetLength, mObjectName))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    // The band comes from the message and indexes the arrays below, so it has to be checked before
    // use.
    if (band > 1) {
        QZ_ERROR("Compressor SC Band number out-of-range = %d", band);
        return;
    }
    // The Inform calls below rewrite mSystemMessage; the copy keeps the original contents for the
    // final forward.
    const cQZNetMessage received = message;
    sCompressorSideChainBand value;
    // The record starts at byte 1, after the band number.
    value.Unpack(received, 1);
    if (value.mGain != mBandGain[band]) {
        mBandGain[band] = value.mGain;
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_GAIN + band), GainToUWORD(value.mGain));
    }
    if (value.mFrequency != mBandFrequency[band]) {
        mBandFrequency[band] = value.mFrequency;
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_FREQ + band), value.mFrequency);
    }
    if (value.mQ != mBandQ[band]) {
        mBandQ[band] = value.mQ;
        InformUWORD(UWORD(M_COMPRESSOR_SIDE_CHAIN_Q + band), value.mQ);
    }
    if (value.mType != mBandType[band]) {
        mBandType[band] = value.mType;
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_TYPE + band), value.mType);
    }
    if (value.mConstantQ != mBandConstantQ[band]) {
        mBandConstantQ[band] = value.mConstantQ;
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q + band), value.mConstantQ);
    }
    if (value.mBypass != mBandBypass[band]) {
        mBandBypass[band] = value.mBypass;
        InformUBYTE(UWORD(M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + band), value.mBypass);
    }
    // Forwarded in full even if no parameter differed, as the record also carries coefficients
    // that are not compared here.
    InformOtherObjects(received);
}

// Handles a bypass switched at the front end. The new state is stored first because
// RefreshSideChainBand reads it to choose between the flat and the real response.
void cCompressorIntermediate::NewSideChainBypassFromFrontEnd(cQZNetMessage& message)
{
    if (!mSynchronised || !message.RequireLength(1, mObjectName))
        return;
    const cQZNetMessage received = message;
    mSideChainBypass = received.GetDataBufferUBYTE(0);
    // The compressors know the bypass under a different method number, so it is sent again under
    // theirs before the original is forwarded.
    InformUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS, mSideChainBypass);
    // The side-chain bypass affects both bands, so both need new coefficients.
    RefreshSideChainBand(0);
    RefreshSideChainBand(1);
    InformOtherObjects(received);
}

// The gain is not used in the filter design. The refresh still matters, since the band set it
// sends carries the new gain to the compressors along with unchanged coefficients.
void cCompressorIntermediate::NewSideChainGain(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(2, mObjectName))
        return;
    // This handler and the similar ones below forward and read the message before refreshing,
    // because the refresh builds its band set in mSystemMessage.
    InformOtherObjects(message);
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    // The stored gain is held within plus or minus kGainLimit; a request above the limit is kept
    // as the limit itself.
    mBandGain[band] = std::max<GAIN>(-kGainLimit, std::min<GAIN>(kGainLimit, gain));
    RefreshSideChainBand(band);
}

// The frequency is stored as received. The lower limit for a low-pass is applied later, in
// CalculateSideChainCoeffs, so the band set still reports the requested value.
void cCompressorIntermediate::NewSideChainFreq(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(2, mObjectName))
        return;
    InformOtherObjects(message);
    mBandFrequency[band] = message.GetDataBufferUWORD(0);
    RefreshSideChainBand(band);
}

// Q is stored and passed on in the band set but does not shape the response, as both pass filters
// use kPassQ.
void cCompressorIntermediate::NewSideChainQualityFactor(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(2, mObjectName))
        return;
    InformOtherObjects(message);
    mBandQ[band] = message.GetDataBufferUWORD(0);
    RefreshSideChainBand(band);
}

// A type other than 0 or 1 is still stored and forwarded, but the refresh then finds no valid
// design and sends no band set.
void cCompressorIntermediate::NewSideChainBandType(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(1, mObjectName))
        return;
    InformOtherObjects(message);
    mBandType[band] = message.GetDataBufferUBYTE(0);
    RefreshSideChainBand(band);
}

// Like the gain and Q, this flag travels in the band set without altering the coefficients.
void cCompressorIntermediate::NewSideChainConstantQ(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(1, mObjectName))
        return;
    InformOtherObjects(message);
    mBandConstantQ[band] = message.GetDataBufferUBYTE(0);
    RefreshSideChainBand(band);
}

// Bypassing a band selects the flat design for it; the stored parameters are untouched, so
// clearing the bypass brings the earlier filter back.
void cCompressorIntermediate::NewSideChainBandBypass(cQZNetMessage& message, int band)
{
    if (!mSynchronised || !message.RequireLength(1, mObjectName))
        return;
    InformOtherObjects(message);
    mBandBypass[band] = message.GetDataBufferUBYTE(0);
    RefreshSideChainBand(band);
}

// Gives coefficients that leave the signal unchanged, so a bypassed band can stay in the
// processing path instead of being removed from it.
void cCompressorIntermediate::CalculateSideChainFlatResponseCoeffs(UBYTE type, double frequency, double& b0,
                                                                   double& b1, double& b2, double& a1, double& a2,
                                                                   bool& valid)
{
    // The type does not influence a flat response, but it is checked so that an unknown type is
    // refused in both the bypassed and the active case. The outputs are not written when valid is
    // false.
    valid = type <= 1;
    if (!valid) {
        QZ_ERROR("Unknown filter type: %d", type);
        return;
    }
    // With zero gain a bell has equal numerator and denominator, so frequency and Q cancel out of
    // the response.
    cBiquadFunctions::Bell(0.0, frequency, kCompressorIntermediateFlatQ, ProcessingMaths::kFilterScale,
                           ProcessingMaths::kSamplePeriod, b0, b1, b2, a1, a2);
}

// Type 1 is a high-pass and type 0 a low-pass, both with fixed Q. For another type the outputs
// stay as the caller set them and valid tells it not to use them.
void cCompressorIntermediate::CalculateSideChainCoeffs(UBYTE type, double frequency, double& b0, double& b1,
                                                       double& b2, double& a1, double& a2, bool& valid)
{
    valid = true;
    if (type == 1) {
        cBiquadFunctions::HPF(kPassQ, frequency, ProcessingMaths::kFilterScale, ProcessingMaths::kSamplePeriod,
                              ProcessingMaths::kSampleRate, b0, b1, b2, a1, a2);
    } else if (type == 0) {
        // A request below kLowPassFloor is designed at the floor itself; the high-pass has no such
        // limit.
        cBiquadFunctions::LPF(kPassQ, std::max(frequency, ProcessingMaths::kLowPassFloor), ProcessingMaths::kFilterScale,
                              ProcessingMaths::kSamplePeriod, ProcessingMaths::kSampleRate, b0, b1, b2, a1, a2);
    } else {
        QZ_ERROR("Unknown filter type: %d", type);
        valid = false;
    }
}

// Rebuilds one band's coefficients from the stored fields and sends them. Callers must update the
// field that changed first, since nothing is passed in but the band number.
void cCompressorIntermediate::RefreshSideChainBand(int band)
{
    const double frequency = UWORDToFreq(mBandFrequency[band]);
    double c[5] = {};
    bool valid = false;
    // Either bypass is enough to make the band flat: the one for the whole side chain or the
    // band's own.
    if (mSideChainBypass || mBandBypass[band])
        CalculateSideChainFlatResponseCoeffs(mBandType[band], frequency, c[0], c[1], c[2], c[3], c[4], valid);
    else
        CalculateSideChainCoeffs(mBandType[band], frequency, c[0], c[1], c[2], c[3], c[4], valid);
    // A band of an unknown type has no design: the compressors keep what they have.
    if (!valid)
        return;
    ULONG words[5];
    // Converts to fixed point with 28 fractional bits, truncates, then adds 8: 1.0 becomes
    // 268435464 and -0.5 becomes -134217720. The step through SLONG is needed because converting a
    // negative double straight to an unsigned type is undefined.
    for (int i = 0; i < 5; ++i)
        words[i] = ULONG(SLONG(c[i] * 268435456.0) + 8);
    SideChainBandSet(band, words[0], words[1], words[2], words[3], words[4]);
}

// Sends coefficients and parameters in one message, so a receiver never holds a filter that
// disagrees with the settings stored beside it. The layout is the one NewSideChainBandSet reads:
// the band in byte 0, then the record from byte 1.
void cCompressorIntermediate::SideChainBandSet(int band, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2)
{
    sCompressorSideChainBand value;
    value.mCoefficients[0] = b0;
    value.mCoefficients[1] = b1;
    value.mCoefficients[2] = b2;
    value.mCoefficients[3] = a1;
    value.mCoefficients[4] = a2;
    value.mGain = mBandGain[band];
    value.mFrequency = mBandFrequency[band];
    value.mQ = mBandQ[band];
    value.mType = mBandType[band];
    value.mConstantQ = mBandConstantQ[band];
    value.mBypass = mBandBypass[band];
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_COMPRESSOR_SIDE_CHAIN_BAND_SET;
    mSystemMessage.SetLength(cCompressor::kBandSetLength);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(band), 0);
    value.Pack(mSystemMessage, 1);
    // The byte after the record is written explicitly, so it does not depend on what the reused
    // message held before.
    mSystemMessage.SetDataBufferUBYTE(0, 30);
    InformOtherObjects(mSystemMessage);
}

// Answers one object with the payload already placed in mSystemMessage, while the Inform methods
// address whoever is linked. The payload must therefore be built before this call.
void cCompressorIntermediate::Reply(UWORD connectionId, UWORD handle, UWORD method)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    SendSystemMessage();
}

// Answers an object that asks for a current value. The payload is chosen by sourceMethod, but the
// reply carries destinationMethod, the number under which the receiver expects it.
void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    auto word = [&](UWORD value) {
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(value, 0);
    };
    auto byte = [&](UBYTE value) {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(value, 0);
    };
    // A range is five bytes: the minimum at 0, the maximum at 2 and a zero byte at 4.
    auto range = [&](UWORD minimum, UWORD maximum) {
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(minimum, 0);
        mSystemMessage.SetDataBufferUWORD(maximum, 2);
        mSystemMessage.SetDataBufferUBYTE(0, 4);
    };
    switch (sourceMethod) {
    case M_COMPRESSOR_THRESHOLD: word(mThreshold); break;
    case M_COMPRESSOR_RATIO: word(mRatio); break;
    case M_COMPRESSOR_ATTACK: word(mAttack); break;
    case M_COMPRESSOR_RELEASE: word(mRelease); break;
    case M_COMPRESSOR_MAKEUP_GAIN: word(mMakeupGain); break;
    case M_COMPRESSOR_WET_GAIN: word(mWetGain); break;
    case M_COMPRESSOR_DRY_GAIN: word(mDryGain); break;
    case M_COMPRESSOR_KNEE: byte(BoolToUBYTE(mKnee)); break;
    case M_COMPRESSOR_ENABLE: byte(BoolToUBYTE(mEnable)); break;
    case M_COMPRESSOR_PARALLEL: byte(BoolToUBYTE(mParallel)); break;
    case M_COMPRESSOR_TYPE: byte(UBYTE(mType)); break;
    case M_COMPRESSOR_ATTACK_STATE: byte(mAttackState); break;
    case M_COMPRESSOR_RECOVERY_STATE: byte(mRecoveryState); break;
    case M_COMPRESSOR_BURN_STATE: byte(mBurnState); break;
    case M_COMPRESSOR_TRANSIENT_STATE: byte(mTransientState); break;
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE:
        // The minimum depends on the compressor type stored at this moment, so the same request
        // can give another answer after a type change.
        range(GainToUWORD(cCompressor::MakeupMinimum(mType)), GainToUWORD(cCompressor::kMakeupMaximum));
        break;
    // The three side-chain set methods are refused with a logged error and no reply. The front end
    // reads the bypass through M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS and the band values one by
    // one.
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        QZ_ERROR("M_COMPRESSOR_SIDE_CHAIN_BYPASS - Do not sysnc to this (illogical)");
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        QZ_ERROR("M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)");
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        QZ_ERROR("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Do not sysnc to this (illogical)");
        return;
    case M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS: byte(mSideChainBypass); break;
    default:
        // Uses the same parity decoding as EntrypointMessage but reaches further, up to the second
        // Q range, because ranges can be read here although they cannot be set.
        if (sourceMethod >= M_COMPRESSOR_SIDE_CHAIN_GAIN && sourceMethod <= M_COMPRESSOR_SIDE_CHAIN_Q_RANGE + 1) {
            const int band = (sourceMethod - M_COMPRESSOR_SIDE_CHAIN_GAIN) % 2;
            switch (sourceMethod - band) {
            case M_COMPRESSOR_SIDE_CHAIN_GAIN: word(GainToUWORD(mBandGain[band])); break;
            case M_COMPRESSOR_SIDE_CHAIN_FREQ: word(mBandFrequency[band]); break;
            case M_COMPRESSOR_SIDE_CHAIN_Q: word(mBandQ[band]); break;
            case M_COMPRESSOR_SIDE_CHAIN_TYPE: byte(mBandType[band]); break;
            case M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q: byte(mBandConstantQ[band]); break;
            case M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS: byte(mBandBypass[band]); break;
            case M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE: range(kMinimumFrequency[band], kMaximumFrequency[band]); break;
            // Both bands share the same Q limits, while the frequency limits are looked up per
            // band.
            default: range(kMinimumQ, kMaximumQ); break;
            }
            break;
        }
        // The base class handles the request itself, so Reply must be skipped; mSystemMessage
        // holds no payload for it.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    Reply(connectionId, handle, destinationMethod);
}
