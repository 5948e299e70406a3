/*
 * Creates, looks up and deletes the numbered digital channel objects, with one set of templates
 * serving inputs and outputs. Each driver fills its array from slot 0 up to its clamped count, and
 * lookups and deletion use that same count. A setting passed to a driver goes straight on to the
 * link, and is dropped when the link is null.
 */
#include "KRX/KRXCommon/Expanders/CorvexDigitalDrivers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"

#include <algorithm>
#include <cstdio>

namespace CorvexDigitalDrivers {
// Slots count from 0 but names from 1, so slot 0 with a format such as "In %d" becomes "In 1". The
// format must take exactly one int, and names are cut at 63 characters.
template <typename tObject, typename tDriver>
void CreateNumbered(tObject** objects, UBYTE count, const char* format, cNonVolatileStorageManager& storage,
                    tDriver* driver)
{
    for (UBYTE i = 0; i < count; ++i) {
        char name[64];
        snprintf(name, sizeof(name), format, int(i + 1));
        objects[i] = new tObject(storage, driver, i, name);
    }
}

template <typename tObject>
void DeleteNumbered(tObject** objects, UBYTE count)
{
    for (UBYTE i = 0; i < count; ++i) {
        delete objects[i];
        objects[i] = nullptr;
    }
}

template <typename tObject>
tObject* GetNumbered(tObject* const* objects, UBYTE count, UBYTE number)
{
    // Numbers are zero-based: with a count of 4, 3 is the last valid one, and 4 is logged and
    // gives null, which callers must handle.
    if (number >= count) {
        QZ_ERROR("Invalid Port Number %d", int(number));
        return nullptr;
    }
    return objects[number];
}
} // namespace CorvexDigitalDrivers

cCorvexDigitalInputDriver::cCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                                     const char* nameFormat, UBYTE inputs)
    : mLink(link), mInputCount(std::min(inputs, kMaxInputs)), mInputs{}
{
    // The objects receive this driver while it is still being constructed; the link and count are
    // already set, but slots not yet filled read as null.
    CorvexDigitalDrivers::CreateNumbered(mInputs, mInputCount, nameFormat, storage,
                                         static_cast<cDigitalInputDriverBase*>(this));
}

cCorvexDigitalInputDriver::~cCorvexDigitalInputDriver()
{
    CorvexDigitalDrivers::DeleteNumbered(mInputs, mInputCount);
}

void cCorvexDigitalInputDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (mLink)
        mLink->SetSRCBypass(input, bypass);
}

cZv32DigitalInput* cCorvexDigitalInputDriver::GetZv32DigitalInput(UBYTE input) const
{
    return CorvexDigitalDrivers::GetNumbered(mInputs, mInputCount, input);
}

cCorvexDigitalOutputDriver::cCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                                       const char* nameFormat, UBYTE outputs)
    : mLink(link), mOutputCount(std::min(outputs, kMaxOutputs)), mOutputs{}
{
    CorvexDigitalDrivers::CreateNumbered(mOutputs, mOutputCount, nameFormat, storage,
                                         static_cast<cDigitalOutputDriverBase*>(this));
}

cCorvexDigitalOutputDriver::~cCorvexDigitalOutputDriver()
{
    CorvexDigitalDrivers::DeleteNumbered(mOutputs, mOutputCount);
}

void cCorvexDigitalOutputDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (mLink)
        mLink->SetSampleRate(output, rate);
}

cZv32DigitalOutput* cCorvexDigitalOutputDriver::GetZv32DigitalOutput(UBYTE output) const
{
    return CorvexDigitalDrivers::GetNumbered(mOutputs, mOutputCount, output);
}
