/*
 * Builds the gate page and keeps it on the selected channel. The fields, switches and graphs are
 * linked once to the channel selector, and the level meters to the metering repeater, so their
 * values need no work here when the channel changes. ChannelShown handles what depends on the
 * channel itself: the gain history, the side-chain popup and the permission guard. Two
 * cGraphFieldCoupling maps pair graph points with fields, so that a touch on either side selects
 * the other. CreateUI has to run before the graph panels, which use its fields, and before the
 * links, which use its drivers.
 */
#include "KRX/TouchScreen/Forms/Processing/GateForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace GateFormLocal {
const char* const kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
const char* const kMeteringRepeater = "Metering Repeater";

// Selector parameters of the selected channel's gate.
constexpr UWORD kSideChainHighPass = 4119;
constexpr UWORD kSideChainLowPass = 4120;
constexpr UWORD kAttack = 4121;
constexpr UWORD kRelease = 4122;
constexpr UWORD kThreshold = 4123;
constexpr UWORD kDepth = 4124;
constexpr UWORD kHold = 4125;
constexpr UWORD kSideChainFilterOut = 4126;
constexpr UWORD kGateIn = 4127;
// The metering repeater's gate meters of the selected channel.
constexpr UWORD kGainReductionMeter = 6232;
// Both meter numbers belong to kMeteringRepeater, not to the channel selector that the numbers
// above refer to.
constexpr UWORD kSideChainOutputMeter = 6233;
// The side-chain graph's and the meter's own parameters (the gate graph's are its driver's).
constexpr UWORD kSideChainGraphBypass = 4099;
constexpr UWORD kSideChainGraphHighPass = 4104;
constexpr UWORD kSideChainGraphLowPass = 4105;
constexpr UWORD kMeterDisplayStateToggle = 4102;

// Each of these names is used twice, once to set up the widget or its driver and once as the
// target in CreateStaticAssignments; sharing the constant keeps the two equal.
const char* const kGateGraphName = "Processing Gate Graph Widget";
const char* const kSideChainGraphName = "Processing Gate SCF Graph";
const char* const kGainReductionMeterName = "Processing Gate GR Meter";

// The translation comment is fixed to "Processing control", which is why button texts, filed under
// "Button label", call translate directly.
QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

// The parent owns the widget. The position is relative to that parent and unscaled, so this is
// meant for use before the scaling pass in CreateUI.
template <typename tWidget> tWidget* PlaceGate(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}
} // namespace GateFormLocal

// The predicate selects the channels with a gate for the base class. It uses its argument
// unchecked, so it must be called with a real channel.
cGateForm::cGateForm(QWidget* parent)
    : cChannelPageBase("cGateForm", [](const cChannel* c) { return c->HasGate(); }, parent)
{
    SetHelpTag("Gate");
    CreateUI();
    CreateSideChainGraphPanel();
    CreateGateGraphPanel();
    CreatePermissionsBlocks();
    // The links name the drivers and graphs made by the calls above, so they come after all of
    // them.
    CreateStaticAssignments();
    // The base took the channel selected at construction before the page
    // was built; show it now.
    if (GetChannel())
        ChannelShown(GetChannel());
}

cGateForm::~cGateForm()
{
    // The library and the side-chain popup leave the page's layer while the
    // page is still whole.
    mLibraryForm->SetPopupState(false);
    // Deleted by hand because Qt would otherwise delete this child in the base destructor, after
    // the page's own members are gone. Deleting it also takes it off the page's child list, so it
    // is not deleted twice.
    delete mSideChainPopup;
    mSideChainPopup = nullptr;
    // Passing null as the new channel takes the history widget off the last channel shown. With no
    // such channel, or no manager left, there is nothing to detach.
    if (mHistoryChannel)
        if (cHistogramManager* histories = cHistogramManager::Instance())
            histories->ConnectGateWidget(mHistogramMeter, mHistoryChannel, nullptr);
}

// The inverted argument follows the parameter's sense so that the lit switch reads "In" either
// way: the side-chain filter has an "out" flag and is lit at 0, while the gate has an "in" flag
// and is lit at 1.
cSwitchWidget* cGateForm::MakeInOutSwitch(cLabeledComponent* place, const QString& label, bool inverted)
{
    auto* button = new cSwitchWidget(place);
    button->setFixedSize(55, 30);
    button->SetInverted(inverted);
    ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
    button->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Button label"),
                         QCoreApplication::translate("cUICommonTr", "In", "Button label"));
    place->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, button, 2, LABEL_ABOVE);
    return button;
}

// Makes a field together with its driver. The driver goes back through the last argument, which
// must not be null, and the limits are raw codes in the scale of the given format.
cValueWidget* cGateForm::MakeField(QWidget* parent, const cQZCCFormat* format, const char* name, UWORD lower,
                                   UWORD upper, cUserControlDriverWrapper** driver)
{
    auto* field = new cValueWidget(parent);
    field->Init(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF,
                cValueWidget::DISPLAY_STYLE_SLIDER);
    field->setFixedSize(80, 40);
    *driver = new cUserControlDriverWrapper(format, field, name, lower, upper, false, GateFormLocal::Controllers(),
                                            cUserControl::LINEAR);
    // The interpreter belongs to the driver, so the driver must be made and stored before the
    // field can be connected to it.
    field->ConnectToValueInterpreter((*driver)->GetValueInterpreter());
    return field;
}

void cGateForm::CreateUI()
{
    using namespace GateFormLocal;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const sFontStyle& labelFont = cTouchScreenFontManager::Instance()->mLabelStyle;

    // 1. The regions, the side-chain graph and the source button.
    mSideChainFilterPanel = PlaceGate<cStyledPanel>(this, "mSideChainFilterPanel", 10, 10, 280, 385);
    // Unscaled layout: the upper panels span 10 to 290 and 296 to 780, the bottom one starts 6
    // below them at 401 and ends at 550, leaving a margin of 10 in a page of 790 by 560.
    mGatePanel = PlaceGate<cStyledPanel>(this, "mGatePanel", 296, 10, 484, 385);
    mBottomPanel = PlaceGate<cStyledPanel>(this, "mBottomPanel", 10, 401, 770, 149);
    mSCFDisplayWin = PlaceGate<cParametricWidget>(mSideChainFilterPanel, "mSCFDisplayWin", 10, 130, 262, 180);
    mSideChainSourceCombo = PlaceGate<cLabeledComponent>(mSideChainFilterPanel, "mSideChainSourceCombo", 30, 5, 220, 55);
    mSourceButton = new cSwitchWidget(mSideChainSourceCombo);
    mSourceButton->setObjectName("mSideChainSourceButton");
    mSourceButton->setFixedSize(200, 30);
    ApplySwitchStyleByName(mSourceButton, "MOMENTARY_DEFAULT");
    mSideChainSourceCombo->Init(tr("Side Chain Source"), labelFont, mSourceButton, 2, LABEL_ABOVE);

    // 2. The side-chain source popup, which the page's scaling reaches too.
    mSideChainPopup = new cSideChainSelectPopup(this, false);
    mSideChainPopup->setParent(this);
    // Qt shows a child together with its parent unless it was hidden explicitly, so without this
    // the popup could open along with the page.
    mSideChainPopup->hide();
    // The base has already picked a channel by now, though it may be null; ChannelShown passes the
    // channel on again after each change.
    mSideChainPopup->SetChannel(GetChannel());
    // SetLabelText is also called with two texts elsewhere on this page, so qOverload picks the
    // form that takes a single string.
    connect(mSideChainPopup, &cSideChainSelectPopup::SelectedSourceText, mSourceButton,
            qOverload<QString>(&cSwitchWidget::SetLabelText));
    // This has to follow the connection: a signal sent earlier would reach nobody, and the button
    // would start without the source's text.
    mSideChainPopup->NotifySourceText();
    connect(mSourceButton, &cSwitchWidget::Released, mSideChainPopup, &cSideChainSelectPopup::Display);

    // 3. The rest of the layout; the library button centred under the history.
    mSCInOutLabeledComponent =
        PlaceGate<cLabeledComponent>(mSideChainFilterPanel, "mSCInOutLabeledComponent", 105, 70, 70, 60);
    mSideChainOutputMeter = PlaceGate<cMeterWidget>(mGatePanel, "mSideChainOutputMeter", 30, 110, 16, 260);
    mGateGraph = PlaceGate<cGateGraphWidget>(mGatePanel, "mGateGraph", 53, 110, 260, 260);
    mGainReductionMeter = PlaceGate<cMeterWidget>(mGatePanel, "mGainReductionMeter", 320, 110, 16, 260);
    auto* attack = PlaceGate<cLabeledComponent>(mGatePanel, "mGateAttackLabeledComponent", 38, 20, 82, 62);
    auto* hold = PlaceGate<cLabeledComponent>(mGatePanel, "mGateHoldLabeledComponent", 152, 20, 82, 62);
    auto* release = PlaceGate<cLabeledComponent>(mGatePanel, "mGateReleaseLabeledComponent", 266, 20, 82, 62);
    auto* threshold = PlaceGate<cLabeledComponent>(mGatePanel, "mGateThresholdLabeledComponent", 380, 207, 82, 62);
    auto* depth = PlaceGate<cLabeledComponent>(mGatePanel, "mGateDepthLabeledComponent", 380, 300, 82, 62);
    mHistogramMeter = PlaceGate<cHistogramWidget>(mBottomPanel, "mHistogramMeter", 320, 30, 305, 60);
    mGateInOutLabeledComponent =
        PlaceGate<cLabeledComponent>(mBottomPanel, "mGateInOutLabeledComponent", 670, 30, 70, 60);
    const QRect history = mHistogramMeter->geometry();
    // The button is 110 wide, so its left edge is 320 + 152 - 55 = 417. Below the history, which
    // ends at 90, the panel's 149 less the button's 30 leaves 29 free; half of that, 14, puts the
    // top at 104. The geometry is read before scaling, so all these numbers are in the same units.
    mLibraryButton = PlaceGate<cSwitchWidget>(
        mBottomPanel, "mLibraryButton", history.x() + history.width() / 2 - 55,
        history.y() + history.height() + (119 - history.height() - history.y()) / 2, 110, 30);
    ApplySwitchStyleByName(mLibraryButton, "MOMENTARY_GREEN");
    mLibraryButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Library", "Button label"));

    // 4. Panel styles and the in/out switches.
    for (cStyledPanel* panel : {mSideChainFilterPanel, mGatePanel, mBottomPanel})
        panel->SetStyle(kPanelStyle);
    mSideChainInSwitch = MakeInOutSwitch(mSCInOutLabeledComponent, Common("Filter"), true);
    mSideChainInDriver = new cSwitchControlDriverWrapper(mSideChainInSwitch, "Gate Side Chain In Out Switch");
    mGateInSwitch = MakeInOutSwitch(mGateInOutLabeledComponent, Common("Gate"), false);
    mGateInDriver = new cSwitchControlDriverWrapper(mGateInSwitch, "Gate In Out Switch");

    // 5. The gate's fields.
    mTimeFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mFrequencyFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mAttackField = MakeField(attack, mTimeFormat.get(), "Gate Attack Edit Box", 10123, 32633, &mAttackDriver);
    attack->Init(Common("Attack"), labelFont, mAttackField, 2, LABEL_ABOVE);
    mReleaseField = MakeField(release, mTimeFormat.get(), "Gate Release Edit Box", 23832, 35747, &mReleaseDriver);
    release->Init(Common("Release"), labelFont, mReleaseField, 2, LABEL_ABOVE);
    mHoldField = MakeField(hold, mTimeFormat.get(), "Gate Hold Edit Box", 23832, 39912, &mHoldDriver);
    hold->Init(tr("Hold"), labelFont, mHoldField, 2, LABEL_ABOVE);
    mThresholdField =
        MakeField(threshold, mGainFormat.get(), "Gate Threshold Gain Edit Box", 0x3800, 0x8C00, &mThresholdDriver);
    threshold->Init(Common("Threshold"), labelFont, mThresholdField, 2, LABEL_ABOVE);
    mDepthField = MakeField(depth, mGainFormat.get(), "Gate Gain Edit Box", 0x8000, 0xBC00, &mDepthDriver);
    depth->Init(tr("Depth"), labelFont, mDepthField, 2, LABEL_ABOVE);

    // 6. The side-chain filter's fields, in the band colours.
    mSCFHPTextField = MakeField(mSideChainFilterPanel, mFrequencyFormat.get(), "Gate Side Chain HPF TFT Edit Box",
                                10699, 47406, &mHighPassDriver);
    mSCFHPTextField->setObjectName("mSCFHPTextField");
    // These two fields are direct children of the panel, with no labelled component to place them,
    // so they are moved by hand to just below the graph, which ends at 310.
    mSCFHPTextField->move(30, 325);
    mSCFHPTextField->SetCustomStyle("GREEN ");
    mSCFLPTextField = MakeField(mSideChainFilterPanel, mFrequencyFormat.get(), "Gate Side Chain LPF TFT Edit Box",
                                22611, 56622, &mLowPassDriver);
    mSCFLPTextField->setObjectName("mSCFLPTextField");
    mSCFLPTextField->move(170, 325);
    mSCFLPTextField->SetCustomStyle("RED ");

    // 7. Meters and history.
    mSideChainOutputMeter->Init(-23040, 512, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, 4608);
    mSideChainOutputDriver = new cMeterWidgetDriverWrapper(mSideChainOutputMeter, "Gate Side Chain Output Meter");
    mGainReductionMeter->Init(-6400, 0, cMeterWidget::eMeterStyleGainReduction, nullptr, 4608);
    mGainReductionMeter->ShowScaleNumbers(true);
    mGainReductionDriver = new cMeterWidgetDriverWrapper(mGainReductionMeter, kGainReductionMeterName);
    // A step of 32767 either way is larger than the meter's whole span of 6400, so the stepping
    // does not slow its movement.
    mGainReductionDriver->SetAttackAndDecayStep(32767, -32767);
    // The history has the same limits as the gain reduction meter, so both cover the same range.
    mHistogramMeter->Init(-6400, 0, cHistogramManager::kHistoryLength);

    // 8. Copy, paste and reset highlights.
    struct sRegion {
        QWidget* over;
        eCopyPasteResetTarget target;
        const char* name;
        eMonitorSourcePoint listen;
    };
    for (const sRegion& region : {sRegion{mSideChainFilterPanel, eCPRTargetGateSCF, "mCPRSideChainHighlightWidget",
                                          eMonitorGateSCF},
                                  sRegion{mGatePanel, eCPRTargetGate, "mCPRGateHighlightWidget", eMonitorGate}}) {
        auto* highlight = new cCPRHighlightWidget(region.over, region.target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QString::fromLatin1(region.name));
        // Fixed to the panel's unscaled size; the scaling pass below then treats highlight and
        // panel alike.
        highlight->setFixedSize(region.over->size());
        // The manager is optional here: without it the highlight exists but stays unconnected.
        if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(highlight);
    }
    // 9. Listen highlights.
    for (const sRegion& region : {sRegion{mSideChainFilterPanel, eCPRTargetGateSCF, "", eMonitorGateSCF},
                                  sRegion{mGatePanel, eCPRTargetGate, "", eMonitorGate}}) {
        // This loop reads just the panel and the listen point of each region; the target and the
        // empty name are there to fill the struct.
        auto* listen = new cListenHighlightWidget(region.over, region.listen, Common("Listen"));
        listen->setFixedSize(region.over->size());
        if (cUIListenManager* manager = holder->GetUIListenManager())
            manager->ConnectListenHighlightWidget(listen);
    }

    // 10. One scaling of everything, the popup included.
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));
    // It must come after all the sizes set above and run once, or they would be scaled twice. The
    // library form is made afterwards, so this pass does not reach it.
    cScreenScaling::ScaleWidgetUIChildren(this);

    // 11. The gate library.
    mLibraryForm = new cLibraryForm(this, eLibraryTypeGate);
    // With mLibraryForm as the context object, Qt drops the connection when the library is
    // destroyed, so the lambda cannot run on a deleted form.
    connect(mLibraryButton, &cSwitchWidget::Released, mLibraryForm, [this] { mLibraryForm->SetPopupState(true); });
}

void cGateForm::CreateSideChainGraphPanel()
{
    using namespace GateFormLocal;
    mSCFDisplayWin->Init(kSideChainGraphName, PEQ_MODE_SIDECHAIN_FILTERS, nullptr, nullptr);
    // Band 0 is the high pass and band 1 the low pass, the same numbering that the field coupling
    // below relies on.
    mSCFDisplayWin->SetEQType(0, 4);
    mSCFDisplayWin->SetEQType(1, 3);
    mSCFDisplayWin->SetUseAltFreqValues(true);
    mSCFDisplayWin->SetFillSeparateCurves(true);
    connect(mSCFDisplayWin, &cParametricWidget::PEQBandSelected, this, &cGateForm::SideChainGraphBandSelected);
    // The map holds pointers to fields made in CreateUI, so it can be filled only after that has
    // run.
    mSideChainGraphFields = cGraphFieldCoupling({{0, mSCFHPTextField}, {1, mSCFLPTextField}});
    for (cValueWidget* field : mSideChainGraphFields.Fields())
        connect(field, &cUserControl::ConnectionChanged, this, &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    // This is the way back: a connected field leads to this signal, and the graph marks the band
    // it names.
    connect(this, &cGateForm::RequestSideChainGraphBandSelection, mSCFDisplayWin,
            &cParametricWidget::ExternalSelectPEQBand);
}

void cGateForm::CreateGateGraphPanel()
{
    mGateGraph->GetGraph()->Init(GateFormLocal::kGateGraphName);
    connect(mGateGraph, &cGateGraphWidget::DragPointSelected, this, &cGateForm::GraphDragPointSelected);
    // Threshold and depth are the gate fields paired with a drag point; attack, hold and release
    // are left out, so connecting one of them marks nothing in the graph.
    mGateGraphFields =
        cGraphFieldCoupling({{cGateGraph::eThresholdPoint, mThresholdField}, {cGateGraph::eDepthPoint, mDepthField}});
    for (cValueWidget* field : mGateGraphFields.Fields())
        connect(field, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestGraphDragPointSelection, mGateGraph, &cGateGraphWidget::ExternalSetCurrentDragpoint);
}

void cGateForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_InputDynamics);
    // The guard is set to the channel at once, as the channel was chosen before the guard existed.
    UpdatePermissionsBlocks();
}

void cGateForm::UpdatePermissionsBlocks()
{
    cChannel* channel = GetChannel();
    // The guard is active for input channel strips alone. The null test comes first, so with no
    // channel it is switched off and the key is not read.
    mPermissionBlock->SetEnabled(channel && channel->GetChannelStripKey().mType == eInputChannelStrip);
}

void cGateForm::CreateStaticAssignments()
{
    using namespace GateFormLocal;
    // Held in a local because selector points into its bytes during all the calls below.
    const QByteArray selectorName = ChannelSelectorName();
    const char* selector = selectorName.constData();
    mGateInDriver->Link(selector, kGateIn, 0, 1);
    mSideChainInDriver->Link(selector, kSideChainFilterOut, 0, 1);
    mAttackDriver->Link(selector, kAttack, 0, true);
    mReleaseDriver->Link(selector, kRelease, 0, true);
    mHoldDriver->Link(selector, kHold, 0, true);
    mThresholdDriver->Link(selector, kThreshold, 0, true);
    mDepthDriver->Link(selector, kDepth, 0, true);
    mLowPassDriver->Link(selector, kSideChainLowPass, 0, true);
    mHighPassDriver->Link(selector, kSideChainHighPass, 0, true);
    // The gate's in flag goes to three places: its switch above, this graph and, further down, the
    // gain reduction meter's display state.
    CreateAssignmentsUtility(selector, kGateIn, kGateGraphName, cGateGraphDriver::kInMethod, true, 0, 1);
    CreateAssignmentsUtility(selector, kDepth, kGateGraphName, cGateGraphDriver::kDepthMethod, true, 0, 1);
    CreateAssignmentsUtility(selector, kThreshold, kGateGraphName, cGateGraphDriver::kThresholdMethod, true, 0, 1);
    // The filter's "out" flag is passed on as the graph's bypass without inversion, since both are
    // set when the filter is not in use.
    CreateAssignmentsUtility(selector, kSideChainFilterOut, kSideChainGraphName, kSideChainGraphBypass, false, 0, 1);
    CreateAssignmentsUtility(selector, kSideChainHighPass, kSideChainGraphName, kSideChainGraphHighPass, true, 0, 1);
    CreateAssignmentsUtility(selector, kSideChainLowPass, kSideChainGraphName, kSideChainGraphLowPass, true, 0, 1);
    CreateAssignmentsUtility(selector, kGateIn, kGainReductionMeterName, kMeterDisplayStateToggle, false, 0, 1);
    // The two level meters take their values from the repeater, which carries the selected
    // channel's meters, so ChannelShown does not link them again.
    mSideChainOutputDriver->Link(kMeteringRepeater, kSideChainOutputMeter, 0);
    mGainReductionDriver->Link(kMeteringRepeater, kGainReductionMeter, 0);
}

void cGateForm::ChannelShown(cChannel* channel)
{
    // The manager is given both the channel being left and the one being shown, so mHistoryChannel
    // may be overwritten only after this call.
    if (cHistogramManager* histories = cHistogramManager::Instance())
        histories->ConnectGateWidget(mHistogramMeter, mHistoryChannel, channel);
    // Kept up to date even without a manager; the destructor uses it to detach the widget.
    mHistoryChannel = channel;
    mSideChainPopup->SetChannel(channel);
    // This reads GetChannel() and not the argument, so the base must already hold the new channel
    // when it calls here.
    UpdatePermissionsBlocks();
}

void cGateForm::GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint)
{
    // The coupling looks up the field paired with the touched point, so this slot needs no case
    // for each point.
    mGateGraphFields.PointTouched(DragPoint);
}

void cGateForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // The sender identifies the field. A negative result means that there is no point to mark, so
    // nothing is sent to the graph.
    const int point = mGateGraphFields.PointToMark(sender(), ConnectedToExternalControl);
    if (point >= 0)
        emit RequestGraphDragPointSelection(cGateGraph::eGateDragPoint(point));
}

void cGateForm::SideChainGraphBandSelected(SBYTE Band)
{
    // The band number is the key of the map filled in CreateSideChainGraphPanel: 0 leads to the
    // high-pass field, 1 to the low-pass field.
    mSideChainGraphFields.PointTouched(Band);
}

void cGateForm::SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // The result stays an int until its sign is tested; cast to an unsigned byte first, -1 would
    // turn into 255 and pass for a band.
    const int band = mSideChainGraphFields.PointToMark(sender(), ConnectedToExternalControl);
    if (band >= 0)
        emit RequestSideChainGraphBandSelection(UBYTE(band));
}
