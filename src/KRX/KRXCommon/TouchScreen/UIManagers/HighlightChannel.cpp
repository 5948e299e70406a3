/*
 * Keeps one shared pointer to the channel source, which it never deletes; Describe returns false
 * and leaves the channel untouched when either the object or the source is null.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"

namespace HighlightChannelLocal {
cHighlightChannelSource* gSource = nullptr;
}

void cHighlightChannelSource::SetInstance(cHighlightChannelSource* source) { HighlightChannelLocal::gSource = source; }

cHighlightChannelSource* cHighlightChannelSource::Instance() { return HighlightChannelLocal::gSource; }

bool cHighlightChannelSource::Describe(const QObject* object, sHighlightChannel& channel)
{
    const cHighlightChannelSource* source = Instance();
    return object && source && source->DescribeChannel(object, channel);
}
