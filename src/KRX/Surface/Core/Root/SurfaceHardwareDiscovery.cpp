#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QSettings>

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager* processingBoard)
    : cSurfaceHardwareDiscoveryBase(), cUSBDriverBase(processingBoard), mUSBAnswered(false)
{
    // One service pass asks the processing board; with no device open it does
    // nothing and the setting decides.
    AddDriver(kUSBOrderKey, 0);
    USBStart();
    RemoveDriver();

    const int consoleID = QSettings().value(SETTING_CONSOLE_ID, int(eUnitTypeKestrowSurface)).toInt();
    SetUnitType(UnitTypeFromConsoleID(consoleID));
}

eUnitType cSurfaceHardwareDiscovery::UnitTypeFromConsoleID(int consoleID)
{
    switch (consoleID) {
    case eUnitTypeLindaroSurface: return eUnitTypeLindaroSurface;
    case eUnitTypeMavrelSurface: return eUnitTypeMavrelSurface;
    default: return eUnitTypeKestrowSurface;
    }
}
