#pragma once
// One hop of the search that keeps a new embedded recall from closing a loop:
// it finds the scene manager of one unit, fetches one scene and walks its
// "Embedded Scene Recall" records, creating the searcher of the next hop for
// each and waiting for it, depth first. Units of the other product families
// are only tested for being reachable.
//
// Every wait is bounded: a hop waits at most its limit, the whole search has
// one deadline, the chain has a depth limit, and a (unit, scene) already
// walked is not walked again, so a cycle away from the origin ends. The
// search blocks the thread that runs it and must not run on the GUI thread or
// the thread delivering messages; it never waits holding the poll lock.
#include "KRX/TouchScreen/Forms/Scenes/SceneDownloadAssembler.h"
#include "QZNet/Core/SeekObject.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <set>
#include <string>
#include <utility>

enum eEmbeddedPatchLoopSearcherStatus : int {
    NO_LOOP = 0,
    UNIT_NOT_REACHED = 1,
    LOOP_DETECTED = 2,
    SEARCH_ERROR = 3,
};

enum eBoxType : int {
    LOCAL_UNIT = 0,
    ZEMBLA_UNIT = 1,
    ULVANE_STAGEBOX = 2,
    WEXO_UNIT = 3,
    KRX_UNIT = 4,
    UNKNOWN_UNIT = 5,
};

// What the hops of one search share: the limits, the deadline and the scenes walked.
struct sEmbeddedPatchLoopSearch
{
    int mHopWaitMs = 5000;
    int mMaxDepth = 16;
    QDeadlineTimer mDeadline{30000};
    std::set<std::pair<std::string, UWORD>> mVisited;
};

class cEmbeddedPatchLoopSearcher : public cSeekObject
{
public:
    static constexpr int kUnitNameLength = 16;
    static constexpr int kHopWaitMs = 5000;

    using sSearch = sEmbeddedPatchLoopSearch;
    // The path of an object on another unit; "%s/%s" of unit and object. A seam for in-process stand-ins.
    using tRemotePath = QByteArray (*)(const char* unitName, const char* objectName);
    static void SetRemotePath(tRemotePath path);

    cEmbeddedPatchLoopSearcher(const char* name, const char* rootUnitName, UWORD rootSceneNumber, const char* unitName,
                               eBoxType box, UWORD sceneNumber, eEmbeddedPatchLoopSearcherStatus& status,
                               sSearch* search = nullptr, int depth = 0);
    ~cEmbeddedPatchLoopSearcher() override;

    void ConnectToUnit();
    void FoundObject(const char* path, UWORD connection, UWORD handle) override;
    void GetScene();
    void EntrypointMessage(cQZNetMessage& message) override;
    // True when this hop is done within the hop's limit and the search's deadline.
    bool WaitForGetPatch();
    void ProcessPatch();

    static eBoxType GetBoxType(const char* unitName);
    // The whole search from the origin scene for a new recall of `scene` on `unitName`.
    static eEmbeddedPatchLoopSearcherStatus Search(const char* rootUnitName, UWORD rootSceneNumber,
                                                   const char* unitName, UWORD scene, sSearch search = sSearch());
    static int GetNumberOfPatchLoopSearchers() { return mNumberOfPatchLoopSearchers.load(); }

    bool IsPatchReceived();

private:
    void SceneGotInfo(const cQZNetMessage& message);
    void Complete(bool received);
    void ExtractSceneKRX();
    void DetectPatchLoopOrRecurse(const char* unitName, UWORD sceneNumber);
    void SetStatus(eEmbeddedPatchLoopSearcherStatus status);

    const char* mRootUnitName;
    UWORD mRootSceneNumber;
    char mUnitName[kUnitNameLength + 1];
    eBoxType mBoxType;
    UWORD mSceneNumber;
    eEmbeddedPatchLoopSearcherStatus& mStatus;
    sSearch* mSearch;
    int mDepth;
    UWORD mUnitConnection = 0xFFFF;
    UWORD mUnitHandle = 0xFFFF;
    bool mGettingScene = false;
    cSceneDownloadAssembler mScene;
    bool mPatchReceived = false;
    bool mDone = false;
    QMutex mMutex;
    QWaitCondition mWait;
    cQZNetMessage mRequest;

    static std::atomic<int> mNumberOfPatchLoopSearchers;
    static tRemotePath mRemotePath;
};
