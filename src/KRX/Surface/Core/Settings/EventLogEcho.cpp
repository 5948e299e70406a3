/*
 * Relays messages on methods 0x1000 to 0x1007 to the linked objects without storing their
 * contents; a new link on two of those methods triggers an empty sync request instead of a reply.
 */
#include "KRX/Surface/Core/Settings/EventLogEcho.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"

cEventLogEcho::cEventLogEcho(const char* name) : cNetObject(name, kNumberOfParameters, false, false) {}

cEventLogEcho::~cEventLogEcho()
{
    Unregister();
}

void cEventLogEcho::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod >= M_FIRST && message.mMethod < M_FIRST + kNumberOfParameters) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // No value is held here to send to the new object, so the linked objects are asked instead.
    if (sourceMethod == 0x1001 || sourceMethod == 0x1002) {
        RequestSync();
        return;
    }
    QZ_ERROR("UpdateNewObject method undefined");
}

void cEventLogEcho::RequestSync()
{
    mOutMessage.SetLength(0);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, M_SYNC_REQUEST);
}
