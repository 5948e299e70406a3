/*
 * Keeps two pairs of bar pixmaps, peak hold and peak band, and hands the bar the pair its flag
 * selects. Both pairs are built at each update, so switching later needs no factory call. The base
 * meter's images, overlay and stereo channel don't affect these pixmaps.
 */
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

cPeakBandMeterWidget::cPeakBandMeterWidget(QWidget* parent) : cMeterWidget(parent)
{
    resize(11, 80);
}

void cPeakBandMeterWidget::GiveBarItsPair()
{
    if (mIsPeakBand)
        mBar->SetPixmaps(mPeakBandOff, mPeakBandOn);
    else
        mBar->SetPixmaps(mPeakHoldOff, mPeakHoldOn);
}

void cPeakBandMeterWidget::SetIsPeakBand(bool isPeakBand)
{
    if (mIsPeakBand == isPeakBand)
        return;
    mIsPeakBand = isPeakBand;
    GiveBarItsPair();
    cDrawingUtility::Update(mBar);
}

// SetScale calls this after it has placed the bar, so the bar's size is current here. Changing the
// flag alone doesn't come this way.
void cPeakBandMeterWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetMeterBorderedBackground(size(), "PEAK_HOLD_METER");
    const QString label = QString(" Min:**%1** Max:**%2** ").arg(mMinimum).arg(mMaximum);
    const QSize barSize = mBar->size();
    const QString hold = "PEAK_HOLD_METER" + label;
    mPeakHoldOn = factory->GetMeterGradient(barSize, hold + "ACTIVE");
    mPeakHoldOff = factory->GetMeterGradient(barSize, hold + "INACTIVE");
    const QString band = "PEAK_HOLD_PEAK_BAND_METER" + label;
    mPeakBandOn = factory->GetMeterGradient(barSize, band + "ACTIVE");
    mPeakBandOff = factory->GetMeterGradient(barSize, band + "INACTIVE");
    GiveBarItsPair();
    cDrawingUtility::Update(mBar);
    cDrawingUtility::Update(this);
}
