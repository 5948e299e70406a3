#include "KRX/KRXEditor/SurfaceQmlStrip.h"

#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/Syscall.h"

namespace SurfaceQmlStripLocal {
constexpr UBYTE kReadDivider = 50;
// Meter ranges and steps, in 1/256 dB.
constexpr GAIN kChannelMeterBottom = GAIN(0xD000); // -48 dB
constexpr GAIN kChannelMeterDecay = GAIN(0xFD00);  // -3 dB a reading
constexpr GAIN kGRMeterBottom = GAIN(0xEC00);      // -20 dB
constexpr GAIN kInstantAttack = GAIN(0x7FFF);
constexpr GAIN kInstantDecay = GAIN(0x8001);

QByteArray Local8(const QString& text) { return text.toLocal8Bit(); }

bool ConnectStripKeySignal(QObject* channel, QObject* receiver, bool connectIt)
{
    // Only a channel that announces changes of its strip key is followed.
    if (!channel || channel->metaObject()->indexOfSignal("ChannelStripKeyChanged()") < 0)
        return false;
    if (connectIt)
        return QObject::connect(channel, SIGNAL(ChannelStripKeyChanged()), receiver, SLOT(ChannelStripTypeChanged()));
    return QObject::disconnect(channel, SIGNAL(ChannelStripKeyChanged()), receiver, SLOT(ChannelStripTypeChanged()));
}
} // namespace SurfaceQmlStripLocal

cSurfaceQmlStrip::cSurfaceQmlStrip(int stripNumber, int bankNumber, int stripIndexInBank, QObject* parent)
    : QObject(parent), mStripNumber(stripNumber), mBankNumber(bankNumber), mStripIndexInBank(stripIndexInBank)
{
    using namespace SurfaceQmlStripLocal;
    // Every driver is made unnamed first, then named and linked: the name
    // makes its net object, the link needs that object.
    mPrePostSwitchDriver = new cQtSignalSlotSwitchNonPollingDriver();
    mPrePostLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mPrePostModeDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mOnSwitchDriver = new cQtSignalSlotSwitchNonPollingDriver();
    mOnLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mOnModeDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mMuteSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mDcaMuteLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mSelSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mMixSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mPaflSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mChannelNameDriver = new cQtSignalSlotStringDriver();
    mChannelColorDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mChannelTypeDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mFaderDriver = new cQtSignalSlotContinuousControllerDriver(nullptr, 0, 0xFFFF, false, kReadDivider);
    mChannelMeterDriver =
        new cQtSignalSlotMeterDriver(nullptr, kChannelMeterBottom, 0, kInstantAttack, kChannelMeterDecay, false);
    mChannelGRMeterDriver = new cQtSignalSlotMeterDriver(nullptr, kGRMeterBottom, 0, kInstantAttack, kInstantDecay, true);
    mChannelGateActiveLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mChannelPeakLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);

    // Before the type driver is named, so the first type the link brings
    // already gives the type text.
    connect(mChannelTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::channelTypeChanged);
    NameAndLinkDrivers();

    cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    connect(model, &cSurfaceQmlModel::MixChannelChanged, this, &cSurfaceQmlStrip::ChangeMixChannel);
    connect(model, &cSurfaceQmlModel::NoSendsOnFadersChanged, this, &cSurfaceQmlStrip::NoSendsOnFadersUpdated);
    ChangeMixChannel(model->GetMixChannel());
}

void cSurfaceQmlStrip::NameAndLinkDrivers()
{
    using SurfaceQmlStripLocal::Local8;
    const cQmlAssignmentsUtility* u = cQmlAssignmentsUtility::GetInstance();
    const int b = mBankNumber;
    const int i = mStripIndexInBank;
    const int n = mStripNumber;

    mPrePostSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelPrePostSwitchName(b, i));
    u->createControlSurfaceChannelPrePostSwitchLink(b, i);
    mPrePostLEDDriver->setNetObjectName(u->qmlControlSurfaceChannelPrePostLEDName(b, i));
    u->createControlSurfaceChannelPrePostLEDLink(b, i);
    mPrePostModeDriver->setNetObjectName(u->qmlControlSurfaceChannelPrePostModeName(b, i));
    u->createControlSurfaceChannelPrePostModeLink(b, i);
    mOnSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelOnSwitchName(b, i));
    u->createControlSurfaceChannelOnSwitchLink(b, i);
    mOnLEDDriver->setNetObjectName(u->qmlControlSurfaceChannelOnLEDName(b, i));
    u->createControlSurfaceChannelOnLEDLink(b, i);
    mOnModeDriver->setNetObjectName(u->qmlControlSurfaceChannelOnModeName(b, i));
    u->createControlSurfaceChannelOnModeLink(b, i);
    mMuteSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelMuteSwitchName(n));
    u->createControlSurfaceChannelMuteSwitchLink(n);
    mDcaMuteLEDDriver->setNetObjectName(u->qmlControlSurfaceChannelDCAMuteLEDName(n));
    u->createControlSurfaceChannelDCAMuteLEDLink(n);
    mSelSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelSelectSwitchName(n));
    u->createControlSurfaceChannelSelectSwitchLink(n);
    mMixSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelMixSwitchName(n));
    u->createControlSurfaceChannelMixSwitchLink(n);
    mPaflSwitchDriver->setNetObjectName(u->qmlControlSurfaceChannelPAFLSwitchName(n));
    u->createControlSurfaceChannelPAFLSwitchLink(n);
    mChannelNameDriver->setNetObjectName(u->qmlControlSurfaceChannelNameName(b, i));
    u->createControlSurfaceChannelNameLink(b, i);
    mChannelColorDriver->setNetObjectName(u->qmlControlSurfaceChannelColorName(b, i));
    u->createControlSurfaceChannelColorLink(b, i);
    mChannelTypeDriver->setNetObjectName(u->qmlControlSurfaceChannelTypeName(b, i));
    u->createControlSurfaceChannelTypeLink(b, i);
    mFaderDriver->setNetObjectName(u->qmlControlSurfaceChannelMotorFaderName(n));
    u->createControlSurfaceChannelMotorFaderLink(n);
    mChannelMeterDriver->setNetObjectName(u->qmlControlSurfaceChannelMeterName(n));
    u->createControlSurfaceChannelMeterLink(n);
    mChannelGRMeterDriver->setNetObjectName(u->qmlControlSurfaceChannelGRMeterName(n));
    u->createControlSurfaceChannelGRMeterLink(n);
    mChannelGateActiveLEDDriver->setNetObjectName(u->qmlControlSurfaceChannelGateActiveLEDName(n));
    u->createControlSurfaceChannelGateActiveLEDLink(n);
    mChannelPeakLEDDriver->setNetObjectName(u->qmlControlSurfaceChannePeakLEDName(b, i));
    u->createControlSurfaceChannelPeakLEDLink(b, i);
}

cSurfaceQmlStrip::~cSurfaceQmlStrip()
{
    if (mMixChannel) {
        SurfaceQmlStripLocal::ConnectStripKeySignal(mMixChannel, this, false);
        mMixChannel = nullptr;
    }
    emit mixChannelChanged();
    SyscallMessagesPollLock();
    // QML sees each driver go before it is deleted.
    auto drop = [](auto*& driver, void (cSurfaceQmlStrip::*changed)(), cSurfaceQmlStrip* self) {
        auto* gone = driver;
        driver = nullptr;
        emit(self->*changed)();
        delete gone;
    };
    drop(mPrePostSwitchDriver, &cSurfaceQmlStrip::prePostSwitchDriverChanged, this);
    drop(mPrePostLEDDriver, &cSurfaceQmlStrip::prePostLEDDriverChanged, this);
    drop(mPrePostModeDriver, &cSurfaceQmlStrip::prePostModeDriverChanged, this);
    drop(mOnSwitchDriver, &cSurfaceQmlStrip::onSwitchDriverChanged, this);
    drop(mOnLEDDriver, &cSurfaceQmlStrip::onLEDDriverChanged, this);
    drop(mOnModeDriver, &cSurfaceQmlStrip::onModeDriverChanged, this);
    drop(mMuteSwitchDriver, &cSurfaceQmlStrip::muteSwitchDriverChanged, this);
    drop(mDcaMuteLEDDriver, &cSurfaceQmlStrip::dcaMuteLEDDriverChanged, this);
    drop(mSelSwitchDriver, &cSurfaceQmlStrip::selSwitchDriverChanged, this);
    drop(mMixSwitchDriver, &cSurfaceQmlStrip::mixSwitchDriverChanged, this);
    drop(mPaflSwitchDriver, &cSurfaceQmlStrip::paflSwitchDriverChanged, this);
    drop(mChannelNameDriver, &cSurfaceQmlStrip::channelNameDriverChanged, this);
    drop(mChannelColorDriver, &cSurfaceQmlStrip::channelColorDriverChanged, this);
    delete mChannelTypeDriver;
    mChannelTypeDriver = nullptr;
    drop(mFaderDriver, &cSurfaceQmlStrip::faderDriverChanged, this);
    drop(mChannelMeterDriver, &cSurfaceQmlStrip::channelMeterDriverChanged, this);
    drop(mChannelGRMeterDriver, &cSurfaceQmlStrip::channelGRMeterDriverChanged, this);
    drop(mChannelGateActiveLEDDriver, &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged, this);
    drop(mChannelPeakLEDDriver, &cSurfaceQmlStrip::channelPeakLEDDriverChanged, this);
    SyscallMessagesPollUnLock();
}

void cSurfaceQmlStrip::SetChannel(QObject* channel)
{
    if (channel == mChannel)
        return;
    SurfaceQmlStripLocal::ConnectStripKeySignal(mChannel, this, false);
    mChannel = channel;
    SurfaceQmlStripLocal::ConnectStripKeySignal(mChannel, this, true);
    UpdateHighlights();
}

void cSurfaceQmlStrip::ChangeMixChannel(QObject* MixChannel)
{
    if (MixChannel == mMixChannel)
        return;
    SurfaceQmlStripLocal::ConnectStripKeySignal(mMixChannel, this, false);
    mMixChannel = MixChannel;
    SurfaceQmlStripLocal::ConnectStripKeySignal(mMixChannel, this, true);
    emit mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::ChannelStripTypeChanged()
{
    emit mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::NoSendsOnFadersUpdated()
{
    const bool noSends = cSurfaceQmlModel::Current()->GetNoSendsOnFaders();
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    UpdateHighlights();
}

void cSurfaceQmlStrip::channelTypeChanged()
{
    mChannelTypeName =
        cProjectUIUtility::GetChannelTypeShortName(eChannelStripType(mChannelTypeDriver->GetIntegerValue()), false);
    emit channelTypeNameChanged();
}

void cSurfaceQmlStrip::SetHighlightLevel(bool on)
{
    if (on == mHighlightLevel)
        return;
    mHighlightLevel = on;
    emit highlightLevelChanged();
}

void cSurfaceQmlStrip::SetHighlightPrePostOn(bool on)
{
    if (on == mHighlightPrePostOn)
        return;
    mHighlightPrePostOn = on;
    emit highlightPrePostOnChanged();
}

void cSurfaceQmlStrip::UpdateHighlights()
{
    const cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    cSurfaceQmlModel::sRoute route;
    if (!mChannel || !mMixChannel || !model->GetRoute(mChannel, mMixChannel, route)) {
        SetHighlightLevel(false);
        SetHighlightPrePostOn(false);
        return;
    }
    const int strip = model->GetStripType(mChannel);
    const int mix = model->GetStripType(mMixChannel);
    const bool mixIsMain = mix == eMainChannelStrip;
    const bool mixIsGroup = mix == eMonoGroupChannelStrip || mix == eStereoGroupChannelStrip;
    const bool mixIsGroupOrAux = mix >= eMonoGroupChannelStrip && mix <= eStereoAuxChannelStrip;
    const bool stripIsMatrix = strip == eMonoMatrixChannelStrip || strip == eStereoMatrixChannelStrip;
    // The main has no send to a group, a matrix none to a group or aux.
    if ((strip == eMainChannelStrip && mixIsGroup) || (stripIsMatrix && mixIsGroupOrAux)) {
        SetHighlightLevel(false);
        SetHighlightPrePostOn(false);
        return;
    }
    SetHighlightLevel(route.mLevelParameter != 0 && !mixIsMain && !mNoSendsOnFaders);
    const bool dcaOrMonitor =
        strip == eDCAChannelStrip || strip == eMonoWedgeChannelStrip || strip == eStereoIEMChannelStrip;
    SetHighlightPrePostOn(!dcaOrMonitor && route.mKeyParameter != 0 && !mixIsMain);
}
