/*
 * Builds the signal generator panel in two stages: the constructor lays out and scales empty
 * places, then Init fills them with controls, gives each a driver and ends by linking the drivers
 * to their parameters. Driver names are made from the caller's prefix, so Init checks its length
 * before making anything. The chosen signal type also decides, through SignalTypeComboChanged,
 * whether the frequency field is visible.
 */
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace {

// List positions follow this order, and SignalTypeComboChanged tests those numbers, so reordering
// the names means changing its cases too. The macro only marks the texts for translation; Init
// translates them when it fills the list.
const char* const kSigGenTypeNames[] = {
    QT_TRANSLATE_NOOP("Signal types", "Sine"), QT_TRANSLATE_NOOP("Signal types", "White Noise"),
    QT_TRANSLATE_NOOP("Signal types", "Pink Noise"), QT_TRANSLATE_NOOP("Signal types", "Band Pass Noise")};

// The meter point of the generator's output.
constexpr UBYTE kSigGenMeterType = 23;

// Gives null while no UI manager holder exists, which lets the panel be built without one.
cExternalControllerManagerBase* SigGenControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// Prefix "Setup" and control "Level TextField" give "Setup SigGen Level TextField". The buffer
// holds 63 characters and the terminator, and snprintf would cut a longer name; the prefix check
// in Init keeps the names within that.
QByteArray SigGenName(const QByteArray& prefix, const char* control)
{
    char name[64];
    snprintf(name, sizeof name, "%s SigGen %s", prefix.constData(), control);
    return QByteArray(name);
}

} // namespace

void Ui_cSigGenSettingsForm::setupUi(QWidget* form)
{
    // A name the caller has already given to the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cSigGenSettingsForm");
    form->resize(803, 500);
    form->setMinimumSize(340, 161);
    mSignalTypeCombo = new cLabeledComponent(form);
    mSignalTypeCombo->setObjectName("mSignalTypeCombo");
    mSignalTypeCombo->setGeometry(10, 20, 220, 55);
    mOutputMeter = new cMeterWidget(form);
    mOutputMeter->setObjectName("mOutputMeter");
    mOutputMeter->setGeometry(250, 20, 11, 130);
    mOutputMeter->setMinimumWidth(11);
    mMuteButton = new cLabeledComponent(form);
    mMuteButton->setObjectName("mMuteButton");
    mMuteButton->setGeometry(340, 50, 90, 70);
    mLevelTextField = new cLabeledComponent(form);
    mLevelTextField->setObjectName("mLevelTextField");
    mLevelTextField->setGeometry(10, 85, 81, 70);
    mFrequencyTextField = new cLabeledComponent(form);
    mFrequencyTextField->setObjectName("mFrequencyTextField");
    mFrequencyTextField->setGeometry(150, 85, 81, 70);
}

cSigGenSettingsForm::cSigGenSettingsForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cSigGenSettingsForm)
{
    SetHelpTag("SigGenSettingsForm");
    mUI->setupUi(this);
    // Has to follow setupUi, which places everything in unscaled pixels.
    cScreenScaling::ScaleWidget(this);
}

cSigGenSettingsForm::~cSigGenSettingsForm()
{
    // Frees only the struct of pointers; the widgets it points to are children of the form, and Qt
    // deletes them with it.
    delete mUI;
}

void cSigGenSettingsForm::Init(QString prefix, cFormBase* owner)
{
    // The limit is applied to the encoded bytes, not to the QString's characters, because the
    // names are built from bytes and a non-ASCII character may take several.
    const QByteArray prefix8 = prefix.toLocal8Bit();
    // "%s SigGen Signal Type ListBox" is the longest name: 27 characters
    // beside the prefix, and a net object's name holds 63.
    if (prefix8.size() > kLongestPrefix) {
        QZ_ERROR("Signal generator control prefix longer than %d characters refused: %s", kLongestPrefix,
                 prefix8.constData());
        return;
    }
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // When the panel is embedded, the list is initialised with and registered on the owning page;
    // without an owner the panel takes that part itself.
    cFormBase* listParent = owner ? owner : this;

    mSignalTypeList = new cListSelectionWidget(this);
    mSignalTypeList->Init(listParent, listParent, fonts->mListStyle, fonts->mListSelectedStyle,
                          fonts->mListStyle, fonts->mListPopupStyle);
    listParent->AddListSelectionWidget(mSignalTypeList);
    if (mSignalTypeList->GetPopup())
        mSignalTypeList->GetPopup()->SetHelpTag("SignalTypeSelect");
    for (const char* name : kSigGenTypeNames)
        mSignalTypeList->AddItem(QCoreApplication::translate("Signal types", name), true);
    mUI->mSignalTypeCombo->Init(tr("Signal Type"), fonts->mLabelStyle, mSignalTypeList, 2, LABEL_ABOVE);
    mSignalTypeDriver = new cListboxControlDriverWrapper(mSignalTypeList->GetUserControl(),
                                                         SigGenName(prefix8, "Signal Type ListBox").constData(),
                                                         SigGenControllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Connected before the first selection below, so that a change signalled by it already sets
    // the visibility of the frequency field.
    connect(mSignalTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSigGenSettingsForm::SignalTypeComboChanged);
    mSignalTypeList->SetCurrentIndex(0);

    // Makes a value field, puts it under its caption and creates its driver, which is handed back
    // through the last argument. The lambda captures Init's locals by reference, so it must not
    // outlive this call.
    auto makeField = [&](cLabeledComponent* place, const char* label, const cQZCCFormat* format, const char* control,
                         UWORD lower, UWORD upper, bool rangeFlag, cUserControlDriverWrapper** driver) {
        auto* field = new cValueWidget(this);
        field->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->setFixedSize(80, 40);
        place->Init(QCoreApplication::translate("cUICommonTr", label, "Processing control"), fonts->mLabelStyle, field,
                    2, LABEL_ABOVE);
        *driver = new cUserControlDriverWrapper(format, field, SigGenName(prefix8, control).constData(), lower, upper,
                                                rangeFlag, SigGenControllers(), cUserControl::LINEAR);
        // The interpreter belongs to the driver, so the driver has to exist before the field can
        // be connected.
        field->ConnectToValueInterpreter((*driver)->GetValueInterpreter());
        return field;
    };
    // The level bounds span 0x9200 - 0x3800 = 23040 steps for the 90 dB between -72 and +18, which
    // is 256 steps per dB.
    mLevelField = makeField(mUI->mLevelTextField, "Level", &FORMAT_GAIN_OFFSET_DB, "Level TextField", kLevelLowest,
                            kLevelHighest, true, &mLevelDriver);
    mFrequencyField = makeField(mUI->mFrequencyTextField, "Frequency", &FORMAT_FREQ_HZ, "Frequency TextField",
                                kFrequencyLowest, kFrequencyHighest, false, &mFrequencyDriver);

    mMuteSwitch = new cSwitchWidget(this);
    mMuteSwitch->setFixedSize(55, 30);
    mMuteSwitch->SetStyle("LATCHING_GREY_RED", false);
    mUI->mMuteButton->Init(QCoreApplication::translate("cUICommonTr", "Mute"), fonts->mLabelStyle, mMuteSwitch, 2,
                           LABEL_ABOVE);
    mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, SigGenName(prefix8, "Mute Button").constData());

    mUI->mOutputMeter->Init(-12288, 0, cMeterWidget::eMeterStyle(0), nullptr, 4608);
    mMeterDriver = new cMeterWidgetDriverWrapper(mUI->mOutputMeter, SigGenName(prefix8, "Meter").constData());
    // Linking comes last because CreateAssignments passes over drivers that do not exist yet.
    CreateAssignments();
}

// Puts the rack's host prefix in front of the manager name; with no rack object the bare "Signal
// Generator Manager" is used. Drivers that were not created are skipped, so after a refused Init
// this links nothing.
void cSigGenSettingsForm::CreateAssignments()
{
    char manager[sParameterLinkingCommand::kPathSize];
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    snprintf(manager, sizeof manager, "%s%s", prefix, kManagerName);
    if (mSignalTypeDriver)
        mSignalTypeDriver->Link(manager, kSignalTypeParameter, 0);
    if (mLevelDriver)
        mLevelDriver->Link(manager, kLevelParameter, 0, true);
    if (mFrequencyDriver)
        mFrequencyDriver->Link(manager, kFrequencyParameter, 0, true);
    if (mMuteDriver)
        mMuteDriver->Link(manager, kMuteParameter, 0, 1);
    // The meter's source name is used as it stands, without the host prefix that the four controls
    // get.
    if (mMeterDriver)
        mMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater,
                           cMeteringUtility::GetParamPoint(eMeterType(kSigGenMeterType), 0), 0);
}

// Sine (0) and Band Pass Noise (3) show the frequency, White Noise (1) and Pink Noise (2) hide it.
// Any other index, such as -1 for no selection, leaves the field as it was. The whole labelled
// place is switched, so the caption goes with the value, while the driver stays linked.
void cSigGenSettingsForm::SignalTypeComboChanged(int NewIndex)
{
    switch (NewIndex) {
    case 0:
    case 3: mUI->mFrequencyTextField->show(); break;
    case 1:
    case 2: mUI->mFrequencyTextField->hide(); break;
    default: break;
    }
}
