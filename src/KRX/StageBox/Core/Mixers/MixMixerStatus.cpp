// cMixMixer: the status block (version 2 written, 1 and 2 read), recall under
// the scene safes and the merge of a scene update.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"

#include <vector>

// Writes the mixer's state as one flat byte block and reads such a block back, either onto the
// live records or onto a scratch copy. The counts in the header fix the whole layout, so writer,
// validator and reader walk the same order of strips and entries. The Local functions turn a block
// position into a bus of the current configuration, or -1 where there is none. SetStatus checks
// length and contents before it stores anything, then StoreSend and StoreStrip apply the safe
// flags value by value. UpdateStatus merges into the scratch copy and sends the result back
// through GetStatus.
struct cMixMixer::sStatusCounts {
    UBYTE mVersion = kStatusVersion;
    int mMonoGroups = 0, mStereoGroups = 0, mMonoFX = 0, mStereoFX = 0, mMonoAux = 0, mStereoAux = 0;
    int mMonoMatrices = 0, mStereoMatrices = 0, mMains = 0;
    bool mStereoMains = false;

    // Groups feed the FX and aux sends, and groups, auxes and mains feed the matrices. Strips are
    // ordered so that those under G() carry send entries, those under T() carry matrix entries,
    // and the matrix strips after T() carry neither.
    int G() const { return mMonoGroups + mStereoGroups; }
    int S() const { return mMonoFX + mMonoAux + mStereoFX + mStereoAux; }
    int T() const { return G() + mMonoAux + mStereoAux + mMains; }
    int X() const { return mMonoMatrices + mStereoMatrices; }
    int N() const { return T() + X(); }
    // Version 1 has no FX counts, hence two header bytes fewer.
    int HeaderLength() const { return mVersion == 1 ? 9 : 11; }
    // Both lengths leave 32 bytes for DCA flags, after 9 fixed bytes in version 1 and 16 in
    // version 2. The seven extra bytes are image 2, LCR mode, divergence and two 2-byte gains.
    int StripLength() const { return mVersion == 1 ? 41 : 48; }
};

// One strip's values in a form that no longer depends on the block version, so StoreStrip needs no
// version check. Image and balance positions stay single bytes, while the divergence is already
// shifted up to a word.
struct cMixMixer::sStatusValues {
    UBYTE mMainOn, mMainMonoOn, mMute;
    GAIN mFader;
    UBYTE mImage1, mImage2, mLCRMode;
    UWORD mDivergence;
    GAIN mLFESend, mNonLFELevel;
    UBYTE mOutputBalance, mWedge, mIEM;
    UBYTE mDCA[kDCAs];
};

// One crosspoint as read from a 5-byte entry. The pan is still the raw byte; StoreSend shifts it
// into the high byte before comparing it with a stored target.
struct cMixMixer::sSendValues {
    UBYTE mOn, mPre;
    GAIN mLevel;
    UBYTE mPan;
};

namespace MixMixerStatusBlock {
// On, pre, a two-byte level and pan.
constexpr int kEntryLength = 5;

// Brings any nonzero byte to 1, so that a 2 in a block compares equal to a stored 1 and is not
// announced as a change.
UBYTE Bool(UBYTE value)
{
    return value ? 1 : 0;
}
} // namespace MixMixerStatusBlock

// FX buses have no strip in the block; they appear there only as destinations of the group sends.
bool cMixMixer::IsMixTypeStoredOrRecalled(eMixType type)
{
    return !(type == eMixMonoFX || type == eMixStereoFXLeft || type == eMixStereoFXRight || type == eMixPAFLLeft ||
             type == eMixPAFLRight || type == eMixUnused);
}

// With recall false this is the number of main strips a written block holds; with recall true it
// is the limit for bus offsets from the first main bus. They differ because a stereo pair is one
// strip but two buses: stereo LCR writes 2 strips, yet the second lands on offset 2 and needs a
// limit of 3.
UBYTE cMixMixer::GetNumberOfGetSetStatusMainsChannels(bool recall) const
{
    const bool st = mMixerConfiguration.mMainLRStereo;
    switch (mMixerConfiguration.mMainMixMode) {
    case eMainMixNone:
        return 0;
    case eMainMixLR:
        return st ? 1 : 2;
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR:
        return recall ? (st ? 3 : 4) : (st ? 2 : 3);
    case eMainMix51Surround:
        return recall ? 6 : (st ? 4 : 6);
    default:
        QZ_ERROR("Unhandled Main Mix Mode");
        return 0;
    }
}

// Turns a main strip's number in the block into an offset from the first main bus. The answer
// depends on whether left and right are one strip in the block and whether they are a pair here;
// -1 means the strip has no place of its own.
SBYTE cMixMixer::TranslateMainMixTypeNumber(UBYTE strip, bool blockStereoMains) const
{
    if (blockStereoMains) {
        // Strip 0 covers offsets 0 and 1, so the next strip is offset 2.
        static const SBYTE kFromStereo[4] = {0, 2, 3, 4};
        if (strip < 4)
            return kFromStereo[strip];
        QZ_ERROR("Unhandled Main Number");
        return -1;
    }
    // Neither side pairs its mains, so strips and buses match one to one.
    if (!mMixerConfiguration.mMainLRStereo)
        return SBYTE(strip);
    // The block has separate left and right but here they are a pair. The left strip sets both
    // sides, and strips 1 and 5, the right halves, are dropped.
    static const SBYTE kToStereo[6] = {0, -1, 2, 3, 4, -1};
    if (strip < 6)
        return kToStereo[strip];
    QZ_ERROR("Unhandled Main Number");
    return -1;
}

// For version 2 with two mono groups, one stereo aux, one main and one mono matrix, G is 2, S is
// 1, T is 4, X is 1 and N is 5. That gives 11 + 48 * 5 + 5 * (4 * 1 + 2 * 1) = 281 bytes.
int cMixMixer::StatusLength(const sStatusCounts& c) const
{
    return c.HeaderLength() + c.StripLength() * c.N() + MixMixerStatusBlock::kEntryLength * (c.T() * c.X() + c.G() * c.S());
}

// ---------------------------------------------------------------------------
// Producing a block

void cMixMixer::GetStatus(const sMixAttributes* records, const cQZNetMessage& request)
{
    const sMixerConfigurationSettings& l = mMixerConfiguration;
    sStatusCounts c;
    c.mMonoGroups = l.mNumberOfMonoGroups;
    c.mStereoGroups = l.mNumberOfStereoGroups;
    c.mMonoFX = l.mNumberOfMonoFXSends;
    c.mStereoFX = l.mNumberOfStereoFXSends;
    c.mMonoAux = l.mNumberOfMonoAuxes;
    c.mStereoAux = l.mNumberOfStereoAuxes;
    c.mMonoMatrices = l.mNumberOfMonoMatrices;
    c.mStereoMatrices = l.mNumberOfStereoMatrices;
    c.mMains = GetNumberOfGetSetStatusMainsChannels(false);
    c.mStereoMains = l.mMainLRStereo;

    cQZNetMessage& m = mSystemMessage;
    // The length comes from the same counts that drive the loops below, so the running offset ends
    // exactly on it. A change to the layout has to be made in both places, and in the two readers.
    m.SetLength(UWORD(StatusLength(c)));
    const UBYTE header[11] = {kStatusVersion,        UBYTE(c.mMonoGroups),     UBYTE(c.mStereoGroups),
                              UBYTE(c.mMonoFX),      UBYTE(c.mStereoFX),       UBYTE(c.mMonoAux),
                              UBYTE(c.mStereoAux),   UBYTE(c.mMonoMatrices),   UBYTE(c.mStereoMatrices),
                              UBYTE(c.mMains),       UBYTE(c.mStereoMains)};
    for (int k = 0; k < 11; ++k)
        m.SetDataBufferUBYTE(header[k], k);
    int at = 11;
    auto entry = [&](const sMixAttributes& s, int d, bool matrix) {
        // A destination without a valid bus still takes its five bytes, as a send that is off at
        // minus infinity, so that later offsets hold.
        const bool ok = d >= 0 && d < kBuses;
        m.SetDataBufferUBYTE(ok && (matrix ? s.mMatrixOn : s.mAuxOn)[d] ? 1 : 0, at);
        m.SetDataBufferUBYTE(ok && (matrix ? s.mMatrixPre : s.mAuxPre)[d] ? 1 : 0, at + 1);
        // The level as it stands now is written, not the target, so a block taken during a
        // crossfade holds the level reached so far.
        m.SetDataBufferSWORD(ok ? (matrix ? s.mMatrixGain : s.mAuxGain)[d].mCurrent : MINUS_INFINITY, at + 2);
        m.SetDataBufferUBYTE(ok ? (matrix ? s.mMatrixPan : s.mAuxPan)[d].Position() : 37, at + 4);
        at += MixMixerStatusBlock::kEntryLength;
    };
    for (int u = 0; u < c.N(); ++u) {
        int bus = -1;
        bool stereo = false, alsoNext = false;
        LocalStrip(c, u, bus, stereo, alsoNext);
        // Bus 0 stands in for an unmapped strip, which keeps the index in range and the strip's
        // bytes present.
        const sMixAttributes& s = records[bus >= 0 && bus < kBuses ? bus : 0];
        if (u < c.G())
            for (int k = 0; k < c.S(); ++k) {
                int d = -1;
                // This overwrites the strip's own stereo flag, which the writer has no further use
                // for.
                LocalSendDestination(c, k, d, stereo);
                entry(s, d, false);
            }
        if (u < c.T())
            for (int k = 0; k < c.X(); ++k) {
                int d = -1;
                LocalMatrixDestination(c, k, d, stereo);
                entry(s, d, true);
            }
        m.SetDataBufferUBYTE(s.mMainOn ? 1 : 0, at);
        m.SetDataBufferUBYTE(s.mMainMonoOn ? 1 : 0, at + 1);
        m.SetDataBufferUBYTE(s.mMute ? 1 : 0, at + 2);
        m.SetDataBufferSWORD(s.mMainGain.mCurrent, at + 3);
        m.SetDataBufferUBYTE(s.mImageControl1.Position(), at + 5);
        m.SetDataBufferUBYTE(s.mImageControl2.Position(), at + 6);
        m.SetDataBufferUBYTE(UBYTE(s.mLCRMode), at + 7);
        // Only the high byte of the divergence travels; the reader shifts it back up with a zero
        // low byte.
        m.SetDataBufferUBYTE(UBYTE(s.mDivergence >> 8), at + 8);
        m.SetDataBufferSWORD(s.mLFESend, at + 9);
        m.SetDataBufferSWORD(s.mNonLFELevel, at + 11);
        m.SetDataBufferUBYTE(s.mOutputBalance, at + 13);
        m.SetDataBufferUBYTE(s.mWedgeOn ? 1 : 0, at + 14);
        m.SetDataBufferUBYTE(s.mIEMOn ? 1 : 0, at + 15);
        for (int d = 0; d < kDCAs; ++d)
            m.SetDataBufferUBYTE(s.mDCAAssign[d] ? 1 : 0, at + 16 + d);
        at += 48;
    }
    ReplyWithSystemMessage(request);
}

// ---------------------------------------------------------------------------
// Where a block's strips and entries land here

void cMixMixer::LocalStrip(const sStatusCounts& c, int u, int& bus, bool& stereo, bool& alsoNext) const
{
    const sMixerConfigurationSettings& l = mMixerConfiguration;
    bus = -1;
    stereo = false;
    alsoNext = false;
    int j = u;
    if (j < c.mMonoGroups) {
        if (j < l.mNumberOfMonoGroups)
            bus = j;
        return;
    }
    j -= c.mMonoGroups;
    if (j < c.mStereoGroups) {
        if (j < l.mNumberOfStereoGroups) {
            bus = l.mNumberOfMonoGroups + 2 * j;
            stereo = true;
        }
        return;
    }
    j -= c.mStereoGroups;
    if (j < c.mMonoAux) {
        if (j < l.mNumberOfMonoAuxes)
            bus = mFirstMonoAux + j;
        return;
    }
    j -= c.mMonoAux;
    if (j < c.mStereoAux) {
        if (j < l.mNumberOfStereoAuxes) {
            bus = mFirstStereoAux + 2 * j;
            stereo = true;
        }
        return;
    }
    j -= c.mStereoAux;
    if (j < c.mMains) {
        const SBYTE n = TranslateMainMixTypeNumber(UBYTE(j), c.mStereoMains);
        // An offset past the local main mode is dropped, such as the centre strip of a stereo LCR
        // block when the local mode is plain LR.
        if (n < 0 || n >= GetNumberOfGetSetStatusMainsChannels(true))
            return;
        bus = mFirstMainBus + n;
        // Offsets 0 and 4 are where a pair begins. If the block has one strip for the pair but the
        // buses are separate here, alsoNext tells the caller to give the strip's values to the
        // following bus as well.
        if (n == 0 || n == 4) {
            if (l.mMainLRStereo)
                stereo = true;
            else
                alsoNext = c.mStereoMains;
        }
        return;
    }
    j -= c.mMains;
    if (j < c.mMonoMatrices) {
        if (j < l.mNumberOfMonoMatrices)
            bus = mFirstMonoMatrix + j;
        return;
    }
    j -= c.mMonoMatrices;
    if (j < c.mStereoMatrices && j < l.mNumberOfStereoMatrices) {
        bus = mFirstMonoMatrix + l.mNumberOfMonoMatrices + 2 * j;
        stereo = true;
    }
}

// Entries run mono FX, mono aux, stereo FX, stereo aux, which is not the order of the counts in
// the header. Writer and reader both come through here, so the order only has to be right in this
// place.
void cMixMixer::LocalSendDestination(const sStatusCounts& c, int k, int& d, bool& stereo) const
{
    const sMixerConfigurationSettings& l = mMixerConfiguration;
    d = -1;
    stereo = false;
    if (k < c.mMonoFX) {
        if (k < l.mNumberOfMonoFXSends)
            d = mFirstMonoFXSend + k;
        return;
    }
    k -= c.mMonoFX;
    if (k < c.mMonoAux) {
        if (k < l.mNumberOfMonoAuxes)
            d = mFirstMonoAux + k;
        return;
    }
    k -= c.mMonoAux;
    stereo = true;
    if (k < c.mStereoFX) {
        if (k < l.mNumberOfStereoFXSends)
            d = mFirstStereoFXSend + 2 * k;
        return;
    }
    k -= c.mStereoFX;
    if (k < c.mStereoAux && k < l.mNumberOfStereoAuxes)
        d = mFirstStereoAux + 2 * k;
}

// The caller keeps k below the block's matrix count, so the last section needs only the local
// limit.
void cMixMixer::LocalMatrixDestination(const sStatusCounts& c, int k, int& d, bool& stereo) const
{
    const sMixerConfigurationSettings& l = mMixerConfiguration;
    d = -1;
    stereo = false;
    if (k < c.mMonoMatrices) {
        if (k < l.mNumberOfMonoMatrices)
            d = mFirstMonoMatrix + k;
        return;
    }
    k -= c.mMonoMatrices;
    stereo = true;
    if (k < l.mNumberOfStereoMatrices)
        d = mFirstMonoMatrix + l.mNumberOfMonoMatrices + 2 * k;
}

// ---------------------------------------------------------------------------
// Applying a block

bool cMixMixer::ValidateStatus(const cQZNetMessage& message, const sStatusCounts& c) const
{
    int at = c.HeaderLength();
    for (int u = 0; u < c.N(); ++u) {
        const int entries = (u < c.G() ? c.S() : 0) + (u < c.T() ? c.X() : 0);
        for (int k = 0; k < entries; ++k, at += MixMixerStatusBlock::kEntryLength)
            if (!MixerMessages::IsPosition(message.GetDataBufferUBYTE(at + 4)))
                return false;
        // Offsets within the strip: 5 is image 1; 6 is output balance in version 1 and image 2 in
        // version 2; 8 is the high byte of the divergence and 13 the output balance.
        const std::vector<int> positions = c.mVersion == 1 ? std::vector<int>{5, 6} : std::vector<int>{5, 6, 8, 13};
        for (int o : positions)
            if (!MixerMessages::IsPosition(message.GetDataBufferUBYTE(at + o)))
                return false;
        if (c.mVersion != 1 && message.GetDataBufferUBYTE(at + 7) > eLCRModeLCRPlus) {
            QZ_ERROR("Unknown LCR Mode = %d", message.GetDataBufferUBYTE(at + 7));
            return false;
        }
        at += c.StripLength();
    }
    return true;
}

// Returns false with the records untouched if the version, length or any checked value is wrong.
// With update set, the merge uses the update filter, sends no parameter messages and skips the
// recompute; force overrides the safe flags.
bool cMixMixer::SetStatus(sMixAttributes* records, const cQZNetMessage& message, bool update, bool force)
{
    using MixMixerStatusBlock::Bool;
    // The version byte must be there before it can choose the header length, and the header before
    // its counts can give the full length.
    if (!message.RequireLength(1, mObjectName))
        return false;
    sStatusCounts c;
    c.mVersion = message.GetDataBufferUBYTE(0);
    if (c.mVersion != 1 && c.mVersion != 2) {
        QZ_ERROR("Version number mismatch");
        return false;
    }
    if (!message.RequireLength(UWORD(c.HeaderLength()), mObjectName))
        return false;
    auto b = [&](int at) { return int(message.GetDataBufferUBYTE(at)); };
    c.mMonoGroups = b(1);
    c.mStereoGroups = b(2);
    // The FX counts stay at zero for version 1, so S() covers the auxes alone.
    if (c.mVersion == 1) {
        c.mMonoAux = b(3);
        c.mStereoAux = b(4);
        c.mMonoMatrices = b(5);
        c.mStereoMatrices = b(6);
        c.mMains = b(7);
        c.mStereoMains = b(8) != 0;
    } else {
        c.mMonoFX = b(3);
        c.mStereoFX = b(4);
        c.mMonoAux = b(5);
        c.mStereoAux = b(6);
        c.mMonoMatrices = b(7);
        c.mStereoMatrices = b(8);
        c.mMains = b(9);
        c.mStereoMains = b(10) != 0;
    }
    // Every field is read only once the whole block the header describes is there.
    const int needed = StatusLength(c);
    // A longer message is accepted and its extra bytes are ignored.
    if (needed > message.GetLength()) {
        QZ_ERROR("%s - status block of %d bytes where its header needs %d", mObjectName, message.GetLength(), needed);
        return false;
    }
    if (!ValidateStatus(message, c))
        return false;
    // With no crossfade frames the store functions set current values along with targets, so the
    // merged reply, which reports current gains, holds the final levels. It also keeps a merge on
    // scratch records from starting a fade on the mixer.
    if (update)
        gCrossFadeTimeInFrames = 0;

    int at = c.HeaderLength();
    bool membershipChanged = false;
    for (int u = 0; u < c.N(); ++u) {
        int bus = -1;
        bool stereo = false, alsoNext = false;
        LocalStrip(c, u, bus, stereo, alsoNext);
        // Moves the offset on every call, so it has to run for each entry, including those whose
        // source or destination does not exist here.
        auto readEntry = [&]() {
            sSendValues v{Bool(message.GetDataBufferUBYTE(at)), Bool(message.GetDataBufferUBYTE(at + 1)),
                          message.GetDataBufferSWORD(at + 2), message.GetDataBufferUBYTE(at + 4)};
            at += MixMixerStatusBlock::kEntryLength;
            return v;
        };
        if (u < c.G())
            for (int k = 0; k < c.S(); ++k) {
                const sSendValues v = readEntry();
                int d = -1;
                bool stereoDestination = false;
                LocalSendDestination(c, k, d, stereoDestination);
                if (bus >= 0 && d >= 0)
                    StoreSend(records, UBYTE(bus), stereo, UBYTE(d), stereoDestination, false, v, update, force);
            }
        if (u < c.T())
            for (int k = 0; k < c.X(); ++k) {
                const sSendValues v = readEntry();
                int d = -1;
                bool stereoDestination = false;
                LocalMatrixDestination(c, k, d, stereoDestination);
                if (bus >= 0 && d >= 0)
                    StoreSend(records, UBYTE(bus), stereo, UBYTE(d), stereoDestination, true, v, update, force);
            }
        sStatusValues v{};
        v.mMainOn = Bool(message.GetDataBufferUBYTE(at));
        v.mMainMonoOn = Bool(message.GetDataBufferUBYTE(at + 1));
        v.mMute = Bool(message.GetDataBufferUBYTE(at + 2));
        v.mFader = message.GetDataBufferSWORD(at + 3);
        v.mImage1 = message.GetDataBufferUBYTE(at + 5);
        int dcaAt;
        // Values a version 1 strip does not carry get fixed ones, and these are then stored like
        // any others: recalling such a block sets the LFE send to minus infinity unless the fader
        // is safe.
        if (c.mVersion == 1) {
            v.mImage2 = 0;
            v.mLCRMode = eLCRModeLCR;
            v.mDivergence = 0x4AFF;
            v.mLFESend = MINUS_INFINITY;
            v.mNonLFELevel = 0;
            v.mOutputBalance = message.GetDataBufferUBYTE(at + 6);
            v.mWedge = Bool(message.GetDataBufferUBYTE(at + 7));
            v.mIEM = Bool(message.GetDataBufferUBYTE(at + 8));
            dcaAt = at + 9;
        } else {
            v.mImage2 = message.GetDataBufferUBYTE(at + 6);
            v.mLCRMode = message.GetDataBufferUBYTE(at + 7);
            v.mDivergence = UWORD(message.GetDataBufferUBYTE(at + 8) << 8);
            v.mLFESend = message.GetDataBufferSWORD(at + 9);
            v.mNonLFELevel = message.GetDataBufferSWORD(at + 11);
            v.mOutputBalance = message.GetDataBufferUBYTE(at + 13);
            v.mWedge = Bool(message.GetDataBufferUBYTE(at + 14));
            v.mIEM = Bool(message.GetDataBufferUBYTE(at + 15));
            dcaAt = at + 16;
        }
        for (int d = 0; d < kDCAs; ++d)
            v.mDCA[d] = Bool(message.GetDataBufferUBYTE(dcaAt + d));
        // The offset moves on before the bus is tested, so a strip with no place here is still
        // skipped at its full length.
        at += c.StripLength();
        if (bus < 0)
            continue;
        membershipChanged |= StoreStrip(records, UBYTE(bus), stereo, v, update, force);
        // The second bus is stored as a mono strip of its own, so its own safe flags decide what
        // it takes.
        if (alsoNext && bus + 1 < kBuses)
            membershipChanged |= StoreStrip(records, UBYTE(bus + 1), false, v, update, force);
    }
    // Gains are recomputed once, after all strips and sends are in, since they can depend on
    // values from several strips. An update changed only the caller's records and has nothing live
    // to recompute.
    if (!update) {
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            SetThisMixsGains(bus);
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            if (mMixAttributes[bus].mMixType != eMixPAFLLeft && mMixAttributes[bus].mMixType != eMixPAFLRight)
                SetMixGain(bus);
        // A DCA listened to gains or loses what its PAFL bus carries with its
        // members, as when a member is assigned by hand.
        if (membershipChanged && mDCALevelsAndMutes)
            mDCALevelsAndMutes->SetPAFLActiveLEDS();
    }
    return true;
}

// Compares each value with the left or only bus and writes just the differences, so an unchanged
// value causes no message. The flags of that bus decide for a whole pair. Returns whether any DCA
// assignment changed, which SetStatus needs for the PAFL LEDs.
bool cMixMixer::StoreStrip(sMixAttributes* records, UBYTE bus, bool stereo, const sStatusValues& v, bool update,
                           bool force)
{
    using tFlag = cStageBoxSceneSafesOrRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& filter = update ? mUpdateFilter : mRecallFilter;
    const UBYTE* flags = filter.MixRecord(bus);
    // A set flag means the value is safe and stays as it is.
    auto written = [&](int flag) { return force || !flags[flag]; };
    stereo = stereo && bus + 1 < kBuses;
    sMixAttributes& a = records[bus];
    sMixAttributes* right = stereo ? &records[bus + 1] : nullptr;
    const bool crossFade = gCrossFadeTimeInFrames != 0;
    // Messages name only the first bus, but the records of both sides are kept equal.
    auto both = [&](auto field, auto value) {
        a.*field = value;
        if (right)
            right->*field = value;
    };

    if (written(tFlag::eMixRouting) && a.mMainOn != v.mMainOn) {
        both(&sMixAttributes::mMainOn, v.mMainOn);
        if (!update)
            InformParameterUBYTE(UWORD(M_MAIN_ON + bus), v.mMainOn);
    }
    if (written(tFlag::eMixRouting) && a.mMainMonoOn != v.mMainMonoOn) {
        both(&sMixAttributes::mMainMonoOn, v.mMainMonoOn);
        if (!update)
            InformParameterUBYTE(UWORD(M_MAIN_MONO_ON + bus), v.mMainMonoOn);
    }
    if (written(tFlag::eMixMute) && a.mMute != v.mMute) {
        both(&sMixAttributes::mMute, v.mMute);
        if (!update)
            InformParameterUBYTE(UWORD(M_MUTE + bus), v.mMute);
    }
    // The target is compared, not the current level, so a fade already heading for this value is
    // left to run.
    if (written(tFlag::eMixFader) && a.mMainGain.mTarget != v.mFader) {
        a.mMainGain.mTarget = v.mFader;
        if (crossFade) {
            a.mMainGain.CalculateFrameDelta();
            mXFadeActive = 1;
        } else {
            a.mMainGain.mCurrent = v.mFader;
            a.mMainGain.mStep = 0;
        }
        // Copies target, current level and step together, so both sides of a pair fade from the
        // same point at the same rate.
        if (right)
            right->mMainGain = a.mMainGain;
        if (!update)
            InformParameterUWORD(UWORD(M_MAIN_GAIN + bus), GainToUWORD(v.mFader));
    }
    if (written(tFlag::eMixRouting) && a.mLCRMode != eLCRMode(v.mLCRMode)) {
        SetLCRMode(records, bus, eLCRMode(v.mLCRMode));
        if (!update)
            InformParameterUBYTE(UWORD(M_LCR_MODE + bus), v.mLCRMode);
    }
    if (written(tFlag::eMixFader) && a.mLFESend != v.mLFESend) {
        both(&sMixAttributes::mLFESend, v.mLFESend);
        if (!update)
            InformParameterUWORD(UWORD(M_LFE_SEND + bus), GainToUWORD(v.mLFESend));
    }
    // The surround figures are worked out from the record, so the new level has to be stored
    // first.
    if (written(tFlag::eMixFader) && a.mNonLFELevel != v.mNonLFELevel) {
        both(&sMixAttributes::mNonLFELevel, v.mNonLFELevel);
        Calculate5P1Surround(records, bus);
        if (!update)
            InformParameterUWORD(UWORD(M_NON_LFE_LEVEL + bus), GainToUWORD(v.mNonLFELevel));
    }
    if (written(tFlag::eMixPan)) {
        // Positions are held with the block's byte on top: 0x25 becomes 0x2500. The messages carry
        // the plain byte. During a crossfade no image message is sent from here, unlike the fader,
        // which announces its target at once.
        const UWORD image1 = UWORD(v.mImage1 << 8);
        const UWORD image2 = UWORD(v.mImage2 << 8);
        if (a.mImageControl1.mTarget != image1) {
            SetImageControl1(records, bus, image1, !crossFade);
            if (crossFade)
                mXFadeActive = 1;
            else if (!update)
                InformParameterUWORD(UWORD(M_IMAGE_CONTROL_1 + bus), v.mImage1);
        }
        if (a.mImageControl2.mTarget != image2) {
            SetImageControl2(records, bus, image2, !crossFade);
            if (crossFade)
                mXFadeActive = 1;
            else if (!update)
                InformParameterUWORD(UWORD(M_IMAGE_CONTROL_2 + bus), v.mImage2);
        }
        // The whole word is compared. If a bus holds the 0x4AFF of a version 1 recall, a version 2
        // byte of 0x4A gives 0x4A00 and counts as a change.
        if (a.mDivergence != v.mDivergence) {
            SetMainDivergence(records, bus, v.mDivergence);
            if (crossFade)
                mXFadeActive = 1;
            if (!update)
                InformParameterUWORD(UWORD(M_DIVERGENCE + bus), UWORD(v.mDivergence >> 8));
        }
        if (a.mOutputBalance != v.mOutputBalance) {
            // A mono strip keeps its position; only a pair has two sides to balance.
            if (stereo)
                SetOutputBalance(records, bus, v.mOutputBalance);
            else
                a.mOutputBalance = v.mOutputBalance;
            if (!update)
                InformParameterUWORD(UWORD(M_OUTPUT_BALANCE + bus), v.mOutputBalance);
        }
    }
    // Wedge and IEM follow the routing safe on a pair but the fader safe on a mono strip.
    const int monitorFlag = stereo ? tFlag::eMixRouting : tFlag::eMixFader;
    if (written(monitorFlag) && a.mWedgeOn != v.mWedge) {
        both(&sMixAttributes::mWedgeOn, v.mWedge);
        if (!update)
            InformParameterUBYTE(UWORD(M_WEDGE + bus), v.mWedge);
    }
    if (written(monitorFlag) && a.mIEMOn != v.mIEM) {
        both(&sMixAttributes::mIEMOn, v.mIEM);
        if (!update)
            InformParameterUBYTE(UWORD(M_IEM + bus), v.mIEM);
    }
    bool membershipChanged = false;
    for (UBYTE d = 0; d < kDCAs; ++d) {
        // Both ends have a say, the mix and the DCA, so one bus can take some assignments from the
        // block and keep others.
        const bool safe = !force && IsSafe(flags[tFlag::eMixDCAAssignment] != 0,
                                           filter.DCARecord(d)[tFlag::eDCAAssignment] != 0, update);
        if (safe || a.mDCAAssign[d] == v.mDCA[d])
            continue;
        membershipChanged = true;
        a.mDCAAssign[d] = v.mDCA[d];
        if (right)
            right->mDCAAssign[d] = v.mDCA[d];
        if (!update) {
            // Each DCA has a range of 64 parameter numbers: DCA 2 on bus 5 is M_DCA_ASSIGN + 133.
            // The muted state is asked for after the assignment is stored, because a change of
            // membership can change it.
            InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 64 * d + bus), v.mDCA[d]);
            InformParameterUBYTE(UWORD(M_MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCA(bus)));
        }
    }
    return membershipChanged;
}

// Stores one block entry, which may stand for up to four crosspoints. Whether something changed is
// judged on the first crosspoint alone, so the others rely on being kept equal to it.
void cMixMixer::StoreSend(sMixAttributes* records, UBYTE source, bool stereoSource, UBYTE destination,
                          bool stereoDestination, bool matrix, const sSendValues& v, bool update, bool force)
{
    using tFlag = cStageBoxSceneSafesOrRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& filter = update ? mUpdateFilter : mRecallFilter;
    const bool sourceRouting = filter.MixRecord(source)[tFlag::eMixRouting] != 0;
    const bool destinationRouting = filter.MixRecord(destination)[tFlag::eMixRouting] != 0;
    const bool destinationPan = filter.MixRecord(destination)[tFlag::eMixPan] != 0;
    // The pan of a send to a mono matrix goes with the destination's routing safe; for other sends
    // it goes with the destination's pan safe. The source side is judged by its routing in both
    // cases.
    const bool panUnderRouting = matrix && !stereoDestination;
    const bool sendWritten = force || !IsSafe(sourceRouting, destinationRouting, update);
    const bool panWritten =
        force || !IsSafe(sourceRouting, panUnderRouting ? destinationRouting : destinationPan, update);
    stereoSource = stereoSource && source + 1 < kBuses;
    stereoDestination = stereoDestination && destination + 1 < kBuses;
    const bool crossFade = gCrossFadeTimeInFrames != 0;
    sMixAttributes& s = records[source];
    UBYTE* on = matrix ? s.mMatrixOn : s.mAuxOn;
    UBYTE* pre = matrix ? s.mMatrixPre : s.mAuxPre;
    sGainXFade* level = matrix ? s.mMatrixGain : s.mAuxGain;
    sPanXFade* pan = matrix ? s.mMatrixPan : s.mAuxPan;
    // With stereo source 2 and stereo destination 10 this reaches 2 to 10, 2 to 11, 3 to 10 and 3
    // to 11.
    auto toAll = [&](auto apply) {
        for (int src = source; src <= source + (stereoSource ? 1 : 0); ++src)
            for (int dst = destination; dst <= destination + (stereoDestination ? 1 : 0); ++dst)
                apply(records[src], dst);
    };

    if (sendWritten) {
        if (on[destination] != v.mOn) {
            toAll([&](sMixAttributes& r, int dst) { (matrix ? r.mMatrixOn : r.mAuxOn)[dst] = v.mOn; });
            if (!update)
                InformSend(matrix ? M_MATRIX_ON : M_AUX_ON, source, destination, v.mOn, false);
        }
        if (pre[destination] != v.mPre) {
            toAll([&](sMixAttributes& r, int dst) { (matrix ? r.mMatrixPre : r.mAuxPre)[dst] = v.mPre; });
            if (!update)
                InformSend(matrix ? M_MATRIX_PRE : M_AUX_PRE, source, destination, v.mPre, false);
        }
        if (level[destination].mTarget != v.mLevel) {
            sGainXFade& send = level[destination];
            send.mTarget = v.mLevel;
            if (crossFade) {
                send.CalculateFrameDelta();
                mXFadeActive = 1;
            } else {
                send.mCurrent = v.mLevel;
                send.mStep = 0;
            }
            // One finished gain, with its fade step, goes to all crosspoints, so they move
            // together.
            const sGainXFade copy = send;
            toAll([&](sMixAttributes& r, int dst) { (matrix ? r.mMatrixGain : r.mAuxGain)[dst] = copy; });
            if (!update)
                InformSend(matrix ? M_MATRIX_GAIN : M_AUX_GAIN, source, destination, GainToUWORD(v.mLevel), true);
        }
    }
    const UWORD position = UWORD(v.mPan << 8);
    if (panWritten && pan[destination].mTarget != position) {
        if (matrix)
            SetMatrixPan(records, source, destination, position, false);
        else
            SetAuxPan(records, source, destination, position, false);
        // A fade leaves the current position to be moved frame by frame and sends no message here.
        // Without one, current position and step are set by hand below, and the pan gains are
        // worked out only after that.
        if (crossFade) {
            mXFadeActive = 1;
        } else {
            // The position at once; the routes follow in the recompute after the block.
            for (int src = source; src <= source + (matrix && stereoSource ? 1 : 0); ++src) {
                sPanXFade& p = (matrix ? records[src].mMatrixPan : records[src].mAuxPan)[destination];
                p.mCurrent = position;
                p.mStep = 0;
            }
            SetSendPanGains(records, source, destination, matrix, stereoSource);
            if (!update)
                InformSend(matrix ? M_MATRIX_PAN : M_AUX_PAN, source, destination, v.mPan, true);
        }
    }
}

// Starts from the live records and lets the block replace whatever the update filter does not
// protect; protected values keep their live state. The mixer's own records are not written. The
// reply is a version 2 block in the current layout even for a version 1 request, and a rejected
// block gets no status reply.
void cMixMixer::UpdateStatus(const cQZNetMessage& message)
{
    std::vector<sMixAttributes> scratch(kBuses);
    for (int bus = 0; bus < kBuses; ++bus)
        scratch[bus] = mMixAttributes[bus];
    if (SetStatus(scratch.data(), message, true, false))
        GetStatus(scratch.data(), message);
}
