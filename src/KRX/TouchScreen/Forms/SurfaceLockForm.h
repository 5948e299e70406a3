#pragma once
// The full screen shown while the surface is locked.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSurfaceLockForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cSurfaceLockForm(eTouchScreenType type, QWidget* parent);
};
