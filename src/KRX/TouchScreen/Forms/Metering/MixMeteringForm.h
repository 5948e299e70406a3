#pragma once
// The "Mix" meter page: one meter strip for every visible mix channel but the
// FX sends (the FX page shows those), each run of one strip type set apart
// from the next by a blank strip-wide gap, with the mix metering source
// point above them.
#include "KRX/TouchScreen/Forms/Metering/SourcePointMeterPage.h"

class cMixMeteringForm : public cSourcePointMeterPage
{
    Q_OBJECT
public:
    explicit cMixMeteringForm(QWidget* parent);

    // The mix channels the page shows, in order: FX sends left out.
    static QList<cChannel*> MeteredMixChannels();

public slots:
    void MixerConfigurationChanged();

protected:
    void FillStrips(double scale) override;
};
