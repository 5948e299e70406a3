#include "KRX/KRXQtGUIComponents/FormContextMenu.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QEvent>

cFormContextMenu::cFormContextMenu(cFormBase* form) : QWidget(form), mForm(form)
{
    hide();
}

void cFormContextMenu::Open()
{
    mClosed = false;
    mForm->AddToLocalLayer(this, mForm->GetContextMenuGeometry(), static_cast<eUILayer>(kContextMenuLayer), false);
}

void cFormContextMenu::ForceClose()
{
    mClosed = true;
    mForm->RemoveFromLocalLayer(this);
}

void cFormContextMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && mForm->IsShowing())
        mForm->SetContextMenuEnabled(isEnabled());
}
