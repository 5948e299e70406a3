#pragma once
// The front panel of the bucket-brigade delay: six knobs, seven switches and
// a tempo section for the two delay taps. A tap button sets a delay time
// from the interval between two touches; the link switch drives the right
// tap from the left; the ms/BPM switch trades the millisecond taps for a BPM
// tap and note values (as notes or as fractions); the lock switch sends the
// taps to the console's global tap tempo. Which of these show follows the
// four mode switches. Two LEDs light on the tap meters.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXTapTimer.h"

#include <array>

class cFXClock;
class cFXLibraryScroller;
class cFXTapNoteWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidgetBase;

class cBucketBrigadeControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    enum eTap { eLeftTap, eLeftLinkedTap, eRightTap, eBPMTap, eGlobalLeftTap, eGlobalRightTap, eGlobalBPMTap, eTaps };
    enum eNote {
        eLeftFraction,
        eRightLinkedFraction,
        eRightFraction,
        eLeftNote,
        eRightLinkedNote,
        eRightNote,
        eNotes
    };
    enum eSwitch { eLink, eLeftEQ, eRightEQ, eDistortion, eMsBPM, eLock, eNoteStyle, eSwitches };
    enum eLabel { eLabelL, eLabelR, eLabelLTap, eLabelRTap, eLabelTap, eLabelMsLeft, eLabelMsRight, eLabelBPM,
                  eLabelFraction, eLabelNote, eLabels };
    static constexpr int kNumberOfKnobs = 6;
    // An interval this much above the longest delay is taken as the longest.
    static constexpr double kTapGrace = 1.2;

    cBucketBrigadeControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    // A single program: nothing depends on it but the links.
    void ResetControlUnit() override {}

    // The clock the tap intervals are measured on (null: the steady clock).
    void SetClock(const cFXClock* clock);

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cRotaryWidget* GetKnob(int i) const { return mKnobs[size_t(i)]; }
    cUserControlDriverWrapper* GetKnobDriver(int i) const { return mKnobDrivers[size_t(i)]; }
    cUserControlSwitch* GetSwitch(eSwitch s) const { return mSwitches[s]; }
    cUserControlDriverWrapper* GetSwitchDriver(eSwitch s) const { return mSwitchDrivers[s]; }
    cValueWidgetBase* GetTap(eTap t) const { return mTaps[t]; }
    cUserControlDriverWrapper* GetTapDriver(eTap t) const { return mTapDrivers[t]; }
    cFXTapNoteWidget* GetNote(eNote n) const { return mNotes[n]; }
    cUserControlDriverWrapper* GetNoteDriver(eNote n) const { return mNoteDrivers[n]; }
    cImageWidget* GetLabel(eLabel l) const { return mLabels[l]; }
    cMeterWidget* GetLED(bool left) const { return left ? mLeftLED : mRightLED; }
    cMeterWidgetDriverWrapper* GetLEDDriver(bool left) const { return left ? mLeftLEDDriver : mRightLEDDriver; }
    bool IsTapArmed(eTap t) const { return mTimers[t].IsArmed(); }

public slots:
    void LayoutComponents();
    void ControlsState();
    // The time stamps are not used: the interval is read from the clock.
    void LeftTapPressed(long TimeStamp);
    void LeftLinkedTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);
    void BPMTapPressed(long TimeStamp);
    void GlobalLeftTapPressed(long TimeStamp);
    void GlobalRightTapPressed(long TimeStamp);
    void GlobalBPMTapPressed(long TimeStamp);
    void LeftTapConnectionChanged(bool Connected);
    void LeftLinkedTapConnectionChanged(bool Connected);
    void RightTapConnectionChanged(bool Connected);
    void BPMTapConnectionChanged(bool Connected);
    void GlobalLeftTapConnectionChanged(bool Connected);
    void GlobalRightTapConnectionChanged(bool Connected);
    void GlobalBPMTapConnectionChanged(bool Connected);
    void BPMChanged();

private:
    void CreateComponents();
    void CreateControls();
    void BindTap(eTap tap, UWORD slot, int nameNumber, eTap display);
    void BindGlobalTap(eTap tap, int nameNumber, UWORD format, eTap display);
    void TapPressed(eTap tap);
    void TapConnectionChanged(eTap tap, bool connected);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cImageWidget*, eLabels> mLabels{};
    std::array<cRotaryWidget*, kNumberOfKnobs> mKnobs{};
    std::array<cUserControlDriverWrapper*, kNumberOfKnobs> mKnobDrivers{};
    std::array<cUserControlSwitch*, eSwitches> mSwitches{};
    std::array<cUserControlDriverWrapper*, eSwitches> mSwitchDrivers{};
    std::array<cValueWidgetBase*, eTaps> mTaps{};
    std::array<cUserControlDriverWrapper*, eTaps> mTapDrivers{};
    std::array<cFXTapTimer, eTaps> mTimers;
    std::array<cFXTapNoteWidget*, eNotes> mNotes{};
    std::array<cUserControlDriverWrapper*, eNotes> mNoteDrivers{};
    cMeterWidget* mLeftLED = nullptr;
    cMeterWidget* mRightLED = nullptr;
    cMeterWidgetDriverWrapper* mLeftLEDDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightLEDDriver = nullptr;
    GAIN mLEDThreshold[1] = {0};
};
