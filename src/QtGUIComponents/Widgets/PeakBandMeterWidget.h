#pragma once
// A bar meter with two looks, peak hold and peak band, between which it
// switches without asking the factory again.
#include "QtGUIComponents/Widgets/MeterWidget.h"

class cPeakBandMeterWidget : public cMeterWidget
{
    Q_OBJECT
public:
    explicit cPeakBandMeterWidget(QWidget* parent = nullptr);

    void SetIsPeakBand(bool isPeakBand);
    bool IsPeakBand() const { return mIsPeakBand; }

public slots:
    void UpdatePixmaps() override;

private:
    void GiveBarItsPair();

    QPixmap mPeakHoldOff, mPeakHoldOn, mPeakBandOff, mPeakBandOn;
    bool mIsPeakBand = false;
};
