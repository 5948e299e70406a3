#pragma once
// A scroll bar painted from the list box's slider and groove pictures.
#include "Common/Qt/QZTypes.h"

#include <QPixmap>
#include <QScrollBar>

class cCustomScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    cCustomScrollBar(QWidget* parent, bool horizontal, UBYTE sliderLength, UBYTE thickness, UBYTE unused = 4);

    QRect GrooveRect() const { return mGrooveRect; }
    // Where the slider is drawn; empty when the range is 0.
    QRect SliderRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakePictures();

    QPixmap mSlider;
    QPixmap mGroove;
    QRect mGrooveRect;
    int mSliderLength;
    int mThickness;
};
