#pragma once
// Base of the areas held by one engine object: a seek object that finds the
// object by name and remembers where it lives. Objects that the surface makes
// later than the show file manager are waited for: a failed find is tried
// again on the tick, at intervals that double up to a minute.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "QZNet/Core/SeekObject.h"

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    static constexpr int kFirstSeekRetryTicks = 50;
    static constexpr int kLongestSeekRetryTicks = 3000;

    explicit cArchiverRestorerSeekObjectBase(const char* name);
    ~cArchiverRestorerSeekObjectBase() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    // Derived classes that watch the tick themselves call this first.
    void ActionTick() override;

    bool IsFound() const { return mFound; }
    UWORD GetFoundConnectionId() const { return mFoundConnectionId; }
    UWORD GetFoundHandle() const { return mFoundHandle; }

protected:
    bool mFound;
    UWORD mFoundConnectionId;
    UWORD mFoundHandle;

private:
    int mSeekRetryTicks;
    int mSeekRetryInterval;
};
