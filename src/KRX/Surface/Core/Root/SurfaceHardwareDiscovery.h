#pragma once
// Which surface model this is. The hardware would tell through the processing
// board; the desktop program takes the model from the "Setup/ConsoleID"
// setting, so the editor can stand in for any of the three consoles.
#include "KRX/KRXCommon/Configuration/OfflineSetupKeys.h"
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase, public cUSBDriverBase
{
public:
    static constexpr const char* kConsoleIDSettingKey = OfflineSetupKeys::kConsoleID;
    static constexpr UBYTE kUSBOrderKey = 32;

    explicit cSurfaceHardwareDiscovery(cUSBManager* processingBoard);

    bool USBSetup() override { return !mUSBAnswered; }
    void USBReturn() override { mUSBAnswered = true; }

    bool HasUSBAnswered() const { return mUSBAnswered; }

    // The model a setting value stands for: 9 and 10 as they are, anything
    // else the Kestrow.
    static eUnitType UnitTypeFromConsoleID(int consoleID);

private:
    bool mUSBAnswered;
};
