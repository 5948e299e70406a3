/*
 * Keeps the contents of a remote controller's LCD screen, one cLCDView for each view type, and
 * sends the parts that change to the linked screen as parameter messages. Key, encoder and channel
 * changes are written into the view they belong to, and mostly go out only if that view is
 * current; CurrentViewChanged sends a whole view. Turning an encoder puts a value text or slider
 * over the view for a while without storing it there. ActionTick counts that time down and then
 * sends the view's own contents again. UpdateNewObject answers a newly linked object from the same
 * stored state.
 */
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/IPController/IPCtlrUtility.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace IPCtlrLCDScreenManagerTexts {
// Sizes both tables, which are indexed by function code and must follow the order of the enum. A
// missing entry would leave a null pointer at the end rather than fail to compile.
constexpr int kNumberOfSoftFunctions = eSoftFunctionMuteGroupOn + 1;
const char* const kShortTexts[kNumberOfSoftFunctions] = {
    "",      "On",    "Mute",  "Sel", "Mix",   "PAFL",  "P Cmb", "+",     "-",     "SL +",  "SL -", "Tlk A",
    "Tap T", "Scene", "MIDI",  "P Clr", "Go",  "S Sel", "PSC",   "Layer", "View",  "M Grp", "On"};
const char* const kLongTexts[kNumberOfSoftFunctions] = {
    "",         "On",      "Mute",     "Sel",      "Mix",   "PAFL",     "PL Combo", "Level +",
    "Level -",  "Send L +", "Send L -", "Talkback", "T Tempo", "Scene", "MIDI",     "PL Clear",
    "Go",       "S Select", "PS Combo", "Layer",    "View",  "Mute Grp", "MG On"};

// The level east fader's range: -40 dB to +10 dB over 0..255.
constexpr UWORD kFaderFloor = 0x5800;
// 50 dB at 256 steps per dB; 0x5800 + 12800 is 0x8A00, the +10 dB end.
constexpr int kFaderSpan = 12800;
// The meter's range: -80 dB to 0 dB over 0..255.
constexpr int kMeterFloor = -20480;
// 80 dB at 256 steps per dB.
constexpr int kMeterSpan = 20480;
// 255 / 14080, where 14080 is the distance from kGainLowLimit to kGainHighLimit. It must be
// changed along with those limits.
constexpr float kGainSliderScale = 0.018110795f;
// 255 / 74, which spreads the pan steps over the whole slider; tied to kPanHighLimit.
constexpr float kPanSliderScale = 3.445946f;

// Local 8-bit text of a QString, for a view or a message.
QByteArray Local(const QString& text) { return text.toLocal8Bit(); }

// A text payload: the characters and the NUL.
QByteArray TextPayload(const char* text)
{
    // A null text becomes an empty one, so the payload holds at least the NUL.
    QByteArray payload(text ? text : "");
    payload.append('\0');
    return payload;
}
} // namespace IPCtlrLCDScreenManagerTexts

// Starts in the channel view and sends nothing. The array has one view per type, so a valid view
// type can index it directly.
cIPCtlrLCDScreenManager::cIPCtlrLCDScreenManager(const char* name, cIPCtlrManagerBase* manager)
    : cNetObject(name, kNumberOfParameters, true, false), mManager(manager), mCurrentView(eLCDViewChannel),
      mViews(new cLCDView[eLCDViewLast + 1]), mChannelColour(eLCDBacklightOff), mMixChannelColour(eLCDBacklightOff),
      mUpperKey(nullptr), mLowerKey(nullptr), mLayerKey(nullptr), mUpperKeyColour(eRGBLEDOff),
      mLowerKeyColour(eRGBLEDOff), mUpperLEDState(eRGBLEDOff),
      mLowerLEDState(eRGBLEDOff), mValueTextCountdown(0), mSouthWidgetCountdown(0), mEastFaderValue(0),
      mSouthPanValue(0), mSouthGainValue(0), mPendingSouthWidgetType(eLCDSouthText),
      mShownSouthWidgetType(eLCDSouthText), mMainEncoderFunction(eIPCtlrCCUnused),
      mShiftEncoderFunction(eIPCtlrCCUnused)
{
    // Ticked only while a value text or south widget is counting down.
    TickOnlyWhenMarked();
}

cIPCtlrLCDScreenManager::~cIPCtlrLCDScreenManager()
{
    // Comes before the views are freed, because the message and tick handlers read them.
    Unregister();
    delete[] mViews;
}

// ---- Scales and texts

UBYTE cIPCtlrLCDScreenManager::LevelToFaderValue(UWORD level)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    // Without this check a level below the floor would give a negative result, which would wrap to
    // a large value in the UBYTE.
    if (level < kFaderFloor)
        return 0;
    // 0 dB (0x8000) gives 10240 * 255 / 12800 = 204. Levels above +10 dB stay at 255.
    return static_cast<UBYTE>(std::min(255, (level - kFaderFloor) * 255 / kFaderSpan));
}

UBYTE cIPCtlrLCDScreenManager::MeterToWidgetValue(SWORD level)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    if (level < kMeterFloor)
        return 0;
    // -20 dB is -5120, which gives 15360 * 255 / 20480 = 191 after rounding down. Levels above 0
    // dB stay at 255.
    return static_cast<UBYTE>(std::min(255, (level - kMeterFloor) * 255 / kMeterSpan));
}

UBYTE cIPCtlrLCDScreenManager::GainToSliderValue(UWORD gain)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    const UWORD low = cIPCtlrContinuousControllerSetting::kGainLowLimit;
    // Keeps the unsigned difference below from going negative.
    if (gain <= low)
        return 0;
    // +30 dB (0x9E00) is 6400 steps above the low limit: 6400 * 0.0181 is about 115.9, cut to 115.
    const float scaled = static_cast<float>(gain - low) * kGainSliderScale;
    return static_cast<UBYTE>(std::min(255, static_cast<int>(scaled)));
}

SBYTE cIPCtlrLCDScreenManager::PanToSliderValue(UWORD pan)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    pan = std::min(pan, cIPCtlrContinuousControllerSetting::kPanHighLimit);
    // Maps 0 to -127, the centre 37 to 0 and 74 to 127. The half puts the centre on zero, and the
    // cast cuts towards zero, so -127.5 becomes -127.
    const float scaled = static_cast<float>(pan) * kPanSliderScale + 0.5f - 128.0f;
    return static_cast<SBYTE>(std::max(-127, std::min(127, static_cast<int>(scaled))));
}

QByteArray cIPCtlrLCDScreenManager::LevelText(UWORD level)
{
    // Level 0 means silence, not a number of dB. The text is five characters wide, like the
    // numbers below.
    if (level == 0)
        return QByteArray("-Inf ");
    // Cuts to tenths towards zero instead of rounding: 0.25 dB is shown as 0.2.
    double db = std::trunc(UWORDToGain(level) / 256.0 * 10.0) / 10.0;
    // Shows -0.1, 0.0 and 0.1 all as 0.0, and also turns a negative zero into a plain one, so that
    // "-0.0" never appears.
    if (db > -0.2 && db <= 0.1)
        db = 0.0;
    char text[16];
    std::snprintf(text, sizeof(text), "%5.1f", db);
    return QByteArray(text);
}

QByteArray cIPCtlrLCDScreenManager::PanText(UWORD pan)
{
    const UWORD centre = cIPCtlrContinuousControllerSetting::kPanCentre;
    // With the pan limited to 74 the distance from the centre is at most 37, so all three forms
    // are six characters wide: 40 gives "R    3".
    pan = std::min(pan, cIPCtlrContinuousControllerSetting::kPanHighLimit);
    char text[16];
    if (pan > centre)
        std::snprintf(text, sizeof(text), "R   %2u", static_cast<unsigned>(pan - centre));
    else if (pan == centre)
        std::snprintf(text, sizeof(text), "     0");
    else
        std::snprintf(text, sizeof(text), "L   %2u", static_cast<unsigned>(centre - pan));
    return QByteArray(text);
}

// ---- Sending

void cIPCtlrLCDScreenManager::Send(UWORD parameter, const QByteArray& payload)
{
    // mOutgoing is shared with UpdateNewObject, which addresses it to a single object, so the
    // whole address is set again for each message.
    mOutgoing.SetData(payload.constData(), static_cast<UWORD>(payload.size()));
    mOutgoing.mConnectionId = 0xFFFF;
    mOutgoing.mDestination = 0xFFFF;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = parameter;
    InformOtherObjects(mOutgoing);
}

void cIPCtlrLCDScreenManager::SendUBYTE(UWORD parameter, UBYTE value)
{
    // The explicit count of 1 makes this one raw byte, including when the value is 0.
    Send(parameter, QByteArray(1, static_cast<char>(value)));
}

void cIPCtlrLCDScreenManager::SendTextMessage(const char* text, UWORD parameter)
{
    Send(parameter, IPCtlrLCDScreenManagerTexts::TextPayload(text));
}

void cIPCtlrLCDScreenManager::SendColourMessage(eIPCtlrLCDBacklightColours colour, UWORD parameter)
{
    SendUBYTE(parameter, static_cast<UBYTE>(colour));
}

namespace IPCtlrLCDScreenManagerTexts {
// A key's button: type 1, the grey off image, the on image of the key's
// setting's LED colour, the state (lit or not) and the text.
QByteArray ButtonPayload(eRGBLEDColours colour, eRGBLEDColours ledState, const char* text)
{
    QByteArray payload(1, char(1));
    // The on image follows the colour of the key's setting even while the key is unlit; the state
    // byte after it chooses between the two images.
    payload.append(char(eLCDButtonGrey));
    payload.append(char(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour)));
    // Any lit colour counts as 1. An unlit key with the text "Sel" takes 8 bytes: four header
    // bytes, three characters and the NUL.
    payload.append(char(ledState != eRGBLEDOff ? 1 : 0));
    payload.append(TextPayload(text));
    return payload;
}

// A text widget: type 0 and the text.
QByteArray TextWidgetPayload(const char* text)
{
    QByteArray payload(1, char(0));
    payload.append(TextPayload(text));
    return payload;
}
} // namespace IPCtlrLCDScreenManagerTexts

// Builds the bytes without sending them, so that the live update and the reply to a new object
// share one format. On false the payload is not filled and callers send nothing.
bool cIPCtlrLCDScreenManager::NorthPayload(const cLCDView& view, QByteArray& payload) const
{
    using namespace IPCtlrLCDScreenManagerTexts;
    switch (view.GetNorthWidgetType()) {
    case eLCDNorthButton:
        payload = ButtonPayload(mUpperKeyColour, mUpperLEDState, view.GetNorthButtonWidgetText());
        return true;
    case eLCDNorthText:
        payload = TextWidgetPayload(view.GetNorthTextWidgetText());
        return true;
    default:
        QZ_ERROR("Unknown LCD North Widget Type");
        return false;
    }
}

bool cIPCtlrLCDScreenManager::SouthPayload(const cLCDView& view, QByteArray& payload) const
{
    using namespace IPCtlrLCDScreenManagerTexts;
    const eLCDSouthWidgetType type = view.GetSouthWidgetType();
    switch (type) {
    case eLCDSouthButton:
        payload = ButtonPayload(mLowerKeyColour, mLowerLEDState, view.GetSouthButtonWidgetText());
        return true;
    case eLCDSouthText:
        payload = TextWidgetPayload(view.GetSouthTextWidgetText());
        return true;
    case eLCDSouthGainSlider:
    case eLCDSouthPanSlider:
        // A slider's payload is its type alone; its value travels on its own parameter.
        payload = QByteArray(1, char(type));
        return true;
    default:
        QZ_ERROR("Unknown LCD South Widget Type");
        return false;
    }
}

void cIPCtlrLCDScreenManager::SendNorthWidgetDataForCurrentView()
{
    QByteArray payload;
    if (NorthPayload(mViews[mCurrentView], payload))
        Send(kNorthWidgetParameter, payload);
}

void cIPCtlrLCDScreenManager::SendSouthWidgetDataForCurrentView()
{
    QByteArray payload;
    if (!SouthPayload(mViews[mCurrentView], payload))
        return;
    Send(kSouthWidgetParameter, payload);
    // Remembers what the screen was told, so that ContinuousControllerValueChanged knows whether
    // it has to switch the widget.
    mShownSouthWidgetType = mViews[mCurrentView].GetSouthWidgetType();
}

void cIPCtlrLCDScreenManager::SendEastWidgetDataForCurrentView()
{
    SendUBYTE(kEastWidgetTypeParameter, static_cast<UBYTE>(mViews[mCurrentView].GetEastWidgetType()));
}

void cIPCtlrLCDScreenManager::SendAllDataForCurrentView()
{
    // Does not stop a running countdown. When that ends, ActionTick sends the contents of
    // whichever view is current by then.
    const cLCDView& view = mViews[mCurrentView];
    SendTextMessage(view.GetMidAreaText1(), kMidAreaText1Parameter);
    SendTextMessage(view.GetMidAreaText2(), kMidAreaText2Parameter);
    switch (mCurrentView) {
    case eLCDViewChannel:
        SendUBYTE(kBorderColourParameter, static_cast<UBYTE>(mChannelColour));
        SendUBYTE(kMixSendColourParameter, static_cast<UBYTE>(mMixChannelColour));
        break;
    case eLCDViewChannelType:
        SendUBYTE(kBorderColourParameter, static_cast<UBYTE>(mChannelColour));
        break;
    default:
        // The other views have no channel colour, so the border left by a channel view has to be
        // switched off.
        SendColourMessage(eIPCtlrLCDBacklightOff, kBorderColourParameter);
        break;
    }
    SendNorthWidgetDataForCurrentView();
    SendSouthWidgetDataForCurrentView();
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::CurrentViewChanged(eLCDViewType view)
{
    // The view type becomes an index into mViews, so a bad one is refused before it is stored, and
    // the old view stays.
    if (view > eLCDViewLast) {
        QZ_ERROR("View type %d is not valid", static_cast<int>(view));
        return;
    }
    mCurrentView = view;
    SendAllDataForCurrentView();
}

void cIPCtlrLCDScreenManager::LinkToLCDScreen(const char* path, UBYTE remove)
{
    // The screen's parameters have consecutive numbers from kBorderColourParameter on, and each is
    // linked to the same number at the other end. `remove` is passed on unchanged, so one loop
    // serves both linking and unlinking.
    for (UWORD p = 0; p < kNumberOfScreenParameters; ++p) {
        const UWORD parameter = static_cast<UWORD>(kBorderColourParameter + p);
        CreateAssignmentsUtility(mObjectName, parameter, path, parameter, false, remove, 1);
    }
}

// ---- Keys

void cIPCtlrLCDScreenManager::KeyFunctionChanged(cSoftControl* control, bool upper)
{
    (upper ? mUpperKey : mLowerKey) = control;
    (upper ? mUpperKeyColour : mLowerKeyColour) = control ? control->GetSetting().GetLEDColour() : eRGBLEDOff;
    // The keys are shown in the channel view, so that view is updated whichever one is current. If
    // another is showing, the new button goes out when the channel view returns.
    cLCDView& view = mViews[eLCDViewChannel];
    // A missing control is treated like an unused function: the button gives way to an empty text
    // widget.
    const eSoftFunction function = control ? control->GetSetting().GetFunction() : eSoftFunctionUnused;
    const char* text = function != eSoftFunctionUnused
                           ? cIPCtlrLCDScreenManagerUtility::SoftFunctionShortText(function)
                           : "";
    if (upper) {
        view.SetNorthWidgetType(function != eSoftFunctionUnused ? eLCDNorthButton : eLCDNorthText);
        view.SetNorthButtonWidgetText(text);
        view.SetNorthTextWidgetText("");
    } else {
        view.SetSouthWidgetType(function != eSoftFunctionUnused ? eLCDSouthButton : eLCDSouthText);
        view.SetSouthButtonWidgetText(text);
        view.SetSouthTextWidgetText("");
    }
    if (mCurrentView != eLCDViewChannel)
        return;
    if (upper)
        SendNorthWidgetDataForCurrentView();
    else
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperSwitchSoftControlFunctionChanged(cSoftControl* control)
{
    KeyFunctionChanged(control, true);
}

void cIPCtlrLCDScreenManager::LowerSwitchSoftControlFunctionChanged(cSoftControl* control)
{
    KeyFunctionChanged(control, false);
}

void cIPCtlrLCDScreenManager::LayerSwitchSoftControlFunctionChanged(cSoftControl* control, UBYTE layerKeyIndex)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    mLayerKey = control;
    cLCDView& view = mViews[eLCDViewLayerKey];
    char number[16];
    // The index counts from 0 and the label from 1: index 0 is shown as "S 1". The label is set
    // even when the key has no function.
    std::snprintf(number, sizeof(number), "S %d", layerKeyIndex + 1);
    view.SetNorthTextWidgetText(number);
    const eSoftFunction function = control ? control->GetSetting().GetFunction() : eSoftFunctionUnused;
    if (function != eSoftFunctionUnused) {
        view.SetMidAreaText1(cIPCtlrLCDScreenManagerUtility::SoftFunctionLongText(function));
        view.SetMidAreaText2(Local(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(control)).constData());
    } else {
        view.SetMidAreaText1("");
        view.SetMidAreaText2("");
    }
    // The number and both middle lines may have changed, so the whole view is sent rather than
    // single parts.
    if (mCurrentView == eLCDViewLayerKey)
        SendAllDataForCurrentView();
}

void cIPCtlrLCDScreenManager::LEDStateChanged(eRGBLEDColours state, bool upper)
{
    cSoftControl* key = upper ? mUpperKey : mLowerKey;
    eRGBLEDColours& stored = upper ? mUpperLEDState : mLowerLEDState;
    // Repeated states stop here, which keeps an unchanged LED from causing messages.
    if (!key || state == stored)
        return;
    const cLCDView& view = mViews[mCurrentView];
    // Asks the view being shown, not the channel view: a state message only makes sense where the
    // screen has a button in that place.
    const bool button = upper ? view.GetNorthWidgetType() == eLCDNorthButton
                              : view.GetSouthWidgetType() == eLCDSouthButton;
    if (!button)
        return;
    stored = state;
    // Only lit or unlit is sent. A change from red to green passes the check above and sends 1
    // again.
    SendUBYTE(upper ? kNorthButtonStateParameter : kSouthButtonStateParameter, state != eRGBLEDOff ? 1 : 0);
}

void cIPCtlrLCDScreenManager::UpperLEDStateChanged(eRGBLEDColours state) { LEDStateChanged(state, true); }

void cIPCtlrLCDScreenManager::LowerLEDStateChanged(eRGBLEDColours state) { LEDStateChanged(state, false); }

void cIPCtlrLCDScreenManager::RotarySwitchStateChanged(bool) {}

// ---- Channel texts and colours

void cIPCtlrLCDScreenManager::SetMidAreaText(eLCDViewType view, int line, const char* text)
{
    if (line == 1)
        mViews[view].SetMidAreaText1(text);
    else
        mViews[view].SetMidAreaText2(text);
    // A hidden view keeps the text until CurrentViewChanged sends it.
    if (mCurrentView == view)
        SendTextMessage(line == 1 ? mViews[view].GetMidAreaText1() : mViews[view].GetMidAreaText2(),
                        line == 1 ? kMidAreaText1Parameter : kMidAreaText2Parameter);
}

void cIPCtlrLCDScreenManager::SetChannelTypeName(const char* text) { SetMidAreaText(eLCDViewChannelType, 1, text); }

void cIPCtlrLCDScreenManager::SetChannelTypeNumber(UBYTE number)
{
    char text[8];
    // Numbers count from 0 inside and from 1 on the screen. The sum is made in int, so 255 gives
    // "256" and does not wrap; the buffer has room for that.
    std::snprintf(text, sizeof(text), "%d", number + 1);
    SetMidAreaText(eLCDViewChannelType, 2, text);
}

void cIPCtlrLCDScreenManager::SetChannelName(const char* text) { SetMidAreaText(eLCDViewChannel, 2, text); }

void cIPCtlrLCDScreenManager::SetChannelColour(eLCDBacklightColours colour)
{
    mChannelColour = colour;
    // The channel and channel type views both use this colour for their border; the other views
    // keep theirs off.
    if (mCurrentView == eLCDViewChannel || mCurrentView == eLCDViewChannelType)
        SendUBYTE(kBorderColourParameter, static_cast<UBYTE>(colour));
}

void cIPCtlrLCDScreenManager::SetMixChannelName(const char* text)
{
    cLCDView& view = mViews[eLCDViewChannelType];
    // The mix name takes the south place of the channel type view, so the widget is made a text
    // first; otherwise the name would be stored but not shown.
    view.SetSouthWidgetType(eLCDSouthText);
    view.SetSouthTextWidgetText(text);
    if (mCurrentView == eLCDViewChannelType)
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::SetMixChannelColour(eLCDBacklightColours colour)
{
    mMixChannelColour = colour;
    if (mCurrentView == eLCDViewChannel)
        SendUBYTE(kMixSendColourParameter, static_cast<UBYTE>(colour));
}

void cIPCtlrLCDScreenManager::SetChannelMeter(SWORD level)
{
    // Sent in any view and not stored, which is why UpdateNewObject has no meter value to answer
    // with.
    SendUBYTE(kEastMeterValueParameter, MeterToWidgetValue(level));
}

// ---- Encoders

void cIPCtlrLCDScreenManager::SetEastTypeOfChannelViews(eLCDEastWidgetType type)
{
    mViews[eLCDViewChannel].SetEastWidgetType(type);
    mViews[eLCDViewChannelType].SetEastWidgetType(type);
    // Sends the current view's own type, which is unchanged when neither of the two channel views
    // is showing.
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::ContinuousControllerFunctionChanged(cIPCtlrSoftContinuousController* controller,
                                                                 bool shift)
{
    // Takes the place of a missing controller, so that removing one runs through the same steps as
    // assigning an unused setting.
    const cIPCtlrContinuousControllerSetting unused;
    const cIPCtlrContinuousControllerSetting& setting = controller ? controller->GetSetting() : unused;
    // The shift function is only remembered for later value changes. Names, numbers and the east
    // widget follow the main encoder alone.
    if (shift) {
        mShiftEncoderFunction = setting.GetFunction();
        return;
    }
    mMainEncoderFunction = setting.GetFunction();
    const sChannelStripKey& channel = setting.GetChannelStripKey();
    // Without a manager or its helpers no channel counts as existing, and the channel texts are
    // cleared.
    cSoftControlAssignmentHelpers* helpers = mManager ? mManager->GetAssignmentHelpers() : nullptr;
    const bool exists = helpers && helpers->ChannelExists(channel);

    if (exists && IsIPCtlrLevelFunction(mMainEncoderFunction)) {
        eLCDEastWidgetType east = eLCDEastFaderAndMeter;
        const char* typeWord = "";
        switch (mMainEncoderFunction) {
        // A DCA gets the fader without the meter.
        case eIPCtlrCCDCALevel: east = eLCDEastFader; break;
        case eIPCtlrCCAuxSendLevel: typeWord = "Aux"; break;
        case eIPCtlrCCFXSendLevel: typeWord = "Fx"; break;
        case eIPCtlrCCMatrixSendLevel: typeWord = "Mtx"; break;
        default: break;
        }
        // Input, mix and DCA levels leave the word empty. An aux send with channel number 3 is
        // shown as "Aux" and "4". The channel's name and colour are not set here; they arrive
        // through their own parameters.
        SetChannelTypeName(typeWord);
        SetChannelTypeNumber(channel.mNumber);
        SetEastTypeOfChannelViews(east);
        return;
    }
    // No channel to show: no name, no colour, no number, no east widget.
    SetChannelName("");
    SetChannelColour(eLCDBacklightOff);
    SetMidAreaText(eLCDViewChannelType, 2, "");
    // Pan or gain on an existing channel leaves the type word as it was.
    if (!exists)
        SetChannelTypeName("");
    SetEastTypeOfChannelViews(eLCDEastNone);
}

void cIPCtlrLCDScreenManager::ContinuousControllerValueChanged(UWORD value, bool fromController, bool shift)
{
    // Each encoder position has its own function, so the same value can mean a level in one and a
    // pan in the other.
    const eIPCtlrContinuousControllerFunction function = shift ? mShiftEncoderFunction : mMainEncoderFunction;
    if (function == eIPCtlrCCUnused)
        return;
    if (function > eIPCtlrCCLastFunction) {
        QZ_ERROR("Invalid CC function type");
        return;
    }
    if (IsIPCtlrLevelFunction(function)) {
        // The value text appears only when the encoder itself was turned. Changes from elsewhere
        // just move the fader.
        if (fromController) {
            // Sent past the view on purpose of the countdown: the view keeps its own text, which
            // ActionTick needs to put back.
            Send(kMidAreaText2Parameter, IPCtlrLCDScreenManagerTexts::TextPayload(LevelText(value).constData()));
            mValueTextCountdown = kValueDisplayTicks;
            // Ticks come only after marking, so without this the value text would stay on the
            // screen.
            MarkForTick();
        }
        mEastFaderValue = LevelToFaderValue(value);
        SendUBYTE(kEastFaderValueParameter, mEastFaderValue);
        return;
    }
    if (function == eIPCtlrCCGain) {
        // Gain shows its slider for changes from any source and sends no value text.
        mPendingSouthWidgetType = eLCDSouthGainSlider;
        mSouthGainValue = GainToSliderValue(value);
        SendUBYTE(kSouthGainValueParameter, mSouthGainValue);
    } else {
        mPendingSouthWidgetType = eLCDSouthPanSlider;
        // Only the pending type is noted for a pan changed from elsewhere; neither the text nor
        // the slider appears.
        if (!fromController)
            return;
        Send(kMidAreaText2Parameter, IPCtlrLCDScreenManagerTexts::TextPayload(PanText(value).constData()));
        mSouthPanValue = PanToSliderValue(value);
        // The signed position travels as its byte pattern: -127 is sent as 0x81.
        SendUBYTE(kSouthPanValueParameter, static_cast<UBYTE>(mSouthPanValue));
    }
    mValueTextCountdown = kValueDisplayTicks;
    MarkForTick();
    // Sends the type only when the slider is not up yet, so continued turning sends just values.
    if (mPendingSouthWidgetType != mShownSouthWidgetType) {
        SendUBYTE(kSouthWidgetParameter, static_cast<UBYTE>(mPendingSouthWidgetType));
        mShownSouthWidgetType = mPendingSouthWidgetType;
    }
    // Each further change starts the full time again, so the slider stays while the encoder is
    // moving.
    mSouthWidgetCountdown = kValueDisplayTicks;
}

void cIPCtlrLCDScreenManager::ActionTick()
{
    // Testing for zero first keeps the counter from wrapping, and the text goes out only on the
    // step from 1 to 0.
    if (mValueTextCountdown != 0 && --mValueTextCountdown == 0)
        SendTextMessage(mViews[mCurrentView].GetMidAreaText2(), kMidAreaText2Parameter);
    // This also sets the shown widget type back to the view's own, so the next turn of the encoder
    // switches to the slider again.
    if (mSouthWidgetCountdown != 0 && --mSouthWidgetCountdown == 0)
        SendSouthWidgetDataForCurrentView();
    // A mark has to be renewed while either countdown runs. Once both are 0 the ticks stop.
    if (mValueTextCountdown != 0 || mSouthWidgetCountdown != 0)
        MarkForTick();
}

// ---- Inputs

void cIPCtlrLCDScreenManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kChannelColourParameter:
        if (message.RequireLength(1, mObjectName))
            SetChannelColour(static_cast<eLCDBacklightColours>(message.GetDataBufferUBYTE(0)));
        return;
    // Taken and dropped here, so it does not reach the base class as an unhandled method.
    case kIgnoredParameter:
        return;
    case kChannelNameParameter:
        // The name is read as a C string, so its end must lie within the data before it is used.
        if (!message.HasStringAt(0)) {
            QZ_ERROR("Channel name without its end: \"%s\" Length: %d", mObjectName, message.GetLength());
            return;
        }
        SetChannelName(message.GetDataBufferString(0));
        return;
    case kChannelMeterParameter:
        if (message.RequireLength(2, mObjectName))
            SetChannelMeter(message.GetDataBufferSWORD(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cIPCtlrLCDScreenManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    using namespace IPCtlrLCDScreenManagerTexts;
    // Text and widget replies come from the view itself and leave out a value text or slider that
    // is shown for a moment.
    const cLCDView& view = mViews[mCurrentView];
    QByteArray payload;
    switch (sourceMethod) {
    case kBorderColourParameter:
    case kMixSendColourParameter:
        payload = QByteArray(1, char(mChannelColour));
        break;
    case kNorthWidgetParameter:
        // For an unknown widget type nothing is sent instead of an empty payload.
        if (!NorthPayload(view, payload))
            return;
        break;
    case kMidAreaText1Parameter:
        payload = TextPayload(view.GetMidAreaText1());
        break;
    case kMidAreaText2Parameter:
        payload = TextPayload(view.GetMidAreaText2());
        break;
    case kEastWidgetTypeParameter:
        payload = QByteArray(1, char(view.GetEastWidgetType()));
        break;
    case kEastFaderValueParameter:
        payload = QByteArray(1, char(mEastFaderValue));
        break;
    case kSouthWidgetParameter:
        if (!SouthPayload(view, payload))
            return;
        break;
    case kSouthGainValueParameter:
        payload = QByteArray(1, char(mSouthGainValue));
        break;
    case kSouthPanValueParameter:
        payload = QByteArray(1, char(mSouthPanValue));
        break;
    // These get no separate reply: the button states are already part of the widget payloads, and
    // the meter level is not kept.
    case kNorthButtonStateParameter:
    case kEastMeterValueParameter:
    case kSouthButtonStateParameter:
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Goes to the one new object instead of all linked ones, under the method number used at its
    // end.
    mOutgoing.SetData(payload.constData(), static_cast<UWORD>(payload.size()));
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = destinationMethod;
    SyscallSendMessage(mOutgoing);
}

// ---- Texts of the soft key functions

namespace IPCtlrLCDScreenManagerTexts {
// Taking the table as a reference to a fixed-size array makes the compiler refuse a table with
// another declared size.
const char* FunctionText(const char* const (&table)[kNumberOfSoftFunctions], eSoftFunction function)
{
    // The cast turns a negative code into a large one, so this one comparison covers both ends.
    if (static_cast<unsigned>(function) >= kNumberOfSoftFunctions) {
        QZ_ERROR("Unknown Soft Function Type");
        return "";
    }
    return table[function];
}
} // namespace IPCtlrLCDScreenManagerTexts

const char* cIPCtlrLCDScreenManagerUtility::SoftFunctionShortText(eSoftFunction function)
{
    return IPCtlrLCDScreenManagerTexts::FunctionText(IPCtlrLCDScreenManagerTexts::kShortTexts, function);
}

const char* cIPCtlrLCDScreenManagerUtility::SoftFunctionLongText(eSoftFunction function)
{
    return IPCtlrLCDScreenManagerTexts::FunctionText(IPCtlrLCDScreenManagerTexts::kLongTexts, function);
}

QString cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(cSoftControl* control)
{
    if (!control)
        return QString();
    const cSoftSetting& setting = control->GetSetting();
    // The function code selects the setting class to expect, and dynamic_cast confirms it. If the
    // two do not match, the text is empty rather than read from the wrong type.
    switch (setting.GetFunction()) {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionPAFL:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
    case eSoftFunctionTalkbackAssign:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        if (const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting))
            return cIPCtlrUtility::ChannelStripTypeAndNumberString(channel->GetChannel());
        return QString();
    case eSoftFunctionTapTempo:
        if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&setting))
            return QStringLiteral("FX %1").arg(tap->GetFXUnit());
        return QString();
    case eSoftFunctionSceneRecall:
        if (const auto* scene = dynamic_cast<const cSceneRecallSoftSetting*>(&setting))
            return QStringLiteral("No. %1").arg(scene->GetSceneNumber());
        return QString();
    case eSoftFunctionPAFLClear:
        if (const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&setting))
            return QStringLiteral("No. %1").arg(clear->GetPAFLNumber());
        return QString();
    case eSoftFunctionSceneSelect:
        if (const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(&setting))
            return QStringLiteral("No. %1").arg(static_cast<int>(select->GetSelectMode()));
        return QString();
    case eSoftFunctionLayerChange:
        // Layers count from 0 inside and from 1 on the screen, so layer 0 gives "1". The scene and
        // PAFL numbers above are shown as stored.
        if (const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&setting))
            return QString::number(layer->GetLayer() + 1);
        return QString();
    default:
        // A known function without a data text also ends here and returns an empty text; only
        // codes beyond the last function are logged.
        if (static_cast<unsigned>(setting.GetFunction()) > eSoftFunctionMuteGroupOn)
            QZ_ERROR("Unknown Soft Function Type");
        return QString();
    }
}

eLCDButtonImages cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(eRGBLEDColours colour)
{
    switch (colour) {
    case eRGBLEDOff: return eLCDButtonGrey;
    case eRGBLEDRed: return eLCDButtonRed;
    case eRGBLEDGreen: return eLCDButtonGreen;
    case eRGBLEDYellow: return eLCDButtonYellow;
    case eRGBLEDBlue: return eLCDButtonBlue;
    // These three colours share the green image.
    case eRGBLEDMagenta:
    case eRGBLEDCyan:
    case eRGBLEDWhite: return eLCDButtonGreen;
    default: break;
    }
    // Only a value outside the listed colours gets here; it is logged and shown as grey, like an
    // LED that is off.
    QZ_ERROR("Unknown eRGBLEDColours value");
    return eLCDButtonGrey;
}
