/*
 * Runs the panel of the two-tap digital delay, where each delay time can be set by tapping a
 * button or by turning an endless rotary. Both ways end in a value posted to the driver of that
 * tap's slot: TapPressed turns a measured interval into a word, and ApplyDelta adds milliseconds
 * to the current value. The table mControls maps slots to widgets; CreateComponents fills it, and
 * CreateControls then binds slot by slot into mDrivers. ResetControlUnit walks the same slots to
 * adopt the formats and modes of the unit's program, so it needs both tables complete.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QThread>

#include <algorithm>
#include <cstdio>

namespace DigitalDelaySubTsControlUnitLocal {
// Ties a knob to its parameter slot and to the top left corner of its place on the panel.
struct sKnob {
    UWORD slot;
    int x, y;
};
// High-pass, low-pass, damping frequency and slope, regeneration, width.
const sKnob kKnobs[6] = {{0, 72, 70}, {1, 176, 70}, {2, 564, 70}, {3, 668, 70}, {8, 564, 191}, {9, 668, 191}};

// Looked up on the first call and kept in a function static, so later panels reuse the value.
GAIN TapMeterThreshold()
{
    static const GAIN threshold = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    return threshold;
}

// Makes a button whose touch counts as a tap. Toggling the connection and moving the value by
// dragging are both turned off, since either would turn a tap into another action; press times are
// reported because the tap slots hang on that signal.
cValueWidget* TapButton(QWidget* parent, cFXImages* images)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* button = new cValueWidget(fonts->mStyleArial14_1E1E1E, fonts->mStyleArial13_1E1E1E,
                                    images->GetDigitalDelayTapImages(), parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->ConnectTextDisplayToExternalControlState();
    button->SetDontToggleConnection(true);
    button->SetReportMousePressTimes(true);
    button->SetMouseMoveControlEnabled(false);
    return button;
}
} // namespace DigitalDelaySubTsControlUnitLocal

// CreateComponents has to come first: the layout needs the widgets, and CreateControls reads the
// slot table it fills.
cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitTwoTapDigitalDelay)
{
    SetHelpTag(QStringLiteral("FX2TapDelay"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetDigitalDelaySubTsFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Undoes the ListenToDeltaChanges calls made in CreateControls. The rotaries are child widgets,
// which Qt deletes only after this body has run.
cDigitalDelaySubTsControlUnit::~cDigitalDelaySubTsControlUnit()
{
    // The rotaries outlive this part of the screen; no delta may reach it.
    mLeftRotary->StopListeningToDeltaChanges(this);
    mRightRotary->StopListeningToDeltaChanges(this);
}

// Both timers get the same clock, so left and right intervals are measured alike.
void cDigitalDelaySubTsControlUnit::SetClock(const cFXClock* clock)
{
    mLeftTimer.SetClock(clock);
    mRightTimer.SetClock(clock);
}

void cDigitalDelaySubTsControlUnit::CreateComponents()
{
    using namespace DigitalDelaySubTsControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(1));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cProjectFontManager::Instance()->mStyleArial14_1E1E1E,
                                                           &mLibraryDriver);
    for (size_t i = 0; i < mKnobs.size(); ++i) {
        mKnobs[i] = new cRotaryWidget(this);
        mKnobs[i]->SetAffinePotImages(images->GetDigitalDelayTFTControlAffinePot(), false);
        // The slots of the knobs are not consecutive: the fifth knob, index 4, belongs to slot 8.
        // Code that goes by slot must therefore use mControls and not mKnobs.
        mControls[kKnobs[i].slot] = mKnobs[i];
    }
    mDelayModeSwitch = new cUserControlSwitch(images->GetDigitalDelayScatterSwitch(), this);
    mLeftRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayTFTControlAffineRotary(), true, this);
    mRightRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayTFTControlAffineRotary(), true, this);
    mLinkSwitch = new cUserControlSwitch(images->GetDigitalDelayLinkSwitch(), this);
    mLeftTap = TapButton(this, images);
    mRightTap = TapButton(this, images);
    connect(mLeftTap, &cValueWidget::MousePressTime, this, &cDigitalDelaySubTsControlUnit::LeftTapPressed);
    connect(mRightTap, &cValueWidget::MousePressTime, this, &cDigitalDelaySubTsControlUnit::RightTapPressed);
    mControls[kDelayModeSlot] = mDelayModeSwitch;
    mControls[kLeftDelaySlot] = mLeftTap;
    mControls[kLinkSlot] = mLinkSwitch;
    mControls[kRightDelaySlot] = mRightTap;

    // Set before the LEDs are created, because both are handed this one array. It is a member, so
    // it lasts as long as the panel.
    mLEDThreshold[0] = TapMeterThreshold();
    mLeftLED = cFXScreenKit::CreateTapLED(this, images->GetDigitalDelayMeterImages(), mLEDThreshold, true, &mLeftLEDDriver);
    mRightLED = cFXScreenKit::CreateTapLED(this, images->GetDigitalDelayMeterImages(), mLEDThreshold, false, &mRightLEDDriver);

    // Queued, so the right side is enabled or disabled from the event loop and not in the middle
    // of the switch's own state change.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDigitalDelaySubTsControlUnit::LinkSwitch,
            Qt::QueuedConnection);
    // Brings the right tap's controls in line with the switch's initial state without waiting for
    // a change. It comes last because LinkSwitch touches the right rotary, button and LED, which
    // must all exist.
    LinkSwitch(mLinkSwitch->GetCurrentState());
}

void cDigitalDelaySubTsControlUnit::LayoutComponents()
{
    using namespace DigitalDelaySubTsControlUnitLocal;
    cFXScreenKit::Place(mUnitInputName, 278, 56, 233, 20);
    cFXScreenKit::Place(mLibraryScroller, 47, 145, 205, 33);
    for (size_t i = 0; i < mKnobs.size(); ++i)
        cFXScreenKit::Place(mKnobs[i], kKnobs[i].x, kKnobs[i].y, 50, 50);
    cFXScreenKit::Place(mDelayModeSwitch, 115, 194, 68, 45);
    cFXScreenKit::Place(mLeftRotary, 282, 191, 50, 50);
    cFXScreenKit::Place(mRightRotary, 457, 191, 50, 50);
    cFXScreenKit::Place(mLinkSwitch, 361, 194, 68, 45);
    cFXScreenKit::Place(mLeftTap, 274, 45, 82, 133);
    cFXScreenKit::Place(mRightTap, 434, 45, 82, 133);
    cFXScreenKit::Place(mLeftLED, 359, 125, 17, 17);
    cFXScreenKit::Place(mRightLED, 416, 125, 17, 17);
}

// Gives every slot its driver. Switches need only the binding; a delay slot also gets a value
// display on its button and a delta driver for its rotary.
void cDigitalDelaySubTsControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    for (UWORD slot = 0; slot < kNumberOfSlots; ++slot) {
        // The static cast relies on CreateComponents having put switches, and nothing else, in
        // these two slots.
        if (slot == kDelayModeSlot || slot == kLinkSlot) {
            mDrivers[slot] =
                cFXScreenKit::BindSwitchToSlot(this, static_cast<cUserControlSwitch*>(mControls[slot]), slot);
            continue;
        }
        const bool tap = slot == kLeftDelaySlot || slot == kRightDelaySlot;
        // A tap button's suspension also covers its rotary, so it is set below.
        mDrivers[slot] = cFXScreenKit::BindToSlot(this, mControls[slot], slot, !tap);
        if (!tap)
            continue;
        const bool left = slot == kLeftDelaySlot;
        cValueWidget* button = left ? mLeftTap : mRightTap;
        cInfiniteRotaryWidget* rotary = left ? mLeftRotary : mRightRotary;
        // The button shows the delay time through the interpreter of the slot's driver, so tapping
        // and turning the rotary update the same display.
        button->ConnectToValueInterpreter(mDrivers[slot]->GetValueInterpreter());
        char name[cFXUnit::kNetObjectNameLength];
        // The delta driver needs a net-object name of its own, built from the panel's name and the
        // unit number counted from one.
        std::snprintf(name, sizeof(name), left ? "%s %d DelayLeftDeltaDriver" : "%s %d DelayRightDeltaDriver",
                      GetName(), unit->GetFXUnitNumber() + 1);
        (left ? mLeftDeltaDriver : mRightDeltaDriver) = new cInfiniteDeltaDriverQObject(rotary, name, manager);
        // A parameter in mode 1 takes no external control. Button and rotary are two handles on
        // one parameter, so both are suspended together.
        if (cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), slot).meMode == 1) {
            button->SetExternalControlSuspended(true);
            rotary->SetExternalControlSuspended(true);
        }
        // From here on turns arrive in DeltaChanged; the destructor ends this.
        rotary->ListenToDeltaChanges(this);
    }
}

// Takes over the parameter definitions of the unit's current program: the value format for each
// slot, the state map for the switches and the external control suspension for the rest. The
// drivers are reused, not rebuilt, so CreateControls must have run.
void cDigitalDelaySubTsControlUnit::ResetControlUnit()
{
    const eIFXDSPProgType program = GetFXUnit()->GetIFXDSPProgType();
    for (UWORD slot = 0; slot < kNumberOfSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot);
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.meType);
        mDrivers[slot]->GetValueInterpreter()->SetFormat(sFXCCFormat::GetQZCCFormat(type.meFormat));
        if (slot == kDelayModeSlot || slot == kLinkSlot) {
            static_cast<cUserControlSwitch*>(mControls[slot])->SetStateMapForLinearOffsetParam(type);
            continue;
        }
        const bool suspended = parameter.meMode == 1;
        mControls[slot]->SetExternalControlSuspended(suspended);
        // The rotary is not in mControls, so it has to be given its button's suspension
        // separately.
        if (slot == kLeftDelaySlot || slot == kRightDelaySlot)
            (slot == kLeftDelaySlot ? mLeftRotary : mRightRotary)->SetExternalControlSuspended(suspended);
    }
}

// While linked, the right tap can't be operated from the screen or by an external controller, and
// its LED is disabled. The left side is never touched, and no delay value is posted from here.
void cDigitalDelaySubTsControlUnit::LinkSwitch(UBYTE State)
{
    const bool linked = State != 0;
    mRightRotary->setEnabled(!linked);
    mRightRotary->SetExternalControlSuspended(linked);
    mRightTap->setEnabled(!linked);
    mRightTap->SetExternalControlSuspended(linked);
    mRightLED->setEnabled(!linked);
}

void cDigitalDelaySubTsControlUnit::LeftTapPressed(long) { TapPressed(mLeftTimer, kLeftDelaySlot); }

void cDigitalDelaySubTsControlUnit::RightTapPressed(long) { TapPressed(mRightTimer, kRightDelaySlot); }

// Turns the time between two presses into a delay. Out-of-range intervals are ignored, apart from
// those slightly too long, so a stray pair of touches leaves the delay as it was.
void cDigitalDelaySubTsControlUnit::TapPressed(cFXTapTimer& timer, UWORD slot)
{
    int64_t interval = 0;
    // The timer returns false when a press yields no interval, as there is then nothing to set.
    if (!timer.Press(interval))
        return;
    // The interval is in milliseconds and the conversion takes seconds: 500 becomes 0.5.
    const double seconds = double(interval) / 1000.0;
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), slot);
    // An interval beyond what a word holds is simply too long.
    if (seconds > UWORDToTime(0xFFFF))
        return;
    UWORD word = TimeToUWORD(seconds);
    // The grace is measured in words against the slot's maximum. With a factor of 1.2 and a
    // maximum of 10000, a word of 11000 would become 10000, while 13000 would stay as it is and
    // fail the range check below.
    if (word > range.mMax && word <= kTapGrace * range.mMax)
        word = range.mMax;
    if (word >= range.mMin && word <= range.mMax)
        mDrivers[slot]->PostContinuousControllerValue(word);
}

// Receives the turns of both rotaries, possibly from different threads, and passes them to
// ApplyDelta on the panel's own thread.
void cDigitalDelaySubTsControlUnit::DeltaChanged(cInfiniteRotaryWidget* source, short delta)
{
    if (delta == 0)
        return;
    // Reduced to a flag before any change of thread; a source other than the left rotary counts as
    // the right one.
    const bool left = source == mLeftRotary;
    // A delta from the network arrives on its thread; the drivers are the GUI
    // thread's.
    if (QThread::currentThread() != thread()) {
        // The flag and the delta are captured by value, as this call returns before the lambda
        // runs. With the panel as context object, Qt drops the pending call if the panel is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this, left, delta] { ApplyDelta(left, delta); }, Qt::QueuedConnection);
        return;
    }
    ApplyDelta(left, delta);
}

// Moves a delay time by a number of milliseconds. Unlike a tap, a result outside the range is
// clamped and still posted, so turning on stops at the end of the range.
void cDigitalDelaySubTsControlUnit::ApplyDelta(bool left, short delta)
{
    const UWORD slot = left ? kLeftDelaySlot : kRightDelaySlot;
    cUserControlDriverWrapper* driver = mDrivers[slot];
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), slot);
    // Each delta is one millisecond per count, added to the value the interpreter holds now: 0.25
    // s and a delta of 5 give 255 ms.
    const double ms = UWORDToTime(driver->GetValueInterpreter()->GetCurrentValue()) * 1000.0 + delta;
    // Turning below zero must not reach the conversion to an unsigned word: 3 ms and a delta of
    // -10 give -7, which becomes 0 and is then raised to the slot's minimum.
    const double seconds = std::max(0.0, ms / 1000.0);
    // Times beyond the largest word are caught before converting, so the clamp below sees 0xFFFF
    // and brings it down to the slot's maximum.
    UWORD word = seconds > UWORDToTime(0xFFFF) ? UWORD(0xFFFF) : TimeToUWORD(seconds);
    word = std::min(std::max(word, range.mMin), range.mMax);
    driver->PostContinuousControllerValue(word);
}
