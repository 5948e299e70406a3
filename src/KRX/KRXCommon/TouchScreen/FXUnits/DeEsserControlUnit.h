#pragma once
// The front panel of the two-channel de-esser: per channel a reduction, a
// filter frequency and a response knob, a listen key and an output meter,
// and a link switch between them. While linked, the right channel's knobs
// give way to copies of the left channel's knobs that move with them, so one
// set of knobs is seen twice. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cFXListenSwitchWidgetDriver;
class cMeterWidget;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cDeEsserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // The knobs of a channel: reduction, filter frequency, response.
    static constexpr int kKnobs = 3;
    static constexpr int kFrequencyKnob = 1;
    static constexpr UWORD kLinkSlot = 6;

    cDeEsserControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
    ~cDeEsserControlUnit() override;

    // A single program: nothing depends on it but the links.
    void ResetControlUnit() override {}

    cRotaryValueWidget* GetChannel1Knob(int k) const { return mChannel1[size_t(k)]; }
    cRotaryWidget* GetChannel2Knob(int k) const { return mChannel2[size_t(k)]; }
    cRotaryValueWidget* GetLinkedKnob(int k) const { return mLinked[size_t(k)]; }
    cUserControlDriverWrapper* GetChannel1Driver(int k) const { return mChannel1Drivers[size_t(k)]; }
    cUserControlDriverWrapper* GetChannel2Driver(int k) const { return mChannel2Drivers[size_t(k)]; }
    cTwinTextWidget* GetReadout(int which) const { return mReadouts[size_t(which)]; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cSwitchWidget* GetListenSwitch(int channel) const { return mListen[size_t(channel)]; }
    cFXListenSwitchWidgetDriver* GetListenDriver(int channel) const { return mListenDrivers[size_t(channel)]; }
    cMeterWidget* GetMeter(int channel) const { return mMeters[size_t(channel)]; }

    // Readouts: channel 1, channel 2, linked.
    static constexpr int kChannel1Readout = 0;
    static constexpr int kChannel2Readout = 1;
    static constexpr int kLinkedReadout = 2;

public slots:
    void LayoutComponents();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cRotaryValueWidget*, kKnobs> mChannel1{};
    std::array<cUserControlDriverWrapper*, kKnobs> mChannel1Drivers{};
    std::array<cRotaryWidget*, kKnobs> mChannel2{};
    std::array<cUserControlDriverWrapper*, kKnobs> mChannel2Drivers{};
    std::array<cRotaryValueWidget*, kKnobs> mLinked{};
    std::array<cTwinTextWidget*, 3> mReadouts{};
    cUserControlSwitch* mLinkSwitch = nullptr;
    std::array<cSwitchWidget*, 2> mListen{};
    std::array<cFXListenSwitchWidgetDriver*, 2> mListenDrivers{};
    std::array<cMeterWidget*, 2> mMeters{};
};
