/*
 * Holds a copy of a side chain source and relays it between clients and one or two select objects.
 * An incoming source is checked for length, stored and passed on to the linked objects, and the
 * stored copy answers objects that link later.
 */
#include "KRX/StageBox/Core/Processing/SideChainSelectIntermediate.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* first, const char* second)
    : cNetObject(name, 1, false, false), mSourceType(0), mSourceNumber(0)
{
    // A null second name leaves only the link with the first object, as a mono channel needs.
    CreateAssignmentsUtility(first, PARAMETER_BASE, mObjectName, PARAMETER_BASE, true, 0, 1);
    if (second)
        CreateAssignmentsUtility(mObjectName, PARAMETER_BASE, second, PARAMETER_BASE, false, 0, 0);
}

cSideChainSelectIntermediate::~cSideChainSelectIntermediate()
{
    Unregister();
}

void cSideChainSelectIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(2, mObjectName))
        return;
    // Stored before forwarding, so an object that links later is answered with the same two bytes.
    mSourceType = message.GetDataBufferUBYTE(0);
    mSourceNumber = message.GetDataBufferUBYTE(1);
    InformOtherObjects(message);
}

void cSideChainSelectIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE bytes[2] = {mSourceType, mSourceNumber};
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetData(bytes, 2);
    SendSystemMessage();
}
