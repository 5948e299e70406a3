/*
 * Builds the meters of a channel strip tile and links them to the mixer's metering data. The
 * constructor looks up the channel, BuildMeters lays out the widgets and makes a driver for each
 * meter, and the link methods then tie those drivers to metering points and reduction parameters.
 * When global sources are given, a change of source relinks the main meter through
 * ChangeMeteringSourceType. Separately, resizes of the tile or of the main meter lead to
 * PlaceReductionMeters, which lines the compressor bar up with the main meter's scale. A tile
 * without a channel has no meters and no drivers.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The main meter's range and the reduction meters' range and scale, in
// 1/256 dB.
constexpr GAIN kMainMeterMinimum = -12288;
// In these units -6400 is -25 dB and 4608 is 18 dB, the same value that tops the meter scale
// below.
constexpr GAIN kReductionMinimum = -6400;
constexpr GAIN kReductionScaleOffset = 4608;
constexpr int kReductionMeterStyle = 2;
// The scale the meter column is laid against: -30 to +18 dB.
constexpr int kMeteredScaleMinimum = -7680;
constexpr int kMeteredScaleMaximum = 4608;
// Parameters that carry gain reduction: the compressor's and gate's
// intermediates, and the meter driver that shows it.
constexpr UWORD kCompReductionParameter = 4103;
constexpr UWORD kGateReductionParameter = 4101;
constexpr UWORD kMeterDriverReductionParameter = 4102;
} // namespace

cChannelStripWithMeters::cChannelStripWithMeters(cChannel* Channel, QString Prefix, bool ShowType,
                                                 cMeteringSourcesSlaveQObject* Sources, int Width, int MeterWidth,
                                                 QWidget* Parent)
    : cChannelStripWithMeters(Channel ? Channel->GetChannelStripKey() : sChannelStripKey(), Prefix, ShowType, Sources,
                              Width, MeterWidth, Parent)
{
}

cChannelStripWithMeters::cChannelStripWithMeters(sChannelStripKey Key, QString Prefix, bool ShowType,
                                                 cMeteringSourcesSlaveQObject* Sources, int Width, int MeterWidth,
                                                 QWidget* Parent)
    : cChannelStripWidget(Key, false, false, ShowType, true, Qt::Vertical, Width, Parent), mMeterWidth(MeterWidth)
{
    // The shown key is looked up, not the given one. mChannel stays null when the tile is invalid
    // or there is no channel manager, and the other methods take that null as "no meters".
    if (mValid && cUIManagerHolder::HasInstance() && cUIManagerHolder::Instance()->GetChannelManager())
        mChannel = cUIManagerHolder::Instance()->GetChannelManager()->GetChannel(mShownKey);
    // A blank tile has no panel to put meters in. A tile with a type but no channel does go on,
    // and its meter row then holds just the two spacers.
    if (mShownKey.mType == eNoChannelStrip)
        return;
    BuildMeters(Prefix, Sources);
}

cChannelStripWithMeters::~cChannelStripWithMeters() = default;

// Driver is an output: it receives the new driver, made under the meter's own name. LinkGRMeters
// later reads the name back from the driver as the target of its parameter assignment.
cMeterWidget* cChannelStripWithMeters::MakeReductionMeter(const QString& Name, cMeterWidgetDriverWrapper*& Driver)
{
    auto* meter = new cMeterWidget(mPanel);
    meter->setObjectName(Name);
    meter->Init(kReductionMinimum, 0, cMeterWidget::eMeterStyle(kReductionMeterStyle), nullptr,
                kReductionScaleOffset);
    meter->DisableOverlay(true);
    Driver = new cMeterWidgetDriverWrapper(meter, Name.toLocal8Bit().constData());
    // The steps are the 16-bit extremes up and down, well beyond the meter's whole span of 6400.
    Driver->SetAttackAndDecayStep(32767, -32767);
    return meter;
}

void cChannelStripWithMeters::BuildMeters(const QString& Prefix, cMeteringSourcesSlaveQObject* Sources)
{
    // The panel already fills the tile without margins.
    auto* meterLayout = new QHBoxLayout();
    meterLayout->setSpacing(ScaledPixels(1));
    meterLayout->setContentsMargins(0, ScaledPixels(3), 0, 0);
    meterLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    if (mChannel) {
        // The id text can contain line breaks meant for the label; they become spaces before the
        // text goes into object names. Prefix is what keeps the names apart when the same channel
        // has tiles in several places.
        const QString id = QString(mIdText).replace('\n', ' ');
        const QString base = QString::asprintf("%s %s", Prefix.toLocal8Bit().constData(), id.toLocal8Bit().constData());
        mMainMeter = new cStereoReadyMeterContainer(mPanel);
        mMainMeter->setFixedWidth(mMeterWidth);
        // The layout decides the meter's height, so its resize events are watched to keep the
        // compressor bar in line with it.
        mMainMeter->installEventFilter(this);
        const QString mainName = base + " Main Meter ";
        mMainMeter->setObjectName(mainName);
        meterLayout->addWidget(mMainMeter, 1);
        mMainMeter->Init(kMainMeterMinimum, 0);
        mMainMeterDriver = new cStereoReadyMeterDriverWrapper(mMainMeter, mainName.toLocal8Bit().constData());
        if (mChannel->IsStereo())
            mMainMeterDriver->SetStereo(true);

        // The compressor bar is made even for a channel with a gate alone: it holds its place in
        // the column and keeps the gate indicator at the bottom. LinkGRMeters leaves such a bar
        // unlinked.
        if (mChannel->HasComp() || mChannel->HasGate()) {
            auto* column = new QVBoxLayout();
            column->setSpacing(ScaledPixels(2));
            column->setContentsMargins(0, ScaledPixels(5), 0, 0);
            mGRSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            column->addItem(mGRSpacer);
            mCompMeter = MakeReductionMeter(base + " Comp GR Meter ", mCompMeterDriver);
            mCompMeter->setMinimumHeight(ScaledPixels(62));
            mCompMeter->setFixedWidth(ScaledPixels(6));
            column->addWidget(mCompMeter);
            column->addStretch(1);
            if (mChannel->HasGate()) {
                mGateMeter = MakeReductionMeter(base + " Gate GR Meter ", mGateMeterDriver);
                // Rounded, where ScaledPixels truncates: at a scale of 1.3 the 6 pixels come to
                // 7.8, giving a gate square of 8 beside a compressor bar 7 wide.
                const int side = static_cast<int>(std::lround(6 * Scale()));
                mGateMeter->setFixedSize(side, side);
                column->addWidget(mGateMeter);
            }
            meterLayout->addLayout(column);
        }
    }
    meterLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mPanelLayout->insertLayout(0, meterLayout, 1);
    if (!mChannel)
        return;

    // With global sources the point is the source type chosen for the channel's kind plus the
    // channel's own number. A channel that is neither input nor mix gets no main link here, just
    // as ChangeMeteringSourceType ignores it.
    if (Sources) {
        connect(Sources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
                &cChannelStripWithMeters::ChangeMeteringSourceType);
        if (mChannel->IsInputKind())
            LinkMainMeter({Sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT),
                           mChannel->GetChannelNumber()});
        else if (mChannel->IsMixKind())
            LinkMainMeter({Sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_MIX),
                           mChannel->GetChannelNumber()});
    } else {
        LinkMainMeter(mChannel->GetMainMeterPoint());
    }
    LinkGRMeters();
}

void cChannelStripWithMeters::LinkMainMeter(sMeterPoint Point)
{
    // Needs a tile with a channel, since the driver exists only then.
    cGUIMeteringUtility::LinkToMeteringRepeater(mMainMeterDriver, Point);
}

void cChannelStripWithMeters::UnlinkMainMeter()
{
    if (mMainMeterDriver)
        mMainMeterDriver->UnlinkMeters();
}

void cChannelStripWithMeters::LinkGRMeters()
{
    if (!mChannel)
        return;
    // The driver alone is not enough as a test, because a gate-only channel has a compressor
    // driver too.
    if (mCompMeterDriver && mChannel->HasComp()) {
        mCompMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater,
                               cMeteringUtility::GetParamPoint(mChannel->GetCompGRMeterPoint()), 0);
        // Besides the metering point linked above, the reduction value itself is assigned from the
        // compressor's intermediate object to the parameter of the meter driver that displays it.
        CreateAssignmentsUtility(mChannel->GetCompIntermediateName(), kCompReductionParameter,
                                 mCompMeterDriver->GetObjectName(), kMeterDriverReductionParameter, false, 0, 1);
    }
    if (mGateMeterDriver && mChannel->HasGate()) {
        mGateMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater,
                               cMeteringUtility::GetParamPoint(mChannel->GetGateGRMeterPoint()), 0);
        CreateAssignmentsUtility(mChannel->GetGateIntermediateName(), kGateReductionParameter,
                                 mGateMeterDriver->GetObjectName(), kMeterDriverReductionParameter, false, 0, 1);
    }
}

void cChannelStripWithMeters::ChangeMeteringSourceType(eMeterType NewSourcePoint,
                                                       cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (!mChannel)
        return;
    // The signal covers both locations and reaches every tile connected to it, so a tile reacts
    // only when the location matches its channel's kind: a new mix source leaves input tiles
    // alone.
    const bool input = MeterLocation == cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT && mChannel->IsInputKind();
    const bool mix = MeterLocation == cMeteringSourcesSlaveQObject::METER_LOCATION_MIX && mChannel->IsMixKind();
    if (!input && !mix)
        return;
    // The old point is released before the new one is linked; the channel number stays the same
    // and only the source type changes.
    UnlinkMainMeter();
    LinkMainMeter({NewSourcePoint, mChannel->GetChannelNumber()});
}

void cChannelStripWithMeters::resizeEvent(QResizeEvent* event)
{
    cChannelStripWidget::resizeEvent(event);
    // Until the layout has placed the main meter on the screen, the height a
    // bare tile's label and name leave it; then its own (see eventFilter).
    const bool laidOut = mMainMeter && mMainMeter->isVisible();
    // At a scale of 1, a tile 300 high gives 300 - 98 = 202 as the provisional meter height. A
    // tile lower than its label and name gives a negative height, which PlaceReductionMeters
    // ignores.
    PlaceReductionMeters(laidOut ? mMainMeter->height() : static_cast<int>(height() - kBaseHeight * Scale()));
}

bool cChannelStripWithMeters::eventFilter(QObject* Watched, QEvent* Event)
{
    // The main meter gets what the name plate, the label and the spacings
    // leave of the tile, more than a bare tile's 98 pixels: the bar follows
    // the meter as laid out, or it ends below the meter's -20 dB mark.
    if (Watched == mMainMeter && Event->type() == QEvent::Resize)
        PlaceReductionMeters(mMainMeter->height());
    // The event is only observed here; the base filter still decides whether it is consumed.
    return cChannelStripWidget::eventFilter(Watched, Event);
}

void cChannelStripWithMeters::PlaceReductionMeters(int MeterHeight)
{
    // Placed again only for a new height: the layout pass this asks for
    // resizes the meter once more, to the same height.
    if (!mGRSpacer || !mCompMeter || MeterHeight <= 0 || MeterHeight == mPlacedMeterHeight)
        return;
    mPlacedMeterHeight = MeterHeight;
    const int h = MeterHeight;
    // Both marks are heights measured up from the meter's bottom, while the column is filled from
    // the top, hence h - zero below.
    const int zero = cScaleUtility::GetHeightFromGain(0, kMeteredScaleMinimum, kMeteredScaleMaximum, h);
    const int minus20 = cScaleUtility::GetHeightFromGain(-5120, kMeteredScaleMinimum, kMeteredScaleMaximum, h);
    // The 6 is the column's top margin of 5 plus one pixel of overlap. At scale 1 with h 200, zero
    // 120 and minus20 40, the spacer is 74, so the bar starts at 79, one pixel above the 0 dB mark
    // at 80. Its height of 82 ends it at 161, one pixel past the -20 dB mark at 160.
    mGRSpacer->changeSize(0, static_cast<int>(h - zero - 6 * Scale()), QSizePolicy::Minimum, QSizePolicy::Fixed);
    mCompMeter->setFixedHeight(static_cast<int>(2 * Scale()) + (zero - minus20));
    // Qt does not notice changeSize on a spacer already in a layout; without the invalidation the
    // old spacer height would stay in use.
    if (QLayout* layout = mPanelLayout)
        layout->invalidate();
}
