/*
 * Builds up to two unit lists and a temperature box, and links each to a parameter of the rack's
 * "Delay Settings" object. The constructor creates widgets and drivers first, then scales the
 * widgets, then links the drivers. The type decides which list can be operated; the other one is
 * disabled, or for PAFL left out. Changes come back through DelayUnitsComboChanged and
 * TemperatureFieldChanged, which pass them on as signals.
 */
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace DelayUnitsLocal {
// The index must be 0 to 3, as there is no range check. The texts are merely marked for
// translation in the table and translated at each call.
QString UnitText(int index)
{
    static const char* const kUnits[] = {QT_TRANSLATE_NOOP("Delay Units", "Milliseconds (ms)"),
                                         QT_TRANSLATE_NOOP("Delay Units", "Metres (m)"),
                                         QT_TRANSLATE_NOOP("Delay Units", "Feet (ft)"),
                                         QT_TRANSLATE_NOOP("Delay Units", "Samples (S)")};
    return QCoreApplication::translate("Delay Units", kUnits[index]);
}

// The result is a temporary for the callers, valid until the end of the statement that takes its
// constData().
QByteArray DelayDriverName(const char* format, const char* variant)
{
    return QString::asprintf(format, variant).toLatin1();
}
} // namespace DelayUnitsLocal

cDelayUnitsForm::cDelayUnitsForm(eDelayUnitsChannelType type, QWidget* parent) : cFormBase(parent), mType(type)
{
    if (objectName().isEmpty())
        setObjectName("cDelayUnitsForm");
    setWindowTitle(QString());
    resize(300, 300);
    const auto& fonts = *cTouchScreenFontManager::Instance();
    mInputUnitsCombo = new cLabeledComponent(this);
    mInputUnitsCombo->setObjectName("mInputUnitsCombo");
    mInputUnitsCombo->setGeometry(50, 60, 200, 60);
    mMixUnitsCombo = new cLabeledComponent(this);
    mMixUnitsCombo->setObjectName("mMixUnitsCombo");
    mMixUnitsCombo->setGeometry(50, 130, 200, 60);
    mTemperatureTextField = new cLabeledComponent(this);
    mTemperatureTextField->setObjectName("mTemperatureTextField");
    mTemperatureTextField->setGeometry(105, 210, 90, 65);
    (void)fonts;
    {
        // The drivers register net objects.
        cSyscallPollLocker lock;
        CreateUI(type);
    }
    // Scaling comes after CreateUI, because positions and sizes up to here are in unscaled design
    // units.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateAssignments(type);
}

cDelayUnitsForm::~cDelayUnitsForm()
{
    // The drivers are deleted here, while the widgets they were built on still exist; the child
    // widgets go later, in the base destructor. A PAFL form has no input units driver, and
    // deleting null does nothing.
    cSyscallPollLocker lock;
    delete mTemperatureDriver;
    delete mInputUnitsDriver;
    delete mSecondUnitsDriver;
}

// For example 0x9400 is (37888 - 32768) / 256 = 20 degrees; the limits 0x6C00 and 0xA800 are -20
// and 40.
float cDelayUnitsForm::TemperatureOf(UWORD value)
{
    return (float(value) - float(0x8000)) / 256.0f;
}

// The word becomes part of the driver names, so that the three kinds of form register different
// objects.
const char* cDelayUnitsForm::VariantName() const
{
    switch (mType) {
    case eInputDelayUnits: return "Input";
    case eMixDelayUnits: return "Mix";
    default: return "PAFL";
    }
}

// The entries are added in UnitText's order; DelayUnitsComboChanged relies on it for the indexes
// of metres and feet.
cListSelectionWidget* cDelayUnitsForm::CreateUnitsList(QWidget* parent, const char* driverFormat,
                                                       cListboxControlDriverWrapper** driver)
{
    const auto& fonts = *cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(parent);
    list->Init(this, this, fonts.mListStyle, fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListStyle);
    for (int i = 0; i < 4; ++i)
        list->AddItem(DelayUnitsLocal::UnitText(i), false);
    list->setFixedSize(200, 35);
    *driver = new cListboxControlDriverWrapper(list->GetUserControl(),
                                               DelayUnitsLocal::DelayDriverName(driverFormat, VariantName()).constData(),
                                               cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                               cListboxControlDriverWrapper::SWITCH_DRIVER);
    return list;
}

// The temperature box is built first because DelayUnitsComboChanged uses it, and that slot is
// connected before SetCurrentIndex is called on its list.
void cDelayUnitsForm::CreateUI(eDelayUnitsChannelType type)
{
    const auto& fonts = *cTouchScreenFontManager::Instance();
    mTemperature = new cValueWidget(mTemperatureTextField);
    mTemperature->Init(fonts.mValueStyle, cValueWidget::DISPLAY_STYLE_NORMAL);
    mTemperature->setFixedSize(80, 40);
    // The driver is given a bare pointer to this format, so the member has to exist before the
    // driver and outlive it.
    mTemperatureFormat =
        std::make_unique<cQZCCFormat>(cQZCCFormat::TEMP_C, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mTemperatureDriver = new cUserControlDriverWrapper(
        mTemperatureFormat.get(), mTemperature,
        DelayUnitsLocal::DelayDriverName("%s Delay Temperature TextField", VariantName()).constData(),
        kLowestTemperature, kHighestTemperature, false, cUIManagerHolder::Instance()->GetExternalControllerManager(),
        cUserControl::LINEAR);
    mTemperature->ConnectToValueInterpreter(mTemperatureDriver->GetValueInterpreter());
    // The box stays disabled until a distance unit is chosen.
    mTemperature->setEnabled(false);
    connect(mTemperatureDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDelayUnitsForm::TemperatureFieldChanged);
    mTemperatureTextField->Init(tr("Temperature"), fonts.mLabelStyle, mTemperature, 2, LABEL_ABOVE);

    if (type != ePAFLDelayUnits) {
        mInputUnits = CreateUnitsList(mInputUnitsCombo, "%s Delay Input Units Combo", &mInputUnitsDriver);
        // An input form operates this list; a mix form shows it disabled.
        if (type == eInputDelayUnits)
            connect(mInputUnits, &cListSelectionWidget::CurrentIndexChanged, this,
                    &cDelayUnitsForm::DelayUnitsComboChanged);
        else
            mInputUnits->setEnabled(false);
        mInputUnits->SetCurrentIndex(0);
        mInputUnitsCombo->Init(tr("Input Delay Units"), fonts.mLabelStyle, mInputUnits, 2, LABEL_ABOVE);
    } else {
        mInputUnitsCombo->hide();
    }

    mSecondUnits = CreateUnitsList(mMixUnitsCombo, "%s Delay Mix Units Combo", &mSecondUnitsDriver);
    if (type == eInputDelayUnits)
        mSecondUnits->setEnabled(false);
    else
        connect(mSecondUnits, &cListSelectionWidget::CurrentIndexChanged, this,
                &cDelayUnitsForm::DelayUnitsComboChanged);
    mSecondUnits->SetCurrentIndex(0);
    if (type == ePAFLDelayUnits) {
        mMixUnitsCombo->Init(tr("PAFL Delay Units"), fonts.mLabelStyle, mSecondUnits, 2, LABEL_ABOVE);
        // Centred in the 300 wide form: (300 - 200) / 2 = 50, still before scaling.
        mMixUnitsCombo->setGeometry((width() - 200) / 2, 55, 200, 70);
    } else {
        mMixUnitsCombo->Init(tr("Mix Delay Units"), fonts.mLabelStyle, mSecondUnits, 2, LABEL_ABOVE);
    }
}

void cDelayUnitsForm::CreateAssignments(eDelayUnitsChannelType type)
{
    const char* prefix = "";
    // Without a rack the name has no prefix, and the links are made all the same.
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    const QByteArray settings = QByteArray(prefix) + "Delay Settings";
    mTemperatureDriver->Link(settings.constData(), kTemperatureParameter, 0, true);
    if (mInputUnitsDriver)
        mInputUnitsDriver->Link(settings.constData(), kInputUnitsParameter, 0);
    // The PAFL list shows and sets the PAFL delay units the object keeps
    // apart, not the mix delay's.
    mSecondUnitsDriver->Link(settings.constData(), type == ePAFLDelayUnits ? kPAFLUnitsParameter : kMixUnitsParameter,
                             0);
}

void cDelayUnitsForm::DelayUnitsComboChanged(int ComboIndex)
{
    // Indexes 1 and 2 are metres and feet, the units that depend on the speed of sound and so on
    // temperature.
    mTemperature->setEnabled(ComboIndex == 1 || ComboIndex == 2);
    emit DelayUnitsChanged(UBYTE(ComboIndex));
}

void cDelayUnitsForm::TemperatureFieldChanged()
{
    emit TemperatureChanged(TemperatureOf(mTemperatureDriver->GetValueInterpreter()->GetCurrentValue()));
}
