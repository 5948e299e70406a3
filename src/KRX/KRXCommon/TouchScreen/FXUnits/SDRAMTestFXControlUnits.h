#pragma once
// The four memory test programs' front panels: no controls, only three
// indicators on the unit's meters (test passed, test failed, test running)
// over a face that tells how to run the test again. The four differ only in
// their effect type and their pictures. Laid out at fixed pixels of the
// 790 x 272 panel. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cMeterWidget;
class cMeterWidgetDriverWrapper;
struct sMeterWidgetImages;

// What the four have in common.
class cSDRAMTestFXControlUnitFamily : public cFXControlUnitBase
{
public:
    enum eIndicator { ePassed, eFailed, eRunning, kIndicators };
    // On from -6 dB.
    static constexpr GAIN kOnLevel = -1536;

    cMeterWidget* GetIndicator(int indicator) const { return mIndicators[size_t(indicator)]; }
    cMeterWidgetDriverWrapper* GetIndicatorDriver(int indicator) const { return mDrivers[size_t(indicator)]; }

protected:
    struct sPictures {
        QImage mBackground;
        std::array<sMeterWidgetImages*, kIndicators> mIndicators;
    };
    cSDRAMTestFXControlUnitFamily(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type,
                                  const sPictures& pictures);

private:
    std::array<cMeterWidget*, kIndicators> mIndicators{};
    std::array<cMeterWidgetDriverWrapper*, kIndicators> mDrivers{};
    GAIN mThreshold[1] = {kOnLevel};
};

class cSDRAMTestFXControlUnit : public cSDRAMTestFXControlUnitFamily
{
public:
    cSDRAMTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cSDRAMTestV2FXControlUnit : public cSDRAMTestFXControlUnitFamily
{
public:
    cSDRAMTestV2FXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cSDRAMTestV3FXControlUnit : public cSDRAMTestFXControlUnitFamily
{
public:
    cSDRAMTestV3FXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cSDRAMTestV4FXControlUnit : public cSDRAMTestFXControlUnitFamily
{
public:
    cSDRAMTestV4FXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};
