/*
 * Exchanges one text with the linked objects and remembers the last one. Receiving and sending
 * both store the text before they announce or send it, so a StringChanged receiver that sends the
 * same text back stops at the comparison. A newly linked object gets the stored text without a
 * comparison.
 */
#include "QtGUIComponents/QZNetDrivers/StringNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

cStringNetObject::cStringNetObject(const char* name) : QObject(nullptr), cNetObject(name, 1, false, false) {}

cStringNetObject::~cStringNetObject() { Unregister(); }

void cStringNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kStringParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Up to the first NUL, and never past the message's own bytes.
    const char* data = reinterpret_cast<const char*>(message.GetDataBuffer());
    // The bytes O, n, NUL have message length 3 and give 2; without a NUL the whole message is
    // text.
    const int length = int(qstrnlen(data, message.GetLength()));
    const QString text = QString::fromLatin1(data, length);
    if (text == mString)
        return;
    mString = text;
    emit StringChanged(text);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod != kStringParameter) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    const QByteArray bytes = mString.toLocal8Bit();
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    // The extra byte is the NUL that QByteArray keeps behind its data, so an empty text still goes
    // out as one byte.
    mSystemMessage.SetData(bytes.constData(), UWORD(bytes.size() + 1));
    SendSystemMessage();
}

void cStringNetObject::SendStringMessage(const QString& text)
{
    // mString starts out empty, so an empty text given first is not sent.
    if (text == mString)
        return;
    mString = text;
    const QByteArray bytes = text.toLocal8Bit();
    InformBytes(kStringParameter, bytes.constData(), UWORD(bytes.size() + 1));
}
