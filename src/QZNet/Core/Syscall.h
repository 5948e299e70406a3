#pragma once
// The free functions through which the whole program reaches the registry
// router, the system builder and the network.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ConnectionTerminatedBehaviourDelegate.h"

#include <atomic>

class cQZNetMessage;
class cRegistryRouter;
class cSystemBuilder;
class QMutex;
class QWaitCondition;

extern cRegistryRouter* gRegistryRouter;
extern cSystemBuilder* gSystemBuilder;

// The dispatch thread's wait condition while that thread exists, else none.
// It is signalled under SyscallWaitMutex() after every post.
extern std::atomic<QWaitCondition*> gSyscallWaitCondition;
QMutex& SyscallWaitMutex();
// Set by the dispatch thread, under SyscallWaitMutex(), just before it looks at the
// queue for the last time and sleeps; posters take the mutex to wake it only then.
extern std::atomic<bool> gSyscallThreadSleeping;
QWaitCondition& SyscallWaitConditionObject();

// Creates the router (and, when asked, the default builder "QZNet System
// Builder"), then initialises the network layer when one is installed.
void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createSystemBuilder);
void SetSystemBuilder(cSystemBuilder* builder);
void UninitialiseSyscall();

bool SyscallGetStartTicks();
void SyscallSetStartTicks(bool start);

void SyscallSendMessage(cQZNetMessage& message);
void SyscallSendDatagramMessage(const cQZNetMessage& message);
void SyscallMessagesPollLock();
void SyscallMessagesPollUnLock();
// True on a thread that holds the poll lock (false without a router).
bool SyscallMessagesPollLockHeld();
int SyscallGetNumberOfMessagesInBuffer();

// The dispatch thread's wait for work: returns when the local queue holds a
// message, when `running` (if given) turns false, or after timeoutMs. It may
// first look again for a few tens of microseconds, yielding the processor,
// because a reply often follows a send that closely and a sleep costs a
// wake-up; it does so only while such looks have lately paid
// (cDispatchSpinPolicy), so a system at rest sleeps at once. Then it sleeps on
// the wait condition. False when it timed out with nothing queued.
bool SyscallWaitForMessages(int timeoutMs, const std::atomic<bool>* running = nullptr);

// Waits, sleeping 1 ms between looks, until the system builder is idle or
// timeoutMs has passed. On time-out the builder's current link is reported as
// an error and false returned. Never call it while holding the poll lock.
bool SyscallWaitForSystemBuilderIdle(int timeoutMs);

// RAII holder of the poll lock for code on other threads.
class cSyscallPollLocker
{
public:
    cSyscallPollLocker() { SyscallMessagesPollLock(); }
    ~cSyscallPollLocker() { SyscallMessagesPollUnLock(); }
    cSyscallPollLocker(const cSyscallPollLocker&) = delete;
    cSyscallPollLocker& operator=(const cSyscallPollLocker&) = delete;
};
