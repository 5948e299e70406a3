#pragma once
// The intermediates of the embedded recall form, both on the object network:
// "Embedded Patch Recall Intermediate" keeps a copy of the scene being edited
// (fetched from the mix rack's scene manager) and stores and removes its
// embedded recalls; "Embedded Patch Recall Patch Naming Intermediate" fetches
// the name of the scene or patch a chosen number stands for on the target
// unit. Ticks and replies run where messages are delivered; results reach
// the owner through its operations, which hand them to the GUI thread.
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneDownloadAssembler.h"
#include "QZNet/Core/SeekObject.h"

#include <QString>
#include <QStringList>

struct sParameterLinkingCommand;

// What the intermediates read from and give to the form; any thread.
class cEmbeddedPatchRecallOwner
{
public:
    virtual UWORD GetAddSceneNumber() const = 0;
    virtual QString GetUnitName() const = 0;
    virtual double GetDelayTime() const = 0;
    virtual int GetStoreSceneNumber() const = 0;
    // A copy of the scene's data; `hasData` false for a scene that could not be fetched.
    virtual void GotNewPatch(const QByteArray& data, bool hasData) = 0;
    virtual void SetAddPatchName(QString name) = 0;

protected:
    ~cEmbeddedPatchRecallOwner() = default;
};

class cEmbeddedPatchRecallInt : public cSeekObject
{
public:
    static constexpr const char* kName = "Embedded Patch Recall Intermediate";

    explicit cEmbeddedPatchRecallInt(cEmbeddedPatchRecallOwner* form);
    ~cEmbeddedPatchRecallInt() override;

    void FoundObject(const char* path, UWORD connection, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    // The GUI thread's requests; each takes the poll lock.
    void StoreEmbeddedRecall();
    void DeleteEmbeddedPatchRecall(int index);
    void ClearCurrentPatch();

    bool IsFoundSceneManager() const { return mFoundSceneManager; }
    UWORD GetLastRequestedScene() const { return mLastRequestedScene; }

private:
    void GetScene(UWORD scene);
    void PatchDoesNotExist();
    void Send(UWORD connection, UWORD handle, UWORD method);

    cEmbeddedPatchRecallOwner* mForm;
    UWORD mEmbeddedSceneRecallConnection = 0xFFFF;
    UWORD mEmbeddedSceneRecallHandle = 0xFFFF;
    UWORD mSceneManagerConnection = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mFoundEmbeddedSceneRecall = false;
    bool mFoundSceneManager = false;
    bool mGettingScene = false;
    bool mWaitingForAddObjectToPatch = false;
    UWORD mLastRequestedScene = 0xFFFF;
    cSceneDownloadAssembler mScene;
    cQZNetMessage mRequest;
};

class cEmbeddedPatchRecallPatchNameInt : public cSeekObject
{
public:
    static constexpr const char* kName = "Embedded Patch Recall Patch Naming Intermediate";
    static constexpr int kBrunvikPatches = 250;

    cEmbeddedPatchRecallPatchNameInt(cEmbeddedPatchRecallOwner* form, const char* unitName, eBoxType box);
    ~cEmbeddedPatchRecallPatchNameInt() override;

    void FoundObject(const char* path, UWORD connection, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    void ClearCurrentPatch() { mLastRequestedScene = 0xFFFF; }

    bool ValidateSceneNumber(UWORD scene) const;
    bool IsPatchMetaDataComplete() const { return mPatchMetaDataComplete; }
    static void CallBackFunction(sParameterLinkingCommand* command);

private:
    void CreateAssignments(const char* unitName);
    void FindPatchManager(const char* unitName);
    void Address(UWORD method, UWORD length);
    void GotKRXSceneHeader(const cQZNetMessage& message);
    void GotWexoPatchName(const cQZNetMessage& message);
    void PatchGotInfo(const cQZNetMessage& message);
    void PatchDoesNotExist();
    void StoreAllBrunvikPatchMetaData(const cQZNetMessage& message);
    void StorePatchOrder(const cQZNetMessage& message);

    cEmbeddedPatchRecallOwner* mForm;
    eBoxType mBoxType;
    UWORD mPatchManagerConnection = 0xFFFF;
    UWORD mPatchManagerHandle = 0xFFFF;
    bool mFoundPatchManager = false;
    bool mSeeking = false;
    bool mPatchMetaDataComplete = false;
    bool mGettingSceneHeader = false;
    bool mGettingPatchName = false;
    bool mGettingPatch = false;
    UWORD mLastRequestedScene = 0xFFFF;
    UBYTE mPatchReplyCount = 0;
    ULONG mPatchBytesReceived = 0;
    ULONG mPatchDataLength = 0;
    QStringList mPatchNames;
    int mPatchNamesHeld = 0;
    UBYTE mPatchOrder[kBrunvikPatches] = {};
    cQZNetMessage mRequest;
};
