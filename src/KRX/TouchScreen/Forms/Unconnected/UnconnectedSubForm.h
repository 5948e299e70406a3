#pragma once
// A page of the connection-failed screen opened full screen over it: the
// wrapped form centred on a grey-blue panel, a title and "Back", which hides
// the page and keeps it for the next opening.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSwitchWidget;
class cTextDisplay;

class cUnconnectedSubForm : public cFormBase
{
    Q_OBJECT
public:
    cUnconnectedSubForm(cFormBase* content, QString title, QWidget* parent);

    cFormBase* GetContent() const { return mContent; }
    cSwitchWidget* GetBackButton() const { return mBackButton; }
    cTextDisplay* GetTitle() const { return mTitle; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    cSwitchWidget* mBackButton;
    cFormBase* mContent;
    cTextDisplay* mTitle;
};
