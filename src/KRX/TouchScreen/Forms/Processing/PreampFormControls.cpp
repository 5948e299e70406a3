// The processing controls of the preamp page: the preamp, trim, stereo
// image, option and model panels, their links, the confirmations and the
// setup menu.
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Forms/Processing/PreampPermission.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>

#include <cmath>
#include <initializer_list>

namespace PreampControlsLocal {
// ShowTitledPanel compares a panel's present base style with this name to decide whether there is
// anything to do, so the same constant has to serve both the construction code and the later show
// and hide calls.
const char* const kTitledStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
const char* const kDriverOwner = "Preamp Form";
constexpr GAIN kMeterMinimum = -12288;
constexpr GAIN kMeterMaximum = 0;
// The pad lowers the gain the field shows by 20 dB, in 1/256 dB.
constexpr double kPadExponent = -5120;

// Selector parameters of the selected channel's front end.
constexpr UWORD kStereoWidth = 4096;
// These numbers count only on the channel selector. 4096 is also the first input's option on the
// rack's manager and the value of a switch net object, so an equal number does not mean the same
// parameter; what matters is the object path it is linked with.
constexpr UWORD kStereoImageMode = 4097;
constexpr UWORD kGain = 4103;
constexpr UWORD kTrim = 4104;
constexpr UWORD k48V = 4105;
constexpr UWORD kPad = 4106;
constexpr UWORD kPolarity = 4107;
constexpr UWORD kSRCBypass = 4109;
constexpr UWORD kModelMode = 4110;
constexpr UWORD kModelIn = 4111;
constexpr UWORD kModelStage1Valve = 4112;
constexpr UWORD kModelGridResonance = 4113;
constexpr UWORD kModelStage2Valve = 4114;
constexpr UWORD kModelDrive = 4115;
constexpr UWORD kModelStage2Bias = 4116;
constexpr UWORD kModelHarmonic = 4117;
constexpr UWORD kModelOutTrim = 4118;
// The option manager's parameter of input 0; input n is this plus n.
constexpr UWORD kFirstInputOption = 4096;
// A switch net object's value parameter.
constexpr UWORD kSwitchValue = 4096;

// The context and the disambiguation text are both part of the translation key, so changing either
// one loses the translation. A text without a translation comes back unchanged.
QString ProcessingText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

// The format must hold exactly one %s, which takes kDriverOwner: "%s Preamp Trim Textfield" gives
// "Preamp Form Preamp Trim Textfield". The array returned is a temporary, so a pointer from
// constData() on it lasts only until the end of the full expression that makes the call.
QByteArray DriverName(const char* format)
{
    return QString::asprintf(format, kDriverOwner).toLatin1();
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

const sFontStyle& LabelFont()
{
    return cTouchScreenFontManager::Instance()->mLabelStyle;
}

// Wraps a control in its caption in the label font at its place. The place is
// sized for the caption at 72 dots per inch; on a denser screen the caption's
// component grows about its middle, so the caption reads whole and the
// control keeps its place.
cTextDisplay* Caption(QWidget* control, const QString& text, QSize size)
{
    cTextDisplay* caption = cUIUtility::Label(control, text, LabelFont(), size);
    QWidget* component = caption->parentWidget();
    QWidget* panel = component->parentWidget();
    component->setGeometry(cUIUtility::WidenedAboutItsMiddle(component->geometry(), caption->minimumSizeHint().width(),
                                                 panel ? panel->width() : component->width()));
    return caption;
}

// The same for a key's own text, drawn inside the key's label inset.
void FitKeyText(cSwitchWidget* key)
{
    // The key's label must already have its text and font, because both are measured here. The
    // inset is what the key keeps around its label: with a key of 100 and a label of 90 it is 10,
    // so a text 120 wide asks for a key of 130. A key without a label keeps its geometry.
    cTextDisplay* label = key->GetLabel();
    if (!label)
        return;
    const int inset = key->width() - label->width();
    const int width = QFontMetrics(label->GetFontStyle().mFont->mQFont).horizontalAdvance(label->GetText()) + inset;
    QWidget* parent = key->parentWidget();
    key->setGeometry(cUIUtility::WidenedAboutItsMiddle(key->geometry(), width, parent ? parent->width() : key->width()));
}

const sFontStyle& ValueFont()
{
    return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
}

// Each step of the lookup may yield null, and the fallback at the end spares the callers a check
// before they build a name from the result. The prefix is read anew on each call, so a name built
// earlier does not follow a later change of the surface.
const char* SurfacePrefix()
{
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            return object->GetHostPrefix();
    return "";
}

// The counterpart for the rack's net objects: the preamp option manager and the rack's scene-safe
// manager are addressed with this prefix, the channel selector with the surface's.
const char* RackPrefix()
{
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return object->GetHostPrefix();
    return "";
}

void StyleSwitch(cSwitchWidget* button, const char* style, bool redirect)
{
    ApplySwitchStyleByName(button, QString::fromLatin1(style));
    // Passing true does not switch redirection on; it leaves the button's own settings as they
    // are. Only false changes them, for both press and release.
    if (!redirect) {
        button->SetMousePressRedirect(false);
        button->SetMouseReleaseRedirect(false);
    }
}

void InitMeter(cStereoReadyMeterContainer* meter)
{
    // The trim meter and the model meter both come through here, so they share one range and their
    // readings can be compared by eye.
    meter->Init(kMeterMinimum, kMeterMaximum);
    meter->ShowScaleNumbers(true);
}

int Nearest(double value)
{
    // Rounding rather than cutting off keeps scaled sizes closest to the design: 40 at a factor of
    // 1.24 is 49.6 and becomes 50, where a plain cast would give 49.
    return int(std::lround(value));
}
} // namespace PreampControlsLocal

QByteArray cPreampForm::ChannelSelectorName()
{
    // The prefix is copied into the array before the fixed part is appended, so the result does
    // not depend on how long the discovery object keeps its string.
    return QByteArray(PreampControlsLocal::SurfacePrefix()) + "Control Surface Channel Selector Lite";
}

QByteArray cPreampForm::PreampOptionManagerName()
{
    return QByteArray(PreampControlsLocal::RackPrefix()) + "PreAmp Option Manager";
}

// ---- building ------------------------------------------------------------

cPreampForm::~cPreampForm()
{
    // The page's own net objects go under the poll lock, so a tick never
    // reaches one half destroyed.
    cSyscallPollLocker lock;
    // The deletes are written out because the lock is a local of this body: whatever is left to
    // the base class destructors goes after it has been released. A page built with widgets only
    // never made these objects, and deleting a null pointer does nothing.
    delete mPreampOptionDriver;
    mPreampOptionDriver = nullptr;
    delete mPreampModelTypeWatcher;
    mPreampModelTypeWatcher = nullptr;
    delete mPadExponentSwitcher;
    mPadExponentSwitcher = nullptr;
}


void cPreampForm::CreatePreampPanel()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    const cProjectFontManager* fonts = cTouchScreenFontManager::Instance()->mProjectFontManager;

    StyleSwitch(ui.m48VSwitch, "LATCHING_GREY_RED", false);
    // Holding the key guards 48V against a stray touch while no question is asked.
    // InstallConfirmationFilters turns the hold off when the confirmations come on and back on
    // when they go, so the two guards replace each other.
    ui.m48VSwitch->SetPressAndHoldMode(true);
    Caption(ui.m48VSwitch, ProcessingText("48V (Hold)"), QSize(55, 30));

    ui.mGainValue->Init(ValueFont(), cValueWidget::DISPLAY_STYLE_SLIDER);
    Caption(ui.mGainValue, ProcessingText("Gain"), QSize(80, 40));
    mPaddedGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB,
                                                      cQZCCFormat::NO_DECIMAL_PLACES, false);

    StyleSwitch(ui.mPadSwitch, "LATCHING_GREY_GREEN", false);
    Caption(ui.mPadSwitch, ProcessingText("Pad"), QSize(55, 30));

    StyleSwitch(ui.mSceneSafeSwitch, "LATCHING_GREY_BLUE", true);
    ui.mSceneSafeSwitch->SetFonts(fonts->mStyleArial12_1D1D1D, fonts->mStyleArial12_D1D3D4,
                                  fonts->mStyleArial14_58595B);
    ui.mSceneSafeSwitch->SetLabelText(ProcessingText("Safe"));
    Caption(ui.mSceneSafeSwitch, QCoreApplication::translate("cUICommonTr", "Scene Recall", "Button label"),
            QSize(55, 30));

    StyleSwitch(ui.mSRCBypassSwitch, "LATCHING_GREY_GREEN", true);
    Caption(ui.mSRCBypassSwitch, ProcessingText("AES SRC Bypass"), QSize(55, 30));

    // One block serves both uses of this panel, the preamp controls and the AES controls, and
    // ShowPreamp and ShowAESIn each set whether it is enabled. The permission given here is only
    // the starting one; UpdatePreampBlock replaces it to suit the kind of channel shown.
    mPreampBlock = new cPermissionBlockingWidget(ui.mPreampPanel, this, eUP_InputPreamp);
}

void cPreampForm::CreateTrimPanel()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    ui.mTrimPanel->SetStyle(kTitledStyle);
    SetPanelTitle(ui.mTrimPanel, ProcessingText("Trim"));

    StyleSwitch(ui.mPolaritySwitch, "LATCHING_GREY_YELLOW", true);
    Caption(ui.mPolaritySwitch, ProcessingText("Polarity"), QSize(55, 30));

    ui.mTrimValue->Init(ValueFont(), cValueWidget::DISPLAY_STYLE_SLIDER);
    Caption(ui.mTrimValue, ProcessingText("Trim"), QSize(80, 40));
    mTrimFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cQZCCFormat::ONE_DECIMAL_PLACE,
                                                false);

    InitMeter(ui.mTrimMeter);
}

void cPreampForm::CreateStereoImagePanel()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    ui.mStereoImagePanel->SetStyle(kTitledStyle);
    SetPanelTitle(ui.mStereoImagePanel, ProcessingText("Stereo Image"));

    ui.mStereoImageMode->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                              fonts->mListPopupStyle);
    Caption(ui.mStereoImageMode, ProcessingText("Mode"), QSize(120, 40));
    ui.mStereoImageMode->setFixedHeight(35);
    // Translated with the comment "Stereo Image Mode".
    static const char* const kModes[] = {
        QT_TR_NOOP("L / R"), QT_TR_NOOP("R / L"), QT_TR_NOOP("L -Pol / R"), QT_TR_NOOP("R -Pol / L"),
        QT_TR_NOOP("Mono"),  QT_TR_NOOP("L / L"), QT_TR_NOOP("R / R"),      QT_TR_NOOP("M / S"),
    };
    // An entry's position is its mode number. ShowStereoImage and StereoImageModeChanged take 4 to
    // 6, here "Mono", "L / L" and "R / R", as the modes without a width, so adding or moving
    // entries means changing the range in both.
    for (const char* mode : kModes)
        ui.mStereoImageMode->AddItem(tr(mode, "Stereo Image Mode"), true);
    // The first entry is chosen before the signal is connected, so that this does not run
    // StereoImageModeChanged while the page is still being built.
    ui.mStereoImageMode->SetCurrentIndex(0);
    if (ui.mStereoImageMode->GetPopup())
        ui.mStereoImageMode->GetPopup()->SetHelpTag("StereoImageModeSelect");
    connect(ui.mStereoImageMode, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPreampForm::StereoImageModeChanged);

    ui.mStereoImageWidthValue->Init(ValueFont(), cValueWidget::DISPLAY_STYLE_SLIDER);
    Caption(ui.mStereoImageWidthValue, ProcessingText("Width"), QSize(80, 40));

    mStereoBlock = new cPermissionBlockingWidget(ui.mStereoImagePanel, this, eUP_InputPreamp);
}

void cPreampForm::CreatePreampOptionPanel()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    ui.mPreampOptionPanel->SetStyle(kTitledStyle);
    SetPanelTitle(ui.mPreampOptionPanel, tr("Preamp Option"));
    // The linked option counts the other way round from the caption: a value other than 0 means
    // the preamp on surface is disabled, as PreampOptionChanged reads it. Inverting the button
    // makes it light for 0, so that "Preamp On Surface" reads true when lit.
    ui.mPreampOnSurfaceButton->SetInverted(true);
    ApplySwitchStyleByName(ui.mPreampOnSurfaceButton, "LATCHING_GREY_GREEN");
    ui.mPreampOnSurfaceButton->SetLabelText(tr("Preamp On Surface"));
    // This has to follow the label text, which it measures.
    FitKeyText(ui.mPreampOnSurfaceButton);
    // Changing the option needs the control setup permission, the same one UpdateFormContextMenu
    // asks for, and not the input preamp permission that covers the preamp controls themselves.
    mPreampOnSurfaceBlock = new cPermissionBlockingWidget(ui.mPreampOnSurfaceButton, this, eUP_ControlSetup);
}

void cPreampForm::CreatePreampModelArea()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    ui.mPreAmpModelPanel->SetStyle("DEFAULT");
    ui.mPreAmpModelPanel->SetTitle(QString());
    ui.mPreampModelHint->SetFontStyle(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    ui.mPreampModelHint->SetAlignment(Qt::AlignCenter);
    ui.mPreampModelHint->SetText(tr("Press Lib to load\nPreamp Model"));

    // The face and the hint panel stand in for each other. The page starts with the hint, and
    // PreampModelModeChanged swaps the two once a model is in use.
    ui.mPreampModelFace->hide();

    // The second valve switch has three positions and later gets the three-state pictures in
    // RealiseModelFace; the state count and the pictures have to agree.
    ui.mModelStage2ValveSwitch->SetNumberOfStates(3);
    for (cSwitchWidget* button :
         {ui.mModelInSwitch, ui.mModelStage1ValveSwitch, ui.mModelStage2ValveSwitch, ui.mModelDriveSwitch})
        button->SetOffsets(5, 10, 5, 10);
    ui.mModelInLED->SetLED(false);
    // The LED has no driver of its own. It follows the state of the switch, so it also changes
    // when the switch is moved by its link and not by touch, provided the switch signals that
    // change.
    connect(ui.mModelInSwitch, &cSwitchWidget::StateChangedSignal, this, &cPreampForm::PreampModelInStateChanged);

    InitMeter(ui.mPreampModelMeter);
}

void cPreampForm::CreateHighlights()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // One row for each highlight. The preamp model has two rows with the same target, one over the
    // hint panel and one over the face, because only one of those two is visible at a time. A
    // corners value of -1 means that the rounding flags are left untouched.
    struct sCPR {
        QWidget* over;
        const char* name;
        eCopyPasteResetTarget target;
        int corners;
    };
    for (const sCPR& entry : {sCPR{ui.mTrimPanel, "mCPRTrimHighlightWidget", eCPRTargetTrim, 3},
                              sCPR{ui.mPreampPanel, "mCPRPreampHighlightWidget", eCPRTargetPreamp, 3},
                              sCPR{ui.mStereoImagePanel, "mCPRStereoImageHighlightWidget", eCPRTargetStereoImage, 3},
                              sCPR{ui.mPreAmpModelPanel, "mCPRPreampModelEmptyHighlightWidget",
                                   eCPRTargetPreampModel, -1},
                              sCPR{ui.mPreampModelFace, "mCPRPreampModelHighlightWidget", eCPRTargetPreampModel,
                                   15}}) {
        auto* highlight = new cCPRHighlightWidget(entry.over, entry.target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QString::fromLatin1(entry.name));
        // The size is taken from the covered widget once, as it stands now, so that widget needs
        // its geometry before the highlights are made.
        highlight->setFixedSize(entry.over->size());
        if (entry.corners >= 0)
            highlight->SetRoundedCornerFlags(entry.corners);
        if (entry.target == eCPRTargetStereoImage) {
            const double factor = cScreenScaling::GetScalingFactor();
            // The icon size is handed over as a plain value, so the screen factor is applied here:
            // at a factor of 1.5, 240 by 40 becomes 360 by 60.
            highlight->SetIndicatorIconSize(QSize(Nearest(240 * factor), Nearest(40 * factor)));
        }
        // Without a manager nothing would ever drive the highlight, so it is hidden instead of
        // being left lying over the panel. The listen highlights below follow the same rule.
        if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(highlight);
        else
            highlight->hide();
    }
    // Only the trim and preamp panels are points one can listen to, so only they get this second
    // kind of highlight. The target is chosen by comparing the panel pointer, so another panel
    // added to the list would need its own case or it would count as the preamp.
    for (QWidget* over : {static_cast<QWidget*>(ui.mTrimPanel), static_cast<QWidget*>(ui.mPreampPanel)}) {
        auto* listen = new cListenHighlightWidget(
            over, over == ui.mTrimPanel ? eMonitorTrim : eMonitorPreamp,
            QCoreApplication::translate("cUICommonTr", "Listen", "Processing control"));
        listen->setFixedSize(over->size());
        listen->SetRoundedCornerFlags(3);
        if (cUIListenManager* manager = holder->GetUIListenManager())
            manager->ConnectListenHighlightWidget(listen);
        else
            listen->hide();
    }
}

void cPreampForm::CreateSetupMenuPopup()
{
    // mSetupMenuSize must be set before this runs, since both the menu and the form inside it take
    // their size from it. The colour is blue at half brightness; darker() keeps the alpha of 190.
    auto* menu = new cFormContextMenu(mSetupMenuSize, this, tr("Preamp Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Global Input Channels\nPreamp Option"));
    menu->SetHelpTag("InputPreAmpOptions");
    SetContextMenu(menu);
    // The options form is made as a child of the menu's panel but is also registered as a child
    // form of this page, so it sits in the popup while belonging to the page's form handling.
    mGlobalPreAmpOptions = new cGlobalPreAmpOptions(menu->GetPanel());
    AddChildForm(mGlobalPreAmpOptions);
    mGlobalPreAmpOptions->setGeometry(0, 0, mSetupMenuSize.width(), mSetupMenuSize.height());
    mGlobalPreAmpOptions->show();
}

// The drivers of every control and the page's own net objects, made once the
// widgets stand; each driver's net object is what the links connect.
void cPreampForm::CreateDrivers()
{
    using namespace PreampControlsLocal;
    Ui_cPreampForm& ui = *mUi;
    // These two list drivers and the socket field's representer get no link in
    // CreateStaticAssignments, unlike the drivers made after them. They tie the controls to the
    // external controllers only, and so the choice stays local to the page until it is applied.
    mMonoSourceDriver = new cListboxControlDriverWrapper(ui.mSourceSelectMono->GetUserControl(),
                                                         "Preamp Mono Source Select", Controllers(),
                                                         cListboxControlDriverWrapper::SWITCH_DRIVER);
    mStereoSourceDriver = new cListboxControlDriverWrapper(ui.mSourceSelectStereo->GetUserControl(),
                                                           "Preamp Stereo Source Select", Controllers(),
                                                           cListboxControlDriverWrapper::SWITCH_DRIVER);
    mSocketRepresenter = new cUserControlDataRepresenter(ui.mSocketField, "Preamp Socket Driver",
                                                         cProjectUIUtility::GetDefaultRepresentedData(),
                                                         Controllers(), cUserControl::LINEAR_DELTA, false, nullptr);
    m48VDriver = new cSwitchControlDriverWrapper(ui.m48VSwitch, DriverName("%s Preamp 48V Switch").constData());
    mPaddedGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB,
                                                      cQZCCFormat::NO_DECIMAL_PLACES, false);
    // The driver is given a bare pointer to the format, so the format has to be made first and
    // must not be replaced once the driver exists.
    mGainDriver = new cUserControlDriverWrapper(mPaddedGainFormat.get(), ui.mGainValue,
                                                DriverName("%s Preamp Gain Textfield").constData(), 0x8500, 0xBC00,
                                                false, Controllers(), cUserControl::LINEAR);
    // The field takes its text from the driver's interpreter. The pad's exponent switcher below
    // works on that same interpreter, which is how the pad shifts the gain shown without touching
    // the gain parameter itself.
    ui.mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    mPadDriver = new cSwitchControlDriverWrapper(ui.mPadSwitch, "Preamp Pad Switch");
    mSceneSafeDriver = new cSwitchControlDriverWrapper(ui.mSceneSafeSwitch, "Preamp Scene Safe Switch");
    mSRCBypassDriver =
        new cSwitchControlDriverWrapper(ui.mSRCBypassSwitch, DriverName("%s Preamp SRC Bypass Switch").constData());

    mPolarityDriver =
        new cSwitchControlDriverWrapper(ui.mPolaritySwitch, DriverName("%s Preamp Polarity Switch").constData());
    mTrimFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cQZCCFormat::ONE_DECIMAL_PLACE,
                                                false);
    mTrimDriver = new cUserControlDriverWrapper(mTrimFormat.get(), ui.mTrimValue,
                                                DriverName("%s Preamp Trim Textfield").constData(), 0x6800, 0x9800,
                                                false, Controllers(), cUserControl::LINEAR);
    ui.mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(ui.mTrimMeter, "Preamp Trim Meter");

    mStereoImageModeDriver =
        new cListboxControlDriverWrapper(ui.mStereoImageMode->GetUserControl(), "Preamp Stereo Image Mode Select",
                                         Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    // The width shows entries of a shared table of represented data instead of a number formatted
    // by a cQZCCFormat, so it uses a representer and needs no format object kept alive for it.
    mWidthRepresenter = new cUserControlDataRepresenter(
        ui.mStereoImageWidthValue, "Preamp Stereo Image Width Textfield",
        cProjectUIUtility::GetStereoWidthRepresentedData(), Controllers(), cUserControl::LINEAR_DELTA, false, nullptr);
    mWidthRepresenter->SetSelectedData(0);

    // This driver works the visible button. mPreampOptionDriver, made further down without a
    // widget, listens to the same parameter only to switch the confirmations, so neither can stand
    // in for the other.
    mPreampOnSurfaceDriver =
        new cSwitchControlDriverWrapper(ui.mPreampOnSurfaceButton, "Preamp Preamp On Surface Switch");

    // Each row names the member its new driver is stored in, through a pointer to that member. A
    // row that points at the wrong member compiles just as well, and the links would then reach
    // the wrong control.
    struct sModelSwitch {
        cSwitchWidget* button;
        const char* driverName;
        cSwitchControlDriverWrapper** driver;
    };
    for (const sModelSwitch& entry :
         {sModelSwitch{ui.mModelInSwitch, "Preamp Model In Switch", &mModelInDriver},
          sModelSwitch{ui.mModelStage1ValveSwitch, "Preamp Model Stage 1 Valve Type", &mModelStage1ValveDriver},
          sModelSwitch{ui.mModelStage2ValveSwitch, "Preamp Model Stage 2 Valve Type", &mModelStage2ValveDriver},
          sModelSwitch{ui.mModelDriveSwitch, "Preamp Model Drive Rotary", &mModelDriveDriver}})
        *entry.driver = new cSwitchControlDriverWrapper(entry.button, entry.driverName);
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mNoUnitsFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::NO_UNITS, cQZCCFormat::NO_DECIMAL_PLACES, false);
    // The same table scheme for the four rotaries. Bias is the odd one out: it is a plain number
    // from 0 to 22 shown without units and turned as LINEAR_DELTA, while the other three use gain
    // ranges, the decibel format and LINEAR. The formats must exist before the loop because the
    // rows take raw pointers to them.
    struct sModelRotary {
        cRotaryWidget* rotary;
        const char* driverName;
        const cQZCCFormat* format;
        UWORD lower, upper;
        cUserControl::eContinuousControllerType type;
        cUserControlDriverWrapper** driver;
    };
    for (const sModelRotary& entry :
         {sModelRotary{ui.mModelHarmonicRotary, "Preamp Model Harmonic Control",
                       mGainFormat.get(), 0x7700, 0x8900, cUserControl::LINEAR, &mModelHarmonicDriver},
          sModelRotary{ui.mModelStage2BiasRotary,
                       "Preamp Model Stage 2 Bias Rotary", mNoUnitsFormat.get(), 0, 22, cUserControl::LINEAR_DELTA,
                       &mModelStage2BiasDriver},
          sModelRotary{ui.mModelGridResonanceRotary,
                       "Preamp Model Grid Resonance Control", mGainFormat.get(), 0x8000, 0x8600, cUserControl::LINEAR,
                       &mModelGridResonanceDriver},
          sModelRotary{ui.mModelOutTrimRotary, "Preamp Model Out Trim Control",
                       mGainFormat.get(), 0x6800, 0x8C00, cUserControl::LINEAR, &mModelOutTrimDriver}}) {
        *entry.driver = new cUserControlDriverWrapper(entry.format, entry.rotary, entry.driverName, entry.lower,
                                                      entry.upper, false, Controllers(), entry.type);
    }
    mModelMeterDriver = new cStereoReadyMeterDriverWrapper(ui.mPreampModelMeter, "Preamp Model Meter");

    // The page's own net objects, made under the poll lock.
    {
        // The block ends the lock before the signals are connected, so polling is held up only
        // while the objects are being made.
        cSyscallPollLocker lock;
        // The switcher needs the gain driver's interpreter, so it can only be made after
        // mGainDriver. With the pad off it applies an exponent of 0, with the pad on -5120, which
        // is -5120 / 256 = -20 dB: a gain of 45 dB then reads 25 dB.
        mPadExponentSwitcher = new cQZCCExponentSwitcher(DriverName("%s Preamp Pad Exponent Switcher").constData(),
                                                         mGainDriver->GetValueInterpreter(), 0, kPadExponent, this);
        mPreampOptionDriver = new cSwitchWidgetDriver("Preamp Option Driver", nullptr, nullptr);
        mPreampModelTypeWatcher = new cPreampModelTypeWatcher("Preamp Model Mode Control", this);
    }
    connect(mPreampOptionDriver, &cSwitchWidgetDriver::Pressed, this, &cPreampForm::PreampOptionChanged);
    connect(mPreampModelTypeWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cPreampForm::PreampModelModeChanged);
}

// ---- links -----------------------------------------------------------------

void cPreampForm::CreateStaticAssignments()
{
    using namespace PreampControlsLocal;
    // The array must stay alive until the last link is made, because path points into it. These
    // links go to the selector and not to a channel, so selecting another channel needs no new
    // links; the prefix used is the one known when this runs.
    const QByteArray selector = ChannelSelectorName();
    const char* path = selector.constData();
    mPolarityDriver->Link(path, kPolarity, 0, 1);
    mTrimDriver->Link(path, kTrim, 0, true);
    m48VDriver->Link(path, k48V, 0, 1);
    mPadDriver->Link(path, kPad, 0, 1);
    mGainDriver->Link(path, kGain, 0, true);
    // The pad parameter is linked twice on purpose: to the switch above, which shows and changes
    // it, and to the switcher here, which corrects the gain reading. With only the first link the
    // pad would work but the gain field would show the same figure with and without it.
    mPadExponentSwitcher->Link(path, kPad, 0);
    mSRCBypassDriver->Link(path, kSRCBypass, 0, 1);
    mStereoImageModeDriver->Link(path, kStereoImageMode, 0);
    mWidthRepresenter->Link(path, kStereoWidth, 0, true);
    // The watcher only reports the model type; through its signal PreampModelModeChanged chooses
    // between the face and the hint.
    mPreampModelTypeWatcher->Link(path, kModelMode, 0, 1);
    mModelInDriver->Link(path, kModelIn, 0, 1);
    mModelStage1ValveDriver->Link(path, kModelStage1Valve, 0, 1);
    mModelHarmonicDriver->Link(path, kModelHarmonic, 0, true);
    mModelStage2ValveDriver->Link(path, kModelStage2Valve, 0, 1);
    mModelDriveDriver->Link(path, kModelDrive, 0, 1);
    mModelStage2BiasDriver->Link(path, kModelStage2Bias, 0, true);
    mModelGridResonanceDriver->Link(path, kModelGridResonance, 0, true);
    mModelOutTrimDriver->Link(path, kModelOutTrim, 0, true);
}

void cPreampForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    // A channel that is no input has no option to follow, so no link will switch the confirmations
    // off for it. They are taken off here, or 48V, pad and gain would go on asking because of the
    // input shown before.
    if (!mChannel || !mChannel->IsInputKind()) {
        InstallConfirmationFilters(false);
        return;
    }
    const QByteArray manager = PreampOptionManagerName();
    // Input number 5, for example, gives 4096 + 5 = 4101. The number comes from mChannel on
    // removal too, so links must be removed while mChannel is still the channel they were made
    // for, before the new one is stored.
    const UWORD parameter = UWORD(PreampControlsLocal::kFirstInputOption + mChannel->GetChannelNumber());
    mPreampOptionDriver->Link(manager.constData(), parameter, remove, 1);
    mPreampOnSurfaceDriver->Link(manager.constData(), parameter, remove, 1);
}

bool cPreampForm::SocketHasSceneSafe(const cSocket* socket)
{
    // The test is whether the socket could have a preamp, not whether it has one now, so it is
    // wider than the HasPreamp test in UpdatePreampPanel. Null is accepted and answers false,
    // which lets callers pass mSocket and mPartnerSocket unchecked.
    return socket && (socket->CouldHavePreamp() || (socket->IsCorvexSocket() && socket->IsInput()));
}

void cPreampForm::CreateDynamicSocketAssignments(UBYTE remove)
{
    using namespace PreampControlsLocal;
    // To remove links, call this while mSocket, mPartnerSocket and mChannel are still as they were
    // when the links were made. The target and both parameters are worked out afresh from them,
    // and a change in between would address other links and leave the old ones standing.
    if (!SocketHasSceneSafe(mSocket))
        return;
    const UWORD own = mSocket->GetSceneSafeParam();
    // Zero stands for no partner.
    UWORD partner = 0;
    QByteArray target;
    // A mono channel on an AES socket uses half of a digital pair, but the pair's other socket is
    // not the channel's own partner socket. Its parameter is therefore worked out from the index
    // in the cases below.
    const bool digitalPair = mChannel && !mChannel->IsStereo() && mSocket->GetSocketType() == cSocket::SOCKET_AES;
    switch (mSocket->GetLocation()) {
    case cSocket::LOC_SURFACE_LOCAL:
        target = QByteArray(SurfacePrefix()) + cGlobalSurfaceSceneSafesNetObject::kManagerName;
        break;
    case cSocket::LOC_SURFACE_CORVEX:
        target = QByteArray(SurfacePrefix()) + cGlobalSurfaceSceneSafesNetObject::kManagerName;
        if (digitalPair)
            partner = UWORD(mSocket->GetSocketIndex() % 2 ? own - 1 : own + 1);
        break;
    case cSocket::LOC_MIXRACK_LOCAL:
        target = QByteArray(RackPrefix()) + cGlobalStageBoxSceneSafesNetObject::kManagerName;
        break;
    case cSocket::LOC_MIXRACK_CORVEX_12:
    case cSocket::LOC_MIXRACK_CORVEX_34:
        target = QByteArray(RackPrefix()) + cGlobalStageBoxSceneSafesNetObject::kManagerName;
        if (digitalPair)
            partner = UWORD(mSocket->GetSocketIndex() % 2 ? own - 1 : own + 1);
        break;
    default:
        // An unexpected location is logged and left without any link, since there is no manager to
        // name as the target.
        QZ_ERROR("No scene safe manager for socket location %d", int(mSocket->GetLocation()));
        return;
    }
    mSceneSafeDriver->Link(target.constData(), own, remove, 1);
    // A real partner socket, where there is one that can carry a safe, takes precedence over the
    // neighbour worked out above.
    if (SocketHasSceneSafe(mPartnerSocket))
        partner = mPartnerSocket->GetSceneSafeParam();
    if (partner) {
        // The partner is linked to the value of the switch's own net object, so the one "Safe" key
        // stands for both sockets. If that object or its name is not there, only the socket's own
        // safe is linked.
        cNetObject* self = mSceneSafeDriver->GetAudioObject();
        if (self && self->GetObjectName())
            CreateAssignmentsUtility(self->GetObjectName(), kSwitchValue, target.constData(), partner, false, remove,
                                     0);
    }
}

// ---- what the socket offers ----------------------------------------------------

void cPreampForm::ShowWithCaption(QWidget* control, bool show)
{
    QWidget* parent = control->parentWidget();
    // A captioned control sits inside a labelled component together with its caption. Hiding only
    // the control would leave the caption standing on the panel, so the component is switched
    // instead; a control without one is switched itself.
    if (qobject_cast<cLabeledComponent*>(parent))
        parent->setVisible(show);
    else
        control->setVisible(show);
}

void cPreampForm::UpdatePreampPanel()
{
    // While held, ShowPreampPanel only notes what is wanted. Without this, going from one kind of
    // socket to the other would clear the panel's title and style and set them again straight
    // away.
    mHoldPreampPanel = true;
    if (mSocket && mSocket->HasPreamp()) {
        // In each branch the half that is switched off goes first. Both halves set the "Safe"
        // switch and the permission block, so the last call decides: with the order reversed,
        // ShowAESIn(false) would hide the switch and disable the block that ShowPreamp(true) had
        // just turned on.
        ShowAESIn(false);
        ShowPreamp(true);
        // The surface option exists for input channels only, so another kind of channel on a
        // preamp socket gets the preamp controls without the option panel.
        ShowPreampOptions(mChannel && mChannel->IsInputKind());
    } else if (mSocket && mSocket->Exists() && mSocket->GetSocketType() == cSocket::SOCKET_AES && mSocket->IsInput()) {
        ShowPreamp(false);
        ShowAESIn(true);
        ShowPreampOptions(false);
    } else {
        ShowAESIn(false);
        ShowPreamp(false);
        ShowPreampOptions(false);
    }
    mHoldPreampPanel = false;
    // Once the hold is off, the value noted last is sent through again, and this time it reaches
    // the panel.
    ShowPreampPanel(mPreampPanelShown);
}

void cPreampForm::ShowTitledPanel(cStyledPanel* panel, bool show, const QString& title)
{
    const QString style = show ? QString(PreampControlsLocal::kTitledStyle) : QStringLiteral("DEFAULT");
    const QString text = show ? title : QString();
    if (panel->GetBaseStyle() == style && panel->GetTitle() == text)
        return;
    panel->SetStyle(style);
    SetPanelTitle(panel, text);
}

void cPreampForm::ShowPreampPanel(bool show)
{
    mPreampPanelShown = show;
    if (!mHoldPreampPanel)
        ShowTitledPanel(mUi->mPreampPanel, show, tr("Socket Preamp"));
}

void cPreampForm::ShowPreamp(bool show)
{
    Ui_cPreampForm& ui = *mUi;
    ShowPreampPanel(show);
    for (QWidget* control : {static_cast<QWidget*>(ui.m48VSwitch), static_cast<QWidget*>(ui.mGainValue),
                             static_cast<QWidget*>(ui.mPadSwitch), static_cast<QWidget*>(ui.mSceneSafeSwitch)})
        ShowWithCaption(control, show);
    // The block goes off with the controls, so it does not lie over a panel that has nothing to
    // guard.
    mPreampBlock->SetEnabled(show);
}

void cPreampForm::ShowAESIn(bool show)
{
    Ui_cPreampForm& ui = *mUi;
    ShowPreampPanel(show);
    ShowWithCaption(ui.mSRCBypassSwitch, show);
    // The "Safe" switch appears with the AES controls only where the socket can carry a scene
    // safe, since CreateDynamicSocketAssignments makes no link for other sockets and the switch
    // would do nothing. ShowPreamp needs no such test.
    ShowWithCaption(ui.mSceneSafeSwitch, show && SocketHasSceneSafe(mSocket));
    mPreampBlock->SetEnabled(show);
}

void cPreampForm::ShowPreampOptions(bool show)
{
    Ui_cPreampForm& ui = *mUi;
    ShowTitledPanel(ui.mPreampOptionPanel, show, tr("Preamp Option"));
    // The button carries its text inside itself and was given no caption, so it is switched
    // directly and not through ShowWithCaption.
    ui.mPreampOnSurfaceButton->setVisible(show);
}

void cPreampForm::ShowStereoImage(bool show)
{
    Ui_cPreampForm& ui = *mUi;
    ShowTitledPanel(ui.mStereoImagePanel, show, PreampControlsLocal::ProcessingText("Stereo Image"));
    ShowWithCaption(ui.mStereoImageMode, show);
    const int mode = ui.mStereoImageMode->CurrentIndex();
    // The width has no meaning in modes 4 to 6. On a shown panel, mode 5 ("L / L") hides the width
    // and mode 7 ("M / S") keeps it.
    const bool width = show && !(mode >= 4 && mode <= 6);
    ShowWithCaption(ui.mStereoImageWidthValue, width);
    if (!width)
        ui.mStereoImageWidthValue->PublicRequestDisconnection();
    mStereoBlock->SetEnabled(show);
}

void cPreampForm::StereoImageModeChanged(int Mode)
{
    Ui_cPreampForm& ui = *mUi;
    if (Mode >= 4 && Mode <= 6) {
        ShowWithCaption(ui.mStereoImageWidthValue, false);
        ui.mStereoImageWidthValue->PublicRequestDisconnection();
    } else if (mChannel && mChannel->IsStereo()) {
        ShowWithCaption(ui.mStereoImageWidthValue, true);
    }
}

// ---- the preamp model ----------------------------------------------------------

void cPreampForm::RealiseModelFace()
{
    if (mModelFaceRealised)
        return;
    cPreampModelImages* images = cUIManagerHolder::Instance()->GetPreampModelImages();
    // The flag is set only after the pictures have been obtained, so if they are not available yet
    // the next model change tries again.
    if (!images)
        return;
    mModelFaceRealised = true;
    Ui_cPreampForm& ui = *mUi;
    const QImage face = images->GetSkinnedBackground();
    // Drawn over the face's scaled size. The page's scaling pass is over:
    // each part that takes its pictures' design size here is scaled here.
    ui.mPreampModelFace->SetImage(face, cImageWidget::STRETCHED);
    if (!face.isNull()) {
        ui.mPreampModelFace->setFixedSize(face.size());
        cScreenScaling::ScaleFixedSize(ui.mPreampModelFace);
    }
    for (cSwitchWidget* button : {ui.mModelInSwitch, ui.mModelStage1ValveSwitch, ui.mModelDriveSwitch})
        button->SetSwitchImages(images->GetVerticalTwoStateSwitch());
    ui.mModelStage2ValveSwitch->SetSwitchImages(images->GetVerticalThreeStateSwitch());
    ui.mModelInLED->SetLEDImages(images->GetRedLED(), true);
    ui.mModelHarmonicRotary->SetAffinePotImages(images->GetBigRotary(), true);
    ui.mModelStage2BiasRotary->SetAffinePotImages(images->GetDuckRotary(), true);
    ui.mModelGridResonanceRotary->SetAffinePotImages(images->GetSmallRotary(), true);
    ui.mModelOutTrimRotary->SetAffinePotImages(images->GetBigRotary(), true);
    // The LED and the rotaries take their size from their pictures, so they are scaled once, right
    // after getting them. The valve, drive and in switches are not in this list and keep the size
    // they already have. The flag above keeps this from running twice.
    for (QWidget* sized : std::initializer_list<QWidget*>{ui.mModelInLED, ui.mModelHarmonicRotary,
                                                          ui.mModelStage2BiasRotary, ui.mModelGridResonanceRotary,
                                                          ui.mModelOutTrimRotary})
        cScreenScaling::ScaleFixedSize(sized);
}

void cPreampForm::PreampModelModeChanged()
{
    Ui_cPreampForm& ui = *mUi;
    // A channel that is no input gets the hint panel whatever type the watcher last reported.
    const bool inUse = mChannel && mChannel->IsInputKind() &&
                       mPreampModelTypeWatcher->GetPreampModelType() == ePreampModelDualStageValve;
    if (inUse) {
        RealiseModelFace();
        ui.mPreampModelFace->show();
        ui.mPreAmpModelPanel->hide();
        return;
    }
    // The knobs are released before the face is hidden, or an external controller could go on
    // turning a model control that is no longer on screen.
    for (cRotaryWidget* rotary : {ui.mModelHarmonicRotary, ui.mModelStage2BiasRotary, ui.mModelGridResonanceRotary,
                                  ui.mModelOutTrimRotary})
        rotary->PublicRequestDisconnection();
    ui.mPreampModelFace->hide();
    ui.mPreAmpModelPanel->show();
}

void cPreampForm::PreampModelInStateChanged(UBYTE State)
{
    mUi->mModelInLED->SetLED(State != 0);
}

// ---- permissions and the setup menu -------------------------------------------

void cPreampForm::UpdatePreampBlock()
{
    eUserPermissions permission = eUP_InputPreamp;
    // The permission is filled in by the call and used only when it reports success. For a kind of
    // channel without one, the block keeps the permission it had.
    if (mChannel && PreampPermissionFor(mChannel->GetChannelStripKey().mType, permission))
        mPreampBlock->SetPermission(permission);
}

void cPreampForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = PreampControlsLocal::Controllers();
    // A block that comes on while the gain is already attached to an external controller does not
    // by itself end that attachment, so it is ended here. It acts only if the attached widget is
    // this page's gain field; a control elsewhere keeps its connection.
    if (manager && manager->GetConnectedWidget() == mUi->mGainValue && mPreampBlock->IsBlocking())
        manager->DisconnectCurrentWidget();
}

void cPreampForm::UpdateFormContextMenu()
{
    const bool enabled = mChannel && mChannel->IsInputKind() &&
                         cUIManagerHolder::Instance()->GetCurrentUserPermission(eUP_ControlSetup);
    EnableContextMenu(enabled);
}

void cPreampForm::PermissionChanged(bool, eUserPermissions Permission)
{
    // The flag passed in is not used, because UpdateFormContextMenu asks for the current state
    // itself. Other permissions do not affect the setup menu.
    if (Permission == eUP_ControlSetup)
        UpdateFormContextMenu();
}

// ---- confirmations while the preamp on surface is disabled ---------------------

void cPreampForm::InstallConfirmationFilters(bool install)
{
    Ui_cPreampForm& ui = *mUi;
    for (QWidget* control : {static_cast<QWidget*>(ui.m48VSwitch), static_cast<QWidget*>(ui.mPadSwitch),
                             static_cast<QWidget*>(ui.mGainValue)}) {
        // Both calls can be repeated: Qt keeps a filter only once for each object, and removing
        // one that is not installed does nothing. Callers therefore need not know the present
        // state.
        if (install)
            control->installEventFilter(this);
        else
            control->removeEventFilter(this);
    }
    mConfirmationsOn = install;
    ui.m48VSwitch->SetPressAndHoldMode(!install);
}

void cPreampForm::PreampOptionChanged(UBYTE State)
{
    // The option means something only for the input the page shows.
    if (!mChannel || !mChannel->IsInputKind())
        return;
    // Any value other than 0 means the preamp on surface is disabled, and from then on changes are
    // to be confirmed.
    InstallConfirmationFilters(State != 0);
    // GainValuePress lets a press through without a question when the field is already connected.
    // Dropping the connection here makes the first change after the option is set ask as well.
    if (State != 0)
        mUi->mGainValue->PublicRequestDisconnection();
}

// Returning true swallows the event, and false passes it on to the control. 48V and pad presses
// are always swallowed, since ActionPopupResult changes those switches itself; for the gain,
// GainValuePress and GainValueRelease decide.
bool cPreampForm::eventFilter(QObject* object, QEvent* event)
{
    Ui_cPreampForm& ui = *mUi;
    const bool watched = object == ui.m48VSwitch || object == ui.mPadSwitch || object == ui.mGainValue;
    if (!watched || !mConfirmationsOn)
        return cFormBase::eventFilter(object, event);
    const QEvent::Type type = event->type();
    // Qt delivers the second press of a quick double tap as a double click, so both types count as
    // a press. Otherwise the second tap would reach the switch without a question.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // A confirmed answer lets the event after it through, but never a new
    // press: the page has done what was confirmed itself, and a later touch
    // on 48V or pad must ask again.
    if (mSkipNextFilteredEvent) {
        // The flag is used up by the next event of any type on any of the three controls. If that
        // is a press, it falls through to the question below; anything else goes to the control.
        mSkipNextFilteredEvent = false;
        if (!press)
            return false;
    }
    if (press) {
        // Each new press forgets the control asked about before, and the handler called next notes
        // its own.
        mPendingBlockedControl = nullptr;
        if (object == ui.m48VSwitch) {
            PhantomPowerSwitchPress();
            return true;
        }
        if (object == ui.mPadSwitch) {
            PadSwitchPress();
            return true;
        }
        return GainValuePress();
    }
    // Only the gain needs its release handled. Releases on 48V and pad take the ordinary way
    // through the base class.
    if (type == QEvent::MouseButtonRelease && object == ui.mGainValue)
        return GainValueRelease();
    return cFormBase::eventFilter(object, event);
}

void cPreampForm::PhantomPowerSwitchPress()
{
    // The control is noted before the question is shown, because ActionPopupResult finds out from
    // it what the answer is about. The text offers the opposite of the present state: with 48V on
    // it reads "Turn 48V off?".
    mPendingBlockedControl = mUi->m48VSwitch;
    const QString state = mUi->m48VSwitch->GetIsOn() ? tr("off") : tr("on");
    DisplayBlockedPopup(tr("48V"), tr("Turn 48V %1?", "%1:'on'/'off'").arg(state));
}

void cPreampForm::PadSwitchPress()
{
    mPendingBlockedControl = mUi->mPadSwitch;
    const QString state = mUi->mPadSwitch->GetIsOn() ? tr("off") : tr("on");
    DisplayBlockedPopup(tr("Pad"), tr("Turn Pad %1?", "%1:'on'/'off'").arg(state));
}

bool cPreampForm::GainValuePress()
{
    // A confirmed edit lets the touch through to the field. The first touch without confirmation
    // opens the question and is swallowed, "Yes" sets the flag, and the next touch connects the
    // field as usual.
    if (mGainEditConfirmed)
        return false;
    mPendingBlockedControl = mUi->mGainValue;
    // Once the field is connected its edit has already been agreed to, so further presses do not
    // ask again.
    if (mUi->mGainValue->IsControlConnected())
        return false;
    DisplayBlockedPopup(tr("Gain"), tr("Modify Preamp Gain?"));
    return true;
}

bool cPreampForm::GainValueRelease()
{
    if (mGainEditConfirmed) {
        // One confirmation covers one touch: its release is passed on and ends it. A release
        // without a confirmation is swallowed, as it belongs to a press that only opened the
        // question.
        mGainEditConfirmed = false;
        return false;
    }
    return true;
}

void cPreampForm::DisplayBlockedPopup(QString what, QString question)
{
    // One question at a time: a second press while one is open asks anew.
    if (cPopupMessage* previous = mBlockedPopup) {
        // The member is cleared before the old popup closes. Should closing it report a result,
        // ActionPopupResult no longer recognises the popup and returns, and so does not clear the
        // control just noted for the new question.
        mBlockedPopup = nullptr;
        previous->Close();
        previous->deleteLater();
    }
    mBlockedPopup = new cPopupMessage(this, tr("Warning: Preamp %1").arg(what),
                                      tr("Preamp on Surface is disabled.\n%1").arg(question), POPUP_BUTTONS_YES_NO,
                                      MESSAGE_ICON_QUESTION, true, true);
    mBlockedPopup->Display();
}

void cPreampForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Results of a popup that has been replaced, or of one that is not this page's question, are
    // ignored.
    if (!popup || popup != mBlockedPopup)
        return;
    if (result == MESSAGE_RESULT_POSITIVE_ACTION) {
        mSkipNextFilteredEvent = true;
        if (mPendingBlockedControl == mUi->mGainValue) {
            // A yes for the gain changes no value; it only opens the field for the next touch.
            mGainEditConfirmed = true;
        } else if (mPendingBlockedControl == mUi->m48VSwitch || mPendingBlockedControl == mUi->mPadSwitch) {
            auto* button = static_cast<cSwitchWidget*>(mPendingBlockedControl);
            // The press itself was swallowed, so the switch is toggled here on its behalf. The
            // cast holds because only the two switches reach this branch.
            button->SetState(button->GetIsOn() ? 0 : 1);
        }
    }
    mPendingBlockedControl = nullptr;
    // The page lets go of the popup at once; it goes when its handling is over.
    mBlockedPopup = nullptr;
    popup->Close();
    // The popup may still be in the middle of its own signal or event handling when it reports, so
    // it is deleted from the event loop and not on the spot.
    popup->deleteLater();
}

void cPreampForm::AboutToHideForm()
{
    // A confirmation that was given but not used ends with the page; after coming back, the first
    // touch on the gain asks again.
    mGainEditConfirmed = false;
    cFormBase::AboutToHideForm();
}
