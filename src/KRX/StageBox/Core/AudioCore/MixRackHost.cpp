/*
 * Supplies a host's default answers: the two failure checks pass on what the USB and DSP managers
 * report, and the holder creation ends in the rack's own holder class.
 */
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/IPCtlrStageBoxManagerHolder.h"

bool cMixRackHost::USBManagerFailed(const cUSBManager& usb) const { return usb.GetFailure(); }

ULONG cMixRackHost::DSPBootErrorCode(const cDSPManager& dsp) const { return dsp.GetBootErrorCode(); }

std::unique_ptr<cIPCtlrManagerHolder> cMixRackHost::CreateIPCtlrManagerHolder(const char* name,
                                                                            cNonVolatileStorageManager& storage)
{
    return CreateStageBoxIPCtlrManagerHolder(name, storage);
}

// Static, so a host that overrides the virtual creation can still build the rack's own holder,
// without a host object.
std::unique_ptr<cIPCtlrManagerHolder> cMixRackHost::CreateStageBoxIPCtlrManagerHolder(
    const char* name, cNonVolatileStorageManager& storage)
{
    return std::make_unique<cIPCtlrStageBoxManagerHolder>(name, storage);
}

std::unique_ptr<cAudioCoreRackIO> cMixRackHost::CreateRackIO()
{
    return nullptr;
}
