#pragma once
// A channel strip tile carrying an on-off key, bound to a switch parameter of
// a net object by its driver.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

class cChannel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cChannelStripWithAssignmentSwitch : public cChannelStripWidget
{
    Q_OBJECT

public:
    cChannelStripWithAssignmentSwitch(cChannel* Channel, bool ShowType, QWidget* Parent = nullptr);
    cChannelStripWithAssignmentSwitch(sChannelStripKey Key, bool ShowType, QWidget* Parent = nullptr);

    // Makes the switch's driver under that net-object name; once only.
    void CreateSwitchWidgetDriver(const char* Name);

    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }

private:
    void BuildSwitch();

    cSwitchWidget* mSwitch = nullptr;
    cSwitchControlDriverWrapper* mSwitchDriver = nullptr;
};
