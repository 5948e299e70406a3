/*
 * Holds back cross-fade time edits until they have rested, then sends them to the manager. An edit
 * is kept under the current scene's number with the tick it arrived, and the tick handler looks
 * through the waiting edits at intervals. While a scene's edit waits, its stored time is not
 * shown, so the user's newer value is not overwritten.
 */
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"

cStageBoxSceneManagerIntermediateData::cStageBoxSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* objectName, const char* unitPrefix,
    const char* sceneManagerName)
    : cTypedSceneManagerIntermediateData(parent, eSceneDataTargetStageBox, objectName, unitPrefix, sceneManagerName,
                                         "StageBox")
{
}

cStageBoxSceneManagerIntermediateData::~cStageBoxSceneManagerIntermediateData() { Unregister(); }

void cStageBoxSceneManagerIntermediateData::ActionTick()
{
    cSceneManagerIntermediateData::ActionTick();
    if (mTickCount % kFlushEveryTicks == 0)
        SendPendingCrossfadeTimesToSceneManager();
    ++mTickCount;
}

void cStageBoxSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cQZNetMessage& message)
{
    const UWORD scene = mParent->GetCurrentSceneNumber();
    if (!SceneNumbers::IsUserScene(scene))
        return;
    // A further edit of the same scene replaces the time and restarts its rest.
    mPendingCrossfadeTimes[scene] = {message.GetDataBufferUWORD(0), mTickCount};
}

void cStageBoxSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    // Edits stay queued while an answer is awaited or the manager is not found; a later flush
    // tries again.
    if (mState != STATE_IDLE || !mFound)
        return;
    for (auto it = mPendingCrossfadeTimes.begin(); it != mPendingCrossfadeTimes.end();) {
        const ULONG age = kTickMilliseconds * (mTickCount - it->second.mQueuedTick);
        // An edit queued at tick count 10 is 200 ms old at 20, just under 201, so it goes out at
        // 30.
        if (age < kRestMilliseconds) {
            ++it;
            continue;
        }
        if (SceneNumbers::IsUserScene(it->first)) {
            Address(M_SCENE_SET_CROSS_FADE_TIME, 4);
            mMessage.SetDataBufferUWORD(it->first, 0);
            mMessage.SetDataBufferUWORD(it->second.mTime, 2);
            SendToManager();
        }
        it = mPendingCrossfadeTimes.erase(it);
    }
}

void cStageBoxSceneManagerIntermediateData::UpdateCrossfadeTime(UWORD scene)
{
    if (mPendingCrossfadeTimes.count(scene))
        return;
    if (SceneNumbers::IsUserScene(scene) && scene == mParent->GetCurrentSceneNumber())
        InformOwnParameter(P_CROSS_FADE_TIME, mHeaders[scene].mCrossFadeTime);
}

size_t cStageBoxSceneManagerIntermediateData::GetPendingCrossfadeTimeCount() const
{
    cSyscallPollLocker lock;
    return mPendingCrossfadeTimes.size();
}
