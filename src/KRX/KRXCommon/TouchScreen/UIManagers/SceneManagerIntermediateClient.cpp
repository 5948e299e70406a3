/*
 * Turns calls from the forms into addressed messages to the surface's intermediary, and its linked
 * reports into Qt signals. FoundObject supplies the address that SendRequest needs; before that,
 * requests vanish without an error. EntrypointMessage checks a report's length, updates the index
 * and cue-list state under mSceneStateLock, and emits after releasing it. Notices and the cue-file
 * list take a second step through queued signals to slots on the client's own thread. Reports from
 * the two proxies arrive separately and are merged here, some signals waiting until both units
 * agree.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace SceneClientLocal {
// Both halves hold their invalid value. FoundObject stores this one word when either half is
// invalid, so a single comparison tells whether an address is usable.
constexpr ULONG kNotFound = (ULONG(INVALID_CONNECTION) << 16) | INVALID_HANDLE;
// Two bytes for each scene position. SetCuelist sends exactly this many, and a P_CUE_LIST report
// must hold as many before it is read.
constexpr UWORD kCueListBytes = SceneNumbers::kNumberOfScenes * 2;



// The links from the intermediary's reports, in the order they are queued:
// the reports that only matter when they happen first, then the state the
// intermediary sends at once, then the confirmation requests and the key.
struct sLink {
    // The same number is used at both ends of the link, and it is one of the eReport values:
    // 0x1001 is 4097, P_INDEXES.
    UWORD mParameter;
    // Passed on as the last argument of the link. It is 1 for the five reports that carry lasting
    // state: loaded cue file, its dirty flag, the indexes, the list selection and the cue list.
    UBYTE mSync;
};
constexpr sLink kLinksFromIntermediary[] = {
    {0x1000, 0}, {0x1004, 0}, {0x1005, 0}, {0x1006, 0}, {0x1007, 0}, {0x1008, 0}, {0x1009, 0},
    {0x100A, 0}, {0x100B, 0}, {0x100C, 1}, {0x100D, 1}, {0x1001, 1}, {0x1002, 1}, {0x1003, 1},
    {0x1018, 0}, {0x101A, 0}, {0x101C, 0}, {0x100F, 0},
};
} // namespace SceneClientLocal

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(cSceneUpdateKeyServices* updateKeyServices)
    : QObject(nullptr), cSeekObject(kObjectName, kNumberOfParameters, false, 0),
      mUpdateKeyServices(updateKeyServices), mFoundAddress(SceneClientLocal::kNotFound)
{
    // Queued connections copy their arguments through Qt's meta-type system. The signals spell
    // this type UWORD, so the name is registered before the connections below are made.
    qRegisterMetaType<UWORD>("UWORD");
    // Until the first P_CUE_LIST report arrives each cue position maps to no scene, instead of to
    // whatever the uninitialised array held.
    for (UWORD& entry : mCuelist)
        entry = SceneNumbers::kNone;

    // Both proxies get this object as their parent interface and report back through its
    // eSceneDataTarget overloads. They are plain pointers owned here and deleted in the
    // destructor.
    mStageBoxIntermediateData = new cStageBoxSceneManagerIntermediateData(
        this, kStageBoxProxyName, UnitPrefixes::StageBox(), kStageBoxManagerName);
    mSurfaceIntermediateData = new cSurfaceSceneManagerIntermediateData(
        this, kSurfaceProxyName, UnitPrefixes::Surface(), kSurfaceManagerName);

    // What is shown and the cue-file list live on the client's own thread:
    // the reports reach them queued.
    using C = cSceneManagerIntermediateClient;
    connect(this, &C::SceneCopying, this, &C::SceneCopied, Qt::QueuedConnection);
    connect(this, &C::ScenePasteing, this, &C::ScenePasted, Qt::QueuedConnection);
    connect(this, &C::SceneStoring, this, &C::SceneWasStored, Qt::QueuedConnection);
    connect(this, &C::SceneListFull, this, &C::SceneListWasFull, Qt::QueuedConnection);
    connect(this, &C::SurfaceUpdateSwitchIsPressed, this, &C::SurfaceUpdateSwitch, Qt::QueuedConnection);
    connect(this, &C::ClearCueFileList, this, &C::ClearingCueFileList, Qt::QueuedConnection);
    connect(this, &C::AddCueFileName, this, &C::AddingCueFileName, Qt::QueuedConnection);
    connect(this, &C::DeleteCueFileName, this, &C::DeleteingCueFileName, Qt::QueuedConnection);
    connect(this, &C::CueFileNameLoading, this, &C::CueFileNameLoaded, Qt::QueuedConnection);
    connect(this, &C::CueFileNowDirty, this, &C::CueFileNowDirtyChanged, Qt::QueuedConnection);

    CreateAssignments();
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient()
{
    // Unregistering comes first, so both proxies still exist while this object is being withdrawn.
    Unregister();
    delete mStageBoxIntermediateData;
    delete mSurfaceIntermediateData;
}

void cSceneManagerIntermediateClient::CreateAssignments()
{
    // The surface's unit prefix is put in front of the object name. The same path serves the seek
    // and the links in both directions, so they all refer to one object.
    snprintf(mIntermediaryPath, sizeof(mIntermediaryPath), "%s%s", UnitPrefixes::Surface(),
             kIntermediateName);
    SeekObject(mIntermediaryPath);
    // Source and target parameter are equal, which is why EntrypointMessage can switch on the
    // intermediary's own report numbers. A report added to the switch also needs an entry in the
    // table, or no link is made for it.
    for (const SceneClientLocal::sLink& link : SceneClientLocal::kLinksFromIntermediary)
        CreateAssignmentsUtility(mIntermediaryPath, link.mParameter, GetObjectName(), link.mParameter, false, 0,
                                 link.mSync);
    // The one link that runs the other way: InformWaitingForSceneEditConfirmation publishes this
    // parameter.
    CreateAssignmentsUtility(GetObjectName(), P_WAITING_FOR_CONFIRMATION, mIntermediaryPath,
                             P_WAITING_FOR_CONFIRMATION, false, 0, 0);
}

bool cSceneManagerIntermediateClient::IsIntermediaryFound() const
{
    return mFoundAddress.load() != SceneClientLocal::kNotFound;
}

// Called with an invalid connection or handle when there is no usable address; requests are
// dropped from then on until a later call brings a valid one.
void cSceneManagerIntermediateClient::FoundObject(const char* path, UWORD connection, UWORD handle)
{
    (void)path;
    if (connection == INVALID_CONNECTION || handle == INVALID_HANDLE) {
        mFoundAddress.store(SceneClientLocal::kNotFound);
        return;
    }
    // Connection 2 with handle 0x0015 is stored as 0x00020015. The store must come before the
    // request below, because SendRequest reads the address back and would otherwise drop the
    // message.
    mFoundAddress.store((ULONG(connection) << 16) | handle);
    cQZNetMessage request;
    SendRequest(request, M_LIST_CUE_FILES);
}

// ---- Requests ----------------------------------------------------------

void cSceneManagerIntermediateClient::SendRequest(cQZNetMessage& message, UWORD method)
{
    // Loaded once into a local, so connection and handle belong to the same find even if
    // FoundObject replaces the address in the meantime.
    const ULONG address = mFoundAddress.load();
    if (address == SceneClientLocal::kNotFound)
        return;
    // Undoes the packing of FoundObject: for 0x00020015 the shift gives connection 2, and the cast
    // keeps the low half, handle 0x0015.
    message.mConnectionId = UWORD(address >> 16);
    message.mDestination = UWORD(address);
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

void cSceneManagerIntermediateClient::SendWord(UWORD method, UWORD value)
{
    cQZNetMessage message(2);
    message.SetDataBufferUWORD(value, 0);
    SendRequest(message, method);
}

// The flag takes byte 0 and the scene bytes 1 and 2, with no padding between them, which makes the
// message 3 bytes long.
void cSceneManagerIntermediateClient::SendFlagAndScene(UWORD method, bool flag, UWORD scene)
{
    cQZNetMessage message(3);
    message.SetDataBufferUBYTE(BoolToUBYTE(flag), 0);
    message.SetDataBufferUWORD(scene, 1);
    SendRequest(message, method);
}

void cSceneManagerIntermediateClient::SendCueFileName(UWORD method, const QString& name)
{
    // Always 21 bytes: the name cut to whole characters within 20 bytes, then
    // zeros, so the intermediary never reads past a terminator it lacks.
    const QByteArray bytes = StoredNameRules::WireBytesCut(name, kCueFileNameBytes);
    cQZNetMessage message(kCueFileFieldLength);
    // Clearing the whole field first supplies the terminator: "Show" copies 4 bytes and leaves 17
    // zeros, and a full 20-byte name still leaves byte 20 at zero.
    std::memset(message.GetDataBuffer(), 0, kCueFileFieldLength);
    std::memcpy(message.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
    SendRequest(message, method);
}

void cSceneManagerIntermediateClient::UndoRecall()
{
    cQZNetMessage message;
    SendRequest(message, M_UNDO);
}

void cSceneManagerIntermediateClient::Copy(UWORD scene) { SendWord(M_COPY, scene); }
void cSceneManagerIntermediateClient::Paste(UWORD scene) { SendWord(M_PASTE, scene); }
void cSceneManagerIntermediateClient::DeleteScene(UWORD scene) { SendWord(M_DELETE, scene); }

void cSceneManagerIntermediateClient::PerformGo()
{
    cQZNetMessage message;
    SendRequest(message, M_GO);
}

void cSceneManagerIntermediateClient::SceneStoreAll(UWORD scene) { SendWord(M_STORE_ALL, scene); }
// The current settings travel as a scene with a reserved number. SceneWasStored recognises that
// number in the report and emits CurrentSettingsStored in place of a notice.
void cSceneManagerIntermediateClient::StoreCurrentSettings() { SceneStoreAll(SceneNumbers::kCurrentSettings); }

void cSceneManagerIntermediateClient::RecallCurrentSettings()
{
    cQZNetMessage message;
    SendRequest(message, M_RECALL_CURRENT_SETTINGS);
}

void cSceneManagerIntermediateClient::SetCurrentSceneIndex(UWORD index) { SendWord(M_SET_CURRENT_INDEX, index); }
void cSceneManagerIntermediateClient::SetGoSceneIndex(UWORD index) { SendWord(M_SET_GO_INDEX, index); }

// Both indexes go in one message, current at byte 0 and go at byte 2. This layout is narrower than
// that of the P_INDEXES report, where the go index sits at byte 4.
void cSceneManagerIntermediateClient::SetCurrentAndGoSceneIndex(UWORD current, UWORD go)
{
    cQZNetMessage message(4);
    message.SetDataBufferUWORD(current, 0);
    message.SetDataBufferUWORD(go, 2);
    SendRequest(message, M_SET_INDEXES);
}

void cSceneManagerIntermediateClient::SetCueListSelected(bool selected)
{
    cQZNetMessage message(1);
    message.SetDataBufferUBYTE(BoolToUBYTE(selected), 0);
    SendRequest(message, M_SELECT_CUE_LIST);
}

// The list must hold kNumberOfScenes entries, as all of them are read; null sends nothing. The
// local mCuelist is left alone here and changes only when a P_CUE_LIST report arrives.
void cSceneManagerIntermediateClient::SetCuelist(const UWORD* list)
{
    if (!list)
        return;
    cQZNetMessage message(SceneClientLocal::kCueListBytes);
    for (int position = 0; position < SceneNumbers::kNumberOfScenes; ++position)
        message.SetDataBufferUWORD(list[position], position * 2);
    SendRequest(message, M_SET_CUE_LIST);
}

void cSceneManagerIntermediateClient::OpenCuelist(QString name) { SendCueFileName(M_OPEN_CUE_LIST, name); }
void cSceneManagerIntermediateClient::SaveCuelist(QString name) { SendCueFileName(M_SAVE_CUE_LIST, name); }
void cSceneManagerIntermediateClient::DeleteCuelist(QString name) { SendCueFileName(M_DELETE_CUE_LIST, name); }

// The answers use numbers from eReport but are sent as addressed requests. This one carries only
// the flag, whereas the store and new-scene answers also name the scene.
void cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationReply(bool confirmed)
{
    cQZNetMessage message(1);
    message.SetDataBufferUBYTE(BoolToUBYTE(confirmed), 0);
    SendRequest(message, P_RECALL_ANSWER);
}

void cSceneManagerIntermediateClient::SurfaceSceneStoreConfirmationReply(bool confirmed, UWORD scene)
{
    SendFlagAndScene(P_STORE_ANSWER, confirmed, scene);
}

void cSceneManagerIntermediateClient::SurfaceNewSceneConfirmationReply(bool confirmed, UWORD scene)
{
    SendFlagAndScene(P_NEW_ANSWER, confirmed, scene);
}

void cSceneManagerIntermediateClient::InformWaitingForSceneEditConfirmation(bool waiting)
{
    const UBYTE value = BoolToUBYTE(waiting);
    cSyscallPollLocker lock;
    // Published from this object's own parameter, so unlike SendRequest it does not look at
    // mFoundAddress.
    InformBytes(P_WAITING_FOR_CONFIRMATION, &value, 1);
}

// ---- Reports -----------------------------------------------------------

bool cSceneManagerIntermediateClient::ReadCueFileName(const cQZNetMessage& message, QString& name) const
{
    // The search for the terminator covers at most 21 bytes, and fewer when the report is shorter.
    // A name is accepted only if it ends inside both the data and the field; an empty report is
    // refused, but a lone zero byte gives an empty name.
    const size_t field = qMin(size_t(message.GetLength()), size_t(kCueFileFieldLength));
    if (field == 0 || !std::memchr(message.GetDataBuffer(), 0, field)) {
        QZ_ERROR("%s: cue-file report %d of %d bytes holds no terminated name", GetObjectName(), message.mMethod,
                 message.GetLength());
        return false;
    }
    name = QString::fromUtf8(message.GetDataBufferString(0));
    return true;
}

// Reports that are too short are dropped before any state changes or any signal goes out. Each
// state change is made in an inner block that ends before the emit: a directly connected receiver
// may call a getter that takes mSceneStateLock, and locking this non-recursive mutex twice on one
// thread would deadlock.
void cSceneManagerIntermediateClient::EntrypointMessage(cQZNetMessage& message)
{
    const char* me = GetObjectName();
    switch (message.mMethod) {
    case P_RECALLED:
        SceneRecalled(message);
        return;
    case P_INDEXES:
        CurrentAndGoSceneSet(message);
        return;
    case P_CUE_LIST_SELECTED: {
        if (!message.RequireLength(1, me))
            return;
        const bool useCueList = message.GetDataBufferUBYTE(0) != 0;
        {
            QMutexLocker lock(&mSceneStateLock);
            mUseCueList = useCueList;
        }
        emit SelectedSceneListChanged(useCueList);
        return;
    }
    case P_CUE_LIST: {
        if (!message.RequireLength(SceneClientLocal::kCueListBytes, me))
            return;
        {
            QMutexLocker lock(&mSceneStateLock);
            // The whole list is replaced under one lock, so GetCuelist never returns a mixture of
            // two reports. Position 3 is read from bytes 6 and 7.
            for (int position = 0; position < SceneNumbers::kNumberOfScenes; ++position)
                mCuelist[position] = message.GetDataBufferUWORD(position * 2);
        }
        emit CuelistChanged();
        return;
    }
    case P_GO_DONE:
        emit GoPerformedSignal();
        return;
    case P_STORED:
    case P_COPIED:
    case P_PASTED: {
        if (!message.RequireLength(2, me))
            return;
        // The three reports share one layout, a scene number in the first two bytes. Their signals
        // are queued to the slots that show the notices.
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (message.mMethod == P_STORED)
            emit SceneStoring(scene);
        else if (message.mMethod == P_COPIED)
            emit SceneCopying(scene);
        else
            emit ScenePasteing(scene);
        return;
    }
    case P_LIST_FULL:
        emit SceneListFull();
        return;
    case P_CUE_FILES_CLEARED:
        emit ClearCueFileList();
        return;
    case P_CUE_FILE_ADDED:
    case P_CUE_FILE_DELETED:
    case P_CUE_FILE_LOADED: {
        QString name;
        // A report without a terminated name is logged by ReadCueFileName and leaves the cue-file
        // list untouched.
        if (!ReadCueFileName(message, name))
            return;
        if (message.mMethod == P_CUE_FILE_ADDED)
            emit AddCueFileName(name);
        else if (message.mMethod == P_CUE_FILE_DELETED)
            emit DeleteCueFileName(name);
        else
            emit CueFileNameLoading(name);
        return;
    }
    case P_CUE_FILE_DIRTY:
        if (message.RequireLength(1, me))
            emit CueFileNowDirty(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_UPDATE_KEY:
        // Only a non-zero value counts; a zero is accepted and ignored, so the pull-out is not
        // toggled a second time by it.
        if (message.RequireLength(1, me) && message.GetDataBufferUBYTE(0) != 0)
            emit SurfaceUpdateSwitchIsPressed();
        return;
    case P_CONFIRM_RECALL:
    case P_CONFIRM_STORE:
    case P_CONFIRM_NEW: {
        if (!message.RequireLength(2, me))
            return;
        // This is an index into the shown list, not a scene number. With the cue list in use the
        // two can differ, and SceneIndexToNumber converts.
        const UWORD index = message.GetDataBufferUWORD(0);
        if (message.mMethod == P_CONFIRM_RECALL)
            emit SurfaceSceneRecallConfirmationRequest(index);
        else if (message.mMethod == P_CONFIRM_STORE)
            emit SurfaceSceneStoreAllConfirmationRequest(index);
        else
            emit SurfaceNewSceneConfirmationRequest(index);
        return;
    }
    default:
        // Numbers not handled above belong to the base class and must still reach it.
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// Overload for the intermediary's report, distinct from the one for the proxies below. Bytes 0 and
// 1 hold the scene number and the name starts at byte 2, so 3 bytes is the least that can hold a
// number and an empty, terminated name.
void cSceneManagerIntermediateClient::SceneRecalled(const cQZNetMessage& message)
{
    if (!message.RequireLength(3, GetObjectName()))
        return;
    if (!message.HasStringAt(2)) {
        QZ_ERROR("%s: recall report holds no terminated scene name", GetObjectName());
        return;
    }
    emit SceneRecalledSignal(QString::fromUtf8(message.GetDataBufferString(2)), message.GetDataBufferUWORD(0));
}

// The report holds four words: current index, current number, go index and go number, at bytes 0,
// 2, 4 and 6. Only the indexes are stored; the numbers are just passed on in the signal, and later
// reads work them out from the index and the cue list.
void cSceneManagerIntermediateClient::CurrentAndGoSceneSet(const cQZNetMessage& message)
{
    if (!message.RequireLength(8, GetObjectName()))
        return;
    const UWORD current = message.GetDataBufferUWORD(0);
    const UWORD go = message.GetDataBufferUWORD(4);
    {
        QMutexLocker lock(&mSceneStateLock);
        mCurrentSceneIndex = current;
        mGoSceneIndex = go;
    }
    emit SceneIndexesChanged(current, message.GetDataBufferUWORD(2), go, message.GetDataBufferUWORD(6));
}

// ---- Proxies' reports --------------------------------------------------

bool cSceneManagerIntermediateClient::IsKnownTarget(eSceneDataTarget target) const
{
    if (target == eSceneDataTargetStageBox || target == eSceneDataTargetSurface)
        return true;
    QZ_ERROR("Unhandled eSceneDataTarget: %d", int(target));
    return false;
}

void cSceneManagerIntermediateClient::SceneHeaderChanged(eSceneDataTarget target, UWORD scene)
{
    // With one argument this picks the Qt signal, not this two-argument override, so it does not
    // call itself.
    if (IsKnownTarget(target) && target == eSceneDataTargetStageBox)
        emit SceneHeaderChanged(scene);
}

// Signals once both units have recalled the current settings, in either order. Two reports in a
// row from the surface set only its flag; the first one from the mix rack then completes the pair,
// clears both flags and emits once. Other scene numbers are ignored.
void cSceneManagerIntermediateClient::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    if (scene != SceneNumbers::kCurrentSettings || !IsKnownTarget(target))
        return;
    if (target == eSceneDataTargetSurface)
        mSurfaceCurrentSettingsRecalled = true;
    else
        mStageBoxCurrentSettingsRecalled = true;
    if (mSurfaceCurrentSettingsRecalled && mStageBoxCurrentSettingsRecalled) {
        mSurfaceCurrentSettingsRecalled = false;
        mStageBoxCurrentSettingsRecalled = false;
        emit SceneCurrentSettingsRecalled();
    }
}

void cSceneManagerIntermediateClient::SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target))
        return;
    if (target == eSceneDataTargetStageBox)
        emit StageBoxSceneRecallFilterReceived(scene);
    else
        emit SurfaceSceneRecallFilterReceived(scene);
}

// The parent interface calls for these overrides, but the client has nothing to do on them.
void cSceneManagerIntermediateClient::SceneStored(eSceneDataTarget, UWORD) {}
void cSceneManagerIntermediateClient::SceneReceived(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::GetSceneFailed(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::SceneSet(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::SetSceneFailed(eSceneDataTarget) {}
void cSceneManagerIntermediateClient::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) {}
void cSceneManagerIntermediateClient::GotAllHeaders(eSceneDataTarget) {}

// Holds the signal back until both units name the same scene. With both at 4, a surface report of
// 5 compares with 4 and stays silent; the mix rack's 5 then matches and is emitted.
void cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    if (!IsKnownTarget(target))
        return;
    UWORD other;
    if (target == eSceneDataTargetSurface) {
        // Atomic because GetLastSceneRecalled reads it from the GUI thread. That getter follows
        // the surface alone, so it can already give the new number before the signal goes out.
        mSurfaceLastRecalledScene.store(scene);
        other = mStageBoxLastRecalledScene;
    } else {
        mStageBoxLastRecalledScene = scene;
        other = mSurfaceLastRecalledScene.load();
    }
    if (scene == other)
        emit LastRecalledSceneNumberChanged(scene);
}

// Each report gives a unit's current count, not a change, and replaces the previous one. From 0
// and 0, a mix-rack count of 3 shows the busy status; a surface count of 2 raises the sum to 5
// without showing it again; it is removed only when both are back at 0. The sum is emitted after
// every report.
void cSceneManagerIntermediateClient::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    if (!IsKnownTarget(target))
        return;
    const ULONG before = mStageBoxAddingObjects + mSurfaceAddingObjects;
    if (target == eSceneDataTargetStageBox)
        mStageBoxAddingObjects = count;
    else
        mSurfaceAddingObjects = count;
    const ULONG now = mStageBoxAddingObjects + mSurfaceAddingObjects;
    if (before == 0 && now != 0)
        emit DisplaySceneAddingObjectsBusyStatus();
    else if (before != 0 && now == 0)
        emit RemoveSceneAddingObjectsBusyStatus();
    emit SceneAddingObjectsBusyStatusChanged(int(now));
}

UWORD cSceneManagerIntermediateClient::GetCurrentSceneNumber()
{
    QMutexLocker lock(&mSceneStateLock);
    // Index, flag and cue list are read under a single lock. The Locked variant is needed here
    // because SceneIndexToNumber would try to take the same mutex again.
    return SceneIndexToNumberLocked(mCurrentSceneIndex);
}

// ---- Readers -----------------------------------------------------------

UWORD cSceneManagerIntermediateClient::SceneIndexToNumberLocked(UWORD index) const
{
    // Also the bounds check for mCuelist: an index such as kNone must not reach the array.
    if (!SceneNumbers::IsUserScene(index))
        return SceneNumbers::kNone;
    return mUseCueList ? mCuelist[index] : index;
}

UWORD cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD index) const
{
    QMutexLocker lock(&mSceneStateLock);
    return SceneIndexToNumberLocked(index);
}

UWORD cSceneManagerIntermediateClient::GetCurrentSceneIndex() const
{
    QMutexLocker lock(&mSceneStateLock);
    return mCurrentSceneIndex;
}

UWORD cSceneManagerIntermediateClient::GetGoSceneIndex() const
{
    QMutexLocker lock(&mSceneStateLock);
    return mGoSceneIndex;
}

bool cSceneManagerIntermediateClient::GetUseCueList() const
{
    QMutexLocker lock(&mSceneStateLock);
    return mUseCueList;
}

// Returns a copy with an entry for each position, including those that hold kNone, so the caller
// can read it without the lock.
QList<UWORD> cSceneManagerIntermediateClient::GetCuelist() const
{
    QMutexLocker lock(&mSceneStateLock);
    QList<UWORD> list;
    list.reserve(SceneNumbers::kNumberOfScenes);
    for (UWORD entry : mCuelist)
        list.append(entry);
    return list;
}

// ---- Operations on both managers ---------------------------------------

void cSceneManagerIntermediateClient::UpdateScenes(UWORD first, UWORD last,
                                                   const cStageBoxSceneSafesOrRecallFilter& stageBoxFilter,
                                                   const cSurfaceSceneSafesOrRecallFilter& surfaceFilter)
{
    // The whole range is checked before either manager is touched, so a locked scene in the middle
    // leaves no half-updated range. The IsUserScene test ends the loop when the last number lies
    // beyond the user scenes. Only the mix rack's locks are consulted.
    for (UWORD scene = first; scene <= last && SceneNumbers::IsUserScene(scene); ++scene)
        if (mStageBoxIntermediateData->GetSceneLocked(scene))
            return;
    mStageBoxIntermediateData->UpdateScenes(first, last, stageBoxFilter);
    mSurfaceIntermediateData->UpdateScenes(first, last, surfaceFilter);
}

// Each scene has a filter on both units. They are signalled separately, through
// StageBoxSceneRecallFilterReceived and SurfaceSceneRecallFilterReceived, so a form showing both
// has to wait for two signals.
void cSceneManagerIntermediateClient::PostGetSceneRecallFilters(UWORD scene)
{
    mStageBoxIntermediateData->PostGetRecallFilter(scene);
    mSurfaceIntermediateData->PostGetRecallFilter(scene);
}

// ---- Slots (the client's own thread) -----------------------------------

void cSceneManagerIntermediateClient::ShowNotice(const QString& text)
{
    emit TimedNotification(text, kNoticeMsec, 0);
}

void cSceneManagerIntermediateClient::SceneCopied(UWORD SceneNumber)
{
    // Scene numbers count from 0 inside the program and from 1 on the screen: scene 0 is shown as
    // "Copied scene 1".
    ShowNotice(tr("Copied scene %1", "%1:Scene Number").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::ScenePasted(UWORD SceneNumber)
{
    ShowNotice(tr("Pasted to scene %1", "%1:Scene Number").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::SceneWasStored(UWORD SceneNumber)
{
    // Tested before the notice is built, since the reserved number plus one would mean nothing to
    // the user.
    if (SceneNumber == SceneNumbers::kCurrentSettings) {
        emit CurrentSettingsStored();
        return;
    }
    ShowNotice(tr("Scene %1 stored", "%1:Scene Number").arg(int(SceneNumber) + 1));
}

void cSceneManagerIntermediateClient::SceneListWasFull() { ShowNotice(tr("Scene list full")); }

// Runs on the client's own thread, as it opens notices and the pull-out. Disabled controls are
// tested before the user's right, so at most one refusal is shown per key press, and without
// services the key does nothing.
void cSceneManagerIntermediateClient::SurfaceUpdateSwitch()
{
    if (!mUpdateKeyServices)
        return;
    if (mUpdateKeyServices->SurfaceControlsDisabled()) {
        mUpdateKeyServices->ShowControlBlocked();
        return;
    }
    if (!mUpdateKeyServices->CurrentUserMayStoreScenes()) {
        mUpdateKeyServices->ShowPermissionBlocked();
        return;
    }
    mUpdateKeyServices->ToggleSceneUpdatePullOut();
}

// The file names arrive as a clear followed by single additions. Queued signals emitted by one
// thread are delivered in order, so the clear cannot overtake or trail the names sent around it.
void cSceneManagerIntermediateClient::ClearingCueFileList()
{
    mCueFileList.clear();
    emit CueFileListChanged();
}

void cSceneManagerIntermediateClient::AddingCueFileName(QString FileName)
{
    mCueFileList.append(FileName);
    emit CueFileListChanged();
}

void cSceneManagerIntermediateClient::DeleteingCueFileName(QString FileName)
{
    // Removes every equal entry, as AddingCueFileName appends without looking for duplicates; a
    // name that is not listed changes nothing, yet the signal is still emitted.
    mCueFileList.removeAll(FileName);
    emit CueFileListChanged();
}

// Emits no signal of its own; the name is there for the next call of GetLoadedCueFileName.
void cSceneManagerIntermediateClient::CueFileNameLoaded(QString FileName) { mLoadedCueFileName = FileName; }

void cSceneManagerIntermediateClient::CueFileNowDirtyChanged(bool NowDirty)
{
    mLoadedCueFileDirty = NowDirty;
    emit LoadedCuelistDirtyChanged(NowDirty);
}
