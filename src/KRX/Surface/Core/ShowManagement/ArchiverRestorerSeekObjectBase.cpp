#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include "QZNet/Core/QZNetMethods.h"

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char* name, bool tickScan)
    : cSeekObject(name, 0, tickScan, 0), mFound(false), mFoundConnectionId(INVALID_CONNECTION),
      mFoundHandle(INVALID_HANDLE)
{
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase() { Unregister(); }

void cArchiverRestorerSeekObjectBase::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    (void)name;
    if (connectionId == INVALID_CONNECTION)
        return;
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    mFound = true;
}
