#pragma once
// The transient designer's front panel: per channel pre-gain, attack,
// sustain and post-gain rotaries, a mode toggle, an in switch, peak and level
// LEDs, and a link switch. Linked, the lower row shows a second set of
// channel 1's controls instead of channel 2's, so both rows move together;
// a row is dimmed while its in switch is off. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cMultiLEDWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cTransientDesignerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    enum eSet { eChannel1, eLinked, eChannel2, kSets };
    static constexpr int kRotaries = 4;
    static constexpr int kMeters = 8;

    // One channel's controls, each with its wrapper.
    struct sSet {
        std::array<cRotaryWidget*, kRotaries> mRotaries{};
        std::array<cUserControlDriverWrapper*, kRotaries> mRotaryDrivers{};
        cUserControlSwitch* mMode = nullptr;
        cUserControlDriverWrapper* mModeDriver = nullptr;
        cUserControlSwitch* mIn = nullptr;
        cUserControlDriverWrapper* mInDriver = nullptr;
    };

    cTransientDesignerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    const sSet& GetSet(int set) const { return mSets[size_t(set)]; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cImageWidget* GetFade(int set) const { return mFades[size_t(set)]; }
    cMeterWidgetBase* GetMeter(int n) const { return mMeters[size_t(n)]; }
    cMeterWidgetDriverWrapper* GetMeterDriver(int n) const { return mMeterDrivers[size_t(n)]; }

public slots:
    void LayoutComponents();
    void LinkSwitch();
    void LeftInChanged();
    void RightInChanged();
    void LinkLeftInChanged();

private:
    void CreateComponents();
    void CreateControls();
    void MakeSet(sSet& set);
    void PlaceSet(sSet& set, int dy);
    void BindSet(sSet& set, UWORD firstSlot, const char* nameFormat);
    void ShowSet(sSet& set, bool visible);
    // A row's fade is shown exactly while its in switch is off.
    void FollowIn(int set);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<sSet, kSets> mSets{};
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    // Channel 1 left peak, channel 2 left peak, the left level LEDs, the
    // right peaks, the right level LEDs.
    std::array<cMeterWidgetBase*, kMeters> mMeters{};
    std::array<cMeterWidgetDriverWrapper*, kMeters> mMeterDrivers{};
    std::array<cImageWidget*, kSets> mFades{};
    GAIN mPeakThreshold[1] = {-768};
};
