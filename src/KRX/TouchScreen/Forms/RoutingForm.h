#pragma once
// The routing page: where each channel is sent.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cRoutingForm : public cFormBase
{
    Q_OBJECT
public:
    cRoutingForm();
};
