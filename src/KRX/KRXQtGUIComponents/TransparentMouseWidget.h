#pragma once
// An invisible touch area: reports left-button presses and releases. The
// effect screens lay it over graphs and band areas.
#include <QWidget>

class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cTransparentMouseWidget(QWidget* parent);

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
