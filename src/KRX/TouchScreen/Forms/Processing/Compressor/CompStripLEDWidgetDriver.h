#pragma once
// A row of LEDs driven as a bar by a linked meter: LED i lights once the
// level reaches entry i + 1 of an ascending table (entry 0 is never read).
// The 16T face's level and gain-reduction strips. The LEDs and the table
// belong to the caller, who guarantees count LEDs and count + 1 entries.
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

class cLEDWidget;

class cCompStripLEDWidgetDriver : public cMeterWidgetBase
{
    Q_OBJECT
public:
    cCompStripLEDWidgetDriver(cLEDWidget** leds, UBYTE count, const GAIN* thresholds, QWidget* parent);

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    // Values come after the meter's ballistics.
    bool UseDisplayValueNoBallistics() override { return false; }

    void UpdateMeter();
    // The number of LEDs lit for the stored level.
    UBYTE GetLEDIndex() const;

private:
    void ShowCount(UBYTE lit);

    cLEDWidget** mLEDs;
    UBYTE mCount;
    const GAIN* mThresholds;
    GAIN mLevel = 0;
};
