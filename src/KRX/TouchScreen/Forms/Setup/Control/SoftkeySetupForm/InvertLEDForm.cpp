/*
 * Wraps one on/off switch as a soft-key option: the setter and getter go straight to the switch,
 * so there is no second copy of the state to keep in step.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"

#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

void Ui_cInvertLEDForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cInvertLEDForm");
    form->resize(101, 31);
    mInvertLEDSwitch = new cSwitchWidget(form);
    mInvertLEDSwitch->setObjectName("mInvertLEDSwitch");
    mInvertLEDSwitch->setGeometry(0, 0, 100, 30);
}

cInvertLEDForm::cInvertLEDForm(QWidget* parent) : QWidget(parent), mUI(new Ui_cInvertLEDForm)
{
    mUI->setupUi(this);
    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mInvertLEDSwitch, tr("Invert LED"));
    // One signal is chained to another, and anything the switch's signal carries is dropped;
    // receivers call GetLEDInvertState for the state.
    connect(mUI->mInvertLEDSwitch, &cSwitchWidget::StateChangedSignal, this, &cInvertLEDForm::FormControlsChanged);
}

cInvertLEDForm::~cInvertLEDForm()
{
    // The switch is a child widget and goes with the form.
    delete mUI;
}

void cInvertLEDForm::Reset()
{
    SetLEDInvertState(false);
}

void cInvertLEDForm::SetLEDInvertState(bool inverted)
{
    mUI->mInvertLEDSwitch->SetState(inverted ? 1 : 0);
}

bool cInvertLEDForm::GetLEDInvertState() const
{
    return mUI->mInvertLEDSwitch->GetIsOn();
}
