/*
 * Lets the user pick the PAFL number of a soft key with a value widget and keeps the result as a
 * zero-based number. The setter does not write the field: it posts a value to the driver, whose
 * value interpreter reports the change, and the slot for that report converts the value, stores it
 * and emits FormControlsChanged. The widget works with 1 to 10 where callers use 0 to 9.
 * Construction must run in order: widgets, styling, driver, then connections, since each step uses
 * what the one before it made.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

void Ui_cPAFLChannelSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cPAFLChannelSelectForm");
    form->resize(250, 90);
    mFollowSurfaceComponent = new cLabeledComponent(form);
    mFollowSurfaceComponent->setObjectName("mFollowSurfaceComponent");
    mFollowSurfaceComponent->setGeometry(0, 0, 120, 90);
    mFollowSurfaceSwitch = new cSwitchWidget(mFollowSurfaceComponent);
    mFollowSurfaceSwitch->setObjectName("mFollowSurfaceSwitch");
    mFollowSurfaceSwitch->setGeometry(10, 45, 100, 30);
    mChannelNumberCompenent = new cLabeledComponent(form);
    mChannelNumberCompenent->setObjectName("mChannelNumberCompenent");
    mChannelNumberCompenent->setGeometry(130, 0, 120, 90);
    mChannelNumberEdit = new cValueWidget(mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName("mChannelNumberEdit");
    // CreateUI later fixes this widget at 80 by 40, so the size given here does not last.
    mChannelNumberEdit->setGeometry(0, 20, 120, 60);
}

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const QString& prefix, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cPAFLChannelSelectForm)
{
    mUI->setupUi(this);
    CreateUI();
    CreateDrivers(prefix);
    connect(mUI->mFollowSurfaceSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cPAFLChannelSelectForm::FollowSurfaceChanged);
    connect(mPAFLNumberDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPAFLChannelSelectForm::PAFLNumberChanged);
}

cPAFLChannelSelectForm::~cPAFLChannelSelectForm()
{
    // Frees just the struct of widget pointers. It has no destructor of its own, so the widgets
    // are not deleted through it.
    delete mUI;
}

void cPAFLChannelSelectForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cSwitchWidget* follow = mUI->mFollowSurfaceSwitch;
    ApplySwitchStyle(follow);
    follow->setFixedSize(100, 30);
    mUI->mFollowSurfaceComponent->Init(QCoreApplication::translate("cUICommonTr", "Follow Surface\nPAFL Number"),
                                       fonts->mLabelStyle, follow, 2, LABEL_ABOVE);
    mUI->mFollowSurfaceComponent->hide();
    mUI->mChannelNumberEdit->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
    mUI->mChannelNumberEdit->setFixedSize(80, 40);
    mUI->mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "PAFL Number"), fonts->mLabelStyle,
                                       mUI->mChannelNumberEdit, 2, LABEL_ABOVE);
}

void cPAFLChannelSelectForm::ApplySwitchStyle(cSwitchWidget* follow)
{
    cSoftkeyOptionFormUtility::StyleSwitch(follow, QString());
    follow->SetLabelText(tr("Off"), tr("On"));
}

void cPAFLChannelSelectForm::CreateDrivers(const QString& prefix)
{
    // The byte array from DriverName lives until the end of this statement, so the name pointer is
    // good for the constructor call and no longer.
    mPAFLNumberDriver = new cUserControlDriverWrapper(
        &FORMAT_NO_UNITS, mUI->mChannelNumberEdit,
        cSoftkeyOptionFormUtility::DriverName(prefix, " Channel Number Driver").constData(), 1, kPAFLNumbers, false,
        cSoftkeyOptionFormUtility::Controllers(), cUserControl::LINEAR_DELTA);
    mUI->mChannelNumberEdit->ConnectToValueInterpreter(mPAFLNumberDriver->GetValueInterpreter());
}

void cPAFLChannelSelectForm::Reset()
{
    mUI->mFollowSurfaceSwitch->SetState(0);
    // Value 1 on the widget is PAFL number 0, the default of mSelectedPAFLNumber.
    mPAFLNumberDriver->PostContinuousControllerValue(1);
}

void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool)
{
    // The option is hidden: whatever is stored, the key does not follow.
    mUI->mFollowSurfaceSwitch->SetState(0);
}

void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE number)
{
    // Callers count from 0 and the widget from 1: number 4 is posted as 5, and PAFLNumberChanged
    // turns that 5 back into 4.
    mPAFLNumberDriver->PostContinuousControllerValue(UWORD(number + 1));
}

void cPAFLChannelSelectForm::FollowSurfaceChanged()
{
    // The switch state is copied to mFollowSurface, which the getter reads. While following is on,
    // the number would have no use, so its component is shown just for 0.
    mFollowSurface = mUI->mFollowSurfaceSwitch->GetIsOn() ? 1 : 0;
    mUI->mChannelNumberCompenent->setVisible(mFollowSurface == 0);
    emit FormControlsChanged();
}

void cPAFLChannelSelectForm::PAFLNumberChanged()
{
    const UWORD value = mPAFLNumberDriver->GetValueInterpreter()->GetCurrentValue();
    // A value of 0 would wrap to 255 if 1 were taken from it, so it is stored as 0, the same as
    // value 1.
    mSelectedPAFLNumber = value > 0 ? UBYTE(value - 1) : 0;
    emit FormControlsChanged();
}
