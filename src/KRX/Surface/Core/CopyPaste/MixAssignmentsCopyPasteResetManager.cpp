/*
 * Turns the mix assignments of one channel into a block of bytes, writes such a block onto another
 * channel, or puts a channel back to default assignments. EntrypointMessage hands three network
 * methods to GetStatus, SetStatus and ResetStatus, which check type and number, find the strip and
 * pass it to the code for its kind. Blocks carry values without any index, so the Get and Set code
 * must walk the same strips in the same order, taken from mInputStartList and the GetAll lists.
 * SetStatus and ResetStatus refresh the surface once their changes are made.
 */
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsCopyPasteResetManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsChannelTypes.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "KRX/Surface/Core/Strips/StripInputChannel.h"
#include "KRX/Surface/Core/Strips/StripMatrixChannel.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <type_traits>

namespace MixAssignmentsCopyPasteResetManagerDetail {
// Every count here is at most 128, so the loops can cast their int index to UBYTE without losing a
// value.
constexpr int kInputs = 128;
constexpr int kMixes = 64;
constexpr int kDCAs = 24;
// Two entries for each of the 16 return strips. ResetAuxChannel depends on this when it gets the
// unit from index / 2, so the two constants must change together.
constexpr int kFXReturnEntries = 32;
constexpr int kFXReturnStrips = 16;

// Used for auxes as well as groups: up to 64 mono and 64 stereo ones. Slots without a strip are
// skipped, so this is an upper limit and not the length of a list.
constexpr int kGroupsPerType = 64;

constexpr int kMainStrips = 6;
constexpr int kMonoMatrices = 64;
constexpr int kStereoMatrices = 32;

bool IsMatrixType(UBYTE type) { return type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip; }
bool IsGroupType(UBYTE type) { return type == eMonoGroupChannelStrip || type == eStereoGroupChannelStrip; }
// Auxes and FX sends share one strip class and one layout.
bool IsSendBusType(UBYTE type) { return type >= eMonoAuxChannelStrip && type <= eStereoFXSendChannelStrip; }
constexpr UWORD kDivergence = 74;

// High byte first: 0x1234 is stored as 0x12, then 0x34. ReadWord depends on the same order.
void PutWord(std::vector<UBYTE>& block, UWORD value)
{
    block.push_back(UBYTE(value >> 8));
    block.push_back(UBYTE(value & 0xFF));
}
// Takes the pointer by reference and moves it two bytes on, so successive calls read successive
// words. It does not know where the block ends; SetStatus has to compare the length with
// GetBlockLength before a Set method starts reading.
UWORD ReadWord(const UBYTE*& p)
{
    const UWORD value = UWORD((p[0] << 8) | p[1]);
    p += 2;
    return value;
}
} // namespace MixAssignmentsCopyPasteResetManagerDetail

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* bankSwitcherManager,
                                                                           cSurfaceChannelsInterface* channels,
                                                                           const cStripRackContext* rack,
                                                                           const sIPStereoConfigurationData& inputs)
    : cNetObject(kObjectName, 0, false, false), mBankSwitcherManager(bankSwitcherManager), mChannels(channels),
      mRack(rack), mInputs(inputs)
{
    // The start list must be ready before the first message, since block lengths and the group and
    // send layouts depend on it.
    BuildInputStartList();
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager() { Unregister(); }

bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(UBYTE type)
{
    return MixAssignmentsChannelTypes::CanCopyPasteChannelType(type);
}
bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(UBYTE type)
{
    return MixAssignmentsChannelTypes::CanResetChannelType(type);
}
bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(UBYTE a, UBYTE b)
{
    return MixAssignmentsChannelTypes::AreCompatibleChannelTypes(a, b);
}

void cMixAssignmentsCopyPasteResetManager::SetInputConfigurationSettings(const sIPStereoConfigurationData& inputs)
{
    // The stereo setup decides how many input entries a group or send block has, so the list is
    // rebuilt together with the data. Such a block fits only the setup it was copied under,
    // because a changed pair shifts the entries behind it.
    mInputs = inputs;
    BuildInputStartList();
}

void cMixAssignmentsCopyPasteResetManager::BuildInputStartList()
{
    int pairs = 0;
    for (UBYTE flag : mInputs.mStereo)
        pairs += flag ? 1 : 0;
    // A stereo pair takes one entry instead of two: with three stereo pairs the list has 128 - 3 =
    // 125 entries.
    const int count = MixAssignmentsCopyPasteResetManagerDetail::kInputs - pairs;
    mInputStartList.clear();
    for (int ch = 0; int(mInputStartList.size()) < count && ch < MixAssignmentsCopyPasteResetManagerDetail::kInputs;) {
        mInputStartList.push_back(UBYTE(ch));
        // The step of two skips the odd channel of a stereo pair, so a pair is always entered at
        // its even channel and listed by it. With just the first pair stereo the list runs 0, 2,
        // 3, 4 and on to 127, which is 127 entries.
        ch += mInputs.mStereo[ch / 2] ? 2 : 1;
    }
}

UBYTE cMixAssignmentsCopyPasteResetManager::MainMixMode() const
{
    // Without a rack the answer is "no main mix", so callers need no null check of their own.
    return mRack ? mRack->GetMixerConfiguration().mMainMixMode : UBYTE(eMainMixNone);
}

void cMixAssignmentsCopyPasteResetManager::RefrechSurface()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->RefreshSurface();
}

// Gives the full length a block of this type must have, prefix included; 0 means the type has no
// block. It must stay in step with the Get and Set methods: a field added there but not here would
// let SetStatus accept a body that is too short for the reader.
int cMixAssignmentsCopyPasteResetManager::GetBlockLength(UBYTE type) const
{
    switch (type) {
    case eInputChannelStrip:
    case eFXReturnChannelStrip: return kInputBlockLength;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        // One byte per entry. With 125 input entries and 32 FX return entries a group body has 157
        // bytes after the prefix.
        return int(GetStatusPrefixLength() + mInputStartList.size() +
                   MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries);
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        // Five bytes per send: an on flag, a two-byte level and a two-byte pan. With 128 input
        // entries, 32 FX return entries and 10 groups that makes 5 * 170 = 850 bytes after the
        // prefix.
        return int(GetStatusPrefixLength() +
                   5 * (mInputStartList.size() + MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries +
                        GetAllGroupChannelStrips().size()));
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return int(GetStatusPrefixLength() + 5 * GetMatrixSourceStrips().size());
    case eDCAChannelStrip: return int(GetStatusPrefixLength() + GetAllAudioChannelStrips().size());
    default: return 0;
    }
}

std::vector<cStripInputChannel*> cMixAssignmentsCopyPasteResetManager::GetAllInputChannelStrips() const
{
    std::vector<cStripInputChannel*> strips;
    if (!mChannels)
        return strips;
    // The cast gives null for an empty slot and for a strip of another class, so the result holds
    // no null pointers, but a position in it need not equal the channel number.
    for (int n = 0; n < MixAssignmentsCopyPasteResetManagerDetail::kInputs; ++n)
        if (auto* strip = dynamic_cast<cStripInputChannel*>(mChannels->GetChannel(eInputChannelStrip, UBYTE(n))))
            strips.push_back(strip);
    return strips;
}

std::vector<cStripGroupChannel*> cMixAssignmentsCopyPasteResetManager::GetAllGroupChannelStrips() const
{
    std::vector<cStripGroupChannel*> strips;
    if (!mChannels)
        return strips;
    // Mono groups come before stereo ones. The last part of every send block follows this order,
    // so changing it changes the block format.
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip})
        for (int n = 0; n < MixAssignmentsCopyPasteResetManagerDetail::kGroupsPerType; ++n)
            if (auto* strip = dynamic_cast<cStripGroupChannel*>(mChannels->GetChannel(type, UBYTE(n))))
                strips.push_back(strip);
    return strips;
}

// The strips that send to a matrix: groups, then auxes, then mains.
std::vector<cMixStrip*> cMixAssignmentsCopyPasteResetManager::GetMatrixSourceStrips() const
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    std::vector<cMixStrip*> strips;
    if (!mChannels)
        return strips;
    const struct {
        eChannelStripType mType;
        int mCount;
    } lists[] = {{eMonoGroupChannelStrip, kGroupsPerType}, {eStereoGroupChannelStrip, kGroupsPerType},
                 {eMonoAuxChannelStrip, kGroupsPerType},   {eStereoAuxChannelStrip, kGroupsPerType},
                 {eMainChannelStrip, kMainStrips}};
    // The position in this list is the only link between a source and its five bytes in a matrix
    // block, so the table must not be reordered on one side of a copy and paste alone.
    for (const auto& list : lists)
        for (int n = 0; n < list.mCount; ++n)
            if (auto* strip = dynamic_cast<cMixStrip*>(mChannels->GetChannel(list.mType, UBYTE(n))))
                strips.push_back(strip);
    return strips;
}

// Every strip that can belong to a DCA, a wedge or an IEM: inputs, FX
// returns, groups, auxes, FX sends, mains, then matrices.
std::vector<cChannelStripControl*> cMixAssignmentsCopyPasteResetManager::GetAllAudioChannelStrips() const
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    const auto inputs = GetAllInputChannelStrips();
    std::vector<cChannelStripControl*> strips(inputs.begin(), inputs.end());
    if (!mChannels)
        return strips;
    // The third argument is a null pointer that carries nothing but a type. The lambda recovers
    // the strip class from it with decltype, and the cast then drops slots that hold another class
    // or no strip.
    auto add = [&](eChannelStripType type, int count, auto* kind) {
        using tKind = std::remove_pointer_t<decltype(kind)>;
        for (int n = 0; n < count; ++n)
            if (auto* strip = dynamic_cast<tKind*>(mChannels->GetChannel(type, UBYTE(n))))
                strips.push_back(strip);
    };
    add(eFXReturnChannelStrip, kFXReturnStrips, static_cast<cStripFXReturnChannel*>(nullptr));
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip})
        add(type, kGroupsPerType, static_cast<cStripGroupChannel*>(nullptr));
    for (eChannelStripType type : {eMonoAuxChannelStrip, eStereoAuxChannelStrip})
        add(type, kGroupsPerType, static_cast<cStripAuxChannel*>(nullptr));
    add(eMonoFXSendChannelStrip, kFXReturnStrips, static_cast<cStripAuxChannel*>(nullptr));
    add(eStereoFXSendChannelStrip, kFXReturnStrips, static_cast<cStripAuxChannel*>(nullptr));
    add(eMainChannelStrip, kMainStrips, static_cast<cMixStrip*>(nullptr));
    add(eMonoMatrixChannelStrip, kMonoMatrices, static_cast<cStripMatrixChannel*>(nullptr));
    add(eStereoMatrixChannelStrip, kStereoMatrices, static_cast<cStripMatrixChannel*>(nullptr));
    return strips;
}

cChannelStripControl* cMixAssignmentsCopyPasteResetManager::FindStrip(UBYTE type, UBYTE number) const
{
    // Types without a branch, such as mains and DCAs, end in the error log and null, so callers
    // deal with those before they get here. The cast to the expected class makes a strip of the
    // wrong class count as missing too.
    cChannelStripControl* strip = nullptr;
    if (type == eInputChannelStrip && mChannels)
        strip = dynamic_cast<cStripInputChannel*>(mChannels->GetChannel(eInputChannelStrip, number));
    else if (type == eFXReturnChannelStrip && mChannels && number < MixAssignmentsCopyPasteResetManagerDetail::kFXReturnStrips)
        strip = dynamic_cast<cStripFXReturnChannel*>(mChannels->GetChannel(eFXReturnChannelStrip, number));
    else if (MixAssignmentsCopyPasteResetManagerDetail::IsMatrixType(type) && mChannels)
        strip = dynamic_cast<cStripMatrixChannel*>(mChannels->GetChannel(eChannelStripType(type), number));
    else if (MixAssignmentsCopyPasteResetManagerDetail::IsGroupType(type) && mChannels)
        strip = dynamic_cast<cStripGroupChannel*>(mChannels->GetChannel(eChannelStripType(type), number));
    else if (MixAssignmentsCopyPasteResetManagerDetail::IsSendBusType(type) && mChannels)
        strip = dynamic_cast<cStripAuxChannel*>(mChannels->GetChannel(eChannelStripType(type), number));
    if (!strip)
        QZ_ERROR("No strip for mix assignments of channel type %d number %d", type, number);
    return strip;
}

void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); break;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetStatus(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cMixAssignmentsCopyPasteResetManager::GetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    // Each request long enough to be read overwrites this member, even one that is refused further
    // down.
    mRequested = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    std::vector<UBYTE> block{kVersion, UBYTE(mRequested.mType), mRequested.mNumber};
    // Stays false on every path that refuses the type or finds no strip. They all meet in the one
    // failure reply below, so a block holding nothing but its prefix is never sent as a success.
    bool filled = false;
    if (!CanCopyPasteChannelType(mRequested.mType)) {
        QZ_ERROR("Cannot Copy mix assignments for channel type %d", mRequested.mType);
    } else if (mRequested.mType == eDCAChannelStrip) {
        // DCAs 25 to 32 pass the channel check but no strip holds them.
        if (mRequested.mNumber < MixAssignmentsCopyPasteResetManagerDetail::kDCAs) {
            GetDCAChannelStatus(mRequested.mNumber, block);
            filled = true;
        } else {
            QZ_ERROR("No strip for mix assignments of channel type %d number %d", mRequested.mType,
                     mRequested.mNumber);
        }
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsGroupType(mRequested.mType)) {
        if (auto* strip = dynamic_cast<cStripGroupChannel*>(FindStrip(mRequested.mType, mRequested.mNumber))) {
            GetGroupChannelStatus(*strip, block);
            filled = true;
        }
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsSendBusType(mRequested.mType)) {
        if (auto* strip = dynamic_cast<cStripAuxChannel*>(FindStrip(mRequested.mType, mRequested.mNumber))) {
            GetAuxChannelStatus(*strip, block);
            filled = true;
        }
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsMatrixType(mRequested.mType)) {
        if (auto* strip = dynamic_cast<cStripMatrixChannel*>(FindStrip(mRequested.mType, mRequested.mNumber))) {
            GetMatrixChannelStatus(*strip, block);
            filled = true;
        }
    } else if (mRequested.mType == eFXReturnChannelStrip) {
        if (auto* strip = dynamic_cast<cStripFXReturnChannel*>(FindStrip(mRequested.mType, mRequested.mNumber))) {
            GetInputChannelStatus(*strip, block);
            filled = true;
        }
    } else if (auto* strip = dynamic_cast<cStripInputChannel*>(FindStrip(mRequested.mType, mRequested.mNumber))) {
        // Only an input arrives here with a strip. FindStrip returns null for any type that
        // neither it nor the branches above know, which leaves filled false.
        GetInputChannelStatus(*strip, block);
        filled = true;
    }
    if (!filled) {
        SendBytes(message.mConnectionId, message.mSource, M_REPLY_FAIL, nullptr, 0);
        return;
    }
    // The size fits a UWORD: the largest possible block, a send bus with 128 inputs, 32 return
    // entries and 128 groups, has 3 + 5 * 288 = 1443 bytes.
    SendBytes(message.mConnectionId, message.mSource, M_REPLY_OK, block.data(), UWORD(block.size()));
}

// Inputs and FX returns share one layout.
template <class tStrip>
void cMixAssignmentsCopyPasteResetManager::GetInputChannelStatus(const tStrip& strip, std::vector<UBYTE>& block) const
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    block.reserve(kInputBlockLength);
    // The body is 64 group flags, 64 aux entries of 5 bytes, 13 bytes for the mains and 24 DCA
    // flags: 64 + 320 + 13 + 24 = 421 bytes. SetInputChannelStatus must read them in exactly this
    // order.
    for (int mix = 0; mix < kMixes; ++mix)
        block.push_back(BoolToUBYTE(strip.GetGroupAssign(UBYTE(mix))));
    for (int mix = 0; mix < kMixes; ++mix) {
        // The entry of mix 3 starts at body byte 64 + 3 * 5 = 79.
        block.push_back(BoolToUBYTE(strip.GetAuxAssign(UBYTE(mix))));
        PutWord(block, strip.GetAuxGain(UBYTE(mix)));
        PutWord(block, strip.GetAuxPan(UBYTE(mix)));
    }
    // All main values are stored whatever the main mix mode is, which keeps the length fixed. The
    // choice of the ones that apply is left to the paste.
    block.push_back(BoolToUBYTE(strip.GetMainAssign()));
    block.push_back(BoolToUBYTE(strip.GetMainMonoAssign()));
    PutWord(block, strip.GetMainPan());
    PutWord(block, strip.GetImageControl2());
    block.push_back(strip.GetMainLCRMode());
    PutWord(block, strip.GetMainDivergence());
    PutWord(block, strip.GetMainLFESend());
    PutWord(block, strip.GetMainNonLFELevel());
    for (int dca = 0; dca < kDCAs; ++dca)
        block.push_back(BoolToUBYTE(strip.GetDCAAssign(UBYTE(dca))));
}

void cMixAssignmentsCopyPasteResetManager::GetGroupChannelStatus(const cStripGroupChannel& strip,
                                                                 std::vector<UBYTE>& block) const
{
    // One flag stands for a mono input or a whole stereo pair; the pair is asked for by its first
    // channel.
    for (UBYTE input : mInputStartList)
        block.push_back(BoolToUBYTE(strip.GetInputAssign(input)));
    for (int entry = 0; entry < MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries; ++entry)
        block.push_back(BoolToUBYTE(strip.GetFXReturnAssign(UBYTE(entry))));
}

void cMixAssignmentsCopyPasteResetManager::SetGroupChannelStatus(cStripGroupChannel& strip, const UBYTE* p)
{
    // Any nonzero byte counts as on, and a zero byte switches the assignment off, so a paste
    // replaces the group's sources instead of adding to them.
    for (UBYTE input : mInputStartList)
        strip.SetInputAssign(*p++ != 0, input);
    for (int entry = 0; entry < MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries; ++entry)
        strip.SetFXReturnAssign(*p++ != 0, UBYTE(entry));
}

void cMixAssignmentsCopyPasteResetManager::ResetGroupChannel(cStripGroupChannel& strip)
{
    // Walks the same entries as a paste, so a reset clears exactly the assignments a block could
    // set.
    for (UBYTE input : mInputStartList)
        strip.SetInputAssign(false, input);
    for (int entry = 0; entry < MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries; ++entry)
        strip.SetFXReturnAssign(false, UBYTE(entry));
}

// Calls visit(family, index) for every send of an aux or FX send block, in block order.
template <typename F> void cMixAssignmentsCopyPasteResetManager::ForEachBusSend(F visit) const
{
    // The copy, paste and reset of a send bus all use this walk, which is what keeps their order
    // equal.
    for (UBYTE input : mInputStartList)
        visit(cStripAuxChannel::eInputSends, input);
    for (int entry = 0; entry < MixAssignmentsCopyPasteResetManagerDetail::kFXReturnEntries; ++entry)
        visit(cStripAuxChannel::eFXReturnSends, UBYTE(entry));
    // A group is passed by its own mix number and not by its place in the list, since the list
    // closes up over empty slots.
    for (cStripGroupChannel* group : GetAllGroupChannelStrips())
        visit(cStripAuxChannel::eGroupSends, group->GetMixNumber());
}

void cMixAssignmentsCopyPasteResetManager::GetAuxChannelStatus(const cStripAuxChannel& strip,
                                                               std::vector<UBYTE>& block) const
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    ForEachBusSend([&](cStripAuxChannel::eSendFamily family, UBYTE index) {
        const cStripAuxChannel::sSend& send = strip.GetSend(family, index);
        block.push_back(BoolToUBYTE(send.mOn));
        PutWord(block, send.mLevel);
        PutWord(block, send.mPan);
    });
}

void cMixAssignmentsCopyPasteResetManager::SetAuxChannelStatus(cStripAuxChannel& strip, const UBYTE* p)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    // The lambda holds p by reference, so each visit goes on where the last one stopped: the send
    // at position 3 is read from body bytes 15 to 19. Flag, level and pan are read in separate
    // statements because function arguments have no fixed order of evaluation.
    ForEachBusSend([&](cStripAuxChannel::eSendFamily family, UBYTE index) {
        strip.SetSendAssign(family, *p++ != 0, index);
        strip.SetSendGain(family, ReadWord(p), index);
        strip.SetSendPan(family, ReadWord(p), index);
    });
}

void cMixAssignmentsCopyPasteResetManager::ResetAuxChannel(cStripAuxChannel& strip)
{
    // An FX send never takes back its own FX unit's return (two entries per unit).
    const bool fxSend = strip.IsFXSendStrip();
    // An aux gets -1, which index / 2 can never equal, so all its sends are switched on.
    const int ownUnit = fxSend ? strip.GetFXChannelNumber() : -1;
    ForEachBusSend([&](cStripAuxChannel::eSendFamily family, UBYTE index) {
        // For an FX send of unit 3, entries 6 and 7 of the return family are its own and stay off.
        // The family test is needed because inputs 6 and 7 have the same index values.
        const bool own = family == cStripAuxChannel::eFXReturnSends && index / 2 == ownUnit;
        strip.SetSendAssign(family, !own, index);
        strip.SetSendGain(family, 0, index);
        strip.SetSendPan(family, kCentrePan, index);
    });
}

void cMixAssignmentsCopyPasteResetManager::GetMatrixChannelStatus(const cStripMatrixChannel& matrix,
                                                                  std::vector<UBYTE>& block) const
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    // The sends are stored on the source strips; the matrix only supplies the number under which
    // each source is asked for its send.
    const UBYTE m = matrix.GetMixNumber();
    // A mono matrix has no pan to copy: the centre stands in for it.
    const bool mono = matrix.GetStripType() == eMonoMatrixChannelStrip;
    for (cMixStrip* source : GetMatrixSourceStrips()) {
        block.push_back(BoolToUBYTE(source->GetMatrixAssign(m)));
        PutWord(block, source->GetMatrixGain(m));
        // Writing a pan word for a mono matrix too keeps five bytes per source, so a mono block
        // can be pasted onto a stereo matrix and the other way round.
        PutWord(block, mono ? kCentrePan : source->GetMatrixPan(m));
    }
}

void cMixAssignmentsCopyPasteResetManager::SetMatrixChannelStatus(cStripMatrixChannel& matrix, const UBYTE* p)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    const UBYTE m = matrix.GetMixNumber();
    // A matrix paste changes the groups, auxes and mains in the list, not the matrix strip itself.
    // A source that is missing from the list would shift the values of all sources after it.
    for (cMixStrip* source : GetMatrixSourceStrips()) {
        source->SetMatrixAssign(*p++ != 0, m);
        source->SetMatrixGain(ReadWord(p), m);
        source->SetMatrixPan(ReadWord(p), m);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMatrixChannel(cStripMatrixChannel& matrix)
{
    const UBYTE m = matrix.GetMixNumber();
    for (cMixStrip* source : GetMatrixSourceStrips()) {
        // A matrix reset opens every source at gain word 0 and centre pan, unlike a group reset,
        // which switches its sources off.
        source->SetMatrixAssign(true, m);
        source->SetMatrixGain(0, m);
        source->SetMatrixPan(kCentrePan, m);
    }
}

void cMixAssignmentsCopyPasteResetManager::GetDCAChannelStatus(UBYTE dca, std::vector<UBYTE>& block) const
{
    // Membership is kept as a flag on each strip, so copying a DCA means asking all audio strips.
    // Byte n of the body belongs to the nth strip of the list.
    for (cChannelStripControl* strip : GetAllAudioChannelStrips())
        block.push_back(BoolToUBYTE(strip->GetDCAAssign(dca)));
}

void cMixAssignmentsCopyPasteResetManager::SetStatus(const cQZNetMessage& message)
{
    // Bytes 0 to 3 are version, destination type, destination number and source type; byte 4 is
    // not read here and the body starts at byte 5. Each check that fails returns before any strip
    // is changed.
    if (!message.RequireLength(5, mObjectName))
        return;
    if (message.GetDataBufferUBYTE(0) != kVersion) {
        QZ_ERROR("Version number mismatch");
        return;
    }
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    const UBYTE source = message.GetDataBufferUBYTE(3);
    if (!CanCopyPasteChannelType(type)) {
        QZ_ERROR("Cannot Paste mix assignments for channel type %d", type);
        return;
    }
    // The length check below cannot tell what a block means: a long enough aux block would pass as
    // a group block. Comparing the source type with the destination type prevents that mix-up.
    if (source > eMIDIChannelStrip || !AreCompatibleChannelTypes(type, source)) {
        QZ_ERROR("Mix assignments for channel type %d are not compatible with channel type %d", type, source);
        return;
    }
    // The body is laid out for the destination's type; a shorter one would be
    // read past its end.
    const int layout = GetBlockLength(type);
    const int have = message.GetLength() - 2; // version, destination type and number stand for the 3-byte prefix
    // With 100 audio strips a DCA layout is 3 + 100 = 103 bytes, so the message needs at least
    // 105. A longer one is accepted and its extra bytes are not read.
    if (layout == 0 || have < layout) {
        QZ_ERROR("Mix assignments block too short for channel type %d: %d of %d bytes", type, have, layout);
        return;
    }
    const UBYTE* body = message.GetDataBuffer() + 5;
    if (type == eDCAChannelStrip) {
        // DCAs are not looked up with FindStrip, so the number needs its own check: 0 to 23 pass.
        if (number >= MixAssignmentsCopyPasteResetManagerDetail::kDCAs) {
            QZ_ERROR("No strip for mix assignments of channel type %d number %d", type, number);
            return;
        }
        SetDCAChannelStatus(number, body);
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsGroupType(type)) {
        auto* strip = dynamic_cast<cStripGroupChannel*>(FindStrip(type, number));
        if (!strip)
            return;
        SetGroupChannelStatus(*strip, body);
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsSendBusType(type)) {
        auto* strip = dynamic_cast<cStripAuxChannel*>(FindStrip(type, number));
        if (!strip)
            return;
        SetAuxChannelStatus(*strip, body);
    } else if (MixAssignmentsCopyPasteResetManagerDetail::IsMatrixType(type)) {
        auto* strip = dynamic_cast<cStripMatrixChannel*>(FindStrip(type, number));
        if (!strip)
            return;
        SetMatrixChannelStatus(*strip, body);
    } else if (type == eFXReturnChannelStrip) {
        auto* strip = dynamic_cast<cStripFXReturnChannel*>(FindStrip(type, number));
        if (!strip)
            return;
        SetInputChannelStatus(*strip, body);
    } else if (auto* strip = dynamic_cast<cStripInputChannel*>(FindStrip(type, number))) {
        SetInputChannelStatus(*strip, body);
    } else {
        // Nothing was changed, so the refresh is skipped; FindStrip has already logged the missing
        // strip.
        return;
    }
    RefrechSurface();
}

template <class tStrip>
void cMixAssignmentsCopyPasteResetManager::SetInputChannelStatus(tStrip& strip, const UBYTE* p)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    for (int mix = 0; mix < kMixes; ++mix)
        strip.SetGroupAssign(*p++ != 0, UBYTE(mix));
    for (int mix = 0; mix < kMixes; ++mix) {
        strip.SetAuxAssign(*p++ != 0, UBYTE(mix));
        strip.SetAuxGain(ReadWord(p), UBYTE(mix));
        strip.SetAuxPan(ReadWord(p), UBYTE(mix));
    }
    strip.SetMainAssign(*p++ != 0);
    // All main values are read before the mode decides which ones to use. Reading them inside the
    // switch would leave p short in some modes, and the DCA flags, which start at body byte 64 +
    // 320 + 13 = 397, would be taken from the wrong place.
    const bool mono = *p++ != 0;
    const UWORD pan = ReadWord(p);
    const UWORD image2 = ReadWord(p);
    const UBYTE lcr = *p++;
    const UWORD divergence = ReadWord(p);
    const UWORD lfe = ReadWord(p);
    const UWORD nonLFE = ReadWord(p);
    // LRM takes the mono flag and the pan, 5.1 takes the pan and the surround values, and any
    // other mode takes the pan alone. Values that are not applied stay as they were on the strip.
    switch (MainMixMode()) {
    case eMainMixLRM:
        strip.SetMainMonoAssign(mono);
        strip.SetMainPan(pan);
        break;
    case eMainMix51Surround:
        strip.SetMainPan(pan);
        strip.SetImageControl2(image2);
        strip.SetMainLCRMode(lcr);
        strip.SetMainDivergence(divergence);
        strip.SetMainLFESend(lfe);
        strip.SetMainNonLFELevel(nonLFE);
        break;
    default: strip.SetMainPan(pan); break;
    }
    for (int dca = 0; dca < kDCAs; ++dca)
        strip.SetDCAAssign(*p++ != 0, UBYTE(dca));
}

void cMixAssignmentsCopyPasteResetManager::SetDCAChannelStatus(UBYTE dca, const UBYTE* body)
{
    // Must use the same list as GetDCAChannelStatus, as the bytes are matched to strips by
    // position only. A zero byte takes its strip out of the DCA.
    for (cChannelStripControl* strip : GetAllAudioChannelStrips())
        strip->SetDCAAssign(*body++ != 0, dca);
}

void cMixAssignmentsCopyPasteResetManager::ResetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(1);
    // This check lets through types that cannot be copied, such as mains, so the switch below has
    // cases that SetStatus lacks.
    if (!CanResetChannelType(type)) {
        QZ_ERROR("Cannot Reset mix assignments for channel type %d", type);
        return;
    }
    switch (type) {
    case eDCAChannelStrip:
        if (number >= MixAssignmentsCopyPasteResetManagerDetail::kDCAs) {
            QZ_ERROR("No strip for mix assignments of channel type %d number %d", type, number);
            return;
        }
        ResetDCAChannel(number);
        break;
    case eMonoWedgeChannelStrip:
        // The number plays no part here or in the IEM case: one flag per strip is cleared on all
        // audio strips.
        for (cChannelStripControl* strip : GetAllAudioChannelStrips())
            strip->SetWedgeAssign(false);
        break;
    case eStereoIEMChannelStrip:
        for (cChannelStripControl* strip : GetAllAudioChannelStrips())
            strip->SetIEMAssign(false);
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        if (auto* strip = dynamic_cast<cStripGroupChannel*>(FindStrip(type, number)))
            ResetGroupChannel(*strip);
        else
            return;
        break;
    case eMainChannelStrip:
        // ResetMainChannel works on the strips that feed the main and never looks up the main
        // itself, so this range check takes the place of FindStrip. Numbers 0 to 5 pass.
        if (number >= MixAssignmentsCopyPasteResetManagerDetail::kMainStrips) {
            QZ_ERROR("No strip for mix assignments of channel type %d number %d", type, number);
            return;
        }
        ResetMainChannel(number);
        break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        if (auto* strip = dynamic_cast<cStripMatrixChannel*>(FindStrip(type, number)))
            ResetMatrixChannel(*strip);
        else
            return;
        break;
    case eFXReturnChannelStrip:
        if (auto* strip = dynamic_cast<cStripFXReturnChannel*>(FindStrip(type, number)))
            ResetFXReturnChannel(*strip);
        else
            return;
        break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        if (auto* strip = dynamic_cast<cStripAuxChannel*>(FindStrip(type, number)))
            ResetAuxChannel(*strip);
        else
            return;
        break;
    default:
        // As in the other strip cases, a missing strip returns before the refresh, since nothing
        // was changed.
        if (auto* strip = dynamic_cast<cStripInputChannel*>(FindStrip(type, number)))
            ResetInputChannel(*strip);
        else
            return;
        break;
    }
    RefrechSurface();
}

void cMixAssignmentsCopyPasteResetManager::ResetInputChannel(cStripInputChannel& strip)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    for (int mix = 0; mix < kMixes; ++mix)
        strip.SetGroupAssign(false, UBYTE(mix));
    for (int mix = 0; mix < kMixes; ++mix) {
        // Auxes are opened at gain word 0 while groups are switched off, so a reset input feeds
        // every aux but no group.
        strip.SetAuxAssign(true, UBYTE(mix));
        strip.SetAuxGain(0, UBYTE(mix));
        strip.SetAuxPan(kCentrePan, UBYTE(mix));
    }
    // Two neighbouring channels share one flag: channels 4 and 5 both look at pair 2. The modulo
    // keeps the index below the number of pairs for any channel number.
    const bool stereo = mInputs.mStereo[strip.GetChannelNumber() / 2 % sIPStereoConfigurationData::kNumberOfPairs];
    ResetMainsAndDCAs(strip, stereo ? 0 : 1);
}

void cMixAssignmentsCopyPasteResetManager::ResetMainsAndDCAs(cChannelStripControl& strip, UBYTE lcrMode)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    const UBYTE mode = MainMixMode();
    // Both main assigns follow the mode: on from LR up to 5.1, off for a mode outside that range.
    const bool mainsOn = mode >= eMainMixLR && mode <= eMainMix51Surround;
    strip.SetMainAssign(mainsOn);
    strip.SetMainMonoAssign(mainsOn);
    ResetMainLevelAndPan(strip, lcrMode);
    for (int dca = 0; dca < kDCAs; ++dca)
        strip.SetDCAAssign(false, UBYTE(dca));
}

void cMixAssignmentsCopyPasteResetManager::ResetMainLevelAndPan(cChannelStripControl& strip, UBYTE lcrMode)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    strip.SetMainGain(0);
    strip.SetMainPan(kCentrePan);
    // Outside 5.1 the surround values keep what they had, just as they do on a paste. The lcrMode
    // argument therefore has an effect in this mode alone.
    if (MainMixMode() == eMainMix51Surround) {
        strip.SetImageControl2(0);
        strip.SetMainLCRMode(lcrMode);
        strip.SetMainDivergence(kDivergence);
        strip.SetMainLFESend(GainToUWORD(-32767));
        strip.SetMainNonLFELevel(GainToUWORD(0));
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMainChannel(UBYTE main)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    // A main is reset from the side of its feeders: inputs and FX returns are switched on to it,
    // and groups further down are switched off. DCA and aux settings are not touched.
    auto feed = [&](cChannelStripControl& strip, UBYTE lcrMode) {
        // The strip itself tells which of its two flags feeds this main, and only that one is
        // switched on. The gain and pan reset that follows takes no main number, so it happens
        // whichever flag was chosen.
        if (strip.UsingMainMonoAssign(main))
            strip.SetMainMonoAssign(true);
        else
            strip.SetMainAssign(true);
        ResetMainLevelAndPan(strip, lcrMode);
    };
    for (cStripInputChannel* input : GetAllInputChannelStrips()) {
        const bool stereo = mInputs.mStereo[input->GetChannelNumber() / 2 % sIPStereoConfigurationData::kNumberOfPairs];
        feed(*input, stereo ? 0 : 1);
    }
    // Testing mChannels in the loop condition ends the loop at once when there are no channels.
    // The input loop above needs no such test because its list is then empty.
    for (int n = 0; mChannels && n < kFXReturnStrips; ++n)
        if (auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(mChannels->GetChannel(eFXReturnChannelStrip, UBYTE(n))))
            feed(*fxReturn, 0);
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip})
        for (int n = 0; mChannels && n < kGroupsPerType; ++n)
            if (auto* group = dynamic_cast<cStripGroupChannel*>(mChannels->GetChannel(type, UBYTE(n)))) {
                // Groups lose just the assign flag for this main; their main gain and pan stay,
                // which is why feed is not used for them.
                if (group->UsingMainMonoAssign(main))
                    group->SetMainMonoAssign(false);
                else
                    group->SetMainAssign(false);
            }
}

void cMixAssignmentsCopyPasteResetManager::ResetFXReturnChannel(cStripFXReturnChannel& strip)
{
    using namespace MixAssignmentsCopyPasteResetManagerDetail;
    for (int mix = 0; mix < kMixes; ++mix)
        strip.SetGroupAssign(false, UBYTE(mix));
    // A return never feeds the FX send of its own FX unit; both sides of a
    // stereo FX send share one unit number.
    int fxSend = 0;
    // Counts single sides of stereo FX sends over the whole mix loop, since a stereo send takes up
    // two mixes but only one unit.
    int stereoSides = 0;
    for (int mix = 0; mix < kMixes; ++mix) {
        const eChannelStripType bus = strip.GetAuxType(UBYTE(mix));
        bool on = true;
        if (bus == eMonoFXSendChannelStrip) {
            on = fxSend != strip.GetChannelNumber();
            ++fxSend;
        } else if (bus == eStereoFXSendChannelStrip) {
            on = fxSend != strip.GetChannelNumber();
            // With return 1 and the FX sends mono, stereo left, stereo right, the mono one is unit
            // 0 and goes on, both stereo sides are unit 1 and stay off, and fxSend then becomes 2.
            // The unit may only advance after the second side, or the two sides would get
            // different units.
            if (++stereoSides % 2 == 0)
                ++fxSend;
        } else if (bus < eMonoAuxChannelStrip || bus > eStereoFXSendChannelStrip) {
            // A mix that is neither an aux nor an FX send is passed over, so its assign, gain and
            // pan stay as they were. Auxes do not stop here and are switched on.
            continue;
        }
        strip.SetAuxAssign(on, UBYTE(mix));
        strip.SetAuxGain(0, UBYTE(mix));
        strip.SetAuxPan(kCentrePan, UBYTE(mix));
    }
    ResetMainsAndDCAs(strip, 0);
}

void cMixAssignmentsCopyPasteResetManager::ResetDCAChannel(UBYTE dca)
{
    // Clears this one DCA on all audio strips; their flags for other DCAs are left alone.
    for (cChannelStripControl* strip : GetAllAudioChannelStrips())
        strip->SetDCAAssign(false, dca);
}
