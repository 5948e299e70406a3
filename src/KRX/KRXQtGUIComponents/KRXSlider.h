#pragma once
// A horizontal slider in the project's style whose handle jumps to the
// pressed point, so a drag continues from under the finger.
#include <QSlider>

class cKRXSlider : public QSlider
{
    Q_OBJECT
public:
    explicit cKRXSlider(QWidget* parent = nullptr);

    // The value a press at x gives on a slider `width` wide: the minimum is not
    // taken into account.
    static int ValueForPress(double x, int width, int maximum);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
