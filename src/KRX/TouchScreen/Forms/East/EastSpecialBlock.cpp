/*
 * Builds the display for one soft rotary block: meters and a graph for an upper gate or compressor
 * block, a side chain panel and a gain reduction history for a lower one. The constructor picks a
 * Create method by block type; that method makes the widgets first and then links them, either to
 * the locked channel's rack objects or to the channel selector. Links are made by name, so a
 * widget's driver and its link must build the same name through ChildName. When the block follows
 * the selection, SetSelectedChannel supplies what those links do not carry: the history's channel,
 * the right meter's visibility and the side chain's own key.
 */
#include "KRX/TouchScreen/Forms/East/EastSpecialBlock.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GateGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace EastSpecialBlockLocal {
const char* const kMeteringRepeater = "Metering Repeater";
constexpr UWORD kMeterDisplayState = 4102;
constexpr UWORD kSideChainBypass = 4099;
constexpr UWORD kSideChainFirstBand = 4104;
constexpr UWORD kSideChainSecondBand = 4105;
constexpr UWORD kSideChainSource = 4096;
constexpr GAIN kMeterBottom = -23040; // -90 dB
constexpr GAIN kMeterTop = 512;       // +2 dB
// In the same steps of 1/256 dB as the two above: -6400 / 256 = -25 dB.
constexpr GAIN kReductionBottom = -6400;
constexpr GAIN kScaleOffset = 4608;

// One parameter assignment between two named objects: the parameter number on each side, and
// whether it is made two-way.
struct sLink {
    UWORD source;
    UWORD destination;
    bool twoWay;
};

// Puts the rack's host prefix before the formatted name; with no rack found the prefix is empty.
// The format must take exactly one int. The prefix is copied into path before the buffer is
// reused, and each part is cut at kPathSize - 1 characters.
QByteArray RackName(const char* format, int number)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), "%s", rack ? rack->GetHostPrefix() : "");
    QByteArray path(name);
    std::snprintf(name, sizeof(name), format, number);
    return path + QByteArray(name);
}

// The source object for the parameter links of a block that follows the selection.
QByteArray SelectorName()
{
    return QByteArray(cSurfacePrefix::Get()) + cSideChainSelectQObject::kChannelSelectorName;
}

// Makes one assignment per entry, all between the same two objects; the names must outlive only
// the call to this function.
void Links(const QByteArray& source, const QByteArray& destination, std::initializer_list<sLink> links)
{
    for (const sLink& link : links)
        CreateAssignmentsUtility(source.constData(), link.source, destination.constData(), link.destination,
                                 link.twoWay, 0, 1);
}

// Converts the meter point to a parameter of the metering repeater and links the driver there; a
// null driver is skipped.
void LinkMeter(cMeterWidgetDriverWrapper* driver, const sMeterPoint& point)
{
    if (driver)
        driver->Link(kMeteringRepeater, cMeteringUtility::GetParamPoint(point), 0);
}

// The right-hand partner of a stereo point; (0, 0), logged, when there is none.
sMeterPoint RightHandPoint(const sMeterPoint& point)
{
    sMeterPoint right;
    if (cGUIMeteringUtility::GetRHSMeterPoint(point, right))
        return right;
    QZ_ERROR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(point.mType), int(point.mNumber));
    return sMeterPoint{eMeterType(0), 0};
}
} // namespace EastSpecialBlockLocal

cEastSpecialBlock::cEastSpecialBlock(UBYTE pageIndex, bool top, sSoftControlBlock block, QWidget* parent)
    : QWidget(parent), mPageIndex(pageIndex), mTop(top), mBlock(block)
{
    setObjectName("cEastSpecialBlock");
    // The Create methods also link, so page index, position and block must be set by now: they go
    // into the child names and the choice of links. Another block type leaves the widget without
    // children.
    switch (Type()) {
    case eSoftRotaryBlockGateUpper: CreateGate1(); break;
    case eSoftRotaryBlockGateLower: CreateGate2(); break;
    case eSoftRotaryBlockCompressorUpper: CreateComp1(); break;
    case eSoftRotaryBlockCompressorLower: CreateComp2(); break;
    default: break;
    }
}

// Page index 0 at the top with "GateGraph" gives "East Page 1 Top GateGraph". The page and
// position keep the same kind of widget in different blocks apart. Changing the format is harmless
// only while drivers and links both take their names from here.
QByteArray cEastSpecialBlock::ChildName(const char* what) const
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), "East Page %d %s %s", mPageIndex + 1, mTop ? "Top" : "Bottom", what);
    return QByteArray(name);
}

sChannelStripKey cEastSpecialBlock::LockedKey() const
{
    return mBlock.LockedChannel();
}

// For the right half of a stereo pair this returns the left partner, so number and meter points
// are then those of the left side. Null when the manager has no channel for the key, which callers
// must check.
cChannel* cEastSpecialBlock::LockedChannel() const
{
    cChannel* channel = cUIManagerHolder::Instance()->GetChannel(LockedKey());
    if (channel && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    return channel;
}

// Returns the meter and hands its driver back through the last argument. The widget's object name
// is the bare text, while the driver gets the full ChildName, the one that Links must address.
cMeterWidget* cEastSpecialBlock::MakeMeter(const char* what, QRect area, GAIN bottom, GAIN top, int style,
                                           cMeterWidgetDriverWrapper** driver)
{
    auto* meter = new cMeterWidget(this);
    meter->setObjectName(what);
    meter->setGeometry(cScreenScaling::GetScaledGeometry(area));
    meter->Init(bottom, top, cMeterWidget::eMeterStyle(style), nullptr, EastSpecialBlockLocal::kScaleOffset);
    *driver = new cMeterWidgetDriverWrapper(meter, ChildName(what).constData());
    return meter;
}

// Runs exactly one of the two link methods, or neither for another behaviour. Call it last in a
// Create method: the link methods use the drivers and widgets directly.
void cEastSpecialBlock::LinkForBehaviour(void (cEastSpecialBlock::*locked)(), void (cEastSpecialBlock::*followSel)())
{
    if (Behaviour() == eSoftRotaryChannelLocked)
        (this->*locked)();
    else if (Behaviour() == eSoftRotaryFollowSel)
        (this->*followSel)();
}

void cEastSpecialBlock::CreateGate1()
{
    using namespace EastSpecialBlockLocal;
    mSideChainOutputMeter = MakeMeter("SideChainOutputMeter", QRect(0, 0, 7, 65), kMeterBottom, kMeterTop,
                                      cMeterWidget::eMeterStyleTiny, &mSideChainOutputDriver);
    mGateGraph = new cGateGraphWidget(this);
    mGateGraph->setObjectName("GateGraph");
    mGateGraph->setGeometry(cScreenScaling::GetScaledGeometry(10, 0, 65, 65));
    mGateGraph->GetGraph()->Init(ChildName("GateGraph").constData());
    // Disabled, so the graph displays values but takes no mouse or key input.
    mGateGraph->setEnabled(false);
    mGainReductionMeter = MakeMeter("GainReductionMeter", QRect(78, 0, 7, 65), kReductionBottom, 0,
                                    cMeterWidget::eMeterStyleTinyGainReduction, &mGainReductionDriver);
    // Both steps are larger in size than the meter's whole span of 6400, so a single step can
    // cover the full scale.
    mGainReductionDriver->SetAttackAndDecayStep(0x7FFF, -0x7FFF);
    LinkForBehaviour(&cEastSpecialBlock::ChannelLockedLinkGate1, &cEastSpecialBlock::FollowSelLinkGate1);
}

void cEastSpecialBlock::CreateComp1()
{
    using namespace EastSpecialBlockLocal;
    // The first three widgets take the same places as in CreateGate1; the output meters are added
    // to their right.
    mSideChainOutputMeter = MakeMeter("SideChainOutputMeter", QRect(0, 0, 7, 65), kMeterBottom, kMeterTop,
                                      cMeterWidget::eMeterStyleTiny, &mSideChainOutputDriver);
    mCompressorGraph = new cCompressorGraphWidget(this);
    mCompressorGraph->setObjectName("CompressorGraph");
    mCompressorGraph->setGeometry(cScreenScaling::GetScaledGeometry(10, 0, 65, 65));
    mCompressorGraph->Init(ChildName("CompressorGraph").constData());
    mCompressorGraph->setEnabled(false);
    mGainReductionMeter = MakeMeter("GainReductionMeter", QRect(78, 0, 7, 65), kReductionBottom, 0,
                                    cMeterWidget::eMeterStyleTinyGainReduction, &mGainReductionDriver);
    mGainReductionDriver->SetAttackAndDecayStep(0x7FFF, -0x7FFF);
    mLeftOutputMeter = MakeMeter("LeftProcessingOutputMeter", QRect(88, 0, 7, 65), kMeterBottom, kMeterTop,
                                 cMeterWidget::eMeterStyleTiny, &mLeftOutputDriver);
    // Made for a mono channel too, because a block that follows the selection can move to a stereo
    // one later; SetSelectedChannel then shows or hides it.
    mRightOutputMeter = MakeMeter("RightProcessingOutputMeter", QRect(94, 0, 7, 65), kMeterBottom, kMeterTop,
                                  cMeterWidget::eMeterStyleTiny, &mRightOutputDriver);
    LinkForBehaviour(&cEastSpecialBlock::ChannelLockedLinkComp1, &cEastSpecialBlock::FollowSelLinkComp1);
}

void cEastSpecialBlock::CreateGate2()
{
    // Panel and history must exist before the links: the locked variant hands mHistory to the
    // history manager, and the other calls mSideChainSource.
    CreateSideChainPanel();
    CreateHistory();
    LinkForBehaviour(&cEastSpecialBlock::ChannelLockedLinkGate2, &cEastSpecialBlock::FollowSelLinkGate2);
}

void cEastSpecialBlock::CreateComp2()
{
    // The same order as in CreateGate2, for the same reason.
    CreateSideChainPanel();
    CreateHistory();
    LinkForBehaviour(&cEastSpecialBlock::ChannelLockedLinkComp2, &cEastSpecialBlock::FollowSelLinkComp2);
}

void cEastSpecialBlock::CreateHistory()
{
    mHistory = new cHistogramWidget(this);
    mHistory->setObjectName("GainReductionHistory");
    // Starts at 56, below the side chain panel, which is 46 high in the same unscaled units.
    mHistory->setGeometry(cScreenScaling::GetScaledGeometry(0, 56, 101, 40));
    // Covers the same range as the gain reduction meters, -6400 to 0.
    mHistory->Init(EastSpecialBlockLocal::kReductionBottom, 0, 500);
}

void cEastSpecialBlock::CreateSideChainPanel()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to whole pixels: a factor of 1.5 gives 101 * 1.5 = 151.5, so 152, by 46 * 1.5 = 69.
    const QSize size(int(std::lround(101 * s)), int(std::lround(46 * s)));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    const QColor background(82, 87, 92);
    picture.fill(background);
    {
        // The inner scope ends the painter before the picture is handed to the image widget.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(background);
        QLinearGradient gradient(QPointF(size.width() / 2.0, 0), QPointF(size.width() / 2.0, size.height()));
        // An alpha of 205 out of 255 lets about a fifth of the background colour through the
        // gradient.
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        painter.setBrush(gradient);
        // The half pixel inset is outweighed by growing the area by s on each side, which pushes
        // the outline off the picture. At a factor of 1 the area runs from -0.5 to 101.5 across
        // and from -0.5 to 46.5 down, so the gradient reaches the edges.
        const QRectF area = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5).adjusted(-s, -s, s, s);
        painter.drawRoundedRect(area, 2 * s, 2 * s);
    }
    mSideChainPanel = new cImageWidget(this);
    mSideChainPanel->setObjectName("SideChainPanel");
    mSideChainPanel->setFixedSize(size);
    mSideChainPanel->SetImage(picture);

    // The key that counts as "Self Keyed" in NotifySourceText. A locked block has it from the
    // start; a block that follows the selection holds a default key until SetSelectedChannel
    // brings the first channel.
    mOwnKey = Behaviour() == eSoftRotaryChannelLocked ? LockedKey() : sChannelStripKey();
    mSideChainSource = new cSideChainSelectQObject(this, ChildName("SideChainSource").constData());
    // Connected before the Create method links the source, so a selection reported during linking
    // already reaches the text.
    connect(mSideChainSource, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cEastSpecialBlock::SetTargetChannelStripKey);

    cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* caption = new cTextDisplay(tr("SC Src"), fonts->mStyleArial10_D1D3D4, mSideChainPanel);
    caption->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 50, 13));
    // Starts empty; NotifySourceText fills it once a source or a selected channel is known.
    mSourceText = new cTextDisplay(QString(), fonts->mStyleArial11_FFFFFF, mSideChainPanel);
    mSourceText->setObjectName("SourceText");
    mSourceText->setGeometry(cScreenScaling::GetScaledGeometry(0, 13, 52, 30));

    mSideChainGraph = new cParametricWidget(mSideChainPanel);
    mSideChainGraph->setObjectName("SideChainGraph");
    mSideChainGraph->setGeometry(cScreenScaling::GetScaledGeometry(53, 4, 44, 38));
    mSideChainGraph->Init(ChildName("SideChainGraph").constData(), PEQ_MODE_SIDECHAIN_FILTERS, nullptr, nullptr);
    mSideChainGraph->SetEQType(0, 4);
    mSideChainGraph->SetEQType(1, 3);
    mSideChainGraph->HideAllGridLines(true);
    mSideChainGraph->SetFillSeparateCurves(false);
    // Display only, like the graphs of the upper blocks.
    mSideChainGraph->setEnabled(false);
}

void cEastSpecialBlock::ChannelLockedLinkGate1()
{
    using namespace EastSpecialBlockLocal;
    // A channel without a gate has no gate meter points either: nothing to link.
    cChannel* channel = LockedChannel();
    if (!channel || !channel->HasGate())
        return;
    LinkMeter(mSideChainOutputDriver, channel->GetPostGateSCMeterPoint());
    LinkMeter(mGainReductionDriver, channel->GetGateGRMeterPoint());
    // Channel numbers count from 0 and rack names from 1: number 4 gives "Gate, Input Channel 05 -
    // Intermediate" after the prefix.
    const QByteArray gate = RackName("Gate, Input Channel %02d - Intermediate", channel->GetChannelNumber() + 1);
    Links(gate, ChildName("GateGraph"),
          {{4101, cGateGraphDriver::kInMethod, true},
           {4099, cGateGraphDriver::kDepthMethod, true},
           {4096, cGateGraphDriver::kThresholdMethod, true}});
    // The parameter behind the graph's kInMethod also sets the meter's display state, but one way,
    // as the meter only shows it.
    Links(gate, ChildName("GainReductionMeter"), {{4101, kMeterDisplayState, false}});
}

// Needs no channel: repeater parameters and selector name are fixed, so these links are made once
// and stay in place when the selection changes.
void cEastSpecialBlock::FollowSelLinkGate1()
{
    using namespace EastSpecialBlockLocal;
    mSideChainOutputDriver->Link(kMeteringRepeater, 6233, 0);
    mGainReductionDriver->Link(kMeteringRepeater, 6232, 0);
    Links(SelectorName(), ChildName("GateGraph"),
          {{4127, cGateGraphDriver::kInMethod, true},
           {4124, cGateGraphDriver::kDepthMethod, true},
           {4123, cGateGraphDriver::kThresholdMethod, true}});
    Links(SelectorName(), ChildName("GainReductionMeter"), {{4127, kMeterDisplayState, false}});
}

void cEastSpecialBlock::ChannelLockedLinkComp1()
{
    using namespace EastSpecialBlockLocal;
    cChannel* channel = LockedChannel();
    if (!channel || !channel->HasComp())
        return;
    LinkMeter(mSideChainOutputDriver, channel->GetPostCompSCMeterPoint());
    LinkMeter(mGainReductionDriver, channel->GetCompGRMeterPoint());
    LinkMeter(mLeftOutputDriver, channel->GetPostCompMeterPoint());
    // A mono channel has no right-hand point, so its right driver stays unlinked.
    if (channel->IsStereo())
        LinkMeter(mRightOutputDriver, RightHandPoint(channel->GetPostCompMeterPoint()));
    // Rack names are built for input and mix channels only. Another kind with a compressor returns
    // here with its meters linked and its graph not.
    QByteArray compressor;
    if (channel->IsInputKind())
        compressor = RackName("Compressor, Input Channel %02d - Intermediate", channel->GetChannelNumber() + 1);
    else if (channel->IsMixKind())
        compressor = RackName("Compressor, Mix Channel %02d - Intermediate", channel->GetChannelNumber() + 1);
    else
        return;
    using D = cCompressorGraphDriver;
    // Two-way, unlike the display state below, which only flows towards the meter.
    Links(compressor, ChildName("CompressorGraph"),
          {{4103, D::kInMethod, true},
           {4102, D::kMakeUpGainMethod, true},
           {4096, D::kThresholdMethod, true},
           {4098, D::kRatioMethod, true},
           {4097, D::kKneeMethod, true},
           {4104, D::kTypeMethod, true}});
    Links(compressor, ChildName("GainReductionMeter"), {{4103, kMeterDisplayState, false}});
}

void cEastSpecialBlock::FollowSelLinkComp1()
{
    using namespace EastSpecialBlockLocal;
    mSideChainOutputDriver->Link(kMeteringRepeater, 6235, 0);
    mGainReductionDriver->Link(kMeteringRepeater, 6234, 0);
    mLeftOutputDriver->Link(kMeteringRepeater, 6236, 0);
    // Linked whether or not the selected channel is stereo; for a mono one SetSelectedChannel
    // hides the meter instead.
    mRightOutputDriver->Link(kMeteringRepeater, 6237, 0);
    using D = cCompressorGraphDriver;
    Links(SelectorName(), ChildName("CompressorGraph"),
          {{4168, D::kInMethod, true},
           {4167, D::kMakeUpGainMethod, true},
           {4163, D::kThresholdMethod, true},
           {4165, D::kRatioMethod, true},
           {4164, D::kKneeMethod, true},
           {4169, D::kTypeMethod, true}});
    Links(SelectorName(), ChildName("GainReductionMeter"), {{4168, kMeterDisplayState, false}});
}

void cEastSpecialBlock::ChannelLockedLinkGate2()
{
    using namespace EastSpecialBlockLocal;
    cChannel* channel = LockedChannel();
    if (!channel || !channel->IsInputKind())
        return;
    // Hands the history over here because a locked block gets no channel from SetSelectedChannel,
    // which returns early for it.
    ConnectHistory(false, channel);
    mHistoryChannel = channel;
    const int number = channel->GetChannelNumber() + 1;
    // The bypass is only shown, so it is linked one way; the two filter bands are linked both
    // ways.
    Links(RackName("SCF Gate, Input Channel %02d - Intermediate", number), ChildName("SideChainGraph"),
          {{4099, kSideChainBypass, false}, {4104, kSideChainFirstBand, true}, {4105, kSideChainSecondBand, true}});
    Links(RackName("SC Select Gate, Input Channel %02d - Intermediate", number), ChildName("SideChainSource"),
          {{4096, kSideChainSource, false}});
}

// Leaves the history alone, since no channel is known yet; SetSelectedChannel connects it.
void cEastSpecialBlock::FollowSelLinkGate2()
{
    using namespace EastSpecialBlockLocal;
    Links(SelectorName(), ChildName("SideChainGraph"),
          {{4126, kSideChainBypass, false}, {4119, kSideChainFirstBand, true}, {4120, kSideChainSecondBand, true}});
    // False stands for the gate, true for the compressor, as in ConnectHistory.
    mSideChainSource->LinkToChannelSelector(false);
}

void cEastSpecialBlock::ChannelLockedLinkComp2()
{
    using namespace EastSpecialBlockLocal;
    cChannel* channel = LockedChannel();
    if (!channel || !channel->HasComp())
        return;
    // Done before the channel kind is looked at, so a channel with a compressor that is neither
    // input nor mix still gets its history, though no side chain links.
    ConnectHistory(true, channel);
    mHistoryChannel = channel;
    const int number = channel->GetChannelNumber() + 1;
    // Two rack objects are involved: the compressor holds the filter parameters, and a separate
    // selector object holds the side chain source.
    QByteArray compressor, source;
    if (channel->IsInputKind()) {
        compressor = RackName("Compressor, Input Channel %02d - Intermediate", number);
        source = RackName("SC Select Compressor, Input Channel %02d - Intermediate", number);
    } else if (channel->IsMixKind()) {
        compressor = RackName("Compressor, Mix Channel %02d - Intermediate", number);
        source = RackName("SC Select Compressor, Mix Channel %02d - Intermediate", number);
    } else {
        return;
    }
    Links(compressor, ChildName("SideChainGraph"),
          {{4115, kSideChainBypass, false}, {4118, kSideChainFirstBand, true}, {4119, kSideChainSecondBand, true}});
    Links(source, ChildName("SideChainSource"), {{4096, kSideChainSource, false}});
}

void cEastSpecialBlock::FollowSelLinkComp2()
{
    using namespace EastSpecialBlockLocal;
    Links(SelectorName(), ChildName("SideChainGraph"),
          {{4162, kSideChainBypass, false}, {4158, kSideChainFirstBand, true}, {4159, kSideChainSecondBand, true}});
    // True picks the compressor's side chain source, where FollowSelLinkGate2 passes false.
    mSideChainSource->LinkToChannelSelector(true);
}

// Passes the manager both the channel shown so far and the new one, so mHistoryChannel may change
// only after that call.
void cEastSpecialBlock::ConnectHistory(bool compressor, cChannel* channel)
{
    // The application's history manager; a test or a start without one only
    // remembers the channel.
    if (cHistogramManager* manager = cHistogramManager::Instance()) {
        if (compressor)
            manager->ConnectCompWidget(mHistory, mHistoryChannel, channel);
        else
            manager->ConnectGateWidget(mHistory, mHistoryChannel, channel);
    }
    mHistoryChannel = channel;
}

// Ignored for a null channel and for a block that does not follow the selection: a locked block
// keeps the channel its links were made for.
void cEastSpecialBlock::SetSelectedChannel(cChannel* channel)
{
    if (!channel || Behaviour() != eSoftRotaryFollowSel)
        return;
    if (mRightOutputMeter)
        mRightOutputMeter->setVisible(channel->IsStereo());
    if (mHistory) {
        // The history moves only to a channel that has the matching processor; otherwise it stays
        // connected to the one before.
        if (Type() == eSoftRotaryBlockCompressorLower && channel->HasComp()) {
            ConnectHistory(true, channel);
        } else if (Type() == eSoftRotaryBlockGateLower && channel->HasGate()) {
            ConnectHistory(false, channel);
        }
    }
    if (mSourceText) {
        // A new own key can change the text while the source stays the same. With input 3 as the
        // source, selecting input 3 shows "Self Keyed" and selecting input 4 shows the name of
        // input 3.
        mOwnKey = channel->GetChannelStripKey();
        NotifySourceText();
    }
}

void cEastSpecialBlock::CompressorTypeChanged(eCompressType type)
{
    // The cast turns a negative value into a very large one, so a single comparison admits 0 to 4
    // only.
    if (unsigned(type) <= 4 && mCompressorGraph)
        mCompressorGraph->show();
}

// Reached through NetworkSelectedSource when the side chain source changes.
void cEastSpecialBlock::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    mTargetKey = TargetChannelStripKey;
    NotifySourceText();
}

// Rebuilds the text from the target and own keys. It runs when either key is set and again when
// the named source channel is renamed, so it must give the same result however often it is called.
void cEastSpecialBlock::NotifySourceText()
{
    if (!mSourceText)
        return;
    // Dropped on each run, so at most one name connection exists. Without this, renamed former
    // sources would still call back and repeated runs would pile up connections.
    disconnect(mNameConnection);
    mNameConnection = {};
    QString text;
    // Compared before the channel is looked up, so a self-keyed block needs no channel. The text
    // holds no name, so no connection is made either.
    if (mTargetKey == mOwnKey) {
        text = tr("Self Keyed");
    } else if (cChannel* channel = cUIManagerHolder::Instance()->GetChannel(mTargetKey); !channel) {
        text = QString("Unknown: %1, %2").arg(int(mTargetKey.mType)).arg(int(mTargetKey.mNumber));
    } else {
        // The right half of a pair appears under its left partner's name, and the connection below
        // then watches that partner too. Type and number still come from the target key.
        if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
            channel = channel->GetPairedChannel();
        const eChannelStripType type = mTargetKey.mType;
        bool named = true;
        switch (type) {
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip:
        case eMonoAuxChannelStrip:
        case eStereoAuxChannelStrip:
        case eMonoFXSendChannelStrip:
        case eStereoFXSendChannelStrip:
        case eMonoMatrixChannelStrip:
        case eStereoMatrixChannelStrip:
            // Both strings go into one arg() call, which replaces the markers in a single pass: a
            // channel named "A%2" keeps its "%2" as text. Chained calls would substitute inside
            // the name.
            text = QString("%1 - %2").arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortName(type, true));
            break;
        case eInputChannelStrip:
            // A stereo input gets the stereo prefix between its name and its type.
            if (channel->IsStereo())
                text = QString("%1 - %2 %3")
                           .arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                                cProjectUIUtility::GetChannelTypeShortName(type, true));
            else
                text = QString("%1 - %2").arg(channel->GetName(), cProjectUIUtility::GetChannelTypeShortName(type, true));
            break;
        case eMainChannelStrip:
            // Main channels are told apart by number, so the description comes from the key's
            // number instead of the type.
            text = QString("%1 - %2").arg(channel->GetName(),
                                          cProjectUIUtility::GetMainChannelTypeDescription(mTargetKey.mNumber));
            break;
        default:
            // This text shows only type and number, so there is no name to follow.
            named = false;
            text = QString("Unhandled: %1, %2").arg(int(type)).arg(int(mTargetKey.mNumber));
        }
        // The overload must be picked by hand for connect. Its string argument is dropped, as the
        // slot takes none and reads GetName() afresh.
        if (named)
            mNameConnection = connect(channel, QOverload<QString>::of(&cChannel::NameChanged), this,
                                      &cEastSpecialBlock::NotifySourceText);
    }
    mSourceText->SetText(text);
}
