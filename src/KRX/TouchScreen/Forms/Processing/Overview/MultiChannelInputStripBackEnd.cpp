#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace {

constexpr const char* kInputStripMeteringRepeater = "Metering Repeater";
// Frequency codes of the low-pass filter's range, drawn without a link.
constexpr UWORD kLowPassFrequencyMinimum = 10699;
constexpr UWORD kLowPassFrequencyMaximum = 56622;
constexpr UBYTE kLowPassType = 3;

std::string InputStripSurfacePrefix()
{
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}

template <typename tDriver> QByteArray InputStripDriverPath(const tDriver* driver)
{
    return QByteArray(driver->GetNetObjectName().toLocal8Bit());
}

void InputStripLink(const char* source, UWORD sourceParameter, const QByteArray& destination, bool remove, bool sync)
{
    CreateAssignmentsUtility(source, sourceParameter, destination.constData(), 4096, false, remove ? 1 : 0,
                             sync ? 1 : 0);
}

cSocket* InputStripSocketOf(const cChannel* channel)
{
    const cAudioSendPoint* source = channel ? channel->GetInputSource() : nullptr;
    if (!source || source->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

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
#define MC_INPUT_SETTER(setter, type, member, format, group, notify)                                                \
    void cMultiChannelInputStripBackEnd::setter(type* driver)                                                     \
    {                                                                                                              \
        if (driver == member)                                                                                      \
            return;                                                                                                \
        member = driver;                                                                                           \
        if (driver)                                                                                                \
            driver->setNetObjectName(DriverName(format));                                                          \
        LinkGroup(group, false);                                                                                   \
        emit notify();                                                                                             \
    }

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
        driver->setRange(0, kPanMaximum, false);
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
    SetFlag(mHasPreamp, mPreampSocket && mPreampSocket->HasPreamp(), &cMultiChannelInputStripBackEnd::hasPreampChanged);
    SetFlag(mHasSRCBypass, mSRCSocket && mSRCSocket->HasSRCBypass(),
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
    SetFlag(mHasPreamp, mPreampSocket && mPreampSocket->HasPreamp(), &cMultiChannelInputStripBackEnd::hasPreampChanged);
}

void cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass()
{
    LinkSRCBypass(true);
    LinkSRCBypass(false);
    SetFlag(mHasSRCBypass, mSRCSocket && mSRCSocket->HasSRCBypass(),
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
    const std::string surfaceRepeater = InputStripSurfacePrefix() + kInputStripMeteringRepeater;
    switch (group) {
    case eDigitalAttenuator:
        if (mPol && IsInput())
            InputStripLink(mChannel->GetDigitalAttenuatorName().toLocal8Bit().constData(), 4097,
                           InputStripDriverPath(mPol), remove, true);
        return;
    case ePreampModel:
        if (mPreampModelType && IsInput())
            InputStripLink(mChannel->GetPreampModelAudioObjectName().toLocal8Bit().constData(), 4096,
                           InputStripDriverPath(mPreampModelType), remove, true);
        return;
    case ePreampMeterLeft:
        LinkMeter(group, mPreampMeterLeft,
                  IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetPostPreampModelMeterPoint()) : 0,
                  kInputStripMeteringRepeater, remove);
        return;
    case ePreampMeterRight:
        LinkMeter(group, mPreampMeterRight,
                  IsInput() && paired ? cMeteringUtility::GetParamPoint(paired->GetPostPreampModelMeterPoint()) : 0,
                  kInputStripMeteringRepeater, remove);
        return;
    case eGateGraph:
        if (mGateThreshold && mGateDepth && mGateBypass && IsVisibleInput()) {
            const char* gate = mChannel->GetGateIntermediateName();
            InputStripLink(gate, 4096, InputStripDriverPath(mGateThreshold), remove, true);
            InputStripLink(gate, 4099, InputStripDriverPath(mGateDepth), remove, true);
            InputStripLink(gate, 4101, InputStripDriverPath(mGateBypass), remove, true);
        }
        return;
    case eGateGR:
        LinkMeter(group, mGateGRMeter, IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetGateGRMeterPoint()) : 0,
                  kInputStripMeteringRepeater, remove);
        return;
    case eCompGraph:
        if (mCompThreshold && mCompGain && mCompRatio && mCompKnee && mCompBypass && mCompType && IsVisibleInput()) {
            const char* comp = mChannel->GetCompIntermediateName();
            InputStripLink(comp, 4096, InputStripDriverPath(mCompThreshold), remove, true);
            InputStripLink(comp, 4102, InputStripDriverPath(mCompGain), remove, true);
            InputStripLink(comp, 4098, InputStripDriverPath(mCompRatio), remove, true);
            InputStripLink(comp, 4097, InputStripDriverPath(mCompKnee), remove, true);
            InputStripLink(comp, 4103, InputStripDriverPath(mCompBypass), remove, true);
            InputStripLink(comp, 4104, InputStripDriverPath(mCompType), remove, true);
        }
        return;
    case eCompGR:
        LinkMeter(group, mCompGRMeter, IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetCompGRMeterPoint()) : 0,
                  kInputStripMeteringRepeater, remove);
        return;
    case eChannelMeterLeft:
        LinkMeter(group, mChannelMeterLeft,
                  IsInput() ? cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint()) : 0,
                  surfaceRepeater.c_str(), remove);
        return;
    case eChannelMeterRight:
        LinkMeter(group, mChannelMeterRight,
                  IsInput() && paired ? cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint()) : 0,
                  surfaceRepeater.c_str(), remove);
        return;
    default: return;
    }
}

void cMultiChannelInputStripBackEnd::LinkMeter(eGroup group, QObject* driver, UWORD meterParameter,
                                               const char* repeater, bool remove)
{
    auto* meter = static_cast<cQtSignalSlotMeterDriver*>(driver);
    UWORD& linked = mMeterParameters[group];
    if (remove) {
        // The parameter linked is removed, not one looked up afresh.
        if (meter && linked)
            CreateAssignmentsUtility(repeater, linked, InputStripDriverPath(meter).constData(), 4097, false, 1, 0);
        linked = 0;
        return;
    }
    if (!meter || !meterParameter || linked)
        return;
    linked = meterParameter;
    CreateAssignmentsUtility(repeater, meterParameter, InputStripDriverPath(meter).constData(), 4097, false, 0, 0);
}

void cMultiChannelInputStripBackEnd::LinkPreamp(bool remove)
{
    if (!mPreamp || !mPad || !mPhantomPower || !IsInput())
        return;
    if (remove) {
        if (mPreampSocket && (mPreampSocket->HasPreamp() || mPreampLinksMade)) {
            const char* preamp = mPreampSocket->GetPreampName();
            InputStripLink(preamp, 4097, InputStripDriverPath(mPreamp), true, true);
            InputStripLink(preamp, 4099, InputStripDriverPath(mPad), true, true);
            InputStripLink(preamp, 4098, InputStripDriverPath(mPhantomPower), true, true);
        }
        if (mPreampSocket)
            disconnect(mPreampSocket, &cSocket::HasPreampChanged, this,
                       &cMultiChannelInputStripBackEnd::RefreshSocketPreamp);
        mPreampSocket = nullptr;
        mPreampLinksMade = false;
        return;
    }
    if (mPreampLinksMade)
        return;
    mPreampSocket = InputStripSocketOf(mChannel);
    if (!mPreampSocket)
        return;
    connect(mPreampSocket, &cSocket::HasPreampChanged, this, &cMultiChannelInputStripBackEnd::RefreshSocketPreamp,
            Qt::UniqueConnection);
    if (!mPreampSocket->HasPreamp())
        return;
    const char* preamp = mPreampSocket->GetPreampName();
    InputStripLink(preamp, 4097, InputStripDriverPath(mPreamp), false, true);
    InputStripLink(preamp, 4099, InputStripDriverPath(mPad), false, true);
    InputStripLink(preamp, 4098, InputStripDriverPath(mPhantomPower), false, true);
    mPreampLinksMade = true;
}

void cMultiChannelInputStripBackEnd::LinkSRCBypass(bool remove)
{
    if (!mSRCBypass || !IsInput())
        return;
    if (remove) {
        if (mSRCSocket && (mSRCSocket->HasSRCBypass() || mSRCLinksMade))
            InputStripLink(mSRCSocket->GetDigitalInputName(), 4096, InputStripDriverPath(mSRCBypass), true, true);
        if (mSRCSocket)
            disconnect(mSRCSocket, &cSocket::HasSRCBypassChanged, this,
                       &cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass);
        mSRCSocket = nullptr;
        mSRCLinksMade = false;
        return;
    }
    if (mSRCLinksMade)
        return;
    mSRCSocket = InputStripSocketOf(mChannel);
    if (!mSRCSocket)
        return;
    connect(mSRCSocket, &cSocket::HasSRCBypassChanged, this, &cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass,
            Qt::UniqueConnection);
    if (!mSRCSocket->HasSRCBypass())
        return;
    if (!mSRCSocket->GetDigitalInputName()[0])
        QZ_ERROR("Empty SRC source path");
    InputStripLink(mSRCSocket->GetDigitalInputName(), 4096, InputStripDriverPath(mSRCBypass), false, true);
    mSRCLinksMade = true;
}

void cMultiChannelInputStripBackEnd::LinkPan(bool remove)
{
    if (!mPan || !IsInput())
        return;
    int bank = mPanBank;
    if (!remove) {
        if (!mWidget || mPanBank <= eBankRight)
            return;
        bank = mWidget->GetCurrentBank();
    } else if (bank > eBankRight) {
        // No pan link was made for this channel.
        return;
    }
    static const char* const kSwitchers[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                             "Channel Right Bank Switcher"};
    if (bank < 0 || bank > eBankRight) {
        QZ_ERROR("Unknown bank");
        return;
    }
    const std::string switcher = InputStripSurfacePrefix() + kSwitchers[bank];
    InputStripLink(switcher.c_str(), UWORD(kPanParameterBase + mStripIndex), InputStripDriverPath(mPan), remove, true);
    mPanBank = remove ? cMultiChannelWidget::kNoBank : bank;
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
    cPEQNetObject* peq = mPEQGraph ? mPEQGraph->driver() : nullptr;
    if (!peq || !IsVisibleInput())
        return;
    const UBYTE r = remove ? 1 : 0;
    const char* source = mChannel->GetPEQIntermediateName();
    const int n = mChannel->GetNumberOfParamEQBands();
    peq->LinkBypass(source, 4099, r);
    for (int i = 0; i < n; ++i)
        peq->LinkBand(i, source, UWORD(4102 + 5 * n + i), UWORD(4102 + 6 * n + i), UWORD(4102 + n + i),
                      UWORD(4102 + 2 * n + i), UWORD(4102 + i), UWORD(4102 + 3 * n + i), r, false, 0, 0, 0, 0, 0, 0);
}
