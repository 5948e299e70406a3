/*
 * Keeps trying to find a named engine object: ActionTick counts ticks while nothing is found or
 * pending and seeks again when the interval is up, and FoundObject ends this by storing the
 * address. A failed find restarts the count, so the next wait runs from the failure.
 */
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include "QZNet/Core/QZNetMethods.h"

#include <QByteArray>

#include <algorithm>

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char* name)
    : cSeekObject(name, 0, true, 0), mFound(false), mFoundConnectionId(INVALID_CONNECTION),
      mFoundHandle(INVALID_HANDLE), mSeekRetryTicks(0), mSeekRetryInterval(kFirstSeekRetryTicks)
{
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase() { Unregister(); }

void cArchiverRestorerSeekObjectBase::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    (void)name;
    if (connectionId == INVALID_CONNECTION) {
        mSeekRetryTicks = 0;
        return;
    }
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    mFound = true;
}

void cArchiverRestorerSeekObjectBase::ActionTick()
{
    if (mFound || IsSeekPending() || GetSeekPath()[0] == '\0')
        return;
    if (++mSeekRetryTicks < mSeekRetryInterval)
        return;
    mSeekRetryTicks = 0;
    // The waits run 50, 100, 200, 400, 800 and 1600 ticks, then stay at 3000, since 3200 is
    // capped.
    mSeekRetryInterval = std::min(2 * mSeekRetryInterval, kLongestSeekRetryTicks);
    const QByteArray path(GetSeekPath());
    SeekObject(path.constData());
}
