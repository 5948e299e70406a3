/*
 * Gives the drivers one guarded way to create and name their net object, and a counter that thins
 * out read announcements.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/LocalName.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/Syscall.h"

namespace QtSignalSlotDriverSupport {

bool CreateNetObjectOnce(cNetObject*& object, const QString& name,
                         const std::function<cNetObject*(const char*)>& create)
{
    return CreateNetObjectOnce(object, LocalName(name).constData(), create);
}

bool CreateNetObjectOnce(cNetObject*& object, const char* name,
                         const std::function<cNetObject*(const char*)>& create)
{
    if (!name || !*name)
        return false;
    if (object) {
        QZ_ERROR("Driver already has a net object");
        return false;
    }
    // Held until the return, so the object is built and stored in the driver's pointer under one
    // lock.
    cSyscallPollLocker lock;
    object = create(name);
    return true;
}

const char* NameOf(const cNetObject* object) { return object ? object->GetObjectName() : ""; }

bool CountRead(UBYTE& counter, UBYTE divider)
{
    // With divider 50 the 50th read returns true and restarts the count; divider 0 matches when
    // the byte wraps, on every 256th read.
    if (++counter != divider)
        return false;
    counter = 0;
    return true;
}

} // namespace QtSignalSlotDriverSupport
