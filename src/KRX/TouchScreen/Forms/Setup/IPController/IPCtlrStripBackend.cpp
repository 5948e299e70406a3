/*
 * Holds colours and texts as QObjects whose setters store the value before they signal, so a
 * reader that answers the signal gets the new one. A strip backend makes its objects once, as its
 * own children, so they go with it.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cColourAndTextObject::cColourAndTextObject(QObject* parent) : QObject(parent) {}

void cColourAndTextObject::SetColour(QColor Colour)
{
    mColour = Colour;
    emit ColourChanged();
}

void cColourAndTextObject::SetText1(const QString& text)
{
    mText1 = text;
    emit Text1Changed();
}

void cColourAndTextObject::SetText2(const QString& text)
{
    mText2 = text;
    emit Text2Changed();
}

void cColourAndTextObject::FollowChannel(cChannel* channel)
{
    // The old channel is disconnected first and can no longer set the colour. The present colour
    // stays until the new channel signals a change.
    if (mChannel)
        disconnect(static_cast<cChannel*>(mChannel.data()), qOverload<QColor>(&cChannel::ColourChanged), this, &cColourAndTextObject::SetColour);
    mChannel = channel;
    if (channel)
        connect(channel, qOverload<QColor>(&cChannel::ColourChanged), this, &cColourAndTextObject::SetColour);
}

cChannel* cColourAndTextObject::GetFollowedChannel() const { return static_cast<cChannel*>(mChannel.data()); }

cIPCtlrStripBackend::cIPCtlrStripBackend(UBYTE count, QObject* parent) : QObject(parent)
{
    for (UBYTE i = 0; i < count; ++i)
        mObjects.append(new cColourAndTextObject(this));
}

cColourAndTextObject* cIPCtlrStripBackend::GetObject(int index) const
{
    return index >= 0 && index < mObjects.size() ? static_cast<cColourAndTextObject*>(mObjects.at(index)) : nullptr;
}
