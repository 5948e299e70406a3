// The channel's patch: the points it claims for its strip and side, its
// channel start and insert points, re-patching as one task list, and the
// validation that keeps a stereo pair's right side one source after its left.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <type_traits>
#include <utility>

namespace ChannelPatchLocal {

using tTask = cAudioSendReceivePointManager::sASRPMTask;

tTask SetTask(cAudioReceivePoint* target, cAudioSendPoint* source) { return tTask::SetTargetToHaveSource(target, source); }

// The points a bus strip claims. Both sides share the source types and differ by number, while the
// targets have a type for each side. Mono buses give the same target type twice.
struct sClaims {
    eAudioSourceType mOutput;
    eAudioSourceType mInsertSend;
    eAudioTargetType mExternalLeft;
    eAudioTargetType mExternalRight;
    eAudioTargetType mReturnLeft;
    eAudioTargetType mReturnRight;
};

} // namespace ChannelPatchLocal

// The range test depends on the numeric values of the target enum, so renumbering that enum
// changes which points count as channel starts.
bool cChannel::IsChannelStartType(int type)
{
    return type == TARGET_INPUT_CHANNEL_SOURCE || type == TARGET_FX_RETURN_INPUT || (type >= 22 && type <= 31);
}

// Insert B exists for input strips only, so it matches a single type. Any other insert value is
// handled as insert A, which also covers the numeric range used for the remaining strips.
bool cChannel::IsInsertReturnType(int type, eInsertPoint insert)
{
    if (insert == eInsertB)
        return type == TARGET_INPUT_INSERT_RETURN_B;
    return type == TARGET_INPUT_INSERT_RETURN_A || (type >= 12 && type <= 21);
}

bool cChannel::IsInsertSendType(int type, eInsertPoint insert)
{
    if (insert == eInsertB)
        return type == SOURCE_INPUT_INSERT_B_SEND;
    return type == SOURCE_INPUT_INSERT_A_SEND || (type >= 21 && type <= 27);
}

// Claims the points that belong to the current strip type, number and side. It releases nothing
// itself, so points from an earlier strip must be given back first, as ReleaseAllParentage does.
void cChannel::ClaimAudioParentage()
{
    using ChannelPatchLocal::sClaims;
    cAudioSendReceivePointManager* m = mPointManager;
    const UWORD n = mCSTN;
    const bool left = mLeftHandSide;
    auto claimBus = [&](const sClaims& c, bool stereo, bool validate) {
        // Stereo sources are numbered in left and right pairs: strip 3 claims source 6 on the left
        // and 7 on the right. Its targets keep number 3 on both sides, because there the type
        // tells the sides apart. A mono strip uses its own number throughout.
        const UWORD source = stereo ? UWORD(2 * n + (left ? 0 : 1)) : n;
        ClaimChildSource(c.mOutput, source, m, false);
        ClaimChildSource(c.mInsertSend, source, m, false);
        ClaimChildTarget(left ? c.mExternalLeft : c.mExternalRight, n, m, validate);
        ClaimChildTarget(left ? c.mReturnLeft : c.mReturnRight, n, m, validate);
    };
    switch (mCST) {
    case eNoChannelStrip:
    case eDCAChannelStrip:
    case eMIDIChannelStrip: break;
    case eInputChannelStrip:
        ClaimChildSource(SOURCE_INPUT_DIRECT_OUTPUT, n, m, false);
        ClaimChildSource(SOURCE_INPUT_INSERT_A_SEND, n, m, false);
        ClaimChildSource(SOURCE_INPUT_INSERT_B_SEND, n, m, false);
        ClaimChildTarget(TARGET_INPUT_CHANNEL_SOURCE, n, m, true);
        ClaimChildTarget(TARGET_INPUT_INSERT_RETURN_A, n, m, true);
        ClaimChildTarget(TARGET_INPUT_INSERT_RETURN_B, n, m, true);
        break;
    case eMonoGroupChannelStrip:
        claimBus({SOURCE_MONO_GROUP_OUTPUT, SOURCE_MONO_GROUP_INSERT_SEND, TARGET_MONO_GROUP_EXTERNAL_INPUT,
                  TARGET_MONO_GROUP_EXTERNAL_INPUT, TARGET_MONO_GROUP_INSERT_RETURN, TARGET_MONO_GROUP_INSERT_RETURN},
                 false, false);
        break;
    case eStereoGroupChannelStrip:
        claimBus({SOURCE_STEREO_GROUP_OUTPUT, SOURCE_STEREO_GROUP_INSERT_SEND, TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT,
                  TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT, TARGET_STEREO_GROUP_INSERT_RETURN_LEFT,
                  TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT},
                 true, true);
        break;
    case eMonoAuxChannelStrip:
        claimBus({SOURCE_MONO_AUX_OUTPUT, SOURCE_MONO_AUX_INSERT_SEND, TARGET_MONO_AUX_EXTERNAL_INPUT,
                  TARGET_MONO_AUX_EXTERNAL_INPUT, TARGET_MONO_AUX_INSERT_RETURN, TARGET_MONO_AUX_INSERT_RETURN},
                 false, false);
        break;
    case eStereoAuxChannelStrip:
        claimBus({SOURCE_STEREO_AUX_OUTPUT, SOURCE_STEREO_AUX_INSERT_SEND, TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT,
                  TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, TARGET_STEREO_AUX_INSERT_RETURN_LEFT,
                  TARGET_STEREO_AUX_INSERT_RETURN_RIGHT},
                 true, true);
        break;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        // The one send source belongs to the left side, and the right claims nothing. No target is
        // claimed either, so an FX send has no channel start and no insert return.
        if (left)
            ClaimChildSource(SOURCE_FX_SEND, GetFXUnitNumber(), m, false);
        break;
    case eMainChannelStrip: {
        // Main targets have no left and right types, so the right side takes the next number for
        // its sources and targets alike: with strip number 0, left claims 0 and right claims 1.
        const UWORD number = left ? n : UWORD(n + 1);
        const bool validate = left ? mStereo : true;
        ClaimChildSource(SOURCE_MAIN_OUTPUT, number, m, false);
        ClaimChildSource(SOURCE_MAIN_INSERT_SEND, number, m, false);
        ClaimChildTarget(TARGET_MAIN_EXTERNAL_INPUT, number, m, validate);
        ClaimChildTarget(TARGET_MAIN_INSERT_RETURN, number, m, validate);
        break;
    }
    case eMonoMatrixChannelStrip:
        claimBus({SOURCE_MONO_MATRIX_OUTPUT, SOURCE_MONO_MATRIX_INSERT_SEND, TARGET_MONO_MATRIX_EXTERNAL_INPUT,
                  TARGET_MONO_MATRIX_EXTERNAL_INPUT, TARGET_MONO_MATRIX_INSERT_RETURN,
                  TARGET_MONO_MATRIX_INSERT_RETURN},
                 false, false);
        break;
    case eStereoMatrixChannelStrip:
        claimBus({SOURCE_STEREO_MATRIX_OUTPUT, SOURCE_STEREO_MATRIX_INSERT_SEND,
                  TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT, TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT,
                  TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT},
                 true, true);
        break;
    case eFXReturnChannelStrip:
        // Here the target number carries the side: strip 3 claims input 6 on the left and 7 on the
        // right.
        ClaimChildTarget(TARGET_FX_RETURN_INPUT, UWORD(2 * n + (left ? 0 : 1)), m, false);
        break;
    case eMonoWedgeChannelStrip: ClaimChildSource(SOURCE_WEDGE, n, m, false); break;
    case eStereoIEMChannelStrip: ClaimChildSource(SOURCE_IEM, UWORD(2 * n + (left ? 0 : 1)), m, false); break;
    default: QZ_ERROR("Unhandled Channel Type %d", int(mCST)); break;
    }
}

void cChannel::ReleaseAllParentage()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

// Returns the first claimed point whose type passes the test, or null without logging. Callers
// choose whether a missing point is an error, a fallback or a normal answer.
template <typename tPoint>
tPoint* cChannel::FirstOf(const tClaimedPoints<tPoint>& points, bool (*test)(int, eInsertPoint), eInsertPoint insert)
{
    for (tPoint* point : points) {
        int type;
        // The branch is chosen at compile time, so each point class needs only its own accessor,
        // GetAudioSource or GetAudioTarget.
        if constexpr (std::is_same<tPoint, cAudioSendPoint>::value)
            type = point->GetAudioSource().meType;
        else
            type = point->GetAudioTarget().meType;
        if (test(type, insert))
            return point;
    }
    return nullptr;
}

namespace ChannelPatchLocal {
// Gives IsChannelStartType the signature FirstOf expects; the insert argument is ignored.
bool StartTest(int type, cChannel::eInsertPoint) { return cChannel::IsChannelStartType(type); }
} // namespace ChannelPatchLocal

// Falls back to the manager's invalid target point, so callers can read from the result without a
// null test. Code that must tell a missing start from a real one calls FirstOf directly, as
// CreateSetInputTask does.
cAudioReceivePoint* cChannel::GetChannelStart() const
{
    if (cAudioReceivePoint* start = FirstOf(cAudioReceivePointParent::mReceivePoints, ChannelPatchLocal::StartTest,
                                            eInsertA))
        return start;
    QZ_ERROR("no channel start found");
    return mPointManager->GetInvalidTargetReceivePoint();
}

// The muted channel send point stands for no source, so a strip without a start reads the same as
// one whose start is unpatched, except for the logged error.
cAudioSendPoint* cChannel::GetInputSource() const
{
    if (cAudioReceivePoint* start = FirstOf(cAudioReceivePointParent::mReceivePoints, ChannelPatchLocal::StartTest,
                                            eInsertA))
        return start->GetSendPoint();
    QZ_ERROR("no input source found -- %d:%d -- %d:%d", int(mCST), int(mCSTN), int(mChannelType),
             int(mChannelNumber));
    return mPointManager->GetMutedChannelSendPoint();
}

// Asked of every selected channel (the West panel does): a channel without a
// start, such as an FX send that takes its mix, simply has no input, which is
// no fault to report.
bool cChannel::HasInputAssigned() const
{
    // Searches directly because GetChannelStart and GetInputSource would log an error for a strip
    // that has no start.
    const cAudioReceivePoint* start =
        FirstOf(cAudioReceivePointParent::mReceivePoints, ChannelPatchLocal::StartTest, eInsertA);
    return start && start->GetSendPoint() != mPointManager->GetMutedChannelSendPoint();
}

// Only input strips claim a B send, so asking any other strip for insert B logs an error and
// returns the muted channel send point.
cAudioSendPoint* cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (cAudioSendPoint* point = FirstOf(cAudioSendPointParent::mSendPoints, &cChannel::IsInsertSendType, insert))
        return point;
    QZ_ERROR("no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
             int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
    return mPointManager->GetMutedChannelSendPoint();
}

cAudioReceivePoint* cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (cAudioReceivePoint* point =
            FirstOf(cAudioReceivePointParent::mReceivePoints, &cChannel::IsInsertReturnType, insert))
        return point;
    QZ_ERROR("no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
             int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
    return mPointManager->GetInvalidTargetReceivePoint();
}

// Only describes the change: nothing is patched until the list goes to PerformTasks. A missing
// start or a null source gives an empty list, which callers can append without checking.
cChannel::tTasks cChannel::CreateSetInputTask(cAudioSendPoint* source) const
{
    cAudioReceivePoint* start =
        FirstOf(cAudioReceivePointParent::mReceivePoints, ChannelPatchLocal::StartTest, eInsertA);
    if (!start || !source) {
        QZ_ERROR("Input source not set. %s", source ? qPrintable(source->GetDescription()) : "");
        return {};
    }
    return {ChannelPatchLocal::SetTask(start, source)};
}

cChannel::tTasks cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                         bool unpatchFirst) const
{
    cAudioSendPoint* send = FirstOf(cAudioSendPointParent::mSendPoints, &cChannel::IsInsertSendType, insert);
    // A null target yields no tasks at all, not even the unassign, so it cannot be used to clear
    // an insert send.
    if (!send || !target) {
        QZ_ERROR("Insert Send target not set. %s", target ? qPrintable(target->GetDescription()) : "");
        return {};
    }
    tTasks tasks;
    // The unassign task is queued ahead of the set task, so it clears the send's old targets and
    // not the new one.
    if (unpatchFirst) {
        cAudioSendReceivePointManager::sASRPMTask task;
        task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT;
        task.mSendPoint = send;
        tasks.append(task);
    }
    tasks.append(ChannelPatchLocal::SetTask(target, send));
    return tasks;
}

cChannel::tTasks cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const
{
    cAudioReceivePoint* ret =
        FirstOf(cAudioReceivePointParent::mReceivePoints, &cChannel::IsInsertReturnType, insert);
    if (!ret || !source) {
        QZ_ERROR("Insert Return source not set. %s", source ? qPrintable(source->GetDescription()) : "");
        return {};
    }
    return {ChannelPatchLocal::SetTask(ret, source)};
}

// The first source goes to the channel the call is made on, so a stereo pair is set through its
// left side. The second source is used only for a stereo channel with a partner. Both changes go
// out in one list, and a null source on one side does not stop the other.
void cChannel::SetInputSource(cAudioSendPoint* source, cAudioSendPoint* rightSource)
{
    tTasks tasks = CreateSetInputTask(source);
    if (mStereo && mPairedChannel)
        tasks.append(mPairedChannel->CreateSetInputTask(rightSource));
    mPointManager->PerformTasks(std::move(tasks));
}

// Builds one list in a fixed order: clear the FX unit's insert returns, connect the sends, then
// connect the returns. Stereo channels handle the right-hand points through the partner, so the
// call belongs on the left side.
void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert)
{
    tTasks tasks;
    cAudioReceivePoint* leftTarget = points.mInsertSendTargetLHS;
    // The clash is only logged; the tasks are still built and performed.
    if (mStereo && leftTarget && leftTarget->GetAudioTarget().meType != INVALID_TARGET &&
        leftTarget->Equals(points.mInsertSendTargetRHS))
        QZ_ERROR("Attempt to setup insert for %s :  %d,  with LHS == RHS",
                 qPrintable(cProjectUIUtility::GetChannelTypeFullName(mCST, true)), int(mCSTN) + 1);
    cFXUnit* unit = nullptr;
    // The unit is found through the left send target alone. It stays null for targets with any
    // other parent, and the FX steps below are then skipped.
    if (leftTarget && leftTarget->GetParentType() == PARENT_FX_UNIT)
        unit = dynamic_cast<cFXUnit*>(leftTarget->GetParent());
    if (unit)
        tasks.append(unit->CreateUnassignInsertReturnTasks());
    // In the mono FX case the same send gets both targets, so only this first call unassigns it.
    // Unassigning again for the second target would undo the left connection just queued.
    tasks.append(CreateSetInsertSendTargetTask(leftTarget, insert, true));
    if (mStereo && mPairedChannel)
        tasks.append(mPairedChannel->CreateSetInsertSendTargetTask(points.mInsertSendTargetRHS, insert, true));
    else if (unit)
        // A mono insert send feeds both inputs of the unit.
        tasks.append(CreateSetInsertSendTargetTask(points.mInsertSendTargetRHS, insert, false));
    tasks.append(CreateSetInsertReturnSourceTask(points.mInsertReturnSourceLHS, insert));
    // A mono channel has one insert return, so the right-hand return source is not used for it.
    if (mStereo && mPairedChannel)
        tasks.append(mPairedChannel->CreateSetInsertReturnSourceTask(points.mInsertReturnSourceRHS, insert));
    mPointManager->PerformTasks(std::move(tasks));
}

void cChannel::ValidateAllChanges() { mPointManager->PerformTasks(StereoInputAndMixValidation()); }

// Returns the tasks that bring the right side back in line with the left, or none if they already
// agree. FX sends, mono channels and channels without a partner have nothing to validate.
cChannel::tTasks cChannel::StereoInputAndMixValidation() const
{
    if (!(mChannelType == eInput || IsMixStripOtherThanFXSend()) || !mStereo || !mPairedChannel)
        return {};
    // The left side is the reference, so a call on the right is handed over. Either side can
    // therefore be asked, and the result is the same.
    if (!mLeftHandSide)
        return mPairedChannel->StereoInputAndMixValidation();
    tTasks tasks;
    cAudioReceivePoint* start = GetChannelStart();
    cAudioReceivePoint* partnerStart = mPairedChannel->GetChannelStart();
    const sAudioSource left = start->GetSendPoint()->GetAudioSource();
    // The right side follows one source on, except that nothing and the
    // signal generator feed both sides alike.
    const bool same = left.meType == SOURCE_MUTED_CHANNEL || (left.meType == SOURCE_MONITOR_DSP && left.mNumber == 9);
    // With the left on source 4 the right must be on source 5 of the same type. A muted left keeps
    // its own number, so the right becomes muted too.
    const UWORD expected = same ? left.mNumber : UWORD(left.mNumber + 1);
    const sAudioSource right = partnerStart->GetSendPoint()->GetAudioSource();
    // Type and number must both match. If the left has source 4 and the right has source 9 of that
    // type, one task moves the right to 5; the left is never changed.
    if (right.meType != left.meType || right.mNumber != expected)
        tasks.append(ChannelPatchLocal::SetTask(partnerStart, mPointManager->GetSendPoint(left.meType, expected)));
    tasks.append(InsertValidation(eInsertA));
    // Mixes have no B points, and looking one up would log an error and return the invalid target
    // point.
    if (mChannelType == eInput)
        tasks.append(InsertValidation(eInsertB));
    return tasks;
}

// Applies the input rule to the insert returns, except that only a muted source is shared by both
// sides; the signal generator gets no special case. The partner is used unchecked, so the caller
// must have made sure there is one.
cChannel::tTasks cChannel::InsertValidation(eInsertPoint insert) const
{
    cAudioReceivePoint* own = GetInsertReturnPoint(insert);
    cAudioReceivePoint* partner = mPairedChannel->GetInsertReturnPoint(insert);
    const sAudioSource left = own->GetSendPoint()->GetAudioSource();
    const UWORD expected = left.meType == SOURCE_MUTED_CHANNEL ? left.mNumber : UWORD(left.mNumber + 1);
    const sAudioSource right = partner->GetSendPoint()->GetAudioSource();
    if (right.meType == left.meType && right.mNumber == expected)
        return {};
    return {ChannelPatchLocal::SetTask(partner, mPointManager->GetSendPoint(left.meType, expected))};
}

// Sorts the updated points into starts and insert returns, so that listeners interested in one
// kind are not woken for the other. The general signals go out on every call, even if no point
// reports an update.
void cChannel::ReceivePointUpdated()
{
    bool start = false;
    bool inserts = false;
    for (cAudioReceivePoint* point : cAudioReceivePointParent::mReceivePoints) {
        const int type = point->GetAudioTarget().meType;
        // The |= operator does not short-circuit, so every point is asked through IsUpdated even
        // after an earlier one has answered true.
        if (IsChannelStartType(type))
            start |= point->IsUpdated(this);
        else if (IsInsertReturnType(type, eInsertA) || IsInsertReturnType(type, eInsertB))
            inserts |= point->IsUpdated(this);
    }
    // Runs before the signals so that a listener asking about the preamp already sees the socket
    // of the new patch.
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    emit HasInputAssignedChanged(HasInputAssigned());
    if (start)
        emit ChannelStartReceivePointUpdated(this);
    if (inserts)
        emit InsertReturnReceivePointUpdated(this);
}

// The general signal is sent on every call; the insert signal only when one of the insert sends
// reports an update.
void cChannel::SendPointUpdated()
{
    bool sends = false;
    for (cAudioSendPoint* point : cAudioSendPointParent::mSendPoints) {
        const int type = point->GetAudioSource().meType;
        if (IsInsertSendType(type, eInsertA) || IsInsertSendType(type, eInsertB))
            sends |= point->IsUpdated(this);
    }
    emit SendPointUpdated(this);
    if (sends)
        emit InsertSendPointUpdated(this);
}

// Finds the socket that feeds the channel and remembers it as the preamp socket, or null if the
// source is not a socket. HasPreampChanged is emitted only when the answer changes: moving between
// two sockets that both have a preamp emits nothing.
void cChannel::SetCurrentPreampProperties()
{
    cSocket* previous = mPreampSocket.load();
    // Read before the new socket is stored, because the comparison at the end needs the old
    // answer.
    const bool had = previous && previous->HasPreamp();
    cSocket* socket = nullptr;
    // Other channel kinds skip the lookup, since GetInputSource would log an error for those
    // without a channel start.
    if (mCST != eNoChannelStrip && (mChannelType == eInput || IsMixStripOtherThanFXSend())) {
        cAudioSendPoint* source = GetInputSource();
        if (source->GetParentType() == PARENT_SOCKET)
            socket = dynamic_cast<cSocket*>(source->GetParent());
    }
    // A socket's preamp changes are passed on while it is the preamp socket.
    // Each socket that ever fed the channel is connected once, so re-patching
    // between sockets makes and breaks no connections.
    if (socket && !mPreampSocketsHeard.contains(socket)) {
        mPreampSocketsHeard.insert(socket);
        // The connection outlives the patch, so the lambda checks that its socket is still the
        // current one. Passing this as context makes Qt drop the connection when the channel is
        // destroyed.
        connect(socket, &cSocket::HasPreampChanged, this, [this, socket] {
            if (mPreampSocket.load() == socket)
                emit HasPreampChanged();
        });
    }
    // Stored before the signal so that listeners read the new socket.
    mPreampSocket.store(socket);
    // With no socket now, the answer has changed only if there was a preamp before.
    if (socket ? socket->HasPreamp() != had : had)
        emit HasPreampChanged();
}

void cChannel::PrintSendReceivePoints() const
{
    QZ_TRACE("%s,  Num: %d \"%s\"", qPrintable(cProjectUIUtility::GetChannelTypeShortName(mCST, true)), int(mCST),
             qPrintable(GetName()));
    PrintReceivePoints();
    PrintSendPoints();
    QZ_TRACE("----");
}
