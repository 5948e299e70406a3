#pragma once
// One physical strip of a fader bank as the strip controls see it. The strip
// control shown on the strip pushes its state in with the Set operations; the
// listener keeps what the bank must report again, drives the strip's LCD and
// colour and peak lamps itself, and hands the rest to its bank, which informs
// the strip's parameters. The bank hands the strip's events to the Surface
// operations, which reach the connected control.
#include "KRX/Surface/Core/Strips/StripTypes.h"

#include <cstddef>
#include <string>

class cBankSwitcher;
class cChannelStripControl;
class cStripDisplayDriver;
class cStripLEDDriver;

class cChannelListener
{
public:
    // Ticks (20 ms each) a text set with a time-out stays before the next.
    static constexpr UBYTE kTextTimeoutTicks = 25;
    // Room for the longest level text ("-128.0") and its terminator.
    static constexpr size_t kGainTextSize = 8;

    cChannelListener(cBankSwitcher* bank, UBYTE strip, UBYTE surfaceStrip, cStripDisplayDriver* display,
                     UBYTE displayPosition, cStripLEDDriver* ledDriver);
    virtual ~cChannelListener();

    void Connect(cChannelStripControl* control);
    void ChannelConnected(cChannelStripControl* control);
    void Disconnect();
    void ChannelDisconnected(cChannelStripControl* control);
    void HideAll();
    cChannelStripControl* GetConnectedControl() const { return mControl; }

    // From the strip controls.
    void SetFader(UWORD gain);
    void SetFaderRaw(UWORD position);
    void SetMix(bool on);
    void SetMute(bool on);
    void SetPAFL(bool on);
    void SetMeter(SWORD level, SWORD peak);
    void SetGateActive(bool on);
    void SetGRMeter(SWORD reduction);
    void SetMutedByDCA(bool on);
    void SetGainRotaryRange(UWORD lower, UWORD upper);
    void SetGainRotary(UWORD value);
    void SetPanRotaryRange(UWORD lower, UWORD upper);
    void SetPanRotary(UWORD value);
    void SetCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelRange);
    void SetSORRotary(UWORD value);
    void SetPrePostMode(eChannelStripShiftMode mode);
    void SetMixAssignMode(eChannelStripShiftMode mode);
    void SetRotaryColour(eRGBLEDColours colour);
    void SetPreIcon(bool on);
    void SetOnIcon(bool on);
    void SetSafeIcon(bool on);
    void SetInDCAGroup(bool on);
    void SetStereo(bool on);
    void SetColour(eLCDBacklightColours colour);
    void SetPeaking(bool on);
    void SetLowerDisplay(eLowerDisplayType type, UBYTE segments);
    void SetChannelType(eChannelStripType type);
    void SetMixChannelIcon(eChannelStripType type);
    void SetRotaryFunctionName(const char* name);

    // Texts of the main text area.
    void SetText(const char* text);
    // Shows `text` for kTextTimeoutTicks, then `textAfter`, or when that is
    // null the connected control's current text.
    void SetTextWithTimeout(const char* text, const char* textAfter);
    void WriteText(const char* text) { SetText(text); }
    void WriteGainText(UWORD gain);
    void WriteGainTextWithTimeout(UWORD gain, const char* textAfter);
    void UpdateText();
    void ActionTick();

    // The level text of a gain code: "-Inf " for 0, else "%5.1f" of its dB.
    // A buffer of 5 bytes or less is refused with a logged error and left
    // alone; the text is cut to the buffer, never written past it.
    static void GainToString(UWORD gain, char* buffer, size_t size);
    // The texts of rectangles 0 and 3 for a strip type.
    static const char* ChannelTypeText(eChannelStripType type);
    static const char* MixChannelIconText(eChannelStripType type);

    // Reports for the bank.
    UWORD GetCustomRotaryValue(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeLower(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeUpper(eCustomRotaryId id) const;
    bool GetCustomRotaryRangeLevelType(eCustomRotaryId id) const;
    bool GetPreIconShowing() const { return mPreIcon; }
    eChannelStripShiftMode GetPrePostMode() const { return mPrePostMode; }
    bool GetMixAssignIconShowing() const { return mOnIcon; }
    eChannelStripShiftMode GetMixAssignMode() const { return mMixAssignMode; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetSafe() const { return mSafe; }
    const char* GetDisplayText() const { return mDisplayText.c_str(); }
    bool GetPeaking() const { return mPeaking; }
    eLowerDisplayType GetLowerDisplayType() const { return mLowerDisplayType; }
    UBYTE GetLowerDisplaySegments() const { return mLowerDisplaySegments; }
    const char* GetRotaryFunctionName() const { return mRotaryFunctionName.c_str(); }
    eLCDBacklightColours GetColour() const { return mColour; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    eChannelStripType GetChannelStripType() const { return mChannelType; }
    UWORD GetGainRotaryValue() const { return mGainRotaryValue; }
    UWORD GetGainRotaryRangeLower() const { return mGainRotaryLower; }
    UWORD GetGainRotaryRangeUpper() const { return mGainRotaryUpper; }
    UWORD GetPanRotaryValue() const { return mPanRotaryValue; }
    UWORD GetPanRotaryRangeLower() const { return mPanRotaryLower; }
    UWORD GetPanRotaryRangeUpper() const { return mPanRotaryUpper; }
    UWORD GetSORRotaryValue() const { return mSORRotaryValue; }
    UWORD GetCurrentFaderValue() const;
    UBYTE GetStrip() const { return mStrip; }
    UBYTE GetSurfaceStrip() const { return mSurfaceStrip; }
    UBYTE GetTimeout() const { return mTimeout; }

    // Events from the strip, for the connected control.
    void SurfaceFader(UWORD gain);
    void SurfaceFaderRaw(UWORD position);
    void SurfaceMute(bool on);
    void SurfacePAFL(bool on);
    void SurfaceMix(bool on);
    void SurfaceSceneSafe(bool on);
    void SurfaceTalkback(bool on);
    void SurfaceGainRotary(UWORD value);
    void SurfacePanRotary(UWORD value);
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SurfaceSORRotary(UWORD value);
    void ToggleOn();
    void TogglePre();

private:
    static bool IsCustomRotaryIdValid(eCustomRotaryId id);
    void ShowMainText(const char* text);
    void ShowTextAfterTimeout();

    cBankSwitcher* mBank;
    UBYTE mStrip;
    UBYTE mSurfaceStrip;
    cStripDisplayDriver* mDisplay;
    UBYTE mDisplayPosition;
    cStripLEDDriver* mLEDDriver;
    cChannelStripControl* mControl = nullptr;
    std::string mDisplayText;
    // Kept as a copy: the caller's text need not outlive the time-out.
    std::string mTextAfterTimeout;
    bool mHasTextAfterTimeout = false;
    UBYTE mTimeout = 0;
    UWORD mGainRotaryLower = 0;
    UWORD mGainRotaryUpper = 0xFFFF;
    UWORD mGainRotaryValue = 0;
    UWORD mPanRotaryLower = 0;
    UWORD mPanRotaryUpper = 0xFFFF;
    UWORD mPanRotaryValue = 0;
    UWORD mCustomRotaryValue[kNumberOfCustomRotaries] = {};
    UWORD mCustomRotaryLower[kNumberOfCustomRotaries] = {};
    UWORD mCustomRotaryUpper[kNumberOfCustomRotaries] = {};
    bool mCustomRotaryLevelRange[kNumberOfCustomRotaries] = {};
    UWORD mSORRotaryValue = 0;
    bool mPreIcon = false;
    eChannelStripShiftMode mPrePostMode = eShiftMode2;
    bool mOnIcon = false;
    eChannelStripShiftMode mMixAssignMode = eShiftMode2;
    bool mInDCAGroup = false;
    bool mSafe = false;
    bool mPeaking = false;
    eLowerDisplayType mLowerDisplayType = eLowerDisplayOff;
    UBYTE mLowerDisplaySegments = 0;
    std::string mRotaryFunctionName;
    eLCDBacklightColours mColour = eLCDBacklightOff;
    eRGBLEDColours mRotaryColour = eRGBLEDOff;
    eChannelStripType mChannelType = eNoChannelStrip;

    cChannelListener(const cChannelListener&) = delete;
    cChannelListener& operator=(const cChannelListener&) = delete;
};
