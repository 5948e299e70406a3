#pragma once
// The sub-harmonic synthesiser's front panel: four rotaries, the phase
// switch, two stepped level meters on the unit's tap meters, the unit's
// input name and the library scroller. Nothing on it is refreshed by a
// program change. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cSubHarmonicFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kRotaries = 4;
    static constexpr int kMeterSteps = 9;

    cSubHarmonicFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    cRotaryWidget* GetRotary(int k) const { return mRotaries[size_t(k)]; }
    cUserControlDriverWrapper* GetRotaryDriver(int k) const { return mRotaryDrivers[size_t(k)]; }
    cUserControlSwitch* GetPhaseSwitch() const { return mPhaseSwitch; }
    cUserControlDriverWrapper* GetPhaseDriver() const { return mPhaseDriver; }
    cMeterWidget* GetMeter(bool right) const { return mMeters[right ? 1 : 0]; }
    cMeterWidgetDriverWrapper* GetMeterDriver(bool right) const { return mMeterDrivers[right ? 1 : 0]; }

public slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cRotaryWidget*, kRotaries> mRotaries{};
    std::array<cUserControlDriverWrapper*, kRotaries> mRotaryDrivers{};
    cUserControlSwitch* mPhaseSwitch = nullptr;
    cUserControlDriverWrapper* mPhaseDriver = nullptr;
    std::array<cMeterWidget*, 2> mMeters{};
    std::array<cMeterWidgetDriverWrapper*, 2> mMeterDrivers{};
    // -54 dB to -6 dB in 6 dB steps.
    GAIN mMeterSteps[kMeterSteps] = {-13824, -12288, -10752, -9216, -7680, -6144, -4608, -3072, -1536};
};
