#include "KRX/StageBox/Core/Processing/AudioObject.h"

#include "KRX/StageBox/Core/ParameterPublisher.h"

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
    // Nothing linked to the parameter: the message need not even be built.
    if (!HasSubscribers(method))
        return;
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, method, value);
}

void cAudioObject::InformParameterUWORD(UWORD method, UWORD value)
{
    // Nothing linked to the parameter: the message need not even be built.
    if (!HasSubscribers(method))
        return;
    ParameterPublisher::PublishUWORD(*this, mSystemMessage, method, value);
}

void cAudioObject::InformParameterData(UWORD method, const UBYTE* data, UWORD length)
{
    // Nothing linked to the parameter: the message need not even be built.
    if (!HasSubscribers(method))
        return;
    ParameterPublisher::Publish(*this, mSystemMessage, method, data, length);
}

void cAudioObject::ReplyUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, method, value);
}

void cAudioObject::ReplyUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, method, value);
}
