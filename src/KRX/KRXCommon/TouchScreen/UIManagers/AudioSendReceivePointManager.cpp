/*
 * Holds the audio patch, that is which send point feeds each receive point, and keeps it in step
 * with the Channel Mapper. A change from the interface arrives as a task, one from the engine as a
 * patch message. Both run as a batch under mPointMutex that notes what changed, lets the owners
 * correct it, snapshots the patches to send and releases the lock before the interface is told.
 * SendPendingChanges later sends the snapshots under mNetworkMutex. Where both locks are needed,
 * mPointMutex is taken first.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>
#include <memory>
#include <new>
#include <utility>

// Indexed by source type; the constructor makes this many points of each, numbered from 0. A type
// with 0 has none, so GetSendPoint refuses any number of it.
const UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[kNumberOfSourceTypes] = {
    64, 512, 128, 128, 128, 32, 32, 128, 128, 128, // 0-9
    64, 0,   64,  64,  64,  64, 6,  64,  64,  64,  // 10-19
    1,  64,  64,  64,  64,  6,  64, 64,  32,  16,  // 20-29
    1,  0,   0,   2,   1,   64, 2,  16,            // 30-37
};

// These counts also fix the length of a patch message, three bytes for each point: a type with 512
// points needs 1536 bytes, and NewAudioPatch refuses less. A changed count must therefore match
// what the other end sends.
const UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[kNumberOfTargetTypes] = {
    1,  32, 512, 128, 128, 128, 32, 32, 128, 128, // 0-9
    128, 32, 64, 32,  32,  64,  32, 32, 6,   64,  // 10-19
    32, 32,  64, 32,  32,  64,  32, 32, 6,   64,  // 20-29
    32, 32,  32, 1,   10,  40,                    // 30-35
};

namespace {

constexpr UWORD kFirstPatchParameter = 4096;

// A row's place gives the manager's parameter, so inserting a row renumbers those after it. The
// two numbers can differ: row 11, the mono group insert return, is manager parameter 4107 but
// Channel Mapper parameter 4114.
struct sPatchParameter {
    eAudioTargetType mTargetType;
    UWORD mChannelMapperParameter;
};

// Manager parameter 4096 + i carries the patch of kPatchParameters[i].
const sPatchParameter kPatchParameters[cAudioSendReceivePointManager::kNumberOfParameters] = {
    {TARGET_INPUT_CHANNEL_SOURCE, 4096},
    {TARGET_MIXRACK_LOCAL_OUTPUT, 4097},
    {TARGET_INPUT_INSERT_RETURN_A, 4098},
    {TARGET_INPUT_INSERT_RETURN_B, 4099},
    {TARGET_MIXRACK_IO_PORT_1_OUTPUT, 4100},
    {TARGET_MIXRACK_IO_PORT_2_OUTPUT, 4101},
    {TARGET_MIXRACK_IO_PORT_3_OUTPUT, 4102},
    {TARGET_SURFACE_OUTPUT, 4103},
    {TARGET_MIXRACK_ZV_1_2_OUTPUT, 4104},
    {TARGET_MIXRACK_ZV_3_4_OUTPUT, 4105},
    {TARGET_MIXRACK_XQ_OUTPUT, 4106},
    {TARGET_MONO_GROUP_INSERT_RETURN, 4114},
    {TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 4115},
    {TARGET_MONO_AUX_INSERT_RETURN, 4116},
    {TARGET_STEREO_AUX_INSERT_RETURN_LEFT, 4117},
    {TARGET_MAIN_INSERT_RETURN, 4118},
    {TARGET_MONO_MATRIX_INSERT_RETURN, 4119},
    {TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, 4120},
    {TARGET_MONO_GROUP_EXTERNAL_INPUT, 4107},
    {TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT, 4108},
    {TARGET_MONO_AUX_EXTERNAL_INPUT, 4109},
    {TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT, 4110},
    {TARGET_MAIN_EXTERNAL_INPUT, 4111},
    {TARGET_MONO_MATRIX_EXTERNAL_INPUT, 4112},
    {TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT, 4113},
    {TARGET_TALKBACK, 4122},
    {TARGET_FX_UNIT_INPUT, 4121},
    {TARGET_PAFL_EXTERNAL_INPUT, 4288},
};

// Keeps the order of first arrival and drops repeats, so a point changed five times in a batch is
// told once.
template <typename T> void AppendOnce(QList<T>& list, T item)
{
    if (!list.contains(item))
        list.append(item);
}

// A list the interface has been told of goes back, emptied but keeping its
// room, to gather the next batch, unless that batch has already begun one.
template <typename T> void GiveBackRoom(QList<T>& told, QList<T>& gathering)
{
    // Erasing a list that shares its data would copy it first and gain nothing, hence the
    // isDetached test. A gathering list that has entries belongs to a batch already under way, and
    // the swap would take them out of it.
    if (told.isEmpty() || !told.isDetached() || !gathering.isEmpty())
        return;
    told.erase(told.begin(), told.end());
    gathering.swap(told);
}

} // namespace

// The order matters: points first, then the two fallback points and the placeholder list, then the
// default feed, then the patches built from that feed. The links to the Channel Mapper come last,
// when a patch can be applied to a complete model.
cAudioSendReceivePointManager::cAudioSendReceivePointManager(const char* name)
    : cNetObject(name, kNumberOfParameters, true, false), mSendPointTable(kNumberOfSourceTypes),
      mReceivePointTable(kNumberOfTargetTypes)
{
    for (UWORD count : NUMBERS_OF_AUDIO_SEND_POINTS)
        mSendPointCount += count;
    for (UWORD count : NUMBERS_OF_AUDIO_RECEIVE_POINTS)
        mReceivePointCount += count;
    // A QObject can be neither copied nor moved, so the points are built in place in one raw block
    // for each kind. The tables hold plain pointers into it, and the destructor has to end each
    // point by hand before it frees the blocks.
    mSendPointStorage = std::allocator<cAudioSendPoint>().allocate(mSendPointCount);
    mReceivePointStorage = std::allocator<cAudioReceivePoint>().allocate(mReceivePointCount);
    cAudioSendPoint* sendPoint = mSendPointStorage;
    for (int type = 0; type < kNumberOfSourceTypes; ++type) {
        mSendPointTable[size_t(type)].reserve(NUMBERS_OF_AUDIO_SEND_POINTS[type]);
        for (UWORD n = 0; n < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++n)
            mSendPointTable[size_t(type)].push_back(new (sendPoint++) cAudioSendPoint(UBYTE(type), n, this));
    }
    cAudioReceivePoint* receivePoint = mReceivePointStorage;
    for (int type = 0; type < kNumberOfTargetTypes; ++type) {
        mReceivePointTable[size_t(type)].reserve(NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]);
        for (UWORD n = 0; n < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++n)
            mReceivePointTable[size_t(type)].push_back(new (receivePoint++)
                                                           cAudioReceivePoint(UBYTE(type), n, this));
    }
    mMutedChannelSendPoint = mSendPointTable[SOURCE_MUTED_CHANNEL][0];
    mInvalidTargetReceivePoint = mReceivePointTable[INVALID_TARGET][0];
    mPlaceholderList.append(mInvalidTargetReceivePoint);
    for (auto& points : mSendPointTable)
        for (cAudioSendPoint* point : points)
            point->ValidateList();
    QList<cAudioReceivePoint*> targets;
    targets.reserve(int(mReceivePointCount));
    for (auto& points : mReceivePointTable)
        for (cAudioReceivePoint* point : points)
            targets.append(point);
    // Nothing outside has the points yet, so nothing is connected to them.
    cAudioReceivePoint::UnassignAll(targets, false);
    // Types without a parameter keep an empty array, which ChangedReceivePoint recognises by its
    // size and leaves alone.
    for (int type = 0; type < kNumberOfTargetTypes; ++type)
        if (GetParameterOfTargetType(eAudioTargetType(type)) != 0)
            mCurrentPatch[size_t(type)] = BuildPatch(eAudioTargetType(type));
    CreateAssignments();
}

cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    // Comes before the points go, as a patch handled after that would reach destroyed objects.
    Unregister();
    // Receive points first: each one disconnects from its feeding send point.
    for (auto& points : mReceivePointTable)
        for (cAudioReceivePoint* point : points)
            point->~cAudioReceivePoint();
    for (auto& points : mSendPointTable)
        for (cAudioSendPoint* point : points)
            point->~cAudioSendPoint();
    std::allocator<cAudioReceivePoint>().deallocate(mReceivePointStorage, mReceivePointCount);
    std::allocator<cAudioSendPoint>().deallocate(mSendPointStorage, mSendPointCount);
}

// Links each row's Channel Mapper parameter to this object's own, so row 11 joins 4114 to 4107.
// When there is a rack, its host prefix goes before the mapper's name.
void cAudioSendReceivePointManager::CreateAssignments()
{
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    char mapper[sizeof(sParameterLinkingCommand::mSourcePath)];
    std::snprintf(mapper, sizeof(mapper), "%s%s", prefix, "Channel Mapper");
    for (UWORD i = 0; i < kNumberOfParameters; ++i)
        CreateAssignmentsUtility(mapper, kPatchParameters[i].mChannelMapperParameter, GetObjectName(),
                                 UWORD(kFirstPatchParameter + i), true, 0, 255);
}

UWORD cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType type)
{
    return (type >= 0 && type < kNumberOfSourceTypes) ? NUMBERS_OF_AUDIO_SEND_POINTS[type] : 0;
}

UWORD cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType type)
{
    return (type >= 0 && type < kNumberOfTargetTypes) ? NUMBERS_OF_AUDIO_RECEIVE_POINTS[type] : 0;
}

// 0 means that the type carries no patch, and callers test for it. It cannot be mistaken for a
// parameter, as those start at 4096.
UWORD cAudioSendReceivePointManager::GetParameterOfTargetType(eAudioTargetType type)
{
    for (UWORD i = 0; i < kNumberOfParameters; ++i)
        if (kPatchParameters[i].mTargetType == type)
            return UWORD(kFirstPatchParameter + i);
    return 0;
}

// Goes by position in the table: 4107 is row 11 and gives 4114. A number outside the table gives
// 0.
UWORD cAudioSendReceivePointManager::GetChannelMapperParameter(UWORD managerParameter)
{
    if (managerParameter < kFirstPatchParameter || managerParameter >= kFirstPatchParameter + kNumberOfParameters)
        return 0;
    return kPatchParameters[managerParameter - kFirstPatchParameter].mChannelMapperParameter;
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(sAudioSource source)
{
    return GetSendPoint(source.meType, source.mNumber);
}

// Does not answer null: a type or number out of range is logged and becomes the muted point. A
// patch naming an unknown source thus mutes that target, and the rest of the patch still applies.
// The type is checked first because it indexes the count table.
cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, UWORD number)
{
    if (type < 0 || type >= kNumberOfSourceTypes) {
        QZ_ERROR("SourceType out of range: %d", int(type));
        return mMutedChannelSendPoint;
    }
    if (number >= NUMBERS_OF_AUDIO_SEND_POINTS[type]) {
        QZ_ERROR("SourceType out of range: Type %d, Num: %d", int(type), int(number));
        return mMutedChannelSendPoint;
    }
    return mSendPointTable[size_t(type)][number];
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(sAudioTarget target)
{
    return GetReceivePoint(target.meType, target.mNumber);
}

// Works like GetSendPoint, with the invalid-target point as the fallback; ActionTask later refuses
// to unassign that point.
cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, UWORD number)
{
    if (type < 0 || type >= kNumberOfTargetTypes) {
        QZ_ERROR("TargetType out of range: %d", int(type));
        return mInvalidTargetReceivePoint;
    }
    if (number >= NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]) {
        QZ_ERROR("TargetNumber out of range: Type %d, Num: %d", int(type), int(number));
        return mInvalidTargetReceivePoint;
    }
    return mReceivePointTable[size_t(type)][number];
}

// The numbers are turned into points when the task is made, so a wrong source number already
// stands for the muted point by the time the task runs.
cAudioSendReceivePointManager::sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(
    eAudioTargetType targetType, UWORD targetNumber, eAudioSourceType sourceType, UWORD sourceNumber)
{
    sASRPMTask task;
    task.mTaskType = TASK_SET_TARGET_TO_HAVE_SOURCE;
    task.mReceivePoint = GetReceivePoint(targetType, targetNumber);
    task.mSendPoint = GetSendPoint(sourceType, sourceNumber);
    return task;
}

cAudioSendReceivePointManager::sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(
    eAudioTargetType type, UWORD number)
{
    sASRPMTask task;
    task.mTaskType = TASK_UNASSIGN_RECEIVE_POINT;
    task.mReceivePoint = GetReceivePoint(type, number);
    return task;
}

cAudioSendReceivePointManager::sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(
    eAudioSourceType type, UWORD number)
{
    sASRPMTask task;
    task.mTaskType = TASK_UNASSIGN_SEND_POINT;
    task.mSendPoint = GetSendPoint(type, number);
    return task;
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType targetType,
                                                                     UWORD targetNumber,
                                                                     eAudioSourceType sourceType,
                                                                     UWORD sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(targetType, targetNumber, sourceType, sourceNumber));
}

// Goes by the points' type and number and not by the pointers, so the task ends up with the points
// in this manager's own tables.
void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint,
                                                                     cAudioSendPoint* sendPoint)
{
    if (!receivePoint || !sendPoint) {
        QZ_ERROR("Patch task without a point");
        return;
    }
    const sAudioTarget target = receivePoint->GetAudioTarget();
    const sAudioSource source = sendPoint->GetAudioSource();
    PerformTaskSetTargetToHaveSource(target.meType, target.mNumber, source.meType, source.mNumber);
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number)
{
    PerformTask(CreateTaskUnassignReceivePoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number)
{
    PerformTask(CreateTaskUnassignSendPoint(type, number));
}

// Takes the model lock, turns the tracking on, runs the body and leaves the rest, unlocking
// included, to EndBatch. A batch started inside another on the same thread raises mTaskDepth and
// relies on the lock being recursive; its changes join the outer batch.
template <typename Body> void cAudioSendReceivePointManager::RunBatch(Body body)
{
    mPointMutex.lock();
    ++mTaskDepth;
    mTrackChangesToParents = true;
    mTrackReceivePointsForUI = true;
    mTrackReceivePointsForNetwork = true;
    body();
    EndBatch();
}

// Owners validate first, while tracking is still on, so their corrections go out with the changes
// that caused them. Only the outermost batch hands over; an inner one tells nobody, because its
// event stays empty.
void cAudioSendReceivePointManager::EndBatch()
{
    AllowParentsToValidate();
    const bool outermost = mTaskDepth == 1;
    --mTaskDepth;
    sASRPMChangeEvent event;
    if (outermost) {
        HandOverToNetwork();
        event = CreateASRPMChangeEvent();
    }
    // Released before the interface is told, so code reacting to the news does not run under this
    // batch's hold on the model and can start a batch of its own.
    mPointMutex.unlock();
    TellInterface(event);
    if (outermost)
        GiveBackRoom(event);
}

void cAudioSendReceivePointManager::PerformTask(sASRPMTask task)
{
    RunBatch([&] { ActionTask(task); });
}

// Tasks run in list order in one batch. If two set the same target, the later one replaces the
// earlier, and a type is marked for sending once, however many tasks touched it.
void cAudioSendReceivePointManager::PerformTasks(QList<sASRPMTask> tasks)
{
    RunBatch([&] {
        while (!tasks.isEmpty())
            ActionTask(tasks.takeFirst());
    });
}

// Lets a caller join several changes: tasks performed inside the body become inner batches and are
// handed over once, at the end. An empty function gives a batch without changes of its own.
void cAudioSendReceivePointManager::PerformAsOneBatch(const std::function<void()>& body)
{
    RunBatch([&] {
        if (body)
            body();
    });
}

void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent* parent)
{
    RunBatch([&] {
        if (parent)
            parent->ValidateSendPointChanges();
    });
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent* parent)
{
    RunBatch([&] {
        if (parent)
            parent->ValidateReceivePointChanges();
    });
}

// Channels go first and sockets last, so a socket validates against feeds that the channels have
// already corrected.
void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    ValidateParents(PARENT_CHANNEL);
    ValidateParents(PARENT_PAFL);
    ValidateParents(PARENT_FX_UNIT);
    ValidateParents(PARENT_SOCKET);
}

// The search starts over after each call because a validation can put further parents on the list.
// With a socket, channel A and channel B waiting, the channel pass calls A, then B, and leaves the
// socket.
void cAudioSendReceivePointManager::ValidateParents(eAudioPointParent kind)
{
    for (;;) {
        int index = 0;
        while (index < mSendPointParentsToValidate.size() &&
               mSendPointParentsToValidate[index]->GetParentType() != kind)
            ++index;
        if (index == mSendPointParentsToValidate.size())
            break;
        // Taken off the list before the call, so that the parent can ask for another turn while it
        // validates.
        cAudioSendPointParent* parent = mSendPointParentsToValidate.takeAt(index);
        parent->ValidateSendPointChanges();
    }
    for (;;) {
        int index = 0;
        while (index < mReceivePointParentsToValidate.size() &&
               mReceivePointParentsToValidate[index]->GetParentType() != kind)
            ++index;
        if (index == mReceivePointParentsToValidate.size())
            break;
        cAudioReceivePointParent* parent = mReceivePointParentsToValidate.takeAt(index);
        parent->ValidateReceivePointChanges();
    }
}

// Writes three bytes for each point, in number order: source type, then the number with its high
// byte first. Source type 1, number 300 becomes 1, 1, 44, as 300 is 256 + 44. ChangedReceivePoint
// later keeps the same layout up to date in place.
QByteArray cAudioSendReceivePointManager::BuildPatch(eAudioTargetType type) const
{
    const std::vector<cAudioReceivePoint*>& points = mReceivePointTable[size_t(type)];
    QByteArray bytes(int(points.size() * 3), '\0');
    char* out = bytes.data();
    for (const cAudioReceivePoint* point : points) {
        const cAudioSendPoint* source = point->GetSendPoint();
        const sAudioSource id = source ? source->GetAudioSource() : sAudioSource();
        *out++ = char(UBYTE(id.meType));
        *out++ = char(UBYTE(id.mNumber >> 8));
        *out++ = char(UBYTE(id.mNumber));
    }
    return bytes;
}

// Must be called with the model lock held. A patch is sent whole, so the changed points are
// reduced to their types: one changed target marks its whole type for sending.
void cAudioSendReceivePointManager::HandOverToNetwork()
{
    QMutexLocker lock(&mNetworkMutex);
    // Read and cleared together, so the flag set by NewAudioPatch holds for one hand-over and not
    // for later edits.
    const bool ownersCorrectingTheEngine = mHandingOverIncomingPatch;
    mHandingOverIncomingPatch = false;
    bool touched[kNumberOfTargetTypes] = {};
    while (!mNetworkChangedReceivePoints.isEmpty())
        touched[mNetworkChangedReceivePoints.takeFirst()->GetAudioTarget().meType] = true;
    for (int type = 0; type < kNumberOfTargetTypes; ++type) {
        if (!touched[type])
            continue;
        // The owners check what an engine's patch leaves them with, and at a
        // start the engine's patches come one type at a time: a type it has
        // not sent yet still holds this model's defaults, and sent back now
        // they would overwrite what the engine holds. Its own patch replaces
        // them when it comes, and the owners check it again then.
        if (ownersCorrectingTheEngine && !mToldByEngine[size_t(type)])
            continue;
        // The snapshot below shares its bytes with mCurrentPatch until ChangedReceivePoint next
        // writes there; that write makes a separate copy and leaves the snapshot as it was. A
        // further hand-over before the tick replaces the snapshot with a newer one.
        mTargetTypeChanged[size_t(type)] = true;
        // Taken now, under the model lock: the tick sends this snapshot.
        if (GetParameterOfTargetType(eAudioTargetType(type)) != 0)
            mPendingPatch[size_t(type)] = mCurrentPatch[size_t(type)];
    }
    mTrackReceivePointsForNetwork = false;
    // Set even if no type was touched; SendPendingChanges then finds nothing marked and just
    // clears it.
    mNetworkChangesPending.store(true, std::memory_order_release);
}

// Needs the model lock, as it empties the lists that batches fill. It also turns the tracking off,
// so changes made outside a batch are not gathered.
cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::CreateASRPMChangeEvent()
{
    // The gathered lists are handed over whole, in the order they were
    // gathered, and the model starts the next batch with empty ones.
    sASRPMChangeEvent event;
    event.mReceivePoints.swap(mUIChangedReceivePoints);
    event.mSendPoints.swap(mUIChangedSendPoints);
    mTrackReceivePointsForUI = false;
    if (!mTrackChangesToParents)
        QZ_ERROR("Not tracking changes");
    event.mSendPointParents.swap(mChangedSendPointParents);
    event.mReceivePointParents.swap(mChangedReceivePointParents);
    mTrackChangesToParents = false;
    return event;
}

// Hands over without a batch of its own and leaves the telling to the caller, who can pass the
// event to FlushChangesToUI once this has returned and let go of the lock.
cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    QMutexLocker lock(&mPointMutex);
    HandOverToNetwork();
    return CreateASRPMChangeEvent();
}

void cAudioSendReceivePointManager::FlushChangesToUI(sASRPMChangeEvent event) { TellInterface(event); }

void cAudioSendReceivePointManager::GiveBackRoom(sASRPMChangeEvent& event)
{
    // Locked again because another thread may have begun a batch since EndBatch unlocked. The
    // leading :: picks the template, which this member's name would otherwise hide.
    QMutexLocker lock(&mPointMutex);
    ::GiveBackRoom(event.mReceivePoints, mUIChangedReceivePoints);
    ::GiveBackRoom(event.mSendPoints, mUIChangedSendPoints);
    ::GiveBackRoom(event.mSendPointParents, mChangedSendPointParents);
    ::GiveBackRoom(event.mReceivePointParents, mChangedReceivePointParents);
}

// Receive points speak first, then send points, then the owners, so an owner updates after the
// points have announced their changes.
void cAudioSendReceivePointManager::TellInterface(const sASRPMChangeEvent& event)
{
    // The event is the caller's own: read in place, never copied or shortened.
    for (cAudioReceivePoint* point : event.mReceivePoints)
        point->SendPointChangesComplete();
    for (cAudioSendPoint* point : event.mSendPoints)
        point->ReceivePointChangesComplete();
    for (cAudioSendPointParent* parent : event.mSendPointParents)
        parent->SendPointUpdated();
    for (cAudioReceivePointParent* parent : event.mReceivePointParents)
        parent->ReceivePointUpdated();
}

// Runs inside a batch. The two fallback points cannot be unassigned: besides a direct request,
// this also stops an unassign task whose number was out of range and so resolved to one of them.
void cAudioSendReceivePointManager::ActionTask(sASRPMTask task)
{
    switch (task.mTaskType) {
    case TASK_SET_TARGET_TO_HAVE_SOURCE:
        if (task.mReceivePoint && task.mSendPoint)
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        else
            QZ_ERROR("Patch task without a point");
        break;
    case TASK_UNASSIGN_RECEIVE_POINT:
        if (!task.mReceivePoint)
            QZ_ERROR("Patch task without a point");
        else if (task.mReceivePoint->GetAudioTarget().meType == INVALID_TARGET)
            QZ_ERROR("Attempt to unassign INVALID_TARGET");
        else
            task.mReceivePoint->Unassign();
        break;
    case TASK_UNASSIGN_SEND_POINT:
        if (!task.mSendPoint)
            QZ_ERROR("Patch task without a point");
        else if (task.mSendPoint->GetAudioSource().meType == SOURCE_MUTED_CHANNEL)
            QZ_ERROR("Attempt to unassign SOURCE_MUTED_CHANNEL");
        else
            task.mSendPoint->UnassignAll();
        break;
    default: break;
    }
}

// Must be called after the point has its new source, since the source is read back from the point
// here.
void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint* receivePoint)
{
    // The sent patch follows every point's feed, tracked or not, as a walk
    // of the type's points at the hand-over would read it.
    const sAudioTarget target = receivePoint->GetAudioTarget();
    if (target.meType >= 0 && target.meType < kNumberOfTargetTypes) {
        QByteArray& patch = mCurrentPatch[size_t(target.meType)];
        const int at = 3 * int(target.mNumber);
        // Target 5 owns bytes 15 to 17. The test fails for types that carry no patch, whose array
        // is empty.
        if (at + 3 <= patch.size()) {
            const cAudioSendPoint* source = receivePoint->GetSendPoint();
            const sAudioSource id = source ? source->GetAudioSource() : sAudioSource();
            char* out = patch.data() + at;
            out[0] = char(UBYTE(id.meType));
            out[1] = char(UBYTE(id.mNumber >> 8));
            out[2] = char(UBYTE(id.mNumber));
        }
    }
    if (mTrackReceivePointsForUI)
        AppendOnce(mUIChangedReceivePoints, receivePoint);
    if (mTrackReceivePointsForNetwork)
        AppendOnce(mNetworkChangedReceivePoints, receivePoint);
}

// Noted for the interface alone: a patch lists the source of each target, so the changed receive
// points carry what the network needs.
void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint* sendPoint)
{
    if (mTrackReceivePointsForUI)
        AppendOnce(mUIChangedSendPoints, sendPoint);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent* parent)
{
    if (mTrackChangesToParents)
        AppendOnce(mChangedSendPointParents, parent);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent* parent)
{
    if (mTrackChangesToParents)
        AppendOnce(mChangedReceivePointParents, parent);
}

// Tells the owners of the fed points again without altering the patch. The poll lock is taken
// before the model lock, the same order as for a patch arriving on the dispatch thread.
void cAudioSendReceivePointManager::SendPointClaimedBySocket(cAudioSendPoint* sendPoint)
{
    // The sockets are made after the channels, and the engine's first patch
    // can arrive in between: a channel it fed from a socket's point then took
    // no preamp socket from it, and nothing else would tell it again. A point
    // that feeds nothing owned yet, as at a start whose patch comes later,
    // costs no lock.
    if (!sendPoint->FeedsAnOwnedPoint())
        return;
    // The dispatch thread tells its patches under the poll lock: held, the
    // owners are never told from two threads at once.
    cSyscallPollLocker poll;
    // Told as the interface is told of a patch; the patch itself is the same,
    // so nothing is marked for the network.
    RunBatch([&] {
        for (cAudioReceivePoint* point : sendPoint->GetReceivePoints())
            if (cAudioReceivePointParent* parent = point->GetParent()) {
                AppendOnce(mUIChangedReceivePoints, point);
                AppendOnce(mChangedReceivePointParents, parent);
            }
    });
}

// A parent waits here until the batch ends, listed once even if several of its points changed, so
// it validates the finished result and not a half-made one.
void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent* parent)
{
    AppendOnce(mSendPointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent* parent)
{
    AppendOnce(mReceivePointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::Update(sAudioTarget target, sAudioSource source)
{
    GetReceivePoint(target)->SetSendPoint(GetSendPoint(source));
}

// Parameter numbers in the table's range are patches, as 4107 is that of the mono group insert
// returns; anything else goes to the base class.
void cAudioSendReceivePointManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kFirstPatchParameter && method < kFirstPatchParameter + kNumberOfParameters) {
        NewAudioPatch(message, kPatchParameters[method - kFirstPatchParameter].mTargetType);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Applies an engine patch as a batch, but turns the network tracking on after the points are set.
// Setting them is thus not itself a reason to send the patch back; what the owners correct in
// EndBatch is.
void cAudioSendReceivePointManager::NewAudioPatch(cQZNetMessage& message, eAudioTargetType type)
{
    const int entries = GetNumberOfReceivePoints(type);
    // A short patch would make every missing entry read past the data.
    if (message.GetLength() < entries * 3) {
        QZ_ERROR("Audio patch for target type %d refused: %d bytes, %d needed", int(type), int(message.GetLength()),
                 entries * 3);
        return;
    }
    mPointMutex.lock();
    mToldByEngine[size_t(type)] = true;
    ++mTaskDepth;
    mTrackChangesToParents = true;
    mTrackReceivePointsForUI = true;
    for (int i = 0; i < entries; ++i) {
        const sAudioSource source(eAudioSourceType(message.GetDataBufferUBYTE(3 * i)),
                                  message.GetDataBufferUWORD(3 * i + 1));
        Update(sAudioTarget(type, UWORD(i)), source);
    }
    {
        // A correction of this type still waiting for the tick was made from
        // the points as they stood before the engine's own patch came (a
        // recall sends its tables one by one): sent now it would overwrite
        // what the engine holds. The owners check the new patch in this batch
        // and hand over whatever they still change.
        QMutexLocker lock(&mNetworkMutex);
        mTargetTypeChanged[size_t(type)] = false;
        mPendingPatch[size_t(type)].clear();
    }
    InformOtherObjects(message);
    // From here on changes count as corrections, and the flag below lets HandOverToNetwork hold
    // back types the engine has not sent yet.
    mTrackReceivePointsForNetwork = true;
    mHandingOverIncomingPatch = true;
    EndBatch();
}

// Does not wait: if the lock is taken, the marks stay as they are and a later call sends them.
void cAudioSendReceivePointManager::SendPendingChanges()
{
    if (!mNetworkMutex.tryLock())
        return;
    // Cleared under the lock that HandOverToNetwork holds when it sets it, so a hand-over coming
    // after this pass sets it again and is not lost.
    mNetworkChangesPending.store(false);
    for (int type = 0; type < kNumberOfTargetTypes; ++type) {
        if (!mTargetTypeChanged[size_t(type)])
            continue;
        CreateMessage(eAudioTargetType(type));
        mTargetTypeChanged[size_t(type)] = false;
    }
    mNetworkMutex.unlock();
}

// Expects mNetworkMutex to be held. It sends the snapshot and not the live model, so the bytes are
// those of the hand-over even if the model has moved on. The largest count, 512 points, gives 1536
// bytes, which fits the UWORD length.
void cAudioSendReceivePointManager::CreateMessage(eAudioTargetType type)
{
    const UWORD parameter = GetParameterOfTargetType(type);
    if (parameter == 0)
        return;
    QByteArray& patch = mPendingPatch[size_t(type)];
    InformBytes(parameter, patch.constData(), UWORD(patch.size()));
    patch.clear();
}

// Sets the strip keys of the main points and the FX send points again after a change of the
// mixer's layout; the other points keep theirs.
void cAudioSendReceivePointManager::NewMixerConfiguration()
{
    for (UWORD n = 0; n < NUMBERS_OF_AUDIO_SEND_POINTS[SOURCE_MAIN_INSERT_SEND]; ++n)
        mSendPointTable[SOURCE_MAIN_INSERT_SEND][n]->SetChannelStripKey();
    for (UWORD n = 0; n < NUMBERS_OF_AUDIO_SEND_POINTS[SOURCE_MAIN_OUTPUT]; ++n)
        mSendPointTable[SOURCE_MAIN_OUTPUT][n]->SetChannelStripKey();
    for (UWORD n = 0; n < NUMBERS_OF_AUDIO_SEND_POINTS[SOURCE_FX_SEND]; ++n)
        mSendPointTable[SOURCE_FX_SEND][n]->SetChannelStripKey();
    for (UWORD n = 0; n < NUMBERS_OF_AUDIO_RECEIVE_POINTS[TARGET_MAIN_INSERT_RETURN]; ++n)
        mReceivePointTable[TARGET_MAIN_INSERT_RETURN][n]->SetChannelStripKey();
    for (UWORD n = 0; n < NUMBERS_OF_AUDIO_RECEIVE_POINTS[TARGET_MAIN_EXTERNAL_INPUT]; ++n)
        mReceivePointTable[TARGET_MAIN_EXTERNAL_INPUT][n]->SetChannelStripKey();
}

// The long text of an input's direct output and insert sends shows a side that depends on the
// rack's stereo pairing, so a new pairing puts it out of date. The receive points of the inputs
// are refreshed with them.
void cAudioSendReceivePointManager::NewInputConfiguration()
{
    for (int type : {SOURCE_INPUT_DIRECT_OUTPUT, SOURCE_INPUT_INSERT_A_SEND, SOURCE_INPUT_INSERT_B_SEND})
        for (cAudioSendPoint* point : mSendPointTable[size_t(type)])
            point->UpdateAllDescriptions();
    for (int type : {TARGET_INPUT_CHANNEL_SOURCE, TARGET_INPUT_INSERT_RETURN_A, TARGET_INPUT_INSERT_RETURN_B})
        for (cAudioReceivePoint* point : mReceivePointTable[size_t(type)])
            point->UpdateAllDescriptions();
}

// Traces the whole model for debugging. Point numbers are printed from 1, so point 0 of a type
// shows as 1, unlike the numbers the other methods take.
void cAudioSendReceivePointManager::PrintAllPoints()
{
    QZ_TRACE("PrintAllPoints() -- SendPoints:");
    for (int type = 0; type < kNumberOfSourceTypes; ++type) {
        QZ_TRACE("Number of Send Points: %d", int(NUMBERS_OF_AUDIO_SEND_POINTS[type]));
        for (cAudioSendPoint* point : mSendPointTable[size_t(type)]) {
            QZ_TRACE("SendPoint %d, Desc: %s", int(point->GetAudioSource().mNumber) + 1,
                     qPrintable(point->GetDescription()));
            point->PrintReceivePoints();
        }
    }
    QZ_TRACE("PrintAllPoints() -- ReceivePoints:");
    for (int type = 0; type < kNumberOfTargetTypes; ++type) {
        QZ_TRACE("Number of Receive Points: %d", int(NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]));
        for (cAudioReceivePoint* point : mReceivePointTable[size_t(type)]) {
            QZ_TRACE("ReceivePoint %d, Desc: %s", int(point->GetAudioTarget().mNumber) + 1,
                     qPrintable(point->GetDescription()));
            point->PrintSendPoint();
        }
    }
}
