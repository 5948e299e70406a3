#pragma once
// The small EQ type icon in the title of a south PEQ band. The LF and HF
// bands can change type: their icon follows the selected channel's band type
// through a type switch driver, and a second driver may report the type
// itself to the band's panel. LM and HM are always bells. Display only.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>

#include <functional>

class QObject;

class cEQTypeSwitchDriverWrapper;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;

class cSouthBandTypeSwitch
{
public:
    // The icon's state for a bell.
    static constexpr UBYTE kBellState = 1;

    cSouthBandTypeSwitch() = default;
    ~cSouthBandTypeSwitch();
    cSouthBandTypeSwitch(const cSouthBandTypeSwitch&) = delete;
    cSouthBandTypeSwitch& operator=(const cSouthBandTypeSwitch&) = delete;

    // Styles the icon for the band; for LF and HF makes "Small <panel> Band
    // Type Switch Driver" and, given a receiver, "Small <panel> Band Type
    // Driver" whose types reach `onType` in the receiver's thread; both are
    // linked to the band's type on the selector.
    void Init(cSwitchWidget* icon, UBYTE band, const QByteArray& panelName, const char* selector,
              const QObject* receiver = nullptr, std::function<void(int)> onType = {});

    cEQTypeSwitchDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }
    // Null for LM and HM and when not asked for.
    cQtSignalSlotSwitchDriver* GetTypeDriver() const { return mTypeDriver; }

private:
    cEQTypeSwitchDriverWrapper* mSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mTypeDriver = nullptr;
};
