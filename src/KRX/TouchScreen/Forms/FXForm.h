#pragma once
// The effects rack page.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFXForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cFXForm(QWidget* parent);
};
