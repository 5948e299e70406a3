/*
 * Takes the talkback state from the first byte of its one parameter's message and hands it to the
 * holder as a bool; a message that fails the length check changes nothing, and other methods go to
 * the base class.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KTS-Standards/ValueEncodings.h"

cUIChannelMapperListener::cUIChannelMapperListener(cUIManagerHolder* holder)
    : cNetObject(kObjectName, kNumberOfParameters, false, false), mHolder(holder)
{
}

cUIChannelMapperListener::~cUIChannelMapperListener() { Unregister(); }

void cUIChannelMapperListener::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_TALKBACK_STATE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    mHolder->SetTalkbackState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
