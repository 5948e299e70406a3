/*
 * Hands the stored bypass flag to the driver, once at construction and again after later stores;
 * without a driver it is only stored.
 */
#include "KRX/KRXCommon/Expanders/Zv32DigitalInput.h"

cZv32DigitalInput::cZv32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver,
                                     UBYTE number, const char* name)
    : cZv32DigitalObject(storage, number, name, 1, 0, StorageGuards::kZv32DigitalInput), mDriver(driver)
{
    // The base constructor cannot reach this class's Drive(), so the restored value goes out here.
    Drive();
}

void cZv32DigitalInput::Drive()
{
    if (mDriver)
        mDriver->SetSRCBypass(mNumber, StoredValue() != 0);
}

void cDigitalInputDriverBase::SetRecallFilter(UBYTE input, bool filtered)
{
    if (cZv32DigitalInput* object = GetZv32DigitalInput(input))
        object->SetRecallFilter(filtered);
}
