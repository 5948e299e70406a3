#pragma once
// The net object of a non-polling switch driver: one switch parameter whose
// queued values all go out, in order, on the next tick.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>

#include <deque>

class cQtSignalSlotSwitchNonPollingDriver;

class cQtSignalSlotSwitchNonPollingNetObject : public cNetObject
{
public:
    static constexpr UWORD kSwitchMethod = 4096;

    cQtSignalSlotSwitchNonPollingNetObject(const char* name, cQtSignalSlotSwitchNonPollingDriver& driver);
    ~cQtSignalSlotSwitchNonPollingNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void AddValueToOutgoingQueue(UBYTE value);

private:
    cQtSignalSlotSwitchNonPollingDriver& mDriver;
    QMutex mQueueMutex;
    std::deque<UBYTE> mOutgoing;
};
