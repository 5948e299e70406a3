#pragma once
// The front panel of the two-tap digital delay: a tall tap button per side
// that shows the delay time and sets it from the interval between two
// touches, an endless rotary below it that trims the time by milliseconds,
// an LED on the tap's meter, six knobs and the delay-mode switch. The link
// switch makes the right delay follow the left and then greys the right-hand
// controls out.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXTapTimer.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include <array>

class cFXClock;
class cFXLibraryScroller;
class cInfiniteDeltaDriverQObject;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cDigitalDelaySubTsControlUnit : public cFXControlUnitBase, public cDeltaChangeListener
{
    Q_OBJECT
public:
    static constexpr int kNumberOfSlots = 10;
    static constexpr UWORD kDelayModeSlot = 4;
    static constexpr UWORD kLeftDelaySlot = 5;
    static constexpr UWORD kLinkSlot = 6;
    static constexpr UWORD kRightDelaySlot = 7;
    // An interval this much above the longest delay is taken as the longest.
    static constexpr double kTapGrace = 1.013;

    cDigitalDelaySubTsControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
    ~cDigitalDelaySubTsControlUnit() override;

    // Formats, suspensions and state maps of slots 0 to 9 from the unit's
    // current program.
    void ResetControlUnit() override;
    void DeltaChanged(cInfiniteRotaryWidget* source, short delta) override;

    // The clock the tap intervals are measured on (null: the steady clock).
    void SetClock(const cFXClock* clock);

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    // The control bound to slot 0 to 9 and its driver.
    cUserControl* GetControl(UWORD slot) const { return mControls[slot]; }
    cUserControlDriverWrapper* GetDriver(UWORD slot) const { return mDrivers[slot]; }
    cValueWidget* GetTapButton(bool left) const { return left ? mLeftTap : mRightTap; }
    cInfiniteRotaryWidget* GetRotary(bool left) const { return left ? mLeftRotary : mRightRotary; }
    cInfiniteDeltaDriverQObject* GetRotaryDriver(bool left) const { return left ? mLeftDeltaDriver : mRightDeltaDriver; }
    cMeterWidget* GetLED(bool left) const { return left ? mLeftLED : mRightLED; }
    cMeterWidgetDriverWrapper* GetLEDDriver(bool left) const { return left ? mLeftLEDDriver : mRightLEDDriver; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }

public slots:
    void LayoutComponents();
    void LinkSwitch(UBYTE State);
    // The time stamps are not used: the interval is read from the clock.
    void LeftTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);

private:
    void CreateComponents();
    void CreateControls();
    void TapPressed(cFXTapTimer& timer, UWORD slot);
    void ApplyDelta(bool left, short delta);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cRotaryWidget*, 6> mKnobs{};
    cUserControlSwitch* mDelayModeSwitch = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cInfiniteRotaryWidget* mLeftRotary = nullptr;
    cInfiniteRotaryWidget* mRightRotary = nullptr;
    cInfiniteDeltaDriverQObject* mLeftDeltaDriver = nullptr;
    cInfiniteDeltaDriverQObject* mRightDeltaDriver = nullptr;
    cValueWidget* mLeftTap = nullptr;
    cValueWidget* mRightTap = nullptr;
    cMeterWidget* mLeftLED = nullptr;
    cMeterWidget* mRightLED = nullptr;
    cMeterWidgetDriverWrapper* mLeftLEDDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightLEDDriver = nullptr;
    // Slot order.
    std::array<cUserControl*, kNumberOfSlots> mControls{};
    std::array<cUserControlDriverWrapper*, kNumberOfSlots> mDrivers{};
    GAIN mLEDThreshold[1] = {0};
    cFXTapTimer mLeftTimer;
    cFXTapTimer mRightTimer;
};
