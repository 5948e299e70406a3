/*
 * Keeps the last assigned, bypass and level flags and relays each accepted message to the linked
 * objects. Methods 0x1000 to 0x1002 map directly onto indexes 0 to 2 of the value array, and that
 * index also picks the reply for a new subscriber.
 */
#include "KRX/StageBox/Core/Processing/InsertIntermediate.h"

#include "KTS-Standards/ValueEncodings.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

cInsertIntermediate::cInsertIntermediate(const char* name, const char* first, const char* second)
    : cNetObject(name, kNumberOfParameters, false, false), mValues{false, false, false}
{
    for (UWORD m = 0x1000; m <= 0x1002; ++m)
        CreateAssignmentsUtility(first, m, mObjectName, m, true, 0, 1);
    // Each half is assigned by the channel mapper on its own: only bypass and level are passed on.
    if (second)
        for (UWORD m = 0x1001; m <= 0x1002; ++m)
            CreateAssignmentsUtility(mObjectName, m, second, m, false, 0, 1);
}

cInsertIntermediate::~cInsertIntermediate()
{
    Unregister();
}

void cInsertIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    // The subtraction is done in int so that a method below 0x1000 turns negative and is sent to
    // the base class: 0x1002 gives 2, 0x0FFF gives -1.
    const int index = int(message.mMethod) - 0x1000;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    // The value is stored before relaying and not compared with the old one, so repeats are
    // relayed too.
    mValues[index] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cInsertIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - 0x1000;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(mValues[index]));
    SendSystemMessage();
}
