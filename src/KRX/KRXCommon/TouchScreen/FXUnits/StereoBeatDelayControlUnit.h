#pragma once
// The stereo tap delay's front panel: six rotaries, five switches, and the
// delay times set by tapping: a left and a right pad in milliseconds mode, a
// tempo pad and a note value per side in tempo mode, and in either mode the
// system's global tap tempo instead of the unit's own times. Four switches
// decide which pads and note selectors are on screen; with link on, the
// right side drives the left slots. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cFXTapNoteWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cStereoBeatDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    enum ePad { eLeftPad, eLeftLinkedPad, eRightPad, eBPMPad, eGlobalLeftPad, eGlobalRightPad, eGlobalBPMPad, kPads };
    enum eSelector {
        eLeftFraction,
        eLinkedRightFraction,
        eRightFraction,
        eLeftNote,
        eLinkedRightNote,
        eRightNote,
        kSelectors
    };
    enum eSwitch { eLinkSwitch, eScatterSwitch, eGlobalSwitch, eTimeModeSwitch, eNoteSwitch, kSwitches };
    enum eLabel { eLabelL, eLabelR, eLabelLTap, eLabelRTap, eLabelTap, eLabelFraction, eLabelNote, kLabels };
    static constexpr int kRotaries = 6;
    // A tap this far above the longest delay still sets the longest.
    static constexpr double kTapTolerance = 1.2;

    cStereoBeatDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    cValueWidget* GetPad(int pad) const { return mPads[size_t(pad)]; }
    cUserControlDriverWrapper* GetPadDriver(int pad) const { return mPadDrivers[size_t(pad)]; }
    cFXTapNoteWidget* GetSelector(int selector) const { return mSelectors[size_t(selector)]; }
    cUserControlDriverWrapper* GetSelectorDriver(int selector) const { return mSelectorDrivers[size_t(selector)]; }
    cUserControlSwitch* GetSwitch(int which) const { return mSwitches[size_t(which)]; }
    cImageWidget* GetLabel(int label) const { return mLabels[size_t(label)]; }
    cRotaryWidget* GetRotary(int k) const { return mRotaries[size_t(k)]; }
    cMeterWidget* GetLamp(bool right) const { return mLamps[right ? 1 : 0]; }
    cMeterWidgetDriverWrapper* GetLampDriver(bool right) const { return mLampDrivers[right ? 1 : 0]; }
    bool IsTapKnown(int pad) const { return mTapKnown[size_t(pad)]; }

public slots:
    void LayoutComponents();
    void ControlsState();
    void LeftTapPressed(long TimeStamp);
    void LeftLinkedTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);
    void BPMTapPressed(long TimeStamp);
    void GlobalLeftTapPressed(long TimeStamp);
    void GlobalRightTapPressed(long TimeStamp);
    void GlobalBPMTapPressed(long TimeStamp);
    void LeftTapConnectionChanged(bool ConnectedToExternalControl);
    void LeftLinkedTapConnectionChanged(bool ConnectedToExternalControl);
    void RightTapConnectionChanged(bool ConnectedToExternalControl);
    void BPMTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalLeftTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalRightTapConnectionChanged(bool ConnectedToExternalControl);
    void GlobalBPMTapConnectionChanged(bool ConnectedToExternalControl);
    void BPMChanged();

private:
    void CreateComponents();
    void CreateControls();
    void TapPressed(int pad, long time);
    void ConnectionChanged(int pad, bool connected);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cImageWidget*, kLabels> mLabels{};
    std::array<cRotaryWidget*, kRotaries> mRotaries{};
    std::array<cUserControlDriverWrapper*, kRotaries> mRotaryDrivers{};
    std::array<cUserControlSwitch*, kSwitches> mSwitches{};
    std::array<cUserControlDriverWrapper*, kSwitches> mSwitchDrivers{};
    std::array<cValueWidget*, kPads> mPads{};
    std::array<cUserControlDriverWrapper*, kPads> mPadDrivers{};
    std::array<cFXTapNoteWidget*, kSelectors> mSelectors{};
    std::array<cUserControlDriverWrapper*, kSelectors> mSelectorDrivers{};
    std::array<cMeterWidget*, 2> mLamps{};
    std::array<cMeterWidgetDriverWrapper*, 2> mLampDrivers{};
    std::array<bool, kPads> mTapKnown{};
    std::array<long, kPads> mTapTime{};
    GAIN mLampThreshold[1] = {0};
};
