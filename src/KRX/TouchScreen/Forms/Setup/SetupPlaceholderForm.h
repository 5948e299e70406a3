#pragma once
// An empty page standing in a setup hub's tab until the page of that tab is
// built, so that every tab can be shown; named after the tab it stands in.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSetupPlaceholderForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cSetupPlaceholderForm(const QString& tab);
};
