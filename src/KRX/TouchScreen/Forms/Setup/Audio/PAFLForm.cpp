/*
 * Builds the PAFL setup page and points its controls at the engine parameters of one chosen PAFL
 * bus. The bus, mPAFLNumber, is counted from zero and shared by nearly all the steps: an edit of
 * the number field starts mApplyTimer, and its timeout removes the old bus's links, stores the new
 * number, moves the external input's receive point and links again. CreateDynamicPAFLAssignments
 * does both the removing and the linking. A new mixer configuration uses the same pair of calls
 * around an update of the mains columns. Widgets and drivers must exist before any of this runs.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

namespace PAFLFormLocal {
using cUtility = cAudioSetupPageUtility;
const char* const kTitledStyle = cUtility::kTitledPanelStyle;
const char* const kPlainStyle = cUtility::kPlainPanelStyle;
const char* const kBankSwitcher = "Bank Switcher Manager";
const char* const kDCALevels = "DCA Levels and Mutes";
const char* const kMonitorMixer = "Monitor Mixer";
const char* const kMainPAFLGains = "Main PAFL Gains";
constexpr UBYTE kPAFLMeterType = 24;

QByteArray SurfaceName(const char* name) { return cUtility::SurfaceName(name); }
QByteArray RackName(const QByteArray& name) { return cUtility::RackName(name); }
sMixerConfigurationSettings Mixer() { return cUtility::Mixer(); }
cSurfaceDiscoveryObjectBase* SurfaceObject() { return cUtility::SurfaceObject(); }
cExternalControllerManagerBase* Controllers() { return cUtility::Controllers(); }
QString CommonText(const char* text, const char* comment = nullptr) { return cUtility::CommonText(text, comment); }
void SetTitle(cStyledPanel* panel, const QString& title) { cUtility::SetPanelTitle(panel, title); }
void StyleOnOff(cSwitchWidget* key) { cUtility::StyleOnOff(key); }
void StyleLabel(cTextDisplay* label, const QString& text) { cUtility::StyleLabel(label, text); }
} // namespace PAFLFormLocal

// Places the widgets at unscaled pixel positions, each relative to its own parent; the constructor
// scales them later. Neighbouring panels are kept 6 pixels apart: the settings panel ends at 7 +
// 270 = 277 and the next one starts at 283.
void Ui_cPAFLForm::setupUi(QWidget* form)
{
    using U = cAudioSetupPageUtility;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cPAFLForm"));
    form->resize(cPAFLForm::kWidth, cPAFLForm::kHeight);

    mSettingsPanel = U::Place<cStyledPanel>(form, "mSettingsPanel", 7, 7, 270, 355);
    mPaflNumberLabel = U::Place<cTextDisplay>(mSettingsPanel, "mPaflNumberLabel", 20, 40, 115, 30);
    mPaflNumberLabel->setMinimumSize(75, 12);
    mPaflNumberLabelCross = U::Place<cImageWidget>(mSettingsPanel, "mPaflNumberLabelCross", 165, 40, 40, 30);
    // Each row holds the addresses of two member pointers, so that the loop can store the widgets
    // it makes in the members. The rows are 35 pixels apart, continuing from the number label at
    // 40.
    struct sRow {
        cTextDisplay** label;
        const char* labelName;
        cSwitchWidget** key;
        const char* keyName;
        int y;
    };
    for (const sRow& row : {sRow{&mMixFollowsMixPAFLLabel, "mMixFollowsMixPAFLLabel", &mMixFollowsMixPAFLSwitch,
                                 "mMixFollowsMixPAFLSwitch", 75},
                            sRow{&mMixFollowsInputPAFLLabel, "mMixFollowsInputPAFLLabel",
                                 &mMixFollowsInputPAFLSwitch, "mMixFollowsInputPAFLSwitch", 110},
                            sRow{&mSelFollowsPAFLLabel, "mSelFollowsPAFLLabel", &mSelFollowsPAFLSwitch,
                                 "mSelFollowsPAFLSwitch", 145},
                            sRow{&mAdditiveModeLabel, "mAdditiveModeLabel", &mAdditiveModeSwitch,
                                 "mAdditiveModeSwitch", 180}}) {
        *row.label = U::Place<cTextDisplay>(mSettingsPanel, row.labelName, 20, row.y, 180, 30);
        *row.key = U::Place<cSwitchWidget>(mSettingsPanel, row.keyName, 210, row.y, 40, 30);
    }
    // The panel is a child of the settings panel and starts 10 pixels in, so its labels at 10 and
    // keys at 200 line up with the 20 and 210 of the rows above.
    mAFLPanel = U::Place<cStyledPanel>(mSettingsPanel, "mAFLPanel", 10, 250, 250, 85);
    mOutputAFLLabel = U::Place<cTextDisplay>(mAFLPanel, "mOutputAFLLabel", 10, 10, 180, 30);
    mOutputAFLSwitch = U::Place<cSwitchWidget>(mAFLPanel, "mOutputAFLSwitch", 200, 10, 40, 30);
    mInputAFLLabel = U::Place<cTextDisplay>(mAFLPanel, "mInputAFLLabel", 10, 45, 180, 30);
    mInputAFLSwitch = U::Place<cSwitchWidget>(mAFLPanel, "mInputAFLSwitch", 200, 45, 40, 30);

    mTrimDelayPanel = U::Place<cStyledPanel>(form, "mTrimDelayPanel", 7, 368, 270, 127);
    // These two are only captioned frames; CreateTrimDelayPanel makes the value fields and puts
    // them inside.
    mDelay = U::Place<cLabeledComponent>(mTrimDelayPanel, "mDelay", 20, 21, 80, 70);
    mTrim = U::Place<cLabeledComponent>(mTrimDelayPanel, "mTrim", 170, 21, 80, 70);

    mExtIpToPAFLPanel = U::Place<cStyledPanel>(form, "mExtIpToPAFLPanel", 283, 7, 235, 320);
    mExtIpToPAFLLabel = U::Place<cTextDisplay>(mExtIpToPAFLPanel, "mExtIpToPAFLLabel", 20, 75, 145, 30);
    mExtIpToPAFLSwitch = U::Place<cSwitchWidget>(mExtIpToPAFLPanel, "mExtIpToPAFLSwitch", 175, 75, 40, 30);
    mExtIpSourcePanel = U::Place<cStyledPanel>(mExtIpToPAFLPanel, "mExtIpSourcePanel", 10, 120, 215, 185);
    mExtIpSourceSelect = U::Place<cListSelectionWidget>(mExtIpSourcePanel, "mExtIpSourceSelect", 10, 10, 195, 30);
    mExtIpSocketFrame = U::Place<QFrame>(mExtIpSourcePanel, "mExtIpSocketFrame", 68, 50, 80, 80);
    mExtIpSocketLabel = U::Place<cTextDisplay>(mExtIpSocketFrame, "mExtIpSocketLabel", 0, 0, 80, 15);
    mExtIpSocket = U::Place<cValueWidget>(mExtIpSocketFrame, "mExtIpSocket", 0, 20, 80, 40);
    mExtIpSocketDescription = U::Place<cTextDisplay>(mExtIpSocketFrame, "mExtIpSocketDescription", 0, 65, 80, 15);
    mExtIpApplyButton = U::Place<cSwitchWidget>(mExtIpSourcePanel, "mExtIpApplyButton", 10, 145, 90, 30);
    mExtIpCancelButton = U::Place<cSwitchWidget>(mExtIpSourcePanel, "mExtIpCancelButton", 115, 145, 90, 30);

    mExtIpPreampPanel = U::Place<cStyledPanel>(form, "mExtIpPreampPanel", 524, 7, 239, 320);
    mExtIp48VSwitch = U::Place<cSwitchWidget>(mExtIpPreampPanel, "mExtIp48VSwitch", 15, 50, 85, 60);
    mExtIpGainValue = U::Place<cValueWidget>(mExtIpPreampPanel, "mExtIpGainValue", 15, 140, 85, 65);
    mExtIpPadSwitch = U::Place<cSwitchWidget>(mExtIpPreampPanel, "mExtIpPadSwitch", 15, 240, 85, 60);
    mExtIpTrimValue = U::Place<cValueWidget>(mExtIpPreampPanel, "mExtIpTrimValue", 110, 140, 85, 65);
    mExtIpSceneSafeSwitch = U::Place<cSwitchWidget>(mExtIpPreampPanel, "mExtIpSceneSafeSwitch", 110, 240, 85, 60);
    mExtIpMeter = U::Place<cMeterWidget>(mExtIpPreampPanel, "mExtIpMeter", 210, 50, 11, 241);

    mMainsToPAFLPanel = U::Place<cStyledPanel>(form, "mMainsToPAFLPanel", 283, 333, 480, 162);
    mMainsToPAFLLeftLabel = U::Place<cTextDisplay>(mMainsToPAFLPanel, "mMainsToPAFLLeftLabel", 5, 75, 65, 16);
    mMainsToPAFLRightLabel = U::Place<cTextDisplay>(mMainsToPAFLPanel, "mMainsToPAFLRightLabel", 5, 122, 65, 16);
    // Stays empty here. RebuildMainsContainer adds the mains columns through the holder layout,
    // since their number and look depend on the mixer configuration.
    layoutWidget = U::Place<QWidget>(mMainsToPAFLPanel, "layoutWidget", 70, 20, 401, 141);
    mMainsToPAFLHolder = new QHBoxLayout(layoutWidget);
    mMainsToPAFLHolder->setObjectName(QStringLiteral("mMainsToPAFLHolder"));
    mMainsToPAFLHolder->setContentsMargins(0, 0, 0, 0);
}

cPAFLForm::cPAFLForm(QWidget* parent) : cFormBase(parent), mUi(std::make_unique<Ui_cPAFLForm>())
{
    SetHelpTag("PAFL");
    // The timer must exist before CreateSettingsPanel, which connects its timeout. Single shot
    // makes one pause in editing apply the number once.
    mApplyTimer = new QTimer(this);
    mApplyTimer->setSingleShot(true);
    mApplyTimer->setInterval(kApplyDelayMs);
    // Read before the settings panel is built, because that panel writes the number into its
    // field.
    if (cSurfaceDiscoveryObjectBase* surface = PAFLFormLocal::SurfaceObject())
        mPAFLNumber = surface->GetPAFLNumber();

    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateSettingsPanel();
    CreateTrimDelayPanel();
    CreateExtIpToPAFLPanel();
    CreateMainToPAFLPanel();
    // Runs after the panels are filled, so that the fields they add by hand are scaled too.
    // Whatever is made later, the options menu and the mains columns, multiplies its own sizes by
    // the scaling factor.
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();
    mBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);

    // Called directly once to build the first mains columns; later calls come from the signal
    // connected below.
    MixerConfigurationChanged();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPAFLForm::MixerConfigurationChanged);
    // From here on the order is that of a bus change: the picker gets its receive point first,
    // then the bus's links are made.
    UpdateExtIpRecievePoint();
    CreateStaticAssignments();
    CreateDynamicPAFLAssignments(0);
    mPicker->Validate();
}

// Defined here because the unique_ptr members need the complete types they hold when they are
// destroyed.
cPAFLForm::~cPAFLForm() = default;

void cPAFLForm::CreateSettingsPanel()
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    ui.mSettingsPanel->SetStyle(kTitledStyle);
    SetTitle(ui.mSettingsPanel, tr("PAFL Settings"));
    ui.mAFLPanel->SetStyle(kPlainStyle);
    StyleLabel(ui.mPaflNumberLabel, QStringLiteral("PAFL Number:"));
    StyleLabel(ui.mMixFollowsMixPAFLLabel, tr("Mix Follows Mix PAFL"));
    StyleLabel(ui.mMixFollowsInputPAFLLabel, tr("Mix Follows Input PAFL"));
    StyleLabel(ui.mSelFollowsPAFLLabel, tr("Sel Follows PAFL"));
    StyleLabel(ui.mAdditiveModeLabel, tr("Additive Mode"));
    StyleLabel(ui.mOutputAFLLabel, tr("Output AFL"));
    StyleLabel(ui.mInputAFLLabel, tr("Input AFL"));

    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // Takes the place to the right of the number label, in the same column as the keys at 210. It
    // is made unscaled and relies on the constructor's later scaling of the children.
    mPAFLNumberField = new cValueWidget(ui.mSettingsPanel);
    mPAFLNumberField->setObjectName(QStringLiteral("mPAFLNumberField"));
    mPAFLNumberField->setGeometry(210, 40, 40, 30);
    mPAFLNumberField->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
    mNumberFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::NO_UNITS, cQZCCFormat::NO_DECIMAL_PLACES, false);
    // The field runs from 1 to 10 while mPAFLNumber counts from 0, so code that moves between the
    // two adds or subtracts one.
    mPAFLNumberDriver = new cUserControlDriverWrapper(mNumberFormat.get(), mPAFLNumberField,
                                                      "PAFL Mix Number Textfield", 1, 10, false, Controllers(),
                                                      cUserControl::LINEAR_DELTA);
    mPAFLNumberField->ConnectToValueInterpreter(mPAFLNumberDriver->GetValueInterpreter());
    // Bus 0 is shown as 1. The value is posted before ValueChanged is connected, so that filling
    // in the current number is not taken for an edit; a signal that still came late would carry
    // the current number, which does not start the timer.
    mPAFLNumberDriver->PostContinuousControllerValue(UWORD(mPAFLNumber + 1));
    connect(mPAFLNumberDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPAFLForm::PAFLMixNumberChanged);
    connect(mApplyTimer, &QTimer::timeout, this, &cPAFLForm::PAFLNumberApplyTimeout);
    ui.mPaflNumberLabelCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    UpdatePAFLNumberCross();

    for (cSwitchWidget* key : {ui.mMixFollowsMixPAFLSwitch, ui.mMixFollowsInputPAFLSwitch, ui.mSelFollowsPAFLSwitch,
                               ui.mAdditiveModeSwitch, ui.mOutputAFLSwitch, ui.mInputAFLSwitch})
        StyleOnOff(key);
    // The drivers are only created here. The first three are linked once in
    // CreateStaticAssignments, as their parameters do not depend on the bus; the other three are
    // linked anew for each bus in CreateDynamicPAFLAssignments.
    mMixFollowsMixDriver =
        new cSwitchControlDriverWrapper(ui.mMixFollowsMixPAFLSwitch, "PAFL Mix Follows Mix PAFL Switch");
    mMixFollowsInputDriver =
        new cSwitchControlDriverWrapper(ui.mMixFollowsInputPAFLSwitch, "PAFL Mix Follows Input PAFL Switch");
    mSelFollowsDriver = new cSwitchControlDriverWrapper(ui.mSelFollowsPAFLSwitch, "PAFL Sel Follows PAFL Switch");
    mAdditiveModeDriver = new cSwitchControlDriverWrapper(ui.mAdditiveModeSwitch, "PAFL Additive Mode Switch");
    mOutputAFLDriver = new cSwitchControlDriverWrapper(ui.mOutputAFLSwitch, "PAFL Output AFL Switch");
    mInputAFLDriver = new cSwitchControlDriverWrapper(ui.mInputAFLSwitch, "PAFL Input AFL Switch");
}

void cPAFLForm::CreateTrimDelayPanel()
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    ui.mTrimDelayPanel->SetStyle(kPlainStyle);
    // Each field is a child of its captioned frame from the start and is then handed to the
    // frame's Init together with the caption. The fixed size is an unscaled one, to be scaled with
    // the page.
    mTrimField = new cValueWidget(ui.mTrim);
    mDelayField = new cValueWidget(ui.mDelay);
    for (cValueWidget* field : {mTrimField, mDelayField}) {
        field->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->setFixedSize(80, 40);
    }
    mTrimField->setObjectName(QStringLiteral("mPFLTrimField"));
    mDelayField->setObjectName(QStringLiteral("mPFLDelayField"));
    ui.mDelay->Init(tr("Delay"), fonts->mLabelStyle, mDelayField, 2, LABEL_ABOVE);
    ui.mTrim->Init(tr("PFL Trim"), fonts->mLabelStyle, mTrimField, 2, LABEL_ABOVE);
    // The format is kept in a member because the driver is given a plain pointer to it.
    mTrimFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mTrimDriver = new cUserControlDriverWrapper(mTrimFormat.get(), mTrimField, "PAFL Trim TextField", 0x6800, 0x8000,
                                                false, Controllers(), cUserControl::LINEAR);
    mTrimField->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    // Starts with the first entry of DELAY_UNITS; DelayUnitsChanged later exchanges the format on
    // the same interpreter, so the driver is not made again.
    mDelayDriver = new cUserControlDriverWrapper(DELAY_UNITS[0].format, mDelayField, "PAFL Delay TextField", 0, 0x3FF8,
                                                 false, Controllers(), cUserControl::LINEAR_DELTA);
    mDelayField->ConnectToValueInterpreter(mDelayDriver->GetValueInterpreter());
}

void cPAFLForm::CreateExtIpToPAFLPanel()
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    ui.mExtIpToPAFLPanel->SetStyle(kTitledStyle);
    SetTitle(ui.mExtIpToPAFLPanel, tr("Ext Ip To PAFL Source"));
    ui.mExtIpSourcePanel->SetStyle(kPlainStyle);
    StyleLabel(ui.mExtIpToPAFLLabel, tr("Ext Ip Talk To PAFL"));
    StyleOnOff(ui.mExtIpToPAFLSwitch);
    // The switch stands for the attenuator's mute: ON while the input is heard.
    ui.mExtIpToPAFLSwitch->SetInverted(true);
    mExtIpToPAFLDriver = new cSwitchControlDriverWrapper(ui.mExtIpToPAFLSwitch, "PAFL Ext Ip To PAFL Switch");

    // The picker works the external input's widgets from here on. The form keeps to a few contacts
    // with it: it sets the receive point, links the trim and meter drivers for the current bus and
    // listens for SourceShown.
    sInputSourcePickerWidgets widgets;
    widgets.mSourceList = ui.mExtIpSourceSelect;
    widgets.mSocketFrame = ui.mExtIpSocketFrame;
    widgets.mSocketLabel = ui.mExtIpSocketLabel;
    widgets.mSocketField = ui.mExtIpSocket;
    widgets.mSocketDescription = ui.mExtIpSocketDescription;
    widgets.mApplyButton = ui.mExtIpApplyButton;
    widgets.mCancelButton = ui.mExtIpCancelButton;
    widgets.m48VSwitch = ui.mExtIp48VSwitch;
    widgets.mGainValue = ui.mExtIpGainValue;
    widgets.mPadSwitch = ui.mExtIpPadSwitch;
    widgets.mSceneSafeSwitch = ui.mExtIpSceneSafeSwitch;
    widgets.mTrimValue = ui.mExtIpTrimValue;
    widgets.mTrimMeter = ui.mExtIpMeter;
    // The names are matched to the struct's members by position alone, so a new or moved member
    // there needs the same change here.
    const sInputSourcePickerNames names = {"PAFL Ext Ip Source Combo",
                                           "PAFL Ext Ip Source Socket Textfield",
                                           "PAFL Ext Ip Source Phantom Power Switch",
                                           "PAFL Ext Ip Source Gain Textfield",
                                           "PAFL Ext Ip Source Pad Switch",
                                           "PAFL Ext Ip Source Pad Exponent Switcher",
                                           "PAFL Ext Ip Scene Safe Switch",
                                           "PAFL Ext Ip Source Trim Textfield",
                                           "PAFL Ext Ip Source Trim Meter"};
    mPicker = new cInputSourcePicker(cInputSourcePicker::ePAFLPage, widgets, this, names);
    // Connected before the first receive point is set, so that a SourceShown raised by setting it
    // reaches ShowExtIpTrim.
    connect(mPicker, &cInputSourcePicker::SourceShown, this, &cPAFLForm::ShowExtIpTrim);
}

void cPAFLForm::CreateMainToPAFLPanel()
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    ui.mMainsToPAFLPanel->SetStyle(kTitledStyle);
    SetTitle(ui.mMainsToPAFLPanel, tr("Mains To PAFL"));
    StyleLabel(ui.mMainsToPAFLLeftLabel, tr("PAFL Left"));
    StyleLabel(ui.mMainsToPAFLRightLabel, tr("PAFL Right"));
    // The row captions stand in 65 pixels beside the fields: in the 12-point
    // label face "PAFL Right" needs 72 and wrapped, its second line lost.
    for (cTextDisplay* label : {ui.mMainsToPAFLLeftLabel, ui.mMainsToPAFLRightLabel}) {
        label->SetFontStyle(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial10_D1D3D4);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void cPAFLForm::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    // The menu is made after the page's children were scaled, so it brings a scaled size of its
    // own: at a factor of 1.5 it is 450 by 525. The units form inside is fixed to the same size.
    const QSize size(qRound(300 * scale), qRound(350 * scale));
    auto* menu =
        new cFormContextMenu(size, this, tr("PAFL Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Delay Units"));
    SetContextMenu(menu);
    mDelayUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::ePAFLDelayUnits, menu->GetPanel());
    mDelayUnitsForm->setFixedSize(size);
    AddChildForm(mDelayUnitsForm);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cPAFLForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cPAFLForm::SetTemperature);
}

// Links the three follow switches, whose parameters are the same for each PAFL bus. They are
// linked once, at construction, and a change of bus or of mixer configuration leaves them alone.
void cPAFLForm::CreateStaticAssignments()
{
    using namespace PAFLFormLocal;
    const QByteArray switcher = SurfaceName(kBankSwitcher);
    mMixFollowsMixDriver->Link(switcher.constData(), 0x1003, 0, 1);
    mMixFollowsInputDriver->Link(switcher.constData(), 0x1002, 0, 1);
    mSelFollowsDriver->Link(switcher.constData(), 0x1001, 0, 1);
}

// ---- the PAFL number -------------------------------------------------------------

int cPAFLForm::FieldNumber() const
{
    // This is the number as displayed, counted from 1. It can differ from mPAFLNumber + 1 while an
    // edit waits for the timer.
    return int(mPAFLNumberDriver->GetValueInterpreter()->GetCurrentValue());
}

void cPAFLForm::UpdatePAFLNumberCross()
{
    // Compares the number in the field, not the applied one, so the cross answers at once while
    // the user is still editing. With two buses, 2 gives 1 >= 2 and hides the cross; 3 gives 2 >=
    // 2 and shows it.
    mUi->mPaflNumberLabelCross->setVisible(FieldNumber() - 1 >= int(PAFLFormLocal::Mixer().mNumberOfPAFLs));
}

void cPAFLForm::PAFLMixNumberChanged()
{
    UpdatePAFLNumberCross();
    // Starting a running timer restarts it, so stepping quickly from 1 to 5 applies only 5. Going
    // back to the applied number does not stop a timer that is already running; the timeout finds
    // nothing to change and returns.
    if (FieldNumber() != mPAFLNumber + 1)
        mApplyTimer->start(kApplyDelayMs);
}

// Moves the page to the bus in the field once the number has rested. A number beyond the mixer's
// buses is stored and sent to the surface as well; the linking step then hides the controls that
// depend on the bus.
void cPAFLForm::PAFLNumberApplyTimeout()
{
    // The field is read again here because it may have changed since the timer was started.
    const int value = FieldNumber();
    if (value == mPAFLNumber + 1 || value < 1)
        return;
    // Must come before mPAFLNumber changes: the parameter numbers to unlink are worked out from
    // it, and with the new number the old bus's links would stay.
    CreateDynamicPAFLAssignments(255);
    mPAFLNumber = UBYTE(value - 1);
    if (cSurfaceDiscoveryObjectBase* surface = PAFLFormLocal::SurfaceObject())
        surface->SetPAFLNumber(mPAFLNumber);
    UpdateExtIpRecievePoint();
    // Links with the number just stored. The receive point was moved first, as in the constructor.
    CreateDynamicPAFLAssignments(0);
}

// Links the controls of the current bus when remove is 0 and takes the same links away when it is
// not; callers pass 255. The flag goes straight to each Link call, so both directions run through
// the same names and parameter numbers and cannot drift apart. mPAFLNumber must be the same for a
// removal as it was for the linking.
void cPAFLForm::CreateDynamicPAFLAssignments(UBYTE remove)
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    const sMixerConfigurationSettings mixer = Mixer();
    const int buses = mixer.mNumberOfPAFLs;
    const int mains = mixer.GetNumberOfActiveMainMixChannels();
    QWidget* const dependent[] = {ui.mAdditiveModeLabel, ui.mAdditiveModeSwitch, ui.mAFLPanel, ui.mTrimDelayPanel,
                                  ui.mMainsToPAFLPanel};
    if (remove) {
        // Nothing was linked if the bus did not exist in the mixer, so there is nothing to take
        // away.
        if (!mLinksMade)
            return;
        mLinksMade = false;
    } else {
        // The bus number counts from 0, so with two buses number 2 is the first that does not
        // exist. Its controls are hidden and left unlinked. The external input panels are not in
        // the list; UpdateExtIpRecievePoint shows and hides them.
        if (mPAFLNumber >= buses) {
            mLinksMade = false;
            for (QWidget* widget : dependent)
                widget->hide();
            return;
        }
        mLinksMade = true;
        for (QWidget* widget : dependent)
            widget->show();
    }
    const UWORD n = mPAFLNumber;
    const QByteArray dca = RackName(kDCALevels);
    // Each parameter block holds one entry for each bus, so the number is the block's start plus
    // n: the third bus, n = 2, uses 0x1182, 0x11AA and 0x11A0. The input block starts ten entries
    // below the output block, so n up to 9, the field's highest, stays inside it.
    mAdditiveModeDriver->Link(dca.constData(), UWORD(0x1180 + n), remove, 1);
    mOutputAFLDriver->Link(dca.constData(), UWORD(0x11A8 + n), remove, 1);
    mInputAFLDriver->Link(dca.constData(), UWORD(0x119E + n), remove, 1);

    if (n > 1) {
        // Trim and delay are linked for the first two buses only. The loop above has just shown
        // this panel with the others, so hiding it has to come afterwards.
        ui.mTrimDelayPanel->hide();
    } else {
        const QByteArray monitor = RackName(kMonitorMixer);
        // The objects are named from 1 with two digits: bus 1 uses "PFL 02 Delay Left" and
        // attenuator 02. The bus is part of the object name here, so the parameter stays the same,
        // whereas the trim shares one mixer object and adds n to the parameter.
        const QByteArray delay = RackName(QString::asprintf("PFL %02d Delay Left", n + 1).toLatin1());
        const QByteArray attenuator =
            RackName(QString::asprintf("External Talk To PAFL Digital Attenuator %02d", n + 1).toLatin1());
        mTrimDriver->Link(monitor.constData(), UWORD(0x1004 + n), remove, true);
        mDelayDriver->Link(delay.constData(), 0x1000, remove, true);
        // The switch and the picker's trim act on two parameters of the same attenuator, so both
        // have to follow the bus together.
        mExtIpToPAFLDriver->Link(attenuator.constData(), 0x1002, remove, 1);
        mPicker->GetTrimDriver()->Link(attenuator.constData(), 0x1000, remove, true);
        mPicker->GetMeterDriver()->Link(cGUIMeteringUtility::kMeteringRepeater,
                                        cMeteringUtility::GetParamPoint(eMeterType(kPAFLMeterType), UBYTE(n)),
                                        remove);
    }
    // Only the active channels' slots hold a driver. A removal runs over every
    // slot: a configuration change takes the old channels' links away after
    // the new configuration, with fewer channels perhaps, has arrived.
    const QByteArray gains = RackName(kMainPAFLGains);
    // A channel takes ten entries, one for each bus, and the right side starts 60 entries after
    // the left, which leaves room for six channels. For the third channel, i = 2, on bus n = 1 the
    // offset is 21, giving 0x1015 for the left gain and 0x1051 for the right. Empty slots are
    // skipped.
    for (int i = 0; i < (remove ? int(kMainsSlots) : std::min<int>(mains, kMainsSlots)); ++i) {
        if (cUserControlDriverWrapper* left = mMainsDrivers[i])
            left->Link(gains.constData(), UWORD(0x1000 + 10 * i + n), remove, true);
        if (cUserControlDriverWrapper* right = mMainsDrivers[kMainsSlots + i])
            right->Link(gains.constData(), UWORD(0x103C + 10 * i + n), remove, true);
    }
}

// Gives the picker the external input of the current bus and shows or hides the two panels that
// belong to it. Without a point manager, panels and picker stay as they are.
void cPAFLForm::UpdateExtIpRecievePoint()
{
    Ui_cPAFLForm& ui = *mUi;
    cAudioSendReceivePointManager* points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    if (!points)
        return;
    if (mPAFLNumber > 1) {
        // Only the first two buses have an external input here; the picker
        // rests on the patch model's fallback point, which nothing patches.
        ui.mExtIpToPAFLPanel->hide();
        ui.mExtIpPreampPanel->hide();
        mPicker->SetReceivePoint(points->GetReceivePoint(eAudioTargetType(0), 0), false);
        return;
    }
    ui.mExtIpToPAFLPanel->show();
    ui.mExtIpPreampPanel->show();
    cAudioReceivePoint* point = points->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, mPAFLNumber);
    // Leaves the picker undisturbed when the bus still has the same point. After a visit to a
    // later bus it holds the fallback point instead, so returning to the first or second bus
    // passes this test and sets the real point again.
    if (point == mPicker->GetReceivePoint())
        return;
    mPicker->SetReceivePoint(point, true);
}

// Follows the picker's SourceShown signal. Style and title change together, so the plain panel is
// given an empty title in place of the old one.
void cPAFLForm::ShowExtIpTrim(bool show)
{
    using namespace PAFLFormLocal;
    cStyledPanel* panel = mUi->mExtIpPreampPanel;
    if (show) {
        panel->SetStyle(kTitledStyle);
        SetTitle(panel, tr("Ext Ip Preamp / Trim"));
    } else {
        panel->SetStyle(kPlainStyle);
        SetTitle(panel, QString());
    }
}

// ---- the mains -------------------------------------------------------------------

void cPAFLForm::RebuildMainsContainer(bool surround)
{
    Ui_cPAFLForm& ui = *mUi;
    // Deleting the container takes its name labels, fields and row layouts along, so the column
    // list that points to them is cleared at once. The caller must already have removed the links
    // and emptied mMainsDrivers, or those slots would refer to the old columns. On the first call
    // the pointer is null and the delete does nothing.
    delete mMainsContainer;
    mMainsColumns.clear();
    // Stored before any column is added, because AddMainsColumn chooses width and font by it.
    mMainsSurround = surround;
    mMainsContainer = new QWidget(ui.layoutWidget);
    mMainsContainer->setObjectName(QStringLiteral("mMainsContainer"));
    ui.mMainsToPAFLHolder->addWidget(mMainsContainer);
    auto* column = new QVBoxLayout(mMainsContainer);
    column->setSpacing(0);
    // A negative margin makes Qt use the style's default on that side, here the right one; the
    // other three sides have none.
    column->setContentsMargins(0, 0, -1, 0);
    // The loop variable is a reference to the pointer, so each new layout lands in mMainsRows. Row
    // 0 holds the names, row 1 the left gains and row 2 the right gains.
    for (QHBoxLayout*& row : mMainsRows) {
        row = new QHBoxLayout();
        row->setSpacing(9);
    }
    // Adding the rows to the column layout hands over their ownership, so they go with the
    // container at the next rebuild.
    column->addLayout(mMainsRows[0]);
    column->addLayout(mMainsRows[1]);
    column->addSpacerItem(new QSpacerItem(0, 0));
    column->addLayout(mMainsRows[2]);
}

void cPAFLForm::AddMainsColumn(const QString& name)
{
    using namespace PAFLFormLocal;
    // The list's size before the append is the new column's index from 0; object and driver names
    // count from 1.
    const int i = mMainsColumns.size();
    const double scale = cScreenScaling::GetScalingFactor();
    // Columns are made after the page's children were scaled, so the sizes are scaled here: at a
    // factor of 1.5 the width is 120, or 90 for the narrower surround columns.
    const int width = qRound((mMainsSurround ? 60 : 80) * scale);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& valueFont = mMainsSurround ? fonts->mProjectFontManager->mStyleArial12_FFFFFF
                                                 : fonts->mProjectFontManager->mStyleArial14_FFFFFF;
    // One format serves all the gain fields. It is made with the first column and kept when the
    // container is rebuilt, since the drivers are given a plain pointer to it.
    if (!mMainsFormat)
        mMainsFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    sMainsColumn column;
    column.mName = new cTextDisplay(name, fonts->mLabelStyle, mMainsContainer);
    column.mName->setObjectName(QStringLiteral("mMainsName%1").arg(i + 1));
    column.mName->setFixedSize(width, qRound(35 * scale));
    column.mName->SetAlignment(Qt::AlignCenter);
    column.mName->SetMargin(1);
    mMainsRows[0]->addWidget(column.mName);
    // Side 0 is left and side 1 right. The same index picks the caption pattern, the array entries
    // and the row, 1 + side, because row 0 holds the names.
    for (int side = 0; side < 2; ++side) {
        auto* field = new cValueWidget(mMainsContainer);
        field->setObjectName(QStringLiteral("mMains%1Field%2").arg(side ? "Right" : "Left").arg(i + 1));
        field->Init(valueFont, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->setFixedSize(width, qRound(40 * scale));
        const char* pattern = side ? "Mains Ch%d To Right PAFL Textfield" : "Mains Ch%d To Left PAFL Textfield";
        const QByteArray driverName = QString::asprintf(pattern, i + 1).toLatin1();
        // The driver is not linked yet. MixerConfigurationChanged puts it in its slot, and
        // CreateDynamicPAFLAssignments links it for the current bus.
        auto* driver = new cUserControlDriverWrapper(mMainsFormat.get(), field, driverName.constData(), 0x5800, 0x8000,
                                                     true, Controllers(), cUserControl::LINEAR);
        field->ConnectToValueInterpreter(driver->GetValueInterpreter());
        column.mFields[side] = field;
        column.mDrivers[side] = driver;
        mMainsRows[1 + side]->addWidget(field, 1, Qt::AlignCenter);
    }
    // Appended last, so that the list's size stays the new column's index throughout the method.
    mMainsColumns.append(column);
}

void cPAFLForm::MixerConfigurationChanged()
{
    using namespace PAFLFormLocal;
    Ui_cPAFLForm& ui = *mUi;
    // The old channels' links go while their drivers are still in the slots.
    CreateDynamicPAFLAssignments(255);
    // Emptying all the slots keeps a channel that the new configuration lacks from being linked
    // again; the slots in use are filled anew at the end of this method.
    std::fill(std::begin(mMainsDrivers), std::end(mMainsDrivers), nullptr);

    const sMixerConfigurationSettings mixer = Mixer();
    // The main channels' names of each mains mode.
    static const std::vector<const char*> kNames[] = {
        {},
        {QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right")},
        {QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right"),
         QT_TRANSLATE_NOOP("cUICommonTr", "Mono Sum")},
        {QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right"),
         QT_TRANSLATE_NOOP("cUICommonTr", "Mono")},
        {QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right"),
         QT_TRANSLATE_NOOP("cUICommonTr", "Centre")},
        {QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right"),
         QT_TRANSLATE_NOOP("cUICommonTr", "Centre"), QT_TRANSLATE_NOOP("cUICommonTr", "LFE"),
         QT_TRANSLATE_NOOP("cUICommonTr", "Left Surround"), QT_TRANSLATE_NOOP("cUICommonTr", "Right Surround")},
    };
    QStringList channelNames;
    // The mode is the index into the name table, so the table's order has to match the enum. A
    // mode past its end is logged and leaves the list of names empty, which brings the column
    // count down to 0.
    if (mixer.mMainMixMode < std::size(kNames)) {
        for (const char* name : kNames[mixer.mMainMixMode])
            channelNames.append(CommonText(name));
    } else {
        QZ_ERROR("Unhandled eMainMixMode: %d", int(mixer.mMainMixMode));
    }
    const bool noMains = mixer.mMainMixMode == eMainMixNone;
    ui.mMainsToPAFLLeftLabel->setVisible(!noMains);
    ui.mMainsToPAFLRightLabel->setVisible(!noMains);

    const bool surround = mixer.mMainMixMode == eMainMix51Surround;
    // The 5.1 columns differ in width and value font, which a built value
    // field cannot change: that look coming or going builds the columns anew.
    if (!mMainsContainer || surround != mMainsSurround)
        RebuildMainsContainer(surround);
    // The smallest of the three limits wins, so neither the names nor the driver slots are read or
    // written past their end. Six names with four active channels give four columns.
    const int count =
        noMains ? 0 : std::min<int>({mixer.GetNumberOfActiveMainMixChannels(), channelNames.size(), kMainsSlots});
    // Columns are added but not taken away here; the loop below hides those not needed. Going from
    // three channels to two hides the third column, and going back to three shows it again with
    // its drivers intact.
    while (mMainsColumns.size() < count)
        AddMainsColumn(channelNames[mMainsColumns.size()]);
    for (int i = 0; i < mMainsColumns.size(); ++i) {
        const sMainsColumn& column = mMainsColumns[i];
        const bool used = i < count;
        // A kept column can get another name, as when the third channel changes from "Mono" to
        // "Centre".
        if (used && column.mName->GetText() != channelNames[i])
            column.mName->SetText(channelNames[i]);
        // Columns made just now are shown by the layout with their parent;
        // only those hidden by an earlier change are shown again here.
        for (QWidget* widget : {static_cast<QWidget*>(column.mName), static_cast<QWidget*>(column.mFields[0]),
                                static_cast<QWidget*>(column.mFields[1])}) {
            // Qt also reports a new child as hidden before it is first shown, so isHidden alone is
            // not enough. The attribute is set once a widget has been shown or hidden by an
            // explicit call, which tells the two cases apart.
            const bool hiddenByChange = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
            // The values are equal in the two cases that need a change: a wanted widget that was
            // hidden, and an unwanted one that was not. In the other two the widget is already as
            // it should be.
            if (used == hiddenByChange)
                widget->setVisible(used);
        }
        if (used) {
            // Left drivers fill the first kMainsSlots entries and right drivers the second half,
            // the layout the linking loop reads.
            mMainsDrivers[i] = column.mDrivers[0];
            mMainsDrivers[kMainsSlots + i] = column.mDrivers[1];
        }
    }
    // The number of PAFL buses may have changed with the configuration, so the number in the field
    // is checked against it again.
    UpdatePAFLNumberCross();
    // Runs last, when the slots hold the drivers of the new configuration. It also shows or hides
    // the bus's controls, in case the current bus came or went.
    CreateDynamicPAFLAssignments(0);
}

// ---- delay units -----------------------------------------------------------------

void cPAFLForm::DelayUnitsChanged(UBYTE Index)
{
    // An index outside the four accepted units is logged and the present format stays, so
    // DELAY_UNITS is not read past the entries meant here.
    if (Index >= 4) {
        QZ_ERROR("Delay unit %d out of range", int(Index));
        return;
    }
    // Only the format of the interpreter is exchanged; the driver's link to the engine is not
    // touched.
    mDelayDriver->GetValueInterpreter()->SetFormat(DELAY_UNITS[Index].format);
}

void cPAFLForm::SetTemperature(float Temperature)
{
    // This is the usual linear approximation of the speed of sound in air, in metres per second
    // for a temperature in degrees Celsius. At 20 degrees it gives 12.12 + 331.3 = 343.42, which
    // the interpreter receives as its exponent.
    mDelayDriver->GetValueInterpreter()->SetExponent(Temperature * 0.606 + 331.3);
}
