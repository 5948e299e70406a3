/*
 * Keeps a sample rate as a four-byte stored value and hands it to the driver, if there is one.
 */
#include "KRX/KRXCommon/Expanders/Zv32DigitalOutput.h"

cZv32DigitalOutput::cZv32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver,
                                       UBYTE number, const char* name)
    : cZv32DigitalObject(storage, number, name, 4, eDigitalOutputSampleRate3, StorageGuards::kZv32DigitalOutput),
      mDriver(driver)
{
    // Runs here because the base constructor cannot reach this override, and mDriver is set by
    // now.
    Drive();
}

void cZv32DigitalOutput::Drive()
{
    if (mDriver)
        mDriver->SetSampleRate(mNumber, eDigitalOutputSampleRate(StoredValue()));
}

void cDigitalOutputDriverBase::SetRecallFilter(UBYTE output, bool filtered)
{
    if (cZv32DigitalOutput* object = GetZv32DigitalOutput(output))
        object->SetRecallFilter(filtered);
}
