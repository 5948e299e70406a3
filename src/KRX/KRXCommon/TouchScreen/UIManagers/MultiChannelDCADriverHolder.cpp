/*
 * Keeps one switch per DCA and candidate channel, and turns the switch values into member lists
 * for the touch screen. Reconstruct fills the candidate list from the routing and channel managers
 * and drops the switches; they are made again on demand, each linked to the engine parameter that
 * assigns its channel to its DCA. A switch's place in its DCA's list equals its channel's place in
 * the candidate list, so both must change together. Value changes come back through
 * DriverValueChanged, which uses a map from switch to DCA and index to say what changed.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

cMultiChannelDCADriverHolder::cMultiChannelDCADriverHolder(QObject* parent) : QObject(parent)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Queued: the channel manager finishes its own rebuild before the members are read again.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cMultiChannelDCADriverHolder::Reconstruct,
            Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cMultiChannelDCADriverHolder::Reconstruct,
            Qt::QueuedConnection);
    // Called directly here, so the candidate list is filled before the timer can ask for switches.
    Reconstruct();
    // The timer fires once. After a later Reconstruct the switches come back only when a DCA is
    // next asked for.
    mCreateAllTimer.setSingleShot(true);
    mCreateAllTimer.setInterval(kCreateAllDriversDelayMs);
    connect(&mCreateAllTimer, &QTimer::timeout, this, &cMultiChannelDCADriverHolder::CreateAllDrivers);
    mCreateAllTimer.start();
}

cMultiChannelDCADriverHolder::~cMultiChannelDCADriverHolder() { DeleteAllDrivers(); }

void cMultiChannelDCADriverHolder::DeleteAllDrivers()
{
    // The map goes first: a value change that still arrives from an old switch then finds no entry
    // and is dropped instead of being reported against the wrong channel.
    mDriverIndex.clear();
    // Each driver takes its switch object off the network as it goes, and
    // with it the links still queued for it.
    cSyscallPollLocker lock;
    for (QList<cQtSignalSlotSwitchDriver*>& drivers : mDrivers) {
        qDeleteAll(drivers);
        drivers.clear();
    }
}

// On a settings screen this returns before touching anything, so the candidate list stays empty
// and no ResyncRequired is sent.
void cMultiChannelDCADriverHolder::Reconstruct()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder->GetTouchScreenType() == eTouchScreenSettings)
        return;
    mRelevantChannels.clear();
    cRoutingManager* routing = holder->GetRoutingManager();
    cChannelManager* channels = holder->GetChannelManager();
    if (routing && channels)
        for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
            mRelevantChannels.append(channels->GetChannels(type));
    // The old switches are numbered by position in the old list, so none may outlive it. The
    // signal comes last, so a receiver that asks for members straight away gets switches made for
    // the new list.
    DeleteAllDrivers();
    emit ResyncRequired();
}

// Gives 0 both for a DCA out of range and for one whose switches have not been made yet.
int cMultiChannelDCADriverHolder::GetNumberOfDrivers(int DCA) const
{
    return DCA >= 0 && DCA < kNumberOfDCAs ? mDrivers[size_t(DCA)].size() : 0;
}

// The two lists run in parallel: if only the switches at 2 and 5 are on, indices holds 2 and 5 and
// the result holds the channels at those places. An out-of-range DCA gives two empty lists.
QList<cChannel*> cMultiChannelDCADriverHolder::GetOnChannelList(int DCA, QList<int>& indices)
{
    indices.clear();
    QList<cChannel*> members;
    if (DCA < 0 || DCA >= kNumberOfDCAs) {
        QZ_ERROR("DCANumber out of range");
        return members;
    }
    CreateDriversOnDemand(DCA);
    const QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[size_t(DCA)];
    for (int index = 0; index < drivers.size() && index < mRelevantChannels.size(); ++index) {
        if (drivers[index]->GetValue()) {
            members.append(mRelevantChannels[index]);
            indices.append(index);
        }
    }
    return members;
}

void cMultiChannelDCADriverHolder::CreateDriversOnDemand(int DCA)
{
    if (DCA < 0 || DCA >= kNumberOfDCAs) {
        QZ_ERROR("DCANumber of range");
        return;
    }
    QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[size_t(DCA)];
    // A DCA's switches are made in one pass, so a list that is not empty is complete. With no
    // candidate channels the list stays empty and each call comes through here again.
    if (!drivers.isEmpty())
        return;
    {
        // The switch objects register as they are made.
        cSyscallPollLocker lock;
        char name[cChannel::kNameBufferSize];
        for (int index = 0; index < mRelevantChannels.size(); ++index) {
            // DCA 3 and index 7 give "MultiChannel DCA Member 3 7". Both numbers count from 0, and
            // the pair keeps the object names distinct.
            std::snprintf(name, sizeof(name), kDriverNameFormat, DCA, index);
            auto* driver = new cQtSignalSlotSwitchDriver(name, kReadSignalDivider);
            connect(driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                    qOverload<bool>(&cMultiChannelDCADriverHolder::DriverValueChanged));
            drivers.append(driver);
            mDriverIndex.insert(driver, sDriverIndex{DCA, index});
        }
    }
    // Linking follows once every switch exists, because it compares the number of switches with
    // the number of candidates.
    CreateDriverAssignments(DCA);
}

void cMultiChannelDCADriverHolder::CreateDriverAssignments(int DCA)
{
    if (DCA < 0 || DCA >= kNumberOfDCAs) {
        QZ_ERROR("DCANumber of range");
        return;
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder->GetChannelManager();
    cRoutingManager* routing = holder->GetRoutingManager();
    const QList<cChannel*> dcaChannels = channels ? channels->GetDCAChannels() : QList<cChannel*>();
    // The DCA number is used below as an index into this list, so any size other than 24 stops the
    // linking. The switches then exist but have no link.
    if (dcaChannels.size() != kNumberOfDCAs || !routing) {
        QZ_ERROR("Unexpected number of DCA channels");
        return;
    }
    const QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[size_t(DCA)];
    if (drivers.size() != mRelevantChannels.size()) {
        QZ_ERROR("Relevant channels size does not match drivers");
        return;
    }
    cChannel* dca = dcaChannels[DCA];
    if (!dca) {
        QZ_ERROR("NULL DCA Channel");
        return;
    }
    char object[cChannel::kNameBufferSize];
    for (int index = 0; index < drivers.size(); ++index) {
        cChannel* member = mRelevantChannels[index];
        // A base of 0 means there is no parameter for this pair. The switch stays in the list
        // unlinked, so that later indexes still match their channels.
        const sRoutingParams record = routing->GetRoutingInfo(member, dca);
        if (record.mOnBase == 0)
            continue;
        object[0] = '\0';
        // The offset is added to the base to get the parameter number: base 0x1000 and offset 5
        // link to 0x1005. The call also receives the buffer for the object's name, which starts as
        // an empty string.
        const int offset = record.GetParamOffset(member, dca, object);
        // Both ways, asking for the current membership at once.
        drivers[index]->Link(object, UWORD(record.mOnBase + offset), 0, 1);
    }
}

void cMultiChannelDCADriverHolder::CreateAllDrivers()
{
    for (int DCA = 0; DCA < kNumberOfDCAs; ++DCA)
        CreateDriversOnDemand(DCA);
}

void cMultiChannelDCADriverHolder::DriverValueChanged(bool Value)
{
    // sender() identifies the switch, so this slot does its work only when a switch's signal calls
    // it; a direct call normally finds no entry and does nothing.
    const auto it = mDriverIndex.constFind(sender());
    if (it == mDriverIndex.constEnd() || it->mIndex >= mRelevantChannels.size())
        return;
    emit DriverValueChanged(it->mDCA, mRelevantChannels[it->mIndex], it->mIndex, Value);
}
