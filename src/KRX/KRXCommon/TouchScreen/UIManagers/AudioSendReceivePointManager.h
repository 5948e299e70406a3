#pragma once
// "Audio Send Receive Point Manager": the interface's view of the mix rack's
// audio patch. It owns a send point for every audio source and a receive
// point for every audio target, mirrors the channel mapper's patch bays
// through two-way links, and is the only way the interface changes the patch:
// tasks are applied under the model lock, the owners of the touched points
// correct the result, the interface is told, and the next tick sends the
// complete patch of every changed target type.
//
// Threads: batches run on the GUI thread, incoming patches and the tick on the
// syscall thread. The model lock is recursive (owners' validation starts
// nested batches); the network lock is taken after it, and the tick only tries
// it. The patch sent on a tick is the snapshot taken at the hand-over, under
// the model lock, so the tick never reads points a batch may be changing.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

class cAudioSendPoint;
class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioReceivePointParent;

class cAudioSendReceivePointManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Audio Send Receive Point Manager";
    static constexpr UWORD kNumberOfParameters = 28;
    static constexpr int kNumberOfSourceTypes = 38;
    static constexpr int kNumberOfTargetTypes = 36;
    static const UWORD NUMBERS_OF_AUDIO_SEND_POINTS[kNumberOfSourceTypes];
    static const UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[kNumberOfTargetTypes];

    enum eTaskType : SLONG {
        TASK_SET_TARGET_TO_HAVE_SOURCE = 0,
        TASK_UNASSIGN_RECEIVE_POINT = 1,
        TASK_UNASSIGN_SEND_POINT = 2,
    };
    struct sASRPMTask {
        eTaskType mTaskType = TASK_SET_TARGET_TO_HAVE_SOURCE;
        cAudioReceivePoint* mReceivePoint = nullptr;
        cAudioSendPoint* mSendPoint = nullptr;

        // The three kinds of task, as the point owners build them.
        static sASRPMTask SetTargetToHaveSource(cAudioReceivePoint* target, cAudioSendPoint* source)
        {
            return {TASK_SET_TARGET_TO_HAVE_SOURCE, target, source};
        }
        static sASRPMTask UnassignReceivePoint(cAudioReceivePoint* target)
        {
            return {TASK_UNASSIGN_RECEIVE_POINT, target, nullptr};
        }
        static sASRPMTask UnassignSendPoint(cAudioSendPoint* source) { return {TASK_UNASSIGN_SEND_POINT, nullptr, source}; }
    };
    struct sASRPMChangeEvent {
        QList<cAudioReceivePoint*> mReceivePoints;
        QList<cAudioSendPoint*> mSendPoints;
        QList<cAudioSendPointParent*> mSendPointParents;
        QList<cAudioReceivePointParent*> mReceivePointParents;
    };

    explicit cAudioSendReceivePointManager(const char* name);
    ~cAudioSendReceivePointManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Nothing pending is the common tick: one atomic load, nothing more.
    void ActionTick() override
    {
        if (mNetworkChangesPending.load(std::memory_order_acquire))
            SendPendingChanges();
    }

    void CreateAssignments();

    cAudioSendPoint* GetSendPoint(sAudioSource source);
    cAudioSendPoint* GetSendPoint(eAudioSourceType type, UWORD number);
    cAudioReceivePoint* GetReceivePoint(sAudioTarget target);
    cAudioReceivePoint* GetReceivePoint(eAudioTargetType type, UWORD number);
    cAudioSendPoint* GetMutedChannelSendPoint() const { return mMutedChannelSendPoint; }
    cAudioReceivePoint* GetInvalidTargetReceivePoint() const { return mInvalidTargetReceivePoint; }
    // The list of a send point that feeds nothing: the placeholder alone.
    const QList<cAudioReceivePoint*>& GetPlaceholderList() const { return mPlaceholderList; }
    static UWORD GetNumberOfSendPoints(eAudioSourceType type);
    static UWORD GetNumberOfReceivePoints(eAudioTargetType type);
    // The manager parameter (method) of a target type, 0 for types never sent;
    // and the channel mapper parameter it is linked to.
    static UWORD GetParameterOfTargetType(eAudioTargetType type);
    static UWORD GetChannelMapperParameter(UWORD managerParameter);

    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                               eAudioSourceType sourceType, UWORD sourceNumber);
    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number);
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number);

    void PerformTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                          eAudioSourceType sourceType, UWORD sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint, cAudioSendPoint* sendPoint);
    void PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number);
    void PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number);
    void PerformTask(sASRPMTask task);
    void PerformTasks(QList<sASRPMTask> tasks);
    // Runs body as one batch: the tasks it performs nest in it, so the
    // network and the interface hear of them once, when it ends.
    void PerformAsOneBatch(const std::function<void()>& body);
    void PerformInitialSendPointValidation(cAudioSendPointParent* parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent* parent);

    void ChangedReceivePoint(cAudioReceivePoint* receivePoint);
    void ChangedSendPoint(cAudioSendPoint* sendPoint);
    void ChangedParent(cAudioSendPointParent* parent);
    void ChangedParent(cAudioReceivePointParent* parent);
    void ParentWantsToValidate(cAudioSendPointParent* parent);
    void ParentWantsToValidate(cAudioReceivePointParent* parent);
    // A socket has claimed the point: whatever the point already feeds is told
    // as of a patch change, since what its owners read of their feed (a
    // channel's preamp socket) was read while the point had no owner.
    void SendPointClaimedBySocket(cAudioSendPoint* sendPoint);

    void StartTrackingChangesToParents() { mTrackChangesToParents = true; }
    void StartTrackingChangesToReceivePointsForUI() { mTrackReceivePointsForUI = true; }
    void StartTrackingChangesToReceivePointsForNetwork() { mTrackReceivePointsForNetwork = true; }
    void AllowParentsToValidate();

    void ValidateParents(eAudioPointParent kind);
    sASRPMChangeEvent CreateASRPMChangeEvent();
    void FlushChangesToUI(sASRPMChangeEvent event);
    sASRPMChangeEvent SignalChangesToNetwork();
    void ActionTask(sASRPMTask task);
    void Update(sAudioTarget target, sAudioSource source);
    void NewAudioPatch(cQZNetMessage& message, eAudioTargetType type);
    void CreateMessage(eAudioTargetType type);

    void NewMixerConfiguration();
    void NewInputConfiguration();
    void PrintAllPoints();

    bool IsNetworkChangePending() const { return mNetworkChangesPending.load(); }

private:
    void SendPendingChanges();
    template <typename Body> void RunBatch(Body body);
    // Steps 3-6 of a batch, shared with incoming patches.
    void EndBatch();
    void TellInterface(const sASRPMChangeEvent& event);
    // The told event's lists keep their room for the batches after.
    void GiveBackRoom(sASRPMChangeEvent& event);
    void HandOverToNetwork();
    QByteArray BuildPatch(eAudioTargetType type) const;

    std::vector<std::vector<cAudioSendPoint*>> mSendPointTable;
    std::vector<std::vector<cAudioReceivePoint*>> mReceivePointTable;
    // Every point lives in one of two blocks, made in table order: a model
    // holds thousands of points, and one heap block each was most of the
    // cost of making them.
    cAudioSendPoint* mSendPointStorage = nullptr;
    cAudioReceivePoint* mReceivePointStorage = nullptr;
    size_t mSendPointCount = 0;
    size_t mReceivePointCount = 0;
    cAudioSendPoint* mMutedChannelSendPoint = nullptr;
    cAudioReceivePoint* mInvalidTargetReceivePoint = nullptr;
    QList<cAudioReceivePoint*> mPlaceholderList;
    QRecursiveMutex mPointMutex;
    UBYTE mTaskDepth = 0;
    bool mTrackChangesToParents = false;
    bool mTrackReceivePointsForUI = false;
    bool mTrackReceivePointsForNetwork = false;
    QList<cAudioReceivePoint*> mUIChangedReceivePoints;
    QList<cAudioReceivePoint*> mNetworkChangedReceivePoints;
    QList<cAudioSendPoint*> mUIChangedSendPoints;
    QList<cAudioSendPointParent*> mChangedSendPointParents;
    QList<cAudioReceivePointParent*> mChangedReceivePointParents;
    QList<cAudioSendPointParent*> mSendPointParentsToValidate;
    QList<cAudioReceivePointParent*> mReceivePointParentsToValidate;
    QMutex mNetworkMutex;
    std::atomic<bool> mNetworkChangesPending{false};
    std::array<bool, kNumberOfTargetTypes> mTargetTypeChanged{};
    // The types whose patch the engine has sent.
    std::array<bool, kNumberOfTargetTypes> mToldByEngine{};
    // Set while the batch of an engine's patch is handed over.
    bool mHandingOverIncomingPatch = false;
    // The complete patch of each sent type as its points stand now, kept up
    // point by point, so that a hand-over need not walk every point of a type.
    std::array<QByteArray, kNumberOfTargetTypes> mCurrentPatch;
    // The complete patch of each changed type as it stood at the hand-over.
    std::array<QByteArray, kNumberOfTargetTypes> mPendingPatch;
};
