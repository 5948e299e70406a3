/*
 * Turns the surface's AES sample rate into an on or off command for the converter of the local AES
 * outputs. The constructor queues a link from the rate setting to this object's own parameter, and
 * values then arrive through EntrypointMessage.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalSampleRateController.h"

#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cSurfaceDigitalSampleRateController::cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver* driver)
    : cNetObject(kName, 1, false, false), mDriver(driver)
{
    CreateAssignments();
}

cSurfaceDigitalSampleRateController::~cSurfaceDigitalSampleRateController()
{
    Unregister();
}

void cSurfaceDigitalSampleRateController::CreateAssignments()
{
    CreateAssignmentsUtility(kSourceName, kSampleRate, kName, kSampleRate, false, 0, 1);
}

void cSurfaceDigitalSampleRateController::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kSampleRate) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    // A value of 2 passes false, which sets the driver's off bit; 1 or 3 passes true and clears
    // it.
    if (mDriver)
        mDriver->EnableAESOutSRC(message.GetDataBufferUBYTE(0) != kBypassedRate);
}
