#pragma once
// The highlight overlays' view of the channel model: the holder's selected
// channel, the channel of a strip key in the current configuration, and a
// channel object that QML hands over, each described by what its kind and
// configuration give it (the preamp only where the channel's type can have one
// and its input comes from a socket that has one).
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"

class cChannel;
class cUIManagerHolder;

class cUIHighlightChannelSource : public cHighlightChannelSource
{
public:
    explicit cUIHighlightChannelSource(const cUIManagerHolder* holder) : mHolder(holder) {}

    static sHighlightChannel FromChannel(const cChannel& channel);

    bool GetSelectedChannel(sHighlightChannel& channel) const override;
    bool GetChannel(const sChannelStripKey& key, sHighlightChannel& channel) const override;
    bool DescribeChannel(const QObject* object, sHighlightChannel& channel) const override;

private:
    static bool FromPointer(const cChannel* found, sHighlightChannel& channel);

    const cUIManagerHolder* mHolder;
};
