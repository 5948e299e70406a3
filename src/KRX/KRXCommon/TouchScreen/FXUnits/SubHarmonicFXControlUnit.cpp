/*
 * Builds the sub-harmonic panel once, in the constructor: widgets first, then their places, then
 * the bindings to parameter slots 0 to 4. The two level meters differ from the other controls in
 * that they are bound while they are created, since they follow the unit's tap meters and not a
 * parameter slot. After construction the bound drivers carry the values, and the class handles no
 * input itself.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace SubHarmonicFXControlUnitLocal {
// Position and size in panel pixels, in the order that cFXScreenKit::Place takes them.
struct sRect {
    int x, y, w, h;
};
// Indexed by rotary, and the rotary index is also its parameter slot, so moving an entry moves the
// control of that slot.
const sRect kRotaryRects[cSubHarmonicFXControlUnit::kRotaries] = {
    {208, 46, 67, 68}, {328, 76, 67, 68}, {523, 76, 67, 68}, {673, 76, 67, 68}};
// FX font slots: Arial 12 and 13 white.
constexpr int kNameFont = 5;
constexpr int kLibraryFont = 7;
} // namespace SubHarmonicFXControlUnitLocal

cSubHarmonicFXControlUnit::cSubHarmonicFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitSubHarmonicSynth)
{
    SetHelpTag(QStringLiteral("FXSubHarmonic"));
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetSubHarmonicFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Index 0 of the meter arrays is left and 1 is right, which GetMeter and GetMeterDriver rely on.
void cSubHarmonicFXControlUnit::CreateComponents()
{
    using namespace SubHarmonicFXControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(kNameFont));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(kLibraryFont), &mLibraryDriver);
    for (int k = 0; k < kRotaries; ++k) {
        mRotaries[size_t(k)] = new cRotaryWidget(this);
        // The last rotary, index 3, gets the blue knob; 0 to 2 get the red one.
        mRotaries[size_t(k)]->SetAffinePotImages(
            k == 3 ? images->GetModulatorDoublerBlueAffinePot() : images->GetModulatorDoublerRedAffinePot(), false);
    }
    mPhaseSwitch = new cUserControlSwitch(images->GetSubHarmonicSwitch(), this);
    for (int side = 0; side < 2; ++side) {
        auto* meter = new cMeterWidget(this);
        // Both meters are given the same member array of nine thresholds. They rise by 1536, which
        // is 6 dB, so 256 units make one dB and the lowest, -13824, is -54 dB.
        meter->SetStepped(kMeterSteps, mMeterSteps, cBasicMeterWidget::eAlignment(0));
        meter->Init(-14336, 0, cMeterWidget::eMeterStyleDefault, images->GetSubHarmonicMeterImages(), 4608);
        mMeters[size_t(side)] = meter;
        mMeterDrivers[size_t(side)] = cFXScreenKit::BindTapMeter(
            this, meter, side ? "%s %d Right Tap Meter" : "%s %d Left Tap Meter",
            side ? cFXScreenKit::kRightTapMeter : cFXScreenKit::kLeftTapMeter, 32767, -384);
    }
}

// Only places existing widgets, so it can run again as a slot, but not before CreateComponents.
void cSubHarmonicFXControlUnit::LayoutComponents()
{
    using namespace SubHarmonicFXControlUnitLocal;
    for (int k = 0; k < kRotaries; ++k)
        cFXScreenKit::Place(mRotaries[size_t(k)], kRotaryRects[k].x, kRotaryRects[k].y, kRotaryRects[k].w,
                            kRotaryRects[k].h);
    cFXScreenKit::Place(mPhaseSwitch, 220, 157, 44, 69);
    cFXScreenKit::Place(mUnitInputName, 17, 159, 162, 26);
    cFXScreenKit::Place(mLibraryScroller, 17, 199, 162, 26);
    cFXScreenKit::Place(mMeters[0], 415, 73, 12, 70);
    cFXScreenKit::Place(mMeters[1], 613, 73, 12, 70);
}

// Rotary k takes slot k, and the phase switch the next one, 4. A fifth rotary would collide with
// the switch.
void cSubHarmonicFXControlUnit::CreateControls()
{
    for (int k = 0; k < kRotaries; ++k)
        mRotaryDrivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mRotaries[size_t(k)], UWORD(k));
    mPhaseDriver = cFXScreenKit::BindSwitchToSlot(this, mPhaseSwitch, 4);
}
