#pragma once
// What a processing screen shows while no channel is selected.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cNoSelectionSplash : public cFormBase
{
    Q_OBJECT
public:
    explicit cNoSelectionSplash(QWidget* parent);
};
