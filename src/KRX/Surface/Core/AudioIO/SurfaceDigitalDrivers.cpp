/*
 * Builds the port objects for the surface's digital inputs and outputs and carries their settings
 * to the hardware. Each driver creates its numbered ports in the constructor, gives them its own
 * address, and deletes them in the destructor. Settings pass straight through: the local inputs
 * send them to the mic pre driver, the expander ports to the link. No driver keeps a copy, so a
 * setting made while its target is null is dropped.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalDrivers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPre,
                                                       cNonVolatileStorageManager& storage)
    : mMicPre(micPre), mInputs{}
{
    PortLookup::CreateNumbered(mInputs, "Surface Digital Input, Number %02d",
                               [&](UBYTE i, const char* name) { return new cZv32DigitalInput(storage, this, i, name); });
}

cSurfaceDigitalInputDriver::~cSurfaceDigitalInputDriver()
{
    // The ports were given this driver's address, so they are deleted while it still exists.
    PortLookup::DeleteAll(mInputs);
}

// Callers speak of bypass, the mic pre driver of a converter being on, so the flag is turned
// round: bypass true for input 0 becomes EnableAESInASRC(false). Input 1 is converter B; 2 and
// above are logged and ignored.
void cSurfaceDigitalInputDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (input >= kInputs) {
        QZ_ERROR("SetSRCBypass out of range");
        return;
    }
    if (!mMicPre)
        return;
    if (input == 0)
        mMicPre->EnableAESInASRC(!bypass);
    else
        mMicPre->EnableAESInBSRC(!bypass);
}

cZv32DigitalInput* cSurfaceDigitalInputDriver::GetZv32DigitalInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

cSurfaceCorvexDigitalInputDriver::cSurfaceCorvexDigitalInputDriver(cCorvexDriver* link,
                                                                   cNonVolatileStorageManager& storage)
    : mLink(link), mInputs{}
{
    PortLookup::CreateNumbered(mInputs, "Surface Corvex Digital Input, Number %02d",
                               [&](UBYTE i, const char* name) { return new cZv32DigitalInput(storage, this, i, name); });
}

cSurfaceCorvexDigitalInputDriver::~cSurfaceCorvexDigitalInputDriver()
{
    PortLookup::DeleteAll(mInputs);
}

// The flag is not turned round here, because the link's own call also speaks of bypass.
void cSurfaceCorvexDigitalInputDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (mLink)
        mLink->SetSRCBypass(input, bypass);
}

cZv32DigitalInput* cSurfaceCorvexDigitalInputDriver::GetZv32DigitalInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

cSurfaceCorvexDigitalOutputDriver::cSurfaceCorvexDigitalOutputDriver(cCorvexDriver* link,
                                                                     cNonVolatileStorageManager& storage)
    : mLink(link), mOutputs{}
{
    PortLookup::CreateNumbered(mOutputs, "Surface Corvex Digital Output, Number %02d", [&](UBYTE i, const char* name) {
        return new cZv32DigitalOutput(storage, this, i, name);
    });
}

cSurfaceCorvexDigitalOutputDriver::~cSurfaceCorvexDigitalOutputDriver()
{
    PortLookup::DeleteAll(mOutputs);
}

// Without a link the rate is forgotten, not held for later.
void cSurfaceCorvexDigitalOutputDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (mLink)
        mLink->SetSampleRate(output, rate);
}

cZv32DigitalOutput* cSurfaceCorvexDigitalOutputDriver::GetZv32DigitalOutput(UBYTE output) const
{
    return PortLookup::Get(mOutputs, output);
}
