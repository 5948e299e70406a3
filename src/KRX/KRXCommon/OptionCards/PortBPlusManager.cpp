#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"
#include "KRX/KRXCommon/OptionCards/PortBAdapter.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusGigaVek.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusWaves3.h"
#include "KRX/KRXCommon/SettingsKeys.h"
#include "QZNet/Core/NetObject.h"

#include <algorithm>
#include <vector>

cPortBPlusManager::cPortBPlusManager(cUSBManager* manager, UBYTE slotCount, UBYTE firstSlot, UBYTE extra,
                                     UBYTE programmingPin, UBYTE firstAddress0, UBYTE secondAddress0,
                                     UBYTE firstAddress1, UBYTE secondAddress1, UBYTE firstAddress2,
                                     UBYTE secondAddress2, UBYTE enablePin, const char* discoveryName)
    : cUSBDriverBase(manager), mSlots(std::min(slotCount, kMaxSlots)), mFirstSlot(firstSlot), mExtra(extra),
      mProgrammingPin(programmingPin), mFirstAddress{firstAddress0, firstAddress1, firstAddress2},
      mSecondAddress{secondAddress0, secondAddress1, secondAddress2}, mEnablePin(enablePin), mHardwareStatus(0),
      mMaskByte(0), mCardIds(new UBYTE[kMaxSlots]()), mDrivers(new cOptionCardDriverBase*[kMaxSlots]()),
      mOutputEnable(kOutputEnableAll), mStatusReadPending(true), mWaitPending(false), mOutputEnablePending(false)
{
    if (slotCount > kMaxSlots)
        QZ_ERROR("Option card slots = %d, only %d kept", int(slotCount), int(kMaxSlots));
    if (mUSBManager)
        mUSBManager->USBSetPortPin(mEnablePin, false);
    AddDriver(kDriverId, 0);
    USBStart();

    const QString& key = mFirstSlot == 0 ? SETTING_MIX_RACK_OPTION_CARDS : SETTING_SURFACE_OPTION_CARDS;
    for (UBYTE slot = 0; slot < mSlots; ++slot) {
        UBYTE id = cPortBAdapter::ReadCardId(key, slot);
        if (id >= 2 && id <= 15)
            id = kAdapterId;
        mCardIds[slot] = id;
    }

    for (UBYTE slot = 0; slot < mSlots; ++slot) {
        cOptionCardDriverBase* driver = nullptr;
        switch (mCardIds[slot]) {
        case kAdapterId:
            driver = new cPortBAdapter(mUSBManager, mFirstAddress[slot], mSecondAddress[slot], UBYTE(mFirstSlot + slot));
            break;
        case 17:
        case 25:
            driver = new cPortBPlusGigaVek(mUSBManager, mFirstAddress[slot], mSecondAddress[slot]);
            break;
        case 18:
            driver = new cPortBPlusWaves3(mUSBManager, mFirstAddress[slot], mSecondAddress[slot]);
            break;
        default:
            break;
        }
        if (!driver)
            continue;
        mDrivers[slot] = driver;
        EnableOE(slot);
        driver->SetupCard();
    }

    if (mUSBManager)
        mUSBManager->USBSetPortPin(mEnablePin, true);

    std::vector<UBYTE> list(mSlots);
    for (UBYTE slot = 0; slot < mSlots; ++slot) {
        const auto* adapter = dynamic_cast<const cPortBAdapter*>(mDrivers[slot]);
        list[slot] = adapter ? adapter->GetCardId() : mCardIds[slot];
    }
    mDiscovery = std::make_unique<cOptionCardDiscoveryNetObject>(discoveryName, mSlots, mFirstSlot, list.data());
}

cPortBPlusManager::~cPortBPlusManager()
{
    for (UBYTE slot = 0; slot < mSlots; ++slot) {
        delete mDrivers[slot];
        mDrivers[slot] = nullptr;
    }
    mDiscovery.reset();
    if (mUSBManager)
        mUSBManager->USBSetPortPin(mProgrammingPin, true);
    RemoveDriver();
}

void cPortBPlusManager::EnableOE(UBYTE slot)
{
    if (slot < kMaxSlots)
        mOutputEnable = UBYTE(mOutputEnable & ~(1 << (4 + slot)));
    else
        QZ_ERROR("Invalid SlotNumber = %d", int(slot));
    mOutputEnablePending = true;
    USBStart();
}

void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    for (UBYTE slot = 0; slot < mSlots; ++slot)
        if (mDrivers[slot])
            mDrivers[slot]->CreateNetObjects(storage, UBYTE(mFirstSlot + slot));
}

void cPortBPlusManager::SetRecallFilter(UBYTE slot, bool filtered)
{
    if (slot < mSlots && mDrivers[slot])
        mDrivers[slot]->SetRecallFilter(filtered);
}

std::vector<std::string> cPortBPlusManager::GetNetObjectNames() const
{
    std::vector<std::string> names;
    for (UBYTE slot = 0; slot < mSlots; ++slot) {
        const cNetObject* object = mDrivers[slot] ? mDrivers[slot]->GetNetObject() : nullptr;
        if (object)
            names.emplace_back(object->GetObjectName());
    }
    return names;
}

bool cPortBPlusManager::USBSetup()
{
    if (!mStatusReadPending && mWaitPending && mUSBManager) {
        mWaitPending = false;
        mUSBManager->USBSetPortPin(mProgrammingPin, false);
    }
    return false;
}
