#pragma once
// The option-card slots of a unit. At construction it learns the card id of
// every slot (in the editor from the settings), creates the matching driver,
// enables the slot's outputs, lets the card set itself up and publishes the
// slot list.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <memory>
#include <string>
#include <vector>

class cNonVolatileStorageManager;
class cOptionCardDiscoveryNetObject;
class cOptionCardDriverBase;

class cPortBPlusManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kMaxSlots = 3;
    static constexpr UBYTE kOutputEnableAll = 0x70; // bits 4 to 6, one per slot; a cleared bit enables
    static constexpr UBYTE kAdapterId = 24;

    cPortBPlusManager(cUSBManager* manager, UBYTE slotCount, UBYTE firstSlot, UBYTE extra, UBYTE programmingPin,
                      UBYTE firstAddress0, UBYTE secondAddress0, UBYTE firstAddress1, UBYTE secondAddress1,
                      UBYTE firstAddress2, UBYTE secondAddress2, UBYTE enablePin, const char* discoveryName);
    ~cPortBPlusManager() override;

    bool USBSetup() override;
    void EnableOE(UBYTE slot);
    void CreateNetObjects(cNonVolatileStorageManager& storage);
    void SetRecallFilter(UBYTE slot, bool filtered);
    // The net objects of the fitted cards that scenes hold, in slot order.
    std::vector<std::string> GetNetObjectNames() const;

    UBYTE GetNumberOfSlots() const { return mSlots; }
    UBYTE GetFirstSlot() const { return mFirstSlot; }
    UBYTE GetCardId(UBYTE slot) const { return slot < mSlots ? mCardIds[slot] : 0; }
    cOptionCardDriverBase* GetDriver(UBYTE slot) const { return slot < mSlots ? mDrivers[slot] : nullptr; }
    cOptionCardDiscoveryNetObject* GetDiscoveryObject() const { return mDiscovery.get(); }
    UBYTE GetOutputEnableByte() const { return mOutputEnable; }
    UBYTE GetMaskByte() const { return mMaskByte; }

private:
    UBYTE mSlots;
    UBYTE mFirstSlot;
    UBYTE mExtra;
    UBYTE mProgrammingPin;
    UBYTE mFirstAddress[kMaxSlots];
    UBYTE mSecondAddress[kMaxSlots];
    UBYTE mEnablePin;
    UBYTE mHardwareStatus;
    UBYTE mMaskByte;
    std::unique_ptr<UBYTE[]> mCardIds;
    std::unique_ptr<cOptionCardDriverBase*[]> mDrivers;
    std::unique_ptr<cOptionCardDiscoveryNetObject> mDiscovery;
    UBYTE mOutputEnable;
    bool mStatusReadPending;
    bool mWaitPending;
    bool mOutputEnablePending;
};
