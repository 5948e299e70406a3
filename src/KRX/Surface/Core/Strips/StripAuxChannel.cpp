/*
 * Keeps the on, pre, level and pan of the sends that feed one aux or FX send bus, and carries them
 * between the rack's parameters and the strip's fader, rotaries and keys. The constructor works
 * out the bus number and links the parameters. After that, rack changes arrive through
 * EntrypointMessage and user moves through the Surface and Toggle methods, and both write the same
 * send arrays. ShownSend turns the current mix into one array entry, so SelectMixChannel comes
 * before a control can act on a send. mFaderFollowsMainLevel says whether the fader stands for the
 * main level or the shown send.
 */
#include "KRX/Surface/Core/Strips/StripAuxChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace StripAuxChannelFile {
constexpr UWORD kSendLevelLower = 0x5800, kSendLevelUpper = 0x8A00;
constexpr int kDCAs = 24;
constexpr UBYTE kPanSegmentsUpper = 74;
// First parameter of on, pre, level and pan of each family.
const UWORD kSendBase[cStripAuxChannel::kSendFamilies][4] = {
    {0x1136, 0x11B6, 0x1236, 0x12B6}, {0x1336, 0x1356, 0x1376, 0x1396}, {0x13B6, 0x13F6, 0x1436, 0x1476}};
// Lengths of the send arrays, in eSendFamily order like the rows of kSendBase. EntrypointMessage
// bounds each block of parameters with them, so a count longer than its block would claim
// parameters of the next field.
const int kSendCount[cStripAuxChannel::kSendFamilies] = {cStripAuxChannel::kInputs, cStripAuxChannel::kFXReturns,
                                                         cMixStrip::kMixes};

// The configuration with the mix number (and DSP channel) of the aux or FX send.
sStripConfig AuxConfig(sStripConfig config, const cStripRackContext* rack)
{
    // Without a rack there is no configuration to count buses from, so the numbers passed in stay
    // as they are.
    if (!rack)
        return config;
    // Buses run mono groups, stereo groups, mono FX sends, mono auxes, stereo FX sends, stereo
    // auxes, and a stereo bus takes two numbers. With 4 mono groups, 2 stereo groups, 2 mono FX
    // sends, 6 mono auxes and 1 stereo FX send, mono aux 3 gets 4 + 4 + 2 + 3 = 13 and stereo aux
    // 1 gets 4 + 2 + 6 + 2 + 4 + 2 = 20.
    const sMixerConfigurationSettings& c = rack->GetMixerConfiguration();
    const int c0 = c.mNumberOfMonoGroups, c1 = c.mNumberOfStereoGroups, c2 = c.mNumberOfMonoFXSends,
              c3 = c.mNumberOfStereoFXSends, c4 = c.mNumberOfMonoAuxes, n = config.mNumber;
    int mix = 0;
    switch (config.mType) {
    case eMonoFXSendChannelStrip: mix = c0 + 2 * c1 + n; break;
    case eStereoFXSendChannelStrip: mix = c0 + c2 + c4 + 2 * c1 + 2 * n; break;
    case eMonoAuxChannelStrip: mix = c0 + 2 * c1 + c2 + n; break;
    case eStereoAuxChannelStrip: mix = c0 + c2 + c4 + 2 * c3 + 2 * c1 + 2 * n; break;
    default: QZ_ERROR("Not an aux or FX send strip: type %d", int(config.mType)); break;
    }
    config.mMixNumber = UBYTE(mix);
    config.mDSPChannel = UBYTE(mix);
    return config;
}
} // namespace StripAuxChannelFile

// The bus numbers are worked out in the initialiser list because the base class takes the finished
// configuration. The body sets mStereo and mFXNumber before it calls CreateAuxAssignments, which
// builds addresses from both.
cStripAuxChannel::cStripAuxChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                   cStripRackContext* rack, cChannelMapperDiscovery* discovery, bool isFXSend,
                                   const cPatchExpanderStatus* surfaceExpanders,
                                   const cPatchExpanderStatus* rackExpanders)
    : cMixStrip(name, kNumberOfParameters, StripAuxChannelFile::AuxConfig(config, rack), manager, rack,
                discovery, surfaceExpanders, rackExpanders),
      mIsFXSend(isFXSend)
{
    mStereo = mConfig.mType == eStereoAuxChannelStrip || mConfig.mType == eStereoFXSendChannelStrip;
    if (mIsFXSend) {
        // FX numbers count the mono sends first and the stereo sends after them: with 2 mono
        // sends, stereo send 1 is FX number 3. Without a rack the offset is 0.
        mFXNumber = UBYTE(mConfig.mNumber + (mConfig.mType == eStereoFXSendChannelStrip && mRack
                                                 ? mRack->GetMixerConfiguration().mNumberOfMonoFXSends
                                                 : 0));
        std::strcpy(mSocketIdString, "      ");
    } else {
        SetSocketIDString();
    }
    SetDSPChannelString();
    CreateAuxAssignments(mRack ? mRack->GetMixRackPrefix() : "");
}

cStripAuxChannel::~cStripAuxChannel()
{
    // Called from this destructor, so it runs while the send arrays and this class's overrides
    // still exist.
    Unregister();
}

// An aux logs an error and answers 0, which is also the number of the first FX send, so a caller
// has to tell the two apart with IsFXSendStrip.
UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    if (!mIsFXSend) {
        QZ_ERROR("Aux channels do not have an FX number");
        return 0;
    }
    return mFXNumber;
}

// A stereo group takes two mix numbers and is visited once, by its left one. With 4 mono and 2
// stereo groups the calls get 0, 1, 2, 3, 4 and 6. Without a rack nothing is called, so neither
// the links nor SetAllFlags touch a group.
template <typename F> void cStripAuxChannel::ForEachGroupSend(F call) const
{
    if (!mRack)
        return;
    const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
    for (int g = 0; g < c.mNumberOfMonoGroups; ++g)
        call(UBYTE(g));
    for (int s = 0; s < c.mNumberOfStereoGroups; ++s)
        call(UBYTE(c.mNumberOfMonoGroups + 2 * s));
}

void cStripAuxChannel::CreateAuxAssignments(const char* prefix)
{
    using namespace StripAuxChannelFile;
    // LinkRackObject takes the two flags in the opposite order to this lambda: twoWay first, then
    // sync as 1 or 0.
    auto link = [&](const char* object, UWORD source, UWORD parameter, bool sync, bool twoWay) {
        LinkRackObject(prefix, object, source, parameter, twoWay, sync ? 1 : 0);
    };
    if (!mIsFXSend) {
        CreateAssignments();
        CreateMatrixAssignments();
    }
    // d is the column of this bus in the source tables, where each source has a row of 64. Input 5
    // on bus 13 has its on flag at 0x5A00 + 320 + 13 = 0x5B4D, linked to M_INPUT_ON + 5. A bus
    // number of 64 or more would run into the next source's row.
    const int d = mConfig.mDSPChannel;
    for (int i = 0; i < kInputs; ++i) {
        link("Input Mixer", UWORD(0x5A00 + 64 * i + d), UWORD(M_INPUT_ON + i), true, true);
        link("Input Mixer", UWORD(0x7A00 + 64 * i + d), UWORD(M_INPUT_PRE + i), true, true);
        link("Input Mixer", UWORD(0x9A00 + 64 * i + d), UWORD(M_INPUT_LEVEL + i), true, true);
        link("Input Mixer", UWORD(0xBA00 + 64 * i + d), UWORD(M_INPUT_PAN + i), true, true);
    }
    // FX returns are stereo and hold two mixer channels each, so the loop links the even, left
    // channel. FX return strip 3 is channel 6 here, which matches the DSP channel ShownSend uses
    // as the index.
    for (int r = 0; r < kFXReturns; r += 2) {
        link("FX Return Mixer", UWORD(0x2280 + 64 * r + d), UWORD(M_FX_RETURN_ON + r), true, true);
        link("FX Return Mixer", UWORD(0x2A80 + 64 * r + d), UWORD(M_FX_RETURN_PRE + r), true, true);
        link("FX Return Mixer", UWORD(0x3280 + 64 * r + d), UWORD(M_FX_RETURN_LEVEL + r), true, true);
        link("FX Return Mixer", UWORD(0x3A80 + 64 * r + d), UWORD(M_FX_RETURN_PAN + r), true, true);
    }
    const int m = mConfig.mMixNumber;
    ForEachGroupSend([&](UBYTE g) {
        link("Mix Mixer", UWORD(0x2280 + 64 * g + m), UWORD(M_GROUP_ON + g), true, true);
        link("Mix Mixer", UWORD(0x3280 + 64 * g + m), UWORD(M_GROUP_PRE + g), true, true);
        link("Mix Mixer", UWORD(0x4280 + 64 * g + m), UWORD(M_GROUP_LEVEL + g), true, true);
        link("Mix Mixer", UWORD(0x5280 + 64 * g + m), UWORD(M_GROUP_PAN + g), true, true);
    });
    const int n = mConfig.mNumber;
    // For an aux the mix strip's own CreateAssignments was called above, so just the name and
    // colour remain. Mono and stereo auxes have separate managers, each counted from 0 by mNumber,
    // and their colours start at different offsets.
    if (!mIsFXSend) {
        const bool mono = mConfig.mType == eMonoAuxChannelStrip;
        const char* names = mono ? "Mono Aux Channel Name Colour Manager" : "Stereo Aux Channel Name Colour Manager";
        link(names, UWORD(0x1000 + n), M_NAME, true, false);
        link(names, UWORD((mono ? 0x1040 : 0x1020) + n), M_COLOUR, true, false);
        return;
    }
    // From here on an FX send is addressed in two ways: the mixer, scene safe and meter parameters
    // use f, which counts mono and stereo sends in one run, while the name managers use n, which
    // starts again at 0 for each kind.
    const int f = mFXNumber;
    link("FX Send Mixer", UWORD(0x1000 + f), M_MAIN_LEVEL, true, true);
    link("FX Send Mixer", UWORD(0x1010 + f), M_MUTE, true, true);
    link("FX Send Mixer", UWORD(0x12C0 + f), M_MUTED_BY_DCA, true, false);
    // Each DCA has a row of 16 FX sends, so DCA index 2 for FX number 3 is at 0x10C0 + 32 + 3 =
    // 0x10E3.
    for (int k = 0; k < kDCAs; ++k)
        link("FX Send Mixer", UWORD(0x10C0 + 16 * k + f), UWORD(M_DCA_ASSIGN_1 + k), true, true);
    link("FX Send Mixer", UWORD(0x12D0 + f), M_WEDGE_ASSIGN, true, true);
    link("FX Send Mixer", UWORD(0x12E0 + f), M_IEM_ASSIGN, true, true);
    link("Scene safe manager", UWORD(0x1900 + f), M_MAIN_SCENE_SAFE, true, true);
    const char* names = mStereo ? "Stereo FX Send Channel Name Colour Manager" : "Mono FX Send Channel Name Colour Manager";
    link(names, UWORD(0x1000 + n), M_NAME, true, false);
    link(names, UWORD(0x1010 + n), M_COLOUR, true, false);
    // Meters lie in blocks of 16 that hold two FX sends, the odd one 3 further on. FX number 4
    // gives 0x1737 + 0x20 = 0x1757 and number 5 gives 0x175A. A stereo send's right meter is the
    // next address. These links use the object name without the rack prefix.
    const UWORD meter = UWORD(((8 * f) & 0xF0) + (f % 2 ? 3 : 0) + 0x1737);
    CreateAssignmentsUtility("Metering Repeater", meter, mObjectName, M_METER_MONO_LEFT, false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", UWORD(0x192D + f), mObjectName, M_PEAK_MONO_LEFT, false, 0, 1);
    if (mStereo) // the peak lamp follows the left side only
        CreateAssignmentsUtility("Metering Repeater", UWORD(meter + 1), mObjectName, M_METER_RIGHT, false, 0, 0);
}

void cStripAuxChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (!mIsFXSend) {
        cMixStrip::CreatePAFLAssignments(remove, paflNumber);
        return;
    }
    // Each FX send has ten PAFL parameters, one per PAFL number: FX number 3 with PAFL number 2 is
    // at 0x1020 + 30 + 2 = 0x1040. A PAFL number of 10 or more would address the next send.
    LinkFromRack("FX Send Mixer", UWORD(0x1020 + 10 * mFXNumber + paflNumber), M_PAFL, true, true, remove);
}


cStripAuxChannel::sSend* cStripAuxChannel::SendsOf(eSendFamily family)
{
    switch (family) {
    case eInputSends: return mInputSends;
    case eFXReturnSends: return mFXReturnSends;
    default: return mGroupSends;
    }
}

int cStripAuxChannel::SendCount(eSendFamily family) const
{
    return StripAuxChannelFile::kSendCount[family];
}

// The inverse of the search in EntrypointMessage: group send 6, field 2 (level), gives 0x1436 + 6
// = 0x143C. The index is not checked here, so callers check it against SendCount first.
UWORD cStripAuxChannel::SendParameter(eSendFamily family, int field, UBYTE index) const
{
    return UWORD(StripAuxChannelFile::kSendBase[family][field] + index);
}

const cStripAuxChannel::sSend& cStripAuxChannel::GetSend(eSendFamily family, UBYTE index) const
{
    // An index past the end yields this shared default send, so the returned reference is valid
    // for any index. The const_cast below is needed because SendsOf is not const; the entry is
    // handed out as const again.
    static const sSend kNone;
    if (index >= SendCount(family))
        return kNone;
    return const_cast<cStripAuxChannel*>(this)->SendsOf(family)[index];
}

// An unchanged flag returns early and reports nothing, unlike SetSendGain and SetSendPan, which
// store and report each value within range.
void cStripAuxChannel::SetSendAssign(eSendFamily family, bool on, UBYTE index)
{
    if (index >= SendCount(family) || SendsOf(family)[index].mOn == on)
        return;
    SendsOf(family)[index].mOn = on;
    InformUBYTE(SendParameter(family, 0, index), on ? 1 : 0);
}

void cStripAuxChannel::SetSendGain(eSendFamily family, UWORD value, UBYTE index)
{
    if (index >= SendCount(family))
        return;
    SendsOf(family)[index].mLevel = value;
    InformUWORD(SendParameter(family, 2, index), value);
}

void cStripAuxChannel::SetSendPan(eSendFamily family, UWORD value, UBYTE index)
{
    if (index >= SendCount(family))
        return;
    SendsOf(family)[index].mPan = value;
    InformUWORD(SendParameter(family, 3, index), value);
}

// Flags that already have the wanted value are skipped, so a press reports just the sends that
// change. No key lamps are updated here; when ToggleSendFlag makes the call, ShownSend has already
// found no send on the strip.
void cStripAuxChannel::SetAllFlags(bool pre, bool value)
{
    auto set = [&](eSendFamily family, UBYTE index) {
        bool& flag = pre ? SendsOf(family)[index].mPre : SendsOf(family)[index].mOn;
        if (flag == value)
            return;
        flag = value;
        InformUBYTE(SendParameter(family, pre ? 1 : 0, index), value ? 1 : 0);
    };
    for (int i = 0; i < kInputs; ++i)
        set(eInputSends, UBYTE(i));
    for (int r = 0; r < kFXReturns; ++r)
        set(eFXReturnSends, UBYTE(r));
    // Groups go through ForEachGroupSend, so the right-hand numbers of stereo groups are never
    // switched or reported.
    ForEachGroupSend([&](UBYTE g) { set(eGroupSends, g); });
}

void cStripAuxChannel::SetGlobalAssign(bool on) { SetAllFlags(false, on); }

void cStripAuxChannel::SetGlobalPre(bool pre) { SetAllFlags(true, pre); }

// A true result guarantees an index inside the family's array. On false, family may be unset and
// index holds a channel of some other kind, so neither may be used.
bool cStripAuxChannel::ShownSend(eSendFamily& family, UBYTE& index) const
{
    index = mCurrentMixDSPChannel;
    switch (mCurrentMixChannelType) {
    case eInputChannelStrip: family = eInputSends; break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: family = eGroupSends; break;
    case eFXReturnChannelStrip: family = eFXReturnSends; break;
    default: return false;
    }
    return index < SendCount(family);
}

void cStripAuxChannel::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    int family = -1, field = 0, index = 0;
    // Finds the block that holds the method. For 0x1240 the offsets from the input blocks are 266
    // for on and 138 for pre, both past 127, then 10 for level, so the result is input send 10,
    // level. The subtraction is done in int, so a method below a block gives a negative offset and
    // is refused.
    for (int f = 0; f < kSendFamilies && family < 0; ++f)
        for (int k = 0; k < 4; ++k) {
            const int offset = method - StripAuxChannelFile::kSendBase[f][k];
            if (offset >= 0 && offset < StripAuxChannelFile::kSendCount[f]) {
                family = f, field = k, index = offset;
                break;
            }
        }
    // Parameters outside the send blocks, such as the main level or mute, belong to the base
    // class.
    if (family < 0) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    const bool word = field >= 2;
    // Level and pan are two bytes, on and pre one. The length has to be checked before the buffer
    // is read.
    if (!RequireLength(message, word ? 2 : 1))
        return;
    sSend& send = SendsOf(eSendFamily(family))[index];
    eSendFamily shownFamily;
    UBYTE shownIndex;
    // A send can change while the strip shows another one, so the value is stored in any case and
    // the controls move just when family and index both match. The && order matters: shownFamily
    // is not set when ShownSend fails.
    const bool shown = ShownSend(shownFamily, shownIndex) && shownFamily == family && shownIndex == index;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    const bool rotaries = mManager && mManager->GetRotaryFunction() == eRotaryFunctionSendsOnRotaries;
    switch (field) {
    case 0:
        send.mOn = value != 0;
        if (shown)
            UpdateListenersOnIcon(send.mOn);
        break;
    case 1:
        send.mPre = value != 0;
        if (shown)
            UpdateListenersPreIcon(send.mPre);
        break;
    case 2:
        send.mLevel = value;
        if (!shown)
            break;
        // The fader takes the level just when it stands for sends: not while sends on faders are
        // turned off, and not while the rotaries have the sends, when it shows the main level. The
        // rotary position is updated either way.
        if (!(mManager && mManager->GetNoSendsOnFaders()) && !rotaries)
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (rotaries)
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(StripAuxChannelFile::kSendLevelLower,
                                                              StripAuxChannelFile::kSendLevelUpper, value, true));
        break;
    default:
        send.mPan = value;
        if (!shown)
            break;
        UpdateListenersPanRotary(nullptr, value);
        if (mManager && mManager->GetRotaryFunction() == eRotaryFunctionPan)
            UpdateListenersLowerDisplay(eLowerDisplayPan,
                                        CCValueToSegmentCount(0, StripAuxChannelFile::kPanSegmentsUpper, value, false));
        break;
    }
}

void cStripAuxChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    // The base class sees each move first. The send is written in addition when the fader
    // currently stands for it, as recorded by the last mix, rotary function or sends-on-faders
    // change.
    cMixStrip::SurfaceFader(value, listener);
    eSendFamily family;
    UBYTE index;
    if (!mFaderFollowsMainLevel && ShownSend(family, index))
        SetSendGain(family, value, index);
}

void cStripAuxChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    eSendFamily family;
    UBYTE index;
    // With no shown send, for instance when a matrix is the current mix, the base class handles
    // the move.
    if (!ShownSend(family, index)) {
        cMixStrip::SurfaceSORRotary(value, listener);
        return;
    }
    UpdateListenersSORRotary(listener, value);
    SetSendGain(family, value, index);
    UpdateListenersLowerDisplay(eLowerDisplayLevel, CCValueToSegmentCount(StripAuxChannelFile::kSendLevelLower,
                                                                          StripAuxChannelFile::kSendLevelUpper, value,
                                                                          true));
    DisplayGainValueText(listener, value);
}

void cStripAuxChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    eSendFamily family;
    UBYTE index;
    // Pan into this bus exists just when the bus is stereo. A stereo matrix is the other way
    // round: there this strip is the source, so even a mono aux has a pan to it. In any other case
    // the rotary position is passed on above, but no value is stored and no display changes.
    if (mStereo && ShownSend(family, index))
        SetSendPan(family, value, index);
    else if (!mIsFXSend && mCurrentMixChannelType == eStereoMatrixChannelStrip)
        SetMatrixPan(value, mCurrentMixDSPChannel);
    else
        return;
    UpdateListenersLowerDisplay(eLowerDisplayPan,
                                CCValueToSegmentCount(0, StripAuxChannelFile::kPanSegmentsUpper, value, false));
    DisplayPanValueText(listener, value);
}

// Turning sends on faders off puts the main level on the fader at once. Turning them on brings
// back the shown send, unless the rotaries have the sends, because RotaryFunctionChange has then
// already given the fader to the main level.
void cStripAuxChannel::NoSendsOnFadersChanged()
{
    eSendFamily family;
    UBYTE index;
    if (mManager && mManager->GetNoSendsOnFaders()) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (mManager && mManager->GetRotaryFunction() == eRotaryFunctionSendsOnRotaries) {
        return;
    } else if (ShownSend(family, index)) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, GetSend(family, index).mLevel);
    } else {
        cMixStrip::NoSendsOnFadersChanged();
    }
}

void cStripAuxChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // The base call comes first because GetPanValue, ShownSend and the display helpers below read
    // the mCurrentMix fields rather than the arguments.
    cMixStrip::SelectMixChannel(type, number, dspChannel);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    eSendFamily family;
    UBYTE index;
    const bool shown = ShownSend(family, index);
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries) {
        // Without a shown send an aux keeps its send to a selected matrix, as
        // Connect does; anything else, and an FX send's matrix, goes dark.
        ShowRotaryDisplay(shown ? SendRotaryDisplay(GetSend(family, index).mLevel)
                                : RotaryDisplay(eRotaryFunctionSendsOnRotaries));
    } else if (function == eRotaryFunctionPan) {
        ShowRotaryDisplay(RotaryDisplay(eRotaryFunctionPan));
    }
    if (shown) {
        const sSend& send = GetSend(family, index);
        UpdateListenersMixChannelIcon(type);
        UpdateListenersOnIcon(send.mOn);
        UpdateListenersMixAssignMode(eShiftMode0);
        UpdateListenersSORRotary(nullptr, send.mLevel);
        // DecideFader has to run before the fader update, which reads mFaderFollowsMainLevel to
        // choose between the main level and the send level.
        DecideFader(true);
        UpdateListenersFader(nullptr, mFaderFollowsMainLevel ? mMainLevel : send.mLevel);
        UpdateListenersPreIcon(send.mPre);
        UpdateListenersPrePostMode(eShiftMode0);
        return;
    }
    // The range test relies on the enum order from mono aux to main, with the FX sends in between.
    // An aux with a matrix selected takes neither branch and keeps what the base call showed,
    // while an FX send has no matrix sends and falls back to its main level.
    const bool ownKind = type == eNoChannelStrip || (type >= eMonoAuxChannelStrip && type <= eMainChannelStrip);
    if (ownKind || (mIsFXSend && (type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip))) {
        UpdateListenersMixChannelIcon(eMainChannelStrip);
        mFaderFollowsMainLevel = true;
        UpdateListenersOnIcon(false);
        // Mode 1 marks the strip that is itself the current mix, where the keys switch its sends
        // together. Matrices get mode 2 even then.
        const eChannelStripShiftMode mode = ownKind ? (mIsCurrentMix ? eShiftMode1 : eShiftMode2) : eShiftMode2;
        UpdateListenersMixAssignMode(mode);
        UpdateListenersFader(nullptr, mMainLevel);
        UpdateListenersPreIcon(false);
        UpdateListenersPrePostMode(mode);
    } else if (type == 9 || type > eStereoIEMChannelStrip) {
        QZ_ERROR("Unknown mCurrentMixChannelType");
    }
}

// Brings one newly attached listener to the state SelectMixChannel gives to them all, so a change
// to the cases in one method usually has to be made in the other too.
void cStripAuxChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    if (!listener)
        return;
    eSendFamily family;
    UBYTE index;
    const bool shown = ShownSend(family, index);
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries) {
        if (shown) {
            const sRotaryDisplay display = SendRotaryDisplay(GetSend(family, index).mLevel);
            listener->SetLowerDisplay(display.mType, display.mSegments);
            // Colour and name are kept in the strip as well as shown, since the two calls below
            // read them. Without a shown send they send whatever the strip last stored.
            mRotaryColour = display.mColour;
            std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", display.mName);
        }
        listener->SetRotaryColour(mRotaryColour);
        listener->SetRotaryFunctionName(mRotaryFunctionName);
    }
    const int current = mCurrentMixChannelType;
    if (shown) {
        const sSend& send = GetSend(family, index);
        listener->SetMixChannelIcon(mCurrentMixChannelType);
        listener->SetOnIcon(send.mOn);
        listener->SetMixAssignMode(eShiftMode0);
        DecideFader(true);
        listener->SetFader(mFaderFollowsMainLevel ? mMainLevel : send.mLevel);
        listener->SetSORRotary(send.mLevel);
        listener->SetPreIcon(send.mPre);
        listener->SetPrePostMode(eShiftMode0);
    } else if (current == eNoChannelStrip || (current >= eMonoAuxChannelStrip && current <= eMainChannelStrip) ||
               (mIsFXSend && (current == eMonoMatrixChannelStrip || current == eStereoMatrixChannelStrip))) {
        const bool ownKind = current != eMonoMatrixChannelStrip && current != eStereoMatrixChannelStrip;
        listener->SetMixChannelIcon(eMainChannelStrip);
        mFaderFollowsMainLevel = true;
        listener->SetOnIcon(false);
        const eChannelStripShiftMode mode = ownKind && mIsCurrentMix ? eShiftMode1 : eShiftMode2;
        listener->SetMixAssignMode(mode);
        listener->SetFader(mMainLevel);
        listener->SetPreIcon(false);
        listener->SetPrePostMode(mode);
    } else if (current == 9 || current > eStereoIEMChannelStrip) {
        QZ_ERROR("Unknown mCurrentMixChannelType");
    }
    // The text goes last, once the mix, rotary and fader state is settled.
    listener->SetText(GetCurrentTextDisplay());
}

void cStripAuxChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    eSendFamily family;
    UBYTE index;
    const bool shown = ShownSend(family, index);
    const int function = RotaryFunction();
    if (function == eRotaryFunctionSendsOnRotaries) {
        if (shown)
            ShowRotaryDisplay(SendRotaryDisplay(GetSend(family, index).mLevel));
        // While the rotaries have the sends the fader is the main level, with or without a shown
        // send. The flag is set before the update so that the next fader move is not written to a
        // send.
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
        return;
    }
    // Leaving sends on rotaries gives the fader back to the shown send, provided sends on faders
    // are not turned off.
    if (shown && !(mManager && mManager->GetNoSendsOnFaders())) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, GetSend(family, index).mLevel);
    }
}

cMixStrip::sRotaryDisplay cStripAuxChannel::SendRotaryDisplay(UWORD level) const
{
    // The colour is that of the current mix, the source of the send, not of this strip. Without a
    // manager it is colour 0.
    const UBYTE colour = mManager ? mManager->GetChannelColour(mCurrentMixChannelType, mCurrentMixNumber) : 0;
    return {eLowerDisplayLevel,
            CCValueToSegmentCount(StripAuxChannelFile::kSendLevelLower, StripAuxChannelFile::kSendLevelUpper, level,
                                  true),
            eRGBLEDColours(colour), "Send"};
}

bool cStripAuxChannel::ToggleAllowed()
{
    return HasPermission(eUP_ChannelRouting);
}

// True means the key has been dealt with, even when the user lacks permission or the press has no
// effect. ToggleOn relies on this to try the DCA, wedge and IEM cases just after a false.
bool cStripAuxChannel::ToggleSendFlag(bool pre)
{
    eSendFamily family;
    UBYTE index;
    const int current = mCurrentMixChannelType;
    if (ShownSend(family, index)) {
        if (!ToggleAllowed())
            return true;
        sSend& send = SendsOf(family)[index];
        bool& flag = pre ? send.mPre : send.mOn;
        flag = !flag;
        InformUBYTE(SendParameter(family, pre ? 1 : 0, index), flag ? 1 : 0);
        if (pre)
            UpdateListenersPreIcon(flag);
        else
            UpdateListenersOnIcon(flag);
        return true;
    }
    // With another aux or FX send as the current mix the press is used up without any change,
    // because one bus does not feed another here.
    if (current >= eMonoAuxChannelStrip && current <= eStereoFXSendChannelStrip) {
        // Only this strip's own key, while it is the current mix, switches every send.
        if (ToggleAllowed() && current == mConfig.mType && mCurrentMixNumber == mConfig.mNumber) {
            // The two members hold what the next press will set, not the present state. They start
            // as false and true, so the first on press switches the sends off and the second on,
            // while the first pre press makes them pre. Single sends changed in between do not
            // affect the sequence.
            bool& next = pre ? mNextGlobalPre : mNextGlobalAssign;
            SetAllFlags(pre, next);
            next = !next;
        }
        return true;
    }
    if (current == eMonoMatrixChannelStrip || current == eStereoMatrixChannelStrip) {
        // An FX send has no matrix sends, so its press is used up with no effect.
        if (ToggleAllowed() && !mIsFXSend)
            pre ? ToggleMatrixPre() : ToggleMatrixOn();
        return true;
    }
    return false;
}

void cStripAuxChannel::ToggleOn(cChannelListener*)
{
    if (ToggleSendFlag(false))
        return;
    const int current = mCurrentMixChannelType;
    // DCA assignment has its own permission; wedge and IEM use the channel routing permission, as
    // the sends do.
    if (current == eDCAChannelStrip) {
        if (HasPermission(eUP_DCAAssignments))
            ToggleDCAOn();
    } else if (current == eMonoWedgeChannelStrip) {
        if (ToggleAllowed())
            ToggleWedgeOn();
    } else if (current == eStereoIEMChannelStrip) {
        if (ToggleAllowed())
            ToggleIEMOn();
    }
}

void cStripAuxChannel::TogglePre()
{
    // The result is ignored because a DCA, wedge or IEM has no pre key to fall back on.
    ToggleSendFlag(true);
}

// value is left untouched when the result is false, so a caller must test the result. The two
// cases exclude each other, as ShownSend fails for a matrix.
bool cStripAuxChannel::GetPanValue(UWORD& value)
{
    bool found = false;
    eSendFamily family;
    UBYTE index;
    if (mStereo && ShownSend(family, index)) {
        value = GetSend(family, index).mPan;
        found = true;
    }
    if (!mIsFXSend && mCurrentMixChannelType == eStereoMatrixChannelStrip) {
        value = GetMatrixPan(mCurrentMixDSPChannel);
        found = true;
    }
    return found;
}

bool cStripAuxChannel::IsBalance()
{
    if (!mStereo)
        return false;
    switch (mCurrentMixChannelType) {
    case eInputChannelStrip:
        // Inputs are paired two by two, so DSP channels 6 and 7 both ask about pair 3. Balance
        // applies just when that pair is stereo; without a rack the answer is false.
        return mRack && mRack->GetInputConfiguration().IsPairStereo(mCurrentMixDSPChannel / 2);
    case eStereoGroupChannelStrip:
    case eFXReturnChannelStrip:
    case eStereoMatrixChannelStrip: return true;
    default: return false;
    }
}
