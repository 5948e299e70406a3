#pragma once
// The "FX Unit" page: the FX unit that feeds the selected FX send or FX
// return. Other kinds of channel leave it on its last unit. The unit's front
// panel and library browser come with the effects rack's forms.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cChannel;
class cTabWidget;

class cFXUnitForm : public cFormBase
{
    Q_OBJECT
public:
    // The tab widget is the processing screen's.
    explicit cFXUnitForm(cTabWidget* tabWidget);

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    UBYTE mFXUnitNumber = 0;
    cChannel* mChannel = nullptr;
};
