/*
 * Implements the receiving end of a patch: a point knows the one send point that feeds it, while
 * the send point lists the points it feeds. SetSendPoint() changes both ends and then reports the
 * point and its owner to the manager; UnassignAll() does this for many points in one batch.
 * SendPointChangesComplete() marks the point as updated and emits the signals. The rest orders
 * points for lists and builds the name shown, chosen by target type.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QMetaMethod>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {
// Sort rank of each target type; lower ranks come first in a send point's list.
const int kReceivePointSortRank[cAudioSendReceivePointManager::kNumberOfTargetTypes] = {
    36, 24, 25, 25, 25, 25, 25, 25, 1,  2,  // 0-9
    2,  9,  4,  7,  8,  11, 14, 15, 17, 19, // 10-19
    22, 23, 3,  5,  6,  10, 12, 13, 16, 18, // 20-29
    20, 21, 0,  26, 27, 36,                 // 30-35
};
// Ranks run from 0 to 36 (an unknown type's too).
constexpr int kSortRankCount = 37;
} // namespace

cAudioReceivePoint::cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : mAudioTarget(eAudioTargetType(type), number), mManager(manager)
{
    // Needs mAudioTarget, from which the strip key is derived, so it cannot run before the
    // initialisers.
    InitTexts();
}

// Without this a later rename could still be delivered to the destroyed point.
cAudioReceivePoint::~cAudioReceivePoint() { mTexts.StopListening(this); }

sChannelStripKey cAudioReceivePoint::CurrentChannelStripKey() const
{
    return cProjectUIUtility::GetChannelStripKeyForAudioTarget(mAudioTarget);
}

// Null clears the owner. Replacing one owner by another is logged, and the new one is stored all
// the same.
void cAudioReceivePoint::SetParent(cAudioReceivePointParent* parent, bool validateOnChange)
{
    if (parent && mParent)
        QZ_ERROR("Parent already set");
    StoreParent(parent, validateOnChange);
}

void cAudioReceivePoint::connectNotify(const QMetaMethod& signal)
{
    // Whoever listens reads the texts as they are now, and hears of every
    // change from them on.
    MakeTexts();
    // A send point whose texts are not made only counts its changes and passes nothing on, so a
    // listener to the feeding name needs that end's texts made as well.
    if (signal == QMetaMethod::fromSignal(&cAudioReceivePoint::SendPointsParentBasedNameChanged) && mSendPoint)
        mSendPoint->MakeTexts();
}

bool cAudioReceivePoint::FeedTextsHeard() const
{
    // Looked up once and kept, since every change of patch asks this question.
    static const QMetaMethod feedName = QMetaMethod::fromSignal(&cAudioReceivePoint::SendPointsParentBasedNameChanged);
    return isSignalConnected(feedName);
}

// Takes a send point that is not null; to disconnect, pass the muted channel's point as Unassign()
// does. Setting the present feed again does nothing and reports nothing.
void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    if (mSendPoint && mSendPoint == sendPoint)
        return;
    // Done before linking, so that later changes to the new feed's name are announced and not
    // merely counted.
    if (FeedTextsHeard())
        sendPoint->MakeTexts();
    if (mSendPoint)
        mSendPoint->RemoveReceivePoint(this);
    mSendPoint = sendPoint;
    mSendPoint->AddReceivePoint(this);
    // Reported once both ends agree on the new link, so code that follows the patch from here sees
    // it whole.
    mManager->ChangedReceivePoint(this);
    if (mParent) {
        mManager->ChangedParent(mParent);
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

// May arrive queued from another thread. The feed is read on arrival, so the text goes to the send
// point that feeds this point then.
void cAudioReceivePoint::DescriptionPassedOn(const QString& text)
{
    if (mSendPoint)
        mSendPoint->ReceivePointDescriptionChanged(text, this);
}

void cAudioReceivePoint::ParentBasedNamePassedOn(const QString& text)
{
    if (mSendPoint)
        mSendPoint->UpdateFirstReceivePointsParentBasedName(text, this);
}

// An unassigned point is fed by the manager's muted-channel send point, not by null.
void cAudioReceivePoint::Unassign() { SetSendPoint(mManager->GetMutedChannelSendPoint()); }

// Does the work of Unassign() for a whole list, but adds the points to the muted send point in one
// call. All points must belong to the same manager, since the first one's supplies the muted
// point. Passing false for feedTextsMayBeHeard saves the listener check on each point.
void cAudioReceivePoint::UnassignAll(const QList<cAudioReceivePoint*>& points, bool feedTextsMayBeHeard)
{
    if (points.isEmpty())
        return;
    cAudioSendPoint* muted = points.first()->mManager->GetMutedChannelSendPoint();
    QList<cAudioReceivePoint*> moved;
    moved.reserve(points.size());
    for (cAudioReceivePoint* point : points) {
        // Also catches duplicates: at its second appearance a point is already on the muted feed,
        // so it is moved and reported once.
        if (point->mSendPoint == muted)
            continue;
        if (feedTextsMayBeHeard && point->FeedTextsHeard())
            muted->MakeTexts();
        if (point->mSendPoint)
            point->mSendPoint->RemoveReceivePoint(point);
        point->mSendPoint = muted;
        moved.append(point);
    }
    muted->AddReceivePoints(moved);
    // Reports wait until all points have moved, so an owner of several does not see some of them
    // still on their old feeds.
    for (cAudioReceivePoint* point : moved) {
        point->mManager->ChangedReceivePoint(point);
        if (point->mParent) {
            point->mManager->ChangedParent(point->mParent);
            if (point->mValidateOnChange)
                point->mManager->ParentWantsToValidate(point->mParent);
        }
    }
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (mSendPoint)
        return mSendPoint->GetParentBasedName();
    return tr("No SendPoint set for %1", "%1:Audio receive point description").arg(GetDescription());
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    // Set before the signals, so a slot that asks IsUpdated() already gets true. The owner's own
    // call clears it again.
    mUpdated = true;
    // The feeding point's name is made only for a listener.
    if (mSendPoint && FeedTextsHeard())
        emit SendPointsParentBasedNameChanged(mSendPoint->GetParentBasedName(), this);
    emit SendPointHasChanged(this);
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint)
{
    // A name still on its way from a former feed is dropped here, or it would replace the present
    // feed's name on screen.
    if (AudioSendPoint == mSendPoint)
        emit SendPointsParentBasedNameChanged(Text, this);
}

int cAudioReceivePoint::SortRank(eAudioTargetType type)
{
    if (type < 0 || type >= cAudioSendReceivePointManager::kNumberOfTargetTypes)
        return 36;
    return kReceivePointSortRank[type];
}

bool cAudioReceivePoint::AudioTargetCompare(cAudioReceivePoint* a, cAudioReceivePoint* b)
{
    const sAudioTarget& x = a->mAudioTarget;
    const sAudioTarget& y = b->mAudioTarget;
    if (x.meType == y.meType)
        return x.mNumber < y.mNumber;
    return SortRank(x.meType) < SortRank(y.meType);
}

// Types that share a rank are separated by type before number. Types 9 and 10 both have rank 2, so
// type 9 number 40 comes before type 10 number 3.
bool cAudioReceivePoint::ListOrder(cAudioReceivePoint* a, cAudioReceivePoint* b)
{
    const sAudioTarget& x = a->mAudioTarget;
    const sAudioTarget& y = b->mAudioTarget;
    const int rankX = SortRank(x.meType);
    const int rankY = SortRank(y.meType);
    if (rankX != rankY)
        return rankX < rankY;
    if (x.meType != y.meType)
        return x.meType < y.meType;
    return x.mNumber < y.mNumber;
}

void cAudioReceivePoint::SortInListOrder(QList<cAudioReceivePoint*>& points)
{
    // Rank, type and number in one key: no two points share one, so the
    // order is the one ListOrder gives. The points are dealt out by rank in
    // one pass; within a rank they are sorted only when out of order (a
    // manager's table leaves each type's points in order).
    std::array<int, kSortRankCount + 1> start{};
    // Counts each rank one slot higher, so that the sums below turn the counts into first
    // positions. For ranks 1, 0, 1 the counts give start[1] = 1 and start[2] = 2; summed, start[2]
    // is 3, so rank 0 takes place 0 and rank 1 takes places 1 and 2.
    for (cAudioReceivePoint* point : points)
        ++start[size_t(SortRank(point->mAudioTarget.meType)) + 1];
    for (int rank = 0; rank < kSortRankCount; ++rank)
        start[size_t(rank) + 1] += start[size_t(rank)];
    // A moving copy: next advances as points are dealt out, while start keeps the bounds for the
    // sort within each rank.
    std::array<int, kSortRankCount + 1> next = start;
    std::vector<std::pair<quint32, cAudioReceivePoint*>> keyed(size_t(points.size()));
    for (cAudioReceivePoint* point : points) {
        const sAudioTarget& target = point->mAudioTarget;
        const int rank = SortRank(target.meType);
        // Rank sits in the top byte, type in the next and number in the low 16 bits, so one
        // comparison follows ListOrder(). Type 9 number 3 gives 0x02090003, and type 10 number 3
        // gives 0x020A0003.
        const quint32 key = quint32(rank) << 24 | quint32(UBYTE(target.meType)) << 16 | quint32(target.mNumber);
        keyed[size_t(next[size_t(rank)]++)] = {key, point};
    }
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    for (int rank = 0; rank < kSortRankCount; ++rank) {
        const auto first = keyed.begin() + start[size_t(rank)];
        const auto last = keyed.begin() + start[size_t(rank) + 1];
        // Dealing keeps the incoming order within a rank, so input already in order costs one
        // check. An empty rank counts as sorted.
        if (!std::is_sorted(first, last, byKey))
            std::sort(first, last, byKey);
    }
    for (int i = 0; i < points.size(); ++i)
        points[i] = keyed[size_t(i)].second;
}

void cAudioReceivePoint::PrintSendPoint() const
{
    if (!mSendPoint)
        return;
    QZ_TRACE("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(mSendPoint->GetAudioSource().meType),
             int(mSendPoint->GetAudioSource().mNumber), qPrintable(mSendPoint->GetDescription()));
}

QString cAudioReceivePoint::CreateParentBasedName() const
{
    const sChannelStripKey key = GetChannelStripKey();
    const int type = mAudioTarget.meType;
    // Called only in the branches that need them, so types named by their socket or FX number cost
    // no name lookup.
    auto name = [&] { return mTexts.Name(); };
    auto shortType = [&] { return cProjectUIUtility::GetChannelTypeShortName(key.mType, true); };
    if (type >= 1 && type <= 7) {
        // The name depends on the owner here, which is why StoreParent() renews it when a socket
        // claims the point.
        if (mParent && mParent->GetParentType() == PARENT_SOCKET)
            return mParent->GetOwnerName();
        return CreateDescription();
    }
    if (type >= 8 && type <= 11)
        return tr("%1 - %2", "%1:Channel name, %2:Channel type").arg(name(), shortType());
    // These two types are left out of the ranges further down, because their suffix comes from the
    // key's number and not from its strip type.
    if (type == 18 || type == 28) {
        if (key.mType == eNoChannelStrip)
            return tr("Bus Unavailable");
        return QString("%1 - %2").arg(name(), cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
    }
    // Two consecutive targets share an FX number: 0 and 1 give FX 1, 2 and 3 give FX 2.
    if (type == 32)
        return tr("FX - %1", "%1:FX number").arg(mAudioTarget.mNumber / 2 + 1);
    if ((type >= 12 && type <= 17) || (type >= 19 && type <= 27) || (type >= 29 && type <= 31)) {
        if (key.mType == eNoChannelStrip)
            return tr("Bus Unavailable");
        return tr("%1 - %2", "%1:Channel name, %2:Channel type").arg(name(), shortType());
    }
    // Reached by type 0 and by types above 32, which show their plain description.
    return CreateDescription();
}
