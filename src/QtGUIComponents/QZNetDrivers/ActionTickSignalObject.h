#pragma once
// Lets an object that is not on the network have one of its operations run
// once, on the syscall thread, at the next network tick.
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cActionTickSignalParent
{
public:
    virtual ~cActionTickSignalParent() = default;
    virtual void ActionTickCall() = 0;
};

class cActionTickSignalObject : public cNetObject
{
public:
    cActionTickSignalObject(const char* name, cActionTickSignalParent* parent);
    ~cActionTickSignalObject() override;

    // Any thread: the parent's ActionTickCall runs once at the next tick.
    void RequestCall() { mCallRequested.store(true, std::memory_order_relaxed); }
    bool IsCallRequested() const { return mCallRequested.load(std::memory_order_relaxed); }

    void ActionTick() override;

private:
    cActionTickSignalParent* mParent;
    // Set on the GUI thread, taken on the syscall thread.
    std::atomic<bool> mCallRequested;
};
