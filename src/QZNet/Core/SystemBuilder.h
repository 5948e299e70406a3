#pragma once
// Makes and removes parameter links by name, one queued command at a time:
// find the source, find the destination, then ask the source to (un)subscribe
// the destination. Busy from the first queued command until the queue is empty.
#include "QZNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SeekObject.h"

#include <QByteArray>
#include <QHash>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class cSystemBuilder : public cSeekObject
{
public:
    enum eSystemBuilderEvent { eObjectFound = 0, eObjectNotFound = 1, eNextCommand = 2 };
    enum eState { eIdle = 0, eFindingSource = 1, eFindingDestination = 2 };

    cSystemBuilder(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize,
                   cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilder() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void ActionTick() override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    virtual void EnterBusy();
    virtual void ExitBusy();

    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirectional);
    void ObjectNotFound(const char* path, UWORD connectionId, UWORD handle);
    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void MakeLink();
    void RemoveLink();
    void NextLinkingCommand();
    void AbortAllLinksAndExitbusy();
    void ReportCurrentLinkAsAnError();
    // The two lines of ReportCurrentLinkAsAnError as text ("" when idle).
    std::string DescribeCurrentLink();

    void FindSource();
    void StoreSource(UWORD connectionId, UWORD handle);
    void FindDestination();
    void StoreDestination(UWORD connectionId, UWORD handle);

    void SetConnectionTerminatedDelegate(cConnectionTerminatedBehaviourDelegate* delegate);

    bool IsBusy() const { return mBusy.load(); }
    // Commands waiting, the current one included; a full engine queues tens of
    // thousands at start, so the count is not held in 16 bits.
    ULONG GetQueuedCount() const { return mQueued.load(); }
    // A copy of every command waiting, the current one first.
    std::vector<sParameterLinkingCommand> GetQueuedCommands();
    // An object leaving the network takes the commands naming it that were
    // queued before it left: a command naming an object that is gone would
    // otherwise be retried each tick for ever and hold every later one.
    // Every net object calls it as it unregisters, so it only notes the name;
    // the commands are dropped as they come to the head, and the current one
    // on its "not found" answer or its retry. Commands queued after the
    // object left wait for an object of that name as any other does.
    void ForgetCommandsNaming(const char* name);
    ULONG GetRequestedCount() const { return mRequested.load(); }
    ULONG GetNotAbortedCount() const { return mNotAborted.load(); }
    ULONG GetMadeCount() const { return mMade.load(); }
    int GetState() const { return mState.load(); }

private:
    void RunAction(int action, UWORD connectionId, UWORD handle);
    void DropCurrentCommand();
    // The current command names an object that left after it was queued.
    bool NamesADepartedObject(const sParameterLinkingCommand& command) const;
    // Drops such commands at the head, without a search.
    void SkipDepartedCommands();
    // The unit a connection reached is gone: the commands naming any other
    // unit go, the local ones are kept and the builder goes on with them.
    void AbortLinksToOtherUnits();
    void SendLinkRequest(UWORD method, UWORD toConnection, UWORD toHandle, UWORD subscriberConnection,
                         UWORD subscriberHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE datagram,
                         UBYTE sendNow);

    std::recursive_mutex mBuilderLock;
    std::atomic<int> mState{eIdle};
    sParameterLinkingCommand* mQueueHead = nullptr;
    sParameterLinkingCommand* mQueueTail = nullptr;
    UWORD mSourceConnectionId = 0xFFFF;
    UWORD mSourceHandle = 0xFFFF;
    UWORD mDestinationConnectionId = 0xFFFF;
    UWORD mDestinationHandle = 0xFFFF;
    cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour mBehaviour;
    cConnectionTerminatedBehaviourDelegate* mDelegate;
    bool mNotFoundReported = false;
    std::atomic<ULONG> mQueued{0};
    std::atomic<bool> mBusy{false};
    std::atomic<ULONG> mRequested{0};
    std::atomic<ULONG> mNotAborted{0};
    std::atomic<ULONG> mMade{0};
    unsigned long long mLastSequence = 0;
    // Names of objects that left while commands were waiting, with the
    // sequence of the last command queued then; emptied when the queue is.
    QHash<QByteArray, unsigned long long> mDeparted;
    // A failed search is retried on the next tick, not at once, so an object
    // that never appears cannot spin the dispatch thread.
    bool mRetryPending = false;
    UWORD mRetryConnectionId = 0xFFFF;
    UWORD mRetryHandle = 0xFFFF;
};

// The process-wide builder (made by InitialiseSyscall); declared here too so
// that code using the builder need not know where it is made.
extern cSystemBuilder* gSystemBuilder;
