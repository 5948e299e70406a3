#pragma once
// The flanger's front panel: four knobs, two toggles with LEDs, the LFO
// selection as a column of five push buttons (four automatic LFOs and the
// manual one) and the pre-delay as a row of three. Each button row is a radio
// group driving a hidden stepped switch, which carries the binding to the
// slot. Choosing the manual LFO swaps the LFO speed knob for the manual one.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cLEDWidget;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cModulatorFlangerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kLFOButtons = 5;
    static constexpr int kManualLFOButton = 4;
    static constexpr int kPreDelayButtons = 3;

    cModulatorFlangerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cRotaryWidget* GetLFOSpeedKnob() const { return mLFOSpeedKnob; }
    cRotaryWidget* GetManualLFOKnob() const { return mManualLFOKnob; }
    cSwitchWidget* GetLFOButton(int i) const { return mLFOButtons[size_t(i)]; }
    cLEDWidget* GetLFOButtonLED(int i) const { return mLFOLEDs[size_t(i)]; }
    cLEDWidget* GetManualModeLED() const { return mManualModeLED; }
    cSwitchWidget* GetPreDelayButton(int k) const { return mPreDelayButtons[size_t(k)]; }
    cUserControlSwitch* GetLFOStateSwitch() const { return mLFOState; }
    cUserControlSwitch* GetPreDelayStateSwitch() const { return mPreDelayState; }

public slots:
    void LayoutComponents();
    void ManualLFOStateChangedSignal(UBYTE NewState);
    void AutoLFOSwitchPressed();
    void ManualLFOSwitchPressed();

private:
    void CreateComponents();
    void CreateControls();
    // A button of a radio row with its LED, added to the group.
    void MakeRowButton(cRadioButtonContainer* group, cSwitchWidget*& button, cLEDWidget*& led, bool yellow);
    // The group selects its state switch's state and follows it back.
    static void Couple(cRadioButtonContainer* group, cUserControlSwitch* state);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryWidget* mLFOSpeedKnob = nullptr;
    cRotaryWidget* mManualLFOKnob = nullptr;
    cRotaryWidget* mDepthKnob = nullptr;
    cRotaryWidget* mRegenerationKnob = nullptr;
    cUserControlSwitch* mLFOPhaseSwitch = nullptr;
    cUserControlSwitch* mWidthSwitch = nullptr;
    cLEDWidget* mLFOPhaseLED = nullptr;
    cLEDWidget* mWidthLED = nullptr;
    std::array<cSwitchWidget*, kLFOButtons> mLFOButtons{};
    std::array<cLEDWidget*, kLFOButtons> mLFOLEDs{};
    cRadioButtonContainer* mLFOGroup = nullptr;
    cUserControlSwitch* mLFOState = nullptr;
    cLEDWidget* mManualModeLED = nullptr;
    std::array<cSwitchWidget*, kPreDelayButtons> mPreDelayButtons{};
    std::array<cLEDWidget*, kPreDelayButtons> mPreDelayLEDs{};
    cRadioButtonContainer* mPreDelayGroup = nullptr;
    cUserControlSwitch* mPreDelayState = nullptr;
};
