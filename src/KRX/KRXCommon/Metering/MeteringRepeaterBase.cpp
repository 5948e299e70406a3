/*
 * Splits raw metering blocks, one message per block type, into a small message per meter.
 * EntrypointMessage picks a handler by method number; level blocks pass through RampMeter into
 * arrays holding the displayed level, the peak and its hold counter, while gain reductions and FX
 * outputs go out as they come. Peak lamps and selected-channel meters are worked out from those
 * arrays once certain blocks have been handled, so they depend on the order of blocks in a cycle.
 * Single-meter messages share mOut and leave through SendOut, which delivers directly while
 * mInCycle is set under the router's lock. The fetching helpers affect timing, not results.
 */
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>

namespace MeteringRepeaterBaseLocal {
// RepeatMeteringRTA writes one SWORD per band and then one UBYTE with the loudest band's index, so
// this must equal 2 * kRtaBands + 1: 31 bands give 63.
constexpr UWORD kRtaSummaryLength = 63;
// Values per FX DSP in the FX I/O block; 8 DSPs make 8 * 16 = 128 values.
constexpr int kFxIOWords = 16;
// Values per FX DSP in an output block; each of the two output blocks carries 4 * 20 = 80 values.
constexpr int kFxOutputWords = 20;
// The monitor points of PAFL 1 follow the 16 of PAFL 0.
constexpr UBYTE kMonitorPAFLStride = 16;
// A selected gain-reduction meter starting again from 0 dB.
constexpr UBYTE kGainReductionRestart[3] = {0x00, 0x00, 0x01};
// FX I/O word of one FX DSP -> meter group (0-based) and odd unit of the pair.
struct sFxWord {
    int mGroup;
    int mOdd;
};
// Indexed by the word within one DSP. Word 3 is {0, 1}, so on DSP 2 it belongs to group 0, unit 2
// * 2 + 1 = 5. There are 14 entries for 16 words, so words 14 and 15 must be sorted out before the
// lookup.
constexpr sFxWord kFxWords[14] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0},
                                  {4, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {6, 1}};

// Without a router the queue counts as empty, so queue length alone then suspends or skips
// nothing.
int QueuedMessages() { return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0; }

void ResetArray(cMeteringRepeaterBase::sMeteringData* data, int count)
{
    for (int i = 0; i < count; ++i)
        data[i] = {cMeteringRepeaterBase::kSilence, cMeteringRepeaterBase::kSilence, 0};
}
// Touches neither the displayed level nor the hold counter: the meter stays where it is, and the
// next value above kSilence becomes the new peak and reloads the counter.
void ResetPeaks(cMeteringRepeaterBase::sMeteringData* data, int count)
{
    for (int i = 0; i < count; ++i)
        data[i].mPeak = cMeteringRepeaterBase::kSilence;
}
} // namespace MeteringRepeaterBaseLocal

// A block hands its values to subscribers that the 20 ms between cycles have
// left cold: each delivery waited for the repeater's inform entry, then the
// router's slot for the subscriber's handle, then the subscriber itself, one
// after the other. Before the value at position `next` of a block is sent,
// FetchAhead asks for the entries of the value 3 * kFetchStep ahead, the slots
// of the one 2 * kFetchStep ahead and the subscribers' first lines of the one
// kFetchStep ahead, so that those misses overlap the handling of the values
// between. In a block where some subscriber asks for more (mAsking), the step
// is kAskingFetchStep, and the asking subscribers of the values
// kStageZeroAhead and kStageOneAhead ahead, whose first lines are in by then,
// are asked for what their handlers read further on (the two stages of
// cNetObject::FetchForDelivery): a meter's driver and the ring it writes to.
// Each stage is called a few values after the lines it reads were asked for:
// a stage called on the value next to be delivered waited on them and cost
// more than it saved. It only reads: what is delivered, and in what order,
// stays as it was. Only within a block's handling, under the router's object
// lock that guards the lists.
cMeteringRepeaterBase::sBlockFetch cMeteringRepeaterBase::ListsToFetch(int first, int count) const
{
    // Turns a block's first method into an index into the inform lists. The returned pointers
    // start at that index, so element i belongs to value i of the block. Outside a cycle, without
    // a router or subscriber, or when the block does not fit the lists, null pointers tell the
    // callers to send without fetching.
    const int index = first - PARAMETER_BASE;
    if (!mInCycle || !mHadSubscriber || !gRegistryRouter || index < 0 || index + count > mNumberOfParameters ||
        index + count > static_cast<int>(mAsking.size()))
        return {nullptr, nullptr};
    // The second pointer stays null unless somebody in the block asks for more, which selects the
    // cheaper variant without the two stages.
    return {mInformLists + index, AnyAsking(index, count) ? mAsking.data() + index : nullptr};
}

bool cMeteringRepeaterBase::AnyAsking(int index, int count) const
{
    // The block's bits, a word at a time: a block of 128 values touches three
    // words at most, where a byte scan of its counts read 128.
    const int end = index + count;
    // Each round tests the part of the range inside one word. For index 60 and count 10 the first
    // round tests bits 60 to 63 and the second bits 0 to 5 of the next word. A full word gets its
    // own mask because shifting a 64-bit value by 64 is undefined.
    for (int bit = index; bit < end;) {
        const int from = bit % 64;
        const int bits = std::min(64 - from, end - bit);
        const uint64_t mask = (bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1) << from;
        if (mAskingBits[static_cast<size_t>(bit / 64)] & mask)
            return true;
        bit += bits;
    }
    return false;
}

// One step of the look-ahead for the value at position next. The step is a template argument, so
// the choice between the two variants costs nothing per value. Positions can lie before the block
// during the lead-in and past it near the end, hence the check at both ends before each list is
// read.
template <bool kAsking>
inline void cMeteringRepeaterBase::FetchAheadOf(const sBlockFetch& block, int count, int next)
{
    // A subscriber's first 64 * kObjectLines bytes asked for: its table of
    // virtual functions, its inform lists and the first fields of the classes
    // that meter.
    constexpr int kObjectLines = 4;
    constexpr int kStep = kAsking ? kAskingFetchStep : kFetchStep;
    sInformEntry* const* lists = block.mLists;
    const int entryAt = next + 3 * kStep;
    if (entryAt >= 0 && entryAt < count && lists[entryAt])
        FetchCacheLine(lists[entryAt]);
    const int slotAt = next + 2 * kStep;
    // Asks for the router slot of the first subscriber and for the second list entry. The slot
    // matters for local subscribers alone, as a remote one is not looked up as an object here.
    if (slotAt >= 0 && slotAt < count && lists[slotAt]) {
        const sInformEntry* entry = lists[slotAt];
        if (entry->mConnectionId == LOCAL_CONNECTION)
            gRegistryRouter->PrefetchObjectSlot(entry->mHandle);
        if (entry->mNext)
            FetchCacheLine(entry->mNext);
    }
    // Follows the whole list of this value. GetObject reads the slot asked for one step earlier,
    // and a handle that no longer yields an object is passed over.
    const int objectAt = next + kStep;
    if (objectAt >= 0 && objectAt < count) {
        for (const sInformEntry* entry = lists[objectAt]; entry; entry = entry->mNext) {
            if (entry->mConnectionId != LOCAL_CONNECTION)
                continue;
            if (const cNetObject* object = gRegistryRouter->GetObject(entry->mHandle)) {
                const char* bytes = reinterpret_cast<const char*>(object);
                // Asks for the bytes at offsets 0, 64, 128 and 192. For an object starting 16
                // bytes into a line, byte 255 lies on a fifth line, which the extra fetch below
                // covers.
                for (int line = 0; line < kObjectLines; ++line)
                    FetchCacheLine(bytes + 64 * line);
                // An object not on a line's start ends its first bytes on
                // one line more, which only the stages read.
                if (kAsking)
                    FetchCacheLine(bytes + 64 * kObjectLines - 1);
            }
        }
    }
    if (!kAsking)
        return;
    // The per-value count in mAsking spares the walk through a list in which nobody wants the
    // stages.
    for (int stage = 0; stage < 2; ++stage) {
        const int at = next + (stage == 0 ? kStageZeroAhead : kStageOneAhead);
        if (at < 0 || at >= count || !block.mAsking[at])
            continue;
        for (const sInformEntry* entry = lists[at]; entry; entry = entry->mNext) {
            if (entry->mConnectionId != LOCAL_CONNECTION)
                continue;
            const cNetObject* object = gRegistryRouter->GetObject(entry->mHandle);
            if (object && object->FetchesForDelivery())
                object->FetchForDelivery(stage);
        }
    }
}

// Picks the variant per value, for a caller that steps through two blocks side by side and so
// cannot use SendBlock.
inline void cMeteringRepeaterBase::FetchAhead(const sBlockFetch& block, int count, int next)
{
    if (!block.mLists)
        return;
    if (block.mAsking)
        FetchAheadOf<true>(block, count, next);
    else
        FetchAheadOf<false>(block, count, next);
}

// Lead-in for the first values. With step s, position -3s asks for the entry of value 0, -2s for
// its router slot and -s for its object, so value 0 has had all three requests made before it is
// sent.
void cMeteringRepeaterBase::StartFetching(const sBlockFetch& block, int count)
{
    const int step = block.mAsking ? kAskingFetchStep : kFetchStep;
    for (int next = -3 * step; next < 0; ++next)
        FetchAhead(block, count, next);
}

// Fixes the variant for the whole block, runs the lead-in, and then sends each value straight
// after looking ahead from it.
template <bool kAsking, typename F>
inline void cMeteringRepeaterBase::SendBlockFetching(const sBlockFetch& block, int count, F& send)
{
    constexpr int kStep = kAsking ? kAskingFetchStep : kFetchStep;
    for (int next = -3 * kStep; next < 0; ++next)
        FetchAheadOf<kAsking>(block, count, next);
    for (int i = 0; i < count; ++i) {
        FetchAheadOf<kAsking>(block, count, i);
        send(i);
    }
}

// Calls send for 0 to count - 1 in rising order on all three paths, so a handler's result does not
// depend on whether fetching is on. The callback both ramps and sends a value, which means it must
// run exactly once per index.
template <typename F> inline void cMeteringRepeaterBase::SendBlock(int first, int count, F send)
{
    const sBlockFetch block = ListsToFetch(first, count);
    if (block.mAsking) {
        SendBlockFetching<true>(block, count, send);
    } else if (block.mLists) {
        SendBlockFetching<false>(block, count, send);
    } else {
        for (int i = 0; i < count; ++i)
            send(i);
    }
}

// Recounts the list from scratch instead of adjusting a count, so it gives the same result however
// often it is called for a change. mAsking and mAskingBits must change together: AnyAsking reads
// the bits, FetchAheadOf the counts.
void cMeteringRepeaterBase::InformListChanged(UWORD index)
{
    if (index >= mAsking.size())
        return;
    int asking = 0;
    if (gRegistryRouter && index < mNumberOfParameters) {
        for (const sInformEntry* entry = mInformLists[index]; entry; entry = entry->mNext) {
            if (entry->mConnectionId != LOCAL_CONNECTION)
                continue;
            const cNetObject* object = gRegistryRouter->GetObject(entry->mHandle);
            if (object && object->FetchesForDelivery())
                ++asking;
        }
    }
    // Capped to fit a UBYTE. 300 asking subscribers are stored as 255, which still reads as
    // nonzero, and that is all the fetching tests.
    mAsking[index] = static_cast<UBYTE>(std::min(asking, 255));
    const uint64_t bit = uint64_t(1) << (index % 64);
    if (asking)
        mAskingBits[index / 64] |= bit;
    else
        mAskingBits[index / 64] &= ~bit;
}

// A method below PARAMETER_BASE wraps round in the subtraction, so the method itself is tested as
// well as the index.
int cMeteringRepeaterBase::AskingSubscribers(UWORD method) const
{
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    return method >= PARAMETER_BASE && index < mAsking.size() ? mAsking[index] : 0;
}

// With ownSettings false no settings are allocated here, yet RampMeter and GetStatus read through
// mRise, mFall and mHold. They must point at valid storage before the first block or status
// request arrives.
cMeteringRepeaterBase::cMeteringRepeaterBase(const char* name, bool ownSettings, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false), mOwnSettings(ownSettings),
      mOut(4), mRtaSummary(MeteringRepeaterBaseLocal::kRtaSummaryLength),
      mLocalCopy(MeteringRepeaterBaseLocal::kRtaSummaryLength), mAsking(numberOfParameters, 0),
      mAskingBits((numberOfParameters + 63u) / 64u, 0)
{
    MeteringRepeaterBaseLocal::ResetArray(&mInput[0][0], eInArrays * kInputs);
    MeteringRepeaterBaseLocal::ResetArray(&mMix[0][0], eMixArrays * kMixes);
    MeteringRepeaterBaseLocal::ResetArray(mMonitor, kMonitorPoints);
    MeteringRepeaterBaseLocal::ResetArray(&mFx[0][0], kFxGroups * kFxUnits);
    MeteringRepeaterBaseLocal::ResetArray(&mRta[0][0], 2 * kRtaBands);
    // Length and method of the summary are set once; RepeatMeteringRTA fills in the bytes and the
    // addressing for each send.
    mRtaSummary.SetLength(MeteringRepeaterBaseLocal::kRtaSummaryLength);
    mRtaSummary.mMethod = M_RTA_SUMMARY;
    if (mOwnSettings) {
        mRise = new SWORD;
        mFall = new SWORD;
        mHold = new UWORD;
        LoadDefaults();
    }
}

cMeteringRepeaterBase::~cMeteringRepeaterBase()
{
    // The handlers read the settings through these pointers, so the object is unregistered before
    // they are freed. Settings that are not owned are left to their owner.
    Unregister();
    if (mOwnSettings) {
        delete mRise;
        delete mFall;
        delete mHold;
    }
}

// Queues one link per raw block, pairing source method 0x1001 + i with M_RAW_FIRST + i. The
// offsets run in step, so the source must number its blocks in the same order as the raw methods
// here. The remove argument goes into every command unchanged.
void cMeteringRepeaterBase::CreateAssignments(const char* sourceName, UBYTE remove, bool datagram)
{
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder for the metering links of %s", GetObjectName());
        return;
    }
    for (UWORD i = 0; i <= M_RAW_LAST - M_RAW_FIRST; ++i)
        QueueLinkToSelf(sourceName, static_cast<UWORD>(0x1001 + i), static_cast<UWORD>(M_RAW_FIRST + i), remove,
                        datagram, 0);
}

// Builds the command and puts it on the system builder's list. gSystemBuilder is used untested, so
// callers check it first, as CreateAssignments does.
void cMeteringRepeaterBase::QueueLinkToSelf(const char* sourceName, UWORD sourceMethod, UWORD method, UBYTE remove,
                                            bool datagram, UBYTE sync)
{
    sParameterLinkingCommand command =
        CreateLinkingCommand(sourceName, sourceMethod, GetObjectName(), method, false, remove, sync);
    command.mDatagram = datagram ? 1 : 0;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// Writes through the pointers, so with settings that are not owned the shared values change too.
// Subscribers are not told; EntrypointMessage does that after the call.
void cMeteringRepeaterBase::LoadDefaults()
{
    *mRise = kDefaultRise;
    *mFall = kDefaultFall;
    *mHold = kDefaultHold;
    MeterDisplayPeakReset();
}

// Sends nothing. Subscribers see the new peaks when the next block of each kind is repeated.
void cMeteringRepeaterBase::MeterDisplayPeakReset()
{
    MeteringRepeaterBaseLocal::ResetPeaks(&mInput[0][0], eInArrays * kInputs);
    MeteringRepeaterBaseLocal::ResetPeaks(&mMix[0][0], eMixArrays * kMixes);
    MeteringRepeaterBaseLocal::ResetPeaks(mMonitor, kMonitorPoints);
    MeteringRepeaterBaseLocal::ResetPeaks(&mFx[0][0], kFxGroups * kFxUnits);
    MeteringRepeaterBaseLocal::ResetPeaks(&mRta[0][0], 2 * kRtaBands);
}

// The addressing is written anew for every send. The sender test in InformSubscribersAtOnce
// compares handle and connection together, so INVALID_CONNECTION keeps a local subscription of
// this object to itself from being skipped as the sender.
void cMeteringRepeaterBase::SendOut()
{
    mOut.mSource = mHandle;
    mOut.mConnectionId = INVALID_CONNECTION;
    mOut.mDestination = INVALID_HANDLE;
    if (mInCycle)
        InformSubscribersAtOnce(mOut);
    else
        InformOtherObjects(mOut);
}

// Delivers to the subscribers one after another within the call instead of going through
// InformOtherObjects. The router's object lock must be held, which is why SendOut comes here only
// while mInCycle is set. A method without subscribers returns before any message is copied.
void cMeteringRepeaterBase::InformSubscribersAtOnce(const cQZNetMessage& message)
{
    const UWORD index = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
    if (index >= mNumberOfParameters || !mInformLists[index])
        return;
    if (!gRegistryRouter) {
        InformOtherObjects(message);
        return;
    }
    bool remotePrepared = false;
    for (sInformEntry* entry = mInformLists[index]; entry; entry = entry->mNext) {
        if (entry->mHandle == message.mSource && entry->mConnectionId == message.mConnectionId)
            continue;
        if (entry->mConnectionId == LOCAL_CONNECTION) {
            // A fresh copy for each: a handler may change the message it is given.
            mLocalCopy = message;
            mLocalCopy.mSource = mHandle;
            mLocalCopy.mDestination = entry->mHandle;
            mLocalCopy.mMethod = entry->mDestinationMethod;
            mLocalCopy.mConnectionId = LOCAL_CONNECTION;
            gRegistryRouter->SendLocalMessageHeld(mLocalCopy);
            continue;
        }
        // The remote form is copied once, at the first remote subscriber, and used again for the
        // others. A block heard only within this process never pays for it.
        if (!remotePrepared) {
            mInformMessage = message;
            mInformMessage.mSource = mHandle;
            remotePrepared = true;
        }
        SendInformMessageTo(*entry);
    }
}

// Four bytes: the first value at offset 0, the second at offset 2.
void cMeteringRepeaterBase::SendPair(UWORD method, SWORD first, SWORD second)
{
    mOut.SetLength(4);
    mOut.mMethod = method;
    mOut.SetDataBufferSWORD(first, 0);
    mOut.SetDataBufferSWORD(second, 2);
    SendOut();
}

void cMeteringRepeaterBase::SendLevel(UWORD method, const sMeteringData& data)
{
    SendPair(method, data.mDisplayed, data.mPeak);
}

// Three bytes, a SWORD and then the flag: the same layout as kGainReductionRestart, which is value
// 0 with flag 1.
void cMeteringRepeaterBase::SendValueAndFlag(UWORD method, SWORD value, UBYTE flag)
{
    mOut.SetLength(3);
    mOut.mMethod = method;
    mOut.SetDataBufferSWORD(value, 0);
    mOut.SetDataBufferUBYTE(flag, 2);
    SendOut();
}

void cMeteringRepeaterBase::SendUBYTE(UWORD method, UBYTE value)
{
    mOut.SetLength(1);
    mOut.mMethod = method;
    mOut.SetDataBufferUBYTE(value, 0);
    SendOut();
}

// The length set here serves all three messages, since SendOut rewrites only the addressing. Rise
// and fall are converted with GainToUWORD, while hold goes out as the plain number.
void cMeteringRepeaterBase::InformOtherObjectsOfMeteringBallisctics()
{
    mOut.SetLength(2);
    mOut.mMethod = M_RISE;
    mOut.SetDataBufferUWORD(GainToUWORD(*mRise), 0);
    SendOut();
    mOut.mMethod = M_FALL;
    mOut.SetDataBufferUWORD(GainToUWORD(*mFall), 0);
    SendOut();
    mOut.mMethod = M_HOLD;
    mOut.SetDataBufferUWORD(*mHold, 0);
    SendOut();
}

void cMeteringRepeaterBase::SendSilenceMetering()
{
    SendPair(M_SILENCE_METER, kSilence, kSilence);
    SendUBYTE(M_SILENCE_INDICATOR, 0);
}

// Number of SWORDs in a raw block, or 0 for a method outside the raw range. The tests run in
// rising method order, so each upper bound relies on the ones before it. The counts must agree
// with those the block handlers pass to BlockLength, because RestMeters builds its blocks from
// them.
int cMeteringRepeaterBase::RawBlockValues(UWORD method)
{
    if (method < M_RAW_FIRST || method > M_RAW_LAST)
        return 0;
    if (method <= 0x1008)
        return kInputs;
    if (method <= M_RAW_MIX_COMP_GR)
        return kMixes;
    if (method == 0x1012)
        return kMonitorPoints;
    if (method == M_RAW_RTA)
        return 2 * kRtaBands;
    if (method == M_RAW_FX_IO)
        return 8 * MeteringRepeaterBaseLocal::kFxIOWords;
    return 4 * MeteringRepeaterBaseLocal::kFxOutputWords;
}

// Puts all meters to rest at once. The arrays are cleared first: a silent block alone would let a
// displayed level sink by one fall step, while from kSilence RampMeter stays at kSilence.
void cMeteringRepeaterBase::RestMeters()
{
    using namespace MeteringRepeaterBaseLocal;
    cSyscallPollLocker hold;
    ResetArray(&mInput[0][0], eInArrays * kInputs);
    ResetArray(&mMix[0][0], eMixArrays * kMixes);
    ResetArray(mMonitor, kMonitorPoints);
    ResetArray(&mFx[0][0], kFxGroups * kFxUnits);
    ResetArray(&mRta[0][0], 2 * kRtaBands);
    // The cycle goes through the blocks' own handling, so that every meter,
    // peak lamp and selected-channel meter hears it as it would a unit's.
    for (UWORD method = M_RAW_FIRST; method <= M_RAW_LAST; ++method) {
        // Gain reduction rests at 0, as no reduction is 0 dB; the other blocks rest at kSilence.
        const bool reduction = method == 0x1007 || method == 0x1008 || method == M_RAW_MIX_COMP_GR;
        const int values = RawBlockValues(method);
        cQZNetMessage block(static_cast<UWORD>(2 * values));
        block.SetLength(static_cast<UWORD>(2 * values));
        for (int i = 0; i < values; ++i)
            block.SetDataBufferSWORD(reduction ? SWORD(0) : kSilence, static_cast<UWORD>(2 * i));
        // Addressed like a local message from no known object and handled by a direct call, so the
        // cycle is complete when RestMeters returns. The blocks still pass through SkipBlock and
        // can be dropped when the queue is long.
        block.mMethod = method;
        block.mSource = INVALID_HANDLE;
        block.mConnectionId = LOCAL_CONNECTION;
        block.mDestination = mHandle;
        EntrypointMessage(block);
    }
}

// Moves one meter a step towards value. Rise is expected to be positive and fall negative, both
// per block. With rise 300, a meter at -1000 and value 0 shows -700, -400, -100 and then 0. With
// fall -200, a meter at 0 and value -500 shows -200, -400 and then -500.
void cMeteringRepeaterBase::RampMeter(sMeteringData* data, int index, SWORD value)
{
    sMeteringData& point = data[index];
    const int rise = *mRise;
    const int fall = *mFall;
    if (point.mDisplayed < value) {
        // A rise of 0x7FFF means jump at once, as does a fall of -0x7FFF below. The sums are made
        // in int, so they cannot overflow a SWORD, and a stepped result is stored only if it does
        // not pass value.
        if (rise == 0x7FFF || value < point.mDisplayed + rise)
            point.mDisplayed = value;
        else
            point.mDisplayed = static_cast<SWORD>(point.mDisplayed + rise);
    } else {
        if (fall == -0x7FFF || point.mDisplayed + fall < value)
            point.mDisplayed = value;
        else
            point.mDisplayed = static_cast<SWORD>(point.mDisplayed + fall);
    }
    // The peak follows the incoming value, not the ramped one. The counter counts blocks: with a
    // hold of 3, the third block after a peak without a louder value drops the peak to the current
    // value and reloads the counter. A counter loaded with 0 does not run, so that peak stays
    // until a louder value or a reset.
    if (point.mPeak < value) {
        point.mPeak = value;
        point.mHoldCounter = *mHold;
    } else if (point.mHoldCounter > 0 && --point.mHoldCounter == 0) {
        point.mPeak = value;
        point.mHoldCounter = *mHold;
    }
}

// Layout: version 1, then rise, fall and hold with the high byte first; a hold of 500 (0x01F4) is
// stored as 0x01, 0xF4. A buffer that is too small is left untouched and 0 is returned.
UWORD cMeteringRepeaterBase::GetStatus(UBYTE* buffer, UWORD size) const
{
    if (size < kStatusLength)
        return 0;
    const UWORD rise = GainToUWORD(*mRise);
    const UWORD fall = GainToUWORD(*mFall);
    const UWORD hold = *mHold;
    const UBYTE status[kStatusLength] = {1,
                                         static_cast<UBYTE>(rise >> 8),
                                         static_cast<UBYTE>(rise & 0xFF),
                                         static_cast<UBYTE>(fall >> 8),
                                         static_cast<UBYTE>(fall & 0xFF),
                                         static_cast<UBYTE>(hold >> 8),
                                         static_cast<UBYTE>(hold & 0xFF)};
    std::copy(status, status + kStatusLength, buffer);
    return kStatusLength;
}

// Length and version are checked before anything is written, so a refused status leaves the
// settings as they were. Bytes after the first kStatusLength are ignored. Resetting peaks and
// telling subscribers is left to the caller.
bool cMeteringRepeaterBase::SetStatus(const UBYTE* buffer, UWORD length)
{
    if (length < kStatusLength) {
        QZ_ERROR("%s: status of %d bytes, %d needed", GetObjectName(), length, kStatusLength);
        return false;
    }
    if (buffer[0] != 1) {
        QZ_ERROR("Surface Metering Repeater - Mismatch version numbers");
        return false;
    }
    *mRise = UWORDToGain(static_cast<UWORD>((buffer[1] << 8) | buffer[2]));
    *mFall = UWORDToGain(static_cast<UWORD>((buffer[3] << 8) | buffer[4]));
    *mHold = static_cast<UWORD>((buffer[5] << 8) | buffer[6]);
    return true;
}

// mSuspended drops whole cycles, the queue test single blocks. A skipped block leaves the arrays
// alone, so ramps and hold counters pause rather than move. The handlers call this after their
// length test, so a block of the wrong length is not counted as skipped.
bool cMeteringRepeaterBase::SkipBlock()
{
    if (mSuspended || MeteringRepeaterBaseLocal::QueuedMessages() > kSkipQueueLength) {
        ++mSkippedBlocks;
        return true;
    }
    return false;
}

bool cMeteringRepeaterBase::BlockLength(const cQZNetMessage& message, int values) const
{
    return message.RequireLength(static_cast<UWORD>(values * 2), GetObjectName());
}

void cMeteringRepeaterBase::Forward(const cQZNetMessage& message) { InformOtherObjects(message); }

// Row array of mInput belongs to the kInputs methods from M_INPUT_FIRST + array * kInputs; value 5
// of row 2 goes out as M_INPUT_FIRST + 2 * kInputs + 5. Returns false when nothing was repeated,
// whether from a bad row, a short block or a skip.
bool cMeteringRepeaterBase::RepeatMeteringInputBlock(const cQZNetMessage& message, int array)
{
    if (array < 0 || array >= eInArrays || !BlockLength(message, kInputs) || SkipBlock())
        return false;
    const UWORD base = static_cast<UWORD>(M_INPUT_FIRST + array * kInputs);
    SendBlock(base, kInputs, [&](int i) {
        RampMeter(mInput[array], i, BlockValue(message, i));
        SendLevel(static_cast<UWORD>(base + i), mInput[array][i]);
    });
    return true;
}

bool cMeteringRepeaterBase::RepeatMeteringMixBlock(const cQZNetMessage& message, int array)
{
    if (array < 0 || array >= eMixArrays || !BlockLength(message, kMixes) || SkipBlock())
        return false;
    const UWORD base = static_cast<UWORD>(M_MIX_FIRST + array * kMixes);
    SendBlock(base, kMixes, [&](int i) {
        RampMeter(mMix[array], i, BlockValue(message, i));
        SendLevel(static_cast<UWORD>(base + i), mMix[array][i]);
    });
    return true;
}

// This and the next three name their row directly, whereas the general path in EntrypointMessage
// derives it from the method number.
void cMeteringRepeaterBase::RepeatMeteringInputCompressorSC(const cQZNetMessage& message)
{
    RepeatMeteringInputBlock(message, eInCompSC);
}
void cMeteringRepeaterBase::RepeatMeteringInputPostCompressor(const cQZNetMessage& message)
{
    RepeatMeteringInputBlock(message, eInPostComp);
}
void cMeteringRepeaterBase::RepeatMeteringMixCompressorSC(const cQZNetMessage& message)
{
    RepeatMeteringMixBlock(message, eMixCompSC);
}
void cMeteringRepeaterBase::RepeatMeteringMixPostComp(const cQZNetMessage& message)
{
    RepeatMeteringMixBlock(message, eMixPostComp);
}

// Serves the input gate, input compressor and mix compressor blocks. Values are neither ramped nor
// stored, so the selected channel's reduction has to be sent from here, while the block is at
// hand; ProcessSelectedChannelMetering has no array to take it from.
void cMeteringRepeaterBase::RepeatMeteringGainReduction(const cQZNetMessage& message)
{
    const bool mix = message.mMethod == M_RAW_MIX_COMP_GR;
    const int count = mix ? kMixes : kInputs;
    if (!BlockLength(message, count) || SkipBlock())
        return;
    const UWORD base = mix ? M_MIX_COMP_GR : message.mMethod == 0x1007 ? M_INPUT_GATE_GR : M_INPUT_COMP_GR;
    SendBlock(base, count,
              [&](int i) { SendValueAndZero(static_cast<UWORD>(base + i), BlockValue(message, i)); });
    // The bound keeps BlockValue inside the block when the selected number is past the last
    // channel.
    if (mix && mMixSelected && mSelectedNumber < kMixes)
        SendValueAndZero(M_SEL_COMP_GR, BlockValue(message, mSelectedNumber));
    else if (!mix && mInputSelected && mSelectedNumber < kInputs)
        SendValueAndZero(base == M_INPUT_GATE_GR ? M_SEL_GATE_GR : M_SEL_COMP_GR, BlockValue(message, mSelectedNumber));
}

void cMeteringRepeaterBase::RepeatMeteringMonitor(const cQZNetMessage& message)
{
    if (!BlockLength(message, kMonitorPoints) || SkipBlock())
        return;
    SendBlock(M_MONITOR, kMonitorPoints, [&](int i) {
        RampMeter(mMonitor, i, BlockValue(message, i));
        SendLevel(static_cast<UWORD>(M_MONITOR + i), mMonitor[i]);
    });
}

// The block holds kRtaBands values for the first analyser and then as many for the second. Both
// are handled band by band in one loop, because the summary needs the louder of the two displayed
// levels for each band.
void cMeteringRepeaterBase::RepeatMeteringRTA(const cQZNetMessage& message)
{
    if (!BlockLength(message, 2 * kRtaBands) || SkipBlock())
        return;
    int loudest = 0;
    SWORD loudestLevel = kSilence;
    const sBlockFetch first = ListsToFetch(M_RTA_FIRST, kRtaBands);
    const sBlockFetch second = ListsToFetch(M_RTA_SECOND, kRtaBands);
    StartFetching(first, kRtaBands);
    StartFetching(second, kRtaBands);
    for (int j = 0; j < kRtaBands; ++j) {
        FetchAhead(first, kRtaBands, j);
        FetchAhead(second, kRtaBands, j);
        RampMeter(mRta[0], j, BlockValue(message, j));
        SendLevel(static_cast<UWORD>(M_RTA_FIRST + j), mRta[0][j]);
        RampMeter(mRta[1], j, BlockValue(message, kRtaBands + j));
        SendLevel(static_cast<UWORD>(M_RTA_SECOND + j), mRta[1][j]);
        const SWORD louder = std::max(mRta[0][j].mDisplayed, mRta[1][j].mDisplayed);
        mRtaSummary.SetDataBufferSWORD(louder, j * 2);
        // The comparison is strict, so the lowest band wins a tie, and when every band is at
        // kSilence band 0 is reported.
        if (louder > loudestLevel) {
            loudestLevel = louder;
            loudest = j;
        }
    }
    SendUBYTE(M_RTA_LOUDEST, static_cast<UBYTE>(loudest));
    mRtaSummary.SetDataBufferUBYTE(static_cast<UBYTE>(loudest), 2 * kRtaBands);
    // The summary has a message of its own because SendLevel overwrites mOut for every band while
    // the summary is still being filled. Its addressing and choice of delivery match SendOut.
    mRtaSummary.mSource = mHandle;
    mRtaSummary.mConnectionId = INVALID_CONNECTION;
    mRtaSummary.mDestination = INVALID_HANDLE;
    if (mInCycle)
        InformSubscribersAtOnce(mRtaSummary);
    else
        InformOtherObjects(mRtaSummary);
}

void cMeteringRepeaterBase::RepeatMeteringFxIO(const cQZNetMessage& message)
{
    if (!BlockLength(message, 8 * MeteringRepeaterBaseLocal::kFxIOWords) || SkipBlock())
        return;
    // Word w of FX DSP k is value k * kFxIOWords + w.
    SendBlock(M_FX_IO, 8 * MeteringRepeaterBaseLocal::kFxIOWords, [&](int index) {
        const int k = index / MeteringRepeaterBaseLocal::kFxIOWords;
        const int w = index % MeteringRepeaterBaseLocal::kFxIOWords;
        const UWORD method = static_cast<UWORD>(M_FX_IO + index);
        // kFxWords has no entry for these two words, so the test also guards the lookup below.
        // Their subscribers still get a message, with both values 0.
        if (w >= 14) {
            SendPair(method, 0, 0); // not metered
            return;
        }
        const MeteringRepeaterBaseLocal::sFxWord& word = MeteringRepeaterBaseLocal::kFxWords[w];
        // Each DSP holds two units. Index 35 is DSP 2, word 3, which gives group 0 and unit 2 * 2
        // + 1 = 5.
        const int unit = 2 * k + word.mOdd;
        RampMeter(mFx[word.mGroup], unit, BlockValue(message, index));
        SendLevel(method, mFx[word.mGroup][unit]);
    });
}

// The last raw block feeds the high outputs, the other one the low outputs. The values go out
// without ramping or storing, so no peak can be worked out from them later.
void cMeteringRepeaterBase::RepeatMeteringFxOutputs(const cQZNetMessage& message)
{
    const int count = 4 * MeteringRepeaterBaseLocal::kFxOutputWords;
    if (!BlockLength(message, count) || SkipBlock())
        return;
    const UWORD base = message.mMethod == M_RAW_LAST ? M_FX_OUT_HIGH : M_FX_OUT_LOW;
    SendBlock(base, count,
              [&](int i) { SendValueAndZero(static_cast<UWORD>(base + i), BlockValue(message, i)); });
}

// Sends on a change only, which keeps the many lamps quiet between peaks. A subscriber that joins
// later learns the present state from UpdateNewObject.
void cMeteringRepeaterBase::UpdateFlag(bool& flag, bool on, UWORD method)
{
    if (flag == on)
        return;
    flag = on;
    SendUBYTE(method, on ? 1 : 0);
}

// A lamp is on if any point from eInPostPreamp to eInPostDelay peaks, and the scan stops at the
// first that does. It follows the enum's order, so a row placed between these two joins the lamp.
void cMeteringRepeaterBase::ProcessInputPeakMetering()
{
    for (int n = 0; n < kInputs; ++n) {
        bool on = false;
        for (int a = eInPostPreamp; a <= eInPostDelay && !on; ++a)
            on = Peaks(mInput[a][n]);
        UpdateFlag(mInputPeak[n], on, static_cast<UWORD>(M_INPUT_PEAK + n));
    }
}

void cMeteringRepeaterBase::ProcessMixPeakMetering()
{
    for (int n = 0; n < kMixes; ++n) {
        const bool on = Peaks(mMix[eMixPostExt][n]) || Peaks(mMix[eMixPostPEQ][n]) || Peaks(mMix[eMixPostGEQ][n]) ||
                        Peaks(mMix[eMixPostFader][n]);
        UpdateFlag(mMixPeak[n], on, static_cast<UWORD>(M_MIX_PEAK + n));
    }
}

// Groups 0 and 1 drive the input lamp and groups 3 to 6 the output lamp; group 2 has no part in
// either.
void cMeteringRepeaterBase::ProcessFxPeakMetering()
{
    for (int u = 0; u < kFxUnits; ++u) {
        UpdateFlag(mFxInputPeak[u], Peaks(mFx[0][u]) || Peaks(mFx[1][u]), static_cast<UWORD>(M_FX_INPUT_PEAK + u));
        const bool out = Peaks(mFx[3][u]) || Peaks(mFx[4][u]) || Peaks(mFx[5][u]) || Peaks(mFx[6][u]);
        UpdateFlag(mFxOutputPeak[u], out, static_cast<UWORD>(M_FX_OUTPUT_PEAK + u));
    }
}

// Sends the left side on method and, for a stereo selection, the right side on method + 1. The
// result is true if either side peaks. The caller must have checked that mSelectedNumber, and the
// channel after it for stereo, are inside the array.
bool cMeteringRepeaterBase::SelectedPair(const sMeteringData* array, UWORD method)
{
    const sMeteringData& left = array[mSelectedNumber];
    SendLevel(method, left);
    bool peak = Peaks(left);
    if (mSelectedStereo) {
        const sMeteringData& right = array[mSelectedNumber + 1];
        SendLevel(static_cast<UWORD>(method + 1), right);
        peak = peak || Peaks(right);
    }
    return peak;
}

// One meter for both sides. Level and peak are compared separately, so they may come from
// different sides. The work is done on a copy, leaving the stored meters as they were.
void cMeteringRepeaterBase::SelectedLouder(const sMeteringData* array, UWORD method)
{
    sMeteringData louder = array[mSelectedNumber];
    if (mSelectedStereo) {
        louder.mDisplayed = std::max(louder.mDisplayed, array[mSelectedNumber + 1].mDisplayed);
        louder.mPeak = std::max(louder.mPeak, array[mSelectedNumber + 1].mPeak);
    }
    SendLevel(method, louder);
}

// Sends the level meters of the selected input or mix and then the indicator lamps. The lamp
// variables start at false, so with no usable selection the first three lamps are sent as off.
void cMeteringRepeaterBase::ProcessSelectedChannelMetering()
{
    bool trimPeak = false;
    bool peqPeak = false;
    bool compPeak = false;
    // A derived repeater's selection past the last channel (or a stereo pair
    // starting on it) would read beyond the arrays: such a selection is ignored.
    const int count = mInputSelected ? kInputs : kMixes;
    const bool valid = mSelectedNumber + (mSelectedStereo ? 1 : 0) < count;
    if (mInputSelected && valid) {
        trimPeak = SelectedPair(mInput[eInTrim], M_SEL_TRIM);
        peqPeak = SelectedPair(mInput[eInPostPEQ], M_SEL_POST_PEQ);
        compPeak = SelectedPair(mInput[eInPostComp], M_SEL_POST_COMP);
        SelectedPair(mInput[eInPostDelay], M_SEL_POST_DELAY);
        SelectedLouder(mInput[eInGateSC], M_SEL_GATE_SC);
        SelectedLouder(mInput[eInCompSC], M_SEL_COMP_SC);
    } else if (mMixSelected && valid) {
        trimPeak = SelectedPair(mMix[eMixPostExt], M_SEL_TRIM);
        peqPeak = SelectedPair(mMix[eMixPostPEQ], M_SEL_POST_PEQ);
        compPeak = SelectedPair(mMix[eMixPostComp], M_SEL_POST_COMP);
        SelectedPair(mMix[eMixPostGEQ], M_SEL_POST_GEQ);
        SelectedLouder(mMix[eMixCompSC], M_SEL_COMP_SC);
    }
    // An FX unit has no level meters here; it drives only the second lamp, from output groups 5
    // and 6.
    if (mFxUnitSelected && mSelectedNumber < kFxUnits)
        peqPeak = Peaks(mFx[5][mSelectedNumber]) || Peaks(mFx[6][mSelectedNumber]);
    // Unlike the per-channel lamps these are sent every time, so after a new selection they are
    // right again without remembering what was last shown.
    SendUBYTE(M_SEL_INDICATORS, trimPeak ? 1 : 0);
    SendUBYTE(M_SEL_INDICATORS + 1, peqPeak ? 1 : 0);
    SendUBYTE(M_SEL_INDICATORS + 2, compPeak ? 1 : 0);
    // The PAFL bus's meters: the monitor points, or for a derived repeater
    // whose PAFL buses follow the mixes, the mixes' post-fader points. An
    // index past the table shows no peak.
    const sMeteringData* paflTable = mPAFLMeterInMixTable ? mMix[eMixPostFader] : mMonitor;
    const int paflTableSize = mPAFLMeterInMixTable ? kMixes : kMonitorPoints;
    for (int i = 0; i < 2; ++i)
        SendUBYTE(static_cast<UWORD>(M_SEL_INDICATORS + 3 + i),
                  mPAFLMeter[i] < paflTableSize && Peaks(paflTable[mPAFLMeter[i]]) ? 1 : 0);
    SendUBYTE(M_SEL_INDICATORS + 5, Peaks(mMonitor[2]) ? 1 : 0);
}

void cMeteringRepeaterBase::SetPAFLNumber(UBYTE) {}

// PAFL 0 uses monitor points 0 and 1, PAFL 1 points 16 and 17. Higher numbers are looked up in the
// mixes' post-fader row.
void cMeteringRepeaterBase::SelectPAFLPeakMeters(UBYTE number, const sMixerConfigurationSettings& mixer)
{
    if (number <= 1) {
        mPAFLMeterInMixTable = false;
        mPAFLMeter[0] = UBYTE(MeteringRepeaterBaseLocal::kMonitorPAFLStride * number);
        mPAFLMeter[1] = UBYTE(MeteringRepeaterBaseLocal::kMonitorPAFLStride * number + 1);
        return;
    }
    mPAFLMeterInMixTable = true;
    // Channels taken up by the configured mixes: one per mono mix, two per stereo mix, plus the
    // main channels. With 8 mono auxes, 4 stereo groups and 3 main channels that is 8 + 8 + 3 =
    // 19, so PAFL 2 gets 19 + 2 * 2 = 23 and 24.
    const int mixes = mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                      2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes) +
                      mixer.GetNumberOfMainMixChannels();
    for (int side = 0; side < 2; ++side) {
        const int index = mixes + 2 * number + side;
        // The index can exceed the table in a large configuration; kNoMeter then makes the lamp
        // show no peak.
        mPAFLMeter[side] = index < kMixes ? UBYTE(index) : kNoMeter;
    }
}

void cMeteringRepeaterBase::SelectChannel(UBYTE type, UBYTE number, const sMixerConfigurationSettings& mixer,
                                          const sInputConfigurationSettings& inputs)
{
    // Everything is cleared first, so a strip type not handled below leaves nothing selected,
    // although its number is kept.
    mMixSelected = false;
    mInputSelected = false;
    mFxUnitSelected = false;
    mSelectedStereo = false;
    mSelectedNumber = number;
    if (IsProcessedMixChannelStrip(type) || type == eMonoWedgeChannelStrip || type == eStereoIEMChannelStrip) {
        mMixSelected = true;
        mSelectedStereo = mixer.IsMixChannelStereo(number);
    } else if (type == eInputChannelStrip) {
        mInputSelected = true;
        // Inputs are paired from an even number: channels 4 and 5 both ask about pair 2.
        mSelectedStereo = inputs.IsPairStereo(number / 2);
    } else if (type == eFXReturnChannelStrip) {
        mFxUnitSelected = true;
        mSelectedStereo = true;
    }
    // Both reduction meters restart because the new selection may not feed them: a mix sends no
    // gate reduction and an FX return sends neither, so the previous channel's last value would
    // remain on show.
    InformBytes(M_SEL_GATE_GR, MeteringRepeaterBaseLocal::kGainReductionRestart, 3);
    InformBytes(M_SEL_COMP_GR, MeteringRepeaterBaseLocal::kGainReductionRestart, 3);
}

void cMeteringRepeaterBase::ChannelSelectSwitchPressed(cQZNetMessage&) {}

// Settings, status and selection messages are dealt with in the switch. Raw blocks go on to the
// metering part below, and everything else goes to cNetObject.
void cMeteringRepeaterBase::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        // Peaks are reset and subscribers informed only if the status was accepted.
        if (SetStatus(message.GetDataBuffer(), message.GetLength())) {
            MeterDisplayPeakReset();
            InformOtherObjectsOfMeteringBallisctics();
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        mSystemMessage.SetLength(kStatusLength);
        GetStatus(mSystemMessage.GetDataBuffer(), kStatusLength);
        ReplyWithSystemMessage(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformOtherObjectsOfMeteringBallisctics();
        return;
    case M_CHANNEL_SELECT_SWITCH:
        ChannelSelectSwitchPressed(message);
        return;
    case M_RISE:
    case M_FALL:
        if (!message.RequireLength(2, GetObjectName()))
            return;
        if (method == M_RISE)
            *mRise = UWORDToGain(message.GetDataBufferUWORD(0));
        else
            *mFall = UWORDToGain(message.GetDataBufferUWORD(0));
        Forward(message);
        return;
    case M_HOLD:
        // The running counters were loaded from the old hold time. Resetting the peaks lets the
        // next value above kSilence load the new one.
        if (!message.RequireLength(2, GetObjectName()))
            return;
        *mHold = message.GetDataBufferUWORD(0);
        Forward(message);
        MeterDisplayPeakReset();
        return;
    case M_RESET_PEAKS:
        MeterDisplayPeakReset();
        Forward(message);
        return;
    case M_PAFL_NUMBER:
        if (message.RequireLength(1, GetObjectName()))
            SetPAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    default:
        break;
    }
    if (method < M_RAW_FIRST || method > M_RAW_LAST) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Decided at the first block and kept until the next first block, so a long queue drops a
    // whole cycle rather than scattered parts of it.
    if (method == M_RAW_FIRST)
        mSuspended = MeteringRepeaterBaseLocal::QueuedMessages() > kSuspendQueueLength;
    // The router's object lock is held once for the whole block, and the
    // block's values are handed to the subscribers in this process under it,
    // not each under a hold of its own. It is recursive, and the dispatch
    // thread running this handler holds it already: nothing new waits on it,
    // and the subscribers' handlers run under it as they always did. The
    // hold lasts one block: at most 128 values, each to its subscribers.
    cSyscallPollLocker hold;
    // Clears the flag on every way out of the function. It is declared after the lock and
    // therefore destroyed before it, so mInCycle is true only while the lock is held, as
    // InformSubscribersAtOnce requires.
    struct sCycleScope {
        bool& mFlag;
        explicit sCycleScope(bool& flag) : mFlag(flag) { mFlag = true; }
        ~sCycleScope() { mFlag = false; }
    } cycle(mInCycle);
    // The tests run upwards through the method numbers, so each upper bound relies on the branches
    // before it. In the general branches the method's offset is the array row, so the order of the
    // input and mix rows must match the order of the raw methods.
    if (method <= 0x1006) {
        if (method == 0x1003)
            RepeatMeteringInputPostCompressor(message);
        else if (method == M_RAW_INPUT_COMP_SC)
            RepeatMeteringInputCompressorSC(message);
        else
            RepeatMeteringInputBlock(message, method - M_RAW_FIRST);
    } else if (method <= 0x1008 || method == M_RAW_MIX_COMP_GR) {
        RepeatMeteringGainReduction(message);
    } else if (method <= M_RAW_MIX_COMP_SC) {
        if (method == 0x100D)
            RepeatMeteringMixPostComp(message);
        else if (method == M_RAW_MIX_COMP_SC)
            RepeatMeteringMixCompressorSC(message);
        else
            RepeatMeteringMixBlock(message, method - 0x1009);
    } else if (method == 0x1012) {
        RepeatMeteringMonitor(message);
    } else if (method == M_RAW_RTA) {
        RepeatMeteringRTA(message);
    } else if (method == M_RAW_FX_IO) {
        RepeatMeteringFxIO(message);
    } else {
        RepeatMeteringFxOutputs(message);
    }
    if (method == M_RAW_MIX_COMP_GR)
        SendSilenceMetering();
    // Passes the raw block itself to the subscribers of its own method, even when the handler
    // above skipped it.
    Forward(message);
    // Each lamp pass is tied to one block and reads whatever the arrays hold at that moment. The
    // blocks it draws on should come earlier in the cycle; the selected channel waits for the last
    // block, when all arrays have had their turn. After a skipped block the pass works with the
    // older values.
    if (method == M_RAW_INPUT_COMP_SC)
        ProcessInputPeakMetering();
    else if (method == M_RAW_MIX_COMP_SC)
        ProcessMixPeakMetering();
    else if (method == M_RAW_FX_IO)
        ProcessFxPeakMetering();
    else if (method == M_RAW_LAST)
        ProcessSelectedChannelMetering();
}

// Gives a new subscriber the present ballistics or lamp state at once. These are sent only when
// they change, so it could otherwise wait indefinitely for a first value. Other parameters are
// left to cNetObject.
void cMeteringRepeaterBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    cQZNetMessage reply;
    if (sourceMethod == M_RISE || sourceMethod == M_FALL || sourceMethod == M_HOLD) {
        reply.SetLength(2);
        reply.SetDataBufferUWORD(sourceMethod == M_HOLD   ? *mHold
                                 : sourceMethod == M_RISE ? GainToUWORD(*mRise)
                                                          : GainToUWORD(*mFall),
                                 0);
    } else if (sourceMethod >= M_INPUT_PEAK && sourceMethod < M_INPUT_PEAK + kInputs) {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(mInputPeak[sourceMethod - M_INPUT_PEAK] ? 1 : 0, 0);
    } else if (sourceMethod >= M_MIX_PEAK && sourceMethod < M_MIX_PEAK + kMixes) {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(mMixPeak[sourceMethod - M_MIX_PEAK] ? 1 : 0, 0);
    } else if (sourceMethod >= M_FX_INPUT_PEAK && sourceMethod < M_FX_INPUT_PEAK + 2 * kFxUnits) {
        reply.SetLength(1);
        // Treats input and output lamps as one run, which needs M_FX_OUTPUT_PEAK to follow
        // directly after the kFxUnits input lamps: offset kFxUnits + 3 is output lamp 3.
        const int u = sourceMethod - M_FX_INPUT_PEAK;
        reply.SetDataBufferUBYTE((u < kFxUnits ? mFxInputPeak[u] : mFxOutputPeak[u - kFxUnits]) ? 1 : 0, 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Addressed to the new subscriber alone, under the method it chose for this link, so the
    // others do not receive the value again.
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}
