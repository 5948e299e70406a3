// cMixer: the status block, scene recall under the safes and the merge of a
// scene update.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/StageBox/Core/Mixers/Mixer.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstring>
#include <vector>

namespace MixerStatusBlock {
// The header's counts, in header order.
enum eCount { eMonoGroups = 0, eStereoGroups, eMonoFX, eStereoFX, eMonoAux, eStereoAux };

// The parts of an input's section, in block order: count index, bytes per
// entry, stereo.
struct sPart {
    // Index into the header's counts. It is not the part's place in the block: the header puts
    // stereo FX before mono auxes, while the block puts mono auxes first.
    eCount mCount;
    // 1 byte is a group switch alone. 4 bytes are aux on, aux pre and a two-byte gain. 5 bytes add
    // a pan position at the end.
    int mEntryBytes;
    // A stereo entry stands for two neighbouring buses but appears once in the block, so bus
    // numbers advance by 2 where the byte offset advances by one entry.
    bool mStereo;
    // Chooses which filter record guards the entry on recall: the FX send's record when set, else
    // the record of the mix bus.
    bool mFXSend;
};
// The order here fixes both the byte layout of a section and the numbering of the buses, because
// PartStarts walks the same table. The writer, the validator and the reader all follow it, so
// reordering it changes the block format, and an entry size changed here must be changed in
// SectionLength too.
constexpr sPart kParts[6] = {{eMonoGroups, 1, false, false}, {eStereoGroups, 1, true, false},
                             {eMonoFX, 4, false, true},      {eMonoAux, 4, false, false},
                             {eStereoFX, 5, true, true},     {eStereoAux, 5, true, false}};

// Channel part offsets.
enum eChannelOffset {
    // The gaps after 3, 9 and 11 are the second bytes of two-byte gains. The DCA switches run from
    // 15, one byte for each DCA, so kStatusChannelPartLength has to cover 15 + kDCAs bytes.
    eMainOn = 0, eMainMonoOn = 1, eMute = 2, eMainGain = 3, eImage1 = 5, eImage2 = 6, eLCRModeAt = 7,
    eDivergence = 8, eLFESendAt = 9, eNonLFELevel = 11, eWedge = 13, eIEM = 14, eDCAAssign = 15
};

// Fills the counts by enum index, which gives header order, so the array can be written straight
// into the header or compared with one read from a block.
void CurrentCounts(const sMixerConfigurationSettings& c, UBYTE (&counts)[6])
{
    counts[eMonoGroups] = c.mNumberOfMonoGroups;
    counts[eStereoGroups] = c.mNumberOfStereoGroups;
    counts[eMonoFX] = c.mNumberOfMonoFXSends;
    counts[eStereoFX] = c.mNumberOfStereoFXSends;
    counts[eMonoAux] = c.mNumberOfMonoAuxes;
    counts[eStereoAux] = c.mNumberOfStereoAuxes;
}

// First bus of each part in the bus map of a configuration.
void PartStarts(const UBYTE (&counts)[6], int (&starts)[6])
{
    int bus = 0;
    // Adds up the buses taken by the parts before each one. With 8 mono groups, 4 stereo groups
    // and 2 mono FX sends, the stereo groups start at bus 8, the mono FX sends at 16 and the mono
    // auxes at 18.
    for (int p = 0; p < 6; ++p) {
        starts[p] = bus;
        bus += counts[kParts[p].mCount] * (kParts[p].mStereo ? 2 : 1);
    }
}

// Bytes of one input: its bus entries, then the channel part. Counts of 8 mono and 4 stereo
// groups, 2 mono and 1 stereo FX, 6 mono and 3 stereo auxes give 12 + 4 * 8 + 5 * 4 = 64 bytes
// before the channel part.
int SectionLength(const UBYTE* counts)
{
    return counts[eMonoGroups] + counts[eStereoGroups] + 4 * (counts[eMonoFX] + counts[eMonoAux]) +
           5 * (counts[eStereoFX] + counts[eStereoAux]) + cMixer::kStatusChannelPartLength;
}

} // namespace MixerStatusBlock

// Decides whether an item keeps its present value. On a recall one flag is enough to protect it;
// on an update both must be set. With flags 1 and 0 the item is safe in a recall but is
// overwritten in an update.
bool cMixer::IsSafe(bool inputFlag, bool secondFlag, bool update)
{
    return update ? (inputFlag && secondFlag) : (inputFlag || secondFlag);
}

// The counts come from the caller, so the same sum serves a block being written from the current
// configuration and one received with other counts. The number of inputs is this mixer's own, as
// the header does not carry it.
int cMixer::StatusLength(const UBYTE counts[6]) const
{
    return kStatusHeaderLength + mNumberOfInputs * MixerStatusBlock::SectionLength(counts);
}

// Writes the given records, which may be the live ones or the merged copy of UpdateStatus, in the
// layout that SetStatus reads back. The block is built in the shared mSystemMessage, so nothing
// else may use that message until the reply is sent.
void cMixer::GetStatus(const sInputAttributes* records, const cQZNetMessage& request)
{
    using namespace MixerStatusBlock;
    UBYTE counts[6];
    CurrentCounts(mMixerConfiguration, counts);
    int starts[6];
    PartStarts(counts, starts);

    cQZNetMessage& m = mSystemMessage;
    // The length comes from the same counts that go into the header, so a reader that works it out
    // from the header arrives at the same figure.
    m.SetLength(UWORD(StatusLength(counts)));
    m.SetDataBufferUBYTE(kStatusVersion, 0);
    for (int c = 0; c < 6; ++c)
        m.SetDataBufferUBYTE(counts[c], 1 + c);
    int offset = kStatusHeaderLength;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const sInputAttributes& a = records[input];
        for (const sPart& part : kParts) {
            for (int j = 0; j < counts[part.mCount]; ++j) {
                // The pointer difference is the part's index in kParts. A stereo part starting at
                // bus 20 has its second entry at bus 22; the right bus, 23, gets no entry of its
                // own.
                const int bus = starts[&part - kParts] + j * (part.mStereo ? 2 : 1);
                // Entries past the last bus are still counted in the length, so the offset has to
                // move on, or the fields after them would be written too early.
                if (bus >= kBuses) {
                    offset += part.mEntryBytes;
                    continue;
                }
                if (part.mEntryBytes == 1) {
                    m.SetDataBufferUBYTE(a.mGroupOn[bus] ? 1 : 0, offset);
                } else {
                    m.SetDataBufferUBYTE(a.mAuxOn[bus] ? 1 : 0, offset);
                    m.SetDataBufferUBYTE(a.mAuxPre[bus] ? 1 : 0, offset + 1);
                    // The gain as it stands now, not its target: a block taken during a cross-fade
                    // holds the level reached so far.
                    m.SetDataBufferSWORD(a.mAuxGain[bus].mCurrent, offset + 2);
                    if (part.mEntryBytes == 5)
                        m.SetDataBufferUBYTE(a.mAuxPan[bus].Position(), offset + 4);
                }
                offset += part.mEntryBytes;
            }
        }
        m.SetDataBufferUBYTE(a.mMainOn ? 1 : 0, offset + eMainOn);
        m.SetDataBufferUBYTE(a.mMainMonoOn ? 1 : 0, offset + eMainMonoOn);
        m.SetDataBufferUBYTE(a.mMute ? 1 : 0, offset + eMute);
        m.SetDataBufferSWORD(a.mMainGain.mCurrent, offset + eMainGain);
        m.SetDataBufferUBYTE(a.mImageControl1.Position(), offset + eImage1);
        m.SetDataBufferUBYTE(a.mImageControl2.Position(), offset + eImage2);
        m.SetDataBufferUBYTE(UBYTE(a.mLCRMode), offset + eLCRModeAt);
        // Divergence is held with its position in the high byte and travels as the position alone:
        // 37 is stored as 37 * 256 = 9472, and SetStatus shifts it back up.
        m.SetDataBufferUBYTE(UBYTE(a.mDivergence >> 8), offset + eDivergence);
        m.SetDataBufferSWORD(a.mLFESend, offset + eLFESendAt);
        m.SetDataBufferSWORD(a.mNonLFELevel, offset + eNonLFELevel);
        m.SetDataBufferUBYTE(a.mWedgeOn ? 1 : 0, offset + eWedge);
        m.SetDataBufferUBYTE(a.mIEMOn ? 1 : 0, offset + eIEM);
        for (int dca = 0; dca < kDCAs; ++dca)
            m.SetDataBufferUBYTE(a.mDCAAssign[dca] ? 1 : 0, offset + eDCAAssign + dca);
        offset += kStatusChannelPartLength;
    }
    ReplyWithSystemMessage(request);
}

// Walks the block with the steps of GetStatus but stores nothing. It reads without checking the
// length, so the caller must have compared it with StatusLength first. SetStatus runs it over the
// whole block before applying the first input, so a bad value near the end cannot leave the
// records half changed.
bool cMixer::ValidateStatus(const cQZNetMessage& message, const UBYTE blockCounts[6]) const
{
    using namespace MixerStatusBlock;
    int offset = kStatusHeaderLength;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        for (const sPart& part : kParts) {
            for (int j = 0; j < blockCounts[part.mCount]; ++j) {
                // The first byte of an entry is a switch whatever the entry's size; the second is
                // one only in the 4 and 5 byte entries, and the fifth is the pan.
                if (!MixerMessages::IsSwitch(message.GetDataBufferUBYTE(offset)))
                    return false;
                if (part.mEntryBytes > 1 && !MixerMessages::IsSwitch(message.GetDataBufferUBYTE(offset + 1)))
                    return false;
                if (part.mEntryBytes == 5 && !MixerMessages::IsPosition(message.GetDataBufferUBYTE(offset + 4)))
                    return false;
                offset += part.mEntryBytes;
            }
        }
        for (int o : {int(eMainOn), int(eMainMonoOn), int(eMute), int(eWedge), int(eIEM)})
            if (!MixerMessages::IsSwitch(message.GetDataBufferUBYTE(offset + o)))
                return false;
        for (int o : {int(eImage1), int(eImage2), int(eDivergence)})
            if (!MixerMessages::IsPosition(message.GetDataBufferUBYTE(offset + o)))
                return false;
        const UBYTE lcr = message.GetDataBufferUBYTE(offset + eLCRModeAt);
        // The byte is later cast straight to eLCRMode, so a value outside the enum has to be
        // stopped here.
        if (lcr > eLCRModeLCRPlus) {
            QZ_ERROR("Unknown LCR Mode = %d", lcr);
            return false;
        }
        for (int dca = 0; dca < kDCAs; ++dca)
            if (!MixerMessages::IsSwitch(message.GetDataBufferUBYTE(offset + eDCAAssign + dca)))
                return false;
        offset += kStatusChannelPartLength;
    }
    return true;
}

// Takes a block in three stages: length and version, then values, then one ApplyStatusInput for
// each input. False means the block was refused and no record was touched. With `update` set the
// values are merged under the update filter and nobody is informed; otherwise it is a recall under
// the recall filter.
bool cMixer::SetStatus(sInputAttributes* records, const cQZNetMessage& message, bool update, bool ignoreFilters)
{
    const cStageBoxSceneSafesOrRecallFilter& filter = update ? mUpdateFilter : mRecallFilter;
    // An update must land at once. With a cross-fade the aux, pan and fader values would only
    // become targets, and GetStatus, which writes mCurrent for the gains, would answer with the
    // old ones.
    if (update)
        gCrossFadeTimeInFrames = 0;
    // The length is checked in steps, each before the bytes it covers are read: one byte for the
    // version, then the header for the counts, then the size those counts call for.
    if (!message.RequireLength(1, mObjectName))
        return false;
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Version number mismatch");
        return false;
    }
    if (!message.RequireLength(kStatusHeaderLength, mObjectName))
        return false;
    UBYTE blockCounts[6];
    for (int c = 0; c < 6; ++c)
        blockCounts[c] = message.GetDataBufferUBYTE(1 + c);
    // Every field is read only once the whole block is known to be there.
    const int needed = StatusLength(blockCounts);
    // A block longer than needed is accepted, and its extra bytes are not read.
    if (needed > message.GetLength()) {
        QZ_ERROR("%s - status block of %d bytes where its header needs %d", mObjectName, message.GetLength(),
                 needed);
        return false;
    }
    if (!ValidateStatus(message, blockCounts))
        return false;

    int offset = kStatusHeaderLength;
    bool membershipChanged = false;
    // The offset is passed by reference and moves on one section per call. The |= does not
    // short-circuit, so the remaining inputs are still applied after one has reported a change.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        membershipChanged |= ApplyStatusInput(records, message, offset, input, blockCounts, update, ignoreFilters, filter);
    // A DCA listened to gains or loses what its PAFL bus carries with its
    // members, as when a member is assigned by hand.
    if (membershipChanged && !update && records == mInputAttributes && mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
    return true;
}

// Applies one input's section to its record and, for a stereo pair, to the right input's record as
// well. A value is stored only when no filter holds it and it differs from the present one, so
// unchanged settings cause no informing. Relies on ValidateStatus having passed. Answers whether a
// DCA membership changed.
bool cMixer::ApplyStatusInput(sInputAttributes* records, const cQZNetMessage& message, int& offset, UBYTE input,
                              const UBYTE blockCounts[6], bool update, bool ignoreFilters,
                              const cStageBoxSceneSafesOrRecallFilter& filter)
{
    using namespace MixerStatusBlock;
    // The offset moves on before anything can return, so an input that is skipped still leaves it
    // at the next input's section.
    const int sectionStart = offset;
    offset += SectionLength(blockCounts);
    sInputAttributes& a = records[input];
    // The right side of a pair follows its left side.
    if (a.IsRightOfPair())
        return false;
    // Taken from the same array as the input's own record, so a merge into a copy does not reach
    // the live right input. Null for a mono input.
    sInputAttributes* pair = PairOf(records, input);
    const bool stereoInput = pair != nullptr;
    const bool filtersOn = !ignoreFilters;
    const bool crossFade = gCrossFadeTimeInFrames != 0;
    const UBYTE* inputFlags = GetSceneSafesRecallFilters(filter, input);
    // When the filters are ignored nothing is safe. Otherwise the input's own flag is weighed
    // against a second one, from the bus or the DCA, by the rule of IsSafe.
    auto safe = [&](int inputFlag, bool secondFlag) {
        return filtersOn && IsSafe(inputFlags[inputFlag] != 0, secondFlag, update);
    };
    // For settings with no bus or DCA flag of their own. Passing one flag twice makes "either" and
    // "both" come out the same, so recall and update treat it alike.
    auto safeOne = [&](int inputFlag) { return safe(inputFlag, inputFlags[inputFlag] != 0); };

    UBYTE currentCounts[6];
    CurrentCounts(mMixerConfiguration, currentCounts);
    int starts[6];
    PartStarts(currentCounts, starts);

    // Bytes are stepped by the block's counts, but buses are found from the current ones, so a
    // block saved under another configuration still lands part by part. With 12 mono auxes in the
    // block and 8 now, the last 4 entries are stepped over; with 6 in the block, auxes 7 and 8
    // keep their settings.
    int position = sectionStart;
    for (int p = 0; p < 6; ++p) {
        const sPart& part = kParts[p];
        const int blockCount = blockCounts[part.mCount];
        const int currentCount = currentCounts[part.mCount];
        for (int j = 0; j < blockCount; ++j, position += part.mEntryBytes) {
            if (j >= currentCount)
                continue;
            const int bus = starts[p] + j * (part.mStereo ? 2 : 1);
            // A stereo entry writes to bus + 1 as well, so both buses have to exist.
            if (bus >= kBuses || (part.mStereo && bus + 1 >= kBuses))
                continue;
            // FX sends are numbered mono first, then stereo: with 2 mono sends, stereo entry 1 is
            // send 3. For the other parts the number is not used.
            const int fxSendNumber = part.mCount == eMonoFX ? j : currentCounts[eMonoFX] + j;
            const bool busFlag = part.mFXSend
                                     ? filter.FXSendRecord(fxSendNumber)[cStageBoxSceneSafesOrRecallFilter::eFXSendRouting] != 0
                                     : filter.MixRecord(bus)[cStageBoxSceneSafesOrRecallFilter::eMixRouting] != 0;
            // A mix has a pan flag apart from its routing flag; an FX send uses its routing flag
            // for both.
            const bool panFlag = part.mFXSend
                                     ? busFlag
                                     : filter.MixRecord(bus)[cStageBoxSceneSafesOrRecallFilter::eMixPan] != 0;
            const bool itemSafe = safe(cStageBoxSceneSafesOrRecallFilter::eInputRouting, busFlag);
            const UBYTE b = UBYTE(bus);

            if (part.mEntryBytes == 1) {
                const UBYTE on = message.GetDataBufferUBYTE(position);
                // The stored switch can be compared with the raw byte because validation let
                // through 0 and 1 only.
                if (itemSafe || a.mGroupOn[b] == on)
                    continue;
                StoreBusSwitch(records, input, b, &sInputAttributes::mGroupOn, part.mStereo, on);
                // During an update the records are a copy, so informing would announce settings
                // that the mixer has not taken.
                if (!update)
                    InformObjectsOfNewGroupOnSetting(input, b, on != 0);
                continue;
            }

            if (!itemSafe) {
                const UBYTE on = message.GetDataBufferUBYTE(position);
                const UBYTE pre = message.GetDataBufferUBYTE(position + 1);
                const GAIN gain = message.GetDataBufferSWORD(position + 2);
                if (a.mAuxOn[b] != on) {
                    StoreBusSwitch(records, input, b, &sInputAttributes::mAuxOn, part.mStereo, on);
                    if (!update)
                        InformObjectsOfNewAuxOnSetting(input, b, on != 0);
                }
                if (a.mAuxPre[b] != pre) {
                    StoreBusSwitch(records, input, b, &sInputAttributes::mAuxPre, part.mStereo, pre);
                    if (!update)
                        InformObjectsOfNewAuxPreSetting(input, b, pre != 0);
                }
                // Compared with the target, so a fade already on its way to this gain is not
                // started again.
                if (a.mAuxGain[b].mTarget != gain) {
                    sGainXFade& send = a.mAuxGain[b];
                    send.mTarget = gain;
                    if (crossFade) {
                        send.CalculateFrameDelta();
                        mXFadeActive = 1;
                    } else {
                        // Clearing the step also ends a fade that was still moving this send.
                        send.mCurrent = gain;
                        send.mStep = 0;
                    }
                    // The whole fade state is copied, not just the gain, so that the two buses and
                    // the two inputs of a pair, up to four sends, move in step.
                    if (part.mStereo)
                        a.mAuxGain[b + 1] = send;
                    if (pair) {
                        pair->mAuxGain[b] = send;
                        if (part.mStereo)
                            pair->mAuxGain[b + 1] = send;
                    }
                    if (!update)
                        InformObjectsOfNewAuxGainSetting(input, b, gain);
                }
            }
            // Tested apart from the routing: a pan can be recalled while the rest of the send is
            // safe, and the other way round.
            if (part.mEntryBytes == 5 && !safe(cStageBoxSceneSafesOrRecallFilter::eInputRouting, panFlag)) {
                const UWORD pan = UWORD(message.GetDataBufferUBYTE(position + 4) << 8);
                sPanXFade& control = a.mAuxPan[b];
                if (control.mTarget != pan) {
                    control.mTarget = pan;
                    // In a fade the pan gains are not worked out here and nobody is told of the
                    // position; both happen at once only without a fade. The pair receives the
                    // control in either case.
                    if (crossFade) {
                        control.CalculateFrameDelta();
                        mXFadeActive = 1;
                        if (pair)
                            pair->mAuxPan[b] = control;
                    } else {
                        control.mCurrent = pan;
                        control.mStep = 0;
                        if (pair)
                            pair->mAuxPan[b] = control;
                        SetAuxPanGains(records, input, b, stereoInput, false);
                        if (!update)
                            InformObjectsOfNewAuxPanSetting(input, b, control.Position());
                    }
                }
            }
        }
    }

    // The channel part.
    using tFlag = cStageBoxSceneSafesOrRecallFilter;
    // The loop has stepped over each entry of the block, used or not, so the position is now at
    // the channel part.
    const int c = position;
    // Stores one switch of the channel part, with the member and its informing method passed in. A
    // return here leaves the lambda, not the method, so the settings that follow are still looked
    // at.
    auto applySwitch = [&](UBYTE sInputAttributes::*field, int at, int flag, bool copyToPair,
                           void (cMixer::*inform)(UBYTE, bool)) {
        const UBYTE value = message.GetDataBufferUBYTE(c + at);
        if (safeOne(flag) || a.*field == value)
            return;
        a.*field = value;
        if (pair && copyToPair)
            pair->*field = value;
        if (!update)
            (this->*inform)(input, value != 0);
    };
    // For levels that are set at once, even when a cross-fade is on. Both are guarded by the fader
    // flag. The answer tells the caller whether values that depend on the level must be worked out
    // again.
    auto applyLevel = [&](GAIN sInputAttributes::*field, int at, void (cMixer::*inform)(UBYTE, GAIN)) -> bool {
        const GAIN value = message.GetDataBufferSWORD(c + at);
        if (safeOne(tFlag::eInputFader) || a.*field == value)
            return false;
        a.*field = value;
        if (pair)
            pair->*field = value;
        if (!update)
            (this->*inform)(input, value);
        return true;
    };

    applySwitch(&sInputAttributes::mMainOn, eMainOn, tFlag::eInputRouting, true,
                &cMixer::InformObjectsOfNewMainOnSetting);
    applySwitch(&sInputAttributes::mMainMonoOn, eMainMonoOn, tFlag::eInputRouting, true,
                &cMixer::InformObjectsOfNewMainMonoOnSetting);
    applySwitch(&sInputAttributes::mMute, eMute, tFlag::eInputMute, true, &cMixer::InformObjectsOfNewMuteSetting);

    const GAIN fader = message.GetDataBufferSWORD(c + eMainGain);
    if (!safeOne(tFlag::eInputFader) && a.mMainGain.mTarget != fader) {
        a.mMainGain.mTarget = fader;
        if (crossFade) {
            a.mMainGain.CalculateFrameDelta();
            mXFadeActive = 1;
        } else {
            a.mMainGain.mCurrent = fader;
            a.mMainGain.mStep = 0;
        }
        if (pair)
            pair->mMainGain = a.mMainGain;
        if (!update)
            InformObjectsOfNewMainGainSetting(input, fader);
    }

    bool lcrChanged = false;
    const eLCRMode lcr = eLCRMode(message.GetDataBufferUBYTE(c + eLCRModeAt));
    if (!safeOne(tFlag::eInputRouting) && a.mLCRMode != lcr) {
        a.mLCRMode = lcr;
        if (pair)
            pair->mLCRMode = lcr;
        lcrChanged = true;
        if (!update)
            InformObjectsOfNewLCRModeSetting(input, lcr);
    }
    applyLevel(&sInputAttributes::mLFESend, eLFESendAt, &cMixer::InformObjectsOfNewLFESendSetting);
    if (applyLevel(&sInputAttributes::mNonLFELevel, eNonLFELevel, &cMixer::InformObjectsOfNewNonLFELevelSetting))
        Calculate5P1Surround(records, input);
    // Wedge and IEM are not copied to the pair: the right input keeps its own.
    applySwitch(&sInputAttributes::mWedgeOn, eWedge, tFlag::eInputRouting, false,
                &cMixer::InformObjectsOfNewWedgeSetting);
    applySwitch(&sInputAttributes::mIEMOn, eIEM, tFlag::eInputRouting, false, &cMixer::InformObjectsOfNewIEMSetting);

    // One flag guards both image controls and the divergence. As with the aux pans, a position
    // that is to be faded is not reported here.
    if (!safeOne(tFlag::eInputPan)) {
        const UWORD image1 = UWORD(message.GetDataBufferUBYTE(c + eImage1) << 8);
        const UWORD image2 = UWORD(message.GetDataBufferUBYTE(c + eImage2) << 8);
        const UWORD divergence = UWORD(message.GetDataBufferUBYTE(c + eDivergence) << 8);
        if (a.mImageControl1.mTarget != image1) {
            SetImageControl1(records, input, image1, !crossFade);
            if (crossFade)
                mXFadeActive = 1;
            else if (!update)
                InformObjectsOfNewImageControl1Setting(input, UBYTE(image1 >> 8));
        }
        if (a.mImageControl2.mTarget != image2) {
            SetImageControl2(records, input, image2, !crossFade);
            if (crossFade)
                mXFadeActive = 1;
            else if (!update)
                InformObjectsOfNewImageControl2Setting(input, UBYTE(image2 >> 8));
        }
        // A new LCR mode needs its divergence written again for the pan gains.
        if (a.mDivergence != divergence || lcrChanged) {
            SetMainDivergence(records, input, divergence, false);
            if (!update)
                InformObjectsOfNewDivergenceSetting(input, UBYTE(divergence >> 8));
        }
    }

    const UBYTE* dcaFlags = nullptr;
    bool membershipChanged = false;
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        const UBYTE assigned = message.GetDataBufferUBYTE(c + eDCAAssign + dca);
        dcaFlags = filter.DCARecord(dca);
        // An assignment can be protected from either side, by the input's flag or by the DCA's
        // own. On a recall either one keeps it.
        if (safe(tFlag::eInputDCAAssignment, dcaFlags[tFlag::eDCAAssignment] != 0) || a.mDCAAssign[dca] == assigned)
            continue;
        membershipChanged = true;
        a.mDCAAssign[dca] = assigned;
        if (pair)
            pair->mDCAAssign[dca] = assigned;
        if (!update) {
            InformObjectsOfNewInDCAGroupSetting(input, dca, assigned != 0);
            // A new membership can change whether the input is muted by a DCA, so that state is
            // worked out after the assignment is stored, for each side of a pair under its own
            // number.
            MutedByDCAChanged(input, IsChannelMutedByDCA(input));
            if (pair)
                MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCA(UBYTE(input + 1)));
        }
    }

    // Comes last, once the settings that the gains depend on are in place, and for the live
    // records only, since a merged copy is not heard.
    if (!update && records == mInputAttributes)
        SetThisInputsGains(input);
    return membershipChanged;
}

// Answers with what the state would be if the block were merged into it: the block's values where
// the update filter lets them through, the current ones elsewhere. The work is done on a copy, so
// the live settings do not change.
void cMixer::UpdateStatus(const cQZNetMessage& message)
{
    std::vector<sInputAttributes> copy(mNumberOfInputs);
    // Copies just the leading kCopiedBytes of each record; what lies beyond keeps its constructed
    // value. A member that the merge or GetStatus needs must therefore lie within those bytes. The
    // cast to void* tells the compiler that the raw copy is intended.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        std::memcpy(static_cast<void*>(&copy[input]), &mInputAttributes[input], sInputAttributes::kCopiedBytes);
    // A refused block gets no answer: the requester must not take the current
    // state for the merge it asked for.
    if (SetStatus(copy.data(), message, true, false))
        GetStatus(copy.data(), message);
}
