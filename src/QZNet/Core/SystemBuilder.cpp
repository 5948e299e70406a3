/*
 * Works through a queue of link commands with a small state machine: search the source path,
 * search the destination path, send the subscribe or unsubscribe request, take the next command.
 * Adding to an empty queue starts the machine; later commands wait for NextLinkingCommand. Search
 * answers come in through FoundObject, and ActionTick repeats a failed search. The head of the
 * queue is the current command and stays there until it is done or dropped. One recursive mutex
 * guards queue and machine, because these methods call each other while holding it; state and
 * counters are atomics, so they can be read without it.
 */
#include "QZNet/Core/SystemBuilder.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZString.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

namespace {

// With the table below, a command normally runs through eNextCommand (action 2), eObjectFound
// (action 3) and eObjectFound again (action 5), then back to idle. In either finding state a
// not-found event keeps the state and repeats the same search.
struct sTransition {
    int mNextState;
    int mAction;
};

// Rows: idle, finding source, finding destination. Columns: found, not found, next command.
const sTransition kFSM[3][3] = {
    {{cSystemBuilder::eIdle, 1}, {cSystemBuilder::eIdle, 1}, {cSystemBuilder::eFindingSource, 2}},
    {{cSystemBuilder::eFindingDestination, 3}, {cSystemBuilder::eFindingSource, 2}, {cSystemBuilder::eFindingSource, 2}},
    {{cSystemBuilder::eIdle, 5}, {cSystemBuilder::eFindingDestination, 4}, {cSystemBuilder::eFindingSource, 2}},
};

const char* TrueFalse(UBYTE flag) { return flag ? "True" : "False"; }

// Everything before the first slash: "Desk/Strip/1" gives "Desk". A path without a slash comes
// back whole.
std::string HostPart(const char* path)
{
    const char* slash = strchr(path, '/');
    return slash ? std::string(path, slash - path) : std::string(path);
}

} // namespace

sParameterLinkingCommand::sParameterLinkingCommand(const sParameterLinkingCommand& other)
{
    *this = other;
}

// mNext is not copied, so a copy never points into the other's queue. Neither is mSequence, which
// AddLinkCommandToList sets on its own copy.
sParameterLinkingCommand& sParameterLinkingCommand::operator=(const sParameterLinkingCommand& other)
{
    if (this == &other)
        return *this;
    mSourceParameter = other.mSourceParameter;
    mDestinationParameter = other.mDestinationParameter;
    memcpy(mSourcePath, other.mSourcePath, kPathSize);
    memcpy(mDestinationPath, other.mDestinationPath, kPathSize);
    mDatagram = other.mDatagram;
    mSync = other.mSync;
    mRemove = other.mRemove;
    mBidirectional = other.mBidirectional;
    mUserPointer = other.mUserPointer;
    mNotFoundCallback = other.mNotFoundCallback;
    mNext = nullptr;
    return *this;
}

// strlcpy cuts a path that is too long, so the lengths have to be checked beforehand, as
// CreateAssignmentsUtility does.
sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParameter,
                                              const char* destinationPath, UWORD destinationParameter,
                                              bool bidirectional, UBYTE remove, UBYTE sync)
{
    sParameterLinkingCommand command;
    command.mSourceParameter = sourceParameter;
    command.mDestinationParameter = destinationParameter;
    strlcpy(command.mSourcePath, sourcePath, sParameterLinkingCommand::kPathSize);
    strlcpy(command.mDestinationPath, destinationPath, sParameterLinkingCommand::kPathSize);
    command.mBidirectional = bidirectional ? 1 : 0;
    command.mRemove = remove;
    command.mSync = sync;
    return command;
}

// A path may have at most kPathSize - 1 characters, leaving room for the terminator. A longer one
// is refused rather than cut, since a cut path would name a different object or none.
void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                              UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync)
{
    if (strlen(sourcePath) >= size_t(sParameterLinkingCommand::kPathSize) ||
        strlen(destinationPath) >= size_t(sParameterLinkingCommand::kPathSize)) {
        QZ_ERROR("Link path too long, not queued: %s -> %s", sourcePath, destinationPath);
        return;
    }
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder for link %s -> %s", sourcePath, destinationPath);
        return;
    }
    gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand(sourcePath, sourceParameter, destinationPath,
                                                              destinationParameter, bidirectional, remove, sync),
                                         bidirectional);
}

cSystemBuilder::cSystemBuilder(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize,
                               cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                               cConnectionTerminatedBehaviourDelegate* delegate)
    // Always on the tick scan: the tick paces the retry of a failed search.
    : cSeekObject(name, numberOfParameters, true, cacheSize), mBehaviour(behaviour), mDelegate(delegate)
{
    (void)scanned;
}

cSystemBuilder::~cSystemBuilder()
{
    Unregister();
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    // The queue owns its commands; those still waiting are freed without being made.
    while (mQueueHead) {
        sParameterLinkingCommand* next = mQueueHead->mNext;
        delete mQueueHead;
        mQueueHead = next;
    }
    mQueueTail = nullptr;
}

void cSystemBuilder::SetConnectionTerminatedDelegate(cConnectionTerminatedBehaviourDelegate* delegate)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    mDelegate = delegate;
}

void cSystemBuilder::EnterBusy() { mBusy.store(true); }
void cSystemBuilder::ExitBusy() { mBusy.store(false); }

void cSystemBuilder::EntrypointMessage(cQZNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    cSeekObject::EntrypointMessage(message);
}

void cSystemBuilder::ActionTick()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (!mRetryPending)
        return;
    // Cleared first, because the search started below may fail and set it again for the next tick.
    mRetryPending = false;
    if (mQueueHead && NamesADepartedObject(*mQueueHead)) {
        DropCurrentCommand();
        return;
    }
    if (mQueueHead)
        ProcessEvent(eObjectNotFound, mRetryConnectionId, mRetryHandle);
}

std::vector<sParameterLinkingCommand> cSystemBuilder::GetQueuedCommands()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    std::vector<sParameterLinkingCommand> commands;
    for (const sParameterLinkingCommand* c = mQueueHead; c; c = c->mNext)
        commands.push_back(*c);
    return commands;
}

void cSystemBuilder::ForgetCommandsNaming(const char* name)
{
    if (!name || !*name)
        return;
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    // With nothing waiting there is nothing to forget: later commands may
    // name an object of the same name yet to come.
    if (!mQueueHead)
        return;
    // The sequence number divides old commands from new. If the last one queued is 7 when the
    // object leaves, commands up to 7 are dropped, while command 8 waits for a new object of that
    // name. Leaving again overwrites the entry with the later number.
    mDeparted.insert(QByteArray(name), mLastSequence);
}

bool cSystemBuilder::NamesADepartedObject(const sParameterLinkingCommand& command) const
{
    if (mDeparted.isEmpty())
        return false;
    for (const char* path : {command.mSourcePath, command.mDestinationPath}) {
        // fromRawData gives a view of the path without copying it, which is enough for a lookup,
        // and strnlen keeps that view inside the array.
        const auto at = mDeparted.constFind(
            QByteArray::fromRawData(path, int(strnlen(path, sParameterLinkingCommand::kPathSize))));
        if (at != mDeparted.constEnd() && command.mSequence <= at.value())
            return true;
    }
    return false;
}

void cSystemBuilder::SkipDepartedCommands()
{
    while (mQueueHead && NamesADepartedObject(*mQueueHead)) {
        sParameterLinkingCommand* gone = mQueueHead;
        mQueueHead = gone->mNext;
        if (!mQueueHead)
            mQueueTail = nullptr;
        delete gone;
        // The count is unsigned, so taking one from 0 would wrap to a huge value.
        if (mQueued.load() > 0)
            mQueued.fetch_sub(1);
        mMade.fetch_add(1);
    }
}

// Three counters rise with each command. mRequested never falls, mNotAborted falls on an abort,
// and mQueued falls when a command is finished, dropped or aborted. Ten commands queued, four made
// and the rest aborted leave 10, 4 and 0, with mMade at 4.
void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirectional)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    mQueued.fetch_add(1);
    mRequested.fetch_add(1);
    mNotAborted.fetch_add(1);
    sParameterLinkingCommand* copy = new sParameterLinkingCommand(command);
    copy->mBidirectional = bidirectional ? 1 : 0;
    copy->mSequence = ++mLastSequence;
    const bool wasEmpty = mQueueHead == nullptr;
    if (mQueueTail)
        mQueueTail->mNext = copy;
    else
        mQueueHead = copy;
    mQueueTail = copy;
    // Another command is already being worked on, and NextLinkingCommand reaches this one in its
    // turn.
    if (!wasEmpty)
        return;
    if (mState.load() != eIdle) {
        QZ_ERROR("Empty linking list but not idle");
        return;
    }
    ClearObjectCache();
    // Busy is set before the first event. A command that finished inside ProcessEvent would call
    // ExitBusy, and setting the flag afterwards would leave the builder busy with an empty queue.
    EnterBusy();
    ProcessEvent(eNextCommand, 0xFFFF, 0xFFFF);
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    const int state = mState.load();
    if (state < 0 || state > 2 || int(event) < 0 || int(event) > 2) {
        QZ_ERROR("ACTION_ERROR");
        return;
    }
    const sTransition& cell = kFSM[state][event];
    // The new state is stored before the action runs. Action 5 ends in NextLinkingCommand, which
    // may raise eNextCommand and move on to eFindingSource; storing eIdle afterwards would
    // overwrite that.
    mState.store(cell.mNextState);
    RunAction(cell.mAction, connectionId, handle);
}

void cSystemBuilder::RunAction(int action, UWORD connectionId, UWORD handle)
{
    switch (action) {
    case 0:
        break;
    case 1:
        QZ_ERROR("ACTION_ERROR");
        break;
    case 2:
        FindSource();
        break;
    case 3:
        // The source's ids must be kept before the next search, whose answer arrives through the
        // same FoundObject.
        StoreSource(connectionId, handle);
        FindDestination();
        break;
    case 4:
        FindDestination();
        break;
    case 5:
        StoreDestination(connectionId, handle);
        // One of the two left while it was being found: its handle is stale.
        if (mQueueHead && NamesADepartedObject(*mQueueHead)) {
            if (mQueued.load() > 0)
                mQueued.fetch_sub(1);
            mMade.fetch_add(1);
        } else if (mQueueHead && mQueueHead->mRemove) {
            RemoveLink();
        } else {
            MakeLink();
        }
        NextLinkingCommand();
        break;
    default:
        QZ_ERROR("Unhandle action in system builder, %d", action);
        break;
    }
}

void cSystemBuilder::FindSource()
{
    if (mQueueHead)
        SeekObject(mQueueHead->mSourcePath);
}

void cSystemBuilder::FindDestination()
{
    if (mQueueHead)
        SeekObject(mQueueHead->mDestinationPath);
}

void cSystemBuilder::StoreSource(UWORD connectionId, UWORD handle)
{
    mSourceConnectionId = connectionId;
    mSourceHandle = handle;
}

void cSystemBuilder::StoreDestination(UWORD connectionId, UWORD handle)
{
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
}

// Frees the current command and starts the next. It does not count the freed command, so the
// caller adjusts the counters first.
void cSystemBuilder::NextLinkingCommand()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (mQueueHead) {
        sParameterLinkingCommand* done = mQueueHead;
        mQueueHead = done->mNext;
        if (!mQueueHead)
            mQueueTail = nullptr;
        delete done;
    }
    // Both flags belong to the command just freed: the next one gets its own error report and must
    // not inherit a retry.
    mNotFoundReported = false;
    mRetryPending = false;
    SkipDepartedCommands();
    if (mQueueHead) {
        ProcessEvent(eNextCommand, 0xFFFF, 0xFFFF);
    } else {
        // Commands queued from now on get a higher sequence than any entry here, so the entries
        // can no longer match.
        mDeparted.clear();
        ExitBusy();
    }
}

void cSystemBuilder::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    // Handle 0xFFFF is the answer for an object that was not found.
    if (handle == 0xFFFF)
        ObjectNotFound(path, connectionId, 0xFFFF);
    else
        ProcessEvent(eObjectFound, connectionId, handle);
}

// Gives up the current command without sending a request, yet counts it as made, so that mMade
// still catches up with mNotAborted.
void cSystemBuilder::DropCurrentCommand()
{
    // If this was the last command, the machine must rest in eIdle: AddLinkCommandToList does not
    // start on an empty queue in another state.
    mState.store(eIdle);
    if (mQueued.load() > 0)
        mQueued.fetch_sub(1);
    mMade.fetch_add(1);
    NextLinkingCommand();
}

// The order of the checks matters. A callback takes over the failure, a departed object ends the
// command unreported, and a removal is dropped after one report. What remains is a link to be
// made, which stays at the head for ActionTick to retry, so it can complete once the object
// appears.
void cSystemBuilder::ObjectNotFound(const char* path, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (!mQueueHead)
        return;
    if (mQueueHead->mNotFoundCallback) {
        // The callback gets the queued command itself, which is deleted right after, so it must
        // not keep the pointer.
        mQueueHead->mNotFoundCallback(mQueueHead);
        DropCurrentCommand();
        return;
    }
    if (NamesADepartedObject(*mQueueHead)) {
        DropCurrentCommand();
        return;
    }
    // One report for each command, not one for each tick of retrying.
    if (!mNotFoundReported) {
        QZ_ERROR("Can't find = %s", path);
        ReportCurrentLinkAsAnError();
        mNotFoundReported = true;
    }
    if (mQueueHead->mRemove) {
        DropCurrentCommand();
        return;
    }
    mRetryPending = true;
    mRetryConnectionId = connectionId;
    mRetryHandle = handle;
}

// The request goes to the object that is to inform; the payload names the one to be informed. It
// holds four words at bytes 0, 2, 4 and 6 and single bytes at 8 and 9, a layout the receiver must
// share. The message object is reused, so each of these fields is set on every call.
void cSystemBuilder::SendLinkRequest(UWORD method, UWORD toConnection, UWORD toHandle, UWORD subscriberConnection,
                                     UWORD subscriberHandle, UWORD destinationMethod, UWORD sourceMethod,
                                     UBYTE datagram, UBYTE sendNow)
{
    mSystemMessage.mConnectionId = toConnection;
    mSystemMessage.mDestination = toHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(LINK_PAYLOAD_LENGTH);
    mSystemMessage.SetDataBufferUWORD(subscriberConnection, 0);
    mSystemMessage.SetDataBufferUWORD(subscriberHandle, 2);
    mSystemMessage.SetDataBufferUWORD(destinationMethod, 4);
    mSystemMessage.SetDataBufferUWORD(sourceMethod, 6);
    mSystemMessage.SetDataBufferUBYTE(datagram, 8);
    mSystemMessage.SetDataBufferUBYTE(sendNow, 9);
    SendSystemMessage();
}

// To link A's parameter 1 to B's parameter 2, the first request goes to A and names B with
// destination 2 and source 1. If the link is bidirectional, a second goes to B and names A with
// destination 1 and source 2. That one passes 0 for sendNow whatever mSync says, so a sync runs
// from source to destination only.
void cSystemBuilder::MakeLink()
{
    const sParameterLinkingCommand& c = *mQueueHead;
    SendLinkRequest(M_OBJECT_ADD_TO_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                    mDestinationHandle, c.mDestinationParameter, c.mSourceParameter, c.mDatagram, c.mSync);
    if (c.mBidirectional)
        SendLinkRequest(M_OBJECT_ADD_TO_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                        mSourceConnectionId, mSourceHandle, c.mSourceParameter, c.mDestinationParameter,
                        c.mDatagram, 0);
    if (mQueued.load() > 0)
        mQueued.fetch_sub(1);
    // Made means that the requests were handed over for sending; no reply is checked here.
    mMade.fetch_add(1);
}

// Builds its requests with the same ids and the same swap as MakeLink, so that they name the very
// subscriptions MakeLink asked for.
void cSystemBuilder::RemoveLink()
{
    const sParameterLinkingCommand& c = *mQueueHead;
    SendLinkRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                    mDestinationHandle, c.mDestinationParameter, c.mSourceParameter, c.mDatagram, c.mSync);
    if (c.mBidirectional)
        SendLinkRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                        mSourceConnectionId, mSourceHandle, c.mSourceParameter, c.mDestinationParameter,
                        c.mDatagram, 0);
    if (mQueued.load() > 0)
        mQueued.fetch_sub(1);
    mMade.fetch_add(1);
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId)
{
    // The fixed behaviour applies only without a delegate; a delegate decides for each connection.
    cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour = mBehaviour;
    {
        std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
        if (mDelegate)
            behaviour = mDelegate->GetConnectionTerminatedBehaviour(connectionId);
    }
    if (behaviour == cConnectionTerminatedBehaviourDelegate::eAbortAllLinks) {
        AbortLinksToOtherUnits();
        return;
    }
    if (behaviour != cConnectionTerminatedBehaviourDelegate::eSearchAgain)
        return;

    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (!mQueueHead)
        return;
    const std::string sourceHost = HostPart(mQueueHead->mSourcePath);
    const std::string destinationHost = HostPart(mQueueHead->mDestinationPath);
    bool found = false;
    const QByteArray host = NetworkGetHostNameFromConnId(connectionId, &found);
    ClearObjectCache();
    // An empty name is no name: it must not match an empty host part.
    if (!found || host.isEmpty())
        return;
    const std::string hostName(host.constData(), size_t(host.size()));
    // A copy, because ObjectNotFound can delete the head command and its path with it.
    char path[sParameterLinkingCommand::kPathSize];
    if (hostName == sourceHost) {
        strlcpy(path, mQueueHead->mSourcePath, sizeof(path));
        // No answer will come over the lost connection, so the search is ended here and handled as
        // a failed one.
        mSeekPending = false;
        ObjectNotFound(path, connectionId, 0xFFFF);
    } else if (hostName == destinationHost) {
        strlcpy(path, mQueueHead->mDestinationPath, sizeof(path));
        mSeekPending = false;
        ObjectNotFound(path, connectionId, 0xFFFF);
    }
}

namespace {

// A slash in either path is enough, whichever unit it names: "Desk/Mute" counts, "Mute" does not.
bool NamesAnotherUnit(const sParameterLinkingCommand& command)
{
    for (const char* path : {command.mSourcePath, command.mDestinationPath})
        if (memchr(path, '/', strnlen(path, sParameterLinkingCommand::kPathSize)))
            return true;
    return false;
}

} // namespace

void cSystemBuilder::AbortLinksToOtherUnits()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    // The local system lives on without the unit: links a change of its own
    // queued in the meantime (the strips of a new mixer configuration a show
    // recall brought) are made still, for nothing would queue them again.
    auto countDropped = [this] {
        if (mNotAborted.load() > 0)
            mNotAborted.fetch_sub(1);
        if (mQueued.load() > 0)
            mQueued.fetch_sub(1);
    };
    if (!mQueueHead) {
        AbortAllLinksAndExitbusy();
        return;
    }
    // The walk starts at the second command, as the head may have a search under way and is
    // handled below. From local1, Desk/a, local2 it frees Desk/a and makes local2 the tail.
    sParameterLinkingCommand* kept = mQueueHead;
    while (sParameterLinkingCommand* next = kept->mNext) {
        if (NamesAnotherUnit(*next)) {
            kept->mNext = next->mNext;
            delete next;
            countDropped();
        } else {
            kept = next;
        }
    }
    mQueueTail = kept;
    // The current command carries on where it was unless it names the unit:
    // its search there will never be answered.
    if (!NamesAnotherUnit(*mQueueHead))
        return;
    if (!mQueueHead->mNext) {
        AbortAllLinksAndExitbusy();
        return;
    }
    // NextLinkingCommand frees the head without counting it, so it is counted as aborted here, not
    // as made.
    countDropped();
    mState.store(eIdle);
    mSourceConnectionId = mSourceHandle = 0xFFFF;
    mDestinationConnectionId = mDestinationHandle = 0xFFFF;
    mSeekPending = false;
    ClearObjectCache();
    NextLinkingCommand();
}

// Also runs with an empty queue, where it resets the machine and clears busy. mRequested and mMade
// keep their totals.
void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    while (mQueueHead) {
        sParameterLinkingCommand* next = mQueueHead->mNext;
        delete mQueueHead;
        mQueueHead = next;
        if (mNotAborted.load() > 0)
            mNotAborted.fetch_sub(1);
    }
    mQueueTail = nullptr;
    mDeparted.clear();
    mState.store(eIdle);
    mSourceConnectionId = mSourceHandle = 0xFFFF;
    mDestinationConnectionId = mDestinationHandle = 0xFFFF;
    mQueued.store(0);
    mRetryPending = false;
    mNotFoundReported = false;
    ExitBusy();
    mSeekPending = false;
}

std::string cSystemBuilder::DescribeCurrentLink()
{
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (!mQueueHead)
        return std::string();
    const sParameterLinkingCommand& c = *mQueueHead;
    char text[600];
    // snprintf stops at 599 characters, so very long paths cost the end of the text rather than
    // overrun the buffer.
    snprintf(text, sizeof(text),
             "mSourcePath = %s, mDestinationPath = %s\nSourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  "
             "Bidirect: %s,  DataGram: %s,",
             c.mSourcePath, c.mDestinationPath, c.mSourceParameter, c.mDestinationParameter, TrueFalse(c.mRemove),
             TrueFalse(c.mSync), TrueFalse(c.mBidirectional), TrueFalse(c.mDatagram));
    return text;
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    // SyscallWaitForSystemBuilderIdle calls this from whichever thread is waiting; the lock keeps
    // the head from being freed while it is printed.
    std::lock_guard<std::recursive_mutex> guard(mBuilderLock);
    if (!mQueueHead) {
        QZ_ERROR("No current link");
        return;
    }
    const sParameterLinkingCommand& c = *mQueueHead;
    QZ_ERROR("mSourcePath = %s, mDestinationPath = %s", c.mSourcePath, c.mDestinationPath);
    QZ_ERROR("SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
             c.mSourceParameter, c.mDestinationParameter, TrueFalse(c.mRemove), TrueFalse(c.mSync),
             TrueFalse(c.mBidirectional), TrueFalse(c.mDatagram));
}
