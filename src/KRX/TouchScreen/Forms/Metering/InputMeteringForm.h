#pragma once
// The "Inputs" meter page: one meter strip for every visible input channel,
// 24 to a row in two groups of twelve, with the input metering source point
// above them.
#include "KRX/TouchScreen/Forms/Metering/SourcePointMeterPage.h"

class cInputMeteringForm : public cSourcePointMeterPage
{
    Q_OBJECT
public:
    explicit cInputMeteringForm(QWidget* parent);

    const QList<cChannelStripWithMeters*>& GetStrips() const { return mStrips; }

public slots:
    void InputConfigurationChanged();

protected:
    void FillStrips(double scale) override;

private:
    QList<cChannelStripWithMeters*> mStrips;
};
