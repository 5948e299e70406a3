#pragma once
// "Processing Ordering NetObject": the processing form's view of whether an
// input's parametric EQ runs before or after its compressor. Parameter 0
// mirrors the selected channel's order; parameter 1 pushes one order to
// every input channel.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cProcessingOrderingNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Processing Ordering NetObject";
    static constexpr UWORD M_CHANNEL_ORDER = 0x1000;
    static constexpr UWORD M_GLOBAL_ORDER = 0x1001;

    explicit cProcessingOrderingNetObject(QObject* parent = nullptr);
    ~cProcessingOrderingNetObject() override;

    bool GetPEQComp() const { return mPEQComp.load(std::memory_order_relaxed); }
    // Sends the selected channel's order; no signal.
    void SetChannelPEQComp(bool PEQComp);
    // Stores and announces an order; nothing is sent.
    void StoreChannelPEQComp(bool PEQComp);
    // Sends the order to every input channel, then stores and announces it.
    void SetGlobalPEQComp(bool PEQComp);

    void EntrypointMessage(cQZNetMessage& message) override;

signals:
    void PEQCompOrderingChanged(bool PEQComp);

private:
    void Send(UWORD method, bool PEQComp);

    // Set by the form's thread and by messages on the dispatch thread.
    std::atomic<bool> mPEQComp{false};
};
