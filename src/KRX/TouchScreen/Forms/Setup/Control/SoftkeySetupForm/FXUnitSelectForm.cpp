/*
 * Edits three linked options: a Global/Local mode, a unit number and a left or right side. Mode
 * and side live in their radio groups, where index 0 means Global or Left, and are read back from
 * there; the unit is also kept in mSelectedFXUnit. Units count from 0 in the interface of the
 * class but from 1 in the driver and on screen, so the conversion happens where a value is posted
 * and where a change comes back. User changes arrive through the three slots, which end in
 * FormControlsChanged without arguments.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

void Ui_cFXUnitSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cFXUnitSelectForm");
    form->resize(350, 160);
    // Positions are relative to the widget's parent, so the label and edit below are placed inside
    // mFXUnitComponent, not on the form.
    auto place = [](QWidget* widget, const char* name, int x, int y, int w, int h) {
        widget->setObjectName(name);
        widget->setGeometry(x, y, w, h);
    };
    mGlobalButton = new cSwitchWidget(form);
    place(mGlobalButton, "mGlobalButton", 70, 0, 100, 30);
    mLocalButton = new cSwitchWidget(form);
    place(mLocalButton, "mLocalButton", 180, 0, 100, 30);
    mFXUnitComponent = new cLabeledComponent(form);
    place(mFXUnitComponent, "mFXUnitComponent", 15, 68, 80, 65);
    mFXUnitLabel = new cTextDisplay(mFXUnitComponent);
    place(mFXUnitLabel, "mFXUnitLabel", 0, 0, 120, 22);
    mFXUnitEdit = new cValueWidget(mFXUnitComponent);
    place(mFXUnitEdit, "mFXUnitEdit", 0, 20, 120, 40);
    mLeftButton = new cSwitchWidget(form);
    place(mLeftButton, "mLeftButton", 115, 93, 100, 30);
    mRightButton = new cSwitchWidget(form);
    place(mRightButton, "mRightButton", 225, 93, 100, 30);
}

// The order matters: CreateUI makes the two radio groups and CreateDrivers the unit driver, and
// ConnectSignalSlots dereferences the driver and connects all three. No mode, unit or side is
// chosen here; Reset does that.
cFXUnitSelectForm::cFXUnitSelectForm(QString prefix, QWidget* parent) : QWidget(parent), mUI(new Ui_cFXUnitSelectForm)
{
    mUI->setupUi(this);
    CreateUI();
    CreateDrivers(prefix);
    ConnectSignalSlots();
}

cFXUnitSelectForm::~cFXUnitSelectForm()
{
    delete mUI;
}

void cFXUnitSelectForm::CreateUI()
{
    // Passed as Qt's disambiguation text with the shared cUICommonTr context, whereas the FX Unit
    // caption is looked up in this class's own context through tr.
    const char* button = "Button label";
    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mGlobalButton,
                                           QCoreApplication::translate("cUICommonTr", "Global", button));
    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mLocalButton,
                                           QCoreApplication::translate("cUICommonTr", "Local", button));
    mModeGroup = new cRadioButtonContainer(this);
    // The order of adding sets the indices used by SetGlobalMode, GetGlobalMode and ModeChanged:
    // Global is 0, Local is 1.
    mModeGroup->AddButton(mUI->mGlobalButton);
    mModeGroup->AddButton(mUI->mLocalButton);

    mUI->mFXUnitEdit->Init(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF,
                           cValueWidget::DISPLAY_STYLE_NORMAL);
    // Replaces the 120 pixel width from setupUi, so the edit is as wide as its 80 pixel component.
    mUI->mFXUnitEdit->setFixedSize(80, 40);
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mFXUnitComponent, mUI->mFXUnitLabel, tr("FX Unit"), mUI->mFXUnitEdit);

    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mLeftButton, QCoreApplication::translate("cUICommonTr", "Left", button));
    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mRightButton,
                                           QCoreApplication::translate("cUICommonTr", "Right", button));
    mSideGroup = new cRadioButtonContainer(this);
    // Left must stay first, as SetLeftSide and GetLeftSide take index 0 for it.
    mSideGroup->AddButton(mUI->mLeftButton);
    mSideGroup->AddButton(mUI->mRightButton);
}

void cFXUnitSelectForm::CreateDrivers(QString prefix)
{
    // The driver runs from 1 to kLastUnit + 1, that is 1 to 16, for units 0 to 15.
    mFXUnitDriver = new cUserControlDriverWrapper(
        &FORMAT_NO_UNITS, mUI->mFXUnitEdit,
        cSoftkeyOptionFormUtility::DriverName(prefix, " FX Unit Number Driver").constData(), 1, kLastUnit + 1, false,
        cSoftkeyOptionFormUtility::Controllers(), cUserControl::LINEAR_DELTA);
    mUI->mFXUnitEdit->ConnectToValueInterpreter(mFXUnitDriver->GetValueInterpreter());
}

void cFXUnitSelectForm::ConnectSignalSlots()
{
    connect(mModeGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::ModeChanged);
    connect(mSideGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::SideChanged);
    connect(mFXUnitDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cFXUnitSelectForm::FXUnitChanged);
}

// Defaults are Local mode, unit 0, which shows as 1, and the left side.
void cFXUnitSelectForm::Reset()
{
    SetGlobalMode(false);
    SetSelectedFXUnit(0);
    SetLeftSide(true);
}

void cFXUnitSelectForm::SetGlobalMode(bool global)
{
    mModeGroup->SetSelectedButtonIndex(global ? 0 : 1);
}

bool cFXUnitSelectForm::GetGlobalMode() const
{
    return mModeGroup->GetSelectedButtonIndex() == 0;
}

void cFXUnitSelectForm::SetSelectedFXUnit(UWORD unit)
{
    // UWORD has no negative values, so only the upper end needs a check. Unit 16 is logged and
    // dropped, and the previous selection stays.
    if (unit > kLastUnit) {
        QZ_ERROR("FX Unit %d out of range", int(unit));
        return;
    }
    // Stored directly, so the getter is right without waiting for a ValueChanged. If the post does
    // lead to FXUnitChanged, the same unit results: 3 is posted as 4 and comes back as 3.
    mSelectedFXUnit = unit;
    mFXUnitDriver->PostContinuousControllerValue(UWORD(unit + 1));
}

void cFXUnitSelectForm::SetLeftSide(bool left)
{
    mSideGroup->SetSelectedButtonIndex(left ? 0 : 1);
}

bool cFXUnitSelectForm::GetLeftSide() const
{
    return mSideGroup->GetSelectedButtonIndex() == 0;
}

void cFXUnitSelectForm::ModeChanged(UBYTE Index)
{
    const bool local = Index != 0;
    // Disconnection is requested before the edit is hidden along with its component. The stored
    // unit and the side are not reset here, so they are still there for a return to Local.
    if (!local)
        mUI->mFXUnitEdit->PublicRequestDisconnection();
    mUI->mFXUnitComponent->setVisible(local);
    mUI->mLeftButton->setVisible(local);
    mUI->mRightButton->setVisible(local);
    emit FormControlsChanged();
}

void cFXUnitSelectForm::FXUnitChanged()
{
    const UWORD value = mFXUnitDriver->GetValueInterpreter()->GetCurrentValue();
    // The guard keeps a driver value of 0 from wrapping to 65535 in the unsigned type; 0 and 1
    // both give unit 0, and 16 gives 15.
    mSelectedFXUnit = value > 0 ? UWORD(value - 1) : 0;
    emit FormControlsChanged();
}

// The index is not needed, since GetLeftSide asks the group itself.
void cFXUnitSelectForm::SideChanged(UBYTE)
{
    emit FormControlsChanged();
}
