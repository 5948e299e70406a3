#pragma once
// What the mix rack's and the surface's scene proxies share beyond the base:
// the fetched scene and recall filter of their manager's scene type, the
// whole-scene send, the setting of a stored scene's recall filter and the
// update of a range of scenes. tScene is a cScene with a member mFilter of
// type tFilter.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <deque>

template <class tScene, class tFilter>
class cTypedSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cTypedSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, eSceneDataTarget target,
                                       const char* objectName, const char* unitPrefix, const char* sceneManagerName,
                                       const char* unitWord)
        : cSceneManagerIntermediateData(parent, target, objectName, unitPrefix, sceneManagerName), mUnitWord(unitWord)
    {
    }

    void GotSceneRecallFilter(const cQZNetMessage& message) override
    {
        mState = STATE_IDLE;
        int position = 0;
        mReceivedFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
        mParent->SceneRecallFilterReceived(mTarget, mRecallFilterScene);
    }

    void ExtractSceneHeader(cQZNetMessage& message) override
    {
        mReceivedScene.Reset();
        mReceivedScene.mHeader.UnpackQZNetMessage(message);
    }

    void ExtractSceneFilter(cQZNetMessage& message) override
    {
        int position = 0;
        mReceivedScene.mFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    }

    void ExtractSceneDataLength(cQZNetMessage& message) override
    {
        if (!message.RequireLength(cSceneData::kLengthMessageSize, mObjectName)) {
            SceneFetchFailed();
            return;
        }
        const ULONG length = message.GetDataBufferULONG(0);
        // A body the scene cannot hold is refused whole rather than written past its buffer.
        if (!mReceivedScene.mData.SetLength(length)) {
            QZ_ERROR("Scene body of %u bytes from %s exceeds %u: fetch refused", static_cast<unsigned>(length),
                     mSceneManagerName.c_str(), static_cast<unsigned>(cSceneData::kCapacity));
            mReceivedScene.Reset();
            SceneFetchFailed();
            return;
        }
        if (length == 0)
            SceneFetchComplete();
    }

    void ExtractSceneData(cQZNetMessage& message) override
    {
        if (!mReceivedScene.mData.UnpackQZNetMessage(message, mReceivedBytes)) {
            mReceivedScene.Reset();
            SceneFetchFailed();
            return;
        }
        if (mReceivedBytes == mReceivedScene.mData.GetLength())
            SceneFetchComplete();
    }

    void SetRecallFilter(UWORD scene, const tFilter& filter)
    {
        cSyscallPollLocker lock;
        if (!CheckState(STATE_IDLE, false) || !SceneNumbers::IsUserScene(scene) || !mFound)
            return;
        Address(M_SCENE_SET_RECALL_FILTERS, static_cast<UWORD>(filter.GetMessageLength() + 2));
        mMessage.SetDataBufferUWORD(scene, 0);
        int position = 2;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(mMessage, position);
        SendToManager();
    }

    void SetScene(UWORD sceneNumber, tScene& scene)
    {
        cSyscallPollLocker lock;
        if (!CheckState(STATE_IDLE, false) || !mFound)
            return;
        if (!SceneNumbers::IsUserScene(sceneNumber) && sceneNumber != SceneNumbers::kCurrentSettings)
            return;
        if (SceneNumbers::IsUserScene(sceneNumber)) {
            mHeaders[sceneNumber] = scene.mHeader;
            SetMark(sceneNumber, false);
        }
        Await(STATE_SETTING_SCENE_AND_DATA);
        Address(M_SCENE_UPLOAD_START, 2);
        mMessage.SetDataBufferUWORD(sceneNumber, 0);
        SendToManager();
        SendSceneHeader(scene.mHeader);
        SendRecallFilters(scene);
        SendSceneData(scene.mData, sceneNumber);
    }

    void SendRecallFilters(tScene& scene)
    {
        cSyscallPollLocker lock;
        if (!CheckState(STATE_SETTING_SCENE_AND_DATA, false))
            return;
        Address(M_SCENE_UPLOAD, scene.mFilter.GetMessageLength());
        int position = 0;
        scene.mFilter.AddSceneSafesOrRecallFilterToQZNetMessage(mMessage, position);
        SendToManager();
    }

    // A range split by locked scenes comes as several runs back to back, and
    // the manager takes one at a time: a run asked for while another is
    // awaited waits its turn and goes out once the proxy is idle again.
    void UpdateScenes(UWORD start, UWORD end, const tFilter& filter)
    {
        cSyscallPollLocker lock;
        if (end < start || !SceneNumbers::IsUserScene(start) || !SceneNumbers::IsUserScene(end)) {
            QZ_ERROR("%s UpdateScenes called with StartSceneNumber %d, EndSceneNumber %d", mUnitWord, start, end);
            return;
        }
        if (!mFound)
            return;
        if (mState != STATE_IDLE || !mQueuedUpdates.empty()) {
            if (mQueuedUpdates.size() >= kMaxQueuedUpdates) {
                QZ_ERROR("%s UpdateScenes %d to %d refused: %d runs already waiting", mUnitWord, start, end,
                         int(mQueuedUpdates.size()));
                return;
            }
            mQueuedUpdates.push_back({start, end, filter});
            return;
        }
        SendUpdate(start, end, filter);
    }

    int GetQueuedUpdateCount() const
    {
        cSyscallPollLocker lock;
        return int(mQueuedUpdates.size());
    }

    // At most every other scene a run of its own.
    static constexpr size_t kMaxQueuedUpdates = SceneNumbers::kNumberOfScenes / 2;

protected:
    void SendQueuedUpdate() override
    {
        if (mState != STATE_IDLE || !mFound || mQueuedUpdates.empty())
            return;
        const sQueuedUpdate next = mQueuedUpdates.front();
        mQueuedUpdates.pop_front();
        SendUpdate(next.mStart, next.mEnd, next.mFilter);
    }

private:
    struct sQueuedUpdate
    {
        UWORD mStart;
        UWORD mEnd;
        tFilter mFilter;
    };

    void SendUpdate(UWORD start, UWORD end, const tFilter& filter)
    {
        Address(M_SCENE_UPDATE_SCENES, static_cast<UWORD>(filter.GetMessageLength() + 4));
        mMessage.SetDataBufferUWORD(start, 0);
        mMessage.SetDataBufferUWORD(end, 2);
        int position = 4;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(mMessage, position);
        SendToManager();
        // The manager refuses a range only by a reply; a header request sent
        // behind it is always answered, so its answer ends the wait and no
        // late refusal is taken for the answer of a later request.
        Await(STATE_UPDATING_SCENES);
        mUpdateFenceScene = start;
        Address(M_SCENE_GET_HEADER, 2);
        mMessage.SetDataBufferUWORD(start, 0);
        SendToManager();
    }

    std::deque<sQueuedUpdate> mQueuedUpdates;

public:
    tScene& GetScene() { return mReceivedScene; }
    tFilter& GetRecallFilter() { return mReceivedFilter; }

protected:
    const char* mUnitWord;
    tScene mReceivedScene;
    tFilter mReceivedFilter;
};
