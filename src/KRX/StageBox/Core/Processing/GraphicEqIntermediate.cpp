/*
 * Messages change the faders, type, bypass or narrow cut and leave marks; the tick turns those
 * marks into corrected gains, filter words and outgoing messages. The correction must run before a
 * bell is designed, because it sets the altered gains, cut flags and bell types that Bell reads. A
 * whole graphic set is corrected at once and only partly designed before the ticks take over,
 * while a single band arriving with finished words is passed on without a design. Outgoing
 * messages share one buffer, mSystemMessage, so each must be filled and sent before the next is
 * begun.
 */
#include "KRX/StageBox/Core/Processing/GraphicEqIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/GraphicEq.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <cmath>

namespace GraphicEqIntermediateRows {
// Per error row: the neighbour distance, multiplier and power of each of the three passes.
constexpr int kDistance[4][3] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
// The correction picks the row: 0 for constant-Q bands and hybrid cuts, 1 for proportional Q, 2
// for the digi type, 3 for hybrid boosts. Each pass subtracts multiplier * error^power from the
// band's gain.
constexpr float kMultiplier[4][3] = {{0.00092f, 0.00092f, 0.00092f},
                                     {0.05f, 0.05f, 0.08f},
                                     {0.07f, 0.2f, 0.35f},
                                     {0.11f, 0.0007f, 0.0007f}};
constexpr int kPower[4][3] = {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}, {1, 3, 3}};
constexpr UWORD kFlatFader = 0x8000;
} // namespace GraphicEqIntermediateRows

// The parameter numbers are seven fixed methods from 0x1000, then four blocks of one number per
// band: faders, bands, altered gains, frequencies. With 28 bands that makes 119, with blocks at
// 0x1007, 0x1023, 0x103F and 0x105B.
cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, UBYTE bandCount, const char* netObject,
                                               const char* partner)
    : cNetObject(name, UWORD(4 * bandCount + 7), true, false), mBandCount(bandCount),
      mHasConstants(bandCount == kGraphicEqBands), mFaders(bandCount, GraphicEqIntermediateRows::kFlatFader),
      mFrequencies(nullptr), mBandwidthConstantQ(nullptr), mBandwidthNonConstantQ(nullptr), mBandwidthHybrid(nullptr),
      mOmega(nullptr), mK(nullptr), mAltered(bandCount, 0.0f), mCut(bandCount, 0),
      mBellTypes(bandCount, eGEQBellConstantQ), mErrorRows(bandCount, 0), mBandError(3 * size_t(bandCount), 0.0f),
      mLastSent(bandCount, 0.0f),
      mDirty(bandCount, 0), mBypass(0), mType(eGEQConstantQ), mNarrowCut(false), mNextBand(0), mGraphInvalid(false),
      mRecompute(false), mCorrectedFaders(bandCount, GraphicEqIntermediateRows::kFlatFader),
      mCorrectedType(eGEQConstantQ), mCorrectionValid(false)
{
    // The band error polynomials per distance: linear, square and cube terms.
    const sGraphicEQBandErrorApproximationConsts& e = gGraphicEQBandErrorApproximationConsts;
    const float* p = e.mLeadingConstants;
    // Row d holds the terms for a neighbour d + 1 bands away. The constant-Q fit has no cube term
    // at distance 1 and no square term at distance 2; the hybrid fit below has no square term at
    // all.
    const float constantQ[3][3] = {{p[0], p[1], 0.0f}, {p[2], 0.0f, p[3]}, {p[4], p[5], p[6]}};
    const float* t = e.mTrailingConstants;
    const float hybrid[3][3] = {{t[0], 0.0f, t[3]}, {t[1], 0.0f, t[4]}, {t[2], 0.0f, t[5]}};
    std::copy(&constantQ[0][0], &constantQ[0][0] + 9, &mConstantQPoly[0][0]);
    std::copy(&hybrid[0][0], &hybrid[0][0] + 9, &mHybridPoly[0][0]);
    // These pointers borrow from program-wide tables and are not freed here. For another band
    // count they stay null, and mHasConstants keeps Bell and the frequency replies from reading
    // them.
    if (mHasConstants) {
        const sGraphicEQBiquadCalculationConsts& c = g28BandGraphicEQBiquadCalculationConsts;
        mFrequencies = kGraphicEqBandFrequencies;
        mBandwidthConstantQ = c.mWidthOverH;
        mBandwidthNonConstantQ = c.mOmegaOverH;
        mBandwidthHybrid = c.mWidthOverHCorrected;
        mOmega = c.mOmega;
        mK = c.mOmegaOverTan;
    } else {
        QZ_ERROR("Unhandled number of bands (%d)", int(bandCount));
    }
    CreateAssignments(netObject, partner);
    // Its work comes only with its messages: a tick is asked for while any is left.
    TickOnlyWhenMarked();
}

bool cGraphicEqIntermediate::HasTickWork() const
{
    return mRecompute || mGraphInvalid || std::any_of(mDirty.begin(), mDirty.end(), [](UBYTE d) { return d != 0; });
}

// Runs after each message and at the end of each working tick. Since ticks come on request, bands
// left over from one tick would stay unsent without this call.
void cGraphicEqIntermediate::AskForTickWhenPending()
{
    if (HasTickWork())
        MarkForTick();
}

cGraphicEqIntermediate::~cGraphicEqIntermediate()
{
    Unregister();
}

// Ties the net object's band, bypass, type and whole-set methods to this object's numbers, then
// does the same towards the partner if there is one. Bands change number between the two sides
// (BandParameter(b) here, M_GEQ_BAND_SET + b there), while the other three keep theirs towards the
// partner.
void cGraphicEqIntermediate::CreateAssignments(const char* netObject, const char* partner)
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        CreateAssignmentsUtility(netObject, UWORD(M_GEQ_BAND_SET + b), mObjectName, BandParameter(b), true, 0, 0);
    CreateAssignmentsUtility(netObject, M_GEQ_BYPASS, mObjectName, kBypass, true, 0, 0);
    CreateAssignmentsUtility(netObject, M_GEQ_TYPE, mObjectName, kType, true, 0, 0);
    CreateAssignmentsUtility(netObject, M_GEQ_GRAPHIC_SET, mObjectName, kGraphicSet, true, 0, 1);
    if (!partner)
        return;
    for (UBYTE b = 0; b < mBandCount; ++b)
        CreateAssignmentsUtility(mObjectName, BandParameter(b), partner, UWORD(M_GEQ_BAND_SET + b), true, 0, 0);
    for (UWORD m : {kGraphicSet, kBypass, kType})
        CreateAssignmentsUtility(mObjectName, m, partner, m, true, 0, 0);
}

void cGraphicEqIntermediate::SendByte(UWORD method, UBYTE value)
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, method, value));
}

void cGraphicEqIntermediate::SendWord(UWORD method, UWORD value)
{
    InformOtherObjects(OwnMessage::Word(mSystemMessage, method, value));
}

// The 21 bytes are the band number and five 4-byte words at offsets 1, 5, 9, 13 and 17. Without a
// connection the message goes to the objects tied to this one; with one it answers that requester.
void cGraphicEqIntermediate::SendGraph(UBYTE band, const SLONG* words, UWORD connectionId, UWORD handle, UWORD method)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(21);
    mSystemMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        mSystemMessage.SetDataBufferSLONG(words[i], 1 + 4 * i);
    if (connectionId == INVALID_CONNECTION)
        InformOtherObjects(mSystemMessage);
    else
        SendSystemMessage();
}

namespace GraphicEqIntermediateRows {
// What a band at altered gain g adds at the centres 1, 2 and 3 bands away, signed by
// its gain: a cubic in |gain| for the constant-Q and hybrid bells, a table for the
// others. Inline: the correction's passes run it on their critical path.
inline void BandError(eGEQBellType type, const float (*poly)[3], float g, float* out)
{
    const float h = std::fabs(g);
    // A zero gain gets sign 0, so the table branch yields zero whatever the first table entries
    // hold.
    const float sign = g > 0.0f ? 1.0f : g < 0.0f ? -1.0f : 0.0f;
    if (type == eGEQBellNonConstantQ) {
        const sGraphicEQBandErrorApproximationConsts& e = gGraphicEQBandErrorApproximationConsts;
        // Rounds to the nearest 1/8 dB: 3.3 dB gives int(26.9) = 26. The cap at 96 is needed
        // because a band at +12 dB between cuts is corrected upwards, past the end of the tables.
        const int index = std::min(96, int(8.0f * h + 0.5f));
        out[0] = sign * e.mTable1[index];
        out[1] = sign * e.mTable2[index];
        out[2] = sign * e.mTable3[index];
        return;
    }
    for (int d = 0; d < 3; ++d)
        out[d] = sign * (h * (poly[d][0] + h * (poly[d][1] + h * poly[d][2])));
}

// The state one correction works on, and one of its passes: Pass 1 walks down,
// the others up; the neighbour distance, multiplier and power come from the
// band's error row. The sums keep the order of ApproxTotalBandError, so the
// gains come out bit for bit as that function gives them.
struct sCorrection {
    // The pointers borrow the caller's arrays for one run; mAltered and mError are changed in
    // place.
    int mBands;
    const int* mRows;
    const eGEQBellType* mTypes;
    const float (*mConstantQ)[3];
    const float (*mHybrid)[3];
    float* mAltered;
    float* mError;
};

template <int Pass>
void CorrectionPass(const sCorrection& c)
{
    const int n = c.mBands;
    for (int step = 0; step < n; ++step) {
        // Bands are corrected in place, so the direction affects the result: with 28 bands pass 1
        // starts at band 27 and later bands already see its new gain.
        const int j = Pass == 1 ? n - 1 - step : step;
        const int r = c.mRows[j];
        const int reach = kDistance[r][Pass];
        float total = 0.0f;
        for (int distance = 1; distance <= reach; ++distance) {
            // A neighbour at a given distance adds the slot it keeps for that distance: band 5 at
            // distance 2 reads bands 3 and 7, entries 10 and 22. Bands near the ends skip the side
            // that does not exist.
            if (j - distance >= 0)
                total += c.mError[3 * (j - distance) + distance - 1];
            if (j + distance < n)
                total += c.mError[3 * (j + distance) + distance - 1];
        }
        const double error = total;
        // Both powers are odd, so the error keeps its sign and the correction works against it
        // either way. With row 1, pass 2 and an error of 2 dB, the gain drops by 0.08 * 2 = 0.16
        // dB.
        const double powered = kPower[r][Pass] == 3 ? error * error * error : error;
        c.mAltered[j] -= float(kMultiplier[r][Pass] * powered);
        // Bands corrected in this pass count with their new gains.
        const eGEQBellType type = c.mTypes[j];
        // The non-constant-Q bell reads the tables and ignores the polynomial, so passing it the
        // constant-Q one does no harm.
        BandError(type, type == eGEQBellHybridBoost ? c.mHybrid : c.mConstantQ, c.mAltered[j], &c.mError[3 * j]);
    }
}
} // namespace GraphicEqIntermediateRows

void cGraphicEqIntermediate::UpdateBandError(int k)
{
    const eGEQBellType type = mBellTypes[size_t(k)];
    GraphicEqIntermediateRows::BandError(type, type == eGEQBellHybridBoost ? mHybridPoly : mConstantQPoly,
                                         mAltered[size_t(k)], &mBandError[size_t(3 * k)]);
}

// Works on the errors as the last correction left them, without recomputing any. Each band stores
// three distances, so any other distance is logged and gives 0.
float cGraphicEqIntermediate::ApproxTotalBandError(int j, int d) const
{
    if (d < 1 || d > 3) {
        QZ_ERROR("Unhandled OffsetDistance for ConstQApproxBellError");
        return 0.0f;
    }
    const float* error = mBandError.data();
    float total = 0.0f;
    for (int distance = 1; distance <= d; ++distance) {
        if (j - distance >= 0)
            total += error[3 * (j - distance) + distance - 1];
        if (j + distance < mBandCount)
            total += error[3 * (j + distance) + distance - 1];
    }
    return total;
}

// Starts again from the faders rather than from the previous altered gains, so repeated runs do
// not pile one correction on another.
void cGraphicEqIntermediate::ModifyGainsForCombinationalGainReduction()
{
    using namespace GraphicEqIntermediateRows;
    // Narrow cut is not compared because it enters only in Bell; a change of it marks the affected
    // bands itself.
    if (mCorrectionValid && mType == mCorrectedType && mFaders == mCorrectedFaders)
        return; // the gains, errors and dirty marks the same inputs left stand as they are
    for (UBYTE i = 0; i < mBandCount; ++i) {
        // A fader beyond the travel (minus infinity included) is designed at its end.
        const float g = std::clamp(float(UWORDToGain(mFaders[i])) / 256.0f, -kFaderLimitDb, kFaderLimitDb);
        mAltered[i] = g;
        // The cut flag and the bell type follow the fader's gain before correction, and the passes
        // leave both alone.
        mCut[i] = g < 0.0f;
        switch (mType) {
        case eGEQConstantQ: mErrorRows[i] = 0, mBellTypes[i] = eGEQBellConstantQ; break;
        case eGEQProportionalQ: mErrorRows[i] = 1, mBellTypes[i] = eGEQBellNonConstantQ; break;
        case eGEQDigi: mErrorRows[i] = 2, mBellTypes[i] = eGEQBellConstantQ; break;
        // Hybrid chooses per band: a fader at -3 dB gets the constant-Q bell and row 0, one at +3
        // dB the boost bell and row 3. A fader at 0 dB counts as a boost.
        case eGEQHybrid:
            if (g < 0.0f)
                mErrorRows[i] = 0, mBellTypes[i] = eGEQBellConstantQ;
            else
                mErrorRows[i] = 3, mBellTypes[i] = eGEQBellHybridBoost;
            break;
        // The type is a byte cast straight from a message, so other values can get here. The band
        // is then treated as constant Q.
        default:
            QZ_ERROR("Unhandled GEQType(%d)", int(mType));
            mErrorRows[i] = 0, mBellTypes[i] = eGEQBellConstantQ;
            break;
        }
    }
    // Every band's errors must be in place before the first pass, which reads up to three
    // neighbours on both sides, including bands it has not reached yet.
    for (int k = 0; k < mBandCount; ++k)
        UpdateBandError(k);
    // The powers are 1 and 3: multiplied out, the correction stays cheap enough for every tick.
    const sCorrection correction{mBandCount,       mErrorRows.data(), mBellTypes.data(), mConstantQPoly,
                                 mHybridPoly,      mAltered.data(),   mBandError.data()};
    CorrectionPass<0>(correction);
    CorrectionPass<1>(correction);
    CorrectionPass<2>(correction);
    for (UBYTE i = 0; i < mBandCount; ++i) {
        // Cuts the gain to whole 1/256 dB steps towards zero: -3.3 dB becomes -844/256 = -3.296875
        // dB. Equal steps then compare exactly with mLastSent, and a change too small to reach
        // another step marks nothing.
        mAltered[i] = std::trunc(mAltered[i] * 256.0f) / 256.0f;
        if (mAltered[i] != mLastSent[i]) {
            // Records the gain when the band is marked, not when it goes out; the mark keeps the
            // band pending until SendCoefs reaches it.
            mLastSent[i] = mAltered[i];
            mDirty[i] = 1;
            mGraphInvalid = true;
        }
    }
    mCorrectedFaders = mFaders;
    mCorrectedType = mType;
    mCorrectionValid = true;
    AskForTickWhenPending();
}

// Each bell is a ratio of two second-order polynomials whose damping terms, numerator and
// denominator, have the ratio A. That ratio is the gain at the centre, so the branches below
// differ in width but not in peak height.
void cGraphicEqIntermediate::Bell(double gainDb, UBYTE i, SLONG* words) const
{
    if (!mHasConstants) {
        std::fill(words, words + 5, 0);
        return;
    }
    const double A = std::pow(10.0, gainDb / 20.0);
    // Narrow cut halves the width of cut bands only.
    const double n = (mCut[i] && mNarrowCut) ? 2.0 : 1.0;
    double numerator = 0.0, denominator = 0.0;
    switch (mBellTypes[i]) {
    case eGEQBellConstantQ:
    case eGEQBellNonConstantQ: {
        // The non-constant-Q bell narrows as the gain grows: the divisor is 1.1 near 0 dB and
        // about 7.55 at 12 dB.
        const double B = mBellTypes[i] == eGEQBellConstantQ ? mBandwidthConstantQ[i]
                                                             : mBandwidthNonConstantQ[i] / (0.0448 * gainDb * gainDb + 1.1);
        // A cut mirrors the boost of the same size, with the wider term below instead of above, so
        // without narrow cut the two cancel.
        if (A >= 1.0)
            numerator = A * B, denominator = B;
        else
            numerator = B / n, denominator = B / (A * n);
        break;
    }
    case eGEQBellHybridBoost: {
        const double B = mBandwidthHybrid[i] / n;
        // At about 6 dB A is 2 and r is 1/3, giving terms of 4/3 B and 2/3 B: their ratio is still
        // A, but the width is shared between them. A is positive, so A + 1 cannot be zero.
        const double r = (A - 1.0) / (A + 1.0);
        numerator = (1.0 + r) * B;
        denominator = (1.0 - r) * B;
        break;
    }
    default:
        QZ_ERROR("Unhandled eGEQBellType (%d)", int(mBellTypes[i]));
        std::fill(words, words + 5, 0);
        return;
    }
    // K is the bilinear transform's factor w / tan(pi f / 96000), which puts the digital bell's
    // centre exactly on the band's frequency.
    const double K = mK[i];
    const double g = K * K, c = mOmega[i] * mOmega[i], h = numerator * K, a = denominator * K;
    const double l = 1.0 / (g + a + c);
    const double b0 = (g + h + c) * l, b1 = 2.0 * (c - g) * l, b2 = (g - h + c) * l;
    // Everything is divided by the leading denominator term, and the feedback values are stored
    // negated. Both polynomials share the middle term, so b1 serves twice. At 0 dB h equals a, so
    // b0 is 1, the rest cancels and the band passes the signal unchanged.
    const double values[5] = {b0, b1, b2, -b1, -(g - a + c) * l};
    for (int w = 0; w < 5; ++w)
        words[w] = ProcessingMaths::ToCoefficientWord(values[w], double(ProcessingMaths::kUnity), 8);
}

// The walk starts where the last full batch stopped, so low bands that keep moving cannot hold
// back the high ones. With all 28 dirty, five calls send five bands each and the sixth sends three
// and returns true.
bool cGraphicEqIntermediate::SendCoefs(bool toNetObject)
{
    const UBYTE start = mNextBand;
    int designed = 0;
    for (int k = 0; k < mBandCount; ++k) {
        const UBYTE b = UBYTE((start + k) % mBandCount);
        if (!mDirty[b])
            continue;
        mDirty[b] = 0;
        SLONG words[5];
        Bell(mAltered[b], b, words);
        SendGraph(b, words);
        if (toNetObject) {
            // SendGraph has just used the same buffer, so address, method, length and data are all
            // set anew. The band carries the fader as requested, not the corrected gain, beside
            // the words made from the corrected one.
            mSystemMessage.mConnectionId = INVALID_CONNECTION;
            mSystemMessage.mDestination = INVALID_HANDLE;
            mSystemMessage.mMethod = BandParameter(b);
            mSystemMessage.SetLength(cGraphicEq::kBandLength);
            mSystemMessage.SetDataBufferUWORD(mFaders[b], 0);
            for (int i = 0; i < 5; ++i)
                mSystemMessage.SetDataBufferSLONG(words[i], 2 + 4 * i);
            InformOtherObjects(mSystemMessage);
        }
        if (++designed == kBandsPerTick) {
            mNextBand = UBYTE((b + 1) % mBandCount);
            // When the limit is hit before the last band, the rest is unchecked and the result is
            // false even if it is clean. The pending graph flag then brings another tick, which
            // finds nothing dirty and returns true.
            return k == mBandCount - 1;
        }
    }
    mNextBand = start;
    return true;
}

void cGraphicEqIntermediate::SendAlteredFaderGains()
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        SendWord(AlteredParameter(b), GainToUWORD(GAIN(std::trunc(mAltered[b] * 256.0f))));
}

void cGraphicEqIntermediate::ActionTick()
{
    // At rest nothing is to be recomputed, sent or invalidated: one look
    // over the band flags instead of the rotating walk.
    if (!HasTickWork())
        return;
    // The correction comes first because it marks the bands whose gain changed, including
    // neighbours of the moved fader; SendCoefs then picks them up in the same tick.
    if (mRecompute) {
        mRecompute = false;
        ModifyGainsForCombinationalGainReduction();
        SendAlteredFaderGains();
    }
    // SendCoefs must stay on the left of the &&: it has to run even when no graph is waiting. The
    // invalidation is held until no dirty band is left, so a run of batches ends in one.
    if (SendCoefs(true) && mGraphInvalid) {
        SendByte(kGraphInvalidate, 0);
        mGraphInvalid = false;
    }
    // A few bands a tick: the rest go out on the next ones.
    AskForTickWhenPending();
}

// The correction marks only bands whose gain changed, but a new type or cut width can reshape a
// bell at the same gain, so those bands are marked here. Bands at 0 dB pass the signal unchanged
// with any bell, and both callers leave them out.
void cGraphicEqIntermediate::MarkDirty(bool (*which)(float altered))
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        if (which(mAltered[b]))
            mDirty[b] = 1;
    mRecompute = true;
    mGraphInvalid = true;
}

// The message holds bypass, type, then one block per band with the fader first. The filter words
// in the blocks are not read here; the caller forwards the message with them.
void cGraphicEqIntermediate::GraphicSet(const cQZNetMessage& message)
{
    mBypass = message.GetDataBufferUBYTE(0);
    SendByte(kBypass, mBypass);
    mType = eGEQType(message.GetDataBufferUBYTE(1));
    SendByte(kType, UBYTE(mType));
    for (UBYTE b = 0; b < mBandCount; ++b) {
        mFaders[b] = message.GetDataBufferUWORD(2 + cGraphicEq::kBandLength * b);
        SendWord(FaderParameter(b), mFaders[b]);
    }
    ModifyGainsForCombinationalGainReduction();
    // Marked after the correction, which returns early for a repeated set and otherwise marks only
    // changed gains. The next call designs at most five bands, for the graph alone, and ticks take
    // the others.
    std::fill(mDirty.begin(), mDirty.end(), UBYTE(1));
    SendCoefs(false);
    SendAlteredFaderGains();
    SendByte(kGraphInvalidate, 0);
}

// The words are already designed, so they go to the graph as they came and the band is not marked.
// The altered gain stays until the next correction, which sees the new fader because it compares
// it with mCorrectedFaders.
void cGraphicEqIntermediate::ProcessDsp(UBYTE b, const cQZNetMessage& message)
{
    mFaders[b] = message.GetDataBufferUWORD(0);
    SendWord(FaderParameter(b), mFaders[b]);
    SLONG words[5];
    for (int i = 0; i < 5; ++i)
        words[i] = message.GetDataBufferSLONG(2 + 4 * i);
    SendGraph(b, words);
    SendByte(kGraphInvalidate, 0);
}

void cGraphicEqIntermediate::FlattenEq()
{
    using namespace GraphicEqIntermediateRows;
    // The altered gains are set by hand below, so the remembered inputs no longer describe them.
    // Otherwise, moving the faders back to the last corrected setting would skip the correction
    // and leave the gains flat.
    mCorrectionValid = false;
    for (UBYTE b = 0; b < mBandCount; ++b) {
        mFaders[b] = kFlatFader;
        mAltered[b] = mLastSent[b] = 0.0f;
        // Pending designs are dropped because all bands go out flat in the single message below.
        // Bypass and type are kept and sent along.
        mDirty[b] = 0;
        SendWord(FaderParameter(b), mFaders[b]);
        SendWord(AlteredParameter(b), GainToUWORD(0));
    }
    // The words are used twice, in the set message and for the graph. The set message is filled
    // only after the fader messages above have gone, since they use the same buffer.
    std::vector<SLONG> flat(size_t(5 * mBandCount));
    for (UBYTE b = 0; b < mBandCount; ++b)
        Bell(0.0, b, &flat[5 * b]);
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = kGraphicSet;
    mSystemMessage.SetLength(UWORD(2 + cGraphicEq::kBandLength * mBandCount));
    mSystemMessage.SetDataBufferUBYTE(mBypass, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(mType), 1);
    for (UBYTE b = 0; b < mBandCount; ++b) {
        const int offset = 2 + cGraphicEq::kBandLength * b;
        mSystemMessage.SetDataBufferUWORD(kFlatFader, offset);
        for (int i = 0; i < 5; ++i)
            mSystemMessage.SetDataBufferSLONG(flat[size_t(5 * b + i)], offset + 2 + 4 * i);
    }
    InformOtherObjects(mSystemMessage);
    for (UBYTE b = 0; b < mBandCount; ++b)
        SendGraph(b, &flat[5 * b]);
    SendByte(kGraphInvalidate, 0);
}

void cGraphicEqIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    HandleMessage(message);
    AskForTickWhenPending();
}

void cGraphicEqIntermediate::HandleMessage(cQZNetMessage& message)
{
    const UWORD m = message.mMethod;
    // Fixed methods lie below kFirstFader and give a negative band, so they reach the switch;
    // 0x100A gives band 3.
    const int band = int(m) - kFirstFader;
    if (band >= 0 && band < mBandCount) {
        if (!message.RequireLength(2, mObjectName))
            return;
        InformOtherObjects(message);
        mFaders[size_t(band)] = message.GetDataBufferUWORD(0);
        // Marked even if the altered gain will not change: a fader going from -12 dB to minus
        // infinity designs the same bell, but the net object still has to receive the new fader
        // value.
        mDirty[size_t(band)] = 1;
        mRecompute = true;
        return;
    }
    if (band >= mBandCount && band < 2 * mBandCount) {
        if (!message.RequireLength(cGraphicEq::kBandLength, mObjectName))
            return;
        ProcessDsp(UBYTE(band - mBandCount), message);
        InformOtherObjects(message);
        return;
    }
    switch (m) {
    case kBypass:
        if (!message.RequireLength(1, mObjectName))
            return;
        // Bypass enters neither the correction nor the design, so nothing is marked; it is kept
        // for replies and for the flat set.
        mBypass = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    case kFlatten:
        if (!message.RequireLength(1, mObjectName))
            return;
        if (message.GetDataBufferUBYTE(0) != 0)
            FlattenEq();
        return;
    case kGraphicSet:
        // GraphicSet reads a block for every band, so the length is checked before any state
        // changes.
        if (!message.RequireLength(UWORD(2 + cGraphicEq::kBandLength * mBandCount), mObjectName))
            return;
        GraphicSet(message);
        InformOtherObjects(message);
        return;
    case kType:
        if (!message.RequireLength(1, mObjectName))
            return;
        mType = eGEQType(message.GetDataBufferUBYTE(0));
        MarkDirty([](float altered) { return altered != 0.0f; });
        InformOtherObjects(message);
        return;
    case kNarrowCut: {
        if (!message.RequireLength(1, mObjectName))
            return;
        const bool narrow = message.GetDataBufferUBYTE(0) != 0;
        // A repeated value is still forwarded but causes no new design.
        if (narrow != mNarrowCut) {
            mNarrowCut = narrow;
            MarkDirty([](float altered) { return altered < 0.0f; });
        }
        InformOtherObjects(message);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// Answers one requester with the current value of the method it asks about, under the method
// number it names. Values come from the members as they stand, so an altered gain may predate a
// correction still waiting for its tick.
void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    const int index = int(sourceMethod) - kFirstFader;
    auto reply = [&](const UBYTE* bytes, UWORD length) {
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetData(bytes, length);
        SendSystemMessage();
    };
    auto replyWord = [&](UWORD value) {
        // High byte first: 0x8000 goes out as 0x80, 0x00.
        const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
        reply(bytes, 2);
    };
    const UBYTE zero = 0;
    if (sourceMethod == kBypass) {
        reply(&mBypass, 1);
    } else if (sourceMethod == kType) {
        const UBYTE type = UBYTE(mType);
        reply(&type, 1);
    } else if (sourceMethod == kNarrowCut) {
        const UBYTE narrow = mNarrowCut ? 1 : 0;
        reply(&narrow, 1);
    } else if (sourceMethod == kGraphCoefficients) {
        // Sends one message per band, designed afresh from the altered gains. The dirty marks are
        // not touched, so pending bands still go out on their ticks.
        for (UBYTE b = 0; b < mBandCount; ++b) {
            SLONG words[5];
            Bell(mAltered[b], b, words);
            SendGraph(b, words, connectionId, handle, destinationMethod);
        }
    } else if (sourceMethod == kGraphInvalidate) {
        reply(&zero, 1);
    } else if (index >= 0 && index < mBandCount) {
        replyWord(mFaders[size_t(index)]);
    } else if (index >= mBandCount && index < 2 * mBandCount) {
        // The words of a band are not kept here, so the request is logged and gets no reply.
        QZ_ERROR("Graphic EQ band %d - Cannot be read", index - mBandCount);
    } else if (index >= 2 * mBandCount && index < 3 * mBandCount) {
        replyWord(GainToUWORD(GAIN(std::trunc(mAltered[size_t(index - 2 * mBandCount)] * 256.0f))));
    } else if (index >= 3 * mBandCount && index < 4 * mBandCount && mHasConstants) {
        replyWord(FreqToUWORD(mFrequencies[index - 3 * mBandCount]));
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
