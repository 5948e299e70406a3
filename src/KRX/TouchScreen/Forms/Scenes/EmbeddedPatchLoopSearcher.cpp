/*
 * Follows embedded recalls from scene to scene, across units, to learn whether a new recall would
 * lead back to the scene it is stored in. Search runs on the caller's thread: it creates the first
 * hop, waits for it, then reads the scene, and a recall found there creates and awaits a further
 * hop in the same way. FoundObject and EntrypointMessage drive a hop from the message side, and
 * Complete wakes the waiting thread. The hops of a search write one shared status, where the first
 * verdict other than NO_LOOP stands and ends the walk.
 */
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"

#include <QMutexLocker>

#include <cstring>
#include <memory>

namespace EmbeddedPatchLoopSearcherLocal {
constexpr UWORD kSceneDownload = 261;
constexpr const char* kRecordName = "Embedded Scene Recall";
// The status of every search changes under this lock: the hops' threads and
// the delivering thread set it.
QMutex gStatusLock;

QByteArray DefaultRemotePath(const char* unitName, const char* objectName)
{
    return QByteArray(unitName) + "/" + objectName;
}

bool IsLocalName(const char* name)
{
    return std::strcmp(name, "Local Unit") == 0 || std::strcmp(name, "My Vorda") == 0;
}

cStageBoxDiscoveryObjectBase* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}
} // namespace EmbeddedPatchLoopSearcherLocal

std::atomic<int> cEmbeddedPatchLoopSearcher::mNumberOfPatchLoopSearchers{0};
cEmbeddedPatchLoopSearcher::tRemotePath cEmbeddedPatchLoopSearcher::mRemotePath =
    EmbeddedPatchLoopSearcherLocal::DefaultRemotePath;

void cEmbeddedPatchLoopSearcher::SetRemotePath(tRemotePath path)
{
    mRemotePath = path ? path : EmbeddedPatchLoopSearcherLocal::DefaultRemotePath;
}

cEmbeddedPatchLoopSearcher::cEmbeddedPatchLoopSearcher(const char* name, const char* rootUnitName,
                                                       UWORD rootSceneNumber, const char* unitName, eBoxType box,
                                                       UWORD sceneNumber, eEmbeddedPatchLoopSearcherStatus& status,
                                                       sSearch* search, int depth)
    : cSeekObject(name, 0, false, 0), mRootUnitName(rootUnitName), mRootSceneNumber(rootSceneNumber), mBoxType(box),
      mSceneNumber(sceneNumber), mStatus(status), mSearch(search), mDepth(depth)
{
    // strncpy leaves no terminator when the name fills all 16 characters, so the extra byte is set
    // by hand. The root name, by contrast, is kept as a pointer and must outlive the hop.
    std::strncpy(mUnitName, unitName ? unitName : "", kUnitNameLength);
    mUnitName[kUnitNameLength] = 0;
    ++mNumberOfPatchLoopSearchers;
    ConnectToUnit();
}

cEmbeddedPatchLoopSearcher::~cEmbeddedPatchLoopSearcher()
{
    Unregister();
    --mNumberOfPatchLoopSearchers;
}

void cEmbeddedPatchLoopSearcher::SetStatus(eEmbeddedPatchLoopSearcherStatus status)
{
    QMutexLocker lock(&EmbeddedPatchLoopSearcherLocal::gStatusLock);
    // The first verdict wins. A refused scene sets SEARCH_ERROR, and the UNIT_NOT_REACHED that the
    // waiting thread sets afterwards for the same hop has no effect.
    if (mStatus == NO_LOOP)
        mStatus = status;
}

eBoxType cEmbeddedPatchLoopSearcher::GetBoxType(const char* unitName)
{
    using namespace EmbeddedPatchLoopSearcherLocal;
    if (!unitName)
        return UNKNOWN_UNIT;
    if (IsLocalName(unitName))
        return LOCAL_UNIT;
    // The rack's own network name counts as local too, before the finder's list is asked.
    if (cStageBoxDiscoveryObjectBase* rack = Rack())
        if (std::strcmp(rack->GetUnitName(), unitName) == 0)
            return LOCAL_UNIT;
    if (!gMultiUnitFinder)
        return UNKNOWN_UNIT;
    const QString name = QString::fromLocal8Bit(unitName);
    // A unit of the right name but with a find string not listed here is passed over, and the loop
    // goes on to the next one of that name.
    for (const sUnit& unit : gMultiUnitFinder->GetFoundUnits()) {
        if (unit.mUnitName != name)
            continue;
        if (unit.mFindString == "Ulvane Stagebox Find")
            return ULVANE_STAGEBOX;
        if (unit.mFindString == "Zembla Find")
            return ZEMBLA_UNIT;
        if (unit.mFindString == "Wexo Find")
            return WEXO_UNIT;
        if (unit.mFindString == "KRX Find")
            return KRX_UNIT;
    }
    return UNKNOWN_UNIT;
}

void cEmbeddedPatchLoopSearcher::ConnectToUnit()
{
    using namespace EmbeddedPatchLoopSearcherLocal;
    QByteArray path;
    switch (mBoxType) {
    case LOCAL_UNIT: {
        cStageBoxDiscoveryObjectBase* rack = Rack();
        path = QByteArray(rack ? rack->GetHostPrefix() : "") + "StageBox Scene Manager";
        break;
    }
    case ZEMBLA_UNIT:
    case WEXO_UNIT: path = mRemotePath(mUnitName, "Patch Manager"); break;
    case ULVANE_STAGEBOX: path = mRemotePath(mUnitName, "Stage Box Patch Manager"); break;
    case KRX_UNIT: path = mRemotePath(mUnitName, "StageBox Scene Manager"); break;
    default:
        QZ_ERROR("Unknown Box Type");
        SetStatus(SEARCH_ERROR);
        Complete(false);
        return;
    }
    SeekObject(path.constData());
}

void cEmbeddedPatchLoopSearcher::FoundObject(const char*, UWORD connection, UWORD handle)
{
    // A handle of 0xFFFF is taken as not found. The status is set before Complete, since the
    // waiting thread goes on as soon as it wakes.
    if (handle == 0xFFFF) {
        SetStatus(UNIT_NOT_REACHED);
        Complete(false);
        return;
    }
    mUnitConnection = connection;
    mUnitHandle = handle;
    if (mBoxType == LOCAL_UNIT || mBoxType == KRX_UNIT)
        GetScene();
    else
        Complete(true);
}

void cEmbeddedPatchLoopSearcher::GetScene()
{
    if (mBoxType != LOCAL_UNIT && mBoxType != KRX_UNIT) {
        QZ_ERROR("Cannot get scene for non-KRX boxes at present");
        return;
    }
    mRequest.SetLength(2);
    mRequest.SetDataBufferUWORD(mSceneNumber, 0);
    mRequest.mConnectionId = mUnitConnection;
    mRequest.mDestination = mUnitHandle;
    mRequest.mSource = GetHandle();
    mRequest.mMethod = EmbeddedPatchLoopSearcherLocal::kSceneDownload;
    // The assembler is reset and the flag raised before the request goes out, so that an early
    // reply finds both ready.
    mScene.Start();
    mGettingScene = true;
    SyscallSendMessage(mRequest);
}

void cEmbeddedPatchLoopSearcher::EntrypointMessage(cQZNetMessage& message)
{
    if (mGettingScene && message.mMethod == M_REPLY_OK) {
        SceneGotInfo(message);
        return;
    }
    if (mGettingScene && message.mMethod == M_REPLY_FAIL) {
        mGettingScene = false;
        SetStatus(UNIT_NOT_REACHED);
        Complete(false);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchLoopSearcher::SceneGotInfo(const cQZNetMessage& message)
{
    const cSceneDownloadAssembler::eStep step = mScene.Take(message, GetObjectName());
    if (step == cSceneDownloadAssembler::STEP_MORE)
        return;
    mGettingScene = false;
    if (step == cSceneDownloadAssembler::STEP_REFUSED)
        SetStatus(SEARCH_ERROR);
    Complete(step == cSceneDownloadAssembler::STEP_COMPLETE);
}

void cEmbeddedPatchLoopSearcher::Complete(bool received)
{
    // mMutex hands the scene over: the message side fills mScene before taking it, and the
    // searching thread reads mScene after WaitForGetPatch has seen mDone under it.
    QMutexLocker lock(&mMutex);
    mPatchReceived = received;
    mDone = true;
    mWait.wakeAll();
}

bool cEmbeddedPatchLoopSearcher::IsPatchReceived()
{
    QMutexLocker lock(&mMutex);
    return mPatchReceived;
}

bool cEmbeddedPatchLoopSearcher::WaitForGetPatch()
{
    QMutexLocker lock(&mMutex);
    const int hop = mSearch ? mSearch->mHopWaitMs : kHopWaitMs;
    QDeadlineTimer limit(hop);
    // The nearer limit counts. With 28 s of a 30 s search used up, a hop waits 2 s instead of 5.
    if (mSearch && mSearch->mDeadline.deadline() < limit.deadline())
        limit = mSearch->mDeadline;
    // Testing mDone first covers an answer that came before the wait began, and the loop covers a
    // wake-up without one. On a timeout mPatchReceived is still false.
    while (!mDone && !limit.hasExpired())
        mWait.wait(&mMutex, limit);
    return mPatchReceived;
}

void cEmbeddedPatchLoopSearcher::ProcessPatch()
{
    switch (mBoxType) {
    case LOCAL_UNIT:
    case KRX_UNIT: ExtractSceneKRX(); break;
    case ZEMBLA_UNIT:
    case ULVANE_STAGEBOX:
    case WEXO_UNIT: break;
    default: QZ_ERROR("Unknown Unit Type %d in ProcessPatch", int(mBoxType)); break;
    }
}

void cEmbeddedPatchLoopSearcher::ExtractSceneKRX()
{
    using namespace EmbeddedPatchLoopSearcherLocal;
    const UBYTE* data = reinterpret_cast<const UBYTE*>(mScene.GetData().constData());
    const int size = mScene.GetData().size();
    int offset = 0;
    // Each record is a two-byte length, high byte first, and that many bytes of content. A recall
    // of a scene on a unit with a 4-letter name has length 32: the 21-character record name with
    // its NUL, version, scene (2), delay (2), and the unit name with its NUL. Starting at offset
    // 0, the first NUL is at 23, the version at 24, the scene at 25 and the unit name at 29, and
    // the next record begins at 34.
    while (offset + 2 <= size) {
        {
            // The lock is held just for this test. SetStatus takes the same non-recursive lock,
            // here and in the deeper hops, so holding it through the loop would deadlock.
            QMutexLocker lock(&gStatusLock);
            if (mStatus != NO_LOOP)
                return;
        }
        const int length = data[offset] << 8 | data[offset + 1];
        const int start = offset + 2;
        const int end = start + length;
        if (end > size) {
            QZ_ERROR("Scene record of %d bytes runs past the scene's %d", length, size);
            SetStatus(SEARCH_ERROR);
            return;
        }
        // Finding a NUL inside the record first keeps strcmp from reading past its end.
        const void* nul = std::memchr(data + start, 0, size_t(length));
        if (nul && std::strcmp(reinterpret_cast<const char*>(data + start), kRecordName) == 0) {
            int at = int(static_cast<const UBYTE*>(nul) - data) + 1;
            const UBYTE version = at < end ? data[at] : 0;
            // Version, target scene, delay and at least the unit name's NUL.
            if (version != 1 || at + 6 > end) {
                QZ_ERROR("Unknown Embedded Patch Recall Get/Set Version %d", int(version));
                SetStatus(SEARCH_ERROR);
                return;
            }
            const UWORD scene = UWORD(data[at + 1] << 8 | data[at + 2]);
            char unit[kUnitNameLength + 1] = {};
            const int nameStart = at + 5;
            for (int i = 0; i < kUnitNameLength && nameStart + i < end && data[nameStart + i]; ++i)
                unit[i] = char(data[nameStart + i]);
            DetectPatchLoopOrRecurse(unit, scene);
        }
        offset = end;
    }
}

void cEmbeddedPatchLoopSearcher::DetectPatchLoopOrRecurse(const char* unitName, UWORD sceneNumber)
{
    using namespace EmbeddedPatchLoopSearcherLocal;
    // "Local Unit" in a scene means the unit that holds the scene.
    const char* unit = IsLocalName(unitName) ? mUnitName : unitName;
    // This test comes before the visited check and needs no answer from a unit. If the origin is
    // scene 4 on A, a record that names A and scene 4 closes the loop, at whatever depth it is
    // found.
    if (std::strcmp(unit, mRootUnitName) == 0 && sceneNumber == mRootSceneNumber) {
        SetStatus(LOOP_DETECTED);
        return;
    }
    const eBoxType box = GetBoxType(unit);
    if (box == UNKNOWN_UNIT) {
        SetStatus(UNIT_NOT_REACHED);
        return;
    }
    if (mSearch) {
        // A scene walked already leads nowhere new: a cycle that avoids the origin ends here.
        if (!mSearch->mVisited.insert({std::string(unit), sceneNumber}).second)
            return;
        // With the default limit of 16, hops have depths 0 to 15, and a new recall found at depth
        // 15 ends in an error.
        if (mDepth + 1 >= mSearch->mMaxDepth) {
            QZ_ERROR("Embedded recall chain deeper than %d", mSearch->mMaxDepth);
            SetStatus(SEARCH_ERROR);
            return;
        }
    }
    std::unique_ptr<cEmbeddedPatchLoopSearcher> next;
    {
        cSyscallPollLocker lock;
        // The number in the name is the count of searchers alive, so it grows along a chain: the
        // first hop under a lone root gets 01.
        const QByteArray name = QString("Embedded Patch Loop Searcher %1")
                                    .arg(mNumberOfPatchLoopSearchers.load(), 2, 10, QChar('0'))
                                    .toLatin1();
        next = std::make_unique<cEmbeddedPatchLoopSearcher>(name.constData(), mRootUnitName, mRootSceneNumber, unit,
                                                            box, sceneNumber, mStatus, mSearch, mDepth + 1);
    }
    if (!next->WaitForGetPatch()) {
        SetStatus(UNIT_NOT_REACHED);
    } else {
        next->ProcessPatch();
    }
    // Locals are destroyed in reverse order, so without the explicit reset the lock would be gone
    // before the hop's destructor runs.
    cSyscallPollLocker lock;
    next.reset();
}

eEmbeddedPatchLoopSearcherStatus cEmbeddedPatchLoopSearcher::Search(const char* rootUnitName, UWORD rootSceneNumber,
                                                                    const char* unitName, UWORD scene, sSearch search)
{
    eEmbeddedPatchLoopSearcherStatus status = NO_LOOP;
    const eBoxType box = GetBoxType(unitName);
    if (box == UNKNOWN_UNIT) {
        QZ_ERROR("Unknown Box Type in AddButtonPressed %s", unitName);
        return SEARCH_ERROR;
    }
    // The first scene is marked as walked under the rack's real name, because local names in
    // nested records are resolved to that before they are looked up.
    search.mVisited.insert({std::string(EmbeddedPatchLoopSearcherLocal::IsLocalName(unitName) ? rootUnitName : unitName),
                            scene});
    std::unique_ptr<cEmbeddedPatchLoopSearcher> root;
    {
        cSyscallPollLocker lock;
        root = std::make_unique<cEmbeddedPatchLoopSearcher>(
            "Embedded Patch Loop Searcher Root", rootUnitName, rootSceneNumber,
            EmbeddedPatchLoopSearcherLocal::IsLocalName(unitName) ? rootUnitName : unitName, box, scene, status,
            &search, 0);
    }
    if (!root->WaitForGetPatch())
        root->SetStatus(UNIT_NOT_REACHED);
    else
        root->ProcessPatch();
    {
        // status and search live in this call and the hops refer to them, so the root hop must be
        // gone before the return.
        cSyscallPollLocker lock;
        root.reset();
    }
    QMutexLocker lock(&EmbeddedPatchLoopSearcherLocal::gStatusLock);
    return status;
}
