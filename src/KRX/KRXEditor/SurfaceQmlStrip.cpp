/*
 * Ties one strip of the picture to the surface through a set of drivers, each with a named net
 * object and a link, and works out two send highlights from the channel model. Control values run
 * through the links without passing this code; only the channel type is picked up here, to be
 * turned into text. The highlights depend on the strip's channel, the selected mix, the route
 * between them and the no-sends flag, and a change of one of these ends in UpdateHighlights.
 * Drivers have to be created, named and linked in that order, and are deleted under the poll lock.
 */
#include "KRX/KRXEditor/SurfaceQmlStrip.h"

#include "Common/Qt/LocalName.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/Syscall.h"

namespace SurfaceQmlStripLocal {
// Shared by the polled switch drivers and the fader; the non-polling switches, the name and the
// meters are made without it.
constexpr UBYTE kReadDivider = 50;
// Meter ranges and steps, in 1/256 dB.
constexpr GAIN kChannelMeterBottom = GAIN(0xD000); // -48 dB
// At this step the whole 48 dB range takes 48 / 3 = 16 readings to fall through.
constexpr GAIN kChannelMeterDecay = GAIN(0xFD00);  // -3 dB a reading
constexpr GAIN kGRMeterBottom = GAIN(0xEC00);      // -20 dB
// 0x7FFF is 32767 / 256, just under 128 dB, and 0x8001 is the same amount downwards. Both exceed
// the range of either meter, so one reading is enough to cover any distance.
constexpr GAIN kInstantAttack = GAIN(0x7FFF);
constexpr GAIN kInstantDecay = GAIN(0x8001);

// Accepts null, so callers can pass the old and the new channel without checking first. The signal
// is looked up by name at run time because the channel's class is not known here. The result tells
// whether a connection was made or removed; the callers in this file ignore it.
bool ConnectStripKeySignal(QObject* channel, QObject* receiver, bool connectIt)
{
    // Only a channel that announces changes of its strip key is followed.
    if (!channel || channel->metaObject()->indexOfSignal("ChannelStripKeyChanged()") < 0)
        return false;
    // The texts are matched at run time only: after renaming ChannelStripTypeChanged, or making it
    // an ordinary method, this still compiles but no longer connects.
    if (connectIt)
        return QObject::connect(channel, SIGNAL(ChannelStripKeyChanged()), receiver, SLOT(ChannelStripTypeChanged()));
    return QObject::disconnect(channel, SIGNAL(ChannelStripKeyChanged()), receiver, SLOT(ChannelStripTypeChanged()));
}
} // namespace SurfaceQmlStripLocal

// The strip is known by two numbers: stripNumber counts from 1 across the banks, stripIndexInBank
// from 0 within its bank. With a strip offset of 8, the third strip of a bank has index 2 and
// number 2 + 8 + 1 = 11. The channel is not passed in; the bank gives it later through SetChannel.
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
    // The fader covers the full 16-bit range, 0 to 65535.
    mFaderDriver = new cQtSignalSlotContinuousControllerDriver(nullptr, 0, 0xFFFF, false, kReadDivider);
    // Rises at once but falls by 3 dB a reading, so a short peak stays visible for a while.
    mChannelMeterDriver =
        new cQtSignalSlotMeterDriver(nullptr, kChannelMeterBottom, 0, kInstantAttack, kChannelMeterDecay, false);
    // Instant in both directions, so unlike the channel meter it has no slow fall; its range ends
    // at -20 dB.
    mChannelGRMeterDriver = new cQtSignalSlotMeterDriver(nullptr, kGRMeterBottom, 0, kInstantAttack, kInstantDecay, true);
    mChannelGateActiveLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);
    mChannelPeakLEDDriver = new cQtSignalSlotSwitchDriver(nullptr, kReadDivider);

    // Before the type driver is named, so the first type the link brings
    // already gives the type text.
    connect(mChannelTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::channelTypeChanged);
    NameAndLinkDrivers();

    // The connections stay with the model that is current now, while UpdateHighlights asks for the
    // current model each time. A model therefore has to be installed before the strips are made,
    // or its signals are not heard here.
    cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    connect(model, &cSurfaceQmlModel::MixChannelChanged, this, &cSurfaceQmlStrip::ChangeMixChannel);
    connect(model, &cSurfaceQmlModel::NoSendsOnFadersChanged, this, &cSurfaceQmlStrip::NoSendsOnFadersUpdated);
    // The signal reports later changes only, so a mix that was selected before this strip existed
    // is fetched here.
    ChangeMixChannel(model->GetMixChannel());
}

// The name and the link of a control must use the same address. Some controls are addressed by
// bank and index (pre/post, on, name, colour, type, peak LED), the others by strip number alone; a
// mix-up would still compile, as these are all plain ints.
void cSurfaceQmlStrip::NameAndLinkDrivers()
{
    const cQmlAssignmentsUtility* u = cQmlAssignmentsUtility::GetInstance();
    // Each name is made and turned to bytes once, for its driver and then
    // for its link.
    const auto Named = [](auto* driver, const QString& name) {
        // The array is returned by value and lives until the end of the full statement, so the
        // pointer from constData() is valid during the link call. Keeping that pointer for a later
        // statement would leave it dangling.
        QByteArray bytes = LocalName(name);
        driver->NameNetObject(bytes.constData());
        return bytes;
    };
    const int b = mBankNumber;
    const int i = mStripIndexInBank;
    const int n = mStripNumber;

    // Arguments are evaluated before the call, so Named has already created the net object when
    // the link function starts. The calls below rely on the same order.
    u->createControlSurfaceChannelPrePostSwitchLink(
        b, i, Named(mPrePostSwitchDriver, u->qmlControlSurfaceChannelPrePostSwitchName(b, i)).constData());
    u->createControlSurfaceChannelPrePostLEDLink(
        b, i, Named(mPrePostLEDDriver, u->qmlControlSurfaceChannelPrePostLEDName(b, i)).constData());
    u->createControlSurfaceChannelPrePostModeLink(
        b, i, Named(mPrePostModeDriver, u->qmlControlSurfaceChannelPrePostModeName(b, i)).constData());
    u->createControlSurfaceChannelOnSwitchLink(
        b, i, Named(mOnSwitchDriver, u->qmlControlSurfaceChannelOnSwitchName(b, i)).constData());
    u->createControlSurfaceChannelOnLEDLink(
        b, i, Named(mOnLEDDriver, u->qmlControlSurfaceChannelOnLEDName(b, i)).constData());
    u->createControlSurfaceChannelOnModeLink(
        b, i, Named(mOnModeDriver, u->qmlControlSurfaceChannelOnModeName(b, i)).constData());
    u->createControlSurfaceChannelMuteSwitchLink(
        n, Named(mMuteSwitchDriver, u->qmlControlSurfaceChannelMuteSwitchName(n)).constData());
    u->createControlSurfaceChannelDCAMuteLEDLink(
        n, Named(mDcaMuteLEDDriver, u->qmlControlSurfaceChannelDCAMuteLEDName(n)).constData());
    u->createControlSurfaceChannelSelectSwitchLink(
        n, Named(mSelSwitchDriver, u->qmlControlSurfaceChannelSelectSwitchName(n)).constData());
    u->createControlSurfaceChannelMixSwitchLink(
        n, Named(mMixSwitchDriver, u->qmlControlSurfaceChannelMixSwitchName(n)).constData());
    u->createControlSurfaceChannelPAFLSwitchLink(
        n, Named(mPaflSwitchDriver, u->qmlControlSurfaceChannelPAFLSwitchName(n)).constData());
    u->createControlSurfaceChannelNameLink(
        b, i, Named(mChannelNameDriver, u->qmlControlSurfaceChannelNameName(b, i)).constData());
    u->createControlSurfaceChannelColorLink(
        b, i, Named(mChannelColorDriver, u->qmlControlSurfaceChannelColorName(b, i)).constData());
    u->createControlSurfaceChannelTypeLink(
        b, i, Named(mChannelTypeDriver, u->qmlControlSurfaceChannelTypeName(b, i)).constData());
    u->createControlSurfaceChannelMotorFaderLink(
        n, Named(mFaderDriver, u->qmlControlSurfaceChannelMotorFaderName(n)).constData());
    u->createControlSurfaceChannelMeterLink(
        n, Named(mChannelMeterDriver, u->qmlControlSurfaceChannelMeterName(n)).constData());
    u->createControlSurfaceChannelGRMeterLink(
        n, Named(mChannelGRMeterDriver, u->qmlControlSurfaceChannelGRMeterName(n)).constData());
    u->createControlSurfaceChannelGateActiveLEDLink(
        n, Named(mChannelGateActiveLEDDriver, u->qmlControlSurfaceChannelGateActiveLEDName(n)).constData());
    u->createControlSurfaceChannelPeakLEDLink(
        b, i, Named(mChannelPeakLEDDriver, u->qmlControlSurfaceChannePeakLEDName(b, i)).constData());
}

cSurfaceQmlStrip::~cSurfaceQmlStrip()
{
    // The pointer is cleared before the signal goes out, so a binding that reads the mix again in
    // response finds null.
    if (mMixChannel) {
        SurfaceQmlStripLocal::ConnectStripKeySignal(mMixChannel, this, false);
        mMixChannel = nullptr;
    }
    emit mixChannelChanged();
    // The bank's destructor already holds this lock when it deletes its strips, so the lock is
    // taken twice on the same thread and has to allow nesting. It covers all the deletions below.
    SyscallMessagesPollLock();
    // QML sees each driver go before it is deleted.
    auto drop = [](auto*& driver, void (cSurfaceQmlStrip::*changed)(), cSurfaceQmlStrip* self) {
        // The member is null by the time the signal is sent and the driver still exists until
        // every direct receiver has returned; deleting first would leave bindings on a dead object
        // during the signal.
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
    // Goes without a signal of its own: what this file passes on from the type driver is the text,
    // announced by channelTypeNameChanged.
    delete mChannelTypeDriver;
    mChannelTypeDriver = nullptr;
    drop(mFaderDriver, &cSurfaceQmlStrip::faderDriverChanged, this);
    drop(mChannelMeterDriver, &cSurfaceQmlStrip::channelMeterDriverChanged, this);
    drop(mChannelGRMeterDriver, &cSurfaceQmlStrip::channelGRMeterDriverChanged, this);
    drop(mChannelGateActiveLEDDriver, &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged, this);
    drop(mChannelPeakLEDDriver, &cSurfaceQmlStrip::channelPeakLEDDriverChanged, this);
    SyscallMessagesPollUnLock();
}

// Null is a normal value and means that the strip shows no channel, as when the bank's faders are
// on GEQ bands; both highlights then go off. The bank calls this for every strip on each layer
// report, so an unchanged channel returns early.
void cSurfaceQmlStrip::SetChannel(QObject* channel)
{
    if (channel == mChannel)
        return;
    // The old channel is let go before the pointer is overwritten, as afterwards there would be
    // nothing left to disconnect it by.
    SurfaceQmlStripLocal::ConnectStripKeySignal(mChannel, this, false);
    mChannel = channel;
    SurfaceQmlStripLocal::ConnectStripKeySignal(mChannel, this, true);
    UpdateHighlights();
}

// Runs once from the constructor and then on each change of the selected mix. It follows the
// pattern of SetChannel, but also tells QML, which can read the mix.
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

// Serves the strip's channel and the mix alike and is not told which of them changed. So it
// announces the mix even though the pointer is the same, which makes bindings read its properties
// again, and works out both highlights.
void cSurfaceQmlStrip::ChannelStripTypeChanged()
{
    emit mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::NoSendsOnFadersUpdated()
{
    // The signal carries no value, so the flag is read from the model and kept for
    // UpdateHighlights.
    const bool noSends = cSurfaceQmlModel::Current()->GetNoSendsOnFaders();
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    UpdateHighlights();
}

// Runs whenever the type driver reports a value, the first one from the link included. The driver
// only knows an integer, which is taken as an eChannelStripType to look up the short name.
void cSurfaceQmlStrip::channelTypeChanged()
{
    mChannelTypeName =
        cProjectUIUtility::GetChannelTypeShortName(eChannelStripType(mChannelTypeDriver->GetIntegerValue()), false);
    emit channelTypeNameChanged();
}

// Like its pre/post counterpart below, it signals only a real change, so UpdateHighlights can call
// both setters every time without causing needless QML updates.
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

// Works out both highlights from the current state and not from what changed, so the order in
// which channel, mix and flag arrive does not affect the final result.
void cSurfaceQmlStrip::UpdateHighlights()
{
    const cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    cSurfaceQmlModel::sRoute route;
    // The order of the tests matters: the model is asked for a route only when channel and mix are
    // both set. A false answer, which the base model always gives, turns both highlights off.
    if (!mChannel || !mMixChannel || !model->GetRoute(mChannel, mMixChannel, route)) {
        SetHighlightLevel(false);
        SetHighlightPrePostOn(false);
        return;
    }
    const int strip = model->GetStripType(mChannel);
    const int mix = model->GetStripType(mMixChannel);
    const bool mixIsMain = mix == eMainChannelStrip;
    const bool mixIsGroup = mix == eMonoGroupChannelStrip || mix == eStereoGroupChannelStrip;
    // Relies on the order of the enum: the group and aux types must lie between these two values
    // with no other type among them, or that type would count as a group or aux too.
    const bool mixIsGroupOrAux = mix >= eMonoGroupChannelStrip && mix <= eStereoAuxChannelStrip;
    const bool stripIsMatrix = strip == eMonoMatrixChannelStrip || strip == eStereoMatrixChannelStrip;
    // The main has no send to a group, a matrix none to a group or aux.
    if ((strip == eMainChannelStrip && mixIsGroup) || (stripIsMatrix && mixIsGroupOrAux)) {
        SetHighlightLevel(false);
        SetHighlightPrePostOn(false);
        return;
    }
    // The no-sends flag affects this highlight alone. With an aux as mix, both route parameters
    // non-zero and the flag set, the level highlight is off while the pre/post one can still be
    // on.
    SetHighlightLevel(route.mLevelParameter != 0 && !mixIsMain && !mNoSendsOnFaders);
    // These strip types lose only the pre/post highlight; their level highlight still follows the
    // route.
    const bool dcaOrMonitor =
        strip == eDCAChannelStrip || strip == eMonoWedgeChannelStrip || strip == eStereoIEMChannelStrip;
    SetHighlightPrePostOn(!dcaOrMonitor && route.mKeyParameter != 0 && !mixIsMain);
}
