#pragma once
// Decides what one LCD screen of a network remote controller shows. It keeps
// the screen's three views, fills them from the functions of the keys above and
// below the screen, the layer key of the same number and the screen's main and
// shift encoders, from the name, colour and meter of the encoder's channel, and
// sends the current view to the controller's screen object through 13
// parameters linked one to one (0x1000..0x100C, the screen object's own).
// While an encoder moves, the screen shows its value instead of the channel
// name, and a gain or pan slider instead of the key in the south area, for
// 75 ticks (1.5 s) after the last change.
//
//   area     view 0 (channel)      view 1 (channel type)   view 2 (layer key)
//   north    upper key's button    empty text              "S n"
//   middle 1 empty                 type word ("Aux", ...)  layer key long text
//   middle 2 channel name          channel number          layer key data text
//   east     by the main encoder   as view 0               none
//   south    lower key's button    empty (or mix name)     empty text
//   border   channel colour        channel colour          off
//
// Inputs, linked by the screen's encoder controller: 0x100D channel colour,
// 0x100E ignored, 0x100F channel name, 0x1010 channel meter (SWORD, 1/256 dB).
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/LCDView.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

class cIPCtlrManagerBase;
class cIPCtlrSoftContinuousController;
class cSoftControl;

class cIPCtlrLCDScreenManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 17;
    // Outputs, the parameters of the controller's screen object.
    static constexpr UWORD kBorderColourParameter = 0x1000;
    static constexpr UWORD kMixSendColourParameter = 0x1001;
    static constexpr UWORD kNorthWidgetParameter = 0x1002;
    static constexpr UWORD kNorthButtonStateParameter = 0x1003;
    static constexpr UWORD kMidAreaText1Parameter = 0x1004;
    static constexpr UWORD kMidAreaText2Parameter = 0x1005;
    static constexpr UWORD kEastWidgetTypeParameter = 0x1006;
    static constexpr UWORD kEastFaderValueParameter = 0x1007;
    static constexpr UWORD kEastMeterValueParameter = 0x1008;
    static constexpr UWORD kSouthWidgetParameter = 0x1009;
    static constexpr UWORD kSouthButtonStateParameter = 0x100A;
    static constexpr UWORD kSouthGainValueParameter = 0x100B;
    static constexpr UWORD kSouthPanValueParameter = 0x100C;
    static constexpr UWORD kNumberOfScreenParameters = 13;
    // Inputs.
    static constexpr UWORD kChannelColourParameter = 0x100D;
    static constexpr UWORD kIgnoredParameter = 0x100E;
    static constexpr UWORD kChannelNameParameter = 0x100F;
    static constexpr UWORD kChannelMeterParameter = 0x1010;

    // Ticks an encoder's value or slider stays on the screen after its last change.
    static constexpr UBYTE kValueDisplayTicks = 75;

    // Registers the net object (17 parameters, ticked); the manager is not owned.
    cIPCtlrLCDScreenManager(const char* name, cIPCtlrManagerBase* manager);
    ~cIPCtlrLCDScreenManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // Answers the screen object's link-time request with the current value.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the 13 one-way links from this manager to the screen object at
    // `path`, current values at once; remove 1 undoes them.
    void LinkToLCDScreen(const char* path, UBYTE remove);

    // A view above 2 is logged and changes nothing.
    void CurrentViewChanged(eLCDViewType view);
    void SendAllDataForCurrentView();
    void SendNorthWidgetDataForCurrentView();
    void SendSouthWidgetDataForCurrentView();
    void SendEastWidgetDataForCurrentView();

    void UpperSwitchSoftControlFunctionChanged(cSoftControl* control);
    void LowerSwitchSoftControlFunctionChanged(cSoftControl* control);
    void LayerSwitchSoftControlFunctionChanged(cSoftControl* control, UBYTE layerKeyIndex);
    void UpperLEDStateChanged(eRGBLEDColours state);
    void LowerLEDStateChanged(eRGBLEDColours state);
    void ContinuousControllerFunctionChanged(cIPCtlrSoftContinuousController* controller, bool shift);
    // `fromController`: the user is turning the encoder on the controller.
    void ContinuousControllerValueChanged(UWORD value, bool fromController, bool shift);
    // The push switch of the screen's rotary: nothing is shown for it.
    void RotarySwitchStateChanged(bool pressed);

    void SetChannelTypeName(const char* text);
    void SetChannelTypeNumber(UBYTE number);
    void SetChannelName(const char* text);
    void SetChannelColour(eLCDBacklightColours colour);
    void SetMixChannelName(const char* text);
    void SetMixChannelColour(eLCDBacklightColours colour);
    void SetChannelMeter(SWORD level);
    void SendTextMessage(const char* text, UWORD parameter);
    void SendColourMessage(eIPCtlrLCDBacklightColours colour, UWORD parameter);

    eLCDViewType GetCurrentView() const { return mCurrentView; }
    const cLCDView& GetView(eLCDViewType view) const { return mViews[view <= eLCDViewLast ? static_cast<int>(view) : 0]; }
    eLCDBacklightColours GetChannelColour() const { return mChannelColour; }
    eLCDBacklightColours GetMixChannelColour() const { return mMixChannelColour; }
    UBYTE GetEastFaderValue() const { return mEastFaderValue; }
    SBYTE GetSouthPanValue() const { return mSouthPanValue; }
    UBYTE GetSouthGainValue() const { return mSouthGainValue; }
    UBYTE GetValueTextCountdown() const { return mValueTextCountdown; }
    UBYTE GetSouthWidgetCountdown() const { return mSouthWidgetCountdown; }
    eLCDSouthWidgetType GetShownSouthWidgetType() const { return mShownSouthWidgetType; }
    eIPCtlrContinuousControllerFunction GetMainEncoderFunction() const { return mMainEncoderFunction; }
    eIPCtlrContinuousControllerFunction GetShiftEncoderFunction() const { return mShiftEncoderFunction; }

    // Scales used for the east and south widgets; out-of-range values are held at the widget's ends.
    static UBYTE LevelToFaderValue(UWORD level);
    static UBYTE MeterToWidgetValue(SWORD level);
    static UBYTE GainToSliderValue(UWORD gain);
    static SBYTE PanToSliderValue(UWORD pan);
    // The texts shown while an encoder moves.
    static QByteArray LevelText(UWORD level);
    static QByteArray PanText(UWORD pan);

private:
    // The payload of one area of a view; false (logged) for a widget type outside the enumeration.
    bool NorthPayload(const cLCDView& view, QByteArray& payload) const;
    bool SouthPayload(const cLCDView& view, QByteArray& payload) const;
    // Informs every object linked to `parameter`.
    void Send(UWORD parameter, const QByteArray& payload);
    void SendUBYTE(UWORD parameter, UBYTE value);
    // Writes a middle line of a view and sends it when the view is current.
    void SetMidAreaText(eLCDViewType view, int line, const char* text);
    void KeyFunctionChanged(cSoftControl* control, bool upper);
    void LEDStateChanged(eRGBLEDColours state, bool upper);
    void SetEastTypeOfChannelViews(eLCDEastWidgetType type);

    cIPCtlrManagerBase* mManager;
    eLCDViewType mCurrentView;
    cLCDView* mViews;
    eLCDBacklightColours mChannelColour;
    eLCDBacklightColours mMixChannelColour;
    // The key controls are the manager's and may be rebuilt at any time: only
    // what is needed of them is copied here when they are announced, and they
    // are never reached through these pointers afterwards.
    cSoftControl* mUpperKey;
    cSoftControl* mLowerKey;
    cSoftControl* mLayerKey;
    eRGBLEDColours mUpperKeyColour;
    eRGBLEDColours mLowerKeyColour;
    eRGBLEDColours mUpperLEDState;
    eRGBLEDColours mLowerLEDState;
    UBYTE mValueTextCountdown;
    UBYTE mSouthWidgetCountdown;
    UBYTE mEastFaderValue;
    SBYTE mSouthPanValue;
    UBYTE mSouthGainValue;
    eLCDSouthWidgetType mPendingSouthWidgetType;
    eLCDSouthWidgetType mShownSouthWidgetType;
    eIPCtlrContinuousControllerFunction mMainEncoderFunction;
    eIPCtlrContinuousControllerFunction mShiftEncoderFunction;
    cQZNetMessage mOutgoing;
};

// The texts of the soft key functions on the screens: the short text labels
// the north and south buttons (5 characters at most), the long text is middle
// line 1 of view 2 (8), the data text its middle line 2 (6).
class cIPCtlrLCDScreenManagerUtility
{
public:
    // Empty for a function above 22 (logged).
    static const char* SoftFunctionShortText(eSoftFunction function);
    static const char* SoftFunctionLongText(eSoftFunction function);
    // From the control's setting: its channel, FX unit, scene, PAFL, select
    // mode or layer; empty for none.
    static QString GetSoftFunctionDataText(cSoftControl* control);
    // The on image of a key's button; above 7 logged, grey.
    static eLCDButtonImages LEDColourToButtonImage(eRGBLEDColours colour);
};
