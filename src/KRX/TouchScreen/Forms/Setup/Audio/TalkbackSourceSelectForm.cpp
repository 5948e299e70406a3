/*
 * Builds the talkback source page and ties each control to the parameter it shows or sets. The
 * constructor runs in a fixed order: setupUi places the widgets, CreateUI styles them and makes
 * the drivers, the picker gets the talkback receive point, and CreateStaticAssignments links the
 * drivers. The source, preamp, trim and meter widgets are handed to cInputSourcePicker, which
 * works them; this page keeps the latching, dim and filter drivers itself. The latching switch and
 * the meter link to surface objects, and the other links made here go to rack objects.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QFrame>

namespace TalkbackSourceSelectFormLocal {
const char* const kFilter = "Talkback Highpass Filter - Intermediate";
// The graph is initialised under this name and the filter parameters are assigned to the same
// name, so both uses have to stay equal or the curve stops following the filter.
const char* const kGraph = "Talkback Source HPF Graph";
constexpr UWORD kFilterBypass = 0x1003;
constexpr UWORD kFilterFrequency = 0x1007;
constexpr UBYTE kTalkbackMeterType = 22;
} // namespace TalkbackSourceSelectFormLocal

// Positions count from the parent panel, not the form: the filter switch at 275, 60 in a panel at
// 388, 253 lands at 663, 313 on the form. The numbers are unscaled, as the constructor scales
// after this call.
void Ui_cTalkbackSourceSelectForm::setupUi(QWidget* form)
{
    using U = cAudioSetupPageUtility;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cTalkbackSourceSelectForm"));
    form->resize(cTalkbackSourceSelectForm::kWidth, cTalkbackSourceSelectForm::kHeight);
    mSettingsPanel = U::Place<cStyledPanel>(form, "mSettingsPanel", 7, 7, 375, 240);
    mEnableLatchingTalkbackLabel =
        U::Place<cTextDisplay>(mSettingsPanel, "mEnableLatchingTalkbackLabel", 20, 70, 270, 30);
    mEnableLatchingTalkbackSwitch =
        U::Place<cSwitchWidget>(mSettingsPanel, "mEnableLatchingTalkbackSwitch", 300, 70, 40, 30);
    mDimPAFLonTalkLabel = U::Place<cTextDisplay>(mSettingsPanel, "mDimPAFLonTalkLabel", 20, 150, 270, 30);
    mDimPAFLonTalkSwitch = U::Place<cSwitchWidget>(mSettingsPanel, "mDimPAFLonTalkSwitch", 300, 150, 40, 30);
    mSourceSelectPanel = U::Place<cStyledPanel>(form, "mSourceSelectPanel", 388, 7, 375, 240);
    mSourceSelect = U::Place<cListSelectionWidget>(mSourceSelectPanel, "mSourceSelect", 90, 50, 201, 40);
    mSocketFrame = U::Place<QFrame>(mSourceSelectPanel, "mSocketFrame", 150, 100, 80, 80);
    mSocketLabel = U::Place<cTextDisplay>(mSocketFrame, "mSocketLabel", 0, 0, 80, 15);
    mSocketField = U::Place<cValueWidget>(mSocketFrame, "mSocketField", 0, 20, 81, 40);
    mSocketDescription = U::Place<cTextDisplay>(mSocketFrame, "mSocketDescription", 0, 65, 80, 15);
    mApplyButton = U::Place<cSwitchWidget>(mSourceSelectPanel, "mApplyButton", 70, 190, 100, 30);
    mCancelButton = U::Place<cSwitchWidget>(mSourceSelectPanel, "mCancelButton", 210, 190, 100, 30);
    mPreampPanel = U::Place<cStyledPanel>(form, "mPreampPanel", 7, 253, 375, 242);
    mSceneSafeSwitch = U::Place<cSwitchWidget>(mPreampPanel, "mSceneSafeSwitch", 20, 60, 100, 60);
    m48VSwitch = U::Place<cSwitchWidget>(mPreampPanel, "m48VSwitch", 155, 60, 80, 60);
    mPadSwitch = U::Place<cSwitchWidget>(mPreampPanel, "mPadSwitch", 270, 60, 80, 60);
    mGainValue = U::Place<cValueWidget>(mPreampPanel, "mGainValue", 50, 150, 100, 62);
    mTrimValue = U::Place<cValueWidget>(mPreampPanel, "mTrimValue", 220, 150, 100, 62);
    mHPFPanel = U::Place<cStyledPanel>(form, "mHPFPanel", 388, 253, 375, 242);
    mHPFGraph = U::Place<cParametricWidget>(mHPFPanel, "mHPFGraph", 20, 60, 211, 150);
    mTrimMeter = U::Place<cMeterWidget>(mHPFPanel, "mTrimMeter", 240, 60, 11, 150);
    mHPFInSwitch = U::Place<cSwitchWidget>(mHPFPanel, "mHPFInSwitch", 275, 60, 80, 50);
    mHPFValue = U::Place<cValueWidget>(mHPFPanel, "mHPFValue", 275, 150, 81, 61);
}

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(QWidget* parent)
    : cFormBase(parent), mUi(std::make_unique<Ui_cTalkbackSourceSelectForm>())
{
    SetHelpTag("TalkbackSourceSelect");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    // The children are scaled only after CreateUI, so sizes set there, such as 55 by 30 for the
    // on/off keys, are given unscaled like those in setupUi.
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The picker needs its receive point before Validate runs at the end of the constructor.
    // Without a point manager the page is still built, and the picker simply gets no point from
    // here.
    if (cAudioSendReceivePointManager* points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager())
        mPicker->SetReceivePoint(points->GetReceivePoint(TARGET_TALKBACK, 0), true);
    CreateStaticAssignments();
    mPicker->Validate();
}

// Defined here because the header only forward declares cQZCCFormat, and the unique_ptr that holds
// one needs the full type to destroy it.
cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm() = default;

void cTalkbackSourceSelectForm::CreateUI()
{
    using U = cAudioSetupPageUtility;
    using namespace TalkbackSourceSelectFormLocal;
    Ui_cTalkbackSourceSelectForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    U::StyleTitledPanel(ui.mSettingsPanel, tr("General"));
    U::StyleTitledPanel(ui.mSourceSelectPanel, U::CommonText("Source Select", "Processing control"));
    U::StyleTitledPanel(ui.mPreampPanel, tr("Talkback Source Preamp"));
    U::StyleTitledPanel(ui.mHPFPanel, tr("HPF"));

    U::StyleLabel(ui.mEnableLatchingTalkbackLabel, tr("Enable Latching"));
    U::StyleLabel(ui.mDimPAFLonTalkLabel, tr("Enable Dim PAFL on Talkback"));
    for (cSwitchWidget* key : {ui.mEnableLatchingTalkbackSwitch, ui.mDimPAFLonTalkSwitch}) {
        U::StyleOnOff(key);
        // This overrides the width of 40 that setupUi gave both keys.
        key->setFixedSize(55, 30);
    }
    mLatchingDriver =
        new cSwitchControlDriverWrapper(ui.mEnableLatchingTalkbackSwitch, "Talkback latching enable switch");
    mDimDriver = new cSwitchControlDriverWrapper(ui.mDimPAFLonTalkSwitch, "Dim PAFL on Talkback switch");

    // The picker gets the page's own widgets instead of making some, so one picker class can serve
    // pages with different layouts. The page keeps the pointers too, but should leave the
    // behaviour of these widgets to the picker.
    sInputSourcePickerWidgets widgets;
    widgets.mSourceList = ui.mSourceSelect;
    widgets.mSocketFrame = ui.mSocketFrame;
    widgets.mSocketLabel = ui.mSocketLabel;
    widgets.mSocketField = ui.mSocketField;
    widgets.mSocketDescription = ui.mSocketDescription;
    widgets.mApplyButton = ui.mApplyButton;
    widgets.mCancelButton = ui.mCancelButton;
    widgets.m48VSwitch = ui.m48VSwitch;
    widgets.mGainValue = ui.mGainValue;
    widgets.mPadSwitch = ui.mPadSwitch;
    widgets.mSceneSafeSwitch = ui.mSceneSafeSwitch;
    widgets.mTrimValue = ui.mTrimValue;
    widgets.mTrimMeter = ui.mTrimMeter;
    // The names are matched to the struct's members by position alone. Two swapped entries would
    // still compile and put a control under another one's name, so a new entry must go in at the
    // place the struct gives it.
    const sInputSourcePickerNames names = {"Talkback Source Combo",
                                           "Talkback Source Socket Textfield",
                                           "Talkback Source Phantom Power Switch",
                                           "Talkback Source Gain Textfield",
                                           "Talkback Source Pad Switch",
                                           "Talkback Source Pad Exponent Switcher",
                                           "Talkback Source Scene Safe Switch",
                                           "Trim Texfield Name",
                                           "Talkback Source Trim Meter"};
    mPicker = new cInputSourcePicker(cInputSourcePicker::eTalkbackPage, widgets, this, names);

    ApplySwitchStyleByName(ui.mHPFInSwitch, "LATCHING_GREY_GREEN");
    ui.mHPFInSwitch->SetLabelText(U::CommonText("IN", "Button label"));
    // The switch stands for the filter's bypass: IN while the filter works.
    ui.mHPFInSwitch->SetInverted(true);
    cUIUtility::Label(ui.mHPFInSwitch, U::CommonText("IN", "Processing control"), fonts->mLabelStyle, QSize(55, 30));
    mHPFInDriver = new cSwitchControlDriverWrapper(ui.mHPFInSwitch, "Talkback Source HPF InOut Switch");
    ui.mHPFValue->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
    cUIUtility::Label(ui.mHPFValue, U::CommonText("Freq", "Processing control"), fonts->mLabelStyle, QSize(80, 40));
    // The driver below gets a plain pointer to this format, which is why the form holds it as a
    // member and not as a local of CreateUI.
    mFreqFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mHPFFreqDriver =
        new cUserControlDriverWrapper(mFreqFormat.get(), ui.mHPFValue, "Talkback Source HPF Freq Textfield", 0x29CB,
                                      0xA162, false, U::Controllers(), cUserControl::LINEAR);
    // The field shows its text through the driver's value interpreter, so the driver has to be
    // made first.
    ui.mHPFValue->ConnectToValueInterpreter(mHPFFreqDriver->GetValueInterpreter());
    ui.mHPFGraph->Init(kGraph, ePEQModes(6), nullptr, nullptr);
    ui.mHPFGraph->SetEQType(0, 4);
    ui.mHPFGraph->SetUseAltFreqValues(true);
    ui.mHPFGraph->SetFillSeparateCurves(true);

    // The block is given the form itself, so the eUP_AudioSettings permission covers the page as a
    // whole and not single controls.
    mBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);
}

// Links the drivers that CreateUI and the picker have made, so it must run after both. The links
// are fixed for the life of the page; a change of source is the picker's business and does not
// come back here.
void cTalkbackSourceSelectForm::CreateStaticAssignments()
{
    using U = cAudioSetupPageUtility;
    using namespace TalkbackSourceSelectFormLocal;
    const QByteArray filter = U::RackName(kFilter);
    mLatchingDriver->Link(U::SurfaceName("Talkback Settings").constData(), 0x1000, 0, 1);
    mDimDriver->Link(U::RackName("Monitor Mixer").constData(), 0x1006, 0, 1);
    mPicker->GetTrimDriver()->Link(U::RackName("Talkback Digital Attenuator").constData(), 0x1000, 0, true);
    // The switch is linked to the bypass parameter but was set inverted in CreateUI. A bypass of 1
    // therefore shows the key as out, and 0 shows it as IN; removing either half turns the key's
    // meaning round.
    mHPFInDriver->Link(filter.constData(), kFilterBypass, 0, 1);
    mHPFFreqDriver->Link(filter.constData(), kFilterFrequency, 0, true);
    // Each filter parameter is assigned to the parameter of the same number under the graph's
    // name. The switch and the frequency field thus never talk to the graph directly: all three
    // meet at the filter's parameters.
    for (UWORD parameter : {kFilterBypass, kFilterFrequency})
        CreateAssignmentsUtility(filter.constData(), parameter, kGraph, parameter, true, 0, 1);
    mPicker->GetMeterDriver()->Link(U::SurfaceName(cGUIMeteringUtility::kMeteringRepeater).constData(),
                                    cMeteringUtility::GetParamPoint(eMeterType(kTalkbackMeterType), 0), 0);
}
