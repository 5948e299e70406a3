#pragma once
// A rounded panel that shows a switch's state as one of two colours. A driver
// may set the state on the network's thread; the colour is chosen when painting.
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QColor>

class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT
public:
    cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour);

    void SetState(UBYTE state) override;
    // The on colour for any non-zero state.
    QColor GetCurrentColour() const { return GetCurrentState() ? mOnColour : mOffColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QColor mOffColour;
    const QColor mOnColour;
};
