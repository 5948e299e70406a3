/*
 * Holds a copy of a delay time and a bypass flag and passes each on to the objects linked to it.
 * The constructor sets up the links, EntrypointMessage stores an incoming value and forwards the
 * message, and UpdateNewObject answers from the copy. The two values are independent: bypass does
 * not alter the delay that is passed on.
 */
#include "KRX/StageBox/Core/Processing/DelayIntermediate.h"

#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cDelayIntermediate::cDelayIntermediate(const char* name, const char* delay, const char* secondDelay)
    : cNetObject(name, kNumberOfParameters, false, false), mDelay(0), mBypass(false)
{
    CreateAssignments(delay, secondDelay);
}

cDelayIntermediate::~cDelayIntermediate()
{
    Unregister();
}

void cDelayIntermediate::CreateAssignments(const char* delay, const char* secondDelay)
{
    CreateAssignmentsUtility(delay, M_DELAY_AMOUNT, mObjectName, M_DELAY_AMOUNT, true, 0, 1);
    CreateAssignmentsUtility(delay, M_DELAY_BYPASS, mObjectName, M_DELAY_BYPASS, true, 0, 1);
    if (!secondDelay)
        return;
    // These links name this object first and the delay second, the reverse of the pair above, so
    // values go from here to the second delay. Without a second delay the set-up has already
    // ended.
    CreateAssignmentsUtility(mObjectName, M_DELAY_AMOUNT, secondDelay, M_DELAY_AMOUNT, false, 0, 1);
    CreateAssignmentsUtility(mObjectName, M_DELAY_BYPASS, secondDelay, M_DELAY_BYPASS, false, 0, 1);
}

void cDelayIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_DELAY_AMOUNT:
        if (!message.RequireLength(2, mObjectName))
            return;
        mDelay = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        break;
    case M_DELAY_BYPASS:
        if (!message.RequireLength(1, mObjectName))
            return;
        mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelayIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_DELAY_AMOUNT:
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(mDelay, 0);
        break;
    case M_DELAY_BYPASS:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Reached by the two cases that filled in a value; the default case has returned, so an old
    // payload left in the shared message is not sent.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}
