#pragma once
// The "Global Scene Safes" page of the scenes screen: the items that no scene
// recall changes. The tables and switches come with the safes' own model.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cStyledPanel;

class cGlobalSceneSafesForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cGlobalSceneSafesForm(QWidget* parent);

private:
    cStyledPanel* mPanel = nullptr;
};
