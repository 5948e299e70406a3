#include "KRX/TouchScreen/Forms/Processing/InputDelayForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/DelayOptionsMenu.h"

cInputDelayForm::cInputDelayForm(QWidget* parent)
    : cFormBase(parent), mPopupSize(cScreenScaling::Scaled(300), cScreenScaling::Scaled(300))
{
    SetHelpTag("Delay");
    setObjectName("cInputDelayForm");
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));

    mPanel = new cChannelDelayForm(QRect(0, 0, width(), height()), {eInputChannelStrip}, this);
    AddChildForm(mPanel);
    // The panel hears it shows only with the delay right, so without it the
    // grid's refusal would wait on the panel's layer, unseen: it goes on this
    // page's, which shows whenever the grid does.
    mPanel->GetContainer()->SetPopupForm(this);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, mPanel,
            &cChannelDelayForm::ConfigurationChanged);

    SetContextMenu(CreateDelayOptionsMenu(this, mPopupSize, tr("Input Delay Options"), "InputDelayOptions",
                                          cDelayUnitsForm::eInputDelayUnits, &mUnitsForm));
    mPanel->AddChildForm(mUnitsForm);
    connect(mUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cInputDelayForm::DelayUnitsChanged);
    connect(mUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cInputDelayForm::SetTemperature);
}

cInputDelayForm::~cInputDelayForm()
{
    // The units form is the menu's, gone before the grid: the grid no longer lists it.
    mPanel->RemoveChildForm(mUnitsForm);
}

void cInputDelayForm::AboutToShowForm()
{
    // The base would tell the active child, the grid, unconditionally.
    cFormBase* const active = mActiveChildForm;
    mActiveChildForm = nullptr;
    cFormBase::AboutToShowForm();
    mActiveChildForm = active;
    if (cUIManagerHolder::Instance()->GetCurrentUserPermission(eUP_InputDelay))
        mPanel->AboutToShowForm();
}

void cInputDelayForm::DelayUnitsChanged(UBYTE Index)
{
    mPanel->DelayUnitsChanged(Index);
}

void cInputDelayForm::SetTemperature(float Temperature)
{
    mPanel->SetTemperature(Temperature);
}
