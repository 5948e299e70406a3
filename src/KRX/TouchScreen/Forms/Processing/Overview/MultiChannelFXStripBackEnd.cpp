#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

namespace Links = MultiChannelStripLinks;

namespace {

bool IsFXChannel(const cChannel* channel) { return channel && (channel->IsFXSend() || channel->IsFXReturnKind()); }

} // namespace

cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject* parent)
    : QObject(parent),
      mGate(new cStripChannelChangeGate([this](cChannel* channel) { return ApplyChannel(channel); }, this))
{
    // Made by QML: a file loaded alone has no holder to follow.
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelFXStripBackEnd::UpdatePanVisibility);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    }
    UpdatePanVisibility();
}

cMultiChannelFXStripBackEnd::~cMultiChannelFXStripBackEnd() = default;

QObject* cMultiChannelFXStripBackEnd::GetMultiChannelWidgetObject() const { return mWidget.data(); }

QString cMultiChannelFXStripBackEnd::DriverName(const char* format) const
{
    return QString::asprintf(format, mStripIndex);
}

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    if (index == -1 || index == mStripIndex)
        return;
    if (mStripIndex != -1)
        QZ_ERROR("Strip index should not be changed");
    mStripIndex = index;
    emit stripIndexChanged();
}

void cMultiChannelFXStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    cMultiChannelWidget* multi = qobject_cast<cMultiChannelWidget*>(widget);
    if (multi == mWidget)
        return;
    mWidget = multi;
    LinkGroup(ePan, false);
    emit multiChannelWidgetChanged();
}

// Each setter names its driver once, links its group and tells QML.
#define MC_FX_SETTER(...) MULTI_CHANNEL_STRIP_SETTER(cMultiChannelFXStripBackEnd, __VA_ARGS__)

MC_FX_SETTER(setPEQGraphDriverWrapper, cPEQQmlDriverWrapper, mPEQGraph, "MultiChannel FX Return PEQ %d", eEQ,
             peqGraphDriverWrapperChanged)
MC_FX_SETTER(setChannelMeterLeftDriver, cQtSignalSlotMeterDriver, mChannelMeterLeft,
             "MultiChannel FX Channel Meter Left %d", eChannelMeterLeft, channelMeterLeftDriverChanged)
MC_FX_SETTER(setChannelMeterRightDriver, cQtSignalSlotMeterDriver, mChannelMeterRight,
             "MultiChannel FX Channel Meter Right %d", eChannelMeterRight, channelMeterRightDriverChanged)
#undef MC_FX_SETTER

void cMultiChannelFXStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPan)
        return;
    mPan = driver;
    if (driver) {
        driver->setNetObjectName(DriverName("MultiChannel FX Channel Pan %d"));
        driver->setRange(0, Links::kPanMaximum, false);
    }
    LinkGroup(ePan, false);
    emit panDriverChanged();
}

void cMultiChannelFXStripBackEnd::setFXChannel(cChannel* channel)
{
    mGate->Request(IsFXChannel(channel) ? channel : nullptr);
}

bool cMultiChannelFXStripBackEnd::ApplyChannel(cChannel* channel)
{
    if (channel == mChannel)
        return false;
    if (mChannel) {
        if (mFXUnit)
            disconnect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged);
        LinkAll(true);
    }
    mFXUnit = nullptr;
    mFXUnitNumber = -1;
    mChannel = channel;
    if (mChannel) {
        FollowFXUnit();
        LinkAll(false);
    } else {
        mFXUnitType = 0;
    }
    emit fxUnitTypeChanged();
    emit fxChannelChanged();
    UpdatePanVisibility();
    return true;
}

void cMultiChannelFXStripBackEnd::FollowFXUnit()
{
    cFXRack* rack = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetFXRack() : nullptr;
    cFXUnit* unit = rack && mChannel->IsVisible() ? rack->GetFXUnit(mChannel->GetFXUnitNumber()) : nullptr;
    if (!unit) {
        // Nothing to show for a hidden side or a unit the rack does not hold.
        mFXUnitType = 0;
        return;
    }
    mFXUnit = unit;
    mFXUnitNumber = unit->GetFXUnitNumber();
    mFXUnitType = int(unit->GetSFXUnitType());
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged,
            Qt::UniqueConnection);
}

void cMultiChannelFXStripBackEnd::EFXUnitTypeChanged(cFXUnit* FXUnit)
{
    // A change queued by a unit the strip has since left is not the strip's.
    if (!FXUnit || FXUnit != mFXUnit)
        return;
    const int type = int(FXUnit->GetSFXUnitType());
    if (type == mFXUnitType)
        return;
    mFXUnitType = type;
    emit fxUnitTypeChanged();
}

bool cMultiChannelFXStripBackEnd::PanFor(int strip, int mix, ePanType* type)
{
    ePanType pan = MainPan;
    bool has = false;
    if (strip == eStereoFXSendChannelStrip) {
        switch (mix) {
        case eInputChannelStrip: has = true, pan = InputPan; break;
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip: has = true, pan = GroupPan; break;
        case eFXReturnChannelStrip: has = true, pan = FXReturnPan; break;
        default: break;
        }
    } else if (strip == eFXReturnChannelStrip) {
        switch (mix) {
        case eNoChannelStrip:
        case eInputChannelStrip:
        case eStereoGroupChannelStrip:
        case eMainChannelStrip:
        case eFXReturnChannelStrip: has = true; break;
        case eStereoAuxChannelStrip:
        case eStereoFXSendChannelStrip: has = true, pan = AuxPan; break;
        default: break;
        }
    }
    if (type)
        *type = pan;
    return has;
}

void cMultiChannelFXStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentMixChannel() : nullptr;
    ePanType type = MainPan;
    const bool has = mix && mChannel && mChannel->IsVisible() &&
                     PanFor(mChannel->GetChannelStripKey().mType, mix->GetChannelStripKey().mType, &type);
    if (!has)
        type = MainPan;
    if (has != mHasPan) {
        mHasPan = has;
        emit hasPanChanged();
    }
    if (type != mPanType) {
        mPanType = type;
        emit panTypeChanged();
    }
}

void cMultiChannelFXStripBackEnd::LinkAll(bool remove)
{
    for (int group = 0; group < eNumberOfGroups; ++group)
        LinkGroup(eGroup(group), remove);
}

void cMultiChannelFXStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    cChannel* paired = mChannel && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    auto path = [](const auto* driver) { return driver ? Links::DriverPath(driver) : QByteArray(); };
    switch (group) {
    case eEQ:
        if (mPEQGraph && mChannel && mChannel->IsFXReturnKind())
            Links::LinkEQBands(mPEQGraph->driver(), mChannel->GetFXUnitPEQIntermediateName(),
                               mChannel->GetNumberOfParamEQBands(), remove);
        return;
    case ePan:
        if (mPan && (remove || (mChannel && mChannel->IsVisible())))
            Links::LinkPan(mPanBank, path(mPan), mWidget, mStripIndex, remove);
        return;
    case eChannelMeterLeft:
        Links::LinkMeter(mMeterParameters[group], path(mChannelMeterLeft), Links::kMeterWithoutBallistics,
                         mChannel ? cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint()) : 0,
                         Links::SurfaceMeteringRepeater(), remove);
        return;
    case eChannelMeterRight:
        Links::LinkMeter(mMeterParameters[group], path(mChannelMeterRight), Links::kMeterWithoutBallistics,
                         paired ? cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint()) : 0,
                         Links::SurfaceMeteringRepeater(), remove);
        return;
    case eNumberOfGroups: return;
    }
}
