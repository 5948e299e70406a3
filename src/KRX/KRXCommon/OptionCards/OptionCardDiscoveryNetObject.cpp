/*
 * Publishes which option card id sits in each slot, as one read-only parameter. The ids are fixed
 * at construction; a newly linked object receives the list, and attempts to set it are logged and
 * dropped.
 */
#include "KRX/KRXCommon/OptionCards/OptionCardDiscoveryNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"

cOptionCardDiscoveryNetObject::cOptionCardDiscoveryNetObject(const char* name, UBYTE count, UBYTE firstSlot,
                                                             const UBYTE* ids)
    : cNetObject(name, 1, false, false), mFirstSlot(firstSlot), mIds(ids, ids + count)
{
}

cOptionCardDiscoveryNetObject::~cOptionCardDiscoveryNetObject()
{
    Unregister();
}

// Starts with the count, then one slot and id pair per card: first slot 4 with ids 7 and 9 gives
// 2, 4, 7, 5, 9.
std::vector<UBYTE> cOptionCardDiscoveryNetObject::SlotList() const
{
    std::vector<UBYTE> list = {UBYTE(mIds.size())};
    for (size_t i = 0; i < mIds.size(); ++i) {
        list.push_back(UBYTE(mFirstSlot + i));
        list.push_back(mIds[i]);
    }
    return list;
}

void cOptionCardDiscoveryNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kSlotList) {
        QZ_ERROR("Option Card ID cannot be set");
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOptionCardDiscoveryNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != kSlotList) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const std::vector<UBYTE> list = SlotList();
    // Used for the addressing only; its single zero byte is replaced by the list on the next line.
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, 0);
    mSystemMessage.SetData(list.data(), UWORD(list.size()));
    SendSystemMessage();
}
