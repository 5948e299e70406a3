/*
 * Implements the feeding end of a patch: a source that keeps an ordered list of the receive points
 * it feeds and makes the texts that name it. Adding or removing a point alters the list under
 * mReceivePointsMutex, then reports to the manager with the mutex released.
 * ReceivePointChangesComplete turns finished changes into signals, building their texts only for
 * listeners. When nothing real is fed, the list holds the manager's invalid-target point as a
 * placeholder. The list must stay in cAudioReceivePoint::ListOrder, since removal searches by it
 * and the first entry stands for the targets when one name is wanted.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <algorithm>

// The type is cast without a range check; a value with no case of its own ends in the default
// branches below. The manager is kept but not owned, and must outlive the point, as every list
// change calls it.
cAudioSendPoint::cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : mAudioSource(eAudioSourceType(type), number), mManager(manager)
{
    InitTexts();
}

// Done in the destructor's body, while mTexts and the rest of the point still exist.
cAudioSendPoint::~cAudioSendPoint() { mTexts.StopListening(this); }

sChannelStripKey cAudioSendPoint::CurrentChannelStripKey() const
{
    return cProjectUIUtility::GetChannelStripKeyForAudioSource(mAudioSource);
}

// A point should have its parent cleared with null before it is given another; setting one over
// another is reported as an error, even when it is the same parent again. Clearing is never
// reported.
void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool validateOnChange)
{
    if (parent && mParent)
        QZ_ERROR("Parent already set");
    StoreParent(parent, validateOnChange);
    // Comes after StoreParent, so the manager finds the new parent already in place when it looks
    // at the point.
    if (parent && parent->GetParentType() == PARENT_SOCKET)
        mManager->SendPointClaimedBySocket(this);
}

// Tells the manager that this point, and its parent if it has one, have changed. No signal goes
// out here; those wait for ReceivePointChangesComplete. The list methods call this after releasing
// the mutex, so the manager is free to read the list through the getters.
void cAudioSendPoint::ReportChange()
{
    mManager->ChangedSendPoint(this);
    if (mParent) {
        mManager->ChangedParent(mParent);
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioSendPoint::connectNotify(const QMetaMethod& signal)
{
    // Whoever listens reads the texts as they are now, and hears of every
    // change from them on.
    MakeTexts();
    // These two signals carry texts of the fed points, so those points need their texts made as
    // well, or a later change to them would have nothing to start from. The loop runs over a copy
    // of the list, with the mutex free.
    if (signal == QMetaMethod::fromSignal(&cAudioSendPoint::FirstReceivePointsParentBasedNameChanged) ||
        signal == QMetaMethod::fromSignal(&cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged))
        for (cAudioReceivePoint* point : GetReceivePoints())
            point->MakeTexts();
}

// The counterpart of connectNotify: that one prepares the points already fed when a listener
// arrives, while the add methods ask here and prepare points that arrive after the listener.
bool cAudioSendPoint::FedTextsHeard() const
{
    static const QMetaMethod first = QMetaMethod::fromSignal(&cAudioSendPoint::FirstReceivePointsParentBasedNameChanged);
    static const QMetaMethod concatenated =
        QMetaMethod::fromSignal(&cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    return isSignalConnected(first) || isSignalConnected(concatenated);
}

// Changes only this side of the patch: the receive point's own send point is not touched. Nothing
// looks for duplicates, so a point added twice is listed twice and one removal takes out just one
// entry.
void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint* receivePoint)
{
    if (FedTextsHeard())
        receivePoint->MakeTexts();
    {
        QMutexLocker lock(&mReceivePointsMutex);
        // The placeholder is only ever there alone. It gives up its place;
        // a list still shared with the other unpatched points is replaced.
        if (mReceivePoints.size() == 1 && mReceivePoints.constFirst() == mManager->GetInvalidTargetReceivePoint()) {
            // Writing in place spares an allocation when the list is this point's own. Otherwise a
            // new list of one is assigned, and the other holders keep the placeholder.
            if (mReceivePoints.isDetached())
                mReceivePoints[0] = receivePoint;
            else
                mReceivePoints = QList<cAudioReceivePoint*>{receivePoint};
        } else {
            // Kept in order as it grows, so that the end of a batch need not
            // sort the muted point's list of every unpatched target. Found by
            // const iterators: a list shared with another is not copied to look.
            const auto at = std::upper_bound(mReceivePoints.cbegin(), mReceivePoints.cend(), receivePoint,
                                             &cAudioReceivePoint::ListOrder);
            // Inserting may copy a shared list and so end the iterator's validity, which is why
            // the position is passed as an index. A point that ties with others goes in after
            // them.
            mReceivePoints.insert(int(at - mReceivePoints.cbegin()), receivePoint);
        }
    }
    ReportChange();
}

// Appends the whole batch and sorts once, where adding singly would search and shift the list for
// each point. One change is reported for the batch, and none for an empty one.
void cAudioSendPoint::AddReceivePoints(const QList<cAudioReceivePoint*>& receivePoints)
{
    if (receivePoints.isEmpty())
        return;
    if (FedTextsHeard())
        for (cAudioReceivePoint* point : receivePoints)
            point->MakeTexts();
    {
        QMutexLocker lock(&mReceivePointsMutex);
        cAudioReceivePoint* placeholder = mManager->GetInvalidTargetReceivePoint();
        mReceivePoints.reserve(mReceivePoints.size() + receivePoints.size());
        // From a list of only the placeholder, adding a and b goes: placeholder out, a in, then b
        // in, leaving two entries.
        for (cAudioReceivePoint* point : receivePoints) {
            // Taken out, not cleared: clearing would give back the room just reserved.
            if (mReceivePoints.size() == 1 && mReceivePoints.constFirst() == placeholder)
                mReceivePoints.removeFirst();
            mReceivePoints.append(point);
        }
        // Restores the order before the mutex is released, so no reader sees the appended points
        // out of place.
        cAudioReceivePoint::SortInListOrder(mReceivePoints);
    }
    ReportChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* receivePoint)
{
    {
        QMutexLocker lock(&mReceivePointsMutex);
        // The list is in order: look from the first element of the point's rank.
        auto at = std::lower_bound(mReceivePoints.cbegin(), mReceivePoints.cend(), receivePoint,
                                   &cAudioReceivePoint::ListOrder);
        // Different points can tie in the order, so the exact one is then found by its pointer.
        // The search relies on the list being sorted; in an unsorted list it could start beyond
        // the point and miss it.
        at = std::find(at, mReceivePoints.cend(), receivePoint);
        if (at != mReceivePoints.cend())
            mReceivePoints.removeAt(int(at - mReceivePoints.cbegin()));
        // Puts the placeholder back when the last target has gone. The change is reported even if
        // the point was not in the list.
        if (mReceivePoints.isEmpty())
            mReceivePoints.append(mManager->GetInvalidTargetReceivePoint());
    }
    ReportChange();
}

// Carries this point's new name forward to the points it feeds.
// UpdateFirstReceivePointsParentBasedName is the way back, from a fed point to this one.
void cAudioSendPoint::ParentBasedNamePassedOn(const QString& text)
{
    for (cAudioReceivePoint* point : GetReceivePoints())
        point->UpdateSendPointsParentBasedName(text, this);
}

// Gives an empty list the placeholder and leaves a filled one alone. No change is reported, since
// no target has come or gone.
void cAudioSendPoint::ValidateList()
{
    QMutexLocker lock(&mReceivePointsMutex);
    // Thousands of points start so: they share one list until they change.
    if (mReceivePoints.isEmpty())
        mReceivePoints = mManager->GetPlaceholderList();
}

// Returns a snapshot that can be walked without the mutex. QList shares its data until one side
// writes, so the copy is cheap, and the const result keeps a range-for from detaching it. The
// pointers in it are not owned by the caller.
const QList<cAudioReceivePoint*> cAudioSendPoint::GetReceivePoints() const
{
    QMutexLocker lock(&mReceivePointsMutex);
    return mReceivePoints;
}

bool cAudioSendPoint::FeedsAnOwnedPoint() const
{
    QMutexLocker lock(&mReceivePointsMutex);
    return std::any_of(mReceivePoints.cbegin(), mReceivePoints.cend(),
                       [](const cAudioReceivePoint* point) { return point->GetParent() != nullptr; });
}

// The first entry is the one that sorts lowest in ListOrder, not the one patched first. An empty
// list, as before ValidateList has run, gives the placeholder.
cAudioReceivePoint* cAudioSendPoint::GetFirstReceivePoint() const
{
    QMutexLocker lock(&mReceivePointsMutex);
    return mReceivePoints.isEmpty() ? mManager->GetInvalidTargetReceivePoint() : mReceivePoints.first();
}

// The first point is asked for its name while the mutex is held, so making that name must not
// depend on reading this list again.
QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    QMutexLocker lock(&mReceivePointsMutex);
    if (mReceivePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(GetDescription());
    return mReceivePoints.first()->GetParentBasedName();
}

// The caller must hold mReceivePointsMutex. The muted source is answered first because its list
// can hold every unpatched target, and joining all of those would give a huge text.
QString cAudioSendPoint::ConcatenatedDescriptionsLocked() const
{
    if (mAudioSource.meType == SOURCE_MUTED_CHANNEL)
        return tr("Muted");
    if (mReceivePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(GetDescription());
    QStringList descriptions;
    for (cAudioReceivePoint* point : mReceivePoints)
        descriptions.append(point->GetDescription());
    return descriptions.join(tr(";  ", "Separator for multiple send points"));
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    QMutexLocker lock(&mReceivePointsMutex);
    return ConcatenatedDescriptionsLocked();
}

// Announces the list as it stands after a change: first the leading name, then the joined
// descriptions, then ReceivePointHasChanged, which goes out whether or not the other two did.
void cAudioSendPoint::ReceivePointChangesComplete()
{
    // The first fed point's name is made only for a listener.
    static const QMetaMethod firstName =
        QMetaMethod::fromSignal(&cAudioSendPoint::FirstReceivePointsParentBasedNameChanged);
    mReceivePointsMutex.lock();
    if (mReceivePoints.isEmpty() || !isSignalConnected(firstName)) {
        mReceivePointsMutex.unlock();
        mUpdated = true;
    } else {
        // The name is read under the mutex but emitted after it is released: a directly connected
        // slot runs inside the emit and may call a getter that locks it. mUpdated is set before
        // the emit, so slots already see it true.
        cAudioReceivePoint* first = mReceivePoints.first();
        const QString name = first->GetParentBasedName();
        mReceivePointsMutex.unlock();
        mUpdated = true;
        emit FirstReceivePointsParentBasedNameChanged(name, this);
    }
    // The joined descriptions of every target are built only for a listener.
    static const QMetaMethod concatenated =
        QMetaMethod::fromSignal(&cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    if (isSignalConnected(concatenated))
        emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
    emit ReceivePointHasChanged(this);
}

// A fed point calls this when its name changes. Only the leading point's name is passed on, and
// the comparison is made under the mutex while the signal is sent outside it.
void cAudioSendPoint::UpdateFirstReceivePointsParentBasedName(QString Text, cAudioReceivePoint* ReceivePoint)
{
    bool first = false;
    {
        QMutexLocker lock(&mReceivePointsMutex);
        first = !mReceivePoints.isEmpty() && mReceivePoints.first() == ReceivePoint;
    }
    if (first)
        emit FirstReceivePointsParentBasedNameChanged(Text, this);
}

// The arguments are not used: the changed text may sit anywhere in the joined one, so the whole is
// built again from the list.
void cAudioSendPoint::ReceivePointDescriptionChanged(QString, cAudioReceivePoint*)
{
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

// Walks a copy, because unassigning a point can alter this list during the loop. If the
// placeholder is there, nothing is patched and there is nothing to undo.
void cAudioSendPoint::UnassignAll()
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (points.contains(mManager->GetInvalidTargetReceivePoint()))
        return;
    for (cAudioReceivePoint* point : points)
        point->Unassign();
}

// Odd numbers are the right side, here for the stereo buses too, whereas receive points tell those
// sides apart by type. Inputs and mains also need the configuration to say stereo: strip number 5
// asks about pair 2. With no mix rack found, both count as mono and the answer is false.
bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const bool odd = (mAudioSource.mNumber & 1) != 0;
    const sChannelStripKey key = GetChannelStripKey();
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    switch (mAudioSource.meType) {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        return odd && rack && rack->GetInputConfiguration().IsPairStereo(key.mNumber / 2);
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND: {
        if (!odd || !rack)
            return false;
        // One copy of the configuration serves both questions, so the channel index and the stereo
        // flag come from the same settings.
        const sMixerConfigurationSettings mixer = rack->GetMixerConfiguration();
        return mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(key));
    }
    case SOURCE_FX_SEND: return odd && key.mType == eStereoFXSendChannelStrip;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_RESERVED_31:
    case SOURCE_IEM: return odd;
    default: return false;
    }
}

// Numbers the entries from 1 and works on a snapshot, so the descriptions are fetched without
// holding the mutex.
void cAudioSendPoint::PrintReceivePoints() const
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    QZ_TRACE("-- Number of Receive Points: %d", int(points.size()));
    for (cAudioReceivePoint* point : points)
        QZ_TRACE("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", int(points.indexOf(point)) + 1,
                 int(point->GetAudioTarget().meType), int(point->GetAudioTarget().mNumber),
                 qPrintable(point->GetDescription()));
}

QString cAudioSendPoint::CreateParentBasedName() const
{
    const sChannelStripKey key = GetChannelStripKey();
    const int type = mAudioSource.meType;
    auto name = [&] { return mTexts.Name(); };
    auto shortType = [&] { return cProjectUIUtility::GetChannelTypeShortName(key.mType, true); };
    switch (type) {
    // A source claimed by a socket goes by the socket owner's name. With no parent, or one of
    // another kind, it falls back to its own description.
    case 0: case 2: case 3: case 4:
        if (mParent && mParent->GetParentType() == PARENT_SOCKET)
            return mParent->GetOwnerName();
        return CreateDescription();
    case 7: return tr("Direct Out - %1", "%1:Ip number").arg(name());
    case 8: return tr("%1 - %2 A", "%1:Channel name, %2:Channel type").arg(name(), shortType());
    case 9: return tr("%1 - %2 B", "%1:Channel name, %2:Channel type").arg(name(), shortType());
    // A source can lack a strip in the present configuration. That is tested before the name and
    // type are asked for, as there would be no channel to take them from.
    case 16: case 25:
        if (key.mType == eNoChannelStrip)
            return tr("Bus Unavailable");
        return QString("%1 - %2").arg(name(), cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
    case 20: return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
    // Two source numbers share each FX: 4 and 5 both read as FX 3.
    case 28: return tr("FX - %1", "%1:FX number").arg(mAudioSource.mNumber / 2 + 1);
    case 30: case 31: case 32: case 33: return name();
    case 12: case 13: case 14: case 15: case 17: case 18: case 21: case 22: case 23: case 24: case 26: case 27:
    case 29:
        if (key.mType == eNoChannelStrip)
            return tr("Bus Unavailable");
        return tr("%1 - %2", "%1:Channel name, %2:Channel type").arg(name(), shortType());
    default: return CreateDescription();
    }
}
