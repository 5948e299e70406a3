#pragma once
// Shows and changes the side-chain source of the surface's selected channel,
// for its compressor or its gate, through a link with the surface's channel
// selector.
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelStripKeyMetaType.h"
#include "QZNet/Core/NetObject.h"

#include <QMetaType>
#include <QObject>

class cSideChainSelectQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kChannelSelectorName = "Control Surface Channel Selector Lite";
    static constexpr UWORD kGateSideChainSource = 0x1020;
    static constexpr UWORD kCompressorSideChainSource = 0x1051;

    cSideChainSelectQObject(QObject* parent, const char* name);
    ~cSideChainSelectQObject() override;

    // Queues a two-way link with the selector's compressor or gate source,
    // asking for its current value; earlier links stay.
    void LinkToChannelSelector(bool Compressor);
    // Hands the new source to this object on the dispatch thread, which
    // passes it on to the selector like a value received.
    void SetChannel(sChannelStripKey Key);

    void EntrypointMessage(cQZNetMessage& message) override;

signals:
    void NetworkSelectedSource(sChannelStripKey TargetChannelStripKey);
};

