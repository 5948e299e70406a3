/*
 * Runs the strip of a stereo FX return: it links the return's rack parameters, stores its group
 * and send values by bus number, and shows the value for the current mix on keys, fader and
 * rotaries. Rack changes come in through EntrypointMessage, user moves through the Surface and
 * Toggle methods. ShowKeysAndFader and SetRotaryFunctionDisplay work out what to show, for one
 * listener on Connect or for the rest on a change. The current mix has to be selected first, since
 * its DSP channel is the index into the send arrays, and mFaderFollowsMainLevel decides what a
 * fader move changes.
 */
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace StripFXReturnChannelFile {
constexpr UWORD kSendLevelLower = 0x5800, kSendLevelUpper = 0x8A00;
constexpr UBYTE kPanSegmentsUpper = 74;
constexpr UBYTE kPanDisplayUpper = 75;

// The return's first channel in the FX return mixer, which counts two per stereo return.
sStripConfig ReturnConfig(sStripConfig config)
{
    // mNumber keeps the strip's own count, which names, colours and meters use, while the mixer
    // addresses use the doubled value: return 3 is mixer channel 6.
    config.mMixNumber = UBYTE(2 * config.mNumber);
    config.mDSPChannel = UBYTE(2 * config.mNumber);
    return config;
}
} // namespace StripFXReturnChannelFile

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                             cStripRackContext* rack)
    : cChannelStripControl(name, kNumberOfParameters, false, StripFXReturnChannelFile::ReturnConfig(config), manager,
                           rack)
{
    mStereo = true;
    SetDSPChannelString();
    // Without a rack the prefix is empty, and CreateAssignments leaves out the group and send
    // links because it has no bus counts.
    CreateAssignments(mRack ? mRack->GetMixRackPrefix() : "");
}

cStripFXReturnChannel::~cStripFXReturnChannel()
{
    // Called here so that it runs while this class's arrays and overrides still exist.
    Unregister();
}

void cStripFXReturnChannel::CreateAssignments(const char* prefix)
{
    auto link = [&](const char* object, UWORD source, UWORD parameter, bool twoWay) {
        LinkRackObject(prefix, object, source, parameter, twoWay);
    };
    const char* mixer = "FX Return Mixer";
    const int d = mConfig.mDSPChannel, n = mConfig.mNumber;
    link(mixer, UWORD(0x1800 + d), M_MAIN_LEVEL, true);
    link(mixer, UWORD(0x1820 + d), M_MAIN_ASSIGN, true);
    link(mixer, UWORD(0x1840 + d), M_MAIN_MONO_ASSIGN, true);
    link(mixer, UWORD(0x1860 + d), M_MUTE, true);
    link(mixer, UWORD(0x4680 + d), M_MUTED_BY_DCA, false);
    // The order is the address order: entry k sits at 0x1880 + 0x20 * k + d, so the LCR mode,
    // entry 2, starts at 0x18C0. Moving an entry would link it to another control's address.
    const UWORD mainParameters[] = {M_MAIN_PAN, M_IMAGE_CONTROL_2, M_MAIN_LCR_MODE, M_MAIN_DIVERGENCE,
                                    M_MAIN_LFE_SEND, M_MAIN_NON_LFE_LEVEL};
    for (int k = 0; k < 6; ++k)
        link(mixer, UWORD(0x1880 + 0x20 * k + d), mainParameters[k], true);
    if (mRack) {
        const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
        // m is the bus number and runs on through the groups and both calls of sends, so their
        // order must follow the bus numbering. With 4 mono and 2 stereo groups, 8 mono sends and 2
        // stereo sends, the groups get 0 to 3, 4 and 6, the mono sends 8 to 15 and the stereo
        // sends 16 and 18.
        int m = 0;
        for (int g = 0; g < c.mNumberOfMonoGroups + c.mNumberOfStereoGroups; ++g) {
            link(mixer, UWORD(0x1A80 + 64 * d + m), UWORD(M_GROUP_ON + m), true);
            m += g < c.mNumberOfMonoGroups ? 1 : 2;
        }
        auto sends = [&](int count, int step, bool pan) {
            for (int s = 0; s < count; ++s, m += step) {
                // These are the same rack addresses the aux strip links from the other end. The on
                // flag of channel 6 into bus 13 is 0x2280 + 384 + 13 = 0x240D in both classes, so
                // the two formulas have to change together.
                link(mixer, UWORD(0x3280 + 64 * d + m), UWORD(M_SEND_LEVEL + m), true);
                link(mixer, UWORD(0x2280 + 64 * d + m), UWORD(M_SEND_ON + m), true);
                link(mixer, UWORD(0x2A80 + 64 * d + m), UWORD(M_SEND_PRE + m), true);
                if (pan)
                    link(mixer, UWORD(0x3A80 + 64 * d + m), UWORD(M_SEND_PAN + m), true);
            }
        };
        // A mono bus has no pan, so the pan link is made just for the stereo buses, which also
        // advance m by two.
        sends(c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes, 1, false);
        sends(c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes, 2, true);
    }
    // Here the channel picks the row and the DCA the column: channel 6 with DCA index 2 is at
    // 0x4280 + 192 + 2 = 0x4342.
    for (int k = 0; k < kNumberOfDCAs; ++k)
        link(mixer, UWORD(0x4280 + 32 * d + k), UWORD(M_DCA_ASSIGN_1 + k), true);
    link(mixer, UWORD(0x46A0 + d), M_WEDGE_ASSIGN, true);
    link(mixer, UWORD(0x46C0 + d), M_IEM_ASSIGN, true);
    link("Scene safe manager", UWORD(0x1820 + d), M_MAIN_SCENE_SAFE, true);
    link("FX Return Channel Name Colour Manager", UWORD(0x1000 + n), M_NAME, false);
    link("FX Return Channel Name Colour Manager", UWORD(0x1010 + n), M_COLOUR, false);
    // The repeater lives on this side: no prefix; the peak lamp follows the left side only.
    const UWORD meter = UWORD(0x1741 + 16 * (n / 2) + 2 * (n % 2));
    // Two returns share a block of 16 meter addresses: return 2 has its left meter at 0x1751 and
    // return 3 at 0x1753, each with the right side one higher.
    CreateAssignmentsUtility("Metering Repeater", meter, mObjectName, M_METER_MONO_LEFT, false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", UWORD(meter + 1), mObjectName, M_METER_RIGHT, false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", UWORD(0x193D + n), mObjectName, M_PEAK_MONO_LEFT, false, 0, 1);
}

void cStripFXReturnChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    // The path is the rack prefix followed by the object name, cut to the buffer size by snprintf.
    // The address leaves ten PAFL numbers per mixer channel: channel 6 with number 2 is 0x1940 +
    // 60 + 2 = 0x197E.
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof path, "%s%s", mRack ? mRack->GetMixRackPrefix() : "", "FX Return Mixer");
    CreateAssignmentsUtility(path, UWORD(0x1940 + 10 * mConfig.mDSPChannel + paflNumber), mObjectName, M_PAFL, true,
                             remove, 1);
}

int cStripFXReturnChannel::RotaryFunction() const
{
    // Without a manager the strip acts as if the rotaries were on gain trim, so the pan and send
    // displays stay out of play.
    return mManager ? mManager->GetRotaryFunction() : eRotaryFunctionGainTrim;
}

bool cStripFXReturnChannel::CurrentMixIsSend() const
{
    // Covers the four aux and FX send types through their enum order. The bound on the DSP channel
    // lets callers index mAuxGain and the other send arrays directly after a true result.
    return mCurrentMixChannelType >= eMonoAuxChannelStrip && mCurrentMixChannelType <= eStereoFXSendChannelStrip &&
           mCurrentMixDSPChannel < kMixes;
}

bool cStripFXReturnChannel::IsSendPan() const
{
    // Just a stereo bus can be panned into. IsMainPan lists none of these types, so the two tests
    // never both hold.
    return (mCurrentMixChannelType == eStereoAuxChannelStrip || mCurrentMixChannelType == eStereoFXSendChannelStrip) &&
           mCurrentMixDSPChannel < kMixes;
}

// The mixes for which the pan rotary works the return's main pan. Mono groups, matrices, DCAs,
// wedges and IEMs are not among them.
bool cStripFXReturnChannel::IsMainPan()
{
    switch (mCurrentMixChannelType) {
    case eNoChannelStrip:
    case eInputChannelStrip:
    case eStereoGroupChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip: return true;
    default: return false;
    }
}

bool cStripFXReturnChannel::Allowed(int permission)
{
    // With no manager or no permissions object the action is allowed. A refusal also calls
    // PermissionBlocked, so test this last, once the press would otherwise take effect.
    cStripPermissions* permissions = mManager ? mManager->GetPermissions() : nullptr;
    if (!permissions || permissions->GetCurrentUserPermission(eUserPermissions(permission)))
        return true;
    permissions->PermissionBlocked();
    return false;
}

void cStripFXReturnChannel::SetGroupAssign(bool on, UBYTE m)
{
    StoreAssign(mGroupAssign, kMixes, m, on, M_GROUP_ON);
}

void cStripFXReturnChannel::SetAuxAssign(bool on, UBYTE m)
{
    StoreAssign(mAuxAssign, kMixes, m, on, M_SEND_ON);
}

void cStripFXReturnChannel::SetAuxGain(UWORD level, UBYTE m)
{
    StoreWord(mAuxGain, kMixes, m, level, M_SEND_LEVEL);
}

void cStripFXReturnChannel::SetAuxPan(UWORD pan, UBYTE m)
{
    StoreWord(mAuxPan, kMixes, m, pan, M_SEND_PAN);
}

void cStripFXReturnChannel::EntrypointMessage(cQZNetMessage& message)
{
    using namespace StripFXReturnChannelFile;
    const int method = message.mMethod;
    // The send parameters form one run of five blocks of kMixes, from group on to send pan; the
    // rest goes to the base class. An offset of 2 * kMixes + 5 gives field 2, pre, for bus 5.
    // Changing the order of the blocks would break this division.
    if (method < M_GROUP_ON || method >= M_SEND_PAN + kMixes) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const int field = (method - M_GROUP_ON) / kMixes; // group on, send on, pre, level, pan
    const int m = (method - M_GROUP_ON) % kMixes;
    const bool word = field >= 3;
    // Gain and pan are two bytes, the flags one, and the length is checked before the buffer is
    // read.
    if (!RequireLength(message, word ? 2 : 1))
        return;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    const int current = mCurrentMixChannelType;
    // The bus number alone is not enough, as other kinds of mix have DSP channels with the same
    // numbers, so the type the configuration gives bus m must match the current one too.
    const bool currentSend = CurrentMixIsSend() && GetAuxType(UBYTE(m)) == current && m == mCurrentMixDSPChannel;
    switch (field) {
    case 0:
        mGroupAssign[m] = value != 0;
        // Groups are looked up with GetMixType, the sends above with GetAuxType, so this test
        // cannot use currentSend.
        if (GetMixType(UBYTE(m)) == current && m == mCurrentMixDSPChannel)
            UpdateListenersOnIcon(mGroupAssign[m]);
        break;
    case 1:
        mAuxAssign[m] = value != 0;
        if (currentSend)
            UpdateListenersOnIcon(mAuxAssign[m]);
        break;
    case 2:
        mAuxPre[m] = value != 0;
        if (currentSend)
            UpdateListenersPreIcon(mAuxPre[m]);
        break;
    case 3:
        mAuxGain[m] = value;
        // Done before the currentSend test because a custom rotary can be set to a bus that is not
        // the current mix.
        ShowSendOnCustomRotaries(UBYTE(m), value);
        if (!currentSend)
            break;
        // The fader follows the send just while sends on faders are in use and the rotaries do not
        // have them; otherwise it shows the main level and must not move.
        if (!(mManager && mManager->GetNoSendsOnFaders()) && RotaryFunction() != eRotaryFunctionSendsOnRotaries)
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (RotaryFunction() == eRotaryFunctionSendsOnRotaries)
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
        break;
    default:
        mAuxPan[m] = value;
        if (!currentSend)
            break;
        UpdateListenersPanRotary(nullptr, value);
        if (RotaryFunction() == eRotaryFunctionPan)
            UpdateListenersLowerDisplay(eLowerDisplayPan, CCValueToSegmentCount(0, kPanSegmentsUpper, value, false));
        break;
    }
}

// Returns the bar for the lower display but leaves colour and name in mRotaryColour and
// mRotaryFunctionName. Callers that show the bar have to send those two on afterwards, or
// listeners keep the old ones.
std::pair<eLowerDisplayType, UBYTE> cStripFXReturnChannel::SetRotaryFunctionDisplay(int function)
{
    using namespace StripFXReturnChannelFile;
    if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4)
        return SetCustomRotaryDisplay(eCustomRotaryId(function - eRotaryFunctionCustom1));
    // Whatever has no display of its own here goes dark, so that a strip
    // never keeps the bar, ring or name of the channel it showed before.
    std::pair<eLowerDisplayType, UBYTE> display{eLowerDisplayOff, 0};
    const char* name = "";
    mRotaryColour = eRGBLEDOff;
    // CurrentMixIsSend is tested before mAuxGain is read because it also bounds the index. The
    // colour is that of the bus being fed.
    if (function == eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        display = {eLowerDisplayLevel,
                   CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mAuxGain[mCurrentMixDSPChannel], true)};
        mRotaryColour =
            eRGBLEDColours(mManager ? mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber) : 0);
        name = "Send";
    } else if (function == eRotaryFunctionPan && (IsMainPan() || IsSendPan())) {
        // The condition above makes sure that one of the two pans applies, so when it is not the
        // main pan the DSP channel is a valid index into mAuxPan.
        display = {eLowerDisplayPan, CCValueToSegmentCount(0, kPanDisplayUpper,
                                                           IsMainPan() ? mMainPan : mAuxPan[mCurrentMixDSPChannel],
                                                           false)};
        mRotaryColour = eRGBLEDColours(3);
        name = "Balance";
    }
    std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", name);
    return display;
}

void cStripFXReturnChannel::UpdateListenersRotaryDisplay(int function)
{
    const auto display = SetRotaryFunctionDisplay(function);
    UpdateListenersLowerDisplay(display.first, display.second);
}

// With a listener it sets up that one, without one it updates them all, from the same decisions.
// It also sets mFaderFollowsMainLevel, so it has to run after the current mix changes and before
// the next fader move.
void cStripFXReturnChannel::ShowKeysAndFader(cChannelListener* listener)
{
    const int type = mCurrentMixChannelType;
    const int i = mCurrentMixDSPChannel;
    int icon = type;
    bool on = false, pre = false, send = false;
    eChannelStripShiftMode onMode = eShiftMode0, preMode = eShiftMode2;
    switch (type) {
    case eNoChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        // With no mix or a matrix the strip shows the main icon with its keys off, as the return
        // has no send to a matrix.
        icon = eMainChannelStrip;
        onMode = eShiftMode2;
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: on = GetGroupAssign(UBYTE(i)); break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        on = GetAuxAssign(UBYTE(i));
        pre = GetAuxPre(UBYTE(i));
        preMode = eShiftMode0;
        // send does two jobs: it lets the fader show a send level, and it guards the reads of
        // mAuxGain[i] below.
        send = i < kMixes;
        break;
    case eMainChannelStrip: on = UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign; break;
    case eDCAChannelStrip: on = GetDCAAssign(UBYTE(i)); break;
    case eMonoWedgeChannelStrip: on = mWedgeAssign; break;
    case eStereoIEMChannelStrip: on = mIEMAssign; break;
    default:
        // An unknown type leaves before anything is shown, so keys, fader and flag keep their
        // state. The error is logged just on the Connect path, where there is a listener.
        if (type == 9 || type > eStereoIEMChannelStrip) {
            if (listener)
                QZ_ERROR("Unknown mCurrentMixChannelType");
            return;
        }
        // The types left over, such as an input or an FX return, show the main assignment under
        // the main icon.
        icon = eMainChannelStrip;
        on = mMainAssign;
        break;
    }
    const bool offFaders = mManager && (mManager->GetNoSendsOnFaders() ||
                                        mManager->GetRotaryFunction() == eRotaryFunctionSendsOnRotaries);
    // The fader shows the main level unless the current mix is a send, sends on faders are in use
    // and the rotaries do not have the sends.
    mFaderFollowsMainLevel = !send || offFaders;
    const UWORD fader = mFaderFollowsMainLevel ? mMainLevel : mAuxGain[i];
    if (listener) {
        listener->SetMixChannelIcon(eChannelStripType(icon));
        listener->SetOnIcon(on);
        listener->SetMixAssignMode(onMode);
        listener->SetFader(fader);
        listener->SetPreIcon(pre);
        listener->SetPrePostMode(preMode);
        // The send rotary is set here for a single listener; for the others SelectMixChannel has
        // already sent it.
        if (send)
            listener->SetSORRotary(mAuxGain[i]);
        return;
    }
    UpdateListenersMixChannelIcon(eChannelStripType(icon));
    UpdateListenersOnIcon(on);
    UpdateListenersMixAssignMode(onMode);
    UpdateListenersFader(nullptr, fader);
    UpdateListenersPreIcon(pre);
    UpdateListenersPrePostMode(preMode);
}

void cStripFXReturnChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // The base call comes first, since IsMainPan, IsSendPan and the display code read the
    // mCurrentMix fields.
    cChannelStripControl::SelectMixChannel(type, number, dspChannel);
    if (IsMainPan())
        UpdateListenersPanRotary(nullptr, mMainPan);
    else if (IsSendPan())
        UpdateListenersPanRotary(nullptr, mAuxPan[mCurrentMixDSPChannel]);
    UpdateListenersSORRotary(nullptr, GetAuxGain(mCurrentMixDSPChannel));
    // Only the functions that follow the current mix change their display.
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries || function == eRotaryFunctionPan)
        UpdateListenersRotaryDisplay(function);
    // These two come after the display update because SetRotaryFunctionDisplay is what stores the
    // new colour and name.
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    ShowKeysAndFader(nullptr);
}

void cStripFXReturnChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    if (!listener)
        return;
    // Called before the colour and name are sent, as it sets both members.
    const auto display = SetRotaryFunctionDisplay(RotaryFunction());
    listener->SetLowerDisplay(display.first, display.second);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    // Custom rotaries set to a send get range and value from this class. For the others
    // CustomSendBus answers 255, which fails the bound, and they keep what the base call gave
    // them.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        const UBYTE b = CustomSendBus(eCustomRotaryId(id));
        if (b >= kMixes)
            continue;
        listener->SetCustomRotaryRange(eCustomRotaryId(id), kLevelRotaryLower, kLevelRotaryUpper, true);
        listener->SetCustomRotaryValue(eCustomRotaryId(id), mAuxGain[b]);
    }
    if (IsMainPan())
        listener->SetPanRotary(mMainPan);
    else if (IsSendPan())
        listener->SetPanRotary(mAuxPan[mCurrentMixDSPChannel]);
    ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripFXReturnChannel::RotaryFunctionChange()
{
    // A function beyond those known leaves the display as it is.
    const int function = RotaryFunction();
    if (function <= eRotaryFunctionSendsOnRotaries)
        UpdateListenersRotaryDisplay(function);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // Putting the sends on the rotaries hands the fader to the main level. Taking them off hands
    // it back to the send, if the current mix is one and sends on faders are in use. The flag is
    // set first, so the next move goes to the value shown.
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (!(mManager && mManager->GetNoSendsOnFaders()) && CurrentMixIsSend()) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mAuxGain[mCurrentMixDSPChannel]);
    }
}

void cStripFXReturnChannel::NoSendsOnFadersChanged()
{
    if (mManager && mManager->GetNoSendsOnFaders()) {
        mFaderFollowsMainLevel = true;
        // When sends on faders come back while the rotaries have the sends, neither branch runs
        // and the fader stays on the main level.
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (RotaryFunction() != eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mAuxGain[mCurrentMixDSPChannel]);
    }
}

void cStripFXReturnChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    using namespace StripFXReturnChannelFile;
    cChannelStripControl::SurfaceFader(value, listener);
    // The base class has already had the move. The send is written just when the fader stands for
    // it, and the second test keeps the index within the arrays.
    if (mFaderFollowsMainLevel || !CurrentMixIsSend())
        return;
    SetAuxGain(value, mCurrentMixDSPChannel);
    ShowSendOnCustomRotaries(mCurrentMixDSPChannel, value);
    UpdateListenersSORRotary(nullptr, value);
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries)
        UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                    CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
}

void cStripFXReturnChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    using namespace StripFXReturnChannelFile;
    // The rotary position is passed on even when the current mix is not a send; the value is then
    // not stored.
    UpdateListenersSORRotary(listener, value);
    if (!CurrentMixIsSend())
        return;
    SetAuxGain(value, mCurrentMixDSPChannel);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, true));
    DisplayGainValueText(listener, value);
    ShowSendOnCustomRotaries(mCurrentMixDSPChannel, value);
}

void cStripFXReturnChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    // The main pan is written through SetImageControl1, a send's pan into mAuxPan. With neither,
    // the method returns before the display and text, which would show a pan that does not exist.
    if (IsMainPan())
        SetImageControl1(value);
    else if (IsSendPan())
        SetAuxPan(value, mCurrentMixDSPChannel);
    else
        return;
    UpdateListenersLowerDisplay(eLowerDisplayPan,
                                CCValueToSegmentCount(0, StripFXReturnChannelFile::kPanSegmentsUpper, value, false));
    DisplayPanValueText(listener, value);
}

// The on and pre keys share this, with the array, its first parameter and the lamp chosen by the
// caller. The index is tested before the permission, so a press on a channel out of range raises
// no blocked notice.
void cStripFXReturnChannel::ToggleFlag(bool* flags, UWORD parameter, bool pre)
{
    const int i = mCurrentMixDSPChannel;
    if (i >= kMixes || !Allowed(eUP_ChannelRouting))
        return;
    flags[i] = !flags[i];
    InformUBYTE(UWORD(parameter + i), BoolToUBYTE(flags[i]));
    if (pre)
        UpdateListenersPreIcon(flags[i]);
    else
        UpdateListenersOnIcon(flags[i]);
}

// The current mix picks what the key assigns: main, a group, a send, a DCA, the wedge or the IEM.
// DCAs need their own permission, the rest channel routing. With no mix or a matrix the key does
// nothing.
void cStripFXReturnChannel::ToggleOn(cChannelListener* listener)
{
    switch (mCurrentMixChannelType) {
    case eInputChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip:
        if (Allowed(eUP_ChannelRouting))
            ToggleMainOn(listener);
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: ToggleFlag(mGroupAssign, M_GROUP_ON, false); break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: ToggleFlag(mAuxAssign, M_SEND_ON, false); break;
    case eDCAChannelStrip:
        if (Allowed(eUP_DCAAssignments))
            ToggleDCAOn();
        break;
    case eMonoWedgeChannelStrip:
        if (Allowed(eUP_ChannelRouting))
            ToggleWedgeOn();
        break;
    case eStereoIEMChannelStrip:
        if (Allowed(eUP_ChannelRouting))
            ToggleIEMOn();
        break;
    default: break;
    }
}

void cStripFXReturnChannel::TogglePre()
{
    // Pre exists just for the aux and FX sends, so the key is ignored for other mixes.
    if (mCurrentMixChannelType >= eMonoAuxChannelStrip && mCurrentMixChannelType <= eStereoFXSendChannelStrip)
        ToggleFlag(mAuxPre, M_SEND_PRE, true);
}

// The lamp shows the main assignment for the main, input and FX return mixes. For the rest it
// shows some other assignment, so a change of the main one must leave it alone.
void cStripFXReturnChannel::UpdateMainOn()
{
    if (mCurrentMixChannelType == eMainChannelStrip)
        UpdateListenersOnIcon(UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign);
    else if (mCurrentMixChannelType == eInputChannelStrip || mCurrentMixChannelType == eFXReturnChannelStrip)
        UpdateListenersOnIcon(mMainAssign);
}

// Gives the bus a custom rotary controls, or 255 when it is not set to an existing send. Callers
// test the result against kMixes, and a result below it also proves that the manager and rack are
// there.
UBYTE cStripFXReturnChannel::CustomSendBus(eCustomRotaryId id) const
{
    if (!mManager || !mRack || CustomRotaryMode(id) != eCustomRotarySendLevel)
        return 255;
    // The bus number alone would name another bus for a channel the
    // configuration does not have, so its existence is checked first.
    const sMixerConfigurationSettings& mixer = mRack->GetMixerConfiguration();
    const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
    if (mixer.GetNumberOfMixChannel(key) >= kMixes)
        return 255;
    const UBYTE b = mixer.GetBusNumberForMix(key);
    return b < kMixes ? b : 255;
}

void cStripFXReturnChannel::ShowSendOnCustomRotaries(UBYTE m, UWORD value)
{
    using namespace StripFXReturnChannelFile;
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        // m is a bus below kMixes, so a rotary that answers 255 never matches, and a match means
        // mManager is set for the call below. Several rotaries can be on the same bus, so the loop
        // does not stop at the first.
        if (CustomSendBus(eCustomRotaryId(id)) != m)
            continue;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (mManager->IsCustomRotarySelected(eCustomRotaryId(id)))
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, false));
    }
}

std::pair<eLowerDisplayType, UBYTE> cStripFXReturnChannel::SetCustomRotaryDisplay(eCustomRotaryId id)
{
    using namespace StripFXReturnChannelFile;
    std::pair<eLowerDisplayType, UBYTE> display{eLowerDisplayOff, 0};
    const char* name = "";
    mRotaryColour = eRGBLEDOff;
    const eCustomRotaryMode mode = CustomRotaryMode(id);
    // b is below kMixes just in send level mode with a manager and a rack, which is what lets the
    // second branch use mManager and mAuxGain[b] without further tests. Any other mode leaves the
    // display off with an empty name.
    const UBYTE b = CustomSendBus(id);
    if (mode == eCustomRotaryChannelLevel) {
        display = {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mMainLevel, true)};
        mRotaryColour = mManager->GetCustomRotaryColour(id);
        name = "Level";
    } else if (b < kMixes) {
        const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
        display = {eLowerDisplayLevel, CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, mAuxGain[b], false)};
        mRotaryColour = eRGBLEDColours(mManager->GetChannelColour(key.mType, key.mNumber));
        name = "Send";
    }
    std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", name);
    return display;
}

void cStripFXReturnChannel::NewRotaryMode(eCustomRotaryId id)
{
    using namespace StripFXReturnChannelFile;
    const eCustomRotaryMode mode = CustomRotaryMode(id);
    const UBYTE b = CustomSendBus(id);
    if (mode == eCustomRotaryChannelLevel || b < kMixes) {
        UpdateListenersCustomRotaryRange(id, kSendLevelLower, kSendLevelUpper, true);
        // In send mode b is a valid bus and its gain is shown; in channel level mode b is 255, so
        // the main level is taken.
        UpdateListenersCustomRotaryValue(id, nullptr, b < kMixes ? mAuxGain[b] : mMainLevel);
    }
    // A rotary that is not selected has its range and value updated, but the lower display, colour
    // and name belong to the selected function and stay.
    if (!mManager || !mManager->IsCustomRotarySelected(id))
        return;
    const auto display = SetCustomRotaryDisplay(id);
    UpdateListenersLowerDisplay(display.first, display.second);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripFXReturnChannel::ChannelColoursChanged()
{
    if (!mManager)
        return;
    const int function = RotaryFunction();
    // Just two displays take their colour from a channel: a selected custom rotary on a send, and
    // sends on rotaries with a send as the current mix. Any other function returns early and keeps
    // its colour.
    if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4 &&
        CustomSendBus(eCustomRotaryId(function - eRotaryFunctionCustom1)) < kMixes) {
        const sChannelStripKey key =
            mManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(function - eRotaryFunctionCustom1));
        mRotaryColour = eRGBLEDColours(mManager->GetChannelColour(key.mType, key.mNumber));
    } else if (function == eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        mRotaryColour = eRGBLEDColours(mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber));
    } else {
        return;
    }
    UpdateListenersRotaryColour();
}

void cStripFXReturnChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    using namespace StripFXReturnChannelFile;
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    const UBYTE b = CustomSendBus(id);
    // For a rotary that is not on a send the base call above is all that happens.
    if (b >= kMixes)
        return;
    SetAuxGain(value, b);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kSendLevelLower, kSendLevelUpper, value, false));
    DisplayGainValueText(listener, value);
    UpdateListenersOtherCustomRotaryValue(id, eCustomRotarySendLevel, value);
    // The send rotary and the fader show the current mix, so they follow just when the custom
    // rotary is on that same bus. Turning a rotary set to bus 13 while bus 8 is selected moves
    // neither.
    if (!CurrentMixIsSend() || b != mCurrentMixDSPChannel)
        return;
    UpdateListenersSORRotary(nullptr, value);
    // mManager needs no null test, because CustomSendBus returns 255 without one and the method
    // has then already ended.
    if (!mManager->GetNoSendsOnFaders())
        UpdateListenersFader(nullptr, value);
}
