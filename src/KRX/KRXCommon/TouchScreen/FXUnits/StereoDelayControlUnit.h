#pragma once
// The stereo delay's front panel: four filter rotaries, feedback and width,
// a left and a right tap button that set the delay times by tapping, an
// endless rotary under each for fine steps in milliseconds, the link switch
// that makes the right delay follow the left (and takes the right controls
// away meanwhile), two tap LEDs, the unit's input name and the library
// scroller. Laid out at fixed pixels of the 790 x 272 panel. GUI thread only;
// the endless rotaries' deltas may come from the syscall thread and only post.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include <QtGlobal>

#include <array>

class cFXLibraryScroller;
class cInfiniteDeltaDriverQObject;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cStereoDelayControlUnit : public cFXControlUnitBase, public cDeltaChangeListener
{
    Q_OBJECT
public:
    static constexpr int kRotaries = 6;
    static constexpr UWORD kLeftDelaySlot = 5;
    static constexpr UWORD kRightDelaySlot = 7;
    // A tap this far above the longest delay still sets the longest.
    static constexpr double kTapTolerance = 1.013;

    cStereoDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
    // Stops listening first: a delta from the network may still arrive while
    // the rotaries outlive this part of the screen.
    ~cStereoDelayControlUnit() override;

    void ResetControlUnit() override;
    void DeltaChanged(cInfiniteRotaryWidget* rotary, short delta) override;

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cRotaryWidget* GetRotary(int k) const { return mRotaries[size_t(k)]; }
    cUserControlDriverWrapper* GetRotaryDriver(int k) const { return mRotaryDrivers[size_t(k)]; }
    cUserControlSwitch* GetModeSwitch() const { return mModeSwitch; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cValueWidget* GetTap(bool right) const { return right ? mRightTap : mLeftTap; }
    cUserControlDriverWrapper* GetTapDriver(bool right) const { return right ? mRightTapDriver : mLeftTapDriver; }
    cInfiniteRotaryWidget* GetEndlessRotary(bool right) const { return right ? mRightRotary : mLeftRotary; }
    cInfiniteDeltaDriverQObject* GetDeltaDriver(bool right) const { return right ? mRightDelta : mLeftDelta; }
    cMeterWidget* GetTapLED(bool right) const { return right ? mRightLED : mLeftLED; }
    cMeterWidgetDriverWrapper* GetTapLEDDriver(bool right) const { return right ? mRightLEDDriver : mLeftLEDDriver; }

public slots:
    void LinkSwitch(UBYTE State);
    void LeftTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);

private:
    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cValueWidget* MakeTap();
    cMeterWidget* MakeLED(const char* nameFormat, int point, cMeterWidgetDriverWrapper** driver);
    // One tap's press against its own memory.
    void TapPressed(qint64 time, UWORD slot, bool& pressedBefore, qint64& previous, cUserControlDriverWrapper* driver);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cRotaryWidget*, kRotaries> mRotaries{};
    std::array<cUserControlDriverWrapper*, kRotaries> mRotaryDrivers{};
    cUserControlSwitch* mModeSwitch = nullptr;
    cUserControlDriverWrapper* mModeDriver = nullptr;
    cInfiniteRotaryWidget* mLeftRotary = nullptr;
    cInfiniteRotaryWidget* mRightRotary = nullptr;
    cInfiniteDeltaDriverQObject* mLeftDelta = nullptr;
    cInfiniteDeltaDriverQObject* mRightDelta = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cValueWidget* mLeftTap = nullptr;
    cUserControlDriverWrapper* mLeftTapDriver = nullptr;
    cValueWidget* mRightTap = nullptr;
    cUserControlDriverWrapper* mRightTapDriver = nullptr;
    cMeterWidget* mLeftLED = nullptr;
    cMeterWidget* mRightLED = nullptr;
    cMeterWidgetDriverWrapper* mLeftLEDDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightLEDDriver = nullptr;
    bool mLeftPressedBefore = false;
    bool mRightPressedBefore = false;
    qint64 mLeftPrevious = 0;
    qint64 mRightPrevious = 0;
    GAIN mLEDThreshold[1] = {0};
};
