/*
 * Edits two gain limits with a pair of value controls, each with its own driver over the same
 * range. A limit is held twice: in the driver, which feeds the control, and in a member, which the
 * getters read. The setters and Reset write both; the ValueChanged slots update the members and
 * push the other limit only when the driver reports a drag. Values stay raw inside the form, and
 * the getters alone turn the bottom of the range into 0.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <algorithm>

void Ui_cMinMaxGainForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMinMaxGainForm");
    form->resize(80, 171);
    // The pointers are taken by reference so that one call fills three members of the struct. The
    // base name builds the object names: MaxGain gives mMaxGainComponent, mMaxGainLabel and
    // mMaxGainEdit.
    auto holder = [form](cLabeledComponent*& component, cTextDisplay*& label, cValueWidget*& edit, const char* name,
                         int y) {
        const QString base(name);
        component = new cLabeledComponent(form);
        component->setObjectName("m" + base + "Component");
        component->setGeometry(0, y, 80, 81);
        label = new cTextDisplay(component);
        label->setObjectName("m" + base + "Label");
        label->setGeometry(0, 0, 80, 22);
        edit = new cValueWidget(component);
        edit->setObjectName("m" + base + "Edit");
        edit->setGeometry(0, 20, 80, 40);
    };
    holder(mMaxGainComponent, mMaxGainLabel, mMaxGainEdit, "MaxGain", 0);
    holder(mMinGainComponent, mMinGainLabel, mMinGainEdit, "MinGain", 83);
}

cMinMaxGainForm::cMinMaxGainForm(const QString& prefix, QWidget* parent) : QWidget(parent), mUI(new Ui_cMinMaxGainForm)
{
    mUI->setupUi(this);
    CreateUI();
    CreateDrivers(prefix);
    // The slots share their names with signals that take a UWORD, so the empty qOverload is needed
    // to pick the version without arguments.
    connect(mMaxGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MaxGainChanged));
    connect(mMinGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MinGainChanged));
    // Must follow CreateDrivers, because it posts to both drivers.
    Reset();
}

cMinMaxGainForm::~cMinMaxGainForm()
{
    delete mUI;
}

void cMinMaxGainForm::CreateUI()
{
    const sFontStyle& value = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
    for (cValueWidget* edit : {mUI->mMaxGainEdit, mUI->mMinGainEdit}) {
        edit->Init(value, cValueWidget::DISPLAY_STYLE_NORMAL);
        edit->setFixedSize(80, 40);
    }
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mMaxGainComponent, mUI->mMaxGainLabel, tr("Max Gain"), mUI->mMaxGainEdit);
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mMinGainComponent, mUI->mMinGainLabel, tr("Min Gain"), mUI->mMinGainEdit);
}

void cMinMaxGainForm::CreateDrivers(const QString& prefix)
{
    auto make = [&](cValueWidget* edit, const char* suffix) {
        // Going by the two ends given in the header, the range is 0x3200 raw steps for 50 dB, or
        // 256 to the dB.
        auto* driver = new cUserControlDriverWrapper(&FORMAT_GAIN_OFFSET_DB, edit,
                                                     cSoftkeyOptionFormUtility::DriverName(prefix, suffix).constData(),
                                                     kLowestGain, kHighestGain, true,
                                                     cSoftkeyOptionFormUtility::Controllers(), cUserControl::LINEAR);
        edit->ConnectToValueInterpreter(driver->GetValueInterpreter());
        return driver;
    };
    mMaxGainDriver = make(mUI->mMaxGainEdit, " Max Gain Driver");
    mMinGainDriver = make(mUI->mMinGainEdit, " Min Gain Driver");
}

void cMinMaxGainForm::Reset()
{
    // The controller manager may be null. Its current widget is released only if it is one of
    // these two edits, so a control elsewhere keeps its connection.
    if (cExternalControllerManagerBase* controllers = cSoftkeyOptionFormUtility::Controllers()) {
        QObject* attached = controllers->GetConnectedWidget();
        if (attached && (attached == mUI->mMaxGainEdit || attached == mUI->mMinGainEdit))
            controllers->DisconnectCurrentWidget();
    }
    mMaxGainDriver->PostContinuousControllerValue(kHighestGain);
    mMinGainDriver->PostContinuousControllerValue(kLowestGain);
    // Set by hand because a post that is not a drag makes the slots return before they touch the
    // members.
    mMaxGain = kHighestGain;
    mMinGain = kLowestGain;
}

void cMinMaxGainForm::SetMinGain(UWORD gain)
{
    // Takes back what GetMinGain returns: 0 is raised to kLowestGain, which then reads as 0 again.
    // SetMaxGain does the same for its limit.
    gain = std::max(gain, kLowestGain);
    mMinGainDriver->PostContinuousControllerValue(gain);
    mMinGain = gain;
}

void cMinMaxGainForm::SetMaxGain(UWORD gain)
{
    gain = std::max(gain, kLowestGain);
    mMaxGainDriver->PostContinuousControllerValue(gain);
    mMaxGain = gain;
}

UWORD cMinMaxGainForm::GetMinGain() const
{
    // Minus infinity leaves the form as 0: a stored 0x5800 is returned as 0, while 0x5801 is
    // returned unchanged.
    return Shown(mMinGain);
}

UWORD cMinMaxGainForm::GetMaxGain() const
{
    return Shown(mMaxGain);
}

// Only the user's drag of a limit moves the other: a set value, the
// partner's adjustment or a hardware rotary changes nothing here, so the two
// slots never drive each other.
void cMinMaxGainForm::MaxGainChanged()
{
    if (!mMaxGainDriver->IsChangeByDrag())
        return;
    // Both limits come from the drivers, which have the current values even after a change these
    // slots passed over.
    const UWORD maximum = mMaxGainDriver->GetValueInterpreter()->GetCurrentValue();
    const UWORD minimum = mMinGainDriver->GetValueInterpreter()->GetCurrentValue();
    // With the minimum at 0x7000, dragging the maximum down to 0x6000 takes the minimum to 0x6000;
    // dragging it to 0x7800 leaves the minimum alone.
    const UWORD newMinimum = std::max(std::min(minimum, maximum), kLowestGain);
    mMinGainDriver->PostContinuousControllerValue(newMinimum);
    mMinGain = newMinimum;
    mMaxGain = maximum;
    // Sent for each drag change, even if the minimum did not move, and with the raw value: at the
    // bottom it carries 0x5800 where GetMinGain returns 0. The members are already updated, so a
    // receiver that calls the getters sees the new pair.
    emit MinGainChanged(newMinimum);
    emit FormControlsChanged();
}

void cMinMaxGainForm::MinGainChanged()
{
    if (!mMinGainDriver->IsChangeByDrag())
        return;
    const UWORD maximum = mMaxGainDriver->GetValueInterpreter()->GetCurrentValue();
    const UWORD minimum = mMinGainDriver->GetValueInterpreter()->GetCurrentValue();
    // The mirror case: with the maximum at 0x7000, dragging the minimum up to 0x8000 lifts the
    // maximum to 0x8000.
    const UWORD newMaximum = std::max(std::max(maximum, minimum), kLowestGain);
    mMaxGainDriver->PostContinuousControllerValue(newMaximum);
    mMinGain = minimum;
    mMaxGain = newMaximum;
    emit MaxGainChanged(newMaximum);
    emit FormControlsChanged();
}
