#pragma once
// The front panel of the tape echo: seven knobs on a picture of the effect,
// the unit-input name, the library scroller, and a VU meter and a single LED
// that both show the unit's left tap meter.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXSingleProgramControlUnit.h"

#include <array>

class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cUserControlDriverWrapper;
class cVUMeterWidget;

class cEchoControlUnit : public cFXSingleProgramControlUnit
{
    Q_OBJECT
public:
    static constexpr int kNumberOfKnobs = 7;
    // The knob of the mode selector, on the large seven-position pot.
    static constexpr int kModeSelectKnob = 2;

    cEchoControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    cRotaryWidget* GetKnob(int slot) const { return mKnobs[size_t(slot)]; }
    cUserControlDriverWrapper* GetKnobDriver(int slot) const { return mKnobDrivers[size_t(slot)]; }
    cMeterWidget* GetLEDMeter() const { return mLEDMeter; }
    cVUMeterWidget* GetVUMeter() const { return mVUMeter; }
    cMeterWidgetDriverWrapper* GetLEDDriver() const { return mLEDDriver; }
    cMeterWidgetDriverWrapper* GetVUDriver() const { return mVUDriver; }

public slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::array<cRotaryWidget*, kNumberOfKnobs> mKnobs{};
    std::array<cUserControlDriverWrapper*, kNumberOfKnobs> mKnobDrivers{};
    cImageWidget* mVUBackground = nullptr;
    cMeterWidget* mLEDMeter = nullptr;
    cMeterWidgetDriverWrapper* mLEDDriver = nullptr;
    cVUMeterWidget* mVUMeter = nullptr;
    cMeterWidgetDriverWrapper* mVUDriver = nullptr;
};
