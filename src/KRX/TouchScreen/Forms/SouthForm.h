#pragma once
// The strip along the bottom of the screen: meters and EQ views of the selected channel.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSouthForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cSouthForm(eTouchScreenType type, QWidget* parent);
};
