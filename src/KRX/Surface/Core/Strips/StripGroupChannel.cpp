/*
 * Keeps the strip of one mono or stereo group in step with the engine: which inputs and FX returns
 * feed the group, and the on, pre, level and pan of its sends. The constructor links these values
 * to mixer objects; engine messages then land in EntrypointMessage, while surface moves enter
 * through the Surface and Toggle methods, and both paths store the value and refresh the
 * listeners. The current mix and the rotary function, shared with the base classes, decide what a
 * key, rotary or display stands for. mFaderFollowsMainLevel decides whether a fader move also sets
 * a send, so code that puts another level on the fader has to set the flag with it.
 */
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace StripGroupChannelFile {
// The ends of the level scale for sends. Lower display segments and custom rotary ranges both use
// them, so one level reads alike on either.
constexpr UWORD kSendLevelLower = 0x5800, kSendLevelUpper = 0x8A00;
constexpr UBYTE kPanSegmentsUpper = 74;
constexpr UBYTE kPanDisplayUpper = 75;

// The configuration with the group's mix number: a stereo group's left side
// follows every mono group.
sStripConfig GroupConfig(sStripConfig config, const cStripRackContext* rack)
{
    // With 4 mono groups, stereo group 3 gets mix 2 * 3 + 4 = 10, as each stereo group takes two
    // mix numbers. Without a rack the offset is 0. A mono group keeps its own number, and so does
    // a wrong type after the error is reported.
    int mix = config.mNumber;
    if (config.mType == eStereoGroupChannelStrip)
        mix = 2 * config.mNumber + (rack ? rack->GetMixerConfiguration().mNumberOfMonoGroups : 0);
    else if (config.mType != eMonoGroupChannelStrip)
        QZ_ERROR("Not a group strip: type %d", int(config.mType));
    config.mMixNumber = UBYTE(mix);
    config.mDSPChannel = UBYTE(mix);
    return config;
}

// Code that indexes the send arrays compares the target with kMixes instead of with this value,
// which also turns away a channel number beyond the arrays.
constexpr UBYTE kNoCustomSendTarget = 255;

// Relies on the order of the enum: the mono and stereo aux and the mono and stereo FX send types
// must stay together, with no other type placed between them.
bool IsSendType(int type)
{
    return type >= eMonoAuxChannelStrip && type <= eStereoFXSendChannelStrip;
}
} // namespace StripGroupChannelFile

// The configuration is completed before the base class receives it, so the base already works with
// the final mix number. mStereo has to be set before CreateGroupAssignments, which picks the name
// and colour object by it.
cStripGroupChannel::cStripGroupChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                       cStripRackContext* rack, cChannelMapperDiscovery* discovery,
                                       const cPatchExpanderStatus* surfaceExpanders,
                                       const cPatchExpanderStatus* rackExpanders)
    : cMixStripKeys(name, kNumberOfParameters, StripGroupChannelFile::GroupConfig(config, rack), manager, rack,
                discovery, surfaceExpanders, rackExpanders)
{
    mStereo = mConfig.mType == eStereoGroupChannelStrip;
    SetSocketIDString();
    SetDSPChannelString();
    CreateGroupAssignments(mRack ? mRack->GetMixRackPrefix() : "");
}

cStripGroupChannel::~cStripGroupChannel()
{
    // Called here because the arrays and overrides of this class still exist at this point; once
    // the base destructors run, they are gone.
    Unregister();
}

// Ties the engine's mixer objects to the parameters of this strip. Most source numbers are a block
// start, plus a row of 64, plus a column, and the group's mix number d is the row or the column
// depending on the mixer.
void cStripGroupChannel::CreateGroupAssignments(const char* prefix)
{
    auto link = [&](const char* object, UWORD source, UWORD parameter, bool twoWay) {
        LinkRackObject(prefix, object, source, parameter, twoWay);
    };
    CreateAssignments();
    CreateMatrixAssignments();
    const int d = mConfig.mMixNumber;
    // The order matters: entry k belongs to the block at 0x2080 + 0x40 * k. For d = 5 the pan,
    // entry 2, links to 0x2080 + 0x80 + 5 = 0x2105.
    const UWORD mainParameters[] = {M_MAIN_ASSIGN,     M_MAIN_MONO_ASSIGN, M_MAIN_PAN,      M_IMAGE_CONTROL_2,
                                    M_MAIN_LCR_MODE,   M_MAIN_DIVERGENCE,  M_MAIN_LFE_SEND, M_MAIN_NON_LFE_LEVEL};
    for (int k = 0; k < 8; ++k)
        link("Mix Mixer", UWORD(0x2080 + 0x40 * k + d), mainParameters[k], true);
    // Here the input is the row and the group the column: input 2 into mix 5 is 0x3A00 + 128 + 5 =
    // 0x3A85.
    for (int k = 0; k < kInputs; ++k)
        link("Input Mixer", UWORD(0x3A00 + 64 * k + d), UWORD(M_INPUT_FEED + k), true);
    // A stereo return is fed through its left channel.
    for (int r = 0; r < kFXReturns; r += 2)
        link("FX Return Mixer", UWORD(0x1A80 + 64 * r + d), UWORD(M_FX_RETURN_FEED + r), true);
    // The positions of the sends follow from the mixer configuration, so without a rack no send is
    // linked.
    if (mRack) {
        const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
        // Sends are numbered after the groups, and a stereo group takes two numbers: 4 mono and 2
        // stereo groups put the first send at 8. The configuration has to keep m below kMixes,
        // since the parameter blocks for on, pre, level and pan have that many places each.
        int m = c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups;
        // Captures m by reference, so a second call goes on where the first one stopped.
        auto sends = [&](int count, int step, bool pan) {
            for (int s = 0; s < count; ++s, m += step) {
                // Now the group is the row and the target the column: group mix 5 to target 14 is
                // 0x4280 + 320 + 14 = 0x43CE.
                link("Mix Mixer", UWORD(0x4280 + 64 * d + m), UWORD(M_SEND_LEVEL + m), true);
                link("Mix Mixer", UWORD(0x2280 + 64 * d + m), UWORD(M_SEND_ON + m), true);
                link("Mix Mixer", UWORD(0x3280 + 64 * d + m), UWORD(M_SEND_PRE + m), true);
                if (pan)
                    link("Mix Mixer", UWORD(0x5280 + 64 * d + m), UWORD(M_SEND_PAN + m), true);
            }
        };
        // Mono targets have to come first, as the numbering depends on it. With the first send at
        // 8 and 6 mono targets, these take 8 to 13 and the stereo ones 14, 16 and so on. A mono
        // target has no pan to link.
        sends(c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes, 1, false);
        sends(c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes, 2, true);
    }
    // Names and colours are kept by the group's number within its type, not by its mix number, and
    // are linked without the two-way flag.
    const int n = mConfig.mNumber;
    const char* names = mStereo ? "Stereo Group Channel Name Colour Manager" : "Mono Group Channel Name Colour Manager";
    link(names, UWORD(0x1000 + n), M_NAME, false);
    link(names, UWORD((mStereo ? 0x1020 : 0x1040) + n), M_COLOUR, false);
}

// Doubles as the bounds check for the send arrays: callers index them with mCurrentMixDSPChannel
// once this has returned true.
bool cStripGroupChannel::CurrentMixIsSend() const
{
    return StripGroupChannelFile::IsSendType(mCurrentMixChannelType) && mCurrentMixDSPChannel < kMixes;
}

// Both parts are needed, because a mono and a stereo group can have the same number.
bool cStripGroupChannel::IsThisGroupCurrent() const
{
    return mCurrentMixChannelType == mConfig.mType && mCurrentMixNumber == mConfig.mNumber;
}

void cStripGroupChannel::SetInputAssign(bool on, UBYTE channel)
{
    StoreAssign(mInputAssign, kInputs, channel, on, M_INPUT_FEED);
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE index)
{
    StoreAssign(mFXReturnAssign, kFXReturns, index, on, M_FX_RETURN_FEED);
}

void cStripGroupChannel::SetGlobalAssign(bool on)
{
    // Uses the single setters, so each feed is stored just as if it had been set alone.
    for (int k = 0; k < kInputs; ++k)
        SetInputAssign(on, UBYTE(k));
    for (int r = 0; r < kFXReturns; ++r)
        SetFXReturnAssign(on, UBYTE(r));
}

void cStripGroupChannel::SetAuxGain(UWORD level, UBYTE m)
{
    StoreWord(mAuxGain, kMixes, m, level, M_SEND_LEVEL);
}

void cStripGroupChannel::SetAuxPan(UWORD pan, UBYTE m)
{
    StoreWord(mAuxPan, kMixes, m, pan, M_SEND_PAN);
}

// Handles the parameters from the first input feed to the last send pan and leaves the others to
// the base class. The blocks have to stay in the order input feeds, return feeds, send on, pre,
// level, pan without gaps, because the array indices are worked out from the parameter number with
// no further check.
void cStripGroupChannel::EntrypointMessage(cQZNetMessage& message)
{
    using namespace StripGroupChannelFile;
    const int method = message.mMethod;
    if (method < M_INPUT_FEED || method > M_SEND_PAN + kMixes - 1) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    // Level and pan, the last two blocks, carry a two-byte word; the feeds and the on and pre
    // flags carry one byte. The length is tested before the read, and a message that fails the
    // test changes nothing.
    const bool word = method >= M_SEND_LEVEL;
    if (!RequireLength(message, word ? 2 : 1))
        return;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    const int current = mCurrentMixChannelType;
    const int i = mCurrentMixDSPChannel;
    if (method < M_FX_RETURN_FEED) {
        const int k = method - M_INPUT_FEED;
        mInputAssign[k] = value != 0;
        if (current == eInputChannelStrip && i == k)
            UpdateListenersOnIcon(mInputAssign[k]);
        return;
    }
    if (method < M_SEND_ON) {
        const int r = method - M_FX_RETURN_FEED;
        mFXReturnAssign[r] = value != 0;
        if (current == eFXReturnChannelStrip && i == r)
            UpdateListenersOnIcon(mFXReturnAssign[r]);
        return;
    }
    // With 64 mixes, an offset of 135 from M_SEND_ON is 2 * 64 + 7: field 2, the level, of the
    // send to mix 7.
    const int field = (method - M_SEND_ON) / kMixes; // on, pre, level, pan
    const int m = (method - M_SEND_ON) % kMixes;
    // Arrays are updated for any mix, but the strip's keys, fader and main rotaries belong to the
    // current one, so listeners are refreshed just for a send that matches it in type and number.
    const bool shown = IsSendType(current) && GetAuxType(UBYTE(m)) == current && m == i;
    const bool rotaries = RotaryFunction() == eRotaryFunctionSendsOnRotaries;
    switch (field) {
    case 0:
        mAuxAssign[m] = value != 0;
        if (shown)
            UpdateListenersOnIcon(mAuxAssign[m]);
        break;
    case 1:
        mAuxPre[m] = value != 0;
        if (shown)
            UpdateListenersPreIcon(mAuxPre[m]);
        break;
    case 2:
        mAuxGain[m] = value;
        // Comes before the test of shown, because a custom rotary can send to a mix other than the
        // current one.
        ShowSendOnCustomRotaries(UBYTE(m), value);
        if (!shown)
            break;
        // The fader keeps the main level while sends on faders are disabled or the sends are on
        // the rotaries, so the send level must not move it then.
        if (!(mManager && mManager->GetNoSendsOnFaders()) && !rotaries)
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (rotaries)
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
        break;
    default:
        mAuxPan[m] = value;
        if (!shown)
            break;
        UpdateListenersPanRotary(nullptr, value);
        if (RotaryFunction() == eRotaryFunctionPan)
            UpdateListenersLowerDisplay(eLowerDisplayPan, CCValueToSegmentCount(0, kPanSegmentsUpper, value, false));
        break;
    }
}

// Tells which mixes leave the pan rotary on the group's main pan. For the rest the rotary works a
// send or matrix pan, or nothing at all.
bool cStripGroupChannel::IsMainPan()
{
    switch (mCurrentMixChannelType) {
    case eNoChannelStrip:
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip: return true;
    default: return false;
    }
}

// Returns false and leaves value untouched for a mix without a pan, such as a mono aux or a DCA,
// so callers start from a value of their own.
bool cStripGroupChannel::GetPanValue(UWORD& value)
{
    const int current = mCurrentMixChannelType;
    if (IsMainPan()) {
        value = mMainPan;
        return true;
    }
    if ((current == eStereoAuxChannelStrip || current == eStereoFXSendChannelStrip) && CurrentMixIsSend()) {
        value = mAuxPan[mCurrentMixDSPChannel];
        return true;
    }
    if (current == eStereoMatrixChannelStrip) {
        value = GetMatrixPan(mCurrentMixDSPChannel);
        return true;
    }
    return false;
}

// For other mixes the on key shows a feed, send or matrix state, so a change of the main
// assignment must not overwrite it.
void cStripGroupChannel::UpdateMainOn()
{
    if (mCurrentMixChannelType == eMainChannelStrip)
        UpdateListenersOnIcon(UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign);
    else if (mCurrentMixChannelType == eNoChannelStrip)
        UpdateListenersOnIcon(mMainAssign);
}

// Gathers what the on and pre keys and the fader show for the current mix. Connect passes the new
// listener, SelectMixChannel passes null.
void cStripGroupChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int current = mCurrentMixChannelType;
    const int i = mCurrentMixDSPChannel;
    // The defaults are those of the main mix; the cases below override just what differs.
    int icon = eMainChannelStrip;
    bool on = false, pre = false, sendOnFader = false;
    eChannelStripShiftMode onMode = eShiftMode0, preMode = eShiftMode2;
    switch (current) {
    case eNoChannelStrip: onMode = eShiftMode2; break;
    case eInputChannelStrip:
        icon = eInputChannelStrip;
        on = i < kInputs && mInputAssign[i];
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: onMode = IsThisGroupCurrent() ? eShiftMode1 : eShiftMode2; break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        // A send number beyond the arrays leaves keys and fader as they were.
        if (!CurrentMixIsSend())
            return;
        icon = current;
        on = mAuxAssign[i];
        pre = mAuxPre[i];
        preMode = eShiftMode0;
        sendOnFader = true;
        break;
    case eMainChannelStrip: on = UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign; break;
    case eFXReturnChannelStrip:
        icon = eFXReturnChannelStrip;
        on = i < kFXReturns && mFXReturnAssign[i];
        break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
    case eDCAChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return; // as the mix strip set them
    default:
        // Reported while a listener connects; a mix selection with an unknown type leaves the keys
        // alone without a report.
        if (listener)
            QZ_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    // Has to come before ShowKeys, where the flag picks the level. For a mix that is not a send
    // the flag is set to true, which also keeps i, possibly out of range there, from indexing
    // mAuxGain.
    if (sendOnFader)
        DecideFader(true);
    else
        mFaderFollowsMainLevel = true;
    ShowKeys(listener, {eChannelStripType(icon), on, onMode, pre, preMode,
                        mFaderFollowsMainLevel ? mMainLevel : mAuxGain[i]});
    // Needed for a newly connected listener; on a mix selection the rotary has already been
    // updated by SelectMixChannel.
    if (listener && sendOnFader)
        listener->SetSORRotary(mAuxGain[i]);
}

// The base class sets up the listener first, then this method replaces what depends on the group's
// sends.
void cStripGroupChannel::Connect(cChannelListener* listener)
{
    using namespace StripGroupChannelFile;
    cMixStrip::Connect(listener);
    if (!listener)
        return;
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        listener->SetLowerDisplay(eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper,
                                                                            mAuxGain[mCurrentMixDSPChannel], true));
        mRotaryColour =
            eRGBLEDColours(mManager ? mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber) : 0);
        std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "Send");
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4) {
        const eCustomRotaryId id = eCustomRotaryId(function - eRotaryFunctionCustom1);
        const UBYTE b = CustomSendTarget(id);
        // Without a valid target, the display, colour and name stay as they were before this
        // branch.
        if (b < kMixes) {
            const sRotaryDisplay display = CustomSendDisplay(id);
            listener->SetLowerDisplay(display.mType, display.mSegments);
            mRotaryColour = display.mColour;
            std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", display.mName);
        }
    }
    // Sent after the branches, since these may have changed both values; if none applied, the
    // stored ones are sent.
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    // Covers all custom rotaries in send mode, not just the selected one, and their targets need
    // not be the current mix.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        const UBYTE b = CustomSendTarget(eCustomRotaryId(id));
        if (b >= kMixes)
            continue;
        listener->SetCustomRotaryRange(eCustomRotaryId(id), kSendLevelLower, kSendLevelUpper, true);
        listener->SetCustomRotaryValue(eCustomRotaryId(id), mAuxGain[b]);
    }
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripGroupChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    using namespace StripGroupChannelFile;
    // Has to come first: the helpers below read the current mix from the members, not from the
    // arguments.
    cMixStrip::SelectMixChannel(type, number, dspChannel);
    UWORD pan = 0;
    const bool hasPan = GetPanValue(pan);
    if (hasPan)
        UpdateListenersPanRotary(nullptr, pan);
    // For a mix that is not a send, the channel is no index into mAuxGain, so the level is taken
    // as 0.
    const UWORD gain = CurrentMixIsSend() ? mAuxGain[mCurrentMixDSPChannel] : 0;
    UpdateListenersSORRotary(nullptr, gain);
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries) {
        // Stays at its defaults when the mix is neither a send nor a matrix, and is still shown,
        // so the level of the previous mix does not remain on the display.
        sRotaryDisplay display;
        if (CurrentMixIsSend() || CurrentMixIsMatrix()) {
            const UWORD level = CurrentMixIsSend() ? gain : GetMatrixGain(mCurrentMixDSPChannel);
            display = {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, level, true),
                       eRGBLEDColours(mManager ? mManager->GetChannelColour(type, number) : 0), "Send"};
        }
        ShowRotaryDisplay(display);
    } else if (function == eRotaryFunctionPan) {
        sRotaryDisplay display;
        // A mix without a pan shows the default display in place of the last pan.
        if (hasPan)
            display = {eLowerDisplayPan, CCValueToSegmentCount(0, kPanDisplayUpper, pan, false), eRGBLEDColours(3),
                       mStereo ? "Balance" : "Pan"};
        ShowRotaryDisplay(display);
    }
    ShowKeysAndFader(nullptr);
}

// Changes the flag together with the fader position. If the flag stayed true, SurfaceFader would
// return early and the next move would not reach the send that the fader shows.
void cStripGroupChannel::ShowSendOnFader(UWORD value)
{
    mFaderFollowsMainLevel = false;
    UpdateListenersFader(nullptr, value);
}

// Besides the display, a change of function can move the send between rotary and fader: choosing
// sends on rotaries gives the fader back to the main level, and another function may put the send
// on it again.
void cStripGroupChannel::RotaryFunctionChange()
{
    using namespace StripGroupChannelFile;
    cMixStrip::RotaryFunctionChange();
    const int function = RotaryFunction();
    const bool send = CurrentMixIsSend();
    if (function == eRotaryFunctionSendsOnRotaries) {
        if (send)
            ShowRotaryDisplay({eLowerDisplayLevel,
                               CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper,
                                                     mAuxGain[mCurrentMixDSPChannel], true),
                               eRGBLEDColours(mManager ? mManager->GetChannelColour(mCurrentMixChannelType,
                                                                                    mCurrentMixNumber)
                                                       : 0),
                               "Send"});
        // Done for any current mix. The return then skips the end of the method, which would put
        // the send back on the fader.
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
        return;
    }
    if (function == eRotaryFunctionPan) {
        UWORD pan = 0;
        sRotaryDisplay display;
        if (GetPanValue(pan))
            display = {eLowerDisplayPan, CCValueToSegmentCount(0, kPanDisplayUpper, pan, false), eRGBLEDColours(3),
                       mStereo ? "Balance" : "Pan"};
        ShowRotaryDisplay(display);
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4 &&
               CustomRotaryMode(function - eRotaryFunctionCustom1) == eCustomRotarySendLevel) {
        ShowRotaryDisplay(CustomSendDisplay(eCustomRotaryId(function - eRotaryFunctionCustom1)));
    }
    // Reached for functions other than sends on rotaries. If sends on faders are disabled, or the
    // mix is not a send, neither the flag nor the fader is changed here.
    if (send && !(mManager && mManager->GetNoSendsOnFaders()))
        ShowSendOnFader(mAuxGain[mCurrentMixDSPChannel]);
}

// Disabling sends on faders returns the fader to the main level at once. Enabling them has no
// effect while the rotaries carry the sends; otherwise a current send moves to the fader, and
// other mixes are left to the base class.
void cStripGroupChannel::NoSendsOnFadersChanged()
{
    if (mManager && mManager->GetNoSendsOnFaders()) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (RotaryFunction() == eRotaryFunctionSendsOnRotaries) {
        return;
    } else if (CurrentMixIsSend()) {
        ShowSendOnFader(mAuxGain[mCurrentMixDSPChannel]);
    } else {
        cMixStrip::NoSendsOnFadersChanged();
    }
}

void cStripGroupChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    using namespace StripGroupChannelFile;
    cMixStrip::SurfaceFader(value, listener);
    // Past this test the move is a send level of the current mix, and the channel is within the
    // arrays.
    if (mFaderFollowsMainLevel || !CurrentMixIsSend())
        return;
    SetAuxGain(value, mCurrentMixDSPChannel);
    // The same level may also be visible on custom rotaries, on the send rotary and on the lower
    // display, so these follow the fader.
    ShowSendOnCustomRotaries(mCurrentMixDSPChannel, value);
    UpdateListenersSORRotary(nullptr, value);
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries)
        UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                    CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
}

void cStripGroupChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    using namespace StripGroupChannelFile;
    // Keeps mixes that are not sends, matrices among them, with the base class, and so guards the
    // array index used below.
    if (!CurrentMixIsSend()) {
        cMixStrip::SurfaceSORRotary(value, listener);
        return;
    }
    UpdateListenersSORRotary(listener, value);
    SetAuxGain(value, mCurrentMixDSPChannel);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
    DisplayGainValueText(listener, value);
}

void cStripGroupChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    using namespace StripGroupChannelFile;
    UpdateListenersPanRotary(listener, value);
    const int current = mCurrentMixChannelType;
    if (IsMainPan())
        SetImageControl1(value);
    else if ((current == eStereoAuxChannelStrip || current == eStereoFXSendChannelStrip) && CurrentMixIsSend())
        SetAuxPan(value, mCurrentMixDSPChannel);
    else if (current == eStereoMatrixChannelStrip)
        SetMatrixPan(value, mCurrentMixDSPChannel);
    else
        return;
    UpdateListenersLowerDisplay(eLowerDisplayPan, CCValueToSegmentCount(0, kPanSegmentsUpper, value, false));
    DisplayPanValueText(listener, value);
}

// What the key switches depends on the current mix: a feed into the group, a send or an assignment
// of the group, or all its feeds at once. For a single feed or send, the stored flag is flipped
// first, then the engine is informed and the icons follow.
void cStripGroupChannel::ToggleOn(cChannelListener* listener)
{
    const int current = mCurrentMixChannelType;
    const int i = mCurrentMixDSPChannel;
    switch (current) {
    case eInputChannelStrip:
        if (i < kInputs && HasPermission(eUP_ChannelRouting)) {
            mInputAssign[i] = !mInputAssign[i];
            InformUBYTE(UWORD(M_INPUT_FEED + i), BoolToUBYTE(mInputAssign[i]));
            UpdateListenersOnIcon(mInputAssign[i]);
        }
        break;
    case eFXReturnChannelStrip:
        if (i < kFXReturns && HasPermission(eUP_ChannelRouting)) {
            mFXReturnAssign[i] = !mFXReturnAssign[i];
            InformUBYTE(UWORD(M_FX_RETURN_FEED + i), BoolToUBYTE(mFXReturnAssign[i]));
            UpdateListenersOnIcon(mFXReturnAssign[i]);
        }
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        if (HasPermission(eUP_ChannelRouting) && IsThisGroupCurrent()) {
            // On the group's own mix, presses in turn set and clear all feeds. The direction comes
            // from mGlobalAssignNext, not from the feeds: after a press that set them all, the
            // next one clears them all, even if some were changed singly in between. With another
            // group current the key does nothing.
            SetGlobalAssign(mGlobalAssignNext);
            mGlobalAssignNext = !mGlobalAssignNext;
        }
        break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        if (CurrentMixIsSend() && HasPermission(eUP_ChannelRouting)) {
            mAuxAssign[i] = !mAuxAssign[i];
            InformUBYTE(UWORD(M_SEND_ON + i), BoolToUBYTE(mAuxAssign[i]));
            UpdateListenersOnIcon(mAuxAssign[i]);
        }
        break;
    case eMainChannelStrip:
        if (HasPermission(eUP_ChannelRouting))
            ToggleMainOn(listener);
        break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        if (HasPermission(eUP_ChannelRouting))
            ToggleMatrixOn();
        break;
    // Taken with no mix selected as well as for DCAs, wedges and IEMs.
    default: ToggleOutputAssignOn(); break;
    }
}

// Sends and matrices have a pre setting; for other mixes the key is ignored. A send number beyond
// the arrays is ignored too and does not fall through to the matrix branch.
void cStripGroupChannel::TogglePre()
{
    const int current = mCurrentMixChannelType;
    if (StripGroupChannelFile::IsSendType(current)) {
        if (CurrentMixIsSend() && HasPermission(eUP_ChannelRouting)) {
            const int i = mCurrentMixDSPChannel;
            mAuxPre[i] = !mAuxPre[i];
            InformUBYTE(UWORD(M_SEND_PRE + i), BoolToUBYTE(mAuxPre[i]));
            UpdateListenersPreIcon(mAuxPre[i]);
        }
    } else if (CurrentMixIsMatrix()) {
        if (HasPermission(eUP_ChannelRouting))
            ToggleMatrixPre();
    }
}

// Gives the mix number that the custom rotary sends to. Manager and rack are both needed to find
// it, so a missing one counts as no target.
UBYTE cStripGroupChannel::CustomSendTarget(eCustomRotaryId id) const
{
    if (!mManager || !mRack || mManager->GetCustomRotaryMode(id) != eCustomRotarySendLevel)
        return StripGroupChannelFile::kNoCustomSendTarget;
    return mRack->GetMixerConfiguration().GetNumberOfMixChannel(mManager->GetCustomRotaryChannelStripKey(id));
}

void cStripGroupChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    using namespace StripGroupChannelFile;
    cMixStrip::SurfaceCustomRotaryValue(id, value, listener);
    const UBYTE b = CustomSendTarget(id);
    if (b >= kMixes)
        return; // another mode, or a channel the configuration does not have
    SetAuxGain(value, b);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
    DisplayGainValueText(listener, value);
    // Other custom rotaries may be set to send levels as well, so they are told of the new value.
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotarySendLevel, value);
    // The send rotary and the fader stand for the current mix, so they move just when the custom
    // rotary sends to that same mix.
    if (!CurrentMixIsSend() || b != mCurrentMixDSPChannel)
        return;
    UpdateListenersSORRotary(nullptr, value);
    if (!(mManager && mManager->GetNoSendsOnFaders()))
        UpdateListenersFader(nullptr, value);
}

// Goes through all custom rotaries without stopping at the first match, as several can have the
// same target.
void cStripGroupChannel::ShowSendOnCustomRotaries(UBYTE m, UWORD value)
{
    using namespace StripGroupChannelFile;
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        if (CustomSendTarget(eCustomRotaryId(id)) != m)
            continue;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        // mManager needs no null test here: without it the target is 255, and callers pass an m
        // below kMixes, so the loop has already gone on.
        if (mManager->IsCustomRotarySelected(eCustomRotaryId(id)))
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
    }
}

// Level and colour are those of the rotary's own target, not of the current mix. Without a target
// the default display is returned, before mManager is used.
cMixStrip::sRotaryDisplay cStripGroupChannel::CustomSendDisplay(eCustomRotaryId id) const
{
    using namespace StripGroupChannelFile;
    const UBYTE b = CustomSendTarget(id);
    if (b >= kMixes)
        return {};
    const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
    return {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mAuxGain[b], true),
            eRGBLEDColours(mManager->GetChannelColour(key.mType, key.mNumber)), "Send"};
}

// Range and level go to the rotary even when it is not the selected one. The shared display is
// replaced just for the selected rotary; otherwise the function name alone is refreshed.
void cStripGroupChannel::NewRotaryMode(eCustomRotaryId id)
{
    using namespace StripGroupChannelFile;
    if (CustomRotaryMode(id) != eCustomRotarySendLevel) {
        cMixStrip::NewRotaryMode(id);
        return;
    }
    const UBYTE b = CustomSendTarget(id);
    if (b < kMixes) {
        UpdateListenersCustomRotaryRange(id, kSendLevelLower, kSendLevelUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, mAuxGain[b]);
    }
    if (mManager && mManager->IsCustomRotarySelected(id))
        ShowRotaryDisplay(CustomSendDisplay(id));
    else
        UpdateListenersRotaryFunctionName();
}

// Refreshes the ring where its colour is taken from a channel: the current send, or the target of
// the selected custom rotary. Other functions, such as pan with its fixed colour, return without
// an update.
void cStripGroupChannel::ChannelColoursChanged()
{
    if (!mManager)
        return;
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        mRotaryColour = eRGBLEDColours(mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber));
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4 &&
               CustomSendTarget(eCustomRotaryId(function - eRotaryFunctionCustom1)) < kMixes) {
        mRotaryColour = CustomSendDisplay(eCustomRotaryId(function - eRotaryFunctionCustom1)).mColour;
    } else {
        return;
    }
    UpdateListenersRotaryColour();
}
