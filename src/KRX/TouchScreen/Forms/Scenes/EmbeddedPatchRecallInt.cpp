/*
 * Two network objects work here for the recall editor: one downloads the recalls of the edited
 * scene and adds or removes them, the other fetches the name of the scene a new recall would call
 * up. Both are driven by ActionTick, which compares the form's current number with
 * mLastRequestedScene and sends a request when they differ. EntrypointMessage then uses the
 * waiting flags to decide what a reply belongs to, and the result goes to the form through mForm.
 * Setting mLastRequestedScene to 0xFFFF makes the next tick fetch the scene again.
 */
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cmath>
#include <cstring>

namespace EmbeddedPatchRecallIntLocal {
constexpr UWORD kAddObjectToScene = 256;
constexpr UWORD kSetSettings = 256;
constexpr UWORD kSceneHeader = 260;
constexpr UWORD kSceneDownload = 261;
constexpr UWORD kRemoveEmbeddedRecall = 266;
constexpr UWORD kWexoPatchName = 259;
constexpr UWORD kZemblaPatch = 0x4005;
constexpr UWORD kNoScene = 0xFFFF;
constexpr const char* kRecordName = "Embedded Scene Recall";

// Without a discovery or a rack object the prefix stays empty and the bare object name is sought.
QByteArray RackPath(const char* object)
{
    const char* prefix = "";
    if (cDiscovery* discovery = cDiscovery::Instance())
        if (cStageBoxDiscoveryObjectBase* rack = discovery->GetStageBoxDiscoveryObject())
            prefix = rack->GetHostPrefix();
    return QByteArray(prefix) + object;
}

QByteArray UnitPath(const char* unit, const char* object)
{
    return QByteArray(unit) + "/" + object;
}
} // namespace EmbeddedPatchRecallIntLocal

// ---- the scene being edited --------------------------------------------------------

cEmbeddedPatchRecallInt::cEmbeddedPatchRecallInt(cEmbeddedPatchRecallOwner* form)
    : cSeekObject(kName, 0, true, 0), mForm(form)
{
    SeekObject(EmbeddedPatchRecallIntLocal::RackPath(EmbeddedPatchRecallIntLocal::kRecordName).constData());
}

cEmbeddedPatchRecallInt::~cEmbeddedPatchRecallInt()
{
    Unregister();
}

// The two lookups run one after the other, and mFoundEmbeddedSceneRecall tells which of them is
// being answered. A handle of 0xFFFF leaves the stored address as it was, but the second search
// still starts, so scenes can be downloaded even when the recall object is missing.
void cEmbeddedPatchRecallInt::FoundObject(const char*, UWORD connection, UWORD handle)
{
    if (!mFoundEmbeddedSceneRecall) {
        mFoundEmbeddedSceneRecall = true;
        if (handle != 0xFFFF) {
            mEmbeddedSceneRecallConnection = connection;
            mEmbeddedSceneRecallHandle = handle;
        }
        SeekObject(EmbeddedPatchRecallIntLocal::RackPath("StageBox Scene Manager").constData());
        return;
    }
    mFoundSceneManager = true;
    if (handle != 0xFFFF) {
        mSceneManagerConnection = connection;
        mSceneManagerHandle = handle;
    }
}

// Fills in only the addressing. mRequest is reused for every message, so the caller sets length
// and data before each call.
void cEmbeddedPatchRecallInt::Send(UWORD connection, UWORD handle, UWORD method)
{
    mRequest.mConnectionId = connection;
    mRequest.mDestination = handle;
    mRequest.mSource = GetHandle();
    mRequest.mMethod = method;
    SyscallSendMessage(mRequest);
}

void cEmbeddedPatchRecallInt::ActionTick()
{
    // Requests go only to a scene manager that was found.
    if (!mFoundSceneManager || mSceneManagerHandle == 0xFFFF || mGettingScene || !mForm)
        return;
    // A negative number wraps on the cast, -1 becoming 65535, and is refused by the same test as
    // numbers past 499.
    const UWORD scene = UWORD(mForm->GetStoreSceneNumber());
    if (scene >= 500 || scene == mLastRequestedScene)
        return;
    GetScene(scene);
}

// The scene is noted as requested when the message leaves, not when the answer comes, so a scene
// that fails is not asked for again on every tick. While mGettingScene is set ActionTick sends
// nothing, and a number changed meanwhile is picked up once the download ends.
void cEmbeddedPatchRecallInt::GetScene(UWORD scene)
{
    mGettingScene = true;
    mScene.Start();
    mLastRequestedScene = scene;
    mRequest.SetLength(2);
    mRequest.SetDataBufferUWORD(scene, 0);
    Send(mSceneManagerConnection, mSceneManagerHandle, EmbeddedPatchRecallIntLocal::kSceneDownload);
}

void cEmbeddedPatchRecallInt::PatchDoesNotExist()
{
    mGettingScene = false;
    if (mForm)
        mForm->GotNewPatch(QByteArray(), false);
}

void cEmbeddedPatchRecallInt::EntrypointMessage(cQZNetMessage& message)
{
    if (mGettingScene) {
        if (message.mMethod == M_REPLY_OK) {
            // A download may take several replies. Any step other than complete or refused keeps
            // mGettingScene set and waits for the next one.
            const cSceneDownloadAssembler::eStep step = mScene.Take(message, GetObjectName());
            if (step == cSceneDownloadAssembler::STEP_COMPLETE) {
                mGettingScene = false;
                if (mForm)
                    mForm->GotNewPatch(mScene.GetData(), true);
            } else if (step == cSceneDownloadAssembler::STEP_REFUSED) {
                PatchDoesNotExist();
            }
            return;
        }
        if (message.mMethod == M_REPLY_FAIL) {
            PatchDoesNotExist();
            return;
        }
    } else if (mWaitingForAddObjectToPatch) {
        mWaitingForAddObjectToPatch = false;
        // A successful add changed the scene on the rack, so forgetting the last request makes the
        // next tick download it and the form gets the new contents.
        if (message.mMethod == M_REPLY_OK)
            mLastRequestedScene = 0xFFFF;
        else if (message.mMethod == M_REPLY_FAIL)
            QZ_ERROR("Failed to add object to scene");
        else
            QZ_ERROR("Unexpected reply in mWaitingForAddObjectToPatch: %d", int(message.mMethod));
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// Works in two messages whose order matters: the first gives the recall object its scene, delay
// and unit, the second asks the scene manager to add that object by name. The second carries none
// of these settings, so they have to be sent before it.
void cEmbeddedPatchRecallInt::StoreEmbeddedRecall()
{
    using namespace EmbeddedPatchRecallIntLocal;
    cSyscallPollLocker lock;
    if (!mForm || mEmbeddedSceneRecallConnection == 0xFFFF || mSceneManagerConnection == 0xFFFF)
        return;
    // The cut is made after the conversion, so the limit counts bytes and not characters.
    const QByteArray name = mForm->GetUnitName().toLocal8Bit().left(cEmbeddedPatchLoopSearcher::kUnitNameLength);
    const UWORD scene = mForm->GetAddSceneNumber();
    // Seconds become units of 1/256 s with the fraction dropped: 1.5 s gives 384, and 0.1 s gives
    // 25 from 25.6.
    const UWORD delay = UWORD(std::trunc(mForm->GetDelayTime() * 256));
    // Four bytes hold the two numbers and one the end of the string, so "My Vorda" with its 8
    // bytes makes a message of 13.
    mRequest.SetLength(UWORD(name.size() + 5));
    mRequest.SetDataBufferUWORD(scene, 0);
    mRequest.SetDataBufferUWORD(delay, 2);
    mRequest.SetDataBufferString(name.constData(), 4);
    Send(mEmbeddedSceneRecallConnection, mEmbeddedSceneRecallHandle, kSetSettings);
    mRequest.SetLength(26);
    // The buffer still holds the settings just sent. Two bytes take the scene number and 24 the
    // name field, and the record name fills only 21 of those, so the rest must be cleared.
    std::memset(mRequest.GetDataBuffer(), 0, 26);
    mRequest.SetDataBufferUWORD(UWORD(mForm->GetStoreSceneNumber()), 0);
    mRequest.SetDataBufferString(kRecordName, 2);
    Send(mSceneManagerConnection, mSceneManagerHandle, kAddObjectToScene);
    mWaitingForAddObjectToPatch = true;
}

// The index is the position of the recall within the edited scene, and a negative one is ignored.
// The scene is marked for a new download straight away, without waiting for a reply as the add
// does.
void cEmbeddedPatchRecallInt::DeleteEmbeddedPatchRecall(int index)
{
    cSyscallPollLocker lock;
    if (!mForm || mSceneManagerConnection == 0xFFFF || index < 0)
        return;
    mRequest.SetLength(4);
    mRequest.SetDataBufferUWORD(UWORD(mForm->GetStoreSceneNumber()), 0);
    mRequest.SetDataBufferUWORD(UWORD(index), 2);
    Send(mSceneManagerConnection, mSceneManagerHandle, EmbeddedPatchRecallIntLocal::kRemoveEmbeddedRecall);
    mLastRequestedScene = 0xFFFF;
}

// Restarts the assembler and lets the next tick request the scene even if its number has not
// changed.
void cEmbeddedPatchRecallInt::ClearCurrentPatch()
{
    cSyscallPollLocker lock;
    mScene.Start();
    mLastRequestedScene = 0xFFFF;
}

// ---- the target's names ------------------------------------------------------------

cEmbeddedPatchRecallPatchNameInt::cEmbeddedPatchRecallPatchNameInt(cEmbeddedPatchRecallOwner* form,
                                                                   const char* unitName, eBoxType box)
    : cSeekObject(kName, 2, true, 0), mForm(form), mBoxType(box)
{
    // This box type delivers all its names and their order through parameter links. The others are
    // asked for one name at a time once their manager is found.
    if (box == ULVANE_STAGEBOX)
        CreateAssignments(unitName);
    else
        FindPatchManager(unitName);
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt()
{
    Unregister();
}

void cEmbeddedPatchRecallPatchNameInt::CallBackFunction(sParameterLinkingCommand*)
{
    QZ_ERROR("Could not Connect to Unit");
}

void cEmbeddedPatchRecallPatchNameInt::CreateAssignments(const char* unitName)
{
    using namespace EmbeddedPatchRecallIntLocal;
    // The destinations are the method numbers under which EntrypointMessage receives the data:
    // 4097 for the order and 4096 for the names.
    const struct {
        const char* object;
        UWORD source;
        UWORD destination;
    } links[] = {{"Patch Order Manager", 0x8000, 4097}, {"Patch Name Description Manager", 0x8001, 4096}};
    for (const auto& link : links) {
        sParameterLinkingCommand command = CreateLinkingCommand(UnitPath(unitName, link.object).constData(),
                                                                link.source, GetObjectName(), link.destination,
                                                                false, 0, 1);
        command.mUserPointer = this;
        command.mNotFoundCallback = &cEmbeddedPatchRecallPatchNameInt::CallBackFunction;
        if (gSystemBuilder)
            gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager(const char* unitName)
{
    using namespace EmbeddedPatchRecallIntLocal;
    QByteArray path;
    switch (mBoxType) {
    case LOCAL_UNIT: path = RackPath("StageBox Scene Manager"); break;
    case ZEMBLA_UNIT:
    case WEXO_UNIT: path = UnitPath(unitName, "Patch Manager"); break;
    case KRX_UNIT: path = UnitPath(unitName, "StageBox Scene Manager"); break;
    default: QZ_ERROR("Unknown Box Type"); return;
    }
    // Set before the search starts, because EntrypointMessage hands messages to the base class
    // only by this flag; otherwise an OK reply to the search would be taken for a name.
    mSeeking = true;
    SeekObject(path.constData());
}

void cEmbeddedPatchRecallPatchNameInt::FoundObject(const char* path, UWORD connection, UWORD handle)
{
    if (connection == 0xFFFF || handle == 0xFFFF) {
        QZ_ERROR("Failed To Find %s", path);
        return;
    }
    mPatchManagerConnection = connection;
    mPatchManagerHandle = handle;
    mFoundPatchManager = true;
    mSeeking = false;
}

// Scene numbers are 0-based here, so 499 is the last one accepted for the first three types.
bool cEmbeddedPatchRecallPatchNameInt::ValidateSceneNumber(UWORD scene) const
{
    switch (mBoxType) {
    case LOCAL_UNIT:
    case WEXO_UNIT:
    case KRX_UNIT: return scene < 500;
    case ZEMBLA_UNIT:
    case ULVANE_STAGEBOX: return scene < kBrunvikPatches;
    default: return false;
    }
}

// Prepares the header and length only. The caller writes the data afterwards and sends the
// message.
void cEmbeddedPatchRecallPatchNameInt::Address(UWORD method, UWORD length)
{
    mRequest.SetLength(length);
    mRequest.mConnectionId = mPatchManagerConnection;
    mRequest.mDestination = mPatchManagerHandle;
    mRequest.mSource = GetHandle();
    mRequest.mMethod = method;
}

void cEmbeddedPatchRecallPatchNameInt::ActionTick()
{
    using namespace EmbeddedPatchRecallIntLocal;
    if (!mForm)
        return;
    const UWORD s = mForm->GetAddSceneNumber();
    if (mBoxType == ULVANE_STAGEBOX) {
        if (mPatchMetaDataComplete && s != mLastRequestedScene && s < kBrunvikPatches) {
            // The scene number is a position in the order table, whose entry is the index of the
            // name. If position 3 holds 17, the name of patch 17 is shown; an entry beyond the
            // names gives an empty one.
            const int patch = mPatchOrder[s];
            mForm->SetAddPatchName(patch < mPatchNames.size() ? mPatchNames[patch] : QString());
            mLastRequestedScene = s;
        }
        return;
    }
    // Each request below also needs its own waiting flag to be clear, so one is under way at a
    // time and the newest number is asked for after the answer.
    if (!mFoundPatchManager || s == mLastRequestedScene || !ValidateSceneNumber(s))
        return;
    if ((mBoxType == LOCAL_UNIT || mBoxType == KRX_UNIT) && !mGettingSceneHeader) {
        mGettingSceneHeader = true;
        Address(kSceneHeader, 2);
        mRequest.SetDataBufferUWORD(s, 0);
        SyscallSendMessage(mRequest);
        mLastRequestedScene = s;
    } else if (mBoxType == ZEMBLA_UNIT && !mGettingPatch) {
        mGettingPatch = true;
        // Makes PatchGotInfo read the next reply as the header of a new patch.
        mPatchReplyCount = 0;
        Address(kZemblaPatch, 1);
        // This unit is asked with numbers counted from 1, so scene 0 is sent as 1. The same holds
        // for the request further down.
        mRequest.SetDataBufferUBYTE(UBYTE(s + 1), 0);
        SyscallSendMessage(mRequest);
        mLastRequestedScene = s;
    } else if (mBoxType == WEXO_UNIT && !mGettingPatchName) {
        mGettingPatchName = true;
        Address(kWexoPatchName, 2);
        mRequest.SetDataBufferUWORD(UWORD(s + 1), 0);
        SyscallSendMessage(mRequest);
        mLastRequestedScene = s;
    }
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cQZNetMessage& message)
{
    if (mSeeking) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod) {
    case M_REPLY_OK:
        if (mGettingSceneHeader)
            GotKRXSceneHeader(message);
        else if (mGettingPatchName)
            GotWexoPatchName(message);
        else if (mGettingPatch)
            PatchGotInfo(message);
        else
            QZ_ERROR("Unexpected OK message");
        return;
    case M_REPLY_FAIL:
        if (mGettingPatch || mGettingSceneHeader || mGettingPatchName)
            PatchDoesNotExist();
        else
            QZ_ERROR("Unexpected FAIL message");
        return;
    case 4096: StoreAllBrunvikPatchMetaData(message); return;
    case 4097: StorePatchOrder(message); return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

void cEmbeddedPatchRecallPatchNameInt::GotKRXSceneHeader(const cQZNetMessage& message)
{
    mGettingSceneHeader = false;
    // The name may fill the field without a closing zero, so the search for its end stops at 21
    // bytes or at the end of a shorter message.
    const int length = std::min<int>(message.GetLength(), 21);
    const char* bytes = reinterpret_cast<const char*>(message.GetDataBuffer());
    const int nameLength = int(strnlen(bytes, size_t(length)));
    mForm->SetAddPatchName(QString::fromUtf8(bytes, nameLength));
}

void cEmbeddedPatchRecallPatchNameInt::GotWexoPatchName(const cQZNetMessage& message)
{
    mGettingPatchName = false;
    const int length = std::min<int>(message.GetLength(), 14);
    const char* bytes = reinterpret_cast<const char*>(message.GetDataBuffer());
    mForm->SetAddPatchName(QString::fromLatin1(bytes, int(strnlen(bytes, size_t(length)))));
}

// The first reply holds an 8-byte name and the length of the patch data that follows. Later
// replies are only counted, since just the name is wanted: with a length of 1000 and blocks of
// 400, 400 and 200, mGettingPatch clears after the third. Until then no new request goes out, so a
// late block is not mistaken for a header.
void cEmbeddedPatchRecallPatchNameInt::PatchGotInfo(const cQZNetMessage& message)
{
    if (mPatchReplyCount++ == 0) {
        if (!message.RequireLength(10, GetObjectName())) {
            PatchDoesNotExist();
            return;
        }
        const char* bytes = reinterpret_cast<const char*>(message.GetDataBuffer());
        mForm->SetAddPatchName(QString::fromLatin1(bytes, int(strnlen(bytes, 8))));
        mPatchDataLength = message.GetDataBufferUWORD(8);
        mPatchBytesReceived = 0;
    } else {
        mPatchBytesReceived += message.GetLength();
    }
    if (mPatchBytesReceived >= mPatchDataLength)
        mGettingPatch = false;
}

// Clears all three waiting flags, whichever was set, so that the next number can be requested.
// mLastRequestedScene stays, so the missing scene is not asked for again at once.
void cEmbeddedPatchRecallPatchNameInt::PatchDoesNotExist()
{
    mPatchDataLength = 0;
    mGettingPatch = mGettingSceneHeader = mGettingPatchName = false;
    mForm->SetAddPatchName("No Name");
}

// The message holds a count, the index of the first patch, then two zero-ended strings per patch,
// of which the first is the name and the second is skipped. A count of 2 with first 4 names
// patches 4 and 5, so the full set can be spread over several messages.
void cEmbeddedPatchRecallPatchNameInt::StoreAllBrunvikPatchMetaData(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    const int count = message.GetDataBufferUBYTE(0);
    const int first = message.GetDataBufferUBYTE(1);
    const char* bytes = reinterpret_cast<const char*>(message.GetDataBuffer());
    const int length = message.GetLength();
    int at = 2;
    for (int i = 0; i < count && at < length; ++i) {
        const int nameLength = int(strnlen(bytes + at, size_t(length - at)));
        const QString name = QString::fromLatin1(bytes + at, nameLength);
        at += nameLength + 1;
        // A name without a closing zero leaves the position one past the end. The clamps then make
        // this a search of zero bytes instead of a read outside the buffer.
        at += int(strnlen(bytes + std::min(at, length), size_t(std::max(0, length - at)))) + 1;
        const int patch = first + i;
        if (patch >= kBrunvikPatches) {
            QZ_ERROR("Patch name %d refused, at most %d", patch, kBrunvikPatches);
            continue;
        }
        while (mPatchNames.size() <= patch)
            mPatchNames << QString();
        // A null string marks a slot not yet received. An empty name is stored as a non-null
        // string, so a patch sent twice is counted once.
        if (mPatchNames[patch].isNull())
            ++mPatchNamesHeld;
        mPatchNames[patch] = name.isNull() ? QString("") : name;
    }
    // ActionTick shows no name from this box until every slot has been filled.
    if (mPatchNamesHeld >= kBrunvikPatches)
        mPatchMetaDataComplete = true;
}

// The order comes whole in one message, a byte per position. A message that is too short leaves
// the earlier table untouched.
void cEmbeddedPatchRecallPatchNameInt::StorePatchOrder(const cQZNetMessage& message)
{
    if (!message.RequireLength(kBrunvikPatches, GetObjectName()))
        return;
    for (int i = 0; i < kBrunvikPatches; ++i)
        mPatchOrder[i] = message.GetDataBufferUBYTE(i);
}
