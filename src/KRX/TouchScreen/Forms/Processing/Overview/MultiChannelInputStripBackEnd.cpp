#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace Links = MultiChannelStripLinks;

namespace {

// Frequency codes of the low-pass filter's range, drawn without a link.
constexpr UWORD kLowPassFrequencyMinimum = 10699;
constexpr UWORD kLowPassFrequencyMaximum = 56622;
constexpr UBYTE kLowPassType = 3;

} // namespace

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : QObject(parent), mGate(new cStripChannelChangeGate([this](cChannel* channel) { return ApplyChannel(channel); }, this))
{
    // Made by QML: a file loaded alone has no holder to follow.
    if (!cUIManagerHolder::HasInstance()) {
        UpdatePanVisibility();
        return;
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelInputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    UpdatePanVisibility();
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd() = default;

QObject* cMultiChannelInputStripBackEnd::GetMultiChannelWidgetObject() const { return mWidget.data(); }

QString cMultiChannelInputStripBackEnd::DriverName(const char* format) const
{
    return QString::asprintf(format, mStripIndex);
}

void cMultiChannelInputStripBackEnd::SetFlag(bool& flag, bool value, void (cMultiChannelInputStripBackEnd::*notify)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*notify)();
}

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    mStripIndex = index;
    emit stripIndexChanged();
}

void cMultiChannelInputStripBackEnd::setMultiChannelWidget(QObject* widget)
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
#define MC_INPUT_SETTER(...) MULTI_CHANNEL_STRIP_SETTER(cMultiChannelInputStripBackEnd, __VA_ARGS__)

MC_INPUT_SETTER(setPreampMeterLeftDriver, cQtSignalSlotMeterDriver, mPreampMeterLeft,
                "MultiChannel Ip Preamp Meter Left %d", ePreampMeterLeft, preampMeterLeftDriverChanged)
MC_INPUT_SETTER(setPreampMeterRightDriver, cQtSignalSlotMeterDriver, mPreampMeterRight,
                "MultiChannel Ip Preamp Meter Right %d", ePreampMeterRight, preampMeterRightDriverChanged)
MC_INPUT_SETTER(setPreampDriver, cQtSignalSlotContinuousControllerDriver, mPreamp, "MultiChannel Ip Preamp %d",
                ePreamp, preampDriverChanged)
MC_INPUT_SETTER(setPadDriver, cQtSignalSlotSwitchDriver, mPad, "MultiChannel Ip Pad %d", ePreamp, padDriverChanged)
MC_INPUT_SETTER(setPhantomPowerDriver, cQtSignalSlotSwitchDriver, mPhantomPower, "MultiChannel Ip 48V %d", ePreamp,
                phantomPowerDriverChanged)
MC_INPUT_SETTER(setPolDriver, cQtSignalSlotSwitchDriver, mPol, "MultiChannel Ip Pol %d", eDigitalAttenuator,
                polDriverChanged)
MC_INPUT_SETTER(setSRCBypassDriver, cQtSignalSlotSwitchDriver, mSRCBypass, "MultiChannel Ip SRC Bypass %d", eSRCBypass,
                srcBypassDriverChanged)
MC_INPUT_SETTER(setGateGRMeterDriver, cQtSignalSlotMeterDriver, mGateGRMeter, "MultiChannel Ip Gate GR Meter %d",
                eGateGR, gateGRMeterDriverChanged)
MC_INPUT_SETTER(setGateGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, mGateThreshold,
                "MultiChannel Ip Gate Threshold %d", eGateGraph, gateGraphThresholdDriverChanged)
MC_INPUT_SETTER(setGateGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, mGateDepth,
                "MultiChannel Ip Gate Depth %d", eGateGraph, gateGraphDepthDriverChanged)
MC_INPUT_SETTER(setGateGraphByPassDriver, cQtSignalSlotSwitchDriver, mGateBypass, "MultiChannel Ip Gate Bypass %d",
                eGateGraph, gateGraphByPassDriverChanged)
MC_INPUT_SETTER(setFiltersGraphDriverWrapper, cPEQQmlDriverWrapper, mFiltersGraph, "MultiChannel Ip HPF %d",
                eFiltersGraph, filtersGraphDriverWrapperChanged)
MC_INPUT_SETTER(setPEQGraphDriverWrapper, cPEQQmlDriverWrapper, mPEQGraph, "MultiChannel Ip PEQ %d", eEQGraph,
                peqGraphDriverWrapperChanged)
MC_INPUT_SETTER(setCompGRMeterDriver, cQtSignalSlotMeterDriver, mCompGRMeter, "MultiChannel Ip Comp GR Meter %d",
                eCompGR, compGRMeterDriverChanged)
MC_INPUT_SETTER(setCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, mCompThreshold,
                "MultiChannel Ip Comp Threshold %d", eCompGraph, compGraphThresholdDriverChanged)
MC_INPUT_SETTER(setCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, mCompGain,
                "MultiChannel Ip Comp Gain %d", eCompGraph, compGraphGainDriverChanged)
MC_INPUT_SETTER(setCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, mCompRatio,
                "MultiChannel Ip Comp Ratio %d", eCompGraph, compGraphRatioDriverChanged)
MC_INPUT_SETTER(setCompGraphKneeDriver, cQtSignalSlotSwitchDriver, mCompKnee, "MultiChannel Ip Comp Knee %d",
                eCompGraph, compGraphKneeDriverChanged)
MC_INPUT_SETTER(setCompGraphBypassDriver, cQtSignalSlotSwitchDriver, mCompBypass, "MultiChannel Ip Comp Bypass %d",
                eCompGraph, compGraphBypassDriverChanged)
MC_INPUT_SETTER(setCompGraphTypeDriver, cQtSignalSlotSwitchDriver, mCompType, "MultiChannel Ip Comp Type %d",
                eCompGraph, compGraphTypeDriverChanged)
MC_INPUT_SETTER(setChannelMeterLeftDriver, cQtSignalSlotMeterDriver, mChannelMeterLeft,
                "MultiChannel Ip Channel Meter Left %d", eChannelMeterLeft, channelMeterLeftDriverChanged)
MC_INPUT_SETTER(setChannelMeterRightDriver, cQtSignalSlotMeterDriver, mChannelMeterRight,
                "MultiChannel Ip Channel Meter Right %d", eChannelMeterRight, channelMeterRightDriverChanged)
#undef MC_INPUT_SETTER

void cMultiChannelInputStripBackEnd::setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mPreampModelType)
        return;
    if (mPreampModelType)
        disconnect(mPreampModelType, nullptr, this, nullptr);
    mPreampModelType = driver;
    if (driver) {
        driver->setNetObjectName(DriverName("MultiChannel Ip Preamp Model Type %d"));
        connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType);
    }
    LinkGroup(ePreampModel, false);
    emit prempModelTypeDriverChanged();
}

void cMultiChannelInputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPan)
        return;
    mPan = driver;
    if (driver) {
        driver->setNetObjectName(DriverName("MultiChannel Ip Pan %d"));
        driver->setRange(0, Links::kPanMaximum, false);
    }
    LinkGroup(ePan, false);
    emit panDriverChanged();
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel* channel) { mGate->Request(channel); }

bool cMultiChannelInputStripBackEnd::ApplyChannel(cChannel* channel)
{
    if (channel == mChannel)
        return false;
    if (mChannel)
        disconnect(mChannel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this, nullptr);
    LinkAll(true);
    mChannel = channel;
    LinkAll(false);
    emit inputChannelChanged();
    if (mChannel) {
        connect(mChannel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this, &cMultiChannelInputStripBackEnd::RefreshSocketPreamp);
        connect(mChannel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this,
                &cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass);
    }
    UpdatePanVisibility();
    UpdateSocketFlags();
    SetHasPrempModelDSVType();
    return true;
}

void cMultiChannelInputStripBackEnd::UpdateSocketFlags()
{
    SetFlag(mHasPreamp, mPreampLinks.mSocket && mPreampLinks.mSocket->HasPreamp(),
            &cMultiChannelInputStripBackEnd::hasPreampChanged);
    SetFlag(mHasSRCBypass, mSRCLinks.mSocket && mSRCLinks.mSocket->HasSRCBypass(),
            &cMultiChannelInputStripBackEnd::hasSRCBypassChanged);
}

void cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType()
{
    SetFlag(mHasPrempModelDSVType, mPreampModelType && mPreampModelType->GetIntegerValue() == 1,
            &cMultiChannelInputStripBackEnd::hasPrempModelDSVTypeChanged);
}

void cMultiChannelInputStripBackEnd::RefreshSocketPreamp()
{
    LinkPreamp(true);
    LinkPreamp(false);
    SetFlag(mHasPreamp, mPreampLinks.mSocket && mPreampLinks.mSocket->HasPreamp(),
            &cMultiChannelInputStripBackEnd::hasPreampChanged);
}

void cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass()
{
    LinkSRCBypass(true);
    LinkSRCBypass(false);
    SetFlag(mHasSRCBypass, mSRCLinks.mSocket && mSRCLinks.mSocket->HasSRCBypass(),
            &cMultiChannelInputStripBackEnd::hasSRCBypassChanged);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    LinkAll(true);
    LinkAll(false);
}

void cMultiChannelInputStripBackEnd::UpdatePanVisibility()
{
    cChannel* mix = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentMixChannel() : nullptr;
    if (!mChannel || !mix) {
        SetFlag(mHasPan, false, &cMultiChannelInputStripBackEnd::hasPanChanged);
        return;
    }
    switch (mix->GetChannelStripKey().mType) {
    case eNoChannelStrip:
    case eInputChannelStrip:
    case eStereoGroupChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip:
        SetFlag(mHasPan, true, &cMultiChannelInputStripBackEnd::hasPanChanged);
        SetFlag(mPanIsAux, false, &cMultiChannelInputStripBackEnd::panIsAuxChanged);
        break;
    case eStereoAuxChannelStrip:
    case eStereoFXSendChannelStrip:
        SetFlag(mHasPan, true, &cMultiChannelInputStripBackEnd::hasPanChanged);
        SetFlag(mPanIsAux, true, &cMultiChannelInputStripBackEnd::panIsAuxChanged);
        break;
    default: SetFlag(mHasPan, false, &cMultiChannelInputStripBackEnd::hasPanChanged); break;
    }
}

bool cMultiChannelInputStripBackEnd::IsInput() const { return mChannel && mChannel->IsInputKind(); }

bool cMultiChannelInputStripBackEnd::IsVisibleInput() const { return IsInput() && mChannel->IsVisible(); }

void cMultiChannelInputStripBackEnd::LinkAll(bool remove)
{
    for (int group = 0; group < eNumberOfGroups; ++group)
        LinkGroup(eGroup(group), remove);
}

void cMultiChannelInputStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    switch (group) {
    case ePreamp: LinkPreamp(remove); return;
    case eSRCBypass: LinkSRCBypass(remove); return;
    case ePan: LinkPan(remove); return;
    case eFiltersGraph: LinkFilters(remove); return;
    case eEQGraph: LinkEQ(remove); return;
    default: break;
    }
    cChannel* paired = mChannel && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    const std::string rackRepeater = Links::kMeteringRepeater;
    auto meter = [&](const cQtSignalSlotMeterDriver* driver, UWORD destinationParameter, UWORD meterParameter,
                     const std::string& repeater) {
        Links::LinkMeter(mMeterParameters[group], driver, destinationParameter, meterParameter, repeater, remove);
    };
    switch (group) {
    case eDigitalAttenuator:
        if (mPol && IsInput())
            Links::Link(mChannel->GetDigitalAttenuatorName().toLocal8Bit().constData(), 4097,
                           Links::DriverPath(mPol), remove, true);
        return;
    case ePreampModel:
        if (mPreampModelType && IsInput())
            Links::Link(mChannel->GetPreampModelAudioObjectName().toLocal8Bit().constData(), 4096,
                           Links::DriverPath(mPreampModelType), remove, true);
        return;
    case ePreampMeterLeft:
        meter(mPreampMeterLeft, Links::kMeterWithoutBallistics,
              IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetPostPreampModelMeterPoint()) : 0,
              rackRepeater);
        return;
    case ePreampMeterRight:
        meter(mPreampMeterRight, Links::kMeterWithoutBallistics,
              IsInput() && paired ? cMeteringUtility::GetParamPoint(paired->GetPostPreampModelMeterPoint()) : 0,
              rackRepeater);
        return;
    case eGateGraph:
        if (mGateThreshold && mGateDepth && mGateBypass && IsVisibleInput()) {
            const char* gate = mChannel->GetGateIntermediateName();
            Links::Link(gate, 4096, Links::DriverPath(mGateThreshold), remove, true);
            Links::Link(gate, 4099, Links::DriverPath(mGateDepth), remove, true);
            Links::Link(gate, 4101, Links::DriverPath(mGateBypass), remove, true);
        }
        return;
    case eGateGR:
        meter(mGateGRMeter, Links::kMeterWithBallistics,
              IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetGateGRMeterPoint()) : 0,
              rackRepeater);
        return;
    case eCompGraph:
        if (HasCompGraphDrivers() && IsVisibleInput()) {
            const char* comp = mChannel->GetCompIntermediateName();
            Links::Link(comp, 4096, Links::DriverPath(mCompThreshold), remove, true);
            Links::Link(comp, 4102, Links::DriverPath(mCompGain), remove, true);
            Links::Link(comp, 4098, Links::DriverPath(mCompRatio), remove, true);
            Links::Link(comp, 4097, Links::DriverPath(mCompKnee), remove, true);
            Links::Link(comp, 4103, Links::DriverPath(mCompBypass), remove, true);
            Links::Link(comp, 4104, Links::DriverPath(mCompType), remove, true);
        }
        return;
    case eCompGR:
        meter(mCompGRMeter, Links::kMeterWithBallistics,
              IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetCompGRMeterPoint()) : 0,
              rackRepeater);
        return;
    case eChannelMeterLeft:
        meter(mChannelMeterLeft, Links::kMeterWithoutBallistics,
              IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint()) : 0,
              Links::SurfaceMeteringRepeater());
        return;
    case eChannelMeterRight:
        meter(mChannelMeterRight, Links::kMeterWithoutBallistics,
              IsInput() && paired ? cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint()) : 0,
              Links::SurfaceMeteringRepeater());
        return;
    default: return;
    }
}

void cMultiChannelInputStripBackEnd::LinkPreamp(bool remove)
{
    if (!mPreamp || !mPad || !mPhantomPower || !IsInput())
        return;
    Links::LinkSocketPreamp(mPreampLinks, mChannel, mPreamp, mPad, mPhantomPower, this,
                            [this] { RefreshSocketPreamp(); }, remove);
}

void cMultiChannelInputStripBackEnd::LinkSRCBypass(bool remove)
{
    if (!mSRCBypass || !IsInput())
        return;
    Links::LinkSocketSRCBypass(mSRCLinks, mChannel, mSRCBypass, this,
                               [this] { RefreshSocketSRCBypass(); }, remove);
}

void cMultiChannelInputStripBackEnd::LinkPan(bool remove)
{
    if (!mPan || !IsInput())
        return;
    Links::LinkPan(mPanBank, Links::DriverPath(mPan), mWidget, mStripIndex, remove);
}

void cMultiChannelInputStripBackEnd::LinkFilters(bool remove)
{
    cPEQNetObject* peq = mFiltersGraph ? mFiltersGraph->driver() : nullptr;
    if (!peq || !IsVisibleInput())
        return;
    const UBYTE r = remove ? 1 : 0;
    peq->LinkBand(0, mChannel->GetHPFIntermediateName(), 4097, 0, 4098, 0, 0, 4099, r, false, 0, 0, 0, 0, 0, 0);
    peq->LinkBand(1, mChannel->GetLPFIntermediateName(), 4099, 0, 4103, 0, 0, 0, r, false, kLowPassFrequencyMinimum,
                  kLowPassFrequencyMaximum, 0, 0, 0, kLowPassType);
}

void cMultiChannelInputStripBackEnd::LinkEQ(bool remove)
{
    if (mPEQGraph && IsVisibleInput())
        Links::LinkEQBands(mPEQGraph->driver(), mChannel->GetPEQIntermediateName(),
                           mChannel->GetNumberOfParamEQBands(), remove);
}
