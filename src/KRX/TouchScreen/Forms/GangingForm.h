#pragma once
// The channel ganging page.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cGangingForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cGangingForm(QWidget* parent);
};
