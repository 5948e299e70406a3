/*
 * Builds the compressor and gate blocks: a side-chain filter curve, a transfer graph and meters,
 * all for display. Settings come from the channel selector object and levels from the metering
 * repeater. Both are linked once by fixed names, so a change of selection needs no relinking here.
 * What ChangeChannel does is remember the channel and, for the compressor, switch the output meter
 * between mono and stereo. A watcher follows the compressor type and retitles the panel. Both
 * blocks share the helpers in DynamicsOverviewLocal.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/KRXQtGUIComponents/CompressorTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/GateGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>

namespace DynamicsOverviewLocal {
const char* const kMeteringRepeater = "Metering Repeater";
// Destinations on the side-chain graph's and the meters' drivers (the
// transfer graphs' are their drivers' own).
constexpr UWORD kSideChainBypass = 4099;
constexpr UWORD kSideChainHighPass = 4104;
constexpr UWORD kSideChainLowPass = 4105;
constexpr UWORD kMeterDisplayToggle = 4102;

// One link from a parameter of the channel selector to a method of a named object. The destination
// is only pointed to, so the name must live until MakeLinks returns.
struct sLink {
    UWORD selector;
    const QByteArray* destination;
    UWORD method;
    bool twoWay;
};

// Links are made by name. The string given here must be the very one the graph or meter was
// initialised with, which is why callers keep each name in one variable for both uses.
void MakeLinks(std::initializer_list<sLink> links)
{
    const QByteArray selector = cChannelPageBase::ChannelSelectorName();
    for (const sLink& link : links)
        CreateAssignmentsUtility(selector.constData(), link.selector, link.destination->constData(), link.method,
                                 link.twoWay, 0, 1);
}

// The side-chain filters' curve: two second-order bands, never edited here.
cParametricWidget* MakeSideChainGraph(QWidget* parent, const QByteArray& name)
{
    auto* graph = new cParametricWidget(parent);
    OverviewBlock::Place(graph, "mSCFGraph", 14, 99, 120, 100);
    graph->Init(name.constData(), PEQ_MODE_SIDECHAIN_FILTERS, nullptr, nullptr);
    graph->SetEQType(0, 4);
    graph->SetEQType(1, 3);
    graph->SetUseAltFreqValues(true);
    graph->DimMinorGridLines(true);
    graph->SetFillSeparateCurves(false);
    // Disabled so that user input cannot edit the bands, even though the filter frequencies are
    // linked both ways.
    graph->setEnabled(false);
    return graph;
}

// Returns the meter and hands its driver back through the second result, driver, which must not be
// null. The caller needs the driver later to link the meter to its level.
cMeterWidget* MakeGainReductionMeter(QWidget* parent, const QByteArray& name, cMeterWidgetDriverWrapper** driver)
{
    auto* meter = new cMeterWidget(parent);
    OverviewBlock::Place(meter, "mGRMeter", 281, 84, 11, 130);
    meter->Init(-6400, 0, cMeterWidget::eMeterStyleGainReduction, nullptr, 4608);
    *driver = new cMeterWidgetDriverWrapper(meter, name.constData());
    (*driver)->SetAttackAndDecayStep(32767, -32767);
    return meter;
}
} // namespace DynamicsOverviewLocal

cCompressorOverviewForm::cCompressorOverviewForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("cCompressorOverviewForm");
    resize(320, 267);
}

cCompressorOverviewForm::~cCompressorOverviewForm()
{
    // The watcher was created without a parent, so nothing else deletes it. As at its creation,
    // the lock is held meanwhile.
    cSyscallPollLocker lock;
    delete mTypeWatcher;
    mTypeWatcher = nullptr;
}

QString cCompressorOverviewForm::TitleOfModel(int model)
{
    // The table holds the untranslated texts, marked for the translation tools; the lookup happens
    // on each call. The order is that of the model numbers: 2 gives "Compressor Opto".
    static const char* const kTitles[] = {
        QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual Peak"), QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual RMS"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Opto"), QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 16T"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 16 VU")};
    // The five titles cover models 0 to 4. Any other number, such as 5 or -1, gets the plain title
    // instead of reading past the table.
    if (model < 0 || model >= int(sizeof(kTitles) / sizeof(kTitles[0])))
        return QCoreApplication::translate("cUICommonTr", "Compressor");
    return QCoreApplication::translate("cUICommonTr", kTitles[model]);
}

// Must run before the block is used: the drivers, the watcher and the panel that the slots rely on
// are made here. The prefix goes in front of every object name, so two blocks alive at once need
// different ones.
void cCompressorOverviewForm::Init(QString namePrefix)
{
    using namespace DynamicsOverviewLocal;
    const QByteArray prefix = namePrefix.toLocal8Bit();
    const QByteArray sideChainName = prefix + " Comp SCF Graph";
    const QByteArray graphName = prefix + " Comp Graph Widget";
    const QByteArray reductionName = prefix + " Comp GR Meter";

    mPanel = OverviewBlock::MakePanel(this, QCoreApplication::translate("cUICommonTr", "Compressor"));
    mSideChainGraph = MakeSideChainGraph(mPanel, sideChainName);
    mGraph = new cCompressorGraphWidget(mPanel);
    OverviewBlock::Place(mGraph, "mCompressorGraph", 148, 84, 130, 130);
    mGraph->Init(graphName.constData());
    mGraph->setEnabled(false);
    mGainReductionMeter = MakeGainReductionMeter(mPanel, reductionName, &mGainReductionDriver);
    mOutputMeter = new cStereoReadyMeterContainer(mPanel);
    OverviewBlock::Place(mOutputMeter, "mOutputMeter", 295, 84, 11, 130);
    mOutputMeter->Init(-23040, 332);
    mOutputDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, (prefix + " Comp Out Meter").constData());
    {
        cSyscallPollLocker lock;
        mTypeWatcher = new cCompressorTypeWatcher((prefix + " Comp Type Watcher").constData(), nullptr);
    }
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorOverviewForm::CompressorTypeChanged);
    // Sets the title for the watcher's initial type, since the signal reports only later changes.
    // The watcher is linked further down, after the slot is connected, so an update from the link
    // finds the slot in place.
    CompressorTypeChanged();
    // One copy and paste area spans both graphs: 13 + 265 = 278 is the right edge of the transfer
    // graph, 148 + 130. The listen areas stay separate because each graph has its own monitor
    // point.
    OverviewBlock::AddCopyPasteOverlay(mPanel, QRect(13, 82, 265, 133), eCPRTargetCompressor);
    OverviewBlock::AddListenOverlay(mPanel, mSideChainGraph->geometry(), eMonitorCompSCF);
    OverviewBlock::AddListenOverlay(mPanel, mGraph->geometry(), eMonitorComp);

    // The filters and the graph's settings are linked both ways, the side-chain bypass only
    // towards the graph.
    MakeLinks({{4162, &sideChainName, kSideChainBypass, false},
               {4158, &sideChainName, kSideChainHighPass, true},
               {4159, &sideChainName, kSideChainLowPass, true},
               {4168, &graphName, cCompressorGraphDriver::kInMethod, true},
               {4167, &graphName, cCompressorGraphDriver::kMakeUpGainMethod, true},
               {4163, &graphName, cCompressorGraphDriver::kThresholdMethod, true},
               {4165, &graphName, cCompressorGraphDriver::kRatioMethod, true},
               {4164, &graphName, cCompressorGraphDriver::kKneeMethod, true},
               {4169, &graphName, cCompressorGraphDriver::kTypeMethod, true}});
    // The type parameter feeds two objects: the graph, linked above, and the watcher that sets the
    // title.
    mTypeWatcher->Link(cChannelPageBase::ChannelSelectorName().constData(), 4169, 0, 1);
    // The parameter that drives the graph's in state also drives the meter's display toggle, here
    // in one direction only.
    MakeLinks({{4168, &reductionName, kMeterDisplayToggle, false}});
    mGainReductionDriver->Link(kMeteringRepeater, 6234, 0);
    // The output meter takes two sources, one for each side; ChangeChannel decides through
    // SetStereo whether it shows as stereo.
    mOutputDriver->Link(kMeteringRepeater, 6236, 6237, 0, true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cCompressorOverviewForm::ChangeChannel);
    // Run last, because ChangeChannel uses mOutputDriver without checking it.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cCompressorOverviewForm::ChangeChannel(cChannel* Channel)
{
    // A channel without a compressor leaves the meter as it was.
    if (!Channel || !Channel->HasComp())
        return;
    mChannel = Channel;
    mOutputDriver->SetStereo(Channel->IsStereo());
}

void cCompressorOverviewForm::CompressorTypeChanged()
{
    // The title size is cut to a byte: a scaling factor of 1.5 gives 48, and the factor must stay
    // below 8, since 32 * 8 = 256 no longer fits.
    mPanel->SetTitle(TitleOfModel(int(mTypeWatcher->GetCompressorType())), UBYTE(32 * cScreenScaling::GetScalingFactor()));
}

// The name prefix is a constant of the class, so there is no separate Init: the constructor builds
// and links the whole block.
cGateOverviewForm::cGateOverviewForm(QWidget* parent) : QWidget(parent)
{
    using namespace DynamicsOverviewLocal;
    setObjectName("cGateOverviewForm");
    resize(320, 267);
    const QByteArray prefix(kNamePrefix);
    const QByteArray sideChainName = prefix + " Gate SCF Graph";
    const QByteArray graphName = prefix + " Gate Graph Widget";
    const QByteArray reductionName = prefix + " Gate GR Meter";

    cStyledPanel* panel = OverviewBlock::MakePanel(this, QCoreApplication::translate("cUICommonTr", "Gate"));
    mSideChainGraph = MakeSideChainGraph(panel, sideChainName);
    mGraph = new cGateGraphWidget(panel);
    OverviewBlock::Place(mGraph, "mGateGraph", 148, 84, 130, 130);
    // The name goes to the graph inside the widget, as that is the object the links below address;
    // position and enabled state are set on the outer widget.
    mGraph->GetGraph()->Init(graphName.constData());
    mGraph->setEnabled(false);
    mGainReductionMeter = MakeGainReductionMeter(panel, reductionName, &mGainReductionDriver);
    // Unlike the compressor, the gate has separate copy targets for its side-chain filters and for
    // the gate itself, so each graph gets its own area.
    OverviewBlock::AddCopyPasteOverlay(panel, mSideChainGraph->geometry(), eCPRTargetGateSCF);
    OverviewBlock::AddCopyPasteOverlay(panel, mGraph->geometry(), eCPRTargetGate);
    OverviewBlock::AddListenOverlay(panel, mSideChainGraph->geometry(), eMonitorGateSCF);
    OverviewBlock::AddListenOverlay(panel, mGraph->geometry(), eMonitorGate);

    // The same in parameter appears twice: both ways for the graph, and one way for the meter's
    // display toggle.
    MakeLinks({{4126, &sideChainName, kSideChainBypass, false},
               {4119, &sideChainName, kSideChainHighPass, true},
               {4120, &sideChainName, kSideChainLowPass, true},
               {4127, &graphName, cGateGraphDriver::kInMethod, true},
               {4124, &graphName, cGateGraphDriver::kDepthMethod, true},
               {4123, &graphName, cGateGraphDriver::kThresholdMethod, true},
               {4127, &reductionName, kMeterDisplayToggle, false}});
    mGainReductionDriver->Link(kMeteringRepeater, 6232, 0);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cGateOverviewForm::ChangeChannel(cChannel* Channel)
{
    // Only inputs are taken. When a mix is selected or the pointer is null, mChannel keeps the
    // last input; the links need no change either way.
    if (Channel && Channel->IsInputKind())
        mChannel = Channel;
}
