#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/StageBox/Core/DSPManager.h"

bool cMixRackHost::USBManagerFailed(const cUSBManager& usb) const { return usb.GetFailure(); }

ULONG cMixRackHost::DSPBootErrorCode(const cDSPManager& dsp) const { return dsp.GetBootErrorCode(); }
