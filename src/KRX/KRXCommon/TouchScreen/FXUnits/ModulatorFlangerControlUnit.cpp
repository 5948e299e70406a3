/*
 * Builds the flanger panel in three steps: create the widgets, place them, bind them to slots. The
 * LFO and pre-delay rows are radio groups, each coupled both ways to a hidden switch that alone
 * carries the slot binding, so a press travels from button to group to switch, and a change of the
 * switch travels back to the buttons. The state of the manual LFO button also decides which of two
 * knobs sharing one place is visible.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace ModulatorFlangerControlUnitLocal {
// LFO buttons 0-3 down the column, the manual one at its top.
const int kLFOButtonY[cModulatorFlangerControlUnit::kLFOButtons] = {76, 121, 166, 211, 31};
// Uses the same index order as the button table, so the last entry, 40, belongs to the manual
// button at 31. Each LED starts 8 or 9 below the top of its button.
const int kLFOLEDY[cModulatorFlangerControlUnit::kLFOButtons] = {85, 129, 174, 219, 40};
} // namespace ModulatorFlangerControlUnitLocal

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitFlanger)
{
    SetHelpTag(QStringLiteral("FXFlanger"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetModulatorFlangerFXUnitBackground());
    // The order matters: layout and binding both use the widget pointers, which are null until
    // CreateComponents has run.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// The button and LED come back through references to pointers, so the caller's array entries are
// filled directly. Callers go through the rows in index order, which gives the group its buttons
// in the same order as the arrays.
void cModulatorFlangerControlUnit::MakeRowButton(cRadioButtonContainer* group, cSwitchWidget*& button, cLEDWidget*& led,
                                                 bool yellow)
{
    cFXImages* images = cFXScreenKit::Images();
    button = new cSwitchWidget(this);
    button->SetSwitchImages(images->GetModulatorFlangerSwitch());
    led = new cLEDWidget(this);
    led->SetLEDImages(yellow ? images->GetModulatorFlangerYellowLED() : images->GetModulatorFlangerRedLED(), false);
    // Queued, so the LED follows once control is back in the event loop and not inside the
    // button's own signal.
    connect(button, &cSwitchWidget::StateChangedSignal, led, QOverload<UBYTE>::of(&cLEDWidget::SetLED),
            Qt::QueuedConnection);
    group->AddButton(button);
}

// The two connections form a loop from group to switch and back. It comes to rest only if a setter
// given the value it already holds emits nothing.
void cModulatorFlangerControlUnit::Couple(cRadioButtonContainer* group, cUserControlSwitch* state)
{
    connect(group, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), state,
            &cUserControlSwitch::SetState);
    connect(state, &cUserControlSwitch::StateChangedSignal, group, &cRadioButtonContainer::SetSelectedButtonIndex);
}

void cModulatorFlangerControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(13));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(16), &mLibraryDriver);
    // Makes a toggle and its LED and stores both through the references passed in. These toggles
    // are bound to slots themselves and need no hidden switch.
    const auto toggle = [&](cUserControlSwitch*& control, cLEDWidget*& led) {
        control = new cUserControlSwitch(images->GetModulatorFlangerSwitch(), this);
        led = new cLEDWidget(this);
        led->SetLEDImages(images->GetModulatorFlangerRedLED(), false);
        connect(control, &cUserControlSwitch::StateChangedSignal, led, QOverload<UBYTE>::of(&cLEDWidget::SetLED),
                Qt::QueuedConnection);
    };
    toggle(mLFOPhaseSwitch, mLFOPhaseLED);
    toggle(mWidthSwitch, mWidthLED);

    // Has one state per button, five in all, and stays hidden because the buttons show its state.
    mLFOState = new cUserControlSwitch(UBYTE(kLFOButtons), this);
    mLFOState->hide();
    mLFOGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < kLFOButtons; ++i)
        MakeRowButton(mLFOGroup, mLFOButtons[size_t(i)], mLFOLEDs[size_t(i)], false);
    // Must follow the loop, which gives all five LEDs the red image; this replaces it for the
    // manual button, index 4.
    mLFOLEDs[kManualLFOButton]->SetLEDImages(images->GetModulatorFlangerGreenLED(), false);
    cSwitchWidget* manual = mLFOButtons[kManualLFOButton];
    mManualModeLED = new cLEDWidget(this);
    mManualModeLED->SetLEDImages(images->GetModulatorFlangerRedGreenLED(), false);
    // A second receiver for the manual button's state: its row LED and this mode LED change
    // together.
    connect(manual, &cSwitchWidget::StateChangedSignal, mManualModeLED, QOverload<UBYTE>::of(&cLEDWidget::SetLED),
            Qt::QueuedConnection);

    mLFOSpeedKnob = new cRotaryWidget(this);
    mManualLFOKnob = new cRotaryWidget(this);
    // Both knobs start hidden and only the speed knob is shown below. The swap handler runs on a
    // state change, so the view for an unpressed manual button has to be set here.
    for (cRotaryWidget* knob : {mLFOSpeedKnob, mManualLFOKnob}) {
        knob->SetAffinePotImages(images->GetModulatorFlangerAffinePot(), false);
        knob->hide();
    }
    connect(manual, &cSwitchWidget::StateChangedSignal, this, &cModulatorFlangerControlUnit::ManualLFOStateChangedSignal,
            Qt::QueuedConnection);
    mLFOSpeedKnob->show();
    for (int i = 0; i < kLFOButtons; ++i)
        connect(mLFOButtons[size_t(i)], &cSwitchWidget::Pressed, this,
                i == kManualLFOButton ? &cModulatorFlangerControlUnit::ManualLFOSwitchPressed
                                      : &cModulatorFlangerControlUnit::AutoLFOSwitchPressed,
                Qt::QueuedConnection);
    // Coupled after the loop, when the group already holds all the buttons that an index can
    // select.
    Couple(mLFOGroup, mLFOState);

    mPreDelayState = new cUserControlSwitch(UBYTE(kPreDelayButtons), this);
    mPreDelayState->hide();
    mPreDelayGroup = new cRadioButtonContainer(this);
    for (int k = 0; k < kPreDelayButtons; ++k)
        MakeRowButton(mPreDelayGroup, mPreDelayButtons[size_t(k)], mPreDelayLEDs[size_t(k)], true);
    Couple(mPreDelayGroup, mPreDelayState);

    mDepthKnob = new cRotaryWidget(this);
    mRegenerationKnob = new cRotaryWidget(this);
    for (cRotaryWidget* knob : {mDepthKnob, mRegenerationKnob})
        knob->SetAffinePotImages(images->GetModulatorFlangerAffinePot(), false);
}

void cModulatorFlangerControlUnit::LayoutComponents()
{
    using namespace ModulatorFlangerControlUnitLocal;
    cFXScreenKit::Place(mLibraryScroller, 326, 243, 184, 23);
    cFXScreenKit::Place(mUnitInputName, 306, 213, 200, 23);
    cFXScreenKit::PlaceInset(mLFOPhaseSwitch, 234, 211, 57, 34);
    cFXScreenKit::Place(mLFOPhaseLED, 287, 219, 15, 14);
    cFXScreenKit::PlaceInset(mWidthSwitch, 403, 177, 57, 34);
    cFXScreenKit::Place(mWidthLED, 456, 185, 15, 14);
    cFXScreenKit::Place(mLFOSpeedKnob, 214, 99, 92, 92);
    // Same rectangle as the speed knob, so only one of the two should be visible at a time.
    cFXScreenKit::Place(mManualLFOKnob, 214, 99, 92, 92);
    cFXScreenKit::Place(mDepthKnob, 383, 44, 92, 92);
    cFXScreenKit::Place(mRegenerationKnob, 594, 44, 92, 92);
    for (int i = 0; i < kLFOButtons; ++i) {
        cFXScreenKit::PlaceInset(mLFOButtons[size_t(i)], 49, kLFOButtonY[i], 57, 34);
        cFXScreenKit::Place(mLFOLEDs[size_t(i)], 102, kLFOLEDY[i], 15, 14);
    }
    cFXScreenKit::Place(mManualModeLED, 296, 85, 15, 14);
    for (int k = 0; k < kPreDelayButtons; ++k) {
        // Columns are 80 apart: the buttons start at 524, 604 and 684, and their LEDs 53 further
        // right at 577, 657 and 737.
        cFXScreenKit::PlaceInset(mPreDelayButtons[size_t(k)], 524 + 80 * k, 177, 57, 34);
        cFXScreenKit::Place(mPreDelayLEDs[size_t(k)], 577 + 80 * k, 185, 15, 14);
    }
}

void cModulatorFlangerControlUnit::CreateControls()
{
    // The speed and manual knobs keep separate slots, 2 and 12, so swapping them changes
    // visibility only and no binding.
    cFXScreenKit::BindToSlot(this, mLFOSpeedKnob, 2);
    cFXScreenKit::BindToSlot(this, mManualLFOKnob, 12);
    cFXScreenKit::BindToSlot(this, mDepthKnob, 3);
    cFXScreenKit::BindToSlot(this, mRegenerationKnob, 5);
    cFXScreenKit::BindSwitchToSlot(this, mLFOPhaseSwitch, 1);
    cFXScreenKit::BindSwitchToSlot(this, mWidthSwitch, 4);
    // The row buttons have no binding of their own; their choice reaches slots 0 and 11 through
    // the hidden switches.
    cFXScreenKit::BindSwitchToSlot(this, mLFOState, 0);
    cFXScreenKit::BindSwitchToSlot(this, mPreDelayState, 11);
}

// Any nonzero state counts as manual. The two conditions are opposites, so one knob is shown as
// the other is hidden.
void cModulatorFlangerControlUnit::ManualLFOStateChangedSignal(UBYTE NewState)
{
    mLFOSpeedKnob->setVisible(NewState == 0);
    mManualLFOKnob->setVisible(NewState != 0);
}

// Shared by buttons 0 to 3, which all use the speed knob; the manual button has its own handler
// below.
void cModulatorFlangerControlUnit::AutoLFOSwitchPressed() { mLFOSpeedKnob->PublicRequestConnection(); }

void cModulatorFlangerControlUnit::ManualLFOSwitchPressed() { mManualLFOKnob->PublicRequestConnection(); }
