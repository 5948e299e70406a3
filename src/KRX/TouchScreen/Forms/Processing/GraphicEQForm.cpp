/*
 * Builds the graphic EQ page and links its widgets, by object name, to the parameters of the
 * channel selector, the metering repeater and the surface. Values then flow over those links
 * without passing through the form, except the GEQ type, which also arrives at NewGEQType and is
 * queued to the GUI thread to restyle the faders. Channel changes come from the UI manager holder
 * and update the stored channel, the meter's stereo state, the permission guard and the rotary
 * binding, in that order. The names given to the widgets in CreateUI must agree with those used in
 * CreateStaticAssignments.
 */
#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/PlaceWidget.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>

namespace GraphicEQFormLocal {
// Selector parameters of the selected channel's GEQ.
constexpr UWORD kFirstBandGain = 4178;
// Follows directly on the band gains: 28 bands from 4178 occupy 4178 to 4205.
constexpr UWORD kGEQOut = 4206;
constexpr UWORD kGEQType = 4207;
constexpr UWORD kCurveData = 4209;
constexpr UWORD kCurveComplete = 4210;
// The metering repeater's GEQ meters of the selected channel.
constexpr UWORD kOutputMeterLeft = 6240;
constexpr UWORD kOutputMeterRight = 6241;
constexpr UWORD kRTALevels = 5879;
// The surface's bank switcher: whether the analyser shows its peak band.
constexpr UWORD kPeakBandShown = 4104;

const char* const kOwner = "Processing";
const char* const kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
const char* const kMeteringRepeater = "Metering Repeater";

// The format must hold exactly one %s, which takes the owner: "%s GEQ Widget" becomes "Processing
// GEQ Widget". The bytes belong to the returned array, so a caller that keeps the constData
// pointer beyond one statement has to keep the array as well.
QByteArray Named(const char* format)
{
    return QString::asprintf(format, kOwner).toLatin1();
}

// Puts the surface's host prefix in front of the name. If there is no discovery or no surface
// object yet, the name is returned without a prefix.
QByteArray SurfaceNamed(const char* name)
{
    const char* prefix = "";
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            prefix = object->GetHostPrefix();
    return QByteArray(prefix) + name;
}

// The result can be null; UpdateTFTConnectedControls checks it before use.
cExternalControllerManagerBase* GEQControllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}
} // namespace GraphicEQFormLocal

// The order of the steps matters. The panels must exist before CreateUI fills them, the widgets
// and drivers before CreateStaticAssignments links them, and the permission block before
// ChangeChannel, which dereferences it.
cGraphicEQForm::cGraphicEQForm(QWidget* parent) : cFormBase(parent), cGraphicEQTypeDriver("GEQ Form Type Driver")
{
    using namespace GraphicEQFormLocal;
    SetHelpTag("GEQ");
    setObjectName("cGraphicEQForm");
    // Pixels: the page is laid out for the console's 72-dpi screen.
    setStyleSheet("color: rgb(208,208,208); font: 13px \"Swis721 BlkCn BT\";");

    // The widget tree as designed at 820 x 590, scaled once.
    mMainPanel = PlaceWidget<cStyledPanel>(this, "mMainPanel", 10, 10, 770, 411);
    auto* verticalLayout = new QVBoxLayout(mMainPanel);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(10, 10, 10, 10);
    auto* plotLayout = new QHBoxLayout();
    plotLayout->setObjectName("mGEQPlotLayout");
    // Read before the margins are overwritten, so the style's own left margin survives while the
    // other three are set.
    const int defaultLeft = plotLayout->contentsMargins().left();
    plotLayout->setContentsMargins(defaultLeft, 0, 26, 0);
    mGEQPlot = new cGraphicEQFreqResponseGraph(mMainPanel);
    mGEQPlot->setObjectName("mGEQPlot");
    mGEQPlot->setMinimumHeight(95);
    plotLayout->addWidget(mGEQPlot);
    verticalLayout->addLayout(plotLayout);
    auto* faderLayout = new QHBoxLayout();
    faderLayout->setObjectName("mGEQFaderLayout");
    faderLayout->setSpacing(6);
    mGEQWidget = new cGraphicEQWidget(mMainPanel);
    mGEQWidget->setObjectName("mGEQWidget");
    faderLayout->addWidget(mGEQWidget);
    mGEQOutputMeter = new cStereoReadyMeterContainer(mMainPanel);
    mGEQOutputMeter->setObjectName("mGEQOutputMeter");
    mGEQOutputMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mGEQOutputMeter->setMinimumWidth(20);
    faderLayout->addWidget(mGEQOutputMeter);
    verticalLayout->addLayout(faderLayout);
    mInOutComponentPanel = PlaceWidget<cStyledPanel>(this, "mInOutComponentPanel", 10, 427, 770, 122);
    mInOutLEDSwitch = PlaceWidget<cLabeledComponent>(mInOutComponentPanel, "mInOutLEDSwitch", 60, 35, 71, 60);
    mGEQTypeCombo = PlaceWidget<cLabeledComponent>(mInOutComponentPanel, "mGEQTypeCombo", 270, 30, 201, 60);
    mFaderFlipSwitchComponent =
        PlaceWidget<cLabeledComponent>(mInOutComponentPanel, "mFaderFlipSwitch", 595, 35, 111, 60);

    cScreenScaling::ScaleWidget(this);
    const double factor = cScreenScaling::GetScalingFactor();
    // The conversion to int cuts off the fraction: a factor of 1.25 gives 987 x 700, from 987.5
    // and 700.
    setFixedSize(int(790 * factor), int(560 * factor));
    CreateUI();
    // Runs after CreateUI so that the widgets made there already exist when the children are
    // scaled.
    cScreenScaling::ScaleWidgetUIChildren(this);

    mLibraryForm = new cLibraryForm(this, eLibraryTypeGEQ);
    CreatePermissionsBlocks();
    CreateStaticAssignments();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGraphicEQForm::ChangeChannel);
    // The signal reports later changes only, so the channel that is already selected is fetched
    // once by hand. A null channel is ignored there.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cGraphicEQForm::~cGraphicEQForm()
{
    // Off the network while the page is whole: a type arriving now would
    // otherwise reach a page half torn down.
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    mLibraryForm->SetPopupState(false);
}

void cGraphicEQForm::CreateUI()
{
    using namespace GraphicEQFormLocal;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    mMainPanel->SetStyle(kPanelStyle);
    mInOutComponentPanel->SetStyle(kPanelStyle);

    // The GEQ in switch: the parameter is an "out" flag, so the lit switch reads 0.
    mInSwitch = new cSwitchWidget(mInOutLEDSwitch);
    mInSwitch->setObjectName("mInSwitch");
    ApplySwitchStyleByName(mInSwitch, "LATCHING_GREY_GREEN");
    mInSwitch->SetInverted(true);
    mInSwitch->setFixedSize(55, 30);
    mInSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Button label"),
                            QCoreApplication::translate("cUICommonTr", "In", "Button label"));
    mInOutLEDSwitch->Init(QCoreApplication::translate("cUICommonTr", "IN", "Processing control"), fonts->mLabelStyle,
                          mInSwitch, 2, LABEL_ABOVE);
    mInDriver = new cSwitchControlDriverWrapper(mInSwitch, "GEQ In Out Switch");

    mFaderFlipSwitch = new cSwitchWidget(mFaderFlipSwitchComponent);
    mFaderFlipSwitch->setObjectName("mFaderFlipButton");
    ApplySwitchStyleByName(mFaderFlipSwitch, "MOMENTARY_DEFAULT");
    mFaderFlipSwitch->setFixedSize(55, 30);
    mFaderFlipSwitchComponent->Init(tr("GEQ Fader Flip"), fonts->mLabelStyle, mFaderFlipSwitch, 2, LABEL_ABOVE);
    mFaderFlipDriver = new cSwitchControlDriverWrapper(mFaderFlipSwitch, "GEQ Fader Flip Switch");

    // -48 dB to 0 dB.
    mGEQOutputMeter->Init(-12288, 0);
    mGEQOutputMeter->ShowScaleNumbers(true);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mGEQOutputMeter, Named("%s GEQ Out Meter").constData());

    // This name is the address of the links made in CreateStaticAssignments, which builds it from
    // the same format. Changing one without the other would leave the in/out link pointing at a
    // name that nothing here carries.
    mGEQWidget->Init(Named("%s GEQ Widget").constData(), kBands, BACK_IN_BLACK_FADER, true);
    mGEQWidget->SetStyle(BACK_IN_BLACK_FADER);
    mGEQPlot->Init(kOwner, kBands);

    mTypeList = new cListSelectionWidget(this);
    mTypeList->setObjectName("mGEQTypeList");
    mTypeList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                    fonts->mListPopupStyle);
    mTypeList->setFixedHeight(35);
    // QT_TR_NOOP only marks the names for the translation tools; the text is translated by tr() in
    // the loop. Items are added in array order, so the initial index 0 is Constant-Q.
    static const char* const kTypes[] = {QT_TR_NOOP("Constant-Q"), QT_TR_NOOP("Proportional-Q"),
                                         QT_TR_NOOP("Digi-GEQ"), QT_TR_NOOP("Hybrid")};
    for (const char* type : kTypes)
        mTypeList->AddItem(tr(type), true);
    mGEQTypeCombo->Init(tr("GEQ Type"), fonts->mLabelStyle, mTypeList, 2, LABEL_ABOVE);
    mTypeList->SetCurrentIndex(0);
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(), "GEQ Type Select Combo",
                                                   GEQControllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);

    auto* highlight = new cCPRHighlightWidget(mGEQWidget, eCPRTargetGEQ, QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setObjectName("mCPRHighlightWidget");
    highlight->setGeometry(0, 0, 724, 286);
    // Both managers are optional: without them the highlight widgets still exist but stay
    // unconnected.
    if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(highlight);
    auto* listen = new cListenHighlightWidget(mGEQWidget, eMonitorGEQ,
                                              QCoreApplication::translate("cUICommonTr", "Listen"));
    listen->setGeometry(0, 0, 724, 286);
    if (cUIListenManager* manager = holder->GetUIListenManager())
        manager->ConnectListenHighlightWidget(listen);
}

// No channel is set yet when the constructor calls this, so the update takes the default branch
// and the new guard starts disabled. The first accepted channel then sets the real permission.
void cGraphicEQForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_MixGEQ);
    UpdatePermissionsBlocks();
}

// Picks the permission by strip type: aux, main and matrix strips need the mix GEQ right, groups
// the input EQ right. A mono group, for example, sets eUP_InputEQ and enables the guard. Other
// strip types, or no channel, switch the guard off.
void cGraphicEQForm::UpdatePermissionsBlocks()
{
    const eChannelStripType type = mChannel ? mChannel->GetChannelStripKey().mType : eNoChannelStrip;
    switch (type) {
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        mPermissionBlock->SetPermission(eUP_MixGEQ);
        mPermissionBlock->SetEnabled(true);
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        mPermissionBlock->SetPermission(eUP_InputEQ);
        mPermissionBlock->SetEnabled(true);
        break;
    default:
        mPermissionBlock->SetEnabled(false);
        break;
    }
}

// Takes the rotary away from a control on this page once the guard blocks it; otherwise the
// hardware could go on editing a value the screen has locked. The ancestor test leaves a control
// on another page connected. Call it after UpdatePermissionsBlocks, since it relies on the guard's
// current state.
void cGraphicEQForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = GraphicEQFormLocal::GEQControllers();
    if (!manager || !mPermissionBlock->IsBlocking())
        return;
    auto* connected = qobject_cast<QWidget*>(manager->GetConnectedWidget());
    if (connected && isAncestorOf(connected))
        manager->DisconnectCurrentWidget();
}

void cGraphicEQForm::CreateStaticAssignments()
{
    using namespace GraphicEQFormLocal;
    // The names are held in local arrays because their constData pointers are used by many calls
    // below; a temporary would be gone after its own statement.
    const QByteArray selectorName = cChannelPageBase::ChannelSelectorName();
    const char* selector = selectorName.constData();
    const QByteArray widgetDriver = Named("%s GEQ Widget");
    const QByteArray graphDriver = Named("%s GEQ Freq Response Graph");
    const QByteArray rtaDriver = Named("%s RTA Widget Driver");

    // Band 0 links parameter 4178 and band 27 parameter 4205, each to the net object of its own
    // fader.
    for (UBYTE band = 0; band < kBands; ++band)
        CreateAssignmentsUtility(selector, UWORD(kFirstBandGain + band), mGEQWidget->GetBandFaderNetObjectName(band),
                                 4096, true, 0, 1);
    // The out flag has three receivers: the fader widget, the response graph and, through
    // mInDriver below, the in switch.
    CreateAssignmentsUtility(selector, kGEQOut, widgetDriver.constData(), 4096, false, 0, 1);
    CreateAssignmentsUtility(selector, kGEQOut, graphDriver.constData(), 4096, false, 0, 1);
    CreateAssignmentsUtility(selector, kCurveData, graphDriver.constData(), 4101, false, 0, 1);
    CreateAssignmentsUtility(selector, kCurveComplete, graphDriver.constData(), 4102, false, 0, 1);
    mTypeDriver->Link(selector, kGEQType, 0);
    // The type goes to the list's driver and also to this page's own net object, whose kTypeMethod
    // link is what brings a type change to the faders.
    CreateAssignmentsUtility(selector, kGEQType, GetObjectName(), kTypeMethod, true, 0, 1);
    mInDriver->Link(selector, kGEQOut, 0, 1);
    CreateAssignmentsUtility(SurfaceNamed("Bank Switcher Manager").constData(), kPeakBandShown, rtaDriver.constData(),
                             4098, false, 0, 1);
    CreateAssignmentsUtility(kMeteringRepeater, kRTALevels, rtaDriver.constData(), 4096, false, 0, 0);
    mFaderFlipDriver->Link(SurfaceNamed("Control Surface GEQ Fader Flip Switch").constData(), 4096, 0, 1);
    mOutputMeterDriver->Link(kMeteringRepeater, kOutputMeterLeft, kOutputMeterRight, 0, true);
}

void cGraphicEQForm::NewGEQType(eGEQType type)
{
    // Arrives on the dispatch thread; faders are widgets, restyled on the GUI thread.
    const int value = int(type);
    // The type is captured by value because the call runs after this method has returned. With the
    // page as context object, Qt drops calls still queued when the page is destroyed, and several
    // types arriving in a row are applied in order, so the last one stays.
    QMetaObject::invokeMethod(
        this, [this, value] { ApplyGEQType(value); }, Qt::QueuedConnection);
}

void cGraphicEQForm::ApplyGEQType(int type)
{
    mGEQWidget->SetStyle(GetFaderStyleFromGEQType(eGEQType(type)));
}

// A null channel or one without a GEQ changes nothing: the page keeps the previous channel along
// with its meter width and guard.
void cGraphicEQForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasGEQ())
        return;
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
    // The guard is updated first because the next call asks whether it is blocking; in the other
    // order the rotary would be judged by the previous channel's permission.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

// Any nonzero state turns the separate fill on.
void cGraphicEQForm::FillCurvesSwitchStateChanged(UBYTE State)
{
    mGEQPlot->SetFillSeparateCurves(State != 0);
}
