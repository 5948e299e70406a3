/*
 * Lays out the PEQ page, gives its controls drivers and links those drivers to the parameters of
 * one channel selector. The parameter links are made once, in the constructor; showing another
 * channel relinks the meter and refreshes the help tag, filter visibility and permissions. The
 * band number 0 to 3 is the shared key: it indexes the band table, the field and driver arrays,
 * and the offsets into the selector and graph parameters. One flag, mFXReturn, picks the FX return
 * variant, which has no setup menu and no HPF or LPF links.
 */
#include "KRX/TouchScreen/Forms/Processing/ParametricForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/EQTypeSwitchDriverWrapper.h"
#include "KRX/TouchScreen/Core/EQUserControlVisibilityManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlVisibilityDriver.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace ParametricFormLocal {
// Design sizes, before screen scaling; the constructor passes them through cScreenScaling for the
// real size.
constexpr int kWidth = 790;
constexpr int kHeight = 560;
// The two limits lie equally far from 0x8000, 0xF00 on each side, and all four bands share them.
constexpr UWORD kGainLower = 0x7100;
constexpr UWORD kGainUpper = 0x8F00;
constexpr GAIN kMeterMinimum = -12288;
constexpr GAIN kMeterMaximum = 0;

// Selector parameters; band b adds 5b to the band ones.
constexpr UWORD kHPFFrequency = 4098;
constexpr UWORD kHPFBypass = 4099;
constexpr UWORD kHPFType = 4100;
constexpr UWORD kLPFFrequency = 4101;
constexpr UWORD kLPFBypass = 4102;
constexpr UWORD kBandWidth = 4135;
constexpr UWORD kBandFrequency = 4136;
constexpr UWORD kBandGain = 4137;
constexpr UWORD kBandRange = 4138;
constexpr UWORD kBandBypass = 4139;
// Band 3 ends at 4139 + 15 = 4154, directly below kInOut. A fifth band would start at 4135 + 20 =
// 4155 and collide with it, so the band count cannot grow without new numbers.
constexpr UWORD kBandStride = 5;
constexpr UWORD kInOut = 4155;
constexpr UWORD kLFType = 4156;
constexpr UWORD kHFType = 4157;

// The graph's objects.
constexpr UWORD kGraphBypass = 4099;
// On the graph the bands lie next to each other, so band b adds b and not 5b. Gain takes 4102 to
// 4105 and frequency starts at 4106, which leaves no room for a fifth band here either.
constexpr UWORD kGraphGain = 4102;
constexpr UWORD kGraphFrequency = 4106;
constexpr UWORD kGraphWidth = 4110;
constexpr UWORD kGraphLFType = 4114;
constexpr UWORD kGraphHFType = 4117;
constexpr UWORD kGraphBandBypass = 4122;
constexpr UWORD kGraphRange = 4126;
// These numbers have a meaning only together with their object: 4099 is the type on the HPF graph,
// the bypass on the PEQ graph and the HPF bypass on the selector.
constexpr UWORD kHPFGraphBypass = 4097;
constexpr UWORD kHPFGraphFrequency = 4098;
constexpr UWORD kHPFGraphType = 4099;
constexpr UWORD kLPFGraphBypass = 4096;
constexpr UWORD kLPFGraphFrequency = 4097;
// A switch object's value.
constexpr UWORD kSwitchValue = 4096;

// What differs from band to band. The token goes into both widget names and driver names, lower
// and upper are the limits given to the frequency driver, and the two targets serve the channel
// page and the FX return page.
struct sBand {
    const char* token;
    const char* style;
    UWORD lower, upper;
    eCopyPasteResetTarget channelTarget, fxTarget;
};
// The row order is the band number used everywhere on the page. CreateBand and
// CreateStaticAssignments give the first and last rows a shelf type switch, so reordering rows
// would move those switches to other bands.
const sBand kBands[cParametricForm::kBands] = {
    {"LF", "PEQ_BAND_1", 10699, 26007, eCPRTargetPEQLFGain, eCPRTargetFXPEQLFGain},
    {"LM", "PEQ_BAND_2", 14420, 36707, eCPRTargetPEQLMGain, eCPRTargetFXPEQLMGain},
    {"HM", "PEQ_BAND_3", 32098, 54709, eCPRTargetPEQHMGain, eCPRTargetFXPEQHMGain},
    {"HF", "PEQ_BAND_4", 41314, 56622, eCPRTargetPEQHFGain, eCPRTargetFXPEQHFGain},
};

// Creates a child at unscaled design coordinates; the parent owns it. Siblings stack in the order
// they are created, so the order of the calls decides which widget lies on top.
template <typename tWidget> tWidget* PlacePEQ(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}
} // namespace ParametricFormLocal

// Places the fixed widgets in design pixels. Nothing is scaled here; the constructor does that
// right after this call.
void Ui_cParametricForm::setupUi(QWidget* form)
{
    using ParametricFormLocal::PlacePEQ;
    form->resize(ParametricFormLocal::kWidth, ParametricFormLocal::kHeight);
    // Pixels: the page is laid out for the console's 72-dpi screen.
    form->setStyleSheet("color: rgb(208,208,208);\nfont: 13px \"Arial\";");
    mPEQGraph = PlacePEQ<cParametricWidget>(form, "mPEQGraph", 10, 10, 748, 334);
    mPEQGraph->setMinimumWidth(350);
    mPEQOutputMeter = PlacePEQ<cStereoReadyMeterContainer>(form, "mPEQOutputMeter", 764, 10, 16, 334);
    mPEQOutputMeter->setMinimumWidth(16);
    mInOutComponentPanel = PlacePEQ<cStyledPanel>(form, "mInOutComponentPanel", 10, 350, 770, 200);
    mInOutComponentPanel->setMinimumHeight(200);
    QFont panelFont(QStringLiteral("Swis721 BlkCn BT"));
    panelFont.setPixelSize(13);
    mInOutComponentPanel->setFont(panelFont);

    // The bypass switches lie under the value fields and type switches.
    const int bypassX[kBands] = {140, 270, 410, 540};
    const int columnX[kBands] = {140, 270, 400, 530};
    // A loop of its own, run before the type switches and fields are made, so that those are
    // stacked above all four bypass switches.
    for (int band = 0; band < kBands; ++band) {
        const QString token = QString::fromLatin1(ParametricFormLocal::kBands[band].token);
        mBypassSwitches[size_t(band)] = PlacePEQ<cSwitchWidget>(
            mInOutComponentPanel, QString("m%1BandBypassSwitch").arg(token), bypassX[band], 20, 80, 140);
    }
    mLFBandTypeSwitch = PlacePEQ<cSwitchWidget>(mInOutComponentPanel, "mLFBandTypeSwitch", 50, 40, 46, 106);
    for (int band = 0; band < kBands; ++band) {
        const QString token = QString::fromLatin1(ParametricFormLocal::kBands[band].token);
        // The three fields of a band form a column: rows start at 30, 80 and 130 and are 40 high,
        // which leaves 10 pixels between them.
        const int x = columnX[band];
        mFrequencyFields[size_t(band)] = PlacePEQ<cValueWidget>(
            mInOutComponentPanel, QString("m%1BandFrequencyTextField").arg(token), x, 30, 80, 40);
        mWidthFields[size_t(band)] =
            PlacePEQ<cValueWidget>(mInOutComponentPanel, QString("m%1BandWidthTextField").arg(token), x, 80, 80, 40);
        mGainFields[size_t(band)] =
            PlacePEQ<cValueWidget>(mInOutComponentPanel, QString("m%1BandGainTextField").arg(token), x, 130, 80, 40);
    }
    mHFBandTypeSwitch = PlacePEQ<cSwitchWidget>(mInOutComponentPanel, "mHFBandTypeSwitch", 650, 40, 46, 106);
}

cParametricForm::cParametricForm(bool fxReturn, QWidget* parent)
    : cChannelPageBase(fxReturn ? "cParametricForm FX Return" : "cParametricForm",
                       [](const cChannel* c) { return c->HasPEQ() || c->HasFXUnitPEQ(); }, parent)
    , mFXReturn(fxReturn), mUi(std::make_unique<Ui_cParametricForm>())
{
    SetHelpTag("PEQ");
    mUi->setupUi(this);
    // Scaling must come after setupUi and before CreateUI. The widgets CreateUI adds take sizes
    // that are already scaled, so scaling the children afterwards would enlarge those a second
    // time.
    cScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(cScreenScaling::Scaled(ParametricFormLocal::kWidth),
                 cScreenScaling::Scaled(ParametricFormLocal::kHeight));
    mSetupMenuSize = QSize(cScreenScaling::Scaled(250), cScreenScaling::Scaled(380));
    // CreateUI sets the graph and driver pointers that the setup menu and the static assignments
    // go on to use, so it has to run before both.
    CreateUI();
    if (!mFXReturn)
        CreateSetupMenuPopup();
    CreateStaticAssignments();
    // The base took the channel selected at construction before the page
    // was built; show it now.
    if (GetChannel())
        ChannelShown(GetChannel());
}

cParametricForm::~cParametricForm()
{
    // The library leaves the page's layer while the page is still whole.
    mLibraryForm->SetPopupState(false);
    // The visibility drivers are net objects: they go under the poll lock,
    // and before their managers.
    cSyscallPollLocker lock;
    delete mLFVisibilityDriver;
    mLFVisibilityDriver = nullptr;
    delete mHFVisibilityDriver;
    mHFVisibilityDriver = nullptr;
    delete mLFVisibility;
    mLFVisibility = nullptr;
    delete mHFVisibility;
    mHFVisibility = nullptr;
}

// Fills the driver prefix into the format's single %s. The result is a temporary: its constData()
// lasts until the end of the calling statement, so a caller that needs the pointer for longer must
// keep the array in a local.
QByteArray cParametricForm::Name(const char* format) const
{
    return QString::asprintf(format, DriverPrefix()).toLatin1();
}

// Takes the prefix first and the band token second. For band 2, "%s PEQ %s Gain TFT Edit Box"
// gives the prefix followed by " PEQ HM Gain TFT Edit Box". The band must be 0 to 3, as it indexes
// the table unchecked.
QByteArray cParametricForm::BandName(const char* format, int band) const
{
    return QString::asprintf(format, DriverPrefix(), ParametricFormLocal::kBands[band].token).toLatin1();
}

void cParametricForm::CreateUI()
{
    using namespace ParametricFormLocal;
    Ui_cParametricForm& ui = *mUi;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ui.mInOutComponentPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    mInOutSwitch = new cSwitchWidget(ui.mInOutComponentPanel);
    mInOutSwitch->setObjectName("mInOutSwitch");
    // This switch is made after the page was scaled, so it asks for scaled geometry itself.
    mInOutSwitch->setGeometry(cScreenScaling::GetScaledGeometry(14, 160, 55, 30));
    mInOutSwitch->SetInverted(true);
    ApplySwitchStyleByName(mInOutSwitch, "LATCHING_GREY_GREEN");
    mInOutSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Button label"),
                               QCoreApplication::translate("cUICommonTr", "In", "Button label"));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, Name("%s PEQ In Out Switch").constData());

    const QColor highlightColour(0, 0, 0, 0);
    mEQHighlight = new cCPRHighlightWidget(ui.mPEQGraph, mFXReturn ? eCPRTargetFXPEQ : eCPRTargetPEQ, QString(),
                                           QString(), highlightColour);
    mEQHighlight->setObjectName("mCPRParametricHighlightWidget");
    mEQHighlight->setFixedSize(ui.mPEQGraph->size());
    // The manager may be absent; the highlight then exists without being connected. The listen and
    // band highlights are handled in the same way.
    if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(mEQHighlight);

    mListenHighlight = new cListenHighlightWidget(
        ui.mPEQGraph, eMonitorPEQ, QCoreApplication::translate("cUICommonTr", "Listen", "Processing control"));
    mListenHighlight->setFixedSize(ui.mPEQGraph->size());
    if (cUIListenManager* manager = holder->GetUIListenManager())
        manager->ConnectListenHighlightWidget(mListenHighlight);

    const sFontStyle& highlightFont = cTouchScreenFontManager::Instance()->mLabelStyle;
    const QSize icon(cScreenScaling::Scaled(120), cScreenScaling::Scaled(20));
    for (int band = 0; band < kBands; ++band) {
        const int grow = cScreenScaling::Scaled(5);
        auto* highlight = new cCPRHighlightWidget(
            ui.mInOutComponentPanel, mFXReturn ? ParametricFormLocal::kBands[band].fxTarget
                                               : ParametricFormLocal::kBands[band].channelTarget,
            QString(), QString(), highlightColour);
        highlight->setObjectName(QString("mCPR%1BandHighlightWidget").arg(ParametricFormLocal::kBands[band].token));
        // Taken from the gain field's present geometry, which is already scaled, and widened by
        // the scaled margin on each side. At a scale of one, a field of 80 by 40 gets a highlight
        // of 90 by 50.
        highlight->setGeometry(ui.mGainFields[size_t(band)]->geometry().adjusted(-grow, -grow, grow, grow));
        highlight->SetIndicatorIconSize(icon);
        highlight->SetFontStyle(highlightFont);
        highlight->SetRoundedCornerFlags(6);
        // The gains of one band can only be reset.
        highlight->mCopyDisabled = true;
        highlight->mPasteDisabled = true;
        if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(highlight);
        mBandHighlights[size_t(band)] = highlight;
    }

    mFrequencyFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    // The formats and the band highlights must exist by now: CreateBand hands the format pointers
    // to the drivers, and the gain highlights of the outer bands to their visibility managers.
    for (int band = 0; band < kBands; ++band)
        CreateBand(band);

    ui.mPEQGraph->Init(Name("%s PEQ Graph Widget").constData(),
                       mFXReturn ? PEQ_MODE_FOUR_BANDS : PEQ_MODE_CHANNEL_ALT, Name("%s HPF Graph Widget").constData(),
                       Name("%s LPF Graph Widget").constData());
    // The FX return page has no options form to supply this setting, so it is fixed here. The
    // channel page gets it in CreateSetupMenuPopup.
    if (mFXReturn)
        ui.mPEQGraph->SetFillSeparateCurves(true);

    // All twelve fields report to one slot, which finds the band from the sender, so that taking
    // hold of any field also selects its band on the graph.
    for (int band = 0; band < kBands; ++band)
        for (cValueWidget* field : {ui.mFrequencyFields[size_t(band)], ui.mWidthFields[size_t(band)],
                                    ui.mGainFields[size_t(band)]})
            connect(field, &cUserControl::ConnectionChanged, this,
                    &cParametricForm::GraphRepresentedTextFieldSelected);
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, ui.mPEQGraph,
            &cParametricWidget::ExternalSelectPEQBand);
    if (!mFXReturn)
        connect(this, &cParametricForm::RequestHPFGraphBandSelection, ui.mPEQGraph,
                &cParametricWidget::ExternalSelectHPFBand);

    ui.mPEQOutputMeter->Init(kMeterMinimum, kMeterMaximum);
    ui.mPEQOutputMeter->ShowScaleNumbers(true);
    mMeterDriver = new cStereoReadyMeterDriverWrapper(ui.mPEQOutputMeter, Name("%s PEQ Out Meter").constData());

    mLibraryForm = new cLibraryForm(this, mFXReturn ? eLibraryTypeFXPEQ : eLibraryTypePEQ);

    // The permission given here is a starting value; UpdatePermissionsBlocks sets the one that
    // fits the current channel, or disables the block.
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_InputEQ);
    UpdatePermissionsBlocks();
}

// Sets up the fields of one band and creates its drivers, without linking them to parameters;
// CreateStaticAssignments does that from the arrays filled at the end.
void cParametricForm::CreateBand(int band)
{
    using namespace ParametricFormLocal;
    Ui_cParametricForm& ui = *mUi;
    const sBand& detail = ParametricFormLocal::kBands[band];
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
    const QSize fieldSize(cScreenScaling::Scaled(80), cScreenScaling::Scaled(40));
    cValueWidget* frequency = ui.mFrequencyFields[size_t(band)];
    cValueWidget* width = ui.mWidthFields[size_t(band)];
    cValueWidget* gain = ui.mGainFields[size_t(band)];
    for (cValueWidget* field : {frequency, width, gain}) {
        field->Init(font, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->SetCustomStyle(QString::fromLatin1(detail.style));
        field->setFixedSize(fieldSize);
    }

    const bool lowShelf = band == 0;
    const bool highShelf = band == kBands - 1;
    // Only the outer bands have a type switch. Each also gets a visibility manager, which is given
    // the band's three fields and its gain highlight, and a driver that feeds the manager.
    if (lowShelf || highShelf) {
        cSwitchWidget* typeSwitch = lowShelf ? ui.mLFBandTypeSwitch : ui.mHFBandTypeSwitch;
        typeSwitch->SetNumberOfStates(cEQTypeSwitchDriver::kPositions);
        ApplySwitchStyleByName(typeSwitch, lowShelf ? "LF_EQ_TYPE_SWITCH" : "HF_EQ_TYPE_SWITCH");
        auto* driver = new cEQTypeSwitchDriverWrapper(
            typeSwitch, Name(lowShelf ? "%s PEQ Low Shelf Switch" : "%s PEQ High Shelf Switch").constData(),
            lowShelf ? cEQTypeSwitchDriver::eLowFrequency : cEQTypeSwitchDriver::eHighFrequency);
        auto* visibility = new cEQUserControlVisibilityManager(Controllers(), nullptr);
        visibility->Init(frequency, width, gain, mBandHighlights[size_t(band)]);
        cUserControlVisibilityDriver* visibilityDriver = nullptr;
        {
            // The driver is a net object and is made under the poll lock, just as the destructor
            // deletes it under that lock. The inner scope releases the lock as soon as the driver
            // exists.
            cSyscallPollLocker lock;
            visibilityDriver = new cUserControlVisibilityDriver(
                visibility,
                Name(lowShelf ? "%s PEQ Low Shelf Visibility Manager" : "%s PEQ High Shelf Visibility Manager")
                    .constData());
        }
        (lowShelf ? mLFTypeDriver : mHFTypeDriver) = driver;
        (lowShelf ? mLFVisibility : mHFVisibility) = visibility;
        (lowShelf ? mLFVisibilityDriver : mHFVisibilityDriver) = visibilityDriver;
    }

    // The frequency limits come from the band's own row, unlike the gain limits below. The driver
    // holds a pointer to the shared format, so mFrequencyFormat must not be replaced while drivers
    // use it.
    auto* frequencyDriver =
        new cUserControlDriverWrapper(mFrequencyFormat.get(), frequency, BandName("%s PEQ %s Freq TFT Edit Box", band),
                                      detail.lower, detail.upper, false, Controllers(), cUserControl::LINEAR);
    frequency->ConnectToValueInterpreter(frequencyDriver->GetValueInterpreter());
    // Width is shown through a table of represented data, so it needs neither a number format nor
    // lower and upper limits.
    auto* widthDriver = new cUserControlDataRepresenter(width, BandName("%s PEQ %s Width TFT Edit Box", band),
                                                        cProjectUIUtility::GetPEQWidthRepresentedData(),
                                                        Controllers(), cUserControl::LINEAR, false, nullptr);
    auto* gainDriver =
        new cUserControlDriverWrapper(mGainFormat.get(), gain, BandName("%s PEQ %s Gain TFT Edit Box", band),
                                      kGainLower, kGainUpper, false, Controllers(), cUserControl::LINEAR);
    gain->ConnectToValueInterpreter(gainDriver->GetValueInterpreter());

    cSwitchWidget* bypass = ui.mBypassSwitches[size_t(band)];
    ApplySwitchStyleByName(bypass, "LATCHING_GREY_GREEN");
    auto* bypassDriver = new cSwitchControlDriverWrapper(bypass, BandName("%s PEQ %s Band Bypass Switch", band));
    // Hidden from the user, yet its driver is still linked to the band's bypass parameter later
    // on.
    bypass->hide();

    mFrequencyDrivers[size_t(band)] = frequencyDriver;
    mWidthDrivers[size_t(band)] = widthDriver;
    mGainDrivers[size_t(band)] = gainDriver;
    mBypassDrivers[size_t(band)] = bypassDriver;
}

void cParametricForm::CreateSetupMenuPopup()
{
    auto* menu = new cFormContextMenu(mSetupMenuSize, this, tr("PEQ Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Global Input Channels\nPEQ Options"));
    menu->SetHelpTag("PEQOptions");
    SetContextMenu(menu);
    mOptionsForm = new cPEQOptionsForm(menu->GetPanel());
    AddChildForm(mOptionsForm);
    // The form is stretched to the menu's scaled size, which replaces the size it gave itself.
    mOptionsForm->setGeometry(0, 0, mSetupMenuSize.width(), mSetupMenuSize.height());
    mOptionsForm->show();
    // The form announced its first value inside its own constructor, before anything here could be
    // connected, so that value is read once by hand. The connection below carries the later
    // changes.
    mUi->mPEQGraph->SetFillSeparateCurves(mOptionsForm->GetFillCurves());
    connect(mOptionsForm, &cPEQOptionsForm::FillCurvesOptionChanged, mUi->mPEQGraph,
            &cParametricWidget::SetFillSeparateCurves);
}

// Links every driver and graph object to the channel selector's parameters. Several parameters
// feed two places, such as a control and the graph, and this keeps both on the same value.
void cParametricForm::CreateStaticAssignments()
{
    using namespace ParametricFormLocal;
    // Kept in a local because selector points into it and is used down to the end of the method.
    const QByteArray selectorName = ChannelSelectorName();
    const char* selector = selectorName.constData();
    Ui_cParametricForm& ui = *mUi;

    mInOutDriver->Link(selector, kInOut, 0, 1);
    for (int band = 0; band < kBands; ++band) {
        const UWORD offset = UWORD(band * kBandStride);
        if (band > 0) {
            // The bypass switch of the band before, as the designer ordered them.
            ui.mBypassSwitches[size_t(band - 1)]->SetInverted(true);
            // The band's offset minus one stride gives the previous band: at band 1 this is 4139 +
            // 5 - 5 = 4139, the bypass of band 0. The loop thus reaches bands 0 to 2, and the last
            // band is linked after it.
            mBypassDrivers[size_t(band - 1)]->Link(selector, UWORD(kBandBypass + offset - kBandStride), 0, 1);
        }
        // The range is a parameter apart from the value: for band 2 it is 4138 + 10 = 4148, while
        // the frequency itself is 4136 + 10 = 4146.
        mFrequencyDrivers[size_t(band)]->LinkRange(selector, UWORD(kBandRange + offset), 0);
        mFrequencyDrivers[size_t(band)]->Link(selector, UWORD(kBandFrequency + offset), 0, true);
        mWidthDrivers[size_t(band)]->Link(selector, UWORD(kBandWidth + offset), 0, true);
        mGainDrivers[size_t(band)]->Link(selector, UWORD(kBandGain + offset), 0, true);
        if (band == 0 || band == kBands - 1) {
            const bool low = band == 0;
            cEQTypeSwitchDriverWrapper* typeDriver = low ? mLFTypeDriver : mHFTypeDriver;
            cUserControlVisibilityDriver* visibility = low ? mLFVisibilityDriver : mHFVisibilityDriver;
            typeDriver->Link(selector, low ? kLFType : kHFType, 0, 1);
            // The type parameter goes to the visibility driver as well as to the switch, so the
            // fields follow the same type that the switch shows. Without an audio object there is
            // no name to link to, and the step is skipped.
            if (visibility && visibility->GetAudioObject())
                CreateAssignmentsUtility(selector, low ? kLFType : kHFType, visibility->GetAudioObject()->GetObjectName(),
                                         kSwitchValue, false, 0, 1);
        }
    }
    ui.mBypassSwitches[size_t(kBands - 1)]->SetInverted(true);
    mBypassDrivers[size_t(kBands - 1)]->Link(selector, UWORD(kBandBypass + (kBands - 1) * kBandStride), 0, 1);

    // On an FX return page the graph still received HPF and LPF object names in Init, but nothing
    // is linked to them.
    if (!mFXReturn) {
        const QByteArray hpf = Name("%s HPF Graph Widget");
        const QByteArray lpf = Name("%s LPF Graph Widget");
        CreateAssignmentsUtility(selector, kHPFFrequency, hpf.constData(), kHPFGraphFrequency, true, 0, 1);
        CreateAssignmentsUtility(selector, kHPFBypass, hpf.constData(), kHPFGraphBypass, false, 0, 1);
        CreateAssignmentsUtility(selector, kHPFType, hpf.constData(), kHPFGraphType, false, 0, 1);
        CreateAssignmentsUtility(selector, kLPFFrequency, lpf.constData(), kLPFGraphFrequency, true, 0, 1);
        CreateAssignmentsUtility(selector, kLPFBypass, lpf.constData(), kLPFGraphBypass, false, 0, 1);
    }

    const QByteArray graphName = Name("%s PEQ Graph Widget");
    const char* graph = graphName.constData();
    // The parameter behind the In/Out switch also drives the graph's bypass, so the two change
    // together.
    CreateAssignmentsUtility(selector, kInOut, graph, kGraphBypass, true, 0, 1);
    for (int band = 0; band < kBands; ++band) {
        const UWORD offset = UWORD(band * kBandStride);
        // The source moves by five for each band and the target by one. For band 3 the gain goes
        // from 4137 + 15 = 4152 to 4102 + 3 = 4105.
        CreateAssignmentsUtility(selector, UWORD(kBandWidth + offset), graph, UWORD(kGraphWidth + band), true, 0, 1);
        CreateAssignmentsUtility(selector, UWORD(kBandFrequency + offset), graph, UWORD(kGraphFrequency + band), true,
                                 0, 1);
        CreateAssignmentsUtility(selector, UWORD(kBandGain + offset), graph, UWORD(kGraphGain + band), true, 0, 1);
        CreateAssignmentsUtility(selector, UWORD(kBandRange + offset), graph, UWORD(kGraphRange + band), false, 0, 1);
        CreateAssignmentsUtility(selector, UWORD(kBandBypass + offset), graph, UWORD(kGraphBandBypass + band), true,
                                 0, 1);
    }
    CreateAssignmentsUtility(selector, kLFType, graph, kGraphLFType, false, 0, 1);
    CreateAssignmentsUtility(selector, kHFType, graph, kGraphHFType, false, 0, 1);
}

// Refreshes what depends on the channel itself and not on the selector's parameters. The channel
// must not be null, as it is used unchecked; the constructor tests for that before calling.
void cParametricForm::ChannelShown(cChannel* channel)
{
    // The meter is told whether the channel is stereo before it is linked to the channel's
    // post-PEQ metering point.
    mMeterDriver->SetStereo(channel->IsStereo());
    cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDriver, channel->GetPostPEQMeterPoint());
    SetHelpSubTag(channel->IsInputKind() ? QStringLiteral("PEQInput") : QString());
    if (!mFXReturn) {
        // The HPF and LPF curves are shown for input channels alone. Either band pointer may be
        // null and is then passed over.
        const bool filters = channel->IsInputKind();
        if (cPFBand* hpf = mUi->mPEQGraph->GetPreampHPFBand())
            hpf->SetVisible(filters);
        if (cPFBand* lpf = mUi->mPEQGraph->GetPreampLPFBand())
            lpf->SetVisible(filters);
    }
    // The order matters: UpdateTFTConnectedControls asks whether the block is blocking, so the
    // block must already carry this channel's permission.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

// Maps a strip type to the permission that guards its PEQ. Groups share the input permission,
// while auxes, mains and matrices share the mix one. For any other type it returns false and
// leaves the argument untouched, so the caller must test the result first.
bool cParametricForm::PermissionOfStripType(int stripType, eUserPermissions& permission)
{
    switch (stripType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        permission = eUP_InputEQ;
        return true;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        permission = eUP_MixPEQ;
        return true;
    case eFXReturnChannelStrip:
        permission = eUP_FXParameters;
        return true;
    default:
        return false;
    }
}

void cParametricForm::UpdatePermissionsBlocks()
{
    if (!mPermissionBlock)
        return;
    // This initial value is never applied: SetPermission is reached only when the call below has
    // returned true and written its own.
    eUserPermissions permission = eUP_InputEQ;
    cChannel* channel = GetChannel();
    if (channel && PermissionOfStripType(channel->GetChannelStripKey().mType, permission)) {
        mPermissionBlock->SetPermission(permission);
        mPermissionBlock->SetEnabled(true);
    } else {
        // With no channel, or with a strip type that has no PEQ permission, there is nothing to
        // check against, so the block is switched off.
        mPermissionBlock->SetEnabled(false);
    }
}

// Lets go of the external controller when the user may not edit this page; otherwise a field taken
// up earlier could still be turned while the page is blocked.
void cParametricForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = ParametricFormLocal::Controllers();
    if (!manager || !mPermissionBlock || !mPermissionBlock->IsBlocking())
        return;
    auto* connected = qobject_cast<QWidget*>(manager->GetConnectedWidget());
    // The connected widget may belong to another page, so it is released only if it lies inside
    // this one. The cast gives null when nothing is connected.
    if (connected && isAncestorOf(connected))
        manager->DisconnectCurrentWidget();
}

void cParametricForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // The signal also comes when a field is released; that must not change the graph's selection.
    if (!ConnectedToExternalControl)
        return;
    // sender() is valid only while a signal is being handled. Called directly, the slot would get
    // null, match no field and emit nothing.
    QObject* field = sender();
    for (int band = 0; band < kBands; ++band) {
        const size_t b = size_t(band);
        // The three fields of a band share its index, so the loop counter is already the band
        // number the graph expects: the HM width field, for example, selects band 2.
        if (field == mUi->mFrequencyFields[b] || field == mUi->mWidthFields[b] || field == mUi->mGainFields[b]) {
            emit RequestPEQGraphBandSelection(UBYTE(band));
            return;
        }
    }
}
