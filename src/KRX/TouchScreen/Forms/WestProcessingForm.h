#pragma once
// The west panel of a processing or unified screen: the selected channel's
// processing blocks, made ready by Init once it has its holder.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cWestProcessingForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cWestProcessingForm(QWidget* parent);

    void Init();
    bool IsInitialised() const { return mInitialised; }

private:
    bool mInitialised = false;
};
