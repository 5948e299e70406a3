#include "KRX/StageBox/Core/Processing/AudioObject.h"

#include "QZNet/Core/QZNetMethods.h"

cAudioObject::cAudioObject(const char* name, UWORD numberOfParameters, bool scanned)
    : cNetObject(name, numberOfParameters, scanned, false), mAllowInformOtherObjects(true)
{
}

cAudioObject::~cAudioObject()
{
    Unregister();
}

void cAudioObject::InformOtherObjects(const cQZNetMessage& message)
{
    if (mAllowInformOtherObjects)
        cNetObject::InformOtherObjects(message);
}

void cAudioObject::InformParameterUBYTE(UWORD method, UBYTE value)
{
    InformParameterData(method, &value, 1);
}

void cAudioObject::InformParameterUWORD(UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    InformParameterData(method, bytes, 2);
}

void cAudioObject::InformParameterData(UWORD method, const UBYTE* data, UWORD length)
{
    // Nothing linked to the parameter: the message need not even be filled.
    if (!HasSubscribers(method))
        return;
    // No connection matches the invalid id, so nobody is skipped as the sender.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(data, length);
    InformOtherObjects(mSystemMessage);
}

void cAudioObject::ReplyUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    SendSystemMessage();
}

void cAudioObject::ReplyUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    SendSystemMessage();
}
