/*
 * Puts a translation over the plain switch driver: reads, takes and writes pass through one of two
 * static per-band mappings, so callers deal in engine types while the base class keeps dealing in
 * positions. The wrapper builds such a driver for a widget and hands both to AdoptDriver.
 */
#include "KRX/TouchScreen/Core/EQTypeSwitchDriverWrapper.h"

#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <algorithm>

namespace EQTypeSwitchLocal {
// Engine types of the three positions, per band.
const UBYTE kLowTypes[cEQTypeSwitchDriver::kPositions] = {1, 0, 4};
const UBYTE kHighTypes[cEQTypeSwitchDriver::kPositions] = {2, 0, 3};
} // namespace EQTypeSwitchLocal

cEQTypeSwitchDriver::cEQTypeSwitchDriver(cSwitchControl* control, const char* name, eEQFrequency band)
    : cSwitchWidgetDriver(control, name), mBand(band)
{
}

UBYTE cEQTypeSwitchDriver::TypeOfPosition(eEQFrequency band, UBYTE position)
{
    const UBYTE* types = band == eHighFrequency ? EQTypeSwitchLocal::kHighTypes : EQTypeSwitchLocal::kLowTypes;
    return types[std::min<UBYTE>(position, kPositions - 1)];
}

UBYTE cEQTypeSwitchDriver::PositionOfType(eEQFrequency band, UBYTE type)
{
    // Has to agree with the last entry of the band's table above, or a type written would read
    // back as another.
    const UBYTE passType = band == eHighFrequency ? 3 : 4;
    if (type == passType)
        return 2;
    // The other band's shelf also lands here: in the low band type 2 gives position 0, which reads
    // back as 1.
    return type == 0 ? 1 : 0;
}

UBYTE cEQTypeSwitchDriver::ReadSwitch()
{
    return TypeOfPosition(mBand, cSwitchWidgetDriver::ReadSwitch());
}

UBYTE cEQTypeSwitchDriver::TakeSwitch()
{
    return TypeOfPosition(mBand, cSwitchWidgetDriver::TakeSwitch());
}

void cEQTypeSwitchDriver::WriteSwitch(UBYTE type)
{
    cSwitchWidgetDriver::WriteSwitch(PositionOfType(mBand, type));
}

cEQTypeSwitchDriverWrapper::cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name,
                                                       cEQTypeSwitchDriver::eEQFrequency band)
    : cSwitchControlDriverWrapper(static_cast<QObject*>(widget))
{
    cEQTypeSwitchDriver* driver = nullptr;
    {
        // Held for the construction alone and released before AdoptDriver runs.
        cSyscallPollLocker lock;
        driver = new cEQTypeSwitchDriver(widget, name, band);
    }
    AdoptDriver(widget, driver);
}
