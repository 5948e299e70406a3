/*
 * Turns key presses, client requests and proxy reports into paired operations on the rack's and
 * the surface's scene data, and tells linked objects the outcome. A message is tried as a peer's
 * answer, then as a client method, then as a key or preference; the rest falls to the base class.
 * A Go runs through AutoUpdateStep to PerformGoInternal, and when auto update stores first,
 * SceneStored resumes it once both managers have reported. Pending flags, one per manager and
 * operation, join two reports into one announcement. Scenes are addressed by index, which
 * SceneIndexToNumber resolves through the cue list when that is selected.
 */
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SceneArchiverRestorerInterface.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediateHost.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace SceneManagerIntermediateNames {
// Returns by value, so a c_str() taken from the result lasts only to the end of the full
// expression. Names used by several statements are kept in a string first.
std::string Prefixed(const QString& prefix, const char* name)
{
    return (prefix + QLatin1String(name)).toStdString();
}
// Gives an empty prefix when no rack object exists. The constructor reads it once and passes it on
// to the rack's proxy.
std::string MixRackPrefix()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? std::string(rack->GetHostPrefix()) : std::string();
}
} // namespace SceneManagerIntermediateNames

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage,
                                                     cSceneManagerIntermediateHost* host, const QString& namePrefix,
                                                     const QString& cueListFolder)
    : cSeekObject(SceneManagerIntermediateNames::Prefixed(namePrefix, kObjectName).c_str(), kNumberOfParameters,
                  false, 0),
      mHost(host), mNamePrefix(namePrefix),
      mCueListFolder(cueListFolder.isEmpty() ? cFileLocations::ScenesDirectory() : cueListFolder)
{
    using SceneManagerIntermediateNames::Prefixed;
    // The folder is kept with its closing slash, so a file name can be appended directly.
    if (!mCueListFolder.endsWith(QLatin1Char('/')))
        mCueListFolder += QLatin1Char('/');
    // The two guard words are allocated around the name and the dirty flag. Keep the order of
    // these four calls, so that the guards still enclose what they vouch for.
    mHeadGuard = storage.Allocate<UWORD>();
    mLoadedCueListName = static_cast<char*>(storage.AllocateBBSRAM(CueListFile::kNameField));
    mCueListDirty = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    // If either guard is wrong, the name and the flag are reset together. The guards are written
    // last: a power cut before that leaves them wrong, and the next start resets the fields again.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kSceneManagerIntermediate)) {
        std::memset(mLoadedCueListName, 0, CueListFile::kNameField);
        *mCueListDirty = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kSceneManagerIntermediate);
    }
    // A damaged image must not leave the name without its end.
    mLoadedCueListName[CueListFile::kNameField - 1] = '\0';
    // Gives each entry a defined value before the file is read, whatever that read fills in.
    for (UWORD& entry : mCueList)
        entry = CueListFile::kEmpty;

    // The proxies are used without a null check in the rest of the class, so both must exist
    // before the first message or report arrives.
    const std::string rackPrefix = SceneManagerIntermediateNames::MixRackPrefix();
    mStageBoxData = std::make_unique<cStageBoxSceneManagerIntermediateData>(
        this, Prefixed(namePrefix, "StageBox Scene Manager Intermediate Data").c_str(), rackPrefix.c_str(),
        "StageBox Scene Manager");
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(
        this, Prefixed(namePrefix, "Surface Scene Manager Intermediate Data").c_str(), namePrefix.toUtf8().constData(),
        "Surface Scene Manager");

    ReadCuelistFile(CUE_LIST_FILE_NAME, mCueList);
    BuildCueFileList();

    const std::string preferences = Prefixed(namePrefix, "Preferences Manager");
    const std::string select = Prefixed(namePrefix, "Surface Scene Select");
    // Links the three preferences to this object's own parameters, so their values arrive in
    // KeyMessage like key presses.
    CreateAssignmentsUtility(preferences.c_str(), 0x1009, mObjectName, P_PREF_AUTO_UPDATE, false, 0, 1);
    CreateAssignmentsUtility(preferences.c_str(), 0x100A, mObjectName, P_PREF_AUTO_INCREMENT, false, 0, 1);
    CreateAssignmentsUtility(preferences.c_str(), 0x100B, mObjectName, P_PREF_MOVE_WITH_EMBEDDED, false, 0, 1);
    // Reset is the one two-way link: GoSwitchPressed sends a 0 back through it to release the
    // latched key. The others only bring key states in.
    const struct {
        UWORD mSelect;
        UWORD mOwn;
        bool mTwoWay;
    } keys[] = {{0x1000, P_GO_KEY, false},       {0x1001, P_GO_AND_NEXT_KEY, false}, {0x1002, P_GO_NO_NEXT_KEY, false},
                {0x1003, P_NEXT_KEY, false},     {0x1004, P_PREVIOUS_KEY, false},    {0x1005, P_RESET_KEY, true},
                {0x1006, P_STORE_KEY, false},    {0x1009, P_NEW_KEY, false},         {0x1008, P_UPDATE_KEY, false}};
    for (const auto& key : keys)
        CreateAssignmentsUtility(select.c_str(), key.mSelect, mObjectName, key.mOwn, key.mTwoWay, 0, 0);
    // Runs the other way from the links above: this object is the source, and Payload supplies the
    // state to an object that links later.
    CreateAssignmentsUtility(mObjectName, P_AUTO_UPDATE_STATE, select.c_str(), 0x1007, false, 0, 1);
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    // Must come before the proxies are destroyed, because the message handlers use them unchecked.
    Unregister();
    mStageBoxData.reset();
    mSurfaceData.reset();
}

// ---------------------------------------------------------------- messages

void cSceneManagerIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    // Replies are taken here only during a sync and only from the peer. Any other OK or FAIL goes
    // on through the normal path.
    if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && mSyncing && IsPeerAnswer(message)) {
        SyncRemoteCueFileLists(&message);
        return;
    }
    if (HandleSceneClientMethod(message) || HandleCueListMethod(message))
        return;
    // Relies on the numeric order of eParameter, 0x100F to 0x1022. The range also holds values
    // this object sends, such as P_CONFIRM_RECALL, which KeyMessage hands to the base class. A new
    // key must be numbered inside the range to get there.
    if (message.mMethod >= P_UPDATE_KEY && message.mMethod <= P_PREF_MOVE_WITH_EMBEDDED) {
        KeyMessage(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// True means the method belongs here, not that it succeeded: a message too short for its data is
// consumed without effect. The first switch settles the methods with no single-word argument, so
// that the rest can share one length check.
bool cSceneManagerIntermediate::HandleSceneClientMethod(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_UNDO: UndoRecall(); return true;
    case M_GO: PerformGo(false, false); return true;
    case M_RECALL_CURRENT_SETTINGS: RecallCurrentSettings(); return true;
    case M_COPY:
    case M_PASTE:
    case M_DELETE:
    case M_STORE:
    case M_SET_CURRENT_INDEX:
    case M_SET_GO_INDEX:
        break;
    case M_SET_INDEXES:
        // Two words, the current index at offset 0 and the Go index at 2. Setting both in one call
        // gives listeners one announcement instead of two.
        if (message.RequireLength(4, mObjectName))
            SetCurrentAndGoSceneIndex(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), false);
        return true;
    default: return false;
    }
    if (!message.RequireLength(2, mObjectName))
        return true;
    const UWORD value = message.GetDataBufferUWORD(0);
    switch (method) {
    case M_COPY: Copy(value); break;
    case M_PASTE: Paste(value); break;
    case M_DELETE: DeleteScene(value); break;
    case M_STORE: SceneStoreAll(value); break;
    case M_SET_CURRENT_INDEX: SetCurrentSceneIndex(value, false); break;
    default: SetGoSceneIndex(value, false); break;
    }
    return true;
}

void cSceneManagerIntermediate::KeyMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Passed on to the linked objects as it came, without reading its data, hence ahead of the
    // length check. It is dropped while a question is open.
    if (method == P_UPDATE_KEY) {
        if (!mWaitingForConfirmation)
            InformOtherObjects(message);
        return;
    }
    // Store and New answers carry a flag byte and then the scene number at offset 1, three bytes
    // in all. A recall answer needs only the flag, since its scene comes from mGoSceneIndex.
    const bool answer = method == P_STORE_ANSWER || method == P_NEW_ANSWER;
    if (!message.RequireLength(answer ? 3 : 1, mObjectName))
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    switch (method) {
    // The last two arguments are explicitNext and andNext. The plain Go key leaves moving on to
    // the auto increment preference, while the two keys below it override that with yes and no.
    case P_GO_KEY: GoSwitchPressed(value, mResetSwitchActive, false, false); break;
    case P_GO_AND_NEXT_KEY: GoSwitchPressed(value, mResetSwitchActive, true, true); break;
    case P_GO_NO_NEXT_KEY: GoSwitchPressed(value, mResetSwitchActive, true, false); break;
    case P_NEXT_KEY: NextSwitchPressed(value); break;
    case P_PREVIOUS_KEY: PreviousSwitchPressed(value); break;
    case P_RESET_KEY: mResetSwitchActive = value; break;
    case P_STORE_KEY: StoreAllSwitchPressed(value); break;
    case P_NEW_KEY: NewSwitchPressed(value); break;
    case P_RECALL_ANSWER:
        // The wait ends on a refusal too, otherwise KeyGate would go on rejecting keys. An
        // accepted answer restores the saved choice and enters at AutoUpdateStep, because going
        // through GoSwitchPressed would ask the question again.
        mWaitingForConfirmation = false;
        if (value) {
            mGoPending = true;
            mGoExplicitNext = mSavedGoExplicitNext;
            mGoAndNext = mSavedGoAndNext;
            AutoUpdateStep();
        }
        break;
    case P_STORE_ANSWER:
        mWaitingForConfirmation = false;
        // The scene number comes back with the answer and is not remembered here. SceneStoreAll
        // checks permission, range and lock at this point, not when the question was asked.
        if (value)
            SceneStoreAll(message.GetDataBufferUWORD(1));
        break;
    case P_NEW_ANSWER:
        mWaitingForConfirmation = false;
        if (value)
            StoreNewScene(message.GetDataBufferUWORD(1));
        break;
    // Lets a linked object raise or lower the same block on the keys that an open question sets.
    case P_WAITING_FOR_CONFIRMATION: mWaitingForConfirmation = value; break;
    case P_PREF_AUTO_UPDATE:
        // Only a real change is passed on, so a repeated preference value does not send the LED
        // state again.
        if (value != mAutoUpdate) {
            mAutoUpdate = value;
            SendAutoUpdateLEDMessage();
        }
        break;
    case P_PREF_AUTO_INCREMENT: mAutoIncrement = value; break;
    case P_PREF_MOVE_WITH_EMBEDDED: mMoveCurrentWithEmbedded = value; break;
    // Reached by parameters inside the key range that have no case above, such as
    // P_AUTO_UPDATE_STATE.
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

// ---------------------------------------------------------------- announcements

void cSceneManagerIntermediate::Announce(UWORD method, const std::vector<UBYTE>& data)
{
    // mInformMessage is one member reused for each announcement, so all its fields are set anew.
    // The length is cast to a UWORD, which limits the data to 65535 bytes.
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = method;
    mInformMessage.SetData(data.data(), static_cast<UWORD>(data.size()));
    InformOtherObjects(mInformMessage);
}

// Sends the word high byte first: scene 300 is 0x012C and goes out as 01 2C.
void cSceneManagerIntermediate::Announce(UWORD method, UWORD word)
{
    Announce(method, {static_cast<UBYTE>(word >> 8), static_cast<UBYTE>(word & 0xFF)});
}

// Builds the current value of a parameter that has one. False marks the others, for example an
// event such as P_GO_DONE, which leaves nothing to repeat to an object that links later.
bool cSceneManagerIntermediate::Payload(UWORD parameter, std::vector<UBYTE>& data) const
{
    data.clear();
    auto word = [&data](UWORD w) {
        data.push_back(static_cast<UBYTE>(w >> 8));
        data.push_back(static_cast<UBYTE>(w & 0xFF));
    };
    switch (parameter) {
    // Each index is followed by the scene number it stands for, eight bytes in all. With the cue
    // list selected and entries 2 and 3 holding scenes 40 and 41, indexes 2 and 3 give 2, 40, 3,
    // 41; without it they give 2, 2, 3, 3.
    case P_INDEXES:
        word(mCurrentSceneIndex);
        word(SceneIndexToNumber(mCurrentSceneIndex));
        word(mGoSceneIndex);
        word(SceneIndexToNumber(mGoSceneIndex));
        return true;
    case P_CUE_LIST_SELECTED: data.push_back(BoolToUBYTE(mCueListSelected)); return true;
    case P_CUE_LIST:
        for (UWORD entry : mCueList)
            word(entry);
        return true;
    case P_LOADED_CUE_LIST_NAME: data = NameField(QString::fromLocal8Bit(mLoadedCueListName)); return true;
    case P_CUE_LIST_DIRTY: data.push_back(*mCueListDirty ? 1 : 0); return true;
    case P_AUTO_UPDATE_STATE: data.push_back(BoolToUBYTE(mAutoUpdate)); return true;
    default: return false;
    }
}

void cSceneManagerIntermediate::AnnounceIndexes()
{
    std::vector<UBYTE> data;
    Payload(P_INDEXES, data);
    Announce(P_INDEXES, data);
}

// Brings one newly linked object up to date, under the method number it asked for. Using Payload
// gives it the same layout as the index announcements.
void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    std::vector<UBYTE> data;
    if (!Payload(sourceMethod, data)) {
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    ReplyTo(connectionId, handle, destinationMethod, data);
}

// Answers a single addressee, where Announce reaches the linked objects. It uses mSystemMessage,
// so a prepared announcement in mInformMessage is not disturbed.
void cSceneManagerIntermediate::ReplyTo(UWORD connectionId, UWORD handle, UWORD method,
                                        const std::vector<UBYTE>& data)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(data.data(), static_cast<UWORD>(data.size()));
    SendSystemMessage();
}

// The result is exactly size bytes, zero-filled, with at least one zero at the end. The limit
// counts encoded bytes, not characters: with size 5, "Encore" becomes "Enco" and a zero.
std::vector<UBYTE> cSceneManagerIntermediate::NameField(const QString& name, int size)
{
    const QByteArray bytes = name.toLocal8Bit().left(size - 1);
    std::vector<UBYTE> field(static_cast<size_t>(size), 0);
    std::memcpy(field.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return field;
}

void cSceneManagerIntermediate::SendAutoUpdateLEDMessage()
{
    Announce(P_AUTO_UPDATE_STATE, std::vector<UBYTE>{BoolToUBYTE(mAutoUpdate)});
}

// ---------------------------------------------------------------- indexes

UWORD cSceneManagerIntermediate::SceneIndexToNumber(UWORD index) const
{
    // Keeps the array access below within bounds; an index past the list stands for no scene.
    if (index >= CueListFile::kEntries)
        return SceneNumbers::kNone;
    // Without the cue list, index and number are the same. With it, index 2 gives whatever entry 2
    // holds, which may be the empty marker.
    return mCueListSelected ? mCueList[index] : index;
}

UWORD cSceneManagerIntermediate::GetCurrentSceneNumber()
{
    return SceneIndexToNumber(mCurrentSceneIndex);
}

// An unchanged index is ignored unless forced. The new index is stored before the crossfade
// update, because GetCurrentSceneNumber reads the member.
void cSceneManagerIntermediate::SetCurrentSceneIndex(UWORD index, bool force)
{
    if (index == mCurrentSceneIndex && !force)
        return;
    mCurrentSceneIndex = index;
    mStageBoxData->UpdateCrossfadeTime(GetCurrentSceneNumber());
    AnnounceIndexes();
}

void cSceneManagerIntermediate::SetGoSceneIndex(UWORD index, bool force)
{
    if (index == mGoSceneIndex && !force)
        return;
    mGoSceneIndex = index;
    AnnounceIndexes();
}

// Changes either or both indexes with a single announcement, so listeners are not sent a
// half-changed pair. Both comparisons are made before anything is assigned.
void cSceneManagerIntermediate::SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force)
{
    const bool currentChanges = current != mCurrentSceneIndex || force;
    const bool goChanges = go != mGoSceneIndex || force;
    if (currentChanges) {
        mCurrentSceneIndex = current;
        mStageBoxData->UpdateCrossfadeTime(GetCurrentSceneNumber());
    }
    if (goChanges)
        mGoSceneIndex = go;
    if (currentChanges || goChanges)
        AnnounceIndexes();
}

// Skips positions whose scene exists on neither manager, and does not wrap. With Go at 3, scenes 4
// and 5 empty and 6 stored, a step of 1 tries 4 and 5 and stops at 6. If nothing is found, the
// index stays where it is.
void cSceneManagerIntermediate::MoveGoSceneIndex(int step)
{
    if (mGoSceneIndex >= CueListFile::kEntries) {
        mGoSceneIndex = 0;
        return;
    }
    // The position is signed, so stepping back from 0 gives -1 and ends the loop.
    for (int position = mGoSceneIndex + step; position >= 0 && position < CueListFile::kEntries; position += step)
        if (GetSceneExistsWithData(SceneIndexToNumber(static_cast<UWORD>(position)))) {
            SetGoSceneIndex(static_cast<UWORD>(position), false);
            return;
        }
}

void cSceneManagerIntermediate::IncrementGoSceneIndex()
{
    MoveGoSceneIndex(1);
}

void cSceneManagerIntermediate::DecrementGoSceneIndex()
{
    MoveGoSceneIndex(-1);
}

// ---------------------------------------------------------------- gates

bool cSceneManagerIntermediate::KeyGate(bool pressed) const
{
    // Ignoring the release makes one press act once. Keys are also refused while either manager is
    // still adding objects or a question is open.
    return pressed && !mAddingObjectsBusy && !mWaitingForConfirmation;
}

// A refusal is reported to the host, so test the press before calling this, or a key release would
// report one too. Without a host nothing is permitted.
bool cSceneManagerIntermediate::HasPermission(eUserPermissions permission)
{
    if (mHost && mHost->GetCurrentUserPermission(permission))
        return true;
    if (mHost)
        mHost->PermissionBlocked();
    return false;
}

// Here a missing host means the controls are enabled, the opposite of HasPermission. A block is
// reported to the host each time it stops a key.
bool cSceneManagerIntermediate::ControlsDisabled()
{
    if (!mHost || !mHost->AreSceneControlsDisabled())
        return false;
    mHost->ControlBlocked();
    return true;
}

bool cSceneManagerIntermediate::ConfirmationOn()
{
    return mHost && mHost->IsSceneEditConfirmationOn();
}

// Callers must test this first: they then choose between the two targets with a plain either-or,
// which would take an unknown value for the surface.
bool cSceneManagerIntermediate::IsTargetValid(eSceneDataTarget target) const
{
    if (target == eSceneDataTargetStageBox || target == eSceneDataTargetSurface)
        return true;
    QZ_ERROR("Unhandled eSceneDataTarget: %d", static_cast<int>(target));
    return false;
}

// ---------------------------------------------------------------- keys

void cSceneManagerIntermediate::GoSwitchPressed(bool pressed, bool resetActive, bool explicitNext, bool andNext)
{
    if (!KeyGate(pressed) || !HasPermission(eUP_SceneRecall) || ControlsDisabled())
        return;
    // With Reset active, Go becomes an undo. This is decided before the confirmation step, so an
    // undo asks no question.
    if (resetActive) {
        // Releases the latched Reset key through the scene select relay.
        Announce(P_RESET_KEY, std::vector<UBYTE>{0});
        UndoRecall();
        return;
    }
    if (ConfirmationOn()) {
        RequestSceneRecallConfirmation(explicitNext, andNext);
        return;
    }
    mGoPending = true;
    mGoExplicitNext = explicitNext;
    mGoAndNext = andNext;
    AutoUpdateStep();
}

void cSceneManagerIntermediate::NextSwitchPressed(bool pressed)
{
    // Moving the Go index changes no scene, so no user permission is needed, only the gate and the
    // host's lock on the controls.
    if (KeyGate(pressed) && !ControlsDisabled())
        IncrementGoSceneIndex();
}

void cSceneManagerIntermediate::PreviousSwitchPressed(bool pressed)
{
    if (KeyGate(pressed) && !ControlsDisabled())
        DecrementGoSceneIndex();
}

void cSceneManagerIntermediate::StoreAllSwitchPressed(bool pressed)
{
    if (!KeyGate(pressed) || !HasPermission(eUP_SceneStore) || ControlsDisabled())
        return;
    const UWORD scene = GetCurrentSceneNumber();
    if (ConfirmationOn())
        RequestSceneStroreAllConfirmation(scene);
    else
        SceneStoreAll(scene);
}

void cSceneManagerIntermediate::NewSwitchPressed(bool pressed)
{
    if (!KeyGate(pressed) || !HasPermission(eUP_SceneStore) || ControlsDisabled())
        return;
    // The search starts at the current scene itself and wraps past the last one to 0, so each
    // number is tried once. From scene 7, with 7 and 8 in use and 9 free, it gives 9. Outside the
    // user range it starts at 0.
    const UWORD start = GetCurrentSceneNumber();
    const int first = SceneNumbers::IsUserScene(start) ? start : 0;
    int free = -1;
    for (int i = 0; i < SceneNumbers::kNumberOfScenes && free < 0; ++i) {
        const UWORD scene = static_cast<UWORD>((first + i) % SceneNumbers::kNumberOfScenes);
        if (!GetSceneExistsWithData(scene))
            free = scene;
    }
    if (free < 0) {
        Announce(P_NO_FREE_SCENE, std::vector<UBYTE>());
        return;
    }
    if (ConfirmationOn())
        RequestNewSceneConfirmation(static_cast<UWORD>(free));
    else
        StoreNewScene(static_cast<UWORD>(free));
}

// Without the cue list both indexes move to the new scene, and force announces them even if they
// are unchanged. With it selected an index is a list position, and a new scene has none yet, so
// the indexes stay.
void cSceneManagerIntermediate::StoreNewScene(UWORD scene)
{
    SceneStoreAll(scene);
    if (!mCueListSelected)
        SetCurrentAndGoSceneIndex(scene, scene, true);
}

// Holds the key's choice until P_RECALL_ANSWER. The wait flag is set before the announcement, so
// an answer arriving during that call is not overwritten. The data is the Go index, not a scene
// number.
void cSceneManagerIntermediate::RequestSceneRecallConfirmation(bool explicitNext, bool andNext)
{
    mWaitingForConfirmation = true;
    mSavedGoExplicitNext = explicitNext;
    mSavedGoAndNext = andNext;
    Announce(P_CONFIRM_RECALL, mGoSceneIndex);
}

// Announces the scene number, which the answer has to bring back in its own data.
void cSceneManagerIntermediate::RequestSceneStroreAllConfirmation(UWORD scene)
{
    mWaitingForConfirmation = true;
    Announce(P_CONFIRM_STORE, scene);
}

void cSceneManagerIntermediate::RequestNewSceneConfirmation(UWORD scene)
{
    mWaitingForConfirmation = true;
    Announce(P_CONFIRM_NEW, scene);
}

// ---------------------------------------------------------------- Go

void cSceneManagerIntermediate::PerformGo(bool explicitNext, bool andNext)
{
    // The flags must be set before AutoUpdateStep, as PerformGoInternal does nothing unless a Go
    // is pending.
    mGoPending = true;
    mGoExplicitNext = explicitNext;
    mGoAndNext = andNext;
    AutoUpdateStep();
}

void cSceneManagerIntermediate::AutoUpdateStep()
{
    // Auto update saves into the scene recalled last, not the one about to be recalled. If scene
    // 12 was last and is unlocked, 12 is stored first while mGoPending stays set. With no user
    // scene, or a locked one, the Go proceeds at once.
    const UWORD last = mSurfaceData->GetLastRecalledScene();
    if (mAutoUpdate && SceneNumbers::IsUserScene(last) && !mStageBoxData->GetSceneLocked(last)) {
        // The Go waits for this store to complete on both scene managers.
        SceneStoreAll(last);
        return;
    }
    PerformGoInternal();
}

// SceneStored calls this after each completed store, so the pending flag is what keeps an ordinary
// store from starting a Go. It is cleared first, so one request runs once.
void cSceneManagerIntermediate::PerformGoInternal()
{
    if (!mGoPending)
        return;
    mGoPending = false;
    if (mGoSceneIndex == SceneNumbers::kNone)
        return;
    const UWORD scene = SceneIndexToNumber(mGoSceneIndex);
    // Must precede the index change: Recall saves the present indexes for an undo, and the other
    // order would save the new scene as the one to return to.
    Recall(scene);
    SetCurrentSceneIndex(mGoSceneIndex, false);
    // An explicit key choice wins over the preference. P_GO_DONE then says the Go was issued; the
    // end of the recall is told by P_RECALLED.
    if (mGoExplicitNext ? mGoAndNext : mAutoIncrement)
        IncrementGoSceneIndex();
    Announce(P_GO_DONE, std::vector<UBYTE>());
}

// ---------------------------------------------------------------- scene operations

bool cSceneManagerIntermediate::GetSceneExistsWithData(UWORD scene) const
{
    // One manager holding data is enough, so New passes over a number that only one of them uses.
    return mStageBoxData->GetSceneExistsWithData(scene) || mSurfaceData->GetSceneExistsWithData(scene);
}

void cSceneManagerIntermediate::SceneStoreAll(UWORD scene)
{
    // Asks the host directly, without the refusal notice HasPermission would give, since stores
    // also start from auto update and not only from a key.
    if (!mHost || !mHost->GetCurrentUserPermission(eUP_SceneStore))
        return;
    // No current scene (or any other number) is not a place to store into.
    if (!SceneNumbers::IsUserScene(scene) && scene != SceneNumbers::kCurrentSettings)
        return;
    if (mStageBoxRecallPending || mSurfaceRecallPending || mStageBoxData->GetSceneLocked(scene))
        return;
    // Both managers must be able to take the store, or neither is asked.
    const int idle = cSceneManagerIntermediateData::STATE_IDLE;
    if (mStageBoxData->GetState() != idle || mSurfaceData->GetState() != idle || !BothManagersFound())
        return;
    // Both flags are raised before either call. Otherwise a report arriving during the first call
    // would find the other flag clear and end the wait early.
    mStageBoxStorePending = mSurfaceStorePending = true;
    mStageBoxData->SceneStoreAll(scene);
    mSurfaceData->SceneStoreAll(scene);
}

bool cSceneManagerIntermediate::BothManagersFound() const
{
    return mStageBoxData->IsFound() && mSurfaceData->IsFound();
}

void cSceneManagerIntermediate::Recall(UWORD scene)
{
    // A recall neither manager will hear of must not leave its reports
    // awaited: they would hold every later store back.
    if (!GetSceneExistsWithData(scene) || !BothManagersFound())
        return;
    // One level of undo: each new recall replaces the saved pair.
    mUndoCurrentSceneIndex = mCurrentSceneIndex;
    mUndoGoSceneIndex = mGoSceneIndex;
    mStageBoxRecallPending = mSurfaceRecallPending = true;
    // Only the surface's manager is asked, yet both reports are awaited, because the recall is
    // carried out by both.
    mSurfaceData->Recall(scene);
}

void cSceneManagerIntermediate::UndoRecall()
{
    if (!HasPermission(eUP_SceneRecall))
        return;
    // Nothing is awaited: a scene manager reports the end of an undo only
    // when the state it went back to was empty (a console's does not report
    // it at all), so a wait for it would hold every later store and Go back.
    // Its report, where one comes, carries the undo scene's number, which
    // tells it apart (SceneRecalled) without a flag of its own.
    mStageBoxData->UndoRecall();
    mSurfaceData->UndoRecall();
    // Puts back the index pair saved by Recall. Without force, nothing is announced if the indexes
    // already match.
    SetCurrentAndGoSceneIndex(mUndoCurrentSceneIndex, mUndoGoSceneIndex, false);
}

void cSceneManagerIntermediate::Copy(UWORD scene)
{
    mStageBoxData->Copy(scene);
    mSurfaceData->Copy(scene);
    // Sent as soon as both proxies have been asked, not on a report from them.
    Announce(P_COPIED, scene);
}

// The rack's lock protects the scene on both managers. A locked target is left as it is and no
// P_PASTED goes out.
void cSceneManagerIntermediate::Paste(UWORD scene)
{
    if (mStageBoxData->GetSceneLocked(scene))
        return;
    mStageBoxData->Paste(scene);
    mSurfaceData->Paste(scene);
    Announce(P_PASTED, scene);
}

void cSceneManagerIntermediate::DeleteScene(UWORD scene)
{
    if (mStageBoxData->GetSceneLocked(scene))
        return;
    mStageBoxData->DeleteScene(scene);
    mSurfaceData->DeleteScene(scene);
}

void cSceneManagerIntermediate::StoreCurrentSettings()
{
    SceneStoreAll(SceneNumbers::kCurrentSettings);
}

void cSceneManagerIntermediate::RecallCurrentSettings()
{
    // Unlike Recall, this saves no undo indexes and raises no pending flags, so it does not hold
    // back a later store.
    mSurfaceData->Recall(SceneNumbers::kCurrentSettings);
}

void cSceneManagerIntermediate::ShowRecalled()
{
    // A number kept from before the show change could let AutoUpdateStep store over a scene of the
    // new show.
    mStageBoxData->ResetLastSceneRecalled();
    mSurfaceData->ResetLastSceneRecalled();
    mStageBoxData->ResetUndoSceneNumber();
    mSurfaceData->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::PostGetStageBoxScene(UWORD scene)
{
    mStageBoxData->PostGetScene(scene);
}

void cSceneManagerIntermediate::PostGetSurfaceScene(UWORD scene)
{
    mSurfaceData->PostGetScene(scene);
}

// ---------------------------------------------------------------- proxy reports

void cSceneManagerIntermediate::SceneStored(eSceneDataTarget target, UWORD scene)
{
    if (!IsTargetValid(target))
        return;
    (target == eSceneDataTargetStageBox ? mStageBoxStorePending : mSurfaceStorePending) = false;
    // The first report only clears its own flag; the second one carries on from here.
    if (mStageBoxStorePending || mSurfaceStorePending)
        return;
    // A Go that waited for this store runs first, so its P_GO_DONE is sent ahead of P_STORED.
    PerformGoInternal();
    Announce(P_STORED, scene);
}

void cSceneManagerIntermediate::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    if (!IsTargetValid(target))
        return;
    // The undo's own report, from either manager: no recall started here
    // waits for it, and an undo is announced by neither.
    if (scene == SceneNumbers::kUndo)
        return;
    (target == eSceneDataTargetStageBox ? mStageBoxRecallPending : mSurfaceRecallPending) = false;
    if (mStageBoxRecallPending || mSurfaceRecallPending)
        return;
    // The scene number, high byte first, followed by the fixed-size name as the rack's proxy knows
    // it.
    std::vector<UBYTE> data = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF)};
    const std::vector<UBYTE> name = NameField(mStageBoxData->GetSceneName(scene));
    data.insert(data.end(), name.begin(), name.end());
    Announce(P_RECALLED, data);
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    // Only the surface's report moves the index, and only when the preference allows it.
    if (target == eSceneDataTargetStageBox || !IsTargetValid(target) || !mMoveCurrentWithEmbedded)
        return;
    // A scene listed several times selects its first position; one that is not listed leaves no
    // current scene.
    const std::vector<UWORD> indexes = SceneNumberToIndexes(scene);
    SetCurrentSceneIndex(indexes.empty() ? SceneNumbers::kNone : indexes.front(), false);
}

// Without the cue list the result is the number itself. With it, the search ends at the first
// empty entry: a list of 5, 9, 5 gives positions 0 and 2 for scene 5.
std::vector<UWORD> cSceneManagerIntermediate::SceneNumberToIndexes(UWORD scene) const
{
    std::vector<UWORD> indexes;
    if (!SceneNumbers::IsUserScene(scene))
        return indexes;
    if (!mCueListSelected) {
        indexes.push_back(scene);
        return indexes;
    }
    for (UWORD position = 0; position < CueListFile::kEntries && mCueList[position] != CueListFile::kEmpty; ++position)
        if (mCueList[position] == scene)
            indexes.push_back(position);
    return indexes;
}

// The count replaces the previous one for that manager, and the busy flag is worked out from both.
// One manager reaching 0 therefore does not release the keys while the other is still adding.
void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    if (!IsTargetValid(target))
        return;
    (target == eSceneDataTargetStageBox ? mStageBoxAddingObjects : mSurfaceAddingObjects) = count;
    mAddingObjectsBusy = mStageBoxAddingObjects != 0 || mSurfaceAddingObjects != 0;
}

void cSceneManagerIntermediate::SceneReceived(eSceneDataTarget target)
{
    // Scene transfers matter only to an archiver. While none is set, the reports end here.
    if (!IsTargetValid(target) || !mSceneArchiverRestorer)
        return;
    if (target == eSceneDataTargetStageBox)
        mSceneArchiverRestorer->StageBoxSceneReceived();
    else
        mSceneArchiverRestorer->SurfaceSceneReceived();
}

void cSceneManagerIntermediate::GetSceneFailed(eSceneDataTarget target)
{
    // The archiver is not told which manager failed.
    if (IsTargetValid(target) && mSceneArchiverRestorer)
        mSceneArchiverRestorer->GetScenesFailed();
}

void cSceneManagerIntermediate::SceneSet(eSceneDataTarget target)
{
    if (!IsTargetValid(target) || !mSceneArchiverRestorer)
        return;
    if (target == eSceneDataTargetStageBox)
        mSceneArchiverRestorer->StageBoxSceneSet();
    else
        mSceneArchiverRestorer->SurfaceSceneSet();
}

void cSceneManagerIntermediate::SetSceneFailed(eSceneDataTarget target)
{
    if (IsTargetValid(target) && mSceneArchiverRestorer)
        mSceneArchiverRestorer->SetScenesFailed();
}

// This report and the three below change no state here; the call serves for its log entry when the
// target is unknown.
void cSceneManagerIntermediate::SceneHeaderChanged(eSceneDataTarget target, UWORD)
{
    IsTargetValid(target);
}

void cSceneManagerIntermediate::SceneRecallFilterReceived(eSceneDataTarget target, UWORD)
{
    IsTargetValid(target);
}

void cSceneManagerIntermediate::LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD)
{
    IsTargetValid(target);
}

void cSceneManagerIntermediate::GotAllHeaders(eSceneDataTarget target)
{
    IsTargetValid(target);
}
