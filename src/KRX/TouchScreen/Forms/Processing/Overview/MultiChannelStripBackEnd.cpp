/*
 * Carries the channel change and the driver links common to the strips. Setters called by QML
 * store a driver, name it and try its group through the virtual LinkGroup; the gate calls
 * ApplyChannel, which takes all groups from the old channel to the new one. Both paths meet in
 * LinkGroup, so drivers and channel may arrive in either order. The strip index has to be set
 * before the drivers, because their names are formed from it once.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripBackEnd.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

namespace Links = MultiChannelStripLinks;

// The names are copied as pointers, so the format strings must outlive the strip, while the groups
// are copied into a vector because an initializer list does not keep its elements.
// UpdatePanVisibility is pure virtual here and is only connected, not called; a later signal
// reaches the strip's own override.
cMultiChannelStripBackEnd::cMultiChannelStripBackEnd(const sDriverNames& names, std::initializer_list<eGroup> groups,
                                                     QObject* parent)
    : QObject(parent),
      mNames(names),
      mGroups(groups),
      mPanBank(Links::kNoPanBank),
      mGate(new cStripChannelChangeGate([this](cChannel* channel) { return ApplyChannel(channel); }, this))
{
    // Made by QML: a file loaded alone has no holder to follow.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixChannelChanged, this,
                &cMultiChannelStripBackEnd::UpdatePanVisibility);
}

cMultiChannelStripBackEnd::~cMultiChannelStripBackEnd() = default;

// Null once the widget has been destroyed, as QPointer clears itself. Defined here because the
// conversion to QObject needs the full widget type, which the header only declares.
QObject* cMultiChannelStripBackEnd::GetMultiChannelWidgetObject() const { return mWidget.data(); }

QString cMultiChannelStripBackEnd::DriverName(const QByteArray& format) const
{
    // The format must hold exactly one integer conversion. Before an index is set, mStripIndex is
    // -1 and "MultiChannel Mo Pad %d" would give "MultiChannel Mo Pad -1".
    return QString::asprintf(format.constData(), mStripIndex);
}

cChannel* cMultiChannelStripBackEnd::CurrentMix()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentMixChannel() : nullptr;
}

void cMultiChannelStripBackEnd::SetHasPan(bool hasPan)
{
    SetFlag(mHasPan, hasPan, &cMultiChannelStripBackEnd::hasPanChanged);
}

void cMultiChannelStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    // Drivers already named keep their names, and the pan group passes the index of the moment to
    // LinkPan for removal as well as for making.
    mStripIndex = index;
    emit stripIndexChanged();
}

void cMultiChannelStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    // The cast gives null for an object of another type, which then counts as no widget.
    cMultiChannelWidget* multi = qobject_cast<cMultiChannelWidget*>(widget);
    if (multi == mWidget)
        return;
    mWidget = multi;
    LinkGroup(ePan, false);
    emit multiChannelWidgetChanged();
}

void cMultiChannelStripBackEnd::setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    SetDriver(mPEQGraph, wrapper, mNames.mPEQGraph, eEQGraph, &cMultiChannelStripBackEnd::peqGraphDriverWrapperChanged);
}

void cMultiChannelStripBackEnd::setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver)
{
    SetDriver(mChannelMeterLeft, driver, mNames.mChannelMeterLeft, eChannelMeterLeft,
              &cMultiChannelStripBackEnd::channelMeterLeftDriverChanged);
}

void cMultiChannelStripBackEnd::setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver)
{
    SetDriver(mChannelMeterRight, driver, mNames.mChannelMeterRight, eChannelMeterRight,
              &cMultiChannelStripBackEnd::channelMeterRightDriverChanged);
}

void cMultiChannelStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    // Written out instead of using SetDriver because the range has to be set between naming and
    // linking.
    if (driver == mPan)
        return;
    mPan = driver;
    if (driver) {
        driver->setNetObjectName(DriverName(mNames.mPan));
        // The surface's rotary positions, before the link brings a value.
        driver->setRange(0, Links::kPanMaximum, false);
    }
    LinkGroup(ePan, false);
    emit panDriverChanged();
}

bool cMultiChannelStripBackEnd::ApplyChannel(cChannel* channel)
{
    if (channel == mChannel)
        return false;
    // LeaveChannel and the removal both read mChannel, so they must run before it is replaced;
    // otherwise they would look for links on the new channel. Going from A to B lets go of A,
    // removes A's links, then makes B's. With a null channel the second pass makes no links in
    // groups whose Qualifies is false.
    LeaveChannel();
    LinkAll(true);
    mChannel = channel;
    LinkAll(false);
    ChannelApplied();
    return true;
}

void cMultiChannelStripBackEnd::LinkAll(bool remove)
{
    // A setter links its group without consulting mGroups, so a group with drivers has to be in
    // the list or a channel change would leave its links behind.
    for (eGroup group : mGroups)
        LinkGroup(group, remove);
}

const char* cMultiChannelStripBackEnd::EQSource() const { return mChannel->GetPEQIntermediateName(); }

void cMultiChannelStripBackEnd::LinkMeterGroup(eGroup group, const cQtSignalSlotMeterDriver* driver,
                                               UWORD destinationParameter, tMeterPoint point, bool right,
                                               const std::string& repeater, bool remove)
{
    const cChannel* channel = Qualifies(group) ? mChannel : nullptr;
    // A mono channel has no right-hand side, so the channel becomes null and the parameter passed
    // on is 0, the same as for a channel that does not qualify. LinkMeter is called even then,
    // with the entry this group keeps in mMeterParameters.
    if (channel && right)
        channel = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const UWORD meterParameter = channel ? cMeteringUtility::GetParamPoint((channel->*point)()) : 0;
    Links::LinkMeter(mMeterParameters[group], driver, destinationParameter, meterParameter, repeater, remove);
}

void cMultiChannelStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    switch (group) {
    case eEQGraph:
        if (mPEQGraph && Qualifies(group))
            Links::LinkEQBands(mPEQGraph->driver(), EQSource(), mChannel->GetNumberOfParamEQBands(), remove);
        return;
    case eChannelMeterLeft:
    case eChannelMeterRight:
        LinkMeterGroup(group, group == eChannelMeterLeft ? mChannelMeterLeft : mChannelMeterRight,
                       Links::kMeterWithoutBallistics, &cChannel::GetMainMeterPoint, group == eChannelMeterRight,
                       Links::SurfaceMeteringRepeater(), remove);
        return;
    case ePan:
        // Removed from the bank it was made on, whatever the channel now.
        if (mPan && (remove || Qualifies(group)))
            Links::LinkPan(mPanBank, Links::DriverPath(mPan), mWidget, mStripIndex, remove);
        return;
    // Groups not handled above do nothing here, so a strip that lists one must link it in its own
    // override.
    default: return;
    }
}
