/*
 * Turns a level, a threshold and a knee setting into three lamp signals. A new level, a changed
 * threshold or a changed knee leads to UpdateMeter, which emits all three states with exactly one
 * of them on; SetConnected(false) turns the three off.
 */
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

namespace CompThresholdMeterLocal {
// The meters read 18 dB below the threshold's own scale.
const int kMeterOffset = 4608;
// A soft knee spans 6 dB either side of the threshold.
const int kHalfKnee = 1536;
} // namespace CompThresholdMeterLocal

cCompThresholdMeterWidget::cCompThresholdMeterWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setFixedSize(1, 1);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
    mSetupDone = true;
}

void cCompThresholdMeterWidget::SetThreshold(GAIN threshold)
{
    // Gains count 256 to the dB, so 4608 is 18 dB: a setting of -11776 (-46 dB) is held as -16384
    // (-64 dB).
    const GAIN shifted = GAIN(int(threshold) - CompThresholdMeterLocal::kMeterOffset);
    if (shifted == mThreshold)
        return;
    mThreshold = shifted;
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetKnee(UBYTE soft)
{
    if (bool(soft) == mSoftKnee)
        return;
    mSoftKnee = bool(soft);
    UpdateMeter();
}

void cCompThresholdMeterWidget::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel = level;
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetConnected(bool connected)
{
    if (connected) {
        UpdateMeter();
        return;
    }
    emit GreenLEDState(false);
    emit OrangeLEDState(false);
    emit RedLEDState(false);
}

void cCompThresholdMeterWidget::UpdateMeter()
{
    using namespace CompThresholdMeterLocal;
    const int level = mLevel;
    const int threshold = mThreshold;
    bool green = false;
    bool orange = false;
    bool red = false;
    if (mSoftKnee) {
        // With a held threshold of -5120, levels up to -6656 are green, those below -3584 orange,
        // and -3584 upwards red.
        if (level <= threshold - kHalfKnee)
            green = true;
        else if (level < threshold + kHalfKnee)
            orange = true;
        else
            red = true;
    } else if (level <= threshold) {
        green = true;
    } else {
        red = true;
    }
    emit GreenLEDState(green);
    emit OrangeLEDState(orange);
    emit RedLEDState(red);
}
