#pragma once
// Publishes which card sits in which option-card slot of a unit, so that the
// touch screen and a connected editor can show it. The list is fixed when the
// unit is built.
#include "QZNet/Core/NetObject.h"

#include <cstddef>
#include <vector>

class cOptionCardDiscoveryNetObject : public cNetObject
{
public:
    static constexpr UWORD kSlotList = 0x1000;

    cOptionCardDiscoveryNetObject(const char* name, UBYTE count, UBYTE firstSlot, const UBYTE* ids);
    ~cOptionCardDiscoveryNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Count, then (slot number, card id) per slot.
    std::vector<UBYTE> SlotList() const;

private:
    UBYTE mFirstSlot;
    std::vector<UBYTE> mIds;
};
