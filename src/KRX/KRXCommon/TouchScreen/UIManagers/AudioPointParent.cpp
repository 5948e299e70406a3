/*
 * Keeps an owner's list of claimed points in step with the owner pointer inside each point, in the
 * same way for send and receive points. Claiming gets the point from the manager, sets its owner
 * and appends it; releasing takes both back. The unassign methods change no patch: they turn the
 * list into tasks for the caller to run.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"

// The points live on after their owner and hold a plain pointer to it, so it must be cleared here.
// In a destructor the call runs this class's own version, not a derived override.
cAudioSendPointParent::~cAudioSendPointParent() { ReleaseAllSendPoints(); }

// The manager must not be null, and the type and number must name a point it can return, as the
// point is used at once.
void cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, UWORD number,
                                             cAudioSendReceivePointManager* manager, bool validateOnChange)
{
    cAudioSendPoint* point = manager->GetSendPoint(type, number);
    point->SetParent(this, validateOnChange);
    mSendPoints.append(point);
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    // Each point leaves the list before its owner is cleared, so whatever SetParent() sets off
    // finds a list without it. Rereading the first entry each time keeps no iterator across that
    // call.
    while (!mSendPoints.isEmpty()) {
        auto* point = mSendPoints.first();
        mSendPoints.remove(0);
        point->SetParent(nullptr, false);
    }
}

QList<cAudioSendReceivePointManager::sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    for (cAudioSendPoint* point : mSendPoints) {
        cAudioSendReceivePointManager::sASRPMTask task;
        task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT;
        task.mSendPoint = point;
        tasks.append(task);
    }
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    QZ_TRACE("Number of Send Points: %d", int(mSendPoints.size()));
    for (int i = 0; i < mSendPoints.size(); ++i)
        QZ_TRACE("SendPoint %d, Desc: %s", i + 1, qPrintable(mSendPoints[i]->GetDescription()));
}

cAudioReceivePointParent::~cAudioReceivePointParent() { ReleaseAllReceivePoints(); }

void cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, UWORD number,
                                                cAudioSendReceivePointManager* manager, bool validateOnChange)
{
    cAudioReceivePoint* point = manager->GetReceivePoint(type, number);
    point->SetParent(this, validateOnChange);
    mReceivePoints.append(point);
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    // Same order as for send points: off the list first, then the owner cleared.
    while (!mReceivePoints.isEmpty()) {
        auto* point = mReceivePoints.first();
        mReceivePoints.remove(0);
        point->SetParent(nullptr, false);
    }
}

// Gives one task for each claimed point, in the order claimed; an owner without points gives an
// empty list.
QList<cAudioSendReceivePointManager::sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    for (cAudioReceivePoint* point : mReceivePoints) {
        cAudioSendReceivePointManager::sASRPMTask task;
        task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT;
        task.mReceivePoint = point;
        tasks.append(task);
    }
    return tasks;
}

// Reading a description makes the point's texts if they were not made yet.
void cAudioReceivePointParent::PrintReceivePoints() const
{
    QZ_TRACE("Number of Receive Points: %d", int(mReceivePoints.size()));
    for (int i = 0; i < mReceivePoints.size(); ++i)
        QZ_TRACE("ReceivePoint %d, Desc: %s", i + 1, qPrintable(mReceivePoints[i]->GetDescription()));
}
