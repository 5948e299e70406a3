#pragma once
// The panel of soft-rotary blocks beside the screen.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cEastComponentForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cEastComponentForm(eTouchScreenType type, QWidget* parent);
};
