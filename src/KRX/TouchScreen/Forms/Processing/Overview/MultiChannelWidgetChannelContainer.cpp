/*
 * Stores a strip's channel before signalling, so QML bindings read the new one.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidgetChannelContainer.h"

void cMultiChannelWidgetChannelContainer::SetChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    emit channelChanged();
}
