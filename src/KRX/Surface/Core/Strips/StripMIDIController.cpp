/*
 * Turns the movements of a strip's fader, rotaries and keys into configurable MIDI messages and
 * follows the values that come back. Surface events and values from linked objects go through
 * SendMIDIMessage, which drops repeats by comparing with the message's last value. Values from the
 * strip matcher enter through EntrypointMessage and reach MatchedValue, which records and shows
 * them without sending. The messages and is-local switches live in a block of non-volatile storage
 * that the constructor checks first. Parameter numbers and control numbers run in the same order,
 * so much of the code converts one to the other by subtraction.
 */
#include "KRX/Surface/Core/Strips/StripMIDIController.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripMessaging.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <cstring>

namespace StripMIDIControllerFile {
constexpr UWORD kCCLower = 0;
constexpr UWORD kCCUpper = 127;
constexpr const char* kNameColourManager = "MIDI Strip Name Colour Manager";
constexpr const char* kSceneSafeManager = "Surface Scene Safe Manager";
constexpr const char* kMIDIManager = "Surface MIDI Manager";
constexpr const char* kStripMatcher = "MIDI Strip Matcher";
constexpr UWORD kNameBase = 0x1000;
constexpr UWORD kColourBase = 0x1020;
constexpr UWORD kSceneSafeBase = 0x101F;
constexpr UWORD kMIDIManagerParseOnly = 0x1002;
constexpr UWORD kMatcherSettingBase = 0x1000;
constexpr UWORD kMatcherValueBase = 0x1140;
constexpr int kMatcherStrips = 32;
} // namespace StripMIDIControllerFile

cStripMIDIController::cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cStripRackContext* rack, cNonVolatileStorageManager& storage)
    : cChannelStripControl(name, kNumberOfParameters, true, config, manager, rack)
{
    mConfig.mType = eMIDIChannelStrip;
    mConfig.mDSPChannel = mConfig.mNumber;
    mConfig.mMixNumber = mConfig.mNumber;
    // The level the bank reports with every fader movement is not a level here.
    mFaderFollowsMainLevel = false;
    mStore = static_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    if (!storage.AreSentinelsCorrect(&mStore->mHead, &mStore->mTail, StorageGuards::kStripMIDIController)) {
        InitialiseDefaultSettings();
        // The sentinels are written after the defaults, so a start that is interrupted in between
        // does not leave half-filled settings marked as valid.
        cNonVolatileStorageManager::WriteSentinels(&mStore->mHead, &mStore->mTail,
                                                   StorageGuards::kStripMIDIController);
    }
    // Correct sentinels do not prove that each length is in range, so the lengths are checked too.
    // Last values begin at 0 at every start: Connect then shows fader and rotaries at 0, and a
    // first movement to 0 sends nothing.
    for (sCustomMIDIMessage& message : mStore->mMessages) {
        CheckedLength(message);
        message.mLastValue = 0;
    }
    WriteFaderValueText(0);
    CreateAssignments();
    CreateMIDIStripMatcherAssignments();
    // Its tick only counts the fader hold-off down: ticked while that runs.
    TickOnlyWhenMarked();
}

cStripMIDIController::~cStripMIDIController() = default;

// Gives each control a three-byte message: a status byte, a number derived from the strip number,
// and 0xFF, the place where SendMIDIMessage puts the value. For strip number 5 the fader's message
// is B1 05 FF, so value 100 goes out as B1 05 64.
void cStripMIDIController::InitialiseDefaultSettings()
{
    const UBYTE n = mConfig.mNumber;
    // Rows are in control order: fader, gain, pan, four custom rotaries, then mute, PAFL and mix.
    // The steps of 32 keep strips 0 to 31 off each other's numbers, and the highest, 31 + 96 =
    // 127, is still a valid MIDI data byte.
    const UBYTE defaults[kNumberOfMessages][2] = {
        {0xB1, n},
        {0xB2, n},
        {0xB2, UBYTE(n + 32)},
        {0xB2, UBYTE(n + 64)},
        {0xB2, UBYTE(n + 96)},
        {0xB2, UBYTE(n + 64)},
        {0xB2, UBYTE(n + 96)},
        {0x91, n},
        {0x91, UBYTE(n + 64)},
        {0x91, UBYTE(n + 32)},
    };
    for (int k = 0; k < kNumberOfMessages; ++k) {
        sCustomMIDIMessage& message = mStore->mMessages[k];
        std::memset(&message, 0, sizeof(message));
        message.mLength = 3;
        message.mBytes[0] = defaults[k][0];
        message.mBytes[1] = defaults[k][1];
        message.mBytes[2] = 0xFF;
    }
    std::memset(mStore->mIsLocal, 0, sizeof(mStore->mIsLocal));
}

// Repairs the length in the message itself and not just in the result, because callers go on to
// copy that many bytes into buffers sized for kMessageBytes. Zero passes as a valid length and
// stands for a control that sends nothing.
UBYTE cStripMIDIController::CheckedLength(sCustomMIDIMessage& message)
{
    if (message.mLength > kMessageBytes) {
        QZ_ERROR("Corrupt CustomMIDI Message");
        message.mLength = kCorruptLengthReplacement;
    }
    return message.mLength;
}

// --- links -----------------------------------------------------------------

void cStripMIDIController::CreateAssignments()
{
    using namespace StripMIDIControllerFile;
    // The strip number picks this strip's entry in the name, colour and scene safe ranges. Name
    // and colour only come in, scene safe is linked both ways, and the finished MIDI bytes go out
    // to the MIDI manager.
    const UBYTE n = mConfig.mNumber;
    CreateAssignmentsUtility(kNameColourManager, UWORD(kNameBase + n), mObjectName, M_NAME, false, 0, 1);
    CreateAssignmentsUtility(kNameColourManager, UWORD(kColourBase + n), mObjectName, M_COLOUR, false, 0, 1);
    CreateAssignmentsUtility(kSceneSafeManager, UWORD(kSceneSafeBase + n), mObjectName, M_MAIN_SCENE_SAFE, true, 0,
                             1);
    CreateAssignmentsUtility(mObjectName, M_MIDI_OUT, kMIDIManager, kMIDIManagerParseOnly, false, 0, 0);
}

void cStripMIDIController::CreateMIDIStripMatcherAssignments()
{
    using namespace StripMIDIControllerFile;
    const UBYTE n = mConfig.mNumber;
    for (int k = 0; k < kNumberOfMessages; ++k) {
        // Each control owns a run of 32 identifiers, one per strip. Control 2 of strip 5 gets 2 *
        // 32 + 5 = 69 (0x45), so its setting goes to 0x1045 and its matched value comes from
        // 0x1185. A strip number of 32 or more would land in the next control's run.
        const UWORD identifier = UWORD(kMatcherStrips * k + n);
        CreateAssignmentsUtility(mObjectName, UWORD(M_SETTING_FIRST + k), kStripMatcher,
                                 UWORD(kMatcherSettingBase + identifier), false, 0, 1);
        CreateAssignmentsUtility(kStripMatcher, UWORD(kMatcherValueBase + identifier), mObjectName,
                                 UWORD(M_MATCHED_FIRST + k), false, 0, 0);
    }
}

// --- sending ---------------------------------------------------------------

void cStripMIDIController::SendMIDIMessage(sCustomMIDIMessage& message, UBYTE value)
{
    // Stops repeats, and with them the echo that would arise when linked objects pass the same
    // value back. A caller that must send regardless has to change mLastValue first, as KeyPressed
    // does.
    if (value == message.mLastValue)
        return;
    // Recorded before the length is looked at, because mLastValue is also what Connect and
    // UpdateNewObject report as the control's position; a control with an empty message still
    // needs it.
    message.mLastValue = value;
    const UBYTE length = CheckedLength(message);
    if (length == 0)
        return;
    UBYTE bytes[kMessageBytes];
    // Any byte equal to 0xFF is replaced, wherever it stands, so the value may appear several
    // times or not at all. A literal 0xFF therefore cannot be configured.
    for (UBYTE i = 0; i < length; ++i)
        bytes[i] = message.mBytes[i] == 0xFF ? value : message.mBytes[i];
    StripMessaging::Inform(*this, mOut, M_MIDI_OUT, bytes, length);
}

void cStripMIDIController::InformOthersOfNewState(UWORD parameter, UWORD value, bool asWord)
{
    if (asWord)
        InformUWORD(parameter, value);
    else
        InformUBYTE(parameter, UBYTE(value));
}

// Sends the length followed by that many bytes, the layout NewSetting reads: a default fader
// message on strip 5 goes out as 03 B1 05 FF. The copy relies on CheckedLength having limited the
// length.
void cStripMIDIController::InformSetting(int control)
{
    sCustomMIDIMessage& message = mStore->mMessages[control];
    UBYTE bytes[1 + kMessageBytes];
    bytes[0] = CheckedLength(message);
    std::memcpy(bytes + 1, message.mBytes, bytes[0]);
    StripMessaging::Inform(*this, mOut, UWORD(M_SETTING_FIRST + control), bytes, UWORD(1 + bytes[0]));
}

// --- display helpers -------------------------------------------------------

void cStripMIDIController::WriteFaderValueText(UBYTE value)
{
    std::snprintf(mFaderValueText, sizeof(mFaderValueText), "%5d", int(value));
}

void cStripMIDIController::DisplayMIDIValueText(cChannelListener* listener, UWORD value)
{
    if (!listener || !ShowsValueTexts())
        return;
    char text[kLevelTextSize];
    std::snprintf(text, sizeof(text), "%5d", int(value));
    listener->SetTextWithTimeout(text, nullptr);
}

// Maps the bank's rotary function to an index into the stored messages; the third custom function
// gives eCustom0 + 2. Without a manager gain is assumed. The result is -1 for functions without a
// control here, so it must be tested before it is used as an index.
int cStripMIDIController::SelectedRotaryControl() const
{
    const int function = mManager ? int(mManager->GetRotaryFunction()) : int(eRotaryFunctionGainTrim);
    if (function == eRotaryFunctionGainTrim)
        return eGain;
    if (function == eRotaryFunctionPan)
        return ePan;
    if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4)
        return eCustom0 + (function - eRotaryFunctionCustom1);
    return -1;
}

void cStripMIDIController::ShowRotaryOnLowerDisplay(int control, UWORD value)
{
    // The lower display belongs to the selected rotary function, so a movement of another rotary
    // must leave it alone.
    if (control == SelectedRotaryControl())
        UpdateListenersLowerDisplay(eLowerDisplayGeneric,
                                    CCValueToSegmentCount(StripMIDIControllerFile::kCCLower,
                                                          StripMIDIControllerFile::kCCUpper, value, false));
}

// The listener to skip is the one whose rotary was moved and already stands at the value; null
// updates all of them. Whatever is neither gain nor pan is taken as a custom rotary, so the fader
// and the keys must not be passed in.
void cStripMIDIController::UpdateListenersRotary(int control, cChannelListener* skip, UWORD value)
{
    if (control == eGain)
        UpdateListenersGainRotary(skip, value);
    else if (control == ePan)
        UpdateListenersPanRotary(skip, value);
    else
        UpdateListenersCustomRotaryValue(eCustomRotaryId(control - eCustom0), skip, value);
}

// Returns a reference, so callers both read and change the member behind the key through it.
bool& cStripMIDIController::KeyState(eKey key)
{
    return key == eKeyMute ? mMute : key == eKeyPAFL ? mPAFL : mMixState;
}

void cStripMIDIController::UpdateListenersKey(eKey key, cChannelListener* skip, bool on)
{
    if (key == eKeyMute)
        UpdateListenersMute(skip, on);
    else if (key == eKeyPAFL)
        UpdateListenersPAFL(skip, on);
    else
        UpdateListenersMix(skip, on);
}

const char* cStripMIDIController::GetCurrentTextDisplay()
{
    if (mManager && mManager->GetView() == 1)
        return mFaderValueText;
    return cChannelStripControl::GetCurrentTextDisplay();
}

// --- surface events --------------------------------------------------------

void cStripMIDIController::SurfaceFaderRaw(UWORD position, cChannelListener* listener)
{
    // Restarts the hold-off with each movement. While it runs, EntrypointMessage ignores fader
    // values from the matcher, which may lag behind the hand on the fader.
    mFaderHoldOff = kFaderHoldOffTicks;
    MarkForTick();
    // Fader positions run at twice the MIDI value: position 201 sends 100. Listeners and linked
    // objects are given the unhalved position, so they keep the finer step.
    const UBYTE value = UBYTE((position / 2) & 0xFF);
    SendMIDIMessage(mStore->mMessages[eFader], value);
    UpdateListenersFaderRaw(listener, position);
    WriteFaderValueText(value);
    if (listener && ShowsValueTexts())
        listener->SetTextWithTimeout(mFaderValueText, nullptr);
    InformUWORD(M_FADER_POSITION, position);
}

// The common path of gain, pan and custom rotaries. The MIDI message takes the low byte, while
// displays and linked objects receive the full word. The value parameters follow M_GAIN_VALUE in
// control order, which the subtraction at the end depends on.
void cStripMIDIController::RotaryMoved(int control, UWORD value, cChannelListener* listener)
{
    SendMIDIMessage(mStore->mMessages[control], UBYTE(value & 0xFF));
    ShowRotaryOnLowerDisplay(control, value);
    UpdateListenersRotary(control, listener, value);
    DisplayMIDIValueText(listener, value);
    InformUWORD(UWORD(M_GAIN_VALUE + (control - eGain)), value);
}

void cStripMIDIController::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    RotaryMoved(eGain, value, listener);
}

void cStripMIDIController::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    RotaryMoved(ePan, value, listener);
}

void cStripMIDIController::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    // The id serves as an offset from eCustom0 into the stored messages, so one outside the four
    // rotaries would address another control.
    if (id < eCustomRotary1 || id > eCustomRotary4)
        return;
    RotaryMoved(eCustom0 + id, value, listener);
}

void cStripMIDIController::KeyPressed(eKey key, bool on, cChannelListener* listener)
{
    sCustomMIDIMessage& message = mStore->mMessages[KeyControl(key)];
    // With is-local set the strip owns the key state: it stores the state, sends the matching on
    // or off value, lights the other listeners and tells linked objects.
    if (mStore->mIsLocal[key]) {
        KeyState(key) = on;
        SendMIDIMessage(message, on ? kKeyOnValue : kKeyOffValue);
        UpdateListenersKey(key, listener, on);
        InformUBYTE(KeyStateParameter(key), BoolToUBYTE(on));
        return;
    }
    // Without is-local every press sends "on"; the LED shows only what comes back.
    message.mLastValue = 0;
    // Clearing the last value gets a repeated press past the duplicate check in SendMIDIMessage;
    // otherwise a second press with no answer in between would send nothing. The requested state
    // is not used on this path, and KeyState stays as it was until a value arrives.
    SendMIDIMessage(message, kKeyOnValue);
    if (listener) {
        if (key == eKeyMute)
            listener->SetMute(false);
        else if (key == eKeyPAFL)
            listener->SetPAFL(false);
        else
            listener->SetMix(false);
    }
}

void cStripMIDIController::SurfaceMute(bool on, cChannelListener* listener)
{
    // The press is announced separately from the resulting state. An object that receives it in
    // its pressed parameter runs KeyPressed itself and so applies its own is-local switch.
    InformUBYTE(M_MUTE_PRESSED, BoolToUBYTE(on));
    KeyPressed(eKeyMute, on, listener);
}

void cStripMIDIController::SurfacePAFL(bool on, cChannelListener* listener)
{
    InformUBYTE(M_PAFL_PRESSED, BoolToUBYTE(on));
    KeyPressed(eKeyPAFL, on, listener);
}

void cStripMIDIController::SurfaceMix(bool on, cChannelListener* listener)
{
    InformUBYTE(M_MIX_PRESSED, BoolToUBYTE(on));
    KeyPressed(eKeyMix, on, listener);
}

// Splits the MIDI range in the middle: 20 switches off, 100 switches on. For 0 and for values
// above 127 the state is left as the caller passed it in.
void cStripMIDIController::GetSwitchOnOffFromMIDIValue(bool& state, UBYTE value)
{
    if (value >= 1 && value <= 63)
        state = false;
    else if (value >= 64 && value <= 127)
        state = true;
}

// --- listeners -------------------------------------------------------------

void cStripMIDIController::Connect(cChannelListener* listener)
{
    using namespace StripMIDIControllerFile;
    if (!listener)
        return;
    // Sets the listener up completely without calling the base Connect, so a property added to
    // listeners has to be given its value here as well.
    listener->ChannelConnected(this);
    ListenerConnected(listener);
    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(false);
    listener->SetChannelType(eMIDIChannelStrip);
    listener->SetInDCAGroup(mMemberOfDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    listener->SetGateActive(false);
    listener->SetGRMeter(0);
    const bool safe = mMainSceneSafe && mPreampSceneSafe;
    listener->SetSafeIcon(safe);
    // While scene safe assignment is active the mix key shows the safe state in place of its own.
    listener->SetMix(mManager && mManager->IsSceneSafeAssignActive() ? safe : mMixState);
    listener->SetMeter(mMeterLevel, mMeterPeak);
    listener->SetPeaking(mPeaking);
    listener->SetMixChannelIcon(eMainChannelStrip);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(eShiftMode2);
    // The stored value is doubled back to a fader position: a last value of 100 puts the fader at
    // 200.
    listener->SetFaderRaw(UWORD(2 * mStore->mMessages[eFader].mLastValue));
    listener->SetLowerDisplay(eLowerDisplayOff, 0);
    // Ranges are sent before the rotary values further down, so that a listener never has to place
    // a value within the range of the strip it showed before.
    listener->SetGainRotaryRange(kCCLower, kCCUpper);
    listener->SetPanRotaryRange(kCCLower, kCCUpper);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        listener->SetCustomRotaryRange(eCustomRotaryId(id), kCCLower, kCCUpper, false);
    const int selected = SelectedRotaryControl();
    if (selected >= 0)
        listener->SetLowerDisplay(eLowerDisplayGeneric,
                                  CCValueToSegmentCount(kCCLower, kCCUpper, mStore->mMessages[selected].mLastValue,
                                                        false));
    listener->SetGainRotary(mStore->mMessages[eGain].mLastValue);
    listener->SetPanRotary(mStore->mMessages[ePan].mLastValue);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        listener->SetCustomRotaryValue(eCustomRotaryId(id), mStore->mMessages[eCustom0 + id].mLastValue);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(eShiftMode2);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMIDIController::RotaryFunctionChange()
{
    const int selected = SelectedRotaryControl();
    if (selected < 0)
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
    else
        UpdateListenersLowerDisplay(eLowerDisplayGeneric,
                                    CCValueToSegmentCount(StripMIDIControllerFile::kCCLower,
                                                          StripMIDIControllerFile::kCCUpper,
                                                          mStore->mMessages[selected].mLastValue, false));
}

// --- messages --------------------------------------------------------------

void cStripMIDIController::ActionTick()
{
    // Counts down past 0 to -1, which means idle. Since 0 still blocks, a start value of 2 takes
    // three ticks to run out: 1, 0, -1. The strip is marked again after each tick that leaves the
    // hold-off running, as otherwise the countdown would stop.
    if (mFaderHoldOff >= 0)
        --mFaderHoldOff;
    if (mFaderHoldOff >= 0)
        MarkForTick();
}

// Takes a value that came in as MIDI. It is written straight to mLastValue and not passed to
// SendMIDIMessage, so it is not sent back to where it came from. A later movement to the same
// value then counts as a repeat. No listener is skipped, because none of them caused the change.
void cStripMIDIController::MatchedValue(int control, UBYTE value)
{
    sCustomMIDIMessage& message = mStore->mMessages[control];
    if (control == eFader) {
        message.mLastValue = value;
        UpdateListenersFaderRaw(nullptr, UWORD(2 * value));
        InformUWORD(M_FADER_POSITION, UWORD(2 * value));
        return;
    }
    if (control < eMute) {
        message.mLastValue = value;
        UpdateListenersRotary(control, nullptr, value);
        if (control == eGain || control == ePan)
            InformUWORD(UWORD(M_GAIN_VALUE + (control - eGain)), value);
        return;
    }
    // What remains are the three keys, whose controls follow eMute in the order of eKey.
    const eKey key = eKey(control - eMute);
    message.mLastValue = value;
    bool& state = KeyState(key);
    GetSwitchOnOffFromMIDIValue(state, value);
    UpdateListenersKey(key, nullptr, state);
    if (key == eKeyMute)
        InformUBYTE(M_MUTE_STATE, BoolToUBYTE(state));
}

// Follows a fader or rotary moved on a linked object: it sends this strip's own MIDI message and
// updates all listeners. It does not inform linked objects itself, because EntrypointMessage
// forwards the message afterwards.
void cStripMIDIController::LinkedValue(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_FADER_POSITION) {
        const UWORD position = message.GetDataBufferUWORD(0);
        mFaderHoldOff = kFaderHoldOffTicks;
        MarkForTick();
        const UBYTE value = UBYTE((position / 2) & 0xFF);
        SendMIDIMessage(mStore->mMessages[eFader], value);
        UpdateListenersFaderRaw(nullptr, position);
        WriteFaderValueText(value);
        return;
    }
    // Reverses the parameter calculation of RotaryMoved, so the order of the value parameters must
    // stay that of the controls from eGain on.
    const int control = eGain + (method - M_GAIN_VALUE);
    const UWORD value = message.GetDataBufferUWORD(0);
    SendMIDIMessage(mStore->mMessages[control], UBYTE(value & 0xFF));
    ShowRotaryOnLowerDisplay(control, value);
    UpdateListenersRotary(control, nullptr, value);
}

// Reads a length byte and that many message bytes into the store. False means that something other
// than the received data was stored, and the caller then announces the stored setting in place of
// the message. At least one byte must be present, or the subtraction for the available bytes would
// wrap around.
bool cStripMIDIController::NewSetting(int control, const cQZNetMessage& message)
{
    sCustomMIDIMessage& stored = mStore->mMessages[control];
    const UBYTE length = message.GetDataBufferUBYTE(0);
    const UWORD available = UWORD(message.GetLength() - 1);
    if (length > kMessageBytes || length > available) {
        // No length past the buffer or the data may be kept: as a corrupt
        // status, the first bytes are taken as a three-byte message.
        QZ_ERROR("Corrupt CustomMIDI Message");
        stored.mLength = kCorruptLengthReplacement;
        // Copies no more than was received. If a message claims 3 bytes but brings 2, two are
        // replaced and the third keeps its earlier content.
        const UWORD copy = available < kCorruptLengthReplacement ? available : UWORD(kCorruptLengthReplacement);
        for (UWORD i = 0; i < copy; ++i)
            stored.mBytes[i] = message.GetDataBufferUBYTE(1 + i);
        return false;
    }
    stored.mLength = length;
    for (UBYTE i = 0; i < length; ++i)
        stored.mBytes[i] = message.GetDataBufferUBYTE(1 + i);
    return true;
}

void cStripMIDIController::NewIsLocal(eKey key, const cQZNetMessage& message)
{
    mStore->mIsLocal[key] = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    UpdateListenersKey(key, nullptr, false);
}

void cStripMIDIController::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: InitialiseDefaultValues(); return;
    default: break;
    }
    // From here on the method is decoded by range, which relies on the order of the parameters:
    // settings, is-local switches, matched values, word values, then key states and presses. A
    // parameter inserted among them shifts the index calculations below.
    if (method < M_SETTING_FIRST || method > M_MIX_PRESSED) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    if (method < M_MUTE_IS_LOCAL) {
        if (!RequireLength(message, 1))
            return;
        // Settings return before the common InformOtherObjects at the end, because a corrupt one
        // must not be forwarded as it came.
        const int control = method - M_SETTING_FIRST;
        if (NewSetting(control, message))
            InformOtherObjects(message);
        else
            InformSetting(control);
        return;
    }
    // Fader and rotary values are words, the rest single bytes. The length is checked once here,
    // so the branches below can read their data without testing again.
    const bool wordValue = method >= M_FADER_POSITION && method < M_MUTE_STATE;
    if (!RequireLength(message, wordValue ? 2 : 1))
        return;
    if (method <= M_MIX_IS_LOCAL) {
        NewIsLocal(eKey(method - M_MUTE_IS_LOCAL), message);
    } else if (method < M_FADER_POSITION) {
        // A fader value dropped during the hold-off is not forwarded either, since the return also
        // skips InformOtherObjects.
        const int control = method - M_MATCHED_FIRST;
        // A value coming back while the fader is moved here would fight the move.
        if (control == eFader && mFaderHoldOff >= 0)
            return;
        MatchedValue(control, message.GetDataBufferUBYTE(0));
    } else if (wordValue) {
        LinkedValue(message);
    } else {
        // State and pressed parameters alternate, two per key. Offset 3 gives key 3 / 2 = 1, and
        // the odd remainder marks a press. A state is taken over and shown without sending MIDI,
        // while a press goes the same way as one on the surface.
        const eKey key = eKey((method - M_MUTE_STATE) / 2);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if ((method - M_MUTE_STATE) % 2 == 0) {
            KeyState(key) = on;
            UpdateListenersKey(key, nullptr, on);
        } else {
            KeyPressed(key, on, nullptr);
        }
    }
    InformOtherObjects(message);
}

// Gives a newly linked object the current value in the same layout that later changes use, so it
// need not wait for the next movement. Fader and rotary values are rebuilt from the last MIDI
// values, the fader's doubled to a position. Parameters not handled here go to the base class.
void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod >= M_SETTING_FIRST && sourceMethod < M_MUTE_IS_LOCAL) {
        sCustomMIDIMessage& message = mStore->mMessages[sourceMethod - M_SETTING_FIRST];
        UBYTE bytes[1 + kMessageBytes];
        bytes[0] = CheckedLength(message);
        std::memcpy(bytes + 1, message.mBytes, bytes[0]);
        StripMessaging::Send(*this, connectionId, handle, destinationMethod, bytes, UWORD(1 + bytes[0]));
    } else if (sourceMethod >= M_MUTE_IS_LOCAL && sourceMethod <= M_MIX_IS_LOCAL) {
        StripMessaging::SendUBYTE(*this, connectionId, handle, destinationMethod,
                                  BoolToUBYTE(mStore->mIsLocal[sourceMethod - M_MUTE_IS_LOCAL] != 0));
    } else if (sourceMethod == M_FADER_POSITION) {
        StripMessaging::SendUWORD(*this, connectionId, handle, destinationMethod,
                                  UWORD(2 * mStore->mMessages[eFader].mLastValue));
    } else if (sourceMethod > M_FADER_POSITION && sourceMethod < M_MUTE_STATE) {
        StripMessaging::SendUWORD(*this, connectionId, handle, destinationMethod,
                                  mStore->mMessages[eGain + (sourceMethod - M_GAIN_VALUE)].mLastValue);
    } else if (sourceMethod == M_MUTE_STATE || sourceMethod == M_PAFL_STATE || sourceMethod == M_MIX_STATE) {
        StripMessaging::SendUBYTE(*this, connectionId, handle, destinationMethod,
                                  BoolToUBYTE(KeyState(eKey((sourceMethod - M_MUTE_STATE) / 2))));
    } else {
        cChannelStripControl::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

// --- defaults and status ---------------------------------------------------

void cStripMIDIController::InitialiseDefaultValues()
{
    for (eKey key : {eKeyMute, eKeyPAFL, eKeyMix}) {
        KeyState(key) = false;
        sCustomMIDIMessage& message = mStore->mMessages[KeyControl(key)];
        message.mLastValue = 0;
        SendMIDIMessage(message, kKeyOffValue);
        UpdateListenersKey(key, nullptr, false);
        InformUBYTE(KeyStateParameter(key), BoolToUBYTE(false));
    }
    // Controls that already stand at 0 send nothing, because of the duplicate check. Listeners and
    // linked objects are told 0 regardless.
    for (int control = eFader; control < eMute; ++control)
        SendMIDIMessage(mStore->mMessages[control], 0);
    UpdateListenersFaderRaw(nullptr, 0);
    for (int control = eGain; control < eMute; ++control)
        UpdateListenersRotary(control, nullptr, 0);
    for (UWORD parameter = M_FADER_POSITION; parameter < M_MUTE_STATE; ++parameter)
        InformUWORD(parameter, 0);
    WriteFaderValueText(0);
    UpdateListenersLowerDisplay(eLowerDisplayGeneric, 0);
}

void cStripMIDIController::GetStatus(const cQZNetMessage& request)
{
    // The buffer is opened to the largest possible size for writing and cut to the bytes actually
    // used before the reply.
    mSystemMessage.SetLength(kMaxStatusLength);
    UBYTE* out = mSystemMessage.GetDataBuffer();
    UWORD position = 0;
    // The block holds the version, then length and bytes of each message, then one byte per
    // is-local switch. With ten three-byte messages that makes 1 + 10 * 4 + 3 = 44 bytes.
    // SetStatus reads the same order, so a change to the layout has to be made in both.
    out[position++] = kStatusVersion;
    for (sCustomMIDIMessage& message : mStore->mMessages) {
        const UBYTE length = CheckedLength(message);
        out[position++] = length;
        std::memcpy(out + position, message.mBytes, length);
        position = UWORD(position + length);
    }
    for (UBYTE local : mStore->mIsLocal)
        out[position++] = BoolToUBYTE(local != 0);
    mSystemMessage.SetLength(position);
    ReplyWithSystemMessage(request);
}

void cStripMIDIController::SetStatus(const cQZNetMessage& message)
{
    // The whole block is read and checked before anything is applied, so a
    // short block changes nothing.
    if (!RequireLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Mismatch version numbers");
        return;
    }
    const UWORD total = message.GetLength();
    // Messages are collected here first, so the early returns below leave the store as it was.
    sCustomMIDIMessage received[kNumberOfMessages];
    std::memset(received, 0, sizeof(received));
    UWORD position = 1;
    for (sCustomMIDIMessage& next : received) {
        if (position >= total) {
            QZ_ERROR("%s: status block of %d bytes ends inside its messages", mObjectName, int(total));
            return;
        }
        const UBYTE length = message.GetDataBufferUBYTE(position++);
        // The sum is calculated as int and cannot wrap, so a large length byte is caught here
        // before its data is read.
        if (position + length > total) {
            QZ_ERROR("%s: status block of %d bytes ends inside its messages", mObjectName, int(total));
            return;
        }
        next.mLength = length;
        // An oversized length is cut for storage, but the position below still advances by the
        // length received. This keeps the next message aligned: with a length byte of 20, reading
        // resumes 20 bytes on, although fewer were kept.
        const UBYTE kept = CheckedLength(next);
        for (UBYTE i = 0; i < kept; ++i)
            next.mBytes[i] = message.GetDataBufferUBYTE(position + i);
        position = UWORD(position + length);
    }
    // The three is-local bytes are checked before the first message is applied; anything after
    // them is ignored.
    if (position + 3 > total) {
        QZ_ERROR("%s: status block of %d bytes lacks its switch options", mObjectName, int(total));
        return;
    }
    for (int k = 0; k < kNumberOfMessages; ++k) {
        sCustomMIDIMessage& stored = mStore->mMessages[k];
        const sCustomMIDIMessage& next = received[k];
        // Unchanged messages are passed over, so a recall does not send the matcher settings it
        // already has. The comparison covers just the used bytes, as those past the length carry
        // no meaning.
        if (stored.mLength == next.mLength && std::memcmp(stored.mBytes, next.mBytes, next.mLength) == 0)
            continue;
        // Length and bytes are copied one by one and not as a whole structure, which keeps
        // mLastValue, the control's present position, out of the recall.
        stored.mLength = next.mLength;
        std::memcpy(stored.mBytes, next.mBytes, next.mLength);
        InformSetting(k);
    }
    for (int key = 0; key < 3; ++key) {
        mStore->mIsLocal[key] = UBYTEToBool(message.GetDataBufferUBYTE(position + key)) ? 1 : 0;
        InformUBYTE(UWORD(M_MUTE_IS_LOCAL + key), BoolToUBYTE(mStore->mIsLocal[key] != 0));
    }
}
