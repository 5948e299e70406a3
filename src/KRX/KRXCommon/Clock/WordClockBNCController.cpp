/*
 * Keeps one direction byte between two guard words in non-volatile storage and drives a USB port
 * pin from it. Construction checks the guards, falls back to a default if needed and sets the pin;
 * a message later changes byte and pin together, and UpdateNewObject reports the stored value.
 */
#include "KRX/KRXCommon/Clock/WordClockBNCController.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/QZNetMethods.h"

cWordClockBNCController::cWordClockBNCController(cUSBManager& manager, const char* name, UBYTE pin,
                                                 cNonVolatileStorageManager& storage)
    : cNetObject(name, 1, false, false), mUSBManager(manager), mPin(pin)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mDirection = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    // If the guards do not match, the stored byte cannot be relied on and direction 1 is used,
    // which sets the pin to false.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kWordClockBNCController))
        *mDirection = 1;
    // The guards must be written after the check; written earlier, they would match whatever the
    // byte held.
    cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kWordClockBNCController);
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    mUSBManager.USBSetPortPin(mPin, *mDirection == 0);
}

void cWordClockBNCController::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_BNC_DIRECTION) {
        // A message that is too short changes neither the byte nor the pin. Any non-zero value is
        // stored as 1.
        if (!message.RequireLength(1, mObjectName))
            return;
        *mDirection = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        SetWordClockBNCDirection();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cWordClockBNCController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod == M_BNC_DIRECTION) {
        const UBYTE direction = *mDirection ? 1 : 0;
        SendBytes(connectionId, handle, destinationMethod, &direction, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
