/*
 * Exchanges whole view lists with the surface's store as single messages of one parameter. An
 * arriving list enters at EntrypointMessage, is kept under a mutex and announced by a signal,
 * after which a receiver fetches its own copy with GetConfigMessage. In the other direction
 * SendConfigMessage packs all configurations into one message and informs the linked objects.
 */
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>

cSouthConfigClient::cSouthConfigClient(const char* name, eTouchScreenType type, QObject* parent)
    : QObject(parent), cNetObject(name, 1, false, false), meType(type)
{
}

cSouthConfigClient::~cSouthConfigClient() { Unregister(); }

QByteArray cSouthConfigClient::StoreName(eTouchScreenType type)
{
    switch (type) {
    case eTouchScreenProcessing:
    case eTouchScreenUnified: return QByteArray(cSurfacePrefix::Get()) + "South Processing Config Manager";
    case eTouchScreenSettings: return QByteArray(cSurfacePrefix::Get()) + "South Settings Config Manager";
    default: return QByteArray();
    }
}

void cSouthConfigClient::Link()
{
    const QByteArray store = StoreName(meType);
    if (store.isEmpty() || !gSystemBuilder)
        return;
    const sParameterLinkingCommand command = CreateLinkingCommand(store.constData(), kConfigParameter, GetObjectName(),
                                                                  kConfigParameter, true, 0, 1);
    gSystemBuilder->AddLinkCommandToList(command, true);
}

// Works in two passes, first adding up the record lengths and then writing. Both loops must skip
// the same entries, and a record's CalculateMessageLength must agree with what its FillMessage
// writes. An empty list is still sent, as the leading byte alone.
void cSouthConfigClient::SendConfigMessage(QList<cSouthConfigBase*> configs)
{
    cQZNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = kConfigParameter;
    int length = 1;
    for (cSouthConfigBase* config : configs)
        if (config && config->GetConfigData())
            length += config->GetConfigData()->CalculateMessageLength();
    // The length field is a UWORD, so a larger sum would be cut by the cast below: 65537 would
    // become 1.
    if (length > 0xFFFF) {
        QZ_ERROR("South view list of %d bytes is too long to send", length);
        return;
    }
    message.SetLength(static_cast<UWORD>(length));
    message.SetDataBufferUBYTE(1, 0);
    int position = 1;
    for (cSouthConfigBase* config : configs)
        if (config && config->GetConfigData())
            config->GetConfigData()->FillMessage(message, position);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

cQZNetMessage cSouthConfigClient::GetConfigMessage()
{
    std::lock_guard<std::mutex> lock(mMessageLock);
    return mConfigMessage;
}

void cSouthConfigClient::SetConfigMessage(const cQZNetMessage& message)
{
    {
        // The inner block releases the mutex before the signal goes out. A directly connected slot
        // may call GetConfigMessage, which takes the same non-recursive mutex and would otherwise
        // deadlock.
        std::lock_guard<std::mutex> lock(mMessageLock);
        mConfigMessage = message;
    }
    emit NewConfigMessage();
}

void cSouthConfigClient::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kConfigParameter) {
        SetConfigMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
