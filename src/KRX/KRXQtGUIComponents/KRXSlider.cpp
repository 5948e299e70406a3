/*
 * Styles a horizontal slider and, on a press, sets the value from the press position before the
 * normal slider handling runs.
 */
#include "KRX/KRXQtGUIComponents/KRXSlider.h"

#include <QMouseEvent>

#include <cmath>

cKRXSlider::cKRXSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setStyleSheet(
        "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
        "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: "
        "9px; }"
        "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: "
        "5px;border-color: rgb(30, 30, 30);border-radius: 9px; }"
        "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: "
        "9px; }"
        "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
        "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }");
}

int cKRXSlider::ValueForPress(double x, int width, int maximum)
{
    // A slider without width gives 0 and avoids dividing by zero. Otherwise x = 50 on a width of
    // 200 with maximum 100 gives 25, and x = 199 gives 99, as the fraction is cut off.
    if (width <= 0)
        return 0;
    return int(float(std::round(x)) / float(width) * float(maximum));
}

void cKRXSlider::mousePressEvent(QMouseEvent* event)
{
    // Comes before the base handler, which then finds the handle already moved. setValue also
    // limits a result outside the slider's range.
    setValue(ValueForPress(event->localPos().x(), width(), maximum()));
    event->accept();
    QSlider::mousePressEvent(event);
}
