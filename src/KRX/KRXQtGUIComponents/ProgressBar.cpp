/*
 * Scales progress reports to a value from 0 to 255 and paints that value by clipping a full-width
 * bar picture, with the pictures made anew at every resize.
 */
#include "KRX/KRXQtGUIComponents/ProgressBar.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

cProgressBar::cProgressBar(QWidget* parent, int minimumStep) : QProgressBar(parent), mMinimumStep(minimumStep)
{
    setRange(0, kMaximum);
    setValue(0);
    CreatePixmaps();
}

void cProgressBar::ProgressUpdate(qint64 done, qint64 total)
{
    if (total <= 0)
        return;
    qint64 target = done * kMaximum / total;
    if (target > kMaximum)
        target = kMaximum;
    if (target < 0)
        target = 0;
    // Measured in pixels: at width 100 a move from 0 to 2 gives 2 * 100 / 255 = 0, so a minimum
    // step of 1 drops it. A move backwards is negative and is dropped too.
    const qint64 visibleAdvance = (target - value()) * width() / kMaximum;
    if (visibleAdvance >= mMinimumStep)
        setValue(static_cast<int>(target));
}

void cProgressBar::Finished() { setValue(kMaximum); }

void cProgressBar::CreatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackgroundPixmap = factory->GetCustomWidget(size(), "PROGRESS_BAR_BACKGROUND");
    mBarPixmap = factory->GetCustomWidget(size(), "PROGRESS_BAR");
    mEndPixmap = factory->GetCustomWidget(size(), "PROGRESS_BAR_END");
    mPixmapsReady = true;
}

void cProgressBar::resizeEvent(QResizeEvent* event)
{
    QProgressBar::resizeEvent(event);
    CreatePixmaps();
}

void cProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackgroundPixmap);
    const int filled = width() * value() / kMaximum;
    painter.setClipRect(QRect(0, 0, filled, height()));
    painter.drawPixmap(rect(), mBarPixmap);
    // The end piece reaches one pixel past the bar's clip: with 100 filled and a piece 10 wide it
    // covers 91 to 100.
    painter.setClipRect(rect());
    painter.drawPixmap(filled - mEndPixmap.width() + 1, 0, mEndPixmap);
}
