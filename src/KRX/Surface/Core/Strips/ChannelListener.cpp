/*
 * Links one strip position of a bank to the channel strip control currently shown there. Outwards,
 * the control calls the Set methods, which pass values to the bank and, where the hardware has
 * them, to the LCD and LED drivers, many keeping a copy here. Inwards, the Surface methods hand
 * movements and key presses to the control and drop them when none is connected. The link is held
 * at both ends, so the connect and disconnect calls must keep the two sides in step. Main text can
 * be temporary, in which case ActionTick counts it down and restores what should follow.
 */
#include "KRX/Surface/Core/Strips/ChannelListener.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"

#include <cstdio>
#include <cstring>

// Three indices address the same strip: strip within the bank, surfaceStrip for the LED driver and
// displayPosition on the LCD. They must not be interchanged. The display and LED driver may be
// null, but the bank is used without a test and must outlive this listener's use of it.
cChannelListener::cChannelListener(cBankSwitcher* bank, UBYTE strip, UBYTE surfaceStrip, cStripDisplayDriver* display,
                                   UBYTE displayPosition, cStripLEDDriver* ledDriver)
    : mBank(bank), mStrip(strip), mSurfaceStrip(surfaceStrip), mDisplay(display), mDisplayPosition(displayPosition),
      mLEDDriver(ledDriver)
{
}

// Tells the control to let go first, since it would otherwise keep a pointer to a destroyed
// listener.
cChannelListener::~cChannelListener()
{
    if (mControl)
        mControl->ListenerDisconnected(this);
}

// Starts the link from this side. The old control is released first, and mControl is set before
// ListenerConnected so that anything the control sends back during that call finds the new link.
// Passing null only disconnects.
void cChannelListener::Connect(cChannelStripControl* control)
{
    if (mControl)
        mControl->ListenerDisconnected(this);
    mControl = control;
    if (mControl)
        mControl->ListenerConnected(this);
}

// Records a link the control has started itself, so unlike Connect it does not call
// ListenerConnected back. A different earlier control is still told to let go, or it would go on
// writing to this strip.
void cChannelListener::ChannelConnected(cChannelStripControl* control)
{
    if (mControl && mControl != control)
        mControl->ListenerDisconnected(this);
    mControl = control;
}

void cChannelListener::Disconnect()
{
    if (mControl)
        mControl->ListenerDisconnected(this);
    mControl = nullptr;
}

// The comparison ignores a late notice from an earlier control: if the strip has moved from A to
// B, a notice from A leaves B connected.
void cChannelListener::ChannelDisconnected(cChannelStripControl* control)
{
    if (mControl == control)
        mControl = nullptr;
}

// Blanks the strip without breaking the link to the control. Rotary values, icons other than the
// DCA mark, colour and channel type are left alone. Calling SetText also cancels any temporary
// text, so an old countdown cannot bring text back onto a blank strip.
void cChannelListener::HideAll()
{
    SetFader(0);
    SetMix(false);
    SetMute(false);
    SetPAFL(false);
    // -96 dB with a peak of 1 lights no segment of the strip meter.
    SetMeter(SWORD(0xA000), 1);
    SetText("");
    if (mDisplay)
        mDisplay->SetDCA(mDisplayPosition, false);
}

// These one-line setters keep no copy here; the bank holds the state, which is why
// GetCurrentFaderValue asks the bank.
void cChannelListener::SetFader(UWORD gain) { mBank->UpdateMainFader(mStrip, gain); }
void cChannelListener::SetFaderRaw(UWORD position) { mBank->UpdateMainFaderRaw(mStrip, position); }
void cChannelListener::SetMix(bool on) { mBank->UpdateMixLED(mStrip, on); }
void cChannelListener::SetMute(bool on) { mBank->UpdateMainMute(mStrip, on); }
void cChannelListener::SetPAFL(bool on) { mBank->UpdatePAFL(mStrip, on); }
void cChannelListener::SetMeter(SWORD level, SWORD peak) { mBank->UpdateMeter(mStrip, level, peak); }
void cChannelListener::SetGateActive(bool on) { mBank->UpdateGateActiveLED(mStrip, on); }
void cChannelListener::SetGRMeter(SWORD reduction) { mBank->UpdateGRMeter(mStrip, reduction); }
void cChannelListener::SetMutedByDCA(bool on) { mBank->UpdateDCAMute(mStrip, on); }

// The copies are stored before the bank is called, so anything that reads them during that call
// sees the new range. The other rotary setters keep this order.
void cChannelListener::SetGainRotaryRange(UWORD lower, UWORD upper)
{
    mGainRotaryLower = lower;
    mGainRotaryUpper = upper;
    mBank->UpdateGainRotaryRange(mStrip, lower, upper);
}

void cChannelListener::SetGainRotary(UWORD value)
{
    mGainRotaryValue = value;
    mBank->UpdateGainRotary(mStrip, value);
}

void cChannelListener::SetPanRotaryRange(UWORD lower, UWORD upper)
{
    mPanRotaryLower = lower;
    mPanRotaryUpper = upper;
    mBank->UpdatePanRotaryRange(mStrip, lower, upper);
}

void cChannelListener::SetPanRotary(UWORD value)
{
    mPanRotaryValue = value;
    mBank->UpdatePanRotary(mStrip, value);
}

// Guards the arrays indexed by id. Every read or write of them must pass this test first, and
// adding a rotary means widening both the test and the arrays.
bool cChannelListener::IsCustomRotaryIdValid(eCustomRotaryId id)
{
    return id >= eCustomRotary1 && id <= eCustomRotary4;
}

void cChannelListener::SetCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (IsCustomRotaryIdValid(id))
        mCustomRotaryValue[id] = value;
    // The bank logs a bad id and sends nothing.
    mBank->UpdateCustomRotaryValue(id, mStrip, value);
}

void cChannelListener::SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelRange)
{
    if (IsCustomRotaryIdValid(id)) {
        mCustomRotaryLower[id] = lower;
        mCustomRotaryUpper[id] = upper;
        mCustomRotaryLevelRange[id] = levelRange;
    }
    mBank->UpdateCustomRotaryRange(id, mStrip, lower, upper, levelRange);
}

void cChannelListener::SetSORRotary(UWORD value)
{
    mSORRotaryValue = value;
    mBank->UpdateSORRotary(mStrip, value);
}

void cChannelListener::SetPrePostMode(eChannelStripShiftMode mode)
{
    mPrePostMode = mode;
    mBank->UpdatePrePostMode(mStrip, mode);
}

void cChannelListener::SetMixAssignMode(eChannelStripShiftMode mode)
{
    mMixAssignMode = mode;
    mBank->UpdateMixAssignMode(mStrip, mode);
}

void cChannelListener::SetRotaryColour(eRGBLEDColours colour)
{
    mRotaryColour = colour;
    mBank->UpdateRotaryColour(mStrip, colour);
}

// The LCD is written only if the strip has one, but the bank is told regardless, so its state
// stays right on a strip without a display. The On, Safe and DCA setters work the same way.
void cChannelListener::SetPreIcon(bool on)
{
    mPreIcon = on;
    if (mDisplay)
        mDisplay->SetIcon(mDisplayPosition, eLCDIconPre, on);
    mBank->UpatePreIcon(mStrip, on);
}

void cChannelListener::SetOnIcon(bool on)
{
    mOnIcon = on;
    if (mDisplay)
        mDisplay->SetIcon(mDisplayPosition, eLCDIconOn, on);
    mBank->UpdateMixAssignIcon(mStrip, on);
}

void cChannelListener::SetSafeIcon(bool on)
{
    mSafe = on;
    if (mDisplay)
        mDisplay->SetIcon(mDisplayPosition, eLCDIconSafe, on);
    mBank->UpdateSafe(mStrip, on);
}

void cChannelListener::SetInDCAGroup(bool on)
{
    mInDCAGroup = on;
    if (mDisplay)
        mDisplay->SetDCA(mDisplayPosition, on);
    mBank->UpdateDCAInGroup(mStrip, on);
}

// Goes to the LCD only: no copy is kept and the bank is not told, so the stereo state cannot be
// read back from here.
void cChannelListener::SetStereo(bool on)
{
    if (mDisplay)
        mDisplay->SetIcon(mDisplayPosition, eLCDIconStereo, on);
}

void cChannelListener::SetColour(eLCDBacklightColours colour)
{
    mColour = colour;
    // The LED driver counts strips across the surface, hence mSurfaceStrip here and mStrip for the
    // bank below.
    if (mLEDDriver)
        mLEDDriver->SetLCDisplayColour(mSurfaceStrip, colour);
    mBank->UpdateColour(mStrip, colour);
}

void cChannelListener::SetPeaking(bool on)
{
    // The lamp is written every time; the bank's parameter only on a change.
    if (mLEDDriver)
        mLEDDriver->SetChannelPeakLED(mSurfaceStrip, on);
    if (on != mPeaking) {
        mPeaking = on;
        mBank->UpdateStripPeaking(mStrip, on);
    }
}

// The segment count reaches the LCD and the copy kept here, while the bank receives the type
// alone. For eLowerDisplayOff the count has no effect on the display.
void cChannelListener::SetLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    if (mDisplay) {
        switch (type) {
        case eLowerDisplayOff: mDisplay->EyebrowOff(mDisplayPosition); break;
        case eLowerDisplayGain: mDisplay->ShowGain(mDisplayPosition, segments); break;
        case eLowerDisplayTrim: mDisplay->ShowTrim(mDisplayPosition, segments); break;
        case eLowerDisplayPan: mDisplay->ShowPan(mDisplayPosition, segments); break;
        case eLowerDisplayLevel: mDisplay->ShowLev(mDisplayPosition, segments); break;
        case eLowerDisplayGeneric: mDisplay->ShowGeneric(mDisplayPosition, segments); break;
        default: QZ_ERROR("Unknown LowerDisplayType"); break;
        }
    }
    mLowerDisplayType = type;
    mLowerDisplaySegments = segments;
    mBank->UpdateLowerDisplayType(mStrip, type);
}

// Mono and stereo versions share a label. Unlisted types give an empty string, never null, so the
// result can go straight to the display, and as a literal it needs no freeing.
const char* cChannelListener::ChannelTypeText(eChannelStripType type)
{
    switch (type) {
    case eInputChannelStrip: return "Ip";
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: return "Grp";
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: return "Aux";
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return "FX";
    case eMainChannelStrip: return "Main";
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return "Mtx";
    case eFXReturnChannelStrip: return "FXRet";
    case eDCAChannelStrip: return "DCA";
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return "PAFL";
    case eMIDIChannelStrip: return "MIDI";
    default: return "";
    }
}

// Lists only the types whose icon differs from the channel type label and leaves the rest to
// ChannelTypeText. A wedge gives "Wdg" here but "PAFL" there, while a stereo aux gives "Aux" in
// both.
const char* cChannelListener::MixChannelIconText(eChannelStripType type)
{
    switch (type) {
    case eMainChannelStrip:
    case eMIDIChannelStrip: return "";
    case eFXReturnChannelStrip: return "FXR";
    case eMonoWedgeChannelStrip: return "Wdg";
    case eStereoIEMChannelStrip: return "IEM";
    default: return ChannelTypeText(type);
    }
}

void cChannelListener::SetChannelType(eChannelStripType type)
{
    mChannelType = type;
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, eLCDRectChannelType, ChannelTypeText(type), 0, 0);
    mBank->UpdateChannelType(mStrip, type);
}

void cChannelListener::SetMixChannelIcon(eChannelStripType type)
{
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, eLCDRectMixChannelIcon, MixChannelIconText(type), 0, 0);
}

void cChannelListener::SetRotaryFunctionName(const char* name)
{
    // Null becomes an empty string because a std::string must not be assigned a null pointer.
    mRotaryFunctionName = name ? name : "";
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, eLCDRectRotaryFunction, name ? name : "", 0, 0);
}

// The last step for both permanent and temporary text. It leaves the countdown alone, so its
// callers decide whether the text stays.
void cChannelListener::ShowMainText(const char* text)
{
    mDisplayText = text ? text : "";
    mBank->UpdateStripText(mStrip, mDisplayText.c_str());
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, eLCDRectMainText, mDisplayText.c_str(), 0, 0);
}

// Drops any pending follow-up text and stops the countdown before showing the new text; otherwise
// a later tick would overwrite it.
void cChannelListener::SetText(const char* text)
{
    mHasTextAfterTimeout = false;
    mTextAfterTimeout.clear();
    mTimeout = 0;
    ShowMainText(text);
}

// Null and empty textAfter differ: null makes the expiry ask the control for its current text,
// while an empty string blanks the strip. A second call before expiry replaces the follow-up text
// and restarts the full countdown.
void cChannelListener::SetTextWithTimeout(const char* text, const char* textAfter)
{
    mHasTextAfterTimeout = textAfter != nullptr;
    mTextAfterTimeout = textAfter ? textAfter : "";
    ShowMainText(text);
    mTimeout = kTextTimeoutTicks;
}

void cChannelListener::WriteGainText(UWORD gain)
{
    char text[kGainTextSize];
    GainToString(gain, text, sizeof(text));
    SetText(text);
}

void cChannelListener::WriteGainTextWithTimeout(UWORD gain, const char* textAfter)
{
    char text[kGainTextSize];
    GainToString(gain, text, sizeof(text));
    SetTextWithTimeout(text, textAfter);
}

void cChannelListener::GainToString(UWORD gain, char* buffer, size_t size)
{
    // "-Inf " needs five characters and a terminator, so six bytes is the least accepted. On a
    // smaller size the buffer is left unwritten.
    if (size <= 5) {
        QZ_ERROR("OutputSize too small");
        return;
    }
    // Zero stands for silence and is caught first, because the formula below would show it as
    // -128.0.
    if (gain == 0) {
        std::snprintf(buffer, size, "%s", "-Inf ");
        return;
    }
    // Gain is in 1/256 dB steps around 0x8000. 0x8000 gives 0.0, and 0x7D80 is 640 steps lower,
    // giving -2.5. The width of 5 pads short values to line up.
    const float db = float(int(gain) - 0x8000) / 256.0f;
    std::snprintf(buffer, size, "%5.1f", double(db));
}

void cChannelListener::ShowTextAfterTimeout()
{
    if (mHasTextAfterTimeout) {
        // A copy is needed because the member is cleared before the text is shown. With neither a
        // follow-up text nor a control, the current text stays.
        const std::string text = mTextAfterTimeout;
        mHasTextAfterTimeout = false;
        mTextAfterTimeout.clear();
        ShowMainText(text.c_str());
    } else if (mControl) {
        ShowMainText(mControl->GetCurrentTextDisplay());
    }
}

// Also ends a temporary text early if one has a follow-up waiting, since it takes the same path as
// the expiry.
void cChannelListener::UpdateText()
{
    ShowTextAfterTimeout();
}

void cChannelListener::ActionTick()
{
    // Zero means no countdown is running; returning here keeps the decrement from passing below
    // zero.
    if (mTimeout == 0)
        return;
    if (--mTimeout == 0)
        ShowTextAfterTimeout();
}

// A bad id is logged and answered with 0, which is also a possible value, so callers cannot detect
// the error from the result. The range getters do the same.
UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryValue[id];
}

UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryLower[id];
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return 0;
    }
    return mCustomRotaryUpper[id];
}

bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id)) {
        QZ_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return false;
    }
    return mCustomRotaryLevelRange[id];
}

UWORD cChannelListener::GetCurrentFaderValue() const
{
    return mBank->GetCurrentFaderValue(mStrip);
}

// Passes this listener along so the control knows which strip the movement came from. Nothing is
// changed locally; the bank and lamps follow only when the control calls back through the setters.
void cChannelListener::SurfaceFader(UWORD gain)
{
    if (mControl)
        mControl->SurfaceFader(gain, this);
}
void cChannelListener::SurfaceFaderRaw(UWORD position)
{
    if (mControl)
        mControl->SurfaceFaderRaw(position, this);
}
void cChannelListener::SurfaceMute(bool on)
{
    if (mControl)
        mControl->SurfaceMute(on, this);
}
void cChannelListener::SurfacePAFL(bool on)
{
    if (mControl)
        mControl->SurfacePAFL(on, this);
}
void cChannelListener::SurfaceMix(bool on)
{
    if (mControl)
        mControl->SurfaceMix(on, this);
}
void cChannelListener::SurfaceSceneSafe(bool on)
{
    if (mControl)
        mControl->SurfaceSceneSafe(on, this);
}
void cChannelListener::SurfaceTalkback(bool on)
{
    if (mControl)
        mControl->SurfaceTalkback(on, this);
}
void cChannelListener::SurfaceGainRotary(UWORD value)
{
    if (mControl)
        mControl->SurfaceGainRotary(value, this);
}
void cChannelListener::SurfacePanRotary(UWORD value)
{
    if (mControl)
        mControl->SurfacePanRotary(value, this);
}
// The id is passed on unchecked, so range checking of surface input is left to the receiver.
void cChannelListener::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (mControl)
        mControl->SurfaceCustomRotaryValue(id, value, this);
}
void cChannelListener::SurfaceSORRotary(UWORD value)
{
    if (mControl)
        mControl->SurfaceSORRotary(value, this);
}
void cChannelListener::ToggleOn()
{
    if (mControl)
        mControl->ToggleOn(this);
}
// Unlike ToggleOn, this does not pass the listener, so the control is not told which strip asked.
void cChannelListener::TogglePre()
{
    if (mControl)
        mControl->TogglePre();
}
