#pragma once
// What the copy/paste/reset and listen overlays need to know of a channel, and
// where they ask for it: the channel model answers through a source set once
// it exists (the selected channel, a channel by key, a channel object handed
// over by QML). With no source every lookup finds no channel, so the overlays
// stay hidden except for targets that need none.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

class QObject;

struct sHighlightChannel
{
    // The overlays' grouping of channels: 0 input, 1 mix bus, 2 FX return;
    // anything else is treated alike.
    enum eKind : int { eInput = 0, eMix = 1, eFXReturn = 2, eOther = 3 };

    sChannelStripKey mKey;
    eKind mKind = eOther;
    // The channel's type can have a preamp and its input comes from a socket
    // that has one.
    bool mHasPreamp = false;
    bool mHasStereoImage = false;
    bool mHasPreampModel = false;
    bool mHasHPF = false;
    bool mHasLPF = false;
    bool mHasGate = false;
    bool mHasComp = false;
    bool mHasPEQ = false;
    bool mHasFXUnitPEQ = false;
};

class cHighlightChannelSource
{
public:
    virtual ~cHighlightChannelSource() = default;
    // The channel selected on the touch screen; false when none is.
    virtual bool GetSelectedChannel(sHighlightChannel& channel) const = 0;
    // The channel of a strip key; false when it does not exist.
    virtual bool GetChannel(const sChannelStripKey& key, sHighlightChannel& channel) const = 0;
    // A channel object as QML hands it over; false for none.
    virtual bool DescribeChannel(const QObject* object, sHighlightChannel& channel) const = 0;

    // GUI thread: the overlays ask only there.
    static void SetInstance(cHighlightChannelSource* source);
    static cHighlightChannelSource* Instance();
    // The current source's description of a channel object; false without
    // an object or a source.
    static bool Describe(const QObject* object, sHighlightChannel& channel);
};
