/*
 * Builds one switch driver for each channel that could feed a monitor and links it to that
 * channel's routing switch for the monitor on the strip. Reconstruct makes the channel and driver
 * lists together, row for row, and runs again on each configuration change. Links need a strip
 * index, which names the drivers, and a monitor channel; these may arrive in any order, since each
 * arrival calls CreateAssignments, which waits until both are there. mDriverNamesSet and
 * mLinksMade record how far the current drivers have got.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripIndex.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QQmlEngine>

namespace {

// The data pointer must be the address of a QList of exactly T pointers, as the two property
// getters below pass it; the cast cannot check this.
template <typename T> int MonitorStripListCount(QQmlListProperty<T>* property)
{
    return static_cast<const QList<T*>*>(property->data)->size();
}

template <typename T> T* MonitorStripListAt(QQmlListProperty<T>* property, int index)
{
    const auto* list = static_cast<const QList<T*>*>(property->data);
    // An index outside the list gives null, so QML holding an old count does not read past the
    // end.
    return index >= 0 && index < list->size() ? list->at(index) : nullptr;
}

} // namespace

cMultiChannelMonitorStripBackEnd::cMultiChannelMonitorStripBackEnd(QObject* parent) : QObject(parent)
{
    // Made by QML: a file loaded alone has no holder, hence no channels.
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        // Queued: the channel model finishes its own rebuild first.
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cMultiChannelMonitorStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    }
    Reconstruct();
}

cMultiChannelMonitorStripBackEnd::~cMultiChannelMonitorStripBackEnd()
{
    // The list is emptied and announced before the drivers are deleted, so QML that reads it again
    // on the signal finds no pointers to deleted objects.
    const QList<cQtSignalSlotSwitchDriver*> drivers = mDrivers;
    mDrivers.clear();
    emit driversChanged();
    qDeleteAll(drivers);
}

QQmlListProperty<cQtSignalSlotSwitchDriver> cMultiChannelMonitorStripBackEnd::GetDriversProperty()
{
    // The property points at the member list itself, not a copy, so it shows later rebuilds but
    // must not outlive this object.
    return QQmlListProperty<cQtSignalSlotSwitchDriver>(this, &mDrivers,
                                                       &MonitorStripListCount<cQtSignalSlotSwitchDriver>,
                                                       &MonitorStripListAt<cQtSignalSlotSwitchDriver>);
}

QQmlListProperty<cChannel> cMultiChannelMonitorStripBackEnd::GetRelevantChannelsProperty()
{
    return QQmlListProperty<cChannel>(this, &mRelevantChannels, &MonitorStripListCount<cChannel>,
                                      &MonitorStripListAt<cChannel>);
}

void cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged() { Reconstruct(); }

void cMultiChannelMonitorStripBackEnd::InputConfigurationChanged() { Reconstruct(); }

// With no holder or a manager missing, both lists end up empty and the rest runs through without
// effect.
void cMultiChannelMonitorStripBackEnd::Reconstruct()
{
    mRelevantChannels.clear();
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cRoutingManager* routing = holder ? holder->GetRoutingManager() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    if (routing && channels)
        for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_MONITOR))
            mRelevantChannels.append(channels->GetChannels(type));
    // The old drivers stay alive until QML has been told of the new list, and are deleted further
    // down.
    const QList<cQtSignalSlotSwitchDriver*> old = mDrivers;
    mDrivers.clear();
    mDrivers.reserve(mRelevantChannels.size());
    for (cChannel* channel : qAsConst(mRelevantChannels)) {
        // Made without a parent, so the deletes here and in the destructor are what frees it.
        auto* driver = new cQtSignalSlotSwitchDriver(nullptr, kReadSignalDivider);
        // Handed to QML through the lists, kept here and by the channel manager.
        QQmlEngine::setObjectOwnership(driver, QQmlEngine::CppOwnership);
        // QML may otherwise take ownership of a parentless object and let its garbage collector
        // delete it.
        QQmlEngine::setObjectOwnership(channel, QQmlEngine::CppOwnership);
        mDrivers.append(driver);
    }
    // Both lists are complete before either signal goes out, so a handler that reads one alongside
    // the other finds rows that match.
    emit relevantChannelsChanged();
    emit driversChanged();
    // The old switches leave the network before the new ones take their names.
    qDeleteAll(old);
    // Both flags described the old drivers. The new ones have neither name nor link yet, and
    // without the reset the two calls here would return early.
    mDriverNamesSet = false;
    NameDrivers();
    mLinksMade = false;
    CreateAssignments(false);
}

void cMultiChannelMonitorStripBackEnd::NameDrivers()
{
    // Without a strip index the drivers stay unnamed and unlinked until setStripIndex calls this
    // again.
    if (mStripIndex == -1 || mDriverNamesSet)
        return;
    // The name is made from the strip index and the row, so a driver is told apart both from its
    // neighbours and from the same row on another strip.
    for (int i = 0; i < mDrivers.size(); ++i)
        mDrivers[i]->setNetObjectName(QString::asprintf(kDriverNameFormat, mStripIndex, i));
    mDriverNamesSet = true;
}

void cMultiChannelMonitorStripBackEnd::setStripIndex(int index)
{
    const eStripIndexUpdate update = TakeStripIndex(mStripIndex, index);
    if (update == eStripIndexUpdate::eIgnored)
        return;
    // Outcomes other than a change or an ignored index send no signal, but still go on to naming
    // and linking.
    if (update == eStripIndexUpdate::eChanged)
        emit stripIndexChanged();
    NameDrivers();
    CreateAssignments(false);
}

void cMultiChannelMonitorStripBackEnd::setMonitorChannel(cChannel* channel)
{
    // A channel that is not a monitor is treated as null, which removes the links and leaves the
    // strip empty.
    cChannel* monitor = channel && channel->IsMonitorKind() ? channel : nullptr;
    if (monitor == mMonitorChannel)
        return;
    // Must run before mMonitorChannel changes, because the object and parameter of each link are
    // worked out from the monitor it was made for.
    CreateAssignments(true);
    mMonitorChannel = monitor;
    CreateAssignments(false);
    emit monitorChannelChanged();
}

void cMultiChannelMonitorStripBackEnd::CreateAssignments(bool remove)
{
    // The last test lets through only a call that changes the state. With mLinksMade false, a call
    // to make links goes ahead and one to remove them returns; after the links are made it is the
    // reverse.
    if (!mMonitorChannel || !mDriverNamesSet || remove != mLinksMade)
        return;
    if (mRelevantChannels.size() != mDrivers.size()) {
        QZ_ERROR("Relevant channels size does not match drivers");
        return;
    }
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cRoutingManager* routing = holder ? holder->GetRoutingManager() : nullptr;
    // Returns with mLinksMade unchanged, so a later call can try again.
    if (!routing)
        return;
    char object[cChannel::kNameBufferSize];
    for (int i = 0; i < mRelevantChannels.size(); ++i) {
        cChannel* member = mRelevantChannels[i];
        const sRoutingParams record = routing->GetRoutingInfo(member, mMonitorChannel);
        // A first parameter of 0: the channel cannot be routed to this monitor.
        if (record.mOnBase == 0)
            continue;
        // Emptied for each row, so the previous member's object name cannot carry over.
        object[0] = '\0';
        const int offset = record.GetParamOffset(member, mMonitorChannel, object);
        // Both ways, asking for the current routing at once.
        mDrivers[i]->Link(object, UWORD(record.mOnBase + offset), remove ? 1 : 0, 1);
    }
    // Records that the pass was completed, even if some or all rows were skipped as not routable.
    mLinksMade = !remove;
}
