/*
 * Holds one on/off byte and keeps its subscribers in step. A state message replaces the byte and
 * is relayed, while a non-zero press flips it and sends out the result; a subscriber that joins
 * later is sent the current byte.
 */
#include "KRX/TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

cEastSwitchIntermediate::cEastSwitchIntermediate(const char* name) : cNetObject(name, 2, false, false) {}

cEastSwitchIntermediate::~cEastSwitchIntermediate()
{
    Unregister();
}

void cEastSwitchIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_STATE:
        if (message.RequireLength(1, GetObjectName())) {
            mState = message.GetDataBufferUBYTE(0);
            // Passed on to everyone but the sender.
            InformOtherObjects(message);
        }
        return;
    case M_PRESS:
        if (message.RequireLength(1, GetObjectName()) && message.GetDataBufferUBYTE(0) != 0)
            ToggleSwitch();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cEastSwitchIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != M_STATE) {
        QZ_ERROR("Method undefined at this level: %d", int(sourceMethod));
        return;
    }
    SendBytes(connectionId, handle, destinationMethod, &mState, 1);
}

void cEastSwitchIntermediate::ToggleSwitch()
{
    // Any non-zero state counts as on, so a received 5 goes to 0 on the first press and to 1 on
    // the next.
    mState = mState ? 0 : 1;
    SendState();
}

void cEastSwitchIntermediate::SendState()
{
    InformBytes(M_STATE, &mState, 1);
}
