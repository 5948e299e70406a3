#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripIndex.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QQmlEngine>

#include <algorithm>
#include <string>

namespace {

std::string DCAStripMixRackPrefix()
{
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

cMultiChannelDCADriverHolder* DCAStripDriverHolder()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetMultiChannelDCADriverHolder() : nullptr;
}

} // namespace

cMultiChannelDCAStripBackEnd::cMultiChannelDCAStripBackEnd(QObject* parent)
    : QObject(parent), mMembers(new QQmlObjectListModel<cChannel>(this))
{
    cMultiChannelDCADriverHolder* holder = DCAStripDriverHolder();
    if (!holder) {
        QZ_ERROR("Couldn't get driver holder");
        return;
    }
    connect(holder, qOverload<int, cChannel*, int, bool>(&cMultiChannelDCADriverHolder::DriverValueChanged), this,
            &cMultiChannelDCAStripBackEnd::DriverValueChanged);
    connect(holder, &cMultiChannelDCADriverHolder::ResyncRequired, this, &cMultiChannelDCAStripBackEnd::ResyncOnList,
            Qt::QueuedConnection);
}

cMultiChannelDCAStripBackEnd::~cMultiChannelDCAStripBackEnd() = default;

void cMultiChannelDCAStripBackEnd::setStripIndex(int index)
{
    const eStripIndexUpdate update = TakeStripIndex(mStripIndex, index);
    if (update == eStripIndexUpdate::eIgnored)
        return;
    if (update == eStripIndexUpdate::eChanged)
        emit stripIndexChanged();
    Link(false);
}

void cMultiChannelDCAStripBackEnd::setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mFaderToZero)
        return;
    // The link belongs to the driver that made it: a replaced driver takes
    // it away, so the new one can be linked.
    Link(true);
    mFaderToZero = driver;
    // A switch carries one name for its life: one handed back keeps it.
    if (driver && mStripIndex != -1 && !driver->GetSwitchObject())
        driver->setNetObjectName(QString::asprintf(kDriverNameFormat, mStripIndex));
    Link(false);
    emit dcaFaderToZeroDriverChanged();
}

void cMultiChannelDCAStripBackEnd::setDCAChannel(cChannel* channel)
{
    cChannel* dca = channel && channel->IsDCAKind() ? channel : nullptr;
    if (dca == mDCAChannel)
        return;
    Link(true);
    mDCAChannel = dca;
    Link(false);
    ResyncOnList();
    emit dcaChannelChanged();
}

int cMultiChannelDCAStripBackEnd::DCANumber() const
{
    return mDCAChannel ? int(mDCAChannel->GetChannelStripKey().mNumber) : -1;
}

void cMultiChannelDCAStripBackEnd::Link(bool remove)
{
    if (remove != mLinkMade)
        return;
    if (!mDCAChannel || !mFaderToZero || !mFaderToZero->GetSwitchObject())
        return;
    const std::string object = DCAStripMixRackPrefix() + kDCAObjectName;
    const UWORD parameter = UWORD(kFaderToZeroParameterBase + UBYTE(mDCAChannel->GetChannelNumber()));
    // Both ways, asking for the current state at once.
    mFaderToZero->Link(object.c_str(), parameter, remove ? 1 : 0, 1);
    mLinkMade = !remove;
}

void cMultiChannelDCAStripBackEnd::KeepWithChannelManager(cChannel* channel)
{
    QQmlEngine::setObjectOwnership(channel, QQmlEngine::CppOwnership);
    // The model adopts an item without a parent; a member must stay unowned
    // so that no model deletes it when its row goes.
    if (channel->parent() == mMembers)
        channel->setParent(nullptr);
}

void cMultiChannelDCAStripBackEnd::ResyncOnList()
{
    mMembers->clear();
    mMemberIndexes.clear();
    cMultiChannelDCADriverHolder* holder = DCAStripDriverHolder();
    if (!mDCAChannel || !holder)
        return;
    QList<int> indexes;
    const QList<cChannel*> members = holder->GetOnChannelList(DCANumber(), indexes);
    // One insertion for the whole list.
    mMembers->append(members);
    mMemberIndexes = indexes;
    for (cChannel* member : members)
        KeepWithChannelManager(member);
}

void cMultiChannelDCAStripBackEnd::DriverValueChanged(int DCANumber, cChannel* RelevantChannel,
                                                      int RelevantChannelIndex, bool Value)
{
    if (!mDCAChannel || DCANumber != this->DCANumber() || !RelevantChannel)
        return;
    if (!Value) {
        const int row = mMembers->indexOf(RelevantChannel);
        if (row < 0)
            return;
        mMembers->remove(row);
        mMemberIndexes.removeAt(row);
        return;
    }
    const auto place = std::upper_bound(mMemberIndexes.begin(), mMemberIndexes.end(), RelevantChannelIndex);
    const int row = int(place - mMemberIndexes.begin());
    if ((row > 0 && mMemberIndexes[row - 1] == RelevantChannelIndex) || mMembers->contains(RelevantChannel))
        return;
    mMembers->insert(row, RelevantChannel);
    mMemberIndexes.insert(row, RelevantChannelIndex);
    KeepWithChannelManager(RelevantChannel);
}
