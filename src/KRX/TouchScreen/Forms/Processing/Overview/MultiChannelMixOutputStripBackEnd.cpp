#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace Links = MultiChannelStripLinks;

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : QObject(parent),
      mGate(new cStripChannelChangeGate([this](cChannel* channel) { return ApplyChannel(channel); }, this))
{
    // Made by QML: a file loaded alone has no holder to follow.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixChannelChanged, this,
                &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd() = default;

QObject* cMultiChannelMixOutputStripBackEnd::GetMultiChannelWidgetObject() const { return mWidget.data(); }

QString cMultiChannelMixOutputStripBackEnd::DriverName(const char* format) const
{
    return QString::asprintf(format, mStripIndex);
}

void cMultiChannelMixOutputStripBackEnd::SetFlag(bool& flag, bool value,
                                                 void (cMultiChannelMixOutputStripBackEnd::*notify)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*notify)();
}

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    mStripIndex = index;
    emit stripIndexChanged();
}

void cMultiChannelMixOutputStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    cMultiChannelWidget* multi = qobject_cast<cMultiChannelWidget*>(widget);
    if (multi == mWidget)
        return;
    mWidget = multi;
    LinkGroup(ePan, false);
    emit multiChannelWidgetChanged();
}

// Each setter names its driver once, links its group when the group is
// complete and tells QML.
#define MC_MIX_SETTER(...) MULTI_CHANNEL_STRIP_SETTER(cMultiChannelMixOutputStripBackEnd, __VA_ARGS__)

MC_MIX_SETTER(setPreampMeterLeftDriver, cQtSignalSlotMeterDriver, mPreampMeterLeft,
              "MultiChannel Mo Preamp Meter Left %d", ePreampMeterLeft, preampMeterLeftDriverChanged)
MC_MIX_SETTER(setPreampMeterRightDriver, cQtSignalSlotMeterDriver, mPreampMeterRight,
              "MultiChannel Mo Preamp Meter Right %d", ePreampMeterRight, preampMeterRightDriverChanged)
MC_MIX_SETTER(setPreampDriver, cQtSignalSlotContinuousControllerDriver, mPreamp, "MultiChannel Mo Preamp %d", ePreamp,
              preampDriverChanged)
MC_MIX_SETTER(setPadDriver, cQtSignalSlotSwitchDriver, mPad, "MultiChannel Mo Pad %d", ePreamp, padDriverChanged)
MC_MIX_SETTER(setPhantomPowerDriver, cQtSignalSlotSwitchDriver, mPhantomPower, "MultiChannel Mo 48V %d", ePreamp,
              phantomPowerDriverChanged)
MC_MIX_SETTER(setPolDriver, cQtSignalSlotSwitchDriver, mPol, "MultiChannel Mo Pol %d", eDigitalAttenuator,
              polDriverChanged)
MC_MIX_SETTER(setSRCBypassDriver, cQtSignalSlotSwitchDriver, mSRCBypass, "MultiChannel Mo SRC Bypass %d", eSRCBypass,
              srcBypassDriverChanged)
MC_MIX_SETTER(setPEQGraphDriverWrapper, cPEQQmlDriverWrapper, mPEQGraph, "MultiChannel Mo PEQ %d", eEQGraph,
              peqGraphDriverWrapperChanged)
MC_MIX_SETTER(setCompGRMeterDriver, cQtSignalSlotMeterDriver, mCompGRMeter, "MultiChannel Mo Comp GR Meter %d", eCompGR,
              compGRMeterDriverChanged)
MC_MIX_SETTER(setCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, mCompThreshold,
              "MultiChannel Mo Comp Threshold %d", eCompGraph, compGraphThresholdDriverChanged)
MC_MIX_SETTER(setCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, mCompGain, "MultiChannel Mo Comp Gain %d",
              eCompGraph, compGraphGainDriverChanged)
MC_MIX_SETTER(setCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, mCompRatio,
              "MultiChannel Mo Comp Ratio %d", eCompGraph, compGraphRatioDriverChanged)
MC_MIX_SETTER(setCompGraphKneeDriver, cQtSignalSlotSwitchDriver, mCompKnee, "MultiChannel Mo Comp Knee %d", eCompGraph,
              compGraphKneeDriverChanged)
MC_MIX_SETTER(setCompGraphBypassDriver, cQtSignalSlotSwitchDriver, mCompBypass, "MultiChannel Mo Comp Bypass %d",
              eCompGraph, compGraphBypassDriverChanged)
MC_MIX_SETTER(setCompGraphTypeDriver, cQtSignalSlotSwitchDriver, mCompType, "MultiChannel Mo Comp Type %d", eCompGraph,
              compGraphTypeDriverChanged)
MC_MIX_SETTER(setChannelMeterLeftDriver, cQtSignalSlotMeterDriver, mChannelMeterLeft,
              "MultiChannel Mo Channel Meter Left %d", eChannelMeterLeft, channelMeterLeftDriverChanged)
MC_MIX_SETTER(setChannelMeterRightDriver, cQtSignalSlotMeterDriver, mChannelMeterRight,
              "MultiChannel Mo Channel Meter Right %d", eChannelMeterRight, channelMeterRightDriverChanged)
#undef MC_MIX_SETTER

void cMultiChannelMixOutputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPan)
        return;
    mPan = driver;
    if (driver) {
        driver->setNetObjectName(DriverName("MultiChannel Mo Pan %d"));
        driver->setRange(0, Links::kPanMaximum, false);
    }
    LinkGroup(ePan, false);
    emit panDriverChanged();
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel* channel) { mGate->Request(channel); }

bool cMultiChannelMixOutputStripBackEnd::ApplyChannel(cChannel* channel)
{
    if (channel == mChannel)
        return false;
    const auto receivePoint = QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated);
    if (mChannel)
        disconnect(mChannel, receivePoint, this, nullptr);
    LinkAll(true);
    mChannel = channel;
    LinkAll(false);
    emit mixOutputChannelChanged();
    if (mChannel) {
        connect(mChannel, receivePoint, this, &cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp);
        connect(mChannel, receivePoint, this, &cMultiChannelMixOutputStripBackEnd::RefreshSocketSRCBypass);
    }
    UpdatePanVisibility();
    UpdateSocketFlags();
    return true;
}

bool cMultiChannelMixOutputStripBackEnd::Qualifies() const
{
    return mChannel && mChannel->IsMixKind() && !mChannel->IsFXSend() && !mChannel->IsFXReturnKind() &&
           mChannel->IsVisible();
}

void cMultiChannelMixOutputStripBackEnd::UpdateSocketFlags()
{
    SetFlag(mHasPreamp, mPreampLinks.mSocket && mPreampLinks.mSocket->HasPreamp(),
            &cMultiChannelMixOutputStripBackEnd::hasPreampChanged);
    SetFlag(mHasSRCBypass, mSRCLinks.mSocket && mSRCLinks.mSocket->HasSRCBypass(),
            &cMultiChannelMixOutputStripBackEnd::hasSRCBypassChanged);
}

void cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp()
{
    LinkPreamp(true);
    LinkPreamp(false);
    SetFlag(mHasPreamp, mPreampLinks.mSocket && mPreampLinks.mSocket->HasPreamp(),
            &cMultiChannelMixOutputStripBackEnd::hasPreampChanged);
}

void cMultiChannelMixOutputStripBackEnd::RefreshSocketSRCBypass()
{
    LinkSRCBypass(true);
    LinkSRCBypass(false);
    SetFlag(mHasSRCBypass, mSRCLinks.mSocket && mSRCLinks.mSocket->HasSRCBypass(),
            &cMultiChannelMixOutputStripBackEnd::hasSRCBypassChanged);
}

bool cMultiChannelMixOutputStripBackEnd::PanFor(int strip, bool stereo, int mix, ePanType* type)
{
    ePanType pan = MainPan;
    bool has = false;
    switch (strip) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        switch (mix) {
        case eNoChannelStrip:
        case eInputChannelStrip:
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip:
        case eMainChannelStrip:
        case eFXReturnChannelStrip: has = true; break;
        case eStereoAuxChannelStrip:
        case eStereoFXSendChannelStrip: has = true, pan = AuxPan; break;
        case eStereoMatrixChannelStrip: has = true, pan = StereoMatrixPan; break;
        default: break;
        }
        break;
    case eStereoAuxChannelStrip:
        switch (mix) {
        case eInputChannelStrip: has = true, pan = InputPan; break;
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip: has = true, pan = GroupPan; break;
        case eStereoMatrixChannelStrip: has = true, pan = StereoMatrixPan; break;
        case eFXReturnChannelStrip: has = true, pan = FXReturnPan; break;
        default: break;
        }
        break;
    case eMainChannelStrip:
        if (mix == eStereoMatrixChannelStrip)
            has = true, pan = StereoMatrixPan;
        else
            has = stereo && mix != eMonoMatrixChannelStrip;
        break;
    case eMonoAuxChannelStrip:
        if (mix == eStereoMatrixChannelStrip)
            has = true, pan = StereoMatrixPan;
        break;
    default: break;
    }
    if (type)
        *type = pan;
    return has;
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentMixChannel() : nullptr;
    ePanType type = MainPan;
    const bool has = mix && Qualifies() &&
                     PanFor(mChannel->GetChannelStripKey().mType, mChannel->IsStereo(),
                            mix->GetChannelStripKey().mType, &type);
    if (!has)
        type = MainPan;
    SetFlag(mHasPan, has, &cMultiChannelMixOutputStripBackEnd::hasPanChanged);
    if (type != mPanType) {
        mPanType = type;
        emit panTypeChanged();
    }
}

void cMultiChannelMixOutputStripBackEnd::LinkAll(bool remove)
{
    for (int group = 0; group < eNumberOfGroups; ++group)
        LinkGroup(eGroup(group), remove);
}

void cMultiChannelMixOutputStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    const bool qualifies = Qualifies();
    cChannel* paired = qualifies && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    auto path = [](const auto* driver) { return driver ? Links::DriverPath(driver) : QByteArray(); };
    auto meter = [&](const cQtSignalSlotMeterDriver* driver, UWORD destinationParameter, UWORD meterParameter,
                     const std::string& repeater) {
        Links::LinkMeter(mMeterParameters[group], driver, destinationParameter, meterParameter, repeater, remove);
    };
    const std::string rackRepeater = Links::kMeteringRepeater;
    switch (group) {
    case ePreamp: LinkPreamp(remove); return;
    case eSRCBypass: LinkSRCBypass(remove); return;
    case eDigitalAttenuator:
        if (mPol && qualifies)
            Links::Link(mChannel->GetDigitalAttenuatorName().toLocal8Bit().constData(), 4097, path(mPol), remove, true);
        return;
    case ePreampMeterLeft:
        meter(mPreampMeterLeft, Links::kMeterWithoutBallistics,
              qualifies ? cMeteringUtility::GetParamPoint(mChannel->GetPostDigitalAttenMeterPoint()) : 0, rackRepeater);
        return;
    case ePreampMeterRight:
        meter(mPreampMeterRight, Links::kMeterWithoutBallistics,
              paired ? cMeteringUtility::GetParamPoint(paired->GetPostDigitalAttenMeterPoint()) : 0, rackRepeater);
        return;
    case eEQGraph:
        if (mPEQGraph && qualifies)
            Links::LinkEQBands(mPEQGraph->driver(), mChannel->GetPEQIntermediateName(),
                               mChannel->GetNumberOfParamEQBands(), remove);
        return;
    case eCompGraph:
        if (HasCompGraphDrivers() && qualifies) {
            const char* comp = mChannel->GetCompIntermediateName();
            Links::Link(comp, 4096, path(mCompThreshold), remove, true);
            Links::Link(comp, 4102, path(mCompGain), remove, true);
            Links::Link(comp, 4098, path(mCompRatio), remove, true);
            Links::Link(comp, 4097, path(mCompKnee), remove, true);
            Links::Link(comp, 4103, path(mCompBypass), remove, true);
            Links::Link(comp, 4104, path(mCompType), remove, true);
        }
        return;
    case eCompGR:
        meter(mCompGRMeter, Links::kMeterWithBallistics,
              qualifies ? cMeteringUtility::GetParamPoint(mChannel->GetCompGRMeterPoint()) : 0, rackRepeater);
        return;
    case eChannelMeterLeft:
        meter(mChannelMeterLeft, Links::kMeterWithoutBallistics,
              qualifies ? cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint()) : 0,
              Links::SurfaceMeteringRepeater());
        return;
    case eChannelMeterRight:
        meter(mChannelMeterRight, Links::kMeterWithoutBallistics,
              paired ? cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint()) : 0,
              Links::SurfaceMeteringRepeater());
        return;
    case ePan:
        if (mPan && (remove || qualifies))
            Links::LinkPan(mPanBank, path(mPan), mWidget, mStripIndex, remove);
        return;
    case eNumberOfGroups: return;
    }
}

void cMultiChannelMixOutputStripBackEnd::LinkPreamp(bool remove)
{
    if (!mPreamp || !mPad || !mPhantomPower)
        return;
    Links::LinkSocketPreamp(mPreampLinks, Qualifies() ? mChannel : nullptr, mPreamp, mPad, mPhantomPower, this,
                            [this] { RefreshSocketPreamp(); }, remove);
}

void cMultiChannelMixOutputStripBackEnd::LinkSRCBypass(bool remove)
{
    if (!mSRCBypass)
        return;
    Links::LinkSocketSRCBypass(mSRCLinks, Qualifies() ? mChannel : nullptr, mSRCBypass, this,
                               [this] { RefreshSocketSRCBypass(); }, remove);
}
