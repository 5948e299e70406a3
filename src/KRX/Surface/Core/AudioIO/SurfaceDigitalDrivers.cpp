#include "KRX/Surface/Core/AudioIO/SurfaceDigitalDrivers.h"

#include "Common/Qt/DebugTrace.h"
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
    PortLookup::DeleteAll(mInputs);
}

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
