/*
 * Declares a plain form that adds a constructor to cFormBase.
 */
#pragma once
// The metering pages.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cParentMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cParentMeteringForm(QWidget* parent);
};
