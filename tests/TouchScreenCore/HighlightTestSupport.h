#pragma once
// A channel source for the highlight tests: a selected channel that the test
// sets, channels by key, and QML channel objects described by their object
// names ("type/number"); every channel answers as the test made it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KeyboardTestSupport.h"

#include <QObject>

#include <map>
#include <memory>
#include <utility>

class cTestHighlightChannels : public cHighlightChannelSource
{
public:
    cTestHighlightChannels() { SetInstance(this); }
    ~cTestHighlightChannels() override { SetInstance(nullptr); }

    // A channel of a kind with every processing block.
    static sHighlightChannel Full(eChannelStripType type, UBYTE number, sHighlightChannel::eKind kind)
    {
        sHighlightChannel c;
        c.mKey = sChannelStripKey(type, number);
        c.mKind = kind;
        c.mHasPreamp = c.mHasStereoImage = c.mHasPreampModel = c.mHasHPF = c.mHasLPF = c.mHasGate = c.mHasComp =
            c.mHasPEQ = c.mHasFXUnitPEQ = true;
        return c;
    }
    void Add(const sHighlightChannel& channel) { mChannels[Id(channel.mKey)] = channel; }
    void Select(const sChannelStripKey& key) { mSelected = key, mHasSelection = true; }
    void SelectNone() { mHasSelection = false; }
    // A QML channel object for a channel added before.
    QObject* Object(const sChannelStripKey& key)
    {
        mObjects.push_back(std::make_unique<QObject>());
        mObjects.back()->setObjectName(QString::number(Id(key)));
        return mObjects.back().get();
    }

    bool GetSelectedChannel(sHighlightChannel& channel) const override
    {
        return mHasSelection && GetChannel(mSelected, channel);
    }
    bool GetChannel(const sChannelStripKey& key, sHighlightChannel& channel) const override
    {
        const auto it = mChannels.find(Id(key));
        if (it == mChannels.end())
            return false;
        channel = it->second;
        return true;
    }
    bool DescribeChannel(const QObject* object, sHighlightChannel& channel) const override
    {
        if (!object)
            return false;
        const auto it = mChannels.find(object->objectName().toInt());
        if (it == mChannels.end())
            return false;
        channel = it->second;
        return true;
    }

private:
    static int Id(const sChannelStripKey& key) { return int(key.mType) * 256 + key.mNumber; }

    std::map<int, sHighlightChannel> mChannels;
    sChannelStripKey mSelected;
    bool mHasSelection = false;
    std::vector<std::unique_ptr<QObject>> mObjects;
};
