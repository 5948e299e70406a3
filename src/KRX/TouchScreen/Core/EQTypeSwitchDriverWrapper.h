#pragma once
// The three-position type switch of a shelf band (the low or the high band
// of a parametric EQ). The engine speaks EQ types, the switch positions:
// the driver turns one into the other both ways, so the switch's net object
// reads and sends types and a type from the network lights its position.
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"

class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
    Q_OBJECT
public:
    enum eEQFrequency : UBYTE { eLowFrequency = 0, eHighFrequency = 1 };
    static constexpr UBYTE kPositions = 3;

    cEQTypeSwitchDriver(cSwitchControl* control, const char* name, eEQFrequency band);

    // The engine's type of the switch's position, sent on a change.
    UBYTE ReadSwitch() override;
    UBYTE TakeSwitch() override;
    // Lights the position of an engine type.
    void WriteSwitch(UBYTE type) override;

    eEQFrequency GetBand() const { return mBand; }
    // Position → type: low band 1, 0, 4; high band 2, 0, 3. A position past
    // the last reads as the last.
    static UBYTE TypeOfPosition(eEQFrequency band, UBYTE position);
    // Type → position: the band's pass type 2, the bell 1, anything else 0.
    static UBYTE PositionOfType(eEQFrequency band, UBYTE type);

private:
    const eEQFrequency mBand;
};

class cEQTypeSwitchDriverWrapper : public cSwitchControlDriverWrapper
{
    Q_OBJECT
public:
    cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name, cEQTypeSwitchDriver::eEQFrequency band);
};
