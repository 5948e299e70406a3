#pragma once
// What the rack's and the surface's scene managers share beyond the engine:
// the working, undo and upload scenes of their scene type, the moves between
// them and the store, and the whole-scene sends (header, recall filter,
// body). tScene is a cScene with a member mFilter that has the message form.
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Scene/SceneStorageManagerBase.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <string>
#include <vector>

// One row of a manager's fixed objects: one object, or objects 1 to count
// whose names the format's number field takes.
struct sSceneSystemObjectRow {
    UWORD mCount;
    char mFormat[64];
};

template <class tScene>
class cTypedSceneManager : public cSceneManager
{
public:
    cTypedSceneManager(const char* name, cSceneStorageManagerBase* storage, UWORD cacheSize)
        : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData,
                        cacheSize)
    {
    }

    void UpdatemScene(UWORD scene) override
    {
        if (scene == mWorkingSceneNumber)
            return;
        if (mWorkingSceneNumber != SceneNumbers::kCurrentSettings && mWorkingSceneNumber != SceneNumbers::kNone &&
            mDirty)
            mStorage->SaveScene(mWorkingSceneNumber, mScene);
        mWorkingSceneNumber = scene;
        if (scene == SceneNumbers::kCurrentSettings)
            mScene.Reset();
        else if (scene == SceneNumbers::kUndo)
            mScene = mUndoScene;
        else
            mStorage->LoadScene(scene, mScene);
        mDirty = false;
    }
    bool SavemScene() override { return mStorage->SaveScene(mWorkingSceneNumber, mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUndoScene() override { mUndoScene = mScene; }
    bool SavemUploadScene(UWORD scene) override { return mStorage->SaveScene(scene, mUploadScene); }
    void CopyUploadSceneToWorkingScene() override { mScene = mUploadScene; }

    // Scenes 0 to 499 whole to the requester; the current settings are
    // collected first and sent when the store ends; other numbers get nothing.
    void SceneDownload(cQZNetMessage& message) override
    {
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (SceneNumbers::IsUserScene(scene)) {
            tScene copy;
            FetchScene(scene, copy);
            SendWholeScene(message.mConnectionId, message.mSource, M_REPLY_OK, copy);
        } else if (scene == SceneNumbers::kCurrentSettings) {
            if (!IsIdle()) {
                SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
                return;
            }
            mStoreRequesterConnection = message.mConnectionId;
            mStoreRequesterHandle = message.mSource;
            AddAllObjectsToScene(SceneNumbers::kCurrentSettings);
        }
    }
    void SendCurrentSettings() override
    {
        SendWholeScene(mStoreRequesterConnection, mStoreRequesterHandle, M_REPLY_OK, mScene);
    }
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override
    {
        tScene copy;
        mStorage->LoadScene(scene, copy);
        SendWholeScene(connectionId, handle, M_SCENE_UPLOAD, copy);
    }
    void ExtractSceneRecallFilters(cQZNetMessage& message) override
    {
        int position = 0;
        mUploadScene.mFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    }
    void CopyScene(cQZNetMessage& message) override
    {
        tScene copy;
        mStorage->LoadScene(message.GetDataBufferUWORD(0), copy);
        mStorage->SaveScene(SceneNumbers::kClipboard, copy);
    }

    // One message with the scene's recall filter in its message form.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, tScene& scene)
    {
        mSystemMessage.SetLength(scene.mFilter.GetMessageLength());
        int position = 0;
        scene.mFilter.AddSceneSafesOrRecallFilterToQZNetMessage(mSystemMessage, position);
        SendTo(connectionId, handle, method);
    }

    const tScene& GetWorkingScene() const { return mScene; }
    const tScene& GetUndoScene() const { return mUndoScene; }

protected:
    // Appends one object to the store queue, without starting the store.
    void QueueName(const sAddObjectToSceneInfo& entry, const char* name)
    {
        sAddObjectToSceneInfo copy = entry;
        copy.SetName(name);
        mAddObjectQueue.push_back(copy);
    }
    void QueueNames(const sAddObjectToSceneInfo& entry, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            QueueName(entry, name.c_str());
    }
    void QueueSystemObjects(const sAddObjectToSceneInfo& entry, const sSceneSystemObjectRow* rows, int count)
    {
        char name[64];
        for (int row = 0; row < count; ++row)
            for (int number = 1; number <= rows[row].mCount; ++number) {
                std::snprintf(name, sizeof(name), rows[row].mFormat, number);
                QueueName(entry, name);
            }
    }
    // The scene from the working buffer when it holds it, else from storage.
    void FetchScene(UWORD scene, tScene& into)
    {
        if (scene == mWorkingSceneNumber)
            into = mScene;
        else
            mStorage->LoadScene(scene, into);
    }
    void SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, tScene& scene)
    {
        SendSceneHeader(connectionId, handle, method, scene.mHeader);
        SendRecallFilters(connectionId, handle, method, scene);
        SendSceneData(connectionId, handle, method, scene.mData);
    }

    tScene mScene;
    tScene mUndoScene;
    tScene mUploadScene;
};
