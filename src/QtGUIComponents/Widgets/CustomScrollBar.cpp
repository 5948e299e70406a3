/*
 * Draws the groove and slider from pictures that MakePictures fetches for the current size, and
 * derives the slider's place from the scroll value at each paint. The pictures are fetched again
 * on every resize, since the groove spans the full length of the bar.
 */
#include "QtGUIComponents/Widgets/CustomScrollBar.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

cCustomScrollBar::cCustomScrollBar(QWidget* parent, bool horizontal, UBYTE sliderLength, UBYTE thickness, UBYTE)
    : QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent), mSliderLength(sliderLength),
      mThickness(thickness)
{
    if (horizontal)
        setMinimumWidth(mThickness);
    else
        setMinimumHeight(mThickness);
    MakePictures();
}

void cCustomScrollBar::MakePictures()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    if (orientation() == Qt::Horizontal) {
        mSlider = factory->GetListboxSlider(QSize(mSliderLength, mThickness), "CustomScrollBar Horizontal");
        // The groove lies against the bottom edge, or the right edge when vertical, and SliderRect
        // aligns the slider to the same edge.
        mGrooveRect = QRect(0, height() - mThickness, width(), mThickness);
        mGroove = factory->GetListboxSliderGroove(mGrooveRect.size(), "DEFAULT Horizontal");
    } else {
        mSlider = factory->GetListboxSlider(QSize(mThickness, mSliderLength), "CustomScrollBar Vertical");
        mGrooveRect = QRect(width() - mThickness, 0, mThickness, height());
        mGroove = factory->GetListboxSliderGroove(mGrooveRect.size(), "DEFAULT");
    }
}

void cCustomScrollBar::resizeEvent(QResizeEvent*)
{
    MakePictures();
}

QRect cCustomScrollBar::SliderRect() const
{
    const int range = maximum() - minimum();
    // Nothing to scroll: the null rectangle avoids a division by zero and tells paintEvent to draw
    // only the groove.
    if (range == 0)
        return QRect();
    const int offset = value() - minimum();
    // The slider travels the bar's length less its own. For a range of 100, an offset of 25, a
    // height of 200 and a slider of 40, the top is 25 * 160 / 100 = 40.
    if (orientation() == Qt::Vertical)
        return QRect(width() - mSlider.width(), int(double(offset) * (height() - mSlider.height()) / range),
                     mSlider.width(), mSlider.height());
    return QRect(int(double(offset) * (width() - mSlider.width()) / range), height() - mSlider.height(),
                 mSlider.width(), mSlider.height());
}

void cCustomScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(mGrooveRect.topLeft(), mGroove);
    const QRect slider = SliderRect();
    if (!slider.isNull())
        painter.drawPixmap(slider.topLeft(), mSlider);
}
