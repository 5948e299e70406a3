/*
 * Builds the stereo delay panel in the constructor and binds its widgets to the effect's numbered
 * parameter slots through cFXScreenKit. Two inputs can change a delay: the time between two
 * presses of a tap button, handled in TapPressed, and the steps of an endless rotary, handled in
 * DeltaChanged. Both turn a time into a UWORD code and post it through the driver of that side's
 * tap, so button and rotary share one value. LinkSwitch gates the right side's controls, and
 * ResetControlUnit brings the widgets in line with the unit's current program.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cstdio>

namespace StereoDelayControlUnitLocal {
// The rotaries by slot: input HPF, input LPF, damping frequency and slope,
// feedback, width.
const UWORD kRotarySlots[cStereoDelayControlUnit::kRotaries] = {0, 1, 2, 3, 8, 9};
// Runs parallel to kRotarySlots: the entry at an index places the rotary bound to the slot at the
// same index, so both tables must be reordered together.
const QPoint kRotaryPlaces[cStereoDelayControlUnit::kRotaries] = {{72, 70},   {176, 70},  {564, 70},
                                                                  {668, 70}, {564, 191}, {668, 191}};
// The rotaries skip slots 4 to 7, which belong to mode (4), left delay (5), link (6) and right
// delay (7).
constexpr UWORD kModeSlot = 4;
constexpr UWORD kLinkSlot = 6;
} // namespace StereoDelayControlUnitLocal

cStereoDelayControlUnit::cStereoDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitStereoDelay)
{
    SetHelpTag(QStringLiteral("FXStereoDelay"));
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetStereoDelayFXUnitBackground());
    // The order is fixed: layout and binding both dereference the widgets made here.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cStereoDelayControlUnit::~cStereoDelayControlUnit()
{
    mLeftRotary->StopListeningToDeltaChanges(this);
    mRightRotary->StopListeningToDeltaChanges(this);
}

// Both buttons are built alike; the press times switched on here are what LeftTapPressed and
// RightTapPressed measure with.
cValueWidget* cStereoDelayControlUnit::MakeTap()
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* tap = new cValueWidget(fonts->mStyleArial15_1E1E1E, fonts->mStyleArial13_1E1E1E,
                                 cFXScreenKit::Images()->GetDigitalDelayTapImages(), this);
    tap->ConnectTextDisplayToExternalControlState();
    tap->SetDontToggleConnection(true);
    tap->SetReportMousePressTimes(true);
    return tap;
}

// Hands the new driver back through the out parameter and the meter as the result. The one-entry
// threshold array must be filled before the call, as CreateComponents does.
cMeterWidget* cStereoDelayControlUnit::MakeLED(const char* nameFormat, int point, cMeterWidgetDriverWrapper** driver)
{
    auto* led = new cMeterWidget(this);
    led->SetStepped(1, mLEDThreshold, cBasicMeterWidget::eAlignment(0));
    led->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, cFXScreenKit::Images()->GetDigitalDelayMeterImages(), 4608);
    *driver = cFXScreenKit::BindTapMeter(this, led, nameFormat, eMeterType(point), 32767, -32767);
    return led;
}

void cStereoDelayControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(1));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cProjectFontManager::Instance()->mStyleArial16_1E1E1E,
                                                           &mLibraryDriver);
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (cRotaryWidget*& rotary : mRotaries) {
        rotary = new cRotaryWidget(this);
        rotary->SetAffinePotImages(images->GetDigitalDelayTFTControlAffinePot(), true);
    }
    mModeSwitch = new cUserControlSwitch(images->GetDigitalDelayScatterSwitch(), this);
    // The mode switch starts hidden, yet it is laid out, bound and refreshed like the visible
    // controls, so its pointer and driver must stay valid.
    mModeSwitch->hide();
    mLeftRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayTFTControlAffineRotary(), true, this);
    mRightRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayTFTControlAffineRotary(), true, this);
    mLinkSwitch = new cUserControlSwitch(images->GetDigitalDelayLinkSwitch(), this);
    mLeftTap = MakeTap();
    mRightTap = MakeTap();
    connect(mLeftTap, &cValueWidget::MousePressTime, this, &cStereoDelayControlUnit::LeftTapPressed);
    connect(mRightTap, &cValueWidget::MousePressTime, this, &cStereoDelayControlUnit::RightTapPressed);
    mLEDThreshold[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_STEREO_DELAY);
    mLeftLED = MakeLED("%s %d Left Tap Meter", 31, &mLeftLEDDriver);
    mRightLED = MakeLED("%s %d Right Tap Meter", 32, &mRightLEDDriver);
    mLeftPressedBefore = mRightPressedBefore = false;
    mLeftPrevious = mRightPrevious = 0;
    // Queued, so a state change reaches LinkSwitch from the event loop and not inside the switch's
    // own signal.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cStereoDelayControlUnit::LinkSwitch,
            Qt::QueuedConnection);
    // Applies the starting state directly, since no change has been signalled yet. It has to come
    // after the right rotary, tap and LED exist, because LinkSwitch dereferences all three.
    LinkSwitch(mLinkSwitch->GetCurrentState());
}

void cStereoDelayControlUnit::LayoutComponents()
{
    using namespace StereoDelayControlUnitLocal;
    for (int k = 0; k < kRotaries; ++k)
        mRotaries[size_t(k)]->move(kRotaryPlaces[k]);
    mModeSwitch->setGeometry(115, 194, 68, 45);
    mLeftTap->setGeometry(259, 45, 112, 133);
    mLeftRotary->move(282, 191);
    mLinkSwitch->setGeometry(361, 194, 68, 45);
    mRightTap->setGeometry(419, 45, 112, 133);
    mRightRotary->move(457, 191);
    mUnitInputName->setGeometry(278, 56, 233, 20);
    mLibraryScroller->setGeometry(46, 175, 205, 33);
    mLeftLED->setGeometry(359, 125, 17, 17);
    mRightLED->setGeometry(416, 125, 17, 17);
}

// Binds in ascending slot order, 0 to 9, which is why the rotaries are split into two loops around
// the mode, delay and link controls. Each tap driver is made before its endless rotary is listened
// to, because DeltaChanged posts through that driver.
void cStereoDelayControlUnit::CreateControls()
{
    using namespace StereoDelayControlUnitLocal;
    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    char name[cFXUnit::kNetObjectNameLength];
    // Unit numbers count from zero, the names from one: unit 0 yields "... 1
    // DelayLeftDeltaDriver".
    const int number = mFXUnit->GetFXUnitNumber() + 1;
    for (int k = 0; k < 4; ++k)
        mRotaryDrivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mRotaries[size_t(k)], kRotarySlots[k]);
    mModeDriver = cFXScreenKit::BindSwitchToSlot(this, mModeSwitch, kModeSlot);
    mLeftTapDriver = cFXScreenKit::BindToSlot(this, mLeftTap, kLeftDelaySlot);
    mLeftTap->ConnectToValueInterpreter(mLeftTapDriver->GetValueInterpreter());
    std::snprintf(name, sizeof(name), "%s %d DelayLeftDeltaDriver", GetName(), number);
    mLeftDelta = new cInfiniteDeltaDriverQObject(mLeftRotary, name, manager);
    mLeftRotary->ListenToDeltaChanges(this);
    mLinkDriver = cFXScreenKit::BindSwitchToSlot(this, mLinkSwitch, kLinkSlot);
    mRightTapDriver = cFXScreenKit::BindToSlot(this, mRightTap, kRightDelaySlot);
    mRightTap->ConnectToValueInterpreter(mRightTapDriver->GetValueInterpreter());
    std::snprintf(name, sizeof(name), "%s %d DelayRightDeltaDriver", GetName(), number);
    mRightDelta = new cInfiniteDeltaDriverQObject(mRightRotary, name, manager);
    mRightRotary->ListenToDeltaChanges(this);
    for (int k = 4; k < kRotaries; ++k)
        mRotaryDrivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mRotaries[size_t(k)], kRotarySlots[k]);
    // A fixed delay keeps its endless rotary from the external controller too.
    mLeftRotary->SetExternalControlSuspended(mLeftTap->IsExternalControlSuspended());
    mRightRotary->SetExternalControlSuspended(mRightTap->IsExternalControlSuspended());
}

// Works on the existing widgets and drivers and creates nothing, so pointers handed out by the
// getters stay valid.
void cStereoDelayControlUnit::ResetControlUnit()
{
    using namespace StereoDelayControlUnitLocal;
    for (int k = 0; k < kRotaries; ++k)
        cFXScreenKit::RefreshSlot(this, mRotaryDrivers[size_t(k)]->GetValueInterpreter(), mRotaries[size_t(k)],
                                  kRotarySlots[k]);
    const eIFXDSPProgType program = mFXUnit->GetIFXDSPProgType();
    cFXScreenKit::RefreshSlot(this, mModeDriver->GetValueInterpreter(), mModeSwitch, kModeSlot, false);
    // The map from switch states to parameter values comes from the slot's type, which depends on
    // the program, so it is set again on every reset.
    mModeSwitch->SetStateMapForLinearOffsetParam(cFXScreenKit::Type(cFXScreenKit::Slot(program, kModeSlot)));
    cFXScreenKit::RefreshSlot(this, mLinkDriver->GetValueInterpreter(), mLinkSwitch, kLinkSlot, false);
    mLinkSwitch->SetStateMapForLinearOffsetParam(cFXScreenKit::Type(cFXScreenKit::Slot(program, kLinkSlot)));
    cFXScreenKit::RefreshSlot(this, mLeftTapDriver->GetValueInterpreter(), mLeftTap, kLeftDelaySlot);
    // Read after the tap's refresh, so the rotary copies the state that belongs to the current
    // program.
    mLeftRotary->SetExternalControlSuspended(mLeftTap->IsExternalControlSuspended());
    cFXScreenKit::RefreshSlot(this, mRightTapDriver->GetValueInterpreter(), mRightTap, kRightDelaySlot);
    mRightRotary->SetExternalControlSuspended(mRightTap->IsExternalControlSuspended());
}

// Any state but zero counts as linked. It changes only whether the right controls can be used; no
// delay value is posted here, and the left controls are untouched.
void cStereoDelayControlUnit::LinkSwitch(UBYTE State)
{
    const bool linked = State != 0;
    mRightRotary->setEnabled(!linked);
    mRightRotary->SetExternalControlSuspended(linked);
    mRightTap->setEnabled(!linked);
    mRightTap->SetExternalControlSuspended(linked);
    mRightLED->setEnabled(!linked);
}

void cStereoDelayControlUnit::TapPressed(qint64 time, UWORD slot, bool& pressedBefore, qint64& previous,
                                         cUserControlDriverWrapper* driver)
{
    if (!pressedBefore) {
        previous = time;
        pressedBefore = true;
        return;
    }
    const sIFXDSPParameterType type = cFXScreenKit::Type(cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), slot));
    // Measured whole: a clock that went back, or a gap past the longest time
    // the code can hold, is no interval.
    const qint64 interval = time - previous;
    // Stored before the interval is judged, so a rejected press still starts the next measurement.
    // After a long pause the first press sets nothing and the second one does.
    previous = time;
    if (interval <= 0 || double(interval) / 1000.0 > UWORDToTime(0xFFFF))
        return;
    UWORD code = TimeToUWORD(double(interval) / 1000.0);
    // The tolerance applies to the code, not to the time. With a maximum of 10000, code 10100
    // becomes 10000, while 10200 stays as it is and is dropped by the range test below.
    if (code > type.mMax && double(code) <= double(type.mMax) * kTapTolerance)
        code = type.mMax;
    if (code >= type.mMin && code <= type.mMax)
        driver->PostContinuousControllerValue(code);
}

// Each side passes its own flag and time, so presses on the two buttons never pair up: left at
// 1000, right at 1200 and left at 1500 set the left delay to 500 ms and leave the right one alone.
void cStereoDelayControlUnit::LeftTapPressed(long TimeStamp)
{
    TapPressed(qint64(TimeStamp), kLeftDelaySlot, mLeftPressedBefore, mLeftPrevious, mLeftTapDriver);
}

void cStereoDelayControlUnit::RightTapPressed(long TimeStamp)
{
    TapPressed(qint64(TimeStamp), kRightDelaySlot, mRightPressedBefore, mRightPrevious, mRightTapDriver);
}

// One delta unit is one millisecond: 0.250 s with a delta of 5 becomes 0.255 s. A rotary other
// than the right one is taken as the left.
void cStereoDelayControlUnit::DeltaChanged(cInfiniteRotaryWidget* rotary, short delta)
{
    if (delta == 0)
        return;
    const bool right = rotary == mRightRotary;
    const UWORD slot = right ? kRightDelaySlot : kLeftDelaySlot;
    cUserControlDriverWrapper* driver = right ? mRightTapDriver : mLeftTapDriver;
    const sIFXDSPParameterType type = cFXScreenKit::Type(cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), slot));
    // The endless rotary has no position of its own; the step starts from the code held by the
    // tap's interpreter.
    const double current = UWORDToTime(driver->GetValueInterpreter()->GetCurrentValue());
    const double wanted = (current * 1000.0 + delta) / 1000.0;
    // Below zero or past the code's scale is a limit, not a wrapped code.
    UWORD code = type.mMin;
    // Zero or less keeps the minimum: 0.003 s with a delta of -5 gives -0.002 s and so type.mMin.
    // The test comes before the conversion, so TimeToUWORD gets only times inside its scale.
    if (wanted > 0.0)
        code = wanted >= UWORDToTime(0xFFFF) ? type.mMax : TimeToUWORD(wanted);
    // A time the code can hold may still lie outside this parameter's range. Here it is pulled to
    // the nearest limit, unlike a tap, which is dropped when too short or well too long.
    code = cFXProgramDefine::RangeLimitValue(code, type.mMin, type.mMax);
    driver->PostContinuousControllerValue(code);
}
