/*
 * Passes each question on to the status manager and answers false when there is none, so a missing
 * manager looks the same as an expander that is not connected.
 */
#include "KRX/Surface/Core/Patch/CorvexPatchExpanderStatus.h"

#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"

bool cCorvexPatchExpanderStatus::IsDeviceConnected(UBYTE device) const
{
    return mManager && mManager->IsDeviceConnected(device);
}

bool cCorvexPatchExpanderStatus::IsAnalogueInputCard(UBYTE device, UBYTE card) const
{
    return mManager && mManager->IsAnalogueInputCard(device, card);
}

bool cCorvexPatchExpanderStatus::IsDigitalInputCard(UBYTE device, UBYTE card) const
{
    return mManager && mManager->IsDigitalInputCard(device, card);
}
