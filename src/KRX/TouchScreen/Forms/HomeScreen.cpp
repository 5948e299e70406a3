/*
 * Forwards what this form is told about showing, hiding and its holder to the one panel it
 * contains, calling the base class first each time.
 */
#include "KRX/TouchScreen/Forms/HomeScreen.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"

cHomeScreen::cHomeScreen(QWidget* parent) : cFormBase(parent)
{
    SetHelpTag("HomeScreen");
    setObjectName("cHomeScreen");
    // The notification icon and the holder's notification marks find the home
    // screen through the holder.
    if (cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->SetHomeScreen(this);
    setFocusPolicy(Qt::ClickFocus);
    // The panel is made after the form has been registered, so GetSystemInfoPanel() gives null to
    // code that asks during SetHomeScreen(). The forwarding methods need the panel and must not
    // run before this.
    CreateUI();
}

void cHomeScreen::CreateUI()
{
    mSystemInfoPanel = new cSystemInfoPanel(this);
    mSystemInfoPanel->setGeometry(cScreenScaling::GetScaledGeometry(10, 50, 770, 540));
}

void cHomeScreen::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    mSystemInfoPanel->AboutToShowForm();
}

void cHomeScreen::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mSystemInfoPanel->AboutToHideForm();
}

void cHomeScreen::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    mSystemInfoPanel->SetFormHolder(holder);
}
