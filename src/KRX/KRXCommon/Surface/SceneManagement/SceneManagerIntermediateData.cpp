/*
 * Talks to one scene manager on behalf of a parent: finds it by name, caches its scene headers and
 * sends it scene requests. One state variable allows a single awaited answer at a time; a reply is
 * read according to that state, and ActionTick ends a wait that lasts too long. Changed headers
 * are marked, and a chain of single fetches works the marks off between other requests. The parent
 * hears of results through callbacks. Requests to the manager are built in one shared message, so
 * each must be addressed, filled and sent before the next is begun.
 */
#include "KRX/KRXCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Scene/SceneText.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

namespace {
// Indexed by the state value, so a new state needs its name at the same position, and
// StateToString's upper bound must move if the new state comes last.
const char* const kSceneManagerIntermediateDataStateNames[] = {
    "STATE_IDLE",           "STATE_GETTING_SCENE",          "STATE_GETTING_SCENE_HEADER",
    "STATE_GETTING_SCENE_RECALL_FILTER", "STATE_STORING_SCENE", "STATE_SETTING_SCENE_AND_DATA",
    "STATE_EDITING_SCENE",  "STATE_UPDATING_SCENES"};
} // namespace

cSceneManagerIntermediateData::cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent,
                                                             eSceneDataTarget target, const char* objectName,
                                                             const char* unitPrefix, const char* sceneManagerName)
    : cSeekObject(objectName, kNumberOfParameters, true, 0), mTarget(target), mParent(parent),
      mUnitPrefix(unitPrefix ? unitPrefix : ""), mSceneManagerName(sceneManagerName ? sceneManagerName : "")
{
    // Every header starts out marked, so finding the manager fetches the whole cache. The count is
    // set by hand here and must equal the number of marks that are true; from then on SetMark
    // keeps the two in step.
    for (bool& mark : mHeaderMarks)
        mark = true;
    mMarkedHeaders = SceneNumbers::kNumberOfScenes;
    FindSceneManager();
    CreateAssignments();
}

// Unregisters while the members still exist; they are already gone by the time the base class
// destructor runs.
cSceneManagerIntermediateData::~cSceneManagerIntermediateData() { Unregister(); }

const char* cSceneManagerIntermediateData::StateToString(int state)
{
    if (state < 0 || state > STATE_UPDATING_SCENES) {
        QZ_ERROR("Unknown enum value");
        return nullptr;
    }
    return kSceneManagerIntermediateDataStateNames[state];
}

// Tests and logs only; the state stays as it is and the caller decides what to give up. Most
// requests use it as their guard, so a request made during another wait is dropped with an error
// line rather than queued.
bool cSceneManagerIntermediateData::CheckState(eState expected, bool withManagerName) const
{
    if (mState == expected)
        return true;
    if (withManagerName)
        QZ_ERROR("Expected state %s, actual state %s, - %s", StateToString(expected), StateToString(mState),
                 mSceneManagerName.c_str());
    else
        QZ_ERROR("Expected state %s, actual state %s", StateToString(expected), StateToString(mState));
    return false;
}

// The tick count restarts with the state, so each wait gets the full timeout and inherits nothing
// from the one before.
void cSceneManagerIntermediateData::Await(eState state)
{
    mState = state;
    mAnswerTicks = 0;
}

// Prepares the shared message for the manager. The length is set here, before the caller writes
// the body, and the manager's connection and handle are valid only once FoundObject has stored
// them.
void cSceneManagerIntermediateData::Address(UWORD method, UWORD length)
{
    mMessage.mConnectionId = mManagerConnection;
    mMessage.mDestination = mManagerHandle;
    mMessage.mSource = mHandle;
    mMessage.mMethod = method;
    mMessage.SetLength(length);
}

void cSceneManagerIntermediateData::SendToManager() { SyscallSendMessage(mMessage); }

// For the requests whose whole body is a scene number, two bytes at offset 0.
void cSceneManagerIntermediateData::SendScene(UWORD method, UWORD scene)
{
    Address(method, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendToManager();
}

// ---------------------------------------------------------------- finding and linking

void cSceneManagerIntermediateData::FindSceneManager()
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE))
        return;
    SeekObject((mUnitPrefix + mSceneManagerName).c_str());
}

// Links the manager's parameters to this object's own P_ parameters; their changes then arrive in
// EntrypointMessage under the P_ numbers. The links are made by path name, so this needs no found
// manager.
void cSceneManagerIntermediateData::CreateAssignments()
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE))
        return;
    const std::string path = mUnitPrefix + mSceneManagerName;
    CreateAssignmentsUtility(path.c_str(), M_SCENE_HEADER_CHANGED, mObjectName, P_HEADER_CHANGED, false, 0, 0);
    CreateAssignmentsUtility(path.c_str(), M_SCENE_RECALL_COMPLETE, mObjectName, P_RECALL_COMPLETE, false, 0, 0);
    CreateAssignmentsUtility(path.c_str(), M_SCENE_ADD_OBJECT_QUEUE_SIZE, mObjectName, P_ADD_OBJECT_QUEUE_SIZE, false,
                             0, 0);
    CreateAssignmentsUtility(path.c_str(), M_SCENE_LAST_RECALLED, mObjectName, P_LAST_RECALLED, true, 0, 0);
    CreateAssignmentsUtility(path.c_str(), M_SCENE_LAST_EMBEDDED_RECALLED, mObjectName, P_LAST_EMBEDDED_RECALLED,
                             false, 0, 0);
}

void cSceneManagerIntermediateData::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    (void)name;
    if (!CheckState(STATE_IDLE))
        return;
    if (handle == 0xFFFF) {
        // Not there (yet): stay unfound and look again on the tick, rather
        // than address every request to no one.
        mFindRetryTicks = 0;
        return;
    }
    // The address has to be stored before NextHeader, which sends the first header request to it
    // at once.
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    mFound = true;
    NextHeader();
}

void cSceneManagerIntermediateData::ActionTick()
{
    // The increment stands last in the condition, so ticks are counted only while the manager is
    // unfound, no seek is pending and nothing is awaited.
    if (!mFound && !IsSeekPending() && mState == STATE_IDLE && ++mFindRetryTicks >= kFindRetryTicks) {
        mFindRetryTicks = 0;
        SeekObject((mUnitPrefix + mSceneManagerName).c_str());
    }
    // Any other wait that ended without the header chain leaves a waiting run for the next tick.
    SendQueuedUpdate();
    // Idle ticks do not count: the increment runs only while an answer is awaited.
    if (mState == STATE_IDLE || ++mAnswerTicks < kAnswerTimeoutTicks)
        return;
    const int state = mState;
    QZ_ERROR("No answer from %s in state %s", mSceneManagerName.c_str(), StateToString(state));
    // Idle before the callbacks below, so that the parent can start a new request from inside one.
    // ResumeHeaderChain then finds the state busy and leaves that request alone.
    mState = STATE_IDLE;
    switch (state) {
    case STATE_GETTING_SCENE: mParent->GetSceneFailed(mTarget); break;
    case STATE_SETTING_SCENE_AND_DATA: mParent->SetSceneFailed(mTarget); break;
    case STATE_GETTING_SCENE_HEADER:
        // GetSceneHeader cleared the mark when it sent the request; without setting it again the
        // lost header would never be fetched. Returning here, past ResumeHeaderChain, keeps a
        // silent manager from being asked again at every timeout.
        if (mHeaderBeingFetched < SceneNumbers::kNumberOfScenes)
            SetMark(mHeaderBeingFetched, true);
        return; // fetched again once the manager answers anything
    default: break;
    }
    ResumeHeaderChain();
}

// ---------------------------------------------------------------- dispatch

void cSceneManagerIntermediateData::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL: {
        // The reply's method tells only success or failure; which request it belongs to follows
        // from the state.
        const bool ok = message.mMethod == M_REPLY_OK;
        // While a seek is pending the reply belongs to the base class, which does the seeking, and
        // must not be taken for a scene answer.
        if (IsSeekPending()) {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (mState == STATE_IDLE) {
            // Nothing is awaited: the answer of a request sent without waiting
            // (a recall, a lock, a copy, the undo and its reset, the pieces of
            // a refused fetch) is no error, and is never taken for a later
            // request's.
            return;
        }
        // Answers come from the manager only.
        if (message.mConnectionId != mManagerConnection || message.mSource != mManagerHandle) {
            QZ_ERROR("Answer from %d/%d is not from %s: ignored", message.mConnectionId, message.mSource,
                     mSceneManagerName.c_str());
            return;
        }
        // Cases that return leave the next step to their handler, which sets the state and carries
        // on the header chain itself. Cases that break are finished here and resume the chain
        // below the switch.
        switch (mState) {
        case STATE_GETTING_SCENE:
            if (ok)
                SceneGotInfo(message);
            else
                SceneDoesNotExist();
            return;
        case STATE_GETTING_SCENE_HEADER:
            if (ok)
                GotSceneHeader(message);
            else
                SceneHeaderDoesNotExist();
            return;
        case STATE_GETTING_SCENE_RECALL_FILTER:
            if (ok) {
                GotSceneRecallFilter(message);
            } else {
                QZ_ERROR("Failed to get scene recall filter");
                mState = STATE_IDLE;
            }
            break;
        case STATE_STORING_SCENE:
            // The state is cleared before the parent is told, so a request made from SceneStored
            // is not refused as busy.
            mState = STATE_IDLE;
            if (ok)
                mParent->SceneStored(mTarget, mSceneBeingStored);
            else
                QZ_EVENT("Failed to store scene: %d", mSceneBeingStored);
            break;
        case STATE_SETTING_SCENE_AND_DATA:
            mState = STATE_IDLE;
            if (ok) {
                mParent->SceneSet(mTarget);
            } else {
                QZ_ERROR("Failed to set scene data");
                mParent->SetSceneFailed(mTarget);
            }
            break;
        case STATE_EDITING_SCENE:
            mState = STATE_IDLE;
            if (!ok)
                QZ_EVENT("%s refused a scene edit", mSceneManagerName.c_str());
            break;
        case STATE_UPDATING_SCENES:
            if (!ok) {
                // The range held locked or empty scenes; the fence's answer follows.
                QZ_EVENT("%s skipped scenes of the range update", mSceneManagerName.c_str());
                return;
            }
            // The fence's answer is a scene header. GotSceneHeader takes the scene from
            // mHeaderBeingFetched, so the fence scene has to be put there first.
            mHeaderBeingFetched = mUpdateFenceScene;
            GotSceneHeader(message);
            return;
        default: break;
        }
        ResumeHeaderChain();
        return;
    }
    case P_HEADER_CHANGED: SceneHeaderChanged(message); return;
    case P_RECALL_COMPLETE: SceneRecallComplete(message); return;
    case P_CROSS_FADE_TIME:
        if (message.RequireLength(2, mObjectName))
            QueueCurrentSceneCrossfadeTime(message);
        return;
    case P_LAST_RECALLED: UpdateLastSceneRecalled(message); return;
    case P_LAST_EMBEDDED_RECALLED: UpdateLastEmbeddedSceneRecalled(message); return;
    case P_ADD_OBJECT_QUEUE_SIZE: AddingObjectBusyStatusChanged(message); return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

// Gives a new subscriber to the crossfade time its first value from the header cache; other
// parameters go to the base class. The value depends on the parent's current scene, and without a
// current user scene no answer is sent.
void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method,
                                                    UWORD sourceParameterMethod)
{
    if (sourceParameterMethod != P_CROSS_FADE_TIME) {
        cSeekObject::UpdateNewObject(connectionId, handle, method, sourceParameterMethod);
        return;
    }
    const UWORD scene = mParent->GetCurrentSceneNumber();
    if (!SceneNumbers::IsUserScene(scene))
        return;
    // A message of its own, so that the shared one for the manager is left untouched.
    cQZNetMessage answer;
    answer.mConnectionId = connectionId;
    answer.mDestination = handle;
    answer.mSource = mHandle;
    answer.mMethod = method;
    answer.SetLength(2);
    answer.SetDataBufferUWORD(mHeaders[scene].mCrossFadeTime, 0);
    SyscallSendMessage(answer);
}

// ---------------------------------------------------------------- header cache

void cSceneManagerIntermediateData::SetMark(UWORD scene, bool mark)
{
    // Setting a mark twice must not count twice: mMarkedHeaders would no longer reach 0 with the
    // last mark, and NextHeader relies on it to skip its search.
    if (mHeaderMarks[scene] == mark)
        return;
    mHeaderMarks[scene] = mark;
    if (mark)
        ++mMarkedHeaders;
    else
        --mMarkedHeaders;
}

void cSceneManagerIntermediateData::NextHeader()
{
    // Starts from scene 0 each time, so the lowest marked scene goes first. With scenes 3 and 7
    // marked, 3 is fetched; if 1 is marked meanwhile, it comes before 7.
    for (UWORD scene = 0; mMarkedHeaders > 0 && scene < SceneNumbers::kNumberOfScenes; ++scene) {
        if (mHeaderMarks[scene]) {
            GetSceneHeader(scene);
            return;
        }
    }
    // No marks are left: the cache is complete as far as is known, and a waiting range update gets
    // its turn.
    mState = STATE_IDLE;
    mParent->GotAllHeaders(mTarget);
    SendQueuedUpdate();
}

void cSceneManagerIntermediateData::ResumeHeaderChain()
{
    // Headers marked while another answer was awaited are fetched now.
    if (mState == STATE_IDLE && mFound && mMarkedHeaders > 0)
        NextHeader();
}

void cSceneManagerIntermediateData::GetSceneHeader(UWORD scene)
{
    if (!CheckState(STATE_IDLE) || !SceneNumbers::IsUserScene(scene))
        return;
    Await(STATE_GETTING_SCENE_HEADER);
    mHeaderBeingFetched = scene;
    // Cleared before the request goes out, not when the answer comes: a change reported during the
    // fetch marks the scene again, and the chain fetches it a second time instead of keeping an
    // outdated header.
    SetMark(scene, false);
    SendScene(M_SCENE_GET_HEADER, scene);
}

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    cSyscallPollLocker lock;
    if (!mFound || !CheckState(STATE_IDLE))
        return;
    // With nothing marked this sends no request and reports GotAllHeaders to the parent straight
    // away.
    NextHeader();
}

void cSceneManagerIntermediateData::GotSceneHeader(cQZNetMessage& message)
{
    // Copied, because NextHeader overwrites mHeaderBeingFetched with the next scene before the
    // parent is told about this one.
    const UWORD scene = mHeaderBeingFetched;
    if (!SceneNumbers::IsUserScene(scene))
        return;
    if (!mHeaders[scene].UnpackQZNetMessage(message)) {
        // A manager that keeps answering short would be asked for this scene without end:
        // the cached header stays as it was, unmarked, and the chain goes on. A later
        // change of the scene marks it again.
        QZ_ERROR("Header of scene %d refused, left as it was - %s", scene, mSceneManagerName.c_str());
        mState = STATE_IDLE;
        NextHeader();
        return;
    }
    mState = STATE_IDLE;
    // The next fetch is started before this header is reported. After the last marked scene the
    // parent therefore gets GotAllHeaders first and SceneHeaderChanged for that scene second.
    NextHeader();
    mParent->SceneHeaderChanged(mTarget, scene);
    UpdateCrossfadeTime(scene);
}

void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    const UWORD scene = mHeaderBeingFetched;
    if (!SceneNumbers::IsUserScene(scene))
        return;
    // A refused header request means an empty scene, so the cached header is reset and reported
    // like any other change.
    mHeaders[scene].Reset();
    SetMark(scene, false);
    mState = STATE_IDLE;
    NextHeader();
    mParent->SceneHeaderChanged(mTarget, scene);
    UpdateCrossfadeTime(scene);
}

void cSceneManagerIntermediateData::SceneHeaderChanged(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!SceneNumbers::IsUserScene(scene)) {
        QZ_ERROR("Received invalid scene number %d", scene);
        return;
    }
    // While a scene is being set, the change is only passed on to the parent; no mark is made and
    // no fetch follows from it.
    if (mState == STATE_SETTING_SCENE_AND_DATA) {
        mParent->SceneHeaderChanged(mTarget, scene);
        return;
    }
    // Marking is enough in every state: an idle object starts the chain right below, and a busy
    // one comes to the mark later. Several changes of one scene before its fetch cost a single
    // request.
    SetMark(scene, true);
    if (mState == STATE_IDLE) {
        if (mFound)
            NextHeader();
        return;
    }
    // A running chain, or the end of any other wait, reaches the mark.
    if (mState != STATE_GETTING_SCENE_HEADER && mState != STATE_EDITING_SCENE && mState != STATE_UPDATING_SCENES)
        CheckState(STATE_IDLE);
}

// ---------------------------------------------------------------- informs

void cSceneManagerIntermediateData::SceneRecallComplete(cQZNetMessage& message)
{
    if (message.RequireLength(2, mObjectName))
        mParent->SceneRecalled(mTarget, message.GetDataBufferUWORD(0));
}

// Returns true only when the number is new, so a repeated inform is not reported again. Plain and
// embedded recalls share mLastRecalledScene: a number that one has stored is no change for the
// other.
bool cSceneManagerIntermediateData::ChangeLastRecalled(const cQZNetMessage& message, UWORD& scene)
{
    if (!message.RequireLength(2, mObjectName))
        return false;
    scene = message.GetDataBufferUWORD(0);
    if (scene == mLastRecalledScene)
        return false;
    mLastRecalledScene = scene;
    mParent->LastRecalledSceneNumberChanged(mTarget, scene);
    return true;
}

void cSceneManagerIntermediateData::UpdateLastSceneRecalled(cQZNetMessage& message)
{
    UWORD scene = SceneNumbers::kNone;
    ChangeLastRecalled(message, scene);
}

void cSceneManagerIntermediateData::UpdateLastEmbeddedSceneRecalled(cQZNetMessage& message)
{
    UWORD scene = SceneNumbers::kNone;
    if (ChangeLastRecalled(message, scene))
        mParent->LastRecalledEmbeddedSceneNumberChanged(mTarget, scene);
}

void cSceneManagerIntermediateData::AddingObjectBusyStatusChanged(cQZNetMessage& message)
{
    if (message.RequireLength(4, mObjectName))
        mParent->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
}

// ---------------------------------------------------------------- scene fetch

void cSceneManagerIntermediateData::SceneGotInfo(cQZNetMessage& message)
{
    // The answers of a fetch are told apart only by their order: header, recall filter, data
    // length, then data pieces from stage 3 on. The counter stops at 255; if it wrapped to 0, a
    // piece of a long scene would be read as a header.
    const UBYTE stage = mSceneStage;
    if (mSceneStage < 255)
        ++mSceneStage;
    // Each piece restarts the timeout, so a long scene may take longer in all than a single answer
    // may.
    mAnswerTicks = 0;
    switch (stage) {
    case 0:
        mReceivedBytes = 0;
        ExtractSceneHeader(message);
        break;
    case 1: ExtractSceneFilter(message); break;
    case 2: ExtractSceneDataLength(message); break;
    default: ExtractSceneData(message); break;
    }
}

void cSceneManagerIntermediateData::SceneDoesNotExist()
{
    // Idle first, so that the parent may ask for another scene from GetSceneFailed; the header
    // chain resumes only if it did not.
    mState = STATE_IDLE;
    mParent->GetSceneFailed(mTarget);
    ResumeHeaderChain();
}

void cSceneManagerIntermediateData::SceneFetchComplete()
{
    if (mState == STATE_GETTING_SCENE)
        mState = STATE_IDLE;
    mParent->SceneReceived(mTarget);
    ResumeHeaderChain();
}

void cSceneManagerIntermediateData::SceneFetchFailed()
{
    // The rest of the fetch's answers now arrive while idle and are ignored.
    SceneDoesNotExist();
}

// Starts the staged fetch that SceneGotInfo reads. Unlike the recall filter request, this one does
// not limit the number to user scenes.
void cSceneManagerIntermediateData::PostGetScene(UWORD scene)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    Await(STATE_GETTING_SCENE);
    // Back to the header stage, or the first answer would be read as whatever the previous fetch
    // had reached.
    mSceneStage = 0;
    SendScene(M_SCENE_DOWNLOAD, scene);
}

void cSceneManagerIntermediateData::PostGetRecallFilter(UWORD scene)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !SceneNumbers::IsUserScene(scene) || !mFound)
        return;
    Await(STATE_GETTING_SCENE_RECALL_FILTER);
    mRecallFilterScene = scene;
    SendScene(M_SCENE_GET_RECALL_FILTERS, scene);
}

void cSceneManagerIntermediateData::SceneStoreAll(UWORD scene)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    // Storing into a scene makes it the last recalled one, and the parent hears so when the
    // request is sent, not when it is answered. The current settings are no such scene and leave
    // the number alone.
    if (scene != SceneNumbers::kCurrentSettings) {
        mLastRecalledScene = scene;
        mParent->LastRecalledSceneNumberChanged(mTarget, scene);
    }
    Await(STATE_STORING_SCENE);
    mSceneBeingStored = scene;
    SendScene(M_SCENE_STORE, scene);
}

void cSceneManagerIntermediateData::Recall(UWORD scene)
{
    cSyscallPollLocker lock;
    if (!mFound)
        return;
    SendScene(M_SCENE_RECALL, scene);
}

void cSceneManagerIntermediateData::SendSceneText(UWORD method, UWORD scene, const QString& text)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !SceneNumbers::IsUserScene(scene) || !mFound)
        return;
    // The manager keeps at most 300 bytes of a text; longer texts are cut here
    // on a character boundary so the message stays small.
    const std::string bytes = SceneText::Cut(text.toStdString(), cSceneHeader::kMaxDescriptionLength);
    // Scene number, text and a terminating zero: a name of 5 bytes makes 2 + 5 + 1 = 8. The length
    // is that of the cut UTF-8 bytes, not of the characters.
    Address(method, static_cast<UWORD>(2 + bytes.size() + 1));
    mMessage.SetDataBufferUWORD(scene, 0);
    memcpy(mMessage.GetDataBuffer() + 2, bytes.data(), bytes.size());
    mMessage.GetDataBuffer()[2 + bytes.size()] = 0;
    Await(STATE_EDITING_SCENE);
    SendToManager();
}

void cSceneManagerIntermediateData::SetSceneName(UWORD scene, const QString& name)
{
    SendSceneText(M_SCENE_SET_NAME, scene, name);
}

void cSceneManagerIntermediateData::SetSceneDescription(UWORD scene, QString text)
{
    SendSceneText(M_SCENE_SET_DESCRIPTION, scene, text);
}

// Sends a scene number and one byte, and stays idle because nothing waits for the answer. The
// scene check also protects the access to mHeaders below.
void cSceneManagerIntermediateData::SendSceneAndFlag(UWORD method, UWORD scene)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !SceneNumbers::IsUserScene(scene) || !mFound)
        return;
    Address(method, 3);
    mMessage.SetDataBufferUWORD(scene, 0);
    // The opposite of the cached lock: a locked scene sends 0, an unlocked one 1. For ToggleLock
    // this is the state wanted, so it depends on the cached header being up to date.
    mMessage.SetDataBufferUBYTE(mHeaders[scene].mLocked ? 0 : 1, 2);
    SendToManager();
}

void cSceneManagerIntermediateData::ToggleLock(UWORD scene) { SendSceneAndFlag(M_SCENE_SET_LOCKED, scene); }
void cSceneManagerIntermediateData::Copy(UWORD scene) { SendSceneAndFlag(M_SCENE_COPY, scene); }
void cSceneManagerIntermediateData::Paste(UWORD scene) { SendSceneAndFlag(M_SCENE_PASTE, scene); }

void cSceneManagerIntermediateData::DeleteScene(UWORD scene)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !SceneNumbers::IsUserScene(scene) || !mFound)
        return;
    // A deleted scene cannot stay the last recalled one. The call takes the poll lock again while
    // it is held here, so the lock has to allow nesting.
    if (scene == mLastRecalledScene)
        ResetLastSceneRecalled();
    Address(M_SCENE_DELETE, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    Await(STATE_EDITING_SCENE);
    SendToManager();
}

void cSceneManagerIntermediateData::UndoRecall()
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_IDLE) || !mFound)
        return;
    // The request has no body; the manager itself knows which recall to undo.
    Address(M_SCENE_UNDO, 0);
    SendToManager();
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber()
{
    cSyscallPollLocker lock;
    if (!mFound)
        return;
    Address(M_SCENE_FORGET_PREVIOUS, 0);
    SendToManager();
}

void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    cSyscallPollLocker lock;
    // The number is changed before the parent and the subscribers are told, so whoever reads it
    // back from a callback gets kNone.
    mLastRecalledScene = SceneNumbers::kNone;
    mParent->LastRecalledSceneNumberChanged(mTarget, SceneNumbers::kNone);
    InformOwnParameter(P_LAST_RECALLED, SceneNumbers::kNone);
}

void cSceneManagerIntermediateData::InformOwnParameter(UWORD method, UWORD value)
{
    // From no one: every subscriber, the manager included, hears it.
    cQZNetMessage inform;
    inform.mConnectionId = 0xFFFF;
    inform.mSource = 0xFFFF;
    inform.mDestination = 0xFFFF;
    inform.mMethod = method;
    inform.SetLength(2);
    inform.SetDataBufferUWORD(value, 0);
    InformOtherObjects(inform);
}

// Works only inside a running set: the state must already be STATE_SETTING_SCENE_AND_DATA, and it
// is kept for the data that follows.
void cSceneManagerIntermediateData::SendSceneHeader(cSceneHeader& header)
{
    cSyscallPollLocker lock;
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    Address(M_SCENE_UPLOAD, 0);
    header.CreateQZNetMessage(mMessage);
    SendToManager();
}

void cSceneManagerIntermediateData::SendSceneData(cSceneData& data, UWORD scene)
{
    (void)scene;
    cSyscallPollLocker lock;
    if (!CheckState(STATE_SETTING_SCENE_AND_DATA))
        return;
    // The length goes ahead of the data, the same order in which SceneGotInfo receives a scene.
    // Empty data sends the length message alone.
    Address(M_SCENE_UPLOAD, 0);
    data.CreateLengthMessage(mMessage);
    SendToManager();
    ULONG position = 0;
    // Nothing in this loop moves position except CreateQZNetMessage, which must advance it for the
    // loop to end. The message is addressed afresh for each piece.
    while (position < data.GetLength()) {
        Address(M_SCENE_UPLOAD, 0);
        data.CreateQZNetMessage(mMessage, position);
        SendToManager();
    }
}

// ---------------------------------------------------------------- cache readers

QString cSceneManagerIntermediateData::GetSceneName(UWORD scene) const
{
    // The conversion happens inside the reader, so the caller gets a string of its own and no
    // reference into the cache. The other readers follow the same pattern, each with its own
    // default value.
    return ReadCachedHeader(scene, QString(), [](const cSceneHeader& h) { return QString::fromStdString(h.mName); });
}

QString cSceneManagerIntermediateData::GetSceneDescription(UWORD scene) const
{
    return ReadCachedHeader(scene, QString(),
                            [](const cSceneHeader& h) { return QString::fromStdString(h.mDescription); });
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(UWORD scene) const
{
    return ReadCachedHeader(scene, false, [](const cSceneHeader& h) { return h.mHasData; });
}

bool cSceneManagerIntermediateData::GetSceneLocked(UWORD scene) const
{
    return ReadCachedHeader(scene, false, [](const cSceneHeader& h) { return h.mLocked; });
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(UWORD scene) const
{
    return ReadCachedHeader(scene, false, [](const cSceneHeader& h) { return h.mHasFilters; });
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(UWORD scene) const
{
    return ReadCachedHeader(scene, false, [](const cSceneHeader& h) { return h.mHasEmbeddedRecalls; });
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(UWORD scene) const
{
    return ReadCachedHeader(scene, UWORD(0), [](const cSceneHeader& h) { return h.mCrossFadeTime; });
}

int cSceneManagerIntermediateData::GetState() const
{
    // Taken under the same lock as the requests, so the state is not read halfway through one of
    // them.
    cSyscallPollLocker lock;
    return mState;
}

bool cSceneManagerIntermediateData::IsFound() const
{
    cSyscallPollLocker lock;
    return mFound;
}

UWORD cSceneManagerIntermediateData::GetLastRecalledScene() const
{
    cSyscallPollLocker lock;
    return mLastRecalledScene;
}

bool cSceneManagerIntermediateData::IsHeaderMarked(UWORD scene) const
{
    cSyscallPollLocker lock;
    // The range test comes first and short-circuits, so a number outside the user scenes gives
    // false and never indexes the marks.
    return SceneNumbers::IsUserScene(scene) && mHeaderMarks[scene];
}
