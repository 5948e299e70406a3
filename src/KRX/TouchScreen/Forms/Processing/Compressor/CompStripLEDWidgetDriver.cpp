#include "KRX/TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"

#include "QtGUIComponents/Widgets/LEDWidget.h"

cCompStripLEDWidgetDriver::cCompStripLEDWidgetDriver(cLEDWidget** leds, UBYTE count, const GAIN* thresholds,
                                                     QWidget* parent)
    : cMeterWidgetBase(parent), mLEDs(leds), mCount(count), mThresholds(thresholds)
{
    // Losing any LED tells the meter driver to drop its link first.
    for (UBYTE i = 0; i < mCount; ++i)
        connect(mLEDs[i], &cLEDWidgetBase::AboutToBeDeleted, this, &cMeterWidgetBase::AboutToBeDeleted,
                Qt::DirectConnection);
    UpdateMeter();
    mSetupDone = true;
}

UBYTE cCompStripLEDWidgetDriver::GetLEDIndex() const
{
    // The run of reached thresholds from the bottom: an ascending table reads as a bar.
    UBYTE lit = 0;
    for (UBYTE i = 1; i <= mCount && mLevel >= mThresholds[i]; ++i)
        lit = i;
    return lit;
}

void cCompStripLEDWidgetDriver::ShowCount(UBYTE lit)
{
    for (UBYTE i = 0; i < mCount; ++i)
        mLEDs[i]->SetLED(bool(i < lit));
}

void cCompStripLEDWidgetDriver::UpdateMeter()
{
    ShowCount(GetLEDIndex());
}

void cCompStripLEDWidgetDriver::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel = level;
    UpdateMeter();
}

void cCompStripLEDWidgetDriver::SetConnected(bool connected)
{
    if (connected)
        UpdateMeter();
    else
        ShowCount(0);
}
