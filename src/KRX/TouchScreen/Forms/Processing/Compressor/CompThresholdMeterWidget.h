#pragma once
// Compares the compressor's input level with its threshold and tells three
// lamps whether the signal is below it, in the knee or above it. Hidden: it
// exists for its signals, fed by a meter driver like any meter widget. The
// threshold it holds is 18 dB below the setting, where the input meter reads.
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

class cCompThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
public:
    explicit cCompThresholdMeterWidget(QWidget* parent = nullptr);

    void SetThreshold(GAIN threshold);
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    GAIN GetThreshold() const { return mThreshold; }
    bool IsSoftKnee() const { return mSoftKnee; }

signals:
    void GreenLEDState(bool on);
    void OrangeLEDState(bool on);
    void RedLEDState(bool on);

public slots:
    void SetKnee(UBYTE soft);

private:
    void UpdateMeter();

    GAIN mThreshold = 0;
    GAIN mLevel = 0;
    bool mSoftKnee = false;
};
